/*
 * Runs three live forms, for the shape control, the shape button and the repeated shape. Each
 * form's Loaded finds its control named demo, sets what the form file leaves out, fills a showcase
 * of fixed looks and, for two of them, reports the result in a label. The handlers published by
 * name change the demo and report again where the outline or the cell count can change. Track bars
 * are read through TrackPosition and labels written through SetLabel; each handler does nothing to
 * a missing demo.
 */
#include "demos/forms/shape_demos.h"

#include <algorithm>

#include "controls/zkt_check_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_repeated_shape.h"
#include "controls/zkt_shape_button.h"
#include "controls/zkt_shape_control.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_track_bar.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"

using panoshow::Find;
using panoshow::Pick;
using vcl::TColor;

namespace {

// Names in shape-type order: the showcase loop and Report index this array by the shape's own
// value, from stEllipse to stStar.
constexpr const char16_t* kShapeNames[] = {u"Ellipse", u"Rectangle", u"Rounded", u"Up",
                                           u"Right",   u"Down",      u"Left",    u"Diamond",
                                           u"Comb",    u"Octagon",   u"Star"};
// Indexed by tooth direction, from tdRight to tdUp.
constexpr const char16_t* kSides[] = {u"right", u"bottom", u"left", u"top"};

// Returns 0 when the sender is not a track bar.
int TrackPosition(vcl::TObject* sender) {
  const auto* bar = dynamic_cast<const zkt::TZKTTrackBar*>(sender);
  return bar != nullptr ? bar->Position() : 0;
}

// Does nothing when no label of that name exists.
void SetLabel(const vcl::TComponent& root, const vcl::String& name, const vcl::String& text) {
  if (auto* label = Find<zkt::TZKTSimpleLabel>(root, name)) label->SetCaption(text);
}

// ---- Shape control

void UseGradient(zkt::TZKTBaseShape& shape, TColor from, TColor to) {
  // Sets the fill to a vertical gradient between the two colours; whether it shows depends on the
  // control's mode, which callers set separately.
  shape.ShapeFill()->SetStyle(zkt::sfGradient);
  shape.ShapeFill()->Gradient()->SetColor(from);
  shape.ShapeFill()->Gradient()->SetEndColor(to);
  shape.ShapeFill()->Gradient()->SetStyle(zkt::gstVertical);
}

// Every sample starts with a 1-pixel outline and a 4-pixel solid shadow, which the looks then
// change one at a time.
zkt::TZKTShapeControl* ShapeSample(panoshow::TShowcase& showcase, int x, int y, int w, int h,
                                   TColor colour) {
  auto* shape = showcase.Add<zkt::TZKTShapeControl>(x, y, w, h);
  shape->Brush()->SetColor(colour);
  shape->Bevel()->SetWidth(1);
  shape->Shadow()->SetDepth(4);
  shape->Shadow()->SetStyle(zkt::hssSolid);
  return shape;
}

void ShowShapeControlLooks(panoshow::TShowcase& showcase) {
  static constexpr TColor kColours[] = {TColor(0x0070D0F8), TColor(0x00F0C890), TColor(0x0090E0A0),
                                        TColor(0x00A0A0F0)};
  // One sample per shape type, 63 pixels apart, with colours cycling through the four.
  for (int s = zkt::stEllipse; s <= zkt::stStar; ++s) {
    const int x = 10 + s * 63;
    showcase.Heading(x, 4, 60, kShapeNames[s]);
    ShapeSample(showcase, x, 22, 56, 50, kColours[s % 4])
        ->SetShape(static_cast<zkt::TZKTShapeType>(s));
  }
  struct Look {
    const char16_t* Name;
    zkt::TZKTShapeType Shape;
  };
  static constexpr Look kLooks[] = {{u"Inset", zkt::stRoundRect}, {u"Offset", zkt::stEllipse},
                                    {u"Traced", zkt::stStar},     {u"Gradient", zkt::stOctagon},
                                    {u"Hatched", zkt::stDiamond}, {u"Square", zkt::stEllipse}};
  for (int i = 0; i < 6; ++i) {
    const int x = 10 + i * 70;
    showcase.Heading(x, 82, 66, kLooks[i].Name);
    auto* shape = ShapeSample(showcase, x, 100, 62, 52, kColours[i % 4]);
    shape->SetShape(kLooks[i].Shape);
    // Looks 0 and 1 widen the outline to 3 in the inset and offset styles, 2 traces the shadow, 3
    // shows the gradient fill with a bold white caption, 4 hatches the brush over a pale back
    // colour, and the last keeps its ellipse square.
    switch (i) {
      case 0:
        shape->Bevel()->SetWidth(3);
        shape->Bevel()->SetStyle(zkt::sbInset);
        break;
      case 1:
        shape->Bevel()->SetWidth(3);
        shape->Bevel()->SetStyle(zkt::sbOffset);
        break;
      case 2:
        shape->Shadow()->SetStyle(zkt::hssTracing);
        break;
      case 3:
        shape->SetMode(zkt::scmShapeFill);
        UseGradient(*shape, TColor(0x00FFE0B0), TColor(0x00A04010));
        shape->Caption()->SetCaption(u"New");
        shape->Caption()->Font()->SetColor(vcl::clWhite);
        shape->Caption()->Font()->SetStyle({vcl::fsBold});
        break;
      case 4:
        shape->Brush()->SetStyle(vcl::bsDiagCross);
        shape->Brush()->SetColor(TColor(0x00307030));
        shape->SetBrushBackColor(TColor(0x00D0F0D0));
        break;
      default:
        shape->SetSquare(true);
        break;
    }
  }
  // One toothed sample per direction, starting at x 430, each with five teeth of 6 × 6.
  for (int d = zkt::tdRight; d <= zkt::tdUp; ++d) {
    const int x = 430 + d * 70;
    showcase.Heading(x, 82, 66, vcl::String(u"Teeth ") + kSides[d]);
    auto* teeth = ShapeSample(showcase, x, 100, 62, 52, TColor(0x00E0F0F8));
    teeth->SetMode(zkt::scmTeethFast);
    teeth->Teeth()->SetDirection(static_cast<zkt::TZKTDirection>(d));
    teeth->Teeth()->SetCount(5);
    teeth->Teeth()->SetWidth(6);
    teeth->Teeth()->SetHeight(6);
  }
}

}  // namespace

