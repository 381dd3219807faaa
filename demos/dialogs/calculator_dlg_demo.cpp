/*
 * Draws three scaled screens that show where DialogPlacement puts the dialog for chosen positions
 * and reference rectangles. It then finds the dialog named demo and wires the page to it. The
 * published handlers push each control's choice into demo. openClick runs the dialog from the
 * start field's value and reports the answer through labels found by name. Each handler tests demo
 * first, so a form without that dialog still loads.
 */
#include "demos/dialogs/calculator_dlg_demo.h"

#include "controls/zkt_calculator.h"
#include "controls/zkt_calculator_dlg.h"
#include "controls/zkt_calculator_keys.h"
#include "controls/zkt_mask_edit.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_bevel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/ustring.h"

using panoshow::Find;
using vcl::String;
using vcl::TRect;

namespace {

// The showcase draws a 1280 x 1024 screen and a dialog of 247 x 256 at an eighth of their size.
constexpr int kScale = 8;
constexpr vcl::TSize kDialog{247, 256};
const TRect kScreen = vcl::Rect(0, 0, 1280, 1024);

// Adds a panel to parent, owned by page, at r with each coordinate divided by kScale: the main
// form Rect(160, 120, 1120, 900) becomes left 20, top 15, width 120, height 97.
void Box(vcl::TForm& page, vcl::TWinControl& parent, const TRect& r, vcl::TColor color,
         zkt::TZKTBorderStyle border) {
  auto* box = new zkt::TZKTSimplePanel(&page);
  box->SetParent(&parent);
  box->SetBounds(r.Left / kScale, r.Top / kScale, r.Width() / kScale, r.Height() / kScale);
  box->SetColor(color);
  box->Bevel()->SetMode(zkt::bmStandard);
  box->Bevel()->SetStandardStyle(border);
}

// A small screen with the dialog at each of positions inside reference, which is drawn too
// unless it is the screen.
void ShowPlaces(panoshow::TShowcase& showcase, vcl::TForm& page, int x, const char16_t* heading,
                const TRect& reference, std::initializer_list<zkt::TZKTDlgPosition> positions) {
  showcase.Heading(x, 6, 200, heading);
  auto* screen = showcase.Add<zkt::TZKTSimplePanel>(x, 24, kScreen.Width() / kScale,
                                                    kScreen.Height() / kScale);
  screen->SetColor(vcl::TColor(0x00A09070));
  if (reference != kScreen) Box(page, *screen, reference, vcl::clWhite, zkt::lsSingle);
  for (const zkt::TZKTDlgPosition position : positions) {
    // Placement is worked out at full size against kScreen and is scaled only when Box draws it.
    // In the third sketch the reference scales to 110, 80 and 77 x 70, so it runs past the 160 x
    // 128 screen panel.
    const vcl::TPoint at = zkt::DialogPlacement(position, reference, kDialog, kScreen);
    Box(page, *screen, vcl::Bounds(at.X, at.Y, kDialog.cx, kDialog.cy), vcl::clBtnFace,
        zkt::lsSingleRaised);
  }
}

void ShowCalculatorDlgLooks(panoshow::TShowcase& showcase, vcl::TForm& page) {
  using namespace zkt;
  ShowPlaces(showcase, page, 10, u"the nine positions on the screen", kScreen,
             {bpTopLeft, bpTopCenter, bpTopRight, bpCenterLeft, bpCenter, bpCenterRight,
              bpBottomLeft, bpBottomCenter, bpBottomRight});
  ShowPlaces(showcase, page, 246, u"top left and bottom right of the main form",
             vcl::Rect(160, 120, 1120, 900), {bpTopLeft, bpBottomRight});
  ShowPlaces(showcase, page, 482, u"a main form past the screen's edge",
             vcl::Rect(880, 640, 1500, 1200), {bpBottomRight});
}

// The position group lists its items column by column, as they lie on the screen.
constexpr zkt::TZKTDlgPosition kPositions[] = {
    zkt::bpTopLeft,      zkt::bpCenterLeft, zkt::bpBottomLeft,  zkt::bpTopCenter,  zkt::bpCenter,
    zkt::bpBottomCenter, zkt::bpTopRight,   zkt::bpCenterRight, zkt::bpBottomRight};
constexpr zkt::TZKTDlgPosRel kRelations[] = {zkt::brScreen, zkt::brScreenWorkArea, zkt::brMainForm,
                                             zkt::brActiveWindow};

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTCalculatorDlg, vcl::TForm)
VCL_PUBLISH(TfrmTZKTCalculatorDlg, p) {
  using F = TfrmTZKTCalculatorDlg;
  p.Method(u"openClick", &F::openClick);
  p.Method(u"positionChange", &F::positionChange);
  p.Method(u"relateChange", &F::relateChange);
  p.Method(u"fillChange", &F::fillChange);
  p.Method(u"moreChange", &F::moreChange);
  p.Method(u"explodeChange", &F::explodeChange);
}

