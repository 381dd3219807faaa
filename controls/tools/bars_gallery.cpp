// Shows the pack's scroll bars and track bars for people to look at, classic and themed: both
// kinds and orientations, filled tracks, flat and sized thumbs, a focused bar with its caret,
// track-bar thumbs drawn, flat, from a bitmap and from an image list, ticks on each side, ticks
// drawn by the program, and disabled bars.
//   bars_gallery [output.png]

#include <memory>
#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_scroll_bar.h"
#include "controls/zkt_track_bar.h"
#include "core/zkt_application.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"

using namespace zkt;

namespace {

// Each look is drawn on a form of this size. main gives the same size to LooksSheet and places the
// themed label at x kWidth + 16, so that label follows any change here.
constexpr int kWidth = 560;
constexpr int kHeight = 420;

// Two cells, normal and pressed: a blue drop on the olive key colour.
std::unique_ptr<vcl::TBitmap> DropThumb(vcl::TColor normal, vcl::TColor pressed) {
  // The picture is 26 by 17 pixels with two 13-pixel-wide cells, normal on the left and pressed on
  // the right. The olive fill is then made the transparent colour, so only the drops show.
  auto picture = std::make_unique<vcl::TBitmap>(26, 17);
  vcl::TCanvas& c = *picture->Canvas();
  c.Brush()->SetColor(vcl::clOlive);
  c.FillRect(vcl::Rect(0, 0, 26, 17));
  c.Pen()->SetColor(vcl::clNavy);
  c.Brush()->SetColor(normal);
  c.Ellipse(0, 0, 13, 17);
  c.Brush()->SetColor(pressed);
  c.Ellipse(13, 0, 26, 17);
  picture->SetTransparentColor(vcl::clOlive);
  picture->SetTransparent(true);
  return picture;
}

// The list size equals the whole DropThumb picture, both cells together, so Add yields a single
// image at index 0. Render selects that index.
std::unique_ptr<vcl::TCustomImageList> ThumbList() {
  auto list = std::make_unique<vcl::TCustomImageList>();
  list->SetSize(26, 17);
  auto picture = DropThumb(vcl::RGB(250, 200, 90), vcl::RGB(220, 150, 40));
  list->Add(picture.get(), nullptr);
  return list;
}

// Switches the bar's back to a user gradient between the two colours. The gradient style is chosen
// from the bar's kind: gstHorizontal for a vertical bar, gstVertical for a horizontal one.
void Gradient(TZKTScrollBar& bar, vcl::TColor from, vcl::TColor to) {
  bar.SetBackStyle(bsUser);
  bar.Back()->SetStyle(sfGradient);
  bar.Back()->Gradient()->SetStyle(bar.Kind() == skVertical ? gstHorizontal : gstVertical);
  bar.Back()->Gradient()->SetColor(from);
  bar.Back()->Gradient()->SetEndColor(to);
}

// Creates a scroll bar owned and parented by the form, setting kind, then bounds, then position.
TZKTScrollBar* Bar(vcl::TForm* form, TZKTScrollBarKind kind, const vcl::TRect& r, int position) {
  auto* bar = new TZKTScrollBar(form);
  bar->SetParent(form);
  bar->SetKind(kind);
  bar->SetBoundsRect(r);
  bar->SetPosition(position);
  return bar;
}

// Every track bar starts with tbInvisibleFocus, and only the wide one later switches to tbFocus.
// The theme mode is set only when themed; otherwise it keeps its default.
TZKTTrackBar* Track(vcl::TForm* form, const vcl::TRect& r, int position, bool themed) {
  auto* bar = new TZKTTrackBar(form);
  bar->SetParent(form);
  bar->SetBoundsRect(r);
  bar->SetPosition(position);
  bar->SetFocusStyle(tbInvisibleFocus);
  if (themed) bar->SetThemeMode(ttmPlatform);
  return bar;
}

std::unique_ptr<vcl::TBitmap> Render(vcl::THeadlessSession& session, vcl::TCustomImageList* list,
                                     bool themed) {
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kHeight, vcl::clBtnFace);

  // Scroll bars: plain, filled, flat thumb, sized thumb, disabled, focused; two upright ones.
  Bar(form, skHorizontal, vcl::Bounds(10, 24, 300, 17), 20);
  // The filled bar: Gradient works on the bar Bar returns.
  Gradient(*Bar(form, skHorizontal, vcl::Bounds(10, 48, 300, 17), 50), vcl::RGB(250, 230, 200),
           vcl::RGB(190, 120, 60));
  auto* flat = Bar(form, skHorizontal, vcl::Bounds(10, 72, 300, 17), 70);
  flat->SetThumbFlat(true);
  flat->SetThumbColor(vcl::RGB(200, 235, 200));
  auto* sized = Bar(form, skHorizontal, vcl::Bounds(10, 96, 300, 17), 30);
  // The sized thumb uses tmAuto with a maximum of 60; position 30 was already set by Bar before
  // the maximum changes.
  sized->SetThumbMode(tmAuto);
  sized->SetMax(60);
  Bar(form, skHorizontal, vcl::Bounds(10, 120, 300, 17), 40)->SetEnabled(false);
  auto* focused = Bar(form, skHorizontal, vcl::Bounds(10, 144, 300, 17), 90);
  Bar(form, skVertical, vcl::Bounds(330, 24, 17, 137), 0);
  Gradient(*Bar(form, skVertical, vcl::Bounds(360, 24, 17, 137), 60), vcl::RGB(210, 230, 250),
           vcl::RGB(60, 110, 180));
  auto* uprightFlat = Bar(form, skVertical, vcl::Bounds(390, 24, 17, 137), 100);
  uprightFlat->SetThumbMode(tmAuto);
  uprightFlat->SetMax(20);