// Publishes each handler under its own name so the form's events can be bound to it.
VCL_IMPLEMENT_CLASS(TfrmTZKTShapeControl, vcl::TForm)
VCL_PUBLISH(TfrmTZKTShapeControl, p) {
  p.Method(u"shapeChange", &TfrmTZKTShapeControl::shapeChange);
  p.Method(u"shadowChange", &TfrmTZKTShapeControl::shadowChange);
  p.Method(u"outlineChange", &TfrmTZKTShapeControl::outlineChange);
  p.Method(u"fillChange", &TfrmTZKTShapeControl::fillChange);
  p.Method(u"squareChange", &TfrmTZKTShapeControl::squareChange);
  p.Method(u"depthChange", &TfrmTZKTShapeControl::depthChange);
  p.Method(u"widthChange", &TfrmTZKTShapeControl::widthChange);
}

void TfrmTZKTShapeControl::Loaded() {
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKTShapeControl>(*this, u"demo");
  if (demo != nullptr) {
    // The brush is set here: a form file stores no brush.
    demo->Brush()->SetColor(TColor(0x0060C8F8));
    // The gradient is set up at load, so choosing the gradient fill later only has to switch the
    // mode.
    UseGradient(*demo, TColor(0x0080E8FF), TColor(0x000070E0));
  }
  panoshow::TShowcase showcase(*this);
  ShowShapeControlLooks(showcase);
  Report();
}