void TfrmTZKTCalculatorDlg::Loaded() {
  // The base Loaded runs first so that components streamed from the form file, demo among them,
  // exist for Find.
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowCalculatorDlgLooks(showcase, *this);
  demo = Find<zkt::TZKTCalculatorDlg>(*this, u"demo");
  if (demo == nullptr) return;
  // The custom button, on the dialog's form, takes its calculator back to where it started.
  demo->OnCustomClick = [this](vcl::TObject* sender) {
    // The sender is taken as the button and its Owner as the dialog's form; a sender that is not a
    // component, or has no owner, ends the handler.
    const auto* button = dynamic_cast<const vcl::TComponent*>(sender);
    const vcl::TComponent* dialog_form = button != nullptr ? button->Owner() : nullptr;
    if (dialog_form == nullptr) return;
    for (int i = 0; i < dialog_form->ComponentCount(); ++i)
      if (auto* calculator = dynamic_cast<zkt::TZKTCalculator*>(dialog_form->Components(i))) {
        // Clear is clicked through the key button, as a press would be, before the value is set on
        // each calculator the form owns. The value is demo's Value, which openClick sets from the
        // start field.
        calculator->KeyButton(zkt::ccClear)->Click();
        calculator->SetValue(demo->Value());
      }
    Tell(u"custom", u"The custom button put the starting value back");
  };
}

void TfrmTZKTCalculatorDlg::Tell(const String& label, const String& line) {
  if (auto* target = Find<zkt::TZKTSimpleLabel>(*this, label)) target->SetCaption(line);
}

void TfrmTZKTCalculatorDlg::openClick(vcl::TObject*) {
  if (demo == nullptr) return;
  auto* start = Find<zkt::TZKTMaskEdit>(*this, u"start");
  // A missing start field starts the dialog at 0, and the custom note from an earlier run is
  // cleared.
  demo->SetValue(start != nullptr ? start->StoredValue() : 0);
  Tell(u"custom", String());
  // The watch is taken before Execute and tested after it; when the test fails the handler returns
  // without touching labels or demo.
  const vcl::TLiveness::TWatch alive = Watch();
  const bool confirmed = demo->Execute();
  if (!alive) return;
  Tell(u"result", confirmed ? u"Ok: the dialog handed back " +
                                  vcl::FloatToStr(static_cast<double>(demo->Value()))
                            : String(u"Not confirmed: Value is 0"));
}

void TfrmTZKTCalculatorDlg::positionChange(vcl::TObject*, int index) {
  // An index below zero falls back to bpCenter. kPositions runs column by column, so index 1 gives
  // bpCenterLeft and index 3 gives bpTopCenter.
  if (demo) demo->SetPosition(index < 0 ? zkt::bpCenter : panoshow::Pick(kPositions, index));
}

void TfrmTZKTCalculatorDlg::relateChange(vcl::TObject*, int index) {
  if (demo) demo->SetRelatePos(panoshow::Pick(kRelations, index));
}

void TfrmTZKTCalculatorDlg::fillChange(vcl::TObject* sender) {
  if (demo) demo->SetCaptionFill(panoshow::CheckedBox(sender));
}

void TfrmTZKTCalculatorDlg::moreChange(vcl::TObject* sender) {
  // Unchecked passes an empty caption; clicks on the button reach the OnCustomClick handler set in
  // Loaded.
  if (demo) demo->SetCustomButton(panoshow::CheckedBox(sender) ? u"Start over" : u"");
}

void TfrmTZKTCalculatorDlg::explodeChange(vcl::TObject* sender) {
  if (demo) demo->SetEffect(panoshow::CheckedBox(sender) ? zkt::deExplode : zkt::deNone);
}
