/*
 * Runs two pages. On the first, a shadow fill's depth, softness, direction and opacity follow four
 * choice boxes. On the second, a technical line's arrows, scale and decimals follow three choice
 * boxes. Each page also has a button that moves a shape. Both Loaded methods look up demo and its
 * partner by name before the design-time check, so the fields are set in the designer too, while
 * the showcase samples are built only at run time. Both move buttons step moves_ round 1, 2, 0 and
 * take a place from a three-entry table. After scale, decimals and move changes, the line page
 * rewrites the measured gap into the label named said.
 */
#include "demos/extended/shadow_line_demos.h"

#include "controls/zkt_shadow_fill.h"
#include "controls/zkt_shape_control.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_technical_line.h"
#include "core/zkt_simple_bevel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"

using panoshow::Find;
using panoshow::Pick;

void panoshow::RegisterShadowLineDemoClasses() {
  vcl::RegisterClasses(
      {&zkt::TZKTShadowFill::StaticClassInfo(), &zkt::TZKTTechnicalLine::StaticClassInfo()});
}

namespace {

// Each table is read by its choice box's item index through Pick, so the order of its entries
// follows the order of that box's items.
constexpr int kDepths[] = {6, 2, 12};
constexpr int kSoftness[] = {4, 0, 10, 16};
constexpr zkt::TZKTShadowDirection kDirections[] = {zkt::dirBottomRight, zkt::dirBottomLeft,
                                                    zkt::dirTopRight, zkt::dirBottom};
constexpr int kOpacities[] = {128, 64, 220};
constexpr zkt::TZKTArrowStyle kArrows[] = {zkt::asFilled, zkt::asOpen, zkt::asTick, zkt::asDot,
                                           zkt::asNone};
// Pixels to millimetres at 96 pixels an inch, half size, and inches.
constexpr double kScales[] = {25.4 / 96, 2 * 25.4 / 96, 1.0 / 96};
// kUnits stays in step with kScales because scaleChange sets both from the same index. For
// example, index 2 gives a scale of 1/96 with the unit in, and index 0 gives 25.4/96 with mm.
constexpr const char16_t* kUnits[] = {u"mm", u"mm", u"in"};
constexpr int kDecimals[] = {1, 0, 2};
// Left edges for the right block, visited in the order 440, 600, 510 by moveClick.
constexpr int kRightPlaces[] = {510, 440, 600};
// Left and top pairs for the card; moveClick keeps the card's own width and height.
constexpr int kCardPlaces[][2] = {{60, 250}, {160, 280}, {100, 320}};

// A plain filled shape for a showcase shadow to fall from. Its own shadow style is set to hssNone,
// so the only shadow drawn is the separate TZKTShadowFill sample's.
zkt::TZKTShapeControl* AddBlock(panoshow::TShowcase& showcase, int x, int y, int w, int h) {
  auto* block = showcase.Add<zkt::TZKTShapeControl>(x, y, w, h);
  block->Brush()->SetColor(vcl::TColor(0x00F8E8D8));
  block->Shadow()->SetStyle(zkt::hssNone);
  return block;
}

}  // namespace

// ---- The shadow fill

VCL_IMPLEMENT_CLASS(TfrmTZKTShadowFill, vcl::TForm)
VCL_PUBLISH(TfrmTZKTShadowFill, p) {
  using F = TfrmTZKTShadowFill;
  p.Method(u"depthChange", &F::depthChange);
  p.Method(u"softnessChange", &F::softnessChange);
  p.Method(u"directionChange", &F::directionChange);
  p.Method(u"opacityChange", &F::opacityChange);
  p.Method(u"moveClick", &F::moveClick);
}

void TfrmTZKTShadowFill::Loaded() {
  vcl::TForm::Loaded();
  card = Find<zkt::TZKTShapeControl>(*this, u"card");
  demo = Find<zkt::TZKTShadowFill>(*this, u"demo");
  if (ComponentState().Contains(vcl::csDesigning)) return;
  panoshow::TShowcase showcase(*this);
  // Each row holds depth, softness and opacity for one sample, in heading order. The first row has
  // softness 0 and opacity 255, matching the heading that calls it sharp.
  const int looks[][3] = {{4, 0, 255}, {8, 6, 128}, {6, 16, 160}};
  const char16_t* headings[] = {u"Depth 4, sharp", u"Depth 8, softness 6", u"Depth 6, softness 16"};
  for (int i = 0; i < 3; ++i) {
    showcase.Heading(24 + i * 232, 8, 200, headings[i]);
    // The shadow is added before its block, at a 1 by 1 size. Its place is not set here; what ties
    // it to the block is the SetControl call below.
    auto* shadow = showcase.Add<zkt::TZKTShadowFill>(0, 0, 1, 1);
    zkt::TZKTShapeControl* block = AddBlock(showcase, 40 + i * 232, 40, 150, 80);
    shadow->SetDepth(looks[i][0]);
    shadow->SetSoftness(looks[i][1]);
    shadow->SetOpacity(looks[i][2]);
    shadow->SetControl(block);
  }
}