void TfrmTZKTShapeControl::Report() {
  if (demo == nullptr) return;
  // In either teeth mode the outline is named Teeth, since the shape type is not used then. The
  // count is the size of the outer point list.
  const bool teeth = demo->Mode() == zkt::scmTeethFast || demo->Mode() == zkt::scmTeethFill;
  const vcl::String name =
      teeth ? vcl::String(u"Teeth") : vcl::String(Pick(kShapeNames, demo->Shape()));
  const size_t points = demo->Points().Outer.size();
  SetLabel(*this, u"info",
           name + u": " + vcl::IntToStr(static_cast<int>(points)) + u" points on its outline");
}

void TfrmTZKTShapeControl::shapeChange(vcl::TObject*, int index) {
  if (demo == nullptr || index < 0) return;
  // Keeps the kind of fill while the outline changes. An index past stStar picks teeth, so a demo
  // in gradient fill gets scmTeethFill. The shape type is set only for the shape modes.
  const bool fill = demo->Mode() == zkt::scmShapeFill || demo->Mode() == zkt::scmTeethFill;
  if (index > zkt::stStar) {
    demo->SetMode(fill ? zkt::scmTeethFill : zkt::scmTeethFast);
  } else {
    demo->SetMode(fill ? zkt::scmShapeFill : zkt::scmShapeFast);
    demo->SetShape(static_cast<zkt::TZKTShapeType>(index));
  }
  Report();
}

void TfrmTZKTShapeControl::shadowChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTShadowStyle kStyles[] = {zkt::hssNone, zkt::hssSolid, zkt::hssTracing};
  if (demo != nullptr) demo->Shadow()->SetStyle(Pick(kStyles, index));
}

void TfrmTZKTShapeControl::outlineChange(vcl::TObject*, int index) {
  static constexpr zkt::TZKTSimpleBevelStyle kStyles[] = {zkt::sbNormal, zkt::sbInset,
                                                          zkt::sbOffset};
  if (demo != nullptr) demo->Bevel()->SetStyle(Pick(kStyles, index));
}

void TfrmTZKTShapeControl::fillChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  const bool teeth = demo->Mode() == zkt::scmTeethFast || demo->Mode() == zkt::scmTeethFill;
  // Index 1 hatches the brush, index 2 switches to the fill mode with a solid brush, and index 0
  // returns to the fast mode with a solid brush; teeth or shape is kept either way.
  demo->Brush()->SetStyle(index == 1 ? vcl::bsDiagCross : vcl::bsSolid);
  if (index == 2)
    demo->SetMode(teeth ? zkt::scmTeethFill : zkt::scmShapeFill);
  else
    demo->SetMode(teeth ? zkt::scmTeethFast : zkt::scmShapeFast);
}

void TfrmTZKTShapeControl::squareChange(vcl::TObject* sender) {
  // A square shape changes the outline, so the point count is reported again.
  if (demo != nullptr) demo->SetSquare(panoshow::CheckedBox(sender));
  Report();
}

void TfrmTZKTShapeControl::depthChange(vcl::TObject* sender) {
  const int depth = TrackPosition(sender);
  // The track position is cast straight to the depth type, and the label shows the same number.
  if (demo != nullptr) demo->Shadow()->SetDepth(static_cast<zkt::TZKTShadowDepth>(depth));
  SetLabel(*this, u"depthlabel", u"Shadow depth: " + vcl::IntToStr(depth));
}

void TfrmTZKTShapeControl::widthChange(vcl::TObject* sender) {
  const int width = TrackPosition(sender);
  if (demo != nullptr) demo->Bevel()->SetWidth(static_cast<zkt::TZKTBevelWidth>(width));
  SetLabel(*this, u"widthlabel", u"Outline width: " + vcl::IntToStr(width));
}

// ---- Shape button

