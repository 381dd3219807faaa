/*
 * Registers the shaped-control classes and runs two demo pages, one for a shaped panel and one for
 * a shaped button. Each page finds its controls by name in Loaded. Choice handlers look the chosen
 * list index up in small tables and apply an outline, a border width or the active flag to the
 * shape component held in demo; the picture outline instead gets a flower bitmap drawn at the
 * control's size. Both pages count presses on the shaped control and presses that land on the form
 * itself, and ShowCounts writes both numbers into the counts label after each press.
 */
#include "demos/forms/control_shape_demos.h"

#include <cmath>
#include <numbers>

#include "controls/zkt_button.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "demos/demo_helpers.h"
#include "forms/zkt_control_shape.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;

void panoshow::RegisterControlShapeDemoClasses() {
  vcl::RegisterClasses(
      {&zkt::TZKTPanelShape::StaticClassInfo(), &zkt::TZKTWndButtonShape::StaticClassInfo()});
}

namespace {

// The outlines the live part offers; -1 stands for the picture.
constexpr int kPicture = -1;
// outlineChange looks the chosen index up here, so the order must follow the panel page's outline
// choices; the last entry selects the picture.
constexpr int kPanelOutlines[] = {zkt::stEllipse, zkt::stRoundRect, zkt::stStar,
                                  zkt::stDiamond, zkt::stOctagon,   kPicture};
constexpr int kButtonOutlines[] = {zkt::stEllipse,    zkt::stOctagon, zkt::stDirectRight,
                                   zkt::stDirectLeft, zkt::stComb,    kPicture};
// Border widths by choice index: the panel list starts at no border, while the button list runs
// the other way, from 2 down to 0.
constexpr int kPanelBorders[] = {0, 1, 3};
constexpr int kButtonBorders[] = {2, 1, 0};

// Draws the flower only for the picture outline, and only when the shape has a control, so the
// bitmap matches that control's size. For any other outline the bitmap stays empty but is still
// passed to SetPicture, and then the outline itself is set.
void SetOutline(zkt::TZKTControlShape& shape, int outline) {
  vcl::TBitmap picture;
  if (outline == kPicture && shape.Control() != nullptr)
    DrawFlowerPicture(picture, shape.Control()->Width(), shape.Control()->Height());
  shape.SetPicture(&picture);
  if (outline != kPicture) shape.Shape()->SetShape(static_cast<zkt::TZKTShapeType>(outline));
}

}  // namespace

void DrawFlowerPicture(vcl::TBitmap& picture, int w, int h) {
  // Fills the whole bitmap with fuchsia first, so every pixel outside the petals has that one
  // colour.
  picture.SetSize(w, h);
  vcl::TCanvas& canvas = *picture.Canvas();
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(vcl::clFuchsia);
  canvas.FillRect(vcl::TRect{0, 0, w, h});
  canvas.Pen()->SetColor(vcl::TColor(0x0040A0F0));
  canvas.Brush()->SetColor(vcl::TColor(0x0060C8FF));
  // Five petals round a centre.
  const int cx = w / 2, cy = h / 2, r = std::min(w, h) / 4;
  // Petals start straight above the centre (angle -π/2) and step a fifth of a turn. With w = h =
  // 100, r = 25, and the first petal's circle is centred at (50, 25) and spans 25..75 by 0..50.
  for (int i = 0; i < 5; ++i) {
    const double a = 2 * std::numbers::pi * i / 5 - std::numbers::pi / 2;
    const int px = cx + static_cast<int>(std::lround(std::cos(a) * r));
    const int py = cy + static_cast<int>(std::lround(std::sin(a) * r));
    canvas.Ellipse(px - r, py - r, px + r, py + r);
  }
  canvas.Pen()->SetColor(vcl::TColor(0x00106080));
  canvas.Brush()->SetColor(vcl::TColor(0x0020A0E0));
  // The centre disc has half the petals' radius: for w = h = 100, r / 2 = 12 and it spans 38..62
  // on both axes.
  canvas.Ellipse(cx - r / 2, cy - r / 2, cx + r / 2, cy + r / 2);
}

// ---- The panel shape

