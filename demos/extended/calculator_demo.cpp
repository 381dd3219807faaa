/*
 * Sets up a calculator demo form: Loaded builds a static showcase of key styles, display looks and
 * number formats, then finds the live "demo" calculator and its "tape" list box. Work lines from
 * the calculator go onto the tape, which keeps a bounded history scrolled to its end. Each
 * finished calculation bumps a counter shown in the "result" label. The key style and number
 * format groups pick from tables by index.
 */
#include "demos/extended/calculator_demo.h"

#include "controls/zkt_calculator.h"
#include "controls/zkt_embedded_object.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_bevel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"

using namespace zkt;

namespace panoshow {

namespace {

// Shared by every sample and by the column steps, which are kWidth + 10 or kWidth + 14.
constexpr int kWidth = 126;
// The display line and its frame alone; two key rows below it more.
constexpr int kDisplayHeight = 32;
constexpr int kTwoRowsHeight = 78;

TZKTCalculator* Sample(TShowcase& showcase, int x, int y, int height, const char16_t* heading) {
  // Each heading sits 16 pixels above its calculator.
  showcase.Heading(x, y - 16, kWidth, heading);
  return showcase.Add<TZKTCalculator>(x, y, kWidth, height);
}

void Type(TZKTCalculator& calculator, const char16_t* keys) {
  // Feeds one key per character up to the terminating zero, so u"2^10=" presses five keys and an
  // empty string presses none.
  for (; *keys; ++keys) calculator.DoKey(*keys);
}

void Display(TZKTCalculator& calculator, vcl::TColor color, vcl::TColor textColor, bool bold,
             TZKTBevelMode frame) {
  // The look exists only for the length of this call.
  TZKTEmbeddedObject look;
  look.SetColor(color);
  look.Font()->SetColor(textColor);
  if (bold) look.Font()->SetStyle({vcl::fsBold});
  look.Bevel()->SetMode(frame);
  calculator.SetDisplaySettings(&look);
}

}  // namespace

void ShowCalculatorLooks(TShowcase& showcase) {
  struct Keys {
    const char16_t* heading;
    TZKTUserButtonStyle style;
    const char16_t* keys;
  };
  static constexpr Keys kKeys[] = {{u"Win 4.0 keys", ubsWin40, u"2^10="},
                                   {u"Explorer keys", ubsExplorer, u"355/113="},
                                   {u"Flat keys", ubsFlat, u"22/7="}};
  // Three pads at x = 10, 146 and 282, each typing its own sum.
  for (int i = 0; i < 3; ++i) {
    TZKTCalculator* calculator =
        Sample(showcase, 10 + i * (kWidth + 10), 22, kTwoRowsHeight, kKeys[i].heading);
    calculator->SetButtonStyle(kKeys[i].style);
    Type(*calculator, kKeys[i].keys);
  }

  // Display-only samples form a 2 by 2 grid at x 440 and 576, y 22 and 74.
  TZKTCalculator* made = Sample(showcase, 440, 22, kDisplayHeight, u"Display as made");
  Type(*made, u"1234.5");
  TZKTCalculator* navy = Sample(showcase, 576, 22, kDisplayHeight, u"Navy, bold");
  Display(*navy, vcl::clNavy, vcl::clWhite, true, bmStandard);
  Type(*navy, u"99.95");
  TZKTCalculator* paper = Sample(showcase, 440, 74, kDisplayHeight, u"White, framed");
  Display(*paper, vcl::clWhite, vcl::clBlack, false, bmStandard);
  // Set as a value rather than typed, unlike the other samples.
  paper->SetValue(3.1415926535897932385L);
  TZKTCalculator* dark = Sample(showcase, 576, 74, kDisplayHeight, u"Dark, green digits");
  Display(*dark, vcl::clBlack, vcl::clLime, true, bmCustom);
  Type(*dark, u"42");

  struct Format {
    const char16_t* heading;
    TZKTNumberType type;
  };
  static constexpr Format kFormats[] = {{u"Integer", ntInteger},
                                        {u"Float", ntFloat},
                                        {u"Fixed, 2 decimals", ntFloatFixed},
                                        {u"Number, 2 decimals", ntFloatNumber},
                                        {u"Currency", ntCurrency}};
  // Five samples 140 pixels apart, each showing the same value with 2 decimals, so only the number
  // format differs.
  for (int i = 0; i < 5; ++i) {
    TZKTCalculator* calculator =
        Sample(showcase, 10 + i * (kWidth + 14), 124, kDisplayHeight, kFormats[i].heading);
    calculator->SetEditType(kFormats[i].type);
    calculator->SetDecimals(2);
    calculator->SetValue(1234567.891L);
  }
}

}  // namespace panoshow

VCL_IMPLEMENT_CLASS(TfrmTZKTCalculator, vcl::TForm)
VCL_PUBLISH(TfrmTZKTCalculator, p) {
  using F = TfrmTZKTCalculator;
  p.Method(u"demoWork", &F::demoWork);
  p.Method(u"demoCalc", &F::demoCalc);
  p.Method(u"keysChange", &F::keysChange);
  p.Method(u"formatChange", &F::formatChange);
  p.Method(u"clearTapeClick", &F::clearTapeClick);
}

void TfrmTZKTCalculator::Loaded() {
  vcl::TForm::Loaded();
  // The showcase is built first. "demo" and "tape" may not be found and stay null, which the
  // handlers check.
  panoshow::TShowcase showcase(*this);
  panoshow::ShowCalculatorLooks(showcase);
  demo = panoshow::Find<TZKTCalculator>(*this, u"demo");
  tape = panoshow::Find<TZKTListBox>(*this, u"tape");
}

void TfrmTZKTCalculator::demoWork(vcl::TObject*, const vcl::String& line) {
  if (tape == nullptr) return;
  tape->Items()->Add(line);
  while (tape->Items()->Count() > 200) tape->Items()->Delete(0);
  // The list is never empty here because a line was just added.
  tape->SetTopIndex(tape->Items()->Count() - 1);
}

void TfrmTZKTCalculator::demoCalc(vcl::TObject*) {
  // The counter advances even when there is no "result" label to show it.
  ++calculations_;
  if (auto* label = panoshow::Find<TZKTSimpleLabel>(*this, u"result"))
    label->SetCaption(u"Result " + vcl::IntToStr(calculations_) + u": " +
                      CalcGeneralText(demo->Value()));
}

void TfrmTZKTCalculator::keysChange(vcl::TObject*, int index) {
  // Index order here must match the key style group: Win 4.0, Explorer, Flat.
  static constexpr TZKTUserButtonStyle kStyles[] = {ubsWin40, ubsExplorer, ubsFlat};
  if (demo != nullptr) demo->SetButtonStyle(panoshow::Pick(kStyles, index));
}

void TfrmTZKTCalculator::formatChange(vcl::TObject*, int index) {
  static constexpr TZKTNumberType kTypes[] = {ntInteger, ntFloat, ntFloatFixed, ntFloatNumber,
                                              ntCurrency};
  if (demo != nullptr) demo->SetEditType(panoshow::Pick(kTypes, index));
}

void TfrmTZKTCalculator::clearTapeClick(vcl::TObject*) {
  if (tape != nullptr) tape->Items()->Clear();
}
