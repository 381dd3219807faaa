/*
 * Builds the scroll bar page: a showcase of seven bars that cannot take focus, then the page's
 * "demo" bar, whose kind, range, steps, thumb and options are set from the page. Each scroll of
 * the demo adds its code and position to the "codes" list, which keeps at most 200 lines, and
 * rewrites the "position" label. Handlers return early when demo is null or the list has no
 * choice.
 */
#include "demos/standard/scroll_bar_demo.h"

#include "controls/zkt_check_box.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_scroll_bar.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/ustring.h"

using panoshow::Find;

namespace {

// The back style must be the user style for the fill to show. The gradient runs across the bar: an
// upright bar gets gstHorizontal and a flat one gstVertical.
void GradientBack(zkt::TZKTScrollBar& bar, vcl::TColor from, vcl::TColor to) {
  bar.SetBackStyle(zkt::bsUser);
  zkt::TZKTFillObject& fill = *bar.Back();
  fill.SetStyle(zkt::sfGradient);
  fill.Gradient()->SetStyle(bar.Kind() == zkt::skVertical ? zkt::gstHorizontal : zkt::gstVertical);
  fill.Gradient()->SetColor(from);
  fill.Gradient()->SetEndColor(to);
}

// The looks side by side: plain, filled, flat, sized, disabled, and two upright bars.
void ShowScrollBarLooks(panoshow::TShowcase& showcase) {
  struct Sample {
    const char16_t* heading;
    int y;
  };
  const Sample rows[] = {{u"plain", 14},
                         {u"gradient track", 44},
                         {u"flat thumb", 74},
                         {u"sized thumb", 104},
                         {u"disabled", 134}};
  // Each heading's y is 2 pixels below the top of its bar, so the two line up.
  for (const Sample& row : rows) showcase.Heading(10, row.y, 86, row.heading);
  auto* plain = showcase.Add<zkt::TZKTScrollBar>(100, 12, 360, 17);
  plain->SetPosition(30);
  auto* filled = showcase.Add<zkt::TZKTScrollBar>(100, 42, 360, 17);
  GradientBack(*filled, vcl::TColor(0x00F0E0D0), vcl::TColor(0x00B08050));
  filled->SetThumbColor(vcl::TColor(0x00E8D8C8));
  filled->SetPosition(60);
  auto* flat = showcase.Add<zkt::TZKTScrollBar>(100, 72, 360, 17);
  flat->SetThumbFlat(true);
  flat->SetThumbColor(vcl::TColor(0x00D0F0D0));
  flat->SetPosition(45);
  auto* sized = showcase.Add<zkt::TZKTScrollBar>(100, 102, 360, 17);
  sized->SetThumbMode(zkt::tmAuto);
  sized->SetMax(40);
  sized->SetPosition(10);
  auto* disabled = showcase.Add<zkt::TZKTScrollBar>(100, 132, 360, 17);
  disabled->SetEnabled(false);
  showcase.Heading(500, 8, 200, u"upright, plain and filled");
  auto* upright = showcase.Add<zkt::TZKTScrollBar>(520, 28, 17, 124);
  upright->SetKind(zkt::skVertical);
  // The size is set again after SetKind, so the bar keeps 17 by 124 whatever SetKind does to its
  // bounds.
  upright->SetBounds(upright->Left(), upright->Top(), 17, 124);
  upright->SetPosition(20);
  auto* uprightFilled = showcase.Add<zkt::TZKTScrollBar>(560, 28, 17, 124);
  uprightFilled->SetKind(zkt::skVertical);
  uprightFilled->SetBounds(uprightFilled->Left(), uprightFilled->Top(), 17, 124);
  GradientBack(*uprightFilled, vcl::TColor(0x00D0E8F8), vcl::TColor(0x004080C0));
  uprightFilled->SetThumbMode(zkt::tmAuto);
  uprightFilled->SetPosition(70);
  for (zkt::TZKTScrollBar* bar : {plain, filled, flat, sized, disabled, upright, uprightFilled})
    bar->SetCanBeFocused(false);
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTScrollBar, vcl::TForm)
VCL_PUBLISH(TfrmTZKTScrollBar, p) {
  p.Method(u"demoScroll", &TfrmTZKTScrollBar::demoScroll);
  p.Method(u"kindChange", &TfrmTZKTScrollBar::kindChange);
  p.Method(u"rangeChange", &TfrmTZKTScrollBar::rangeChange);
  p.Method(u"stepsChange", &TfrmTZKTScrollBar::stepsChange);
  p.Method(u"thumbChange", &TfrmTZKTScrollBar::thumbChange);
  p.Method(u"optionChange", &TfrmTZKTScrollBar::optionChange);
}

// demo and codes may both stay null; every use of them checks first.
void TfrmTZKTScrollBar::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowScrollBarLooks(showcase);
  demo = Find<zkt::TZKTScrollBar>(*this, u"demo");
  codes = Find<zkt::TZKTListBox>(*this, u"codes");
  ShowPosition();
}

