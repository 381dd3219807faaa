/*
 * Builds the track bar page. On load, it fills a showcase with fixed samples: each tick placement,
 * a flat thumb and a picture thumb, owner-drawn ticks, a disabled bar and two vertical bars. It
 * then finds the live bar and the code list by name and shows the position. The handlers are
 * published by name. Each choice handler turns a list index into settings on the live bar and does
 * nothing before the bar is found or when the index is negative. The track handler logs each
 * scroll code and keeps at most 200 lines.
 */
#include "demos/extended/track_bar_demo.h"

#include <memory>

#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_track_bar.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "demos/standard/scroll_bar_demo.h"
#include "platform/base/published.h"
#include "platform/base/ustring.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

using panoshow::Find;

namespace {

// A round green thumb in two cells (normal, pressed) on the olive key colour.
std::unique_ptr<vcl::TBitmap> RoundThumb() {
  // The 30 by 15 bitmap holds two 15-pixel circles side by side. Filling it olive first and then
  // marking olive as transparent leaves only the circles showing.
  auto owned = std::make_unique<vcl::TBitmap>();
  vcl::TBitmap& picture = *owned;
  picture.SetSize(30, 15);
  vcl::TCanvas& canvas = *picture.Canvas();
  canvas.Brush()->SetColor(vcl::clOlive);
  canvas.FillRect(vcl::Rect(0, 0, 30, 15));
  canvas.Pen()->SetColor(vcl::TColor(0x00306030));
  canvas.Brush()->SetColor(vcl::TColor(0x0060C060));
  canvas.Ellipse(0, 0, 15, 15);
  canvas.Brush()->SetColor(vcl::TColor(0x00309030));
  canvas.Ellipse(15, 0, 30, 15);
  picture.SetTransparentColor(vcl::clOlive);
  picture.SetTransparent(true);
  return owned;
}

zkt::TZKTTrackBar* Sample(panoshow::TShowcase& showcase, int x, int y, int w, int h,
                          const char16_t* heading) {
  showcase.Heading(x, y, w, heading);
  // The heading uses the top 16 pixels, and the bar sits below it, so each sample spans from y to
  // y + 16 + h.
  auto* bar = showcase.Add<zkt::TZKTTrackBar>(x, y + 16, w, h);
  bar->SetPosition(4);
  bar->SetColor(vcl::clWhite);
  bar->SetTrackColor(vcl::TColor(0x00F4F0EC));
  bar->SetFocusStyle(zkt::tbNoFocus);
  bar->SetTabStop(false);
  return bar;
}

void ShowTrackBarLooks(panoshow::TShowcase& showcase) {
  Sample(showcase, 10, 6, 150, 35, u"ticks below");
  Sample(showcase, 170, 6, 150, 35, u"ticks above")->SetTickMarks(zkt::tmTopLeft);
  auto* both = Sample(showcase, 330, 6, 150, 35, u"both sides");
  both->SetTickMarks(zkt::tmBoth);
  Sample(showcase, 490, 6, 150, 35, u"flat thumb")->SetThumbStyle(zkt::tsFlat);
  auto* custom = Sample(showcase, 10, 82, 150, 35, u"own thumb picture");
  // The unique_ptr frees the bitmap at the end of this full expression, so SetThumb gets a raw
  // pointer that is valid only during the call.
  custom->SetThumb(RoundThumb().get());
  auto* drawn = Sample(showcase, 170, 82, 150, 35, u"owner-drawn ticks");
  drawn->SetTickStyle(zkt::tsOwnerDraw);
  // Every fifth value gets a red mark 6 pixels tall, and the others get a gray mark 3 tall, each 3
  // pixels wide around p.X. For value 10, the rect is (p.X-1, p.Y, p.X+2, p.Y+6).
  drawn->OnDrawTick = [](vcl::TObject*, vcl::TCanvas& canvas, int value, const vcl::TPoint& p) {
    canvas.Brush()->SetColor(value % 5 == 0 ? vcl::clRed : vcl::clGray);
    canvas.FillRect(vcl::Rect(p.X - 1, p.Y, p.X + 2, p.Y + (value % 5 == 0 ? 6 : 3)));
  };
  auto* disabled = Sample(showcase, 330, 82, 150, 35, u"disabled");
  disabled->SetEnabled(false);
  showcase.Heading(640, 6, 70, u"upright");
  // Two vertical bars sit 38 pixels apart, at x 636 and 674. The first has ticks bottom-right at
  // position 6, and the second has ticks top-left at position 3.
  for (int i = 0; i < 2; ++i) {
    auto* upright = showcase.Add<zkt::TZKTTrackBar>(636 + 38 * i, 24, 34, 128);
    upright->SetColor(vcl::clWhite);
    upright->SetTrackColor(vcl::TColor(0x00F4F0EC));
    upright->SetOrientation(zkt::toVertical);
    upright->SetTickMarks(i == 0 ? zkt::tmBottomRight : zkt::tmTopLeft);
    upright->SetPosition(6 - 3 * i);
    upright->SetFocusStyle(zkt::tbNoFocus);
    upright->SetTabStop(false);
  }
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTTrackBar, vcl::TForm)
VCL_PUBLISH(TfrmTZKTTrackBar, p) {
  p.Method(u"demoChange", &TfrmTZKTTrackBar::demoChange);
  p.Method(u"demoTrack", &TfrmTZKTTrackBar::demoTrack);
  p.Method(u"orientationChange", &TfrmTZKTTrackBar::orientationChange);
  p.Method(u"ticksChange", &TfrmTZKTTrackBar::ticksChange);
  p.Method(u"thumbChange", &TfrmTZKTTrackBar::thumbChange);
  p.Method(u"rangeChange", &TfrmTZKTTrackBar::rangeChange);
}

void TfrmTZKTTrackBar::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowTrackBarLooks(showcase);
  demo = Find<zkt::TZKTTrackBar>(*this, u"demo");
  codes = Find<zkt::TZKTListBox>(*this, u"codes");
  // Called with a null sender to show the first position, since demoChange ignores its sender.
  demoChange(nullptr);
}