namespace {

// One colour for each state a shape button shows; Chosen goes to SetOptionSet.
struct TScheme {
  TColor Up, Hot, Down, Chosen, Disabled;
};
// The first two schemes share their Chosen colour, all three share Disabled, and the third's
// Chosen equals the first's Up.
constexpr TScheme kSchemes[] = {{TColor(0x00F0C8A0), TColor(0x00FFE4C8), TColor(0x00D08850),
                                 TColor(0x0078C8F8), TColor(0x00D0D0D0)},
                                {TColor(0x00A0E0A8), TColor(0x00D0F8D0), TColor(0x00489850),
                                 TColor(0x0078C8F8), TColor(0x00D0D0D0)},
                                {TColor(0x0080B8F8), TColor(0x00B0D8FF), TColor(0x003070D0),
                                 TColor(0x00F0C8A0), TColor(0x00D0D0D0)}};

void UseScheme(zkt::TZKTShapeButtonColor& colours, const TScheme& scheme) {
  colours.SetUp(scheme.Up);
  colours.SetMouseOver(scheme.Hot);
  colours.SetDown(scheme.Down);
  colours.SetOptionSet(scheme.Chosen);
  colours.SetDisabled(scheme.Disabled);
}

void ShowShapeButtonLooks(panoshow::TShowcase& showcase) {
  constexpr int kX = 96, kColumn = 80, kRow = 62;
  int x = kX;
  for (const char16_t* column : {u"Up", u"Hot", u"Down", u"Chosen", u"Disabled"}) {
    showcase.Heading(x, 8, kColumn, column);
    x += kColumn;
  }
  static constexpr const char16_t* kCaptions[] = {u"Send", u"Reply", u"Print", u"Archive",
                                                  u"Delete"};
  int tag = 0;
  for (int row = 0; row < 2; ++row) {
    // Row 0 is an ellipse on its shadow in scheme 0; row 1 is a raised rounded rectangle with a
    // 2-pixel outline in scheme 1.
    showcase.Heading(10, 28 + row * kRow + 20, 84, row == 0 ? u"On its shadow" : u"Raised 3D");
    for (int column = 0; column < 5; ++column) {
      auto* b = showcase.Add<zkt::TZKTShapeButton>(kX + column * kColumn, 28 + row * kRow,
                                                   kColumn - 8, kRow - 8);
      b->Shape()->SetShape(row == 0 ? zkt::stEllipse : zkt::stRoundRect);
      b->Shape()->Shadow()->SetDepth(4);
      b->Shape()->Bevel()->SetWidth(row == 0 ? 1 : 2);
      b->SetStyle(row == 0 ? zkt::sbsShadow : zkt::sbs3D);
      UseScheme(*b->Colors(), kSchemes[row]);
      b->SetCaption(kCaptions[column]);
      // Hot and down are forced by hand. The Chosen column gets its own group index, 301 or 302,
      // before it is pressed, and the last column is disabled.
      if (column == 1) b->SetState(zkt::bsMouseOver, true);
      if (column == 2) b->SetState(zkt::bsDown, true);
      if (column == 3) {
        b->SetGroupIndex(300 + ++tag);
        b->SetPressed(true);
      }
      if (column == 4) b->SetEnabled(false);
    }
  }
  // Shapes that say what they do.
  showcase.Heading(506, 8, 200, u"Shapes that say what they do");
  struct Sign {
    zkt::TZKTShapeType Shape;
    const char16_t* Caption;
    int Scheme;
  };
  static constexpr Sign kSigns[] = {{zkt::stDirectLeft, u"Back", 0},
                                    {zkt::stDirectRight, u"Next", 0},
                                    {zkt::stOctagon, u"Stop", 2},
                                    {zkt::stStar, u"Top", 1}};
  for (int i = 0; i < 4; ++i) {
    auto* b =
        showcase.Add<zkt::TZKTShapeButton>(506 + (i % 2) * 100, 28 + (i / 2) * kRow, 92, kRow - 8);
    b->Shape()->SetShape(kSigns[i].Shape);
    b->Shape()->Shadow()->SetDepth(4);
    b->Shape()->Bevel()->SetWidth(1);
    UseScheme(*b->Colors(), kSchemes[kSigns[i].Scheme]);
    b->SetCaption(kSigns[i].Caption);
  }
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTShapeButton, vcl::TForm)
VCL_PUBLISH(TfrmTZKTShapeButton, p) {
  p.Method(u"demoClick", &TfrmTZKTShapeButton::demoClick);
  p.Method(u"styleChange", &TfrmTZKTShapeButton::styleChange);
  p.Method(u"shapeChange", &TfrmTZKTShapeButton::shapeChange);
  p.Method(u"coloursChange", &TfrmTZKTShapeButton::coloursChange);
  p.Method(u"groupedChange", &TfrmTZKTShapeButton::groupedChange);
  p.Method(u"enabledChange", &TfrmTZKTShapeButton::enabledChange);
  p.Method(u"hoverChange", &TfrmTZKTShapeButton::hoverChange);
  p.Method(u"depthChange", &TfrmTZKTShapeButton::depthChange);
}

void TfrmTZKTShapeButton::Loaded() {
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKTShapeButton>(*this, u"demo");
  ApplyColours();
  panoshow::TShowcase showcase(*this);
  ShowShapeButtonLooks(showcase);
}

void TfrmTZKTShapeButton::ApplyColours() {
  if (demo == nullptr) return;
  // The whole scheme is set first. With the hover box unchecked, Up is then copied into MouseOver;
  // without the check box, hover stays as the scheme gives it.
  UseScheme(*demo->Colors(), Pick(kSchemes, scheme_));
  auto* hover = Find<zkt::TZKTCheckBox>(*this, u"hover");
  // The button lights up only when its hover colour differs from its up colour.
  if (hover != nullptr && !hover->Checked()) demo->Colors()->SetMouseOver(demo->Colors()->Up());
}

void TfrmTZKTShapeButton::demoClick(vcl::TObject*) {
  if (demo == nullptr) return;
  ++clicks_;
  // Singular only for one click: "Clicked 1 time", then "Clicked 2 times".
  vcl::String text = u"Clicked " + vcl::IntToStr(clicks_) + (clicks_ == 1 ? u" time" : u" times");
  // A grouped button also reports whether Pressed is now set.
  if (demo->GroupIndex() != 0) text += demo->Pressed() ? u"; it stays down" : u"; it is up again";
  SetLabel(*this, u"clicked", text);
}

void TfrmTZKTShapeButton::styleChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetStyle(index == 1 ? zkt::sbs3D : zkt::sbsShadow);
}