// The names follow the order of TScrollCode, so scTrack, the sixth code, gives "scTrack".
vcl::String TfrmTZKTScrollBar::CodeName(vcl::TScrollCode code) {
  static constexpr const char16_t* kNames[] = {u"scLineUp",   u"scLineDown", u"scPageUp",
                                               u"scPageDown", u"scPosition", u"scTrack",
                                               u"scTop",      u"scBottom",   u"scEndScroll"};
  return panoshow::Pick(kNames, static_cast<int>(code));
}

void TfrmTZKTScrollBar::ShowPosition() {
  if (demo == nullptr) return;
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"position"))
    label->SetCaption(u"Position: " + vcl::IntToStr(demo->Position()) + u" of " +
                      vcl::IntToStr(demo->Min()) + u".." + vcl::IntToStr(demo->Max()));
}

// pos is only read. Lines are dropped from the front until 200 remain, and the list scrolls to the
// newest line.
void TfrmTZKTScrollBar::demoScroll(vcl::TObject*, vcl::TScrollCode code, int& pos) {
  if (codes != nullptr) {
    codes->Items()->Add(CodeName(code) + u"  " + vcl::IntToStr(pos));
    while (codes->Items()->Count() > 200) codes->Items()->Delete(0);
    codes->SetTopIndex(codes->Items()->Count() - 1);
  }
  ShowPosition();
}

void TfrmTZKTScrollBar::kindChange(vcl::TObject*, int index) {
  if (demo == nullptr || index < 0) return;
  // Index 1 is upright; index 0 and any other index is flat.
  const zkt::TZKTScrollBarKind kind = index == 1 ? zkt::skVertical : zkt::skHorizontal;
  // An unchanged kind returns here, so a repeated choice does not reset the bar's bounds.
  if (demo->Kind() == kind) return;
  demo->SetKind(kind);
  // Both orientations keep the same corner, 17 by 270 upright or 320 by 17 flat.
  if (kind == zkt::skVertical)
    demo->SetBounds(24, 226, 17, 270);
  else
    demo->SetBounds(24, 226, 320, 17);
}

void TfrmTZKTScrollBar::rangeChange(vcl::TObject*, int index) {
  if (demo == nullptr || index < 0) return;
  static constexpr int kRanges[][2] = {{0, 100}, {0, 1000}, {-50, 50}};
  // An index past the list falls back to 0..100.
  const auto& range = kRanges[index < 3 ? index : 0];
  // Min is first set far below every range, so setting Max never finds it below the old Min. For
  // example, going from -50..50 to 0..100 sets Min to -1000000, then Max to 100, then Min to 0.
  demo->SetMin(-1000000);
  demo->SetMax(range[1]);
  demo->SetMin(range[0]);
  ShowPosition();
}

void TfrmTZKTScrollBar::stepsChange(vcl::TObject*, int index) {
  if (demo == nullptr || index < 0) return;
  static constexpr int kSteps[][2] = {{1, 10}, {5, 25}};
  // Index 1 gives small and large changes of 5 and 25; any other index gives 1 and 10.
  const auto& steps = kSteps[index < 2 ? index : 0];
  demo->SetSmallChange(steps[0]);
  demo->SetLargeChange(steps[1]);
}

// Index 0 gives a fixed 16-pixel thumb, 1 a thumb in auto mode, 2 a fixed 48-pixel thumb; a higher
// index sets fixed mode and keeps the current length.
void TfrmTZKTScrollBar::thumbChange(vcl::TObject*, int index) {
  if (demo == nullptr || index < 0) return;
  demo->SetThumbMode(index == 1 ? zkt::tmAuto : zkt::tmFixed);
  if (index == 0) demo->SetThumbLength(16);
  if (index == 2) demo->SetThumbLength(48);
}

// All three boxes are read on any change, so one handler serves them all. An unticked gradient box
// brings back the default background, and Invalidate repaints with the new settings.
void TfrmTZKTScrollBar::optionChange(vcl::TObject*) {
  if (demo == nullptr) return;
  const bool gradient = panoshow::CheckedBox(FindComponent(u"gradient"));
  if (gradient)
    GradientBack(*demo, vcl::TColor(0x00F0E0D0), vcl::TColor(0x00B08050));
  else
    demo->SetBackStyle(zkt::bsDefault);
  demo->SetThumbFlat(panoshow::CheckedBox(FindComponent(u"flatthumb")));
  demo->SetHideFocus(panoshow::CheckedBox(FindComponent(u"hidefocus")));
  demo->Invalidate();
}