void TfrmTZKTTrackBar::demoChange(vcl::TObject*) {
  if (demo == nullptr) return;
  // The label is looked up on each change, so nothing is shown if the form has no "position"
  // label.
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"position"))
    label->SetCaption(u"Position: " + vcl::IntToStr(demo->Position()));
}

void TfrmTZKTTrackBar::demoTrack(vcl::TObject*, vcl::TScrollCode code, int& pos) {
  if (codes == nullptr) return;
  // CodeName from the scroll bar demo form turns the code into text, and the newest line is
  // appended last.
  codes->Items()->Add(TfrmTZKTScrollBar::CodeName(code) + u"  " + vcl::IntToStr(pos));
  while (codes->Items()->Count() > 200) codes->Items()->Delete(0);
  codes->SetTopIndex(codes->Items()->Count() - 1);
}

void TfrmTZKTTrackBar::orientationChange(vcl::TObject*, int index) {
  if (demo == nullptr || index < 0) return;
  // Index 1 means vertical, and any other non-negative index means horizontal.
  const zkt::TZKTOrientation orientation = index == 1 ? zkt::toVertical : zkt::toHorizontal;
  // Returns early when the orientation is unchanged, so the bounds are not reset.
  if (demo->Orientation() == orientation) return;
  demo->SetOrientation(orientation);
  // Reshapes the bar at the same corner: 45 wide by 270 tall when vertical, and 320 by 45 when
  // horizontal.
  if (orientation == zkt::toVertical)
    demo->SetBounds(24, 226, 45, 270);
  else
    demo->SetBounds(24, 226, 320, 45);
}

void TfrmTZKTTrackBar::ticksChange(vcl::TObject*, int index) {
  if (demo == nullptr || index < 0) return;
  // Index 3 turns ticks off and leaves the mark placement as it was. Indices 0 to 2 switch ticks
  // back to automatic and place them below, above or on both sides.
  if (index == 3) return demo->SetTickStyle(zkt::tsNone);
  demo->SetTickStyle(zkt::tsAuto);
  static constexpr zkt::TZKTTickMarks kMarks[] = {zkt::tmBottomRight, zkt::tmTopLeft, zkt::tmBoth};
  demo->SetTickMarks(panoshow::Pick(kMarks, index));
}

void TfrmTZKTTrackBar::thumbChange(vcl::TObject*, int index) {
  if (demo == nullptr || index < 0) return;
  // Index 2 sets a picture thumb and leaves the thumb style alone. Index 1 picks flat, and any
  // other index picks standard.
  if (index == 2) {
    demo->SetThumb(RoundThumb().get());
    return;
  }
  demo->SetThumbStyle(index == 1 ? zkt::tsFlat : zkt::tsStandard);
}

void TfrmTZKTTrackBar::rangeChange(vcl::TObject*, int index) {
  if (demo == nullptr || index < 0) return;
  // Each row holds the minimum, the maximum and the tick gap. An index of 3 or more falls back to
  // the first row.
  static constexpr int kRanges[][3] = {{0, 10, -1}, {0, 100, 10}, {-20, 20, 5}};
  const auto& range = kRanges[index < 3 ? index : 0];
  // Lowering the minimum far below every row first means the new maximum is never set under the
  // current minimum, whatever range came before.
  demo->SetMinValue(-1000000);
  demo->SetMaxValue(range[1]);
  demo->SetMinValue(range[0]);
  demo->SetTickGap(range[2]);
  // The page size is 10 for the 0 to 100 range and 2 for the others.
  demo->SetPageSize(index == 1 ? 10 : 2);
  // Refreshes the position label after the range has been replaced.
  demoChange(nullptr);
}