void TfrmTZKTShapeButton::shapeChange(vcl::TObject*, int index) {
  // Indices past stStar are ignored, since this shape list has no teeth entry.
  if (demo != nullptr && index >= 0 && index <= zkt::stStar)
    demo->Shape()->SetShape(static_cast<zkt::TZKTShapeType>(index));
}

void TfrmTZKTShapeButton::coloursChange(vcl::TObject*, int index) {
  // A negative index counts as scheme 0.
  scheme_ = std::max(index, 0);
  ApplyColours();
}

void TfrmTZKTShapeButton::groupedChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  demo->SetAllowAllUp(true);
  // Unchecking first releases the button and then takes it out of group 1.
  if (!panoshow::CheckedBox(sender)) demo->SetPressed(false);
  demo->SetGroupIndex(panoshow::CheckedBox(sender) ? 1 : 0);
}

void TfrmTZKTShapeButton::enabledChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetEnabled(panoshow::CheckedBox(sender));
}

void TfrmTZKTShapeButton::hoverChange(vcl::TObject*) {
  ApplyColours();
}

void TfrmTZKTShapeButton::depthChange(vcl::TObject* sender) {
  const int depth = TrackPosition(sender);
  if (demo != nullptr) demo->Shape()->Shadow()->SetDepth(static_cast<zkt::TZKTShadowDepth>(depth));
  SetLabel(*this, u"depthlabel", u"Shadow depth: " + vcl::IntToStr(depth));
}

