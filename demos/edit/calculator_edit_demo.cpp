/*
 * Builds the calculator-edit demo page: a row of static samples, one per number type and look, and
 * a live "demo" edit. Loaded hooks the calculator dialog's show, change and close events. Show and
 * change events write to the "events" label, and the close event writes to "closed". Report writes
 * the edit's stored value to "value". demoChange and kindChange call Report again, so the label
 * follows both typing and a change of number type.
 */
#include "demos/edit/calculator_edit_demo.h"

#include "controls/zkt_calculator_dlg.h"
#include "controls/zkt_calculator_edit.h"
#include "controls/zkt_simple_label.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/ustring.h"

using panoshow::Find;
using vcl::String;

namespace {

// Sets the number type before the value and turns tab stops off, so that only the live edit takes
// focus by tabbing.
zkt::TZKTCalculatorEdit* Sample(panoshow::TShowcase& showcase, int x, int y,
                                const char16_t* heading, zkt::TZKTNumberType type, double value) {
  showcase.Heading(x, y, 160, heading);
  auto* edit = showcase.Add<zkt::TZKTCalculatorEdit>(x, y + 16, 160, 21);
  edit->SetEditType(type);
  edit->SetValue(value);
  edit->SetTabStop(false);
  return edit;
}

void ShowCalculatorEditLooks(panoshow::TShowcase& showcase) {
  Sample(showcase, 10, 10, u"whole number", zkt::ntInteger, 1754);
  // These samples are created with 0, and their real value is set again after their decimals.
  auto* pi = Sample(showcase, 186, 10, u"float, four decimals", zkt::ntFloat, 0);
  pi->SetDecimals(4);
  pi->SetValue(3.14159);
  auto* fixed = Sample(showcase, 362, 10, u"fixed, two decimals", zkt::ntFloatFixed, 0);
  fixed->SetDecimals(2);
  fixed->SetValue(19.5);
  auto* grouped = Sample(showcase, 538, 10, u"thousands groups", zkt::ntFloatNumber, 0);
  grouped->SetDecimals(2);
  grouped->SetValue(1234567.25);
  grouped->SetAlignment(vcl::taRightJustify);
  Sample(showcase, 10, 80, u"currency amount", zkt::ntCurrency, -84.95);
  Sample(showcase, 186, 80, u"flat", zkt::ntFloat, 0.5)->SetFlat(true);
  Sample(showcase, 362, 80, u"read-only", zkt::ntFloat, 2.75)->SetReadOnly(true);
  Sample(showcase, 538, 80, u"disabled", zkt::ntInteger, 42)->SetEnabled(false);
}

// Indexed by the "kind" radio group through Pick, so the order must match that group's items.
constexpr zkt::TZKTNumberType kKinds[] = {zkt::ntFloat, zkt::ntInteger, zkt::ntFloatFixed,
                                          zkt::ntFloatNumber, zkt::ntCurrency};

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTCalculatorEdit, vcl::TForm)
VCL_PUBLISH(TfrmTZKTCalculatorEdit, p) {
  p.Method(u"demoChange", &TfrmTZKTCalculatorEdit::demoChange);
  p.Method(u"kindChange", &TfrmTZKTCalculatorEdit::kindChange);
  p.Method(u"keysChange", &TfrmTZKTCalculatorEdit::keysChange);
}

void TfrmTZKTCalculatorEdit::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowCalculatorEditLooks(showcase);
  demo = Find<zkt::TZKTCalculatorEdit>(*this, u"demo");
  // Without a "demo" the hooks are skipped, but Report still runs and returns early.
  if (demo) {
    demo->OnDlgShow = [this](vcl::TObject* sender) {
      // The sender is cast to the dialog so its value can be read. A sender of any other type
      // makes no report.
      const auto* dialog = dynamic_cast<const zkt::TZKTCalculatorDlg*>(sender);
      if (dialog)
        Tell(u"The calculator opened on " + vcl::FloatToStr(static_cast<double>(dialog->Value())));
    };
    demo->OnDlgChange = [this](vcl::TObject*) { Tell(u"The field took the result"); };
    // The close notice goes to its own "closed" label, so it doesn't overwrite the last line in
    // "events".
    demo->OnDlgClose = [this](vcl::TObject*) {
      if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"closed"))
        label->SetCaption(u"The calculator closed");
    };
  }
  Report();
}

void TfrmTZKTCalculatorEdit::Tell(const String& line) {
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"events")) label->SetCaption(line);
}

// Returns without writing when either the edit or the label is missing.
void TfrmTZKTCalculatorEdit::Report() {
  auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"value");
  if (demo == nullptr || label == nullptr) return;
  label->SetCaption(u"The field holds " + vcl::FloatToStr(demo->StoredValue()));
}

void TfrmTZKTCalculatorEdit::demoChange(vcl::TObject*) {
  Report();
}

// Report runs after the type change so the label shows the value under the new type.
void TfrmTZKTCalculatorEdit::kindChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  demo->SetEditType(panoshow::Pick(kKinds, index));
  Report();
}

void TfrmTZKTCalculatorEdit::keysChange(vcl::TObject* sender) {
  if (demo) demo->SetCalcButtonCtlXP(panoshow::CheckedBox(sender));
}