  // Track bars: ticks below, above, both; flat; bitmap thumb; list thumb; drawn ticks; disabled.
  Track(form, vcl::Bounds(10, 190, 170, 35), 3, themed);
  Track(form, vcl::Bounds(190, 190, 170, 35), 5, themed)->SetTickMarks(tmTopLeft);
  Track(form, vcl::Bounds(370, 190, 170, 35), 7, themed)->SetTickMarks(tmBoth);
  Track(form, vcl::Bounds(10, 240, 170, 35), 4, themed)->SetThumbStyle(tsFlat);
  // drop is held by this function until it returns, which is after the capture, so the thumb
  // bitmap exists while the bar is drawn.
  auto drop = DropThumb(vcl::RGB(140, 190, 250), vcl::RGB(80, 130, 220));
  Track(form, vcl::Bounds(190, 240, 170, 35), 6, themed)->SetThumb(drop.get());
  auto* listed = Track(form, vcl::Bounds(370, 240, 170, 35), 2, themed);
  listed->SetImageList(list);
  listed->SetImageIndex(0);
  auto* drawn = Track(form, vcl::Bounds(10, 290, 170, 35), 5, themed);
  drawn->SetTickStyle(tsOwnerDraw);
  drawn->SetTickMarks(tmBoth);
  // Each tick is 3 pixels wide, centred on p.X and running down from p.Y. Values divisible by 5
  // get a red 6-pixel mark, the rest a teal 3-pixel one; value 10 fills (p.X-1, p.Y, p.X+2, p.Y+6)
  // in red.
  drawn->OnDrawTick = [](vcl::TObject*, vcl::TCanvas& canvas, int value, const vcl::TPoint& p) {
    canvas.Brush()->SetColor(value % 5 == 0 ? vcl::clRed : vcl::clTeal);
    canvas.FillRect(vcl::Rect(p.X - 1, p.Y, p.X + 2, p.Y + (value % 5 == 0 ? 6 : 3)));
  };
  // The range runs 0 to 100 with a tick every 10 and the thumb at 40, on a pale track colour.
  auto* gap = Track(form, vcl::Bounds(190, 290, 170, 35), 40, themed);
  gap->SetMaxValue(100);
  gap->SetTickGap(10);
  gap->SetTrackColor(vcl::RGB(255, 250, 220));
  Track(form, vcl::Bounds(370, 290, 170, 35), 6, themed)->SetEnabled(false);
  // The two upright track bars sit right of the three vertical scroll bars; the second has its
  // ticks on the top-left side.
  auto* upright = Track(form, vcl::Bounds(430, 24, 40, 140), 7, themed);
  upright->SetOrientation(toVertical);
  auto* uprightLeft = Track(form, vcl::Bounds(480, 24, 40, 140), 3, themed);
  uprightLeft->SetOrientation(toVertical);
  uprightLeft->SetTickMarks(tmTopLeft);
  // The wide bar spans the form with a 16-pixel track, ticks on both sides, the focus colour and a
  // visible focus style.
  auto* wide = Track(form, vcl::Bounds(10, 340, 530, 50), 8, themed);
  wide->SetTrackWidth(16);
  wide->SetTickMarks(tmBoth);
  wide->SetUseFocusColor(true);
  wide->SetFocusStyle(tbFocus);

  // Focus is given only after every control exists, so the captured picture shows the scroll bar
  // at position 90 focused.
  focused->SetFocus();
  return gallery::CaptureAndFree(session, form);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "bars_gallery.png";
  vcl::THeadlessSession session({1400, 900});
  TZKTApplicationScope application;
  // The image list is made once and shared by both looks; it stays alive until main returns.
  const auto list = ThumbList();
  const auto looks =
      gallery::RenderBothLooks([&](bool themed) { return Render(session, list.get(), themed); });
  // The labels below assume the themed look sits right of the classic one.
  const auto sheet = gallery::LooksSheet(looks, kWidth, kHeight, true);
  vcl::TCanvas& canvas = *sheet->Canvas();
  gallery::Label(canvas, 8, 4, "classic");
  gallery::Label(canvas, kWidth + 16, 4, "themed");
  gallery::WritePng(sheet.get(), output);
  return 0;
}