// ---- Repeated shape

namespace {

// The shapes offered by the demo's shape list, by index.
constexpr zkt::TZKTShapeType kGridShapes[] = {
    zkt::stStar,      zkt::stEllipse,   zkt::stDiamond,     zkt::stOctagon,
    zkt::stRectangle, zkt::stRoundRect, zkt::stDirectRight, zkt::stComb};

void ShowRepeatedShapeLooks(panoshow::TShowcase& showcase) {
  struct Sample {
    const char16_t* Name;
    zkt::TZKTShapeType Shape;
    int Across, Down, Width, Height;
    TColor Colour;
  };
  // Each sample's name, shape, cells across and down, size and brush colour; the first three are
  // adjusted below.
  static constexpr Sample kSamples[] = {
      {u"Rating, 4 of 5", zkt::stStar, 5, 1, 110, 24, TColor(0x0000C8FF)},
      {u"Traffic light", zkt::stEllipse, 1, 3, 40, 110, TColor(0x000000D0)},
      {u"Dice", zkt::stEllipse, 3, 3, 66, 66, TColor(0x00303030)},
      {u"Progress", zkt::stDirectRight, 6, 1, 110, 28, TColor(0x0030B060)},
      {u"Tiles", zkt::stRoundRect, 4, 3, 110, 80, TColor(0x00E0B070)},
      {u"Honeycomb", zkt::stOctagon, 5, 4, 110, 88, TColor(0x0040D0F0)}};
  for (int i = 0; i < 6; ++i) {
    const Sample& s = kSamples[i];
    const int x = 10 + i * 116;
    showcase.Heading(x, 8, 112, s.Name);
    auto* grid = showcase.Add<zkt::TZKTRepeatedShape>(x, 28, s.Width, s.Height);
    grid->SetShape(s.Shape);
    grid->SetHorCount(s.Across);
    grid->SetVerCount(s.Down);
    grid->Brush()->SetColor(s.Colour);
    grid->Bevel()->SetWidth(1);
    grid->Shadow()->SetDepth(2);
    // The rating is four filled stars in 88 pixels, 22 each, followed by a fifth white star of the
    // same 22 × 24.
    if (i == 0) {
      // The last star of the rating is only outlined.
      auto* empty = showcase.Add<zkt::TZKTRepeatedShape>(x + 88, 28, 22, 24);
      empty->SetShape(zkt::stStar);
      empty->SetHorCount(1);
      empty->SetVerCount(1);
      empty->Brush()->SetColor(vcl::clWhite);
      empty->Bevel()->SetWidth(1);
      empty->Shadow()->SetDepth(2);
      grid->SetHorCount(4);
      grid->SetWidth(88);
    }
    if (i == 1) {
      // Red, amber and green: three grids of one cell over each other.
      grid->SetVerCount(1);
      grid->SetHeight(36);
      // The amber and green lamps sit 37 pixels apart below the red one, at y 65 and 102, each 36
      // high.
      for (int lamp = 1; lamp < 3; ++lamp) {
        auto* light = showcase.Add<zkt::TZKTRepeatedShape>(x, 28 + lamp * 37, 40, 36);
        light->SetShape(zkt::stEllipse);
        light->SetHorCount(1);
        light->SetVerCount(1);
        light->Brush()->SetColor(lamp == 1 ? TColor(0x0000B0F0) : TColor(0x0000A000));
        light->Bevel()->SetWidth(1);
        light->Shadow()->SetDepth(2);
      }
    }
    // The dice have no shadow.
    if (i == 2) grid->Shadow()->SetDepth(0);
  }
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTRepeatedShape, vcl::TForm)
VCL_PUBLISH(TfrmTZKTRepeatedShape, p) {
  p.Method(u"shapeChange", &TfrmTZKTRepeatedShape::shapeChange);
  p.Method(u"layoutChange", &TfrmTZKTRepeatedShape::layoutChange);
  p.Method(u"acrossChange", &TfrmTZKTRepeatedShape::acrossChange);
  p.Method(u"downChange", &TfrmTZKTRepeatedShape::downChange);
  p.Method(u"cellChange", &TfrmTZKTRepeatedShape::cellChange);
  p.Method(u"gapChange", &TfrmTZKTRepeatedShape::gapChange);
  p.Method(u"shadowChange", &TfrmTZKTRepeatedShape::shadowChange);
}

void TfrmTZKTRepeatedShape::Loaded() {
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKTRepeatedShape>(*this, u"demo");
  if (demo != nullptr) demo->Brush()->SetColor(TColor(0x0000C8FF));
  panoshow::TShowcase showcase(*this);
  ShowRepeatedShapeLooks(showcase);
  Report();
}

void TfrmTZKTRepeatedShape::Report() {
  if (demo == nullptr) return;
  // Reports the number of cell rectangles and the size of the first; with none, it shows only "0
  // cells".
  const std::vector<vcl::TRect> cells = demo->Cells();
  vcl::String text = vcl::IntToStr(static_cast<int>(cells.size())) + u" cells";
  if (!cells.empty())
    text += u" of " + vcl::IntToStr(cells.front().Width()) + u" x " +
            vcl::IntToStr(cells.front().Height()) + u" pixels";
  SetLabel(*this, u"cells", text);
}

void TfrmTZKTRepeatedShape::shapeChange(vcl::TObject*, int index) {
  // Unlike the other handlers, this one does not call Report.
  if (demo != nullptr) demo->SetShape(Pick(kGridShapes, index));
}

void TfrmTZKTRepeatedShape::layoutChange(vcl::TObject*, int index) {
  // Index 1 turns SetPerCount off and any other index turns it on; the cells are then reported
  // again.
  if (demo != nullptr) demo->SetSetPerCount(index != 1);
  Report();
}

void TfrmTZKTRepeatedShape::acrossChange(vcl::TObject* sender) {
  const int value = TrackPosition(sender);
  if (demo != nullptr) demo->SetHorCount(value);
  SetLabel(*this, u"acrosslabel", u"Across: " + vcl::IntToStr(value));
  Report();
}

void TfrmTZKTRepeatedShape::downChange(vcl::TObject* sender) {
  const int value = TrackPosition(sender);
  if (demo != nullptr) demo->SetVerCount(value);
  SetLabel(*this, u"downlabel", u"Down: " + vcl::IntToStr(value));
  Report();
}

void TfrmTZKTRepeatedShape::cellChange(vcl::TObject* sender) {
  const int value = TrackPosition(sender);
  if (demo != nullptr) {
    // Cells stay square, since one slider sets both width and height.
    demo->SetShapeWidth(value);
    demo->SetShapeHeight(value);
  }
  SetLabel(*this, u"celllabel", u"Cell size: " + vcl::IntToStr(value));
  Report();
}

void TfrmTZKTRepeatedShape::gapChange(vcl::TObject* sender) {
  const int value = TrackPosition(sender);
  if (demo != nullptr) {
    // One slider sets both the across and down gaps.
    demo->SetHorOffset(value);
    demo->SetVerOffset(value);
  }
  SetLabel(*this, u"gaplabel", u"Gap: " + vcl::IntToStr(value));
  Report();
}

void TfrmTZKTRepeatedShape::shadowChange(vcl::TObject* sender) {
  // Checked gives a shadow depth of 3, unchecked none.
  if (demo != nullptr) demo->Shadow()->SetDepth(panoshow::CheckedBox(sender) ? 3 : 0);
  Report();
}