VCL_IMPLEMENT_CLASS(TfrmTZKTPanelShape, vcl::TForm)
VCL_PUBLISH(TfrmTZKTPanelShape, p) {
  using F = TfrmTZKTPanelShape;
  p.Method(u"outlineChange", &F::outlineChange);
  p.Method(u"borderChange", &F::borderChange);
  p.Method(u"activeChange", &F::activeChange);
}

void TfrmTZKTPanelShape::Loaded() {
  vcl::TForm::Loaded();
  // Either lookup may come back null; handlers check demo and ShowCounts checks counts_ before
  // use.
  demo = Find<zkt::TZKTControlShape>(*this, u"demo");
  counts_ = Find<zkt::TZKTSimpleLabel>(*this, u"counts");
  // The fixed flower shape gets its picture once, at load, sized to its own control.
  if (auto* flower = Find<zkt::TZKTControlShape>(*this, u"flowerShape"))
    SetOutline(*flower, kPicture);
  if (auto* live = Find<zkt::TZKTSimplePanel>(*this, u"live")) {
    // Presses inside the visible part of the live panel count as panel presses.
    live->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
      ++panel_clicks_;
      ShowCounts();
    };
  }
  // The parts of the shaped control that are cut off let presses through to the page.
  OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
    ++field_clicks_;
    ShowCounts();
  };
  // Shows the starting zeros before any press happens.
  ShowCounts();
}

void TfrmTZKTPanelShape::ShowCounts() {
  if (counts_ == nullptr) return;
  counts_->SetCaption(u"Presses on the panel: " + vcl::IntToStr(panel_clicks_) +
                      u"    beside it: " + vcl::IntToStr(field_clicks_));
}

void TfrmTZKTPanelShape::outlineChange(vcl::TObject*, int index) {
  // For example, index 5 selects the picture entry, so SetOutline redraws the flower at the demo
  // control's size.
  if (demo != nullptr) SetOutline(*demo, Pick(kPanelOutlines, index));
}

void TfrmTZKTPanelShape::borderChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetBorderWidth(Pick(kPanelBorders, index));
}

void TfrmTZKTPanelShape::activeChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetActive(CheckedBox(sender));
}

// ---- The button shape

VCL_IMPLEMENT_CLASS(TfrmTZKTWndButtonShape, vcl::TForm)
VCL_PUBLISH(TfrmTZKTWndButtonShape, p) {
  using F = TfrmTZKTWndButtonShape;
  p.Method(u"liveClick", &F::liveClick);
  p.Method(u"outlineChange", &F::outlineChange);
  p.Method(u"borderChange", &F::borderChange);
  p.Method(u"activeChange", &F::activeChange);
}

void TfrmTZKTWndButtonShape::Loaded() {
  vcl::TForm::Loaded();
  // Set up like the panel page, except that presses of the button are counted by the published
  // liveClick rather than by a mouse-down handler on the control.
  demo = Find<zkt::TZKTControlShape>(*this, u"demo");
  counts_ = Find<zkt::TZKTSimpleLabel>(*this, u"counts");
  if (auto* flower = Find<zkt::TZKTControlShape>(*this, u"flowerShape"))
    SetOutline(*flower, kPicture);
  // The parts of the shaped control that are cut off let presses through to the page.
  OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
    ++field_clicks_;
    ShowCounts();
  };
  ShowCounts();
}

void TfrmTZKTWndButtonShape::ShowCounts() {
  if (counts_ == nullptr) return;
  counts_->SetCaption(u"Presses of the button: " + vcl::IntToStr(presses_) + u"    beside it: " +
                      vcl::IntToStr(field_clicks_));
}

void TfrmTZKTWndButtonShape::liveClick(vcl::TObject*) {
  // Each call adds one press and refreshes the label with both counts.
  ++presses_;
  ShowCounts();
}

void TfrmTZKTWndButtonShape::outlineChange(vcl::TObject*, int index) {
  if (demo != nullptr) SetOutline(*demo, Pick(kButtonOutlines, index));
}

void TfrmTZKTWndButtonShape::borderChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetBorderWidth(Pick(kButtonBorders, index));
}

void TfrmTZKTWndButtonShape::activeChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetActive(CheckedBox(sender));
}