void TfrmTZKTShadowFill::depthChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetDepth(Pick(kDepths, index));
}

void TfrmTZKTShadowFill::softnessChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetSoftness(Pick(kSoftness, index));
}

void TfrmTZKTShadowFill::directionChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetDirection(Pick(kDirections, index));
}

void TfrmTZKTShadowFill::opacityChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetOpacity(Pick(kOpacities, index));
}

void TfrmTZKTShadowFill::moveClick(vcl::TObject*) {
  if (card == nullptr) return;
  // moves_ starts at 0, so the first click puts the card at (160, 280), the second at (100, 320),
  // and the third back at (60, 250).
  moves_ = (moves_ + 1) % 3;
  card->SetBounds(kCardPlaces[moves_][0], kCardPlaces[moves_][1], card->Width(), card->Height());
}

// ---- The technical line

VCL_IMPLEMENT_CLASS(TfrmTZKTTechnicalLine, vcl::TForm)
VCL_PUBLISH(TfrmTZKTTechnicalLine, p) {
  using F = TfrmTZKTTechnicalLine;
  p.Method(u"arrowChange", &F::arrowChange);
  p.Method(u"scaleChange", &F::scaleChange);
  p.Method(u"decimalsChange", &F::decimalsChange);
  p.Method(u"moveClick", &F::moveClick);
}

void TfrmTZKTTechnicalLine::Loaded() {
  vcl::TForm::Loaded();
  right = Find<zkt::TZKTShapeControl>(*this, u"right");
  demo = Find<zkt::TZKTTechnicalLine>(*this, u"demo");
  if (ComponentState().Contains(vcl::csDesigning)) return;
  panoshow::TShowcase showcase(*this);
  showcase.Heading(24, 8, 200, u"Filled arrows, millimetres");
  auto* across = showcase.Add<zkt::TZKTTechnicalLine>(24, 40, 200, 40);
  // This sample uses the same scale, unit and one decimal as entry 0 of kScales, kUnits and
  // kDecimals.
  across->SetScale(25.4 / 96);
  across->SetDecimals(1);
  across->SetUnits(u"mm");
  showcase.Heading(256, 8, 200, u"Ticks, inches, upright");
  auto* down = showcase.Add<zkt::TZKTTechnicalLine>(300, 30, 120, 120);
  down->SetOrientation(zkt::loVertical);
  down->SetStartArrow(zkt::asTick);
  down->SetEndArrow(zkt::asTick);
  down->SetScale(1.0 / 96);
  down->SetDecimals(2);
  down->SetUnits(u"in");
  showcase.Heading(488, 8, 200, u"Open and dot, 12 pixel arrows");
  auto* mixed = showcase.Add<zkt::TZKTTechnicalLine>(488, 40, 210, 50);
  mixed->SetStartArrow(zkt::asDot);
  mixed->SetEndArrow(zkt::asOpen);
  mixed->SetArrowSize(12);
  mixed->SetUnits(u"px");
  // Fills the label once at load, before any choice has been made.
  SayValue();
}

// Looks the label up by name on each call and returns its caption, or an empty string when the
// page has no label named said.
vcl::String TfrmTZKTTechnicalLine::Said() const {
  const auto* said = Find<zkt::TZKTSimpleLabel>(*this, u"said");
  return said != nullptr ? said->Caption() : vcl::String();
}

void TfrmTZKTTechnicalLine::SayValue() {
  auto* said = Find<zkt::TZKTSimpleLabel>(*this, u"said");
  if (said == nullptr || demo == nullptr) return;
  // Both readings come from the line: ValueText in the chosen scale, units and decimals, and
  // Length as a raw pixel count.
  said->SetCaption(u"The gap measures " + demo->ValueText() + u" (" +
                   vcl::IntToStr(demo->Length()) + u" pixels)");
}

void TfrmTZKTTechnicalLine::arrowChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  // Both ends take the same style from one index; unlike the scale and decimals handlers, this one
  // does not rewrite the label.
  demo->SetStartArrow(Pick(kArrows, index));
  demo->SetEndArrow(Pick(kArrows, index));
}

void TfrmTZKTTechnicalLine::scaleChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  demo->SetScale(Pick(kScales, index));
  demo->SetUnits(Pick(kUnits, index));
  SayValue();
}

void TfrmTZKTTechnicalLine::decimalsChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  demo->SetDecimals(Pick(kDecimals, index));
  SayValue();
}

void TfrmTZKTTechnicalLine::moveClick(vcl::TObject*) {
  if (right == nullptr || demo == nullptr) return;
  // Clicks put the right block's left edge at 440, then 600, then back at 510, repeating.
  moves_ = (moves_ + 1) % 3;
  right->SetLeft(kRightPlaces[moves_]);
  demo->FollowControls();  // at once, for the line below; painting would bring it too
  SayValue();
}
