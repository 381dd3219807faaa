/*
 * Builds the mask edit demo page: a showcase of fixed samples, one per mask type, and one live
 * field whose type is switched by a picker. kKinds pairs each picker item with a type, a number
 * base and, for the mask type only, a mask string. Loaded sets the first kind's mask and an error
 * handler that writes to the "errors" label, and Report reads the field back in the way that suits
 * its current type. kindChange must set the type before the base and mask so they apply to the new
 * type.
 */
#include "demos/edit/mask_edit_demo.h"

#include "controls/zkt_mask_edit.h"
#include "controls/zkt_simple_label.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/ustring.h"
#include "platform/os/date_time.h"

using panoshow::Find;
using vcl::String;

namespace {

// Like the other demos' samples: a heading, a 160-wide field 16 pixels below, no tab stop, and the
// type is set first so the value setters the caller uses match it.
zkt::TZKTMaskEdit* Sample(panoshow::TShowcase& showcase, int x, int y, const char16_t* heading,
                          zkt::TZKTMaskType type) {
  showcase.Heading(x, y, 160, heading);
  auto* edit = showcase.Add<zkt::TZKTMaskEdit>(x, y + 16, 160, 21);
  edit->SetMaskType(type);
  edit->SetTabStop(false);
  return edit;
}

void ShowMaskEditLooks(panoshow::TShowcase& showcase) {
  auto* phone = Sample(showcase, 10, 6, u"telephone mask", zkt::meMask);
  phone->SetMask(u"\\(000\\)\\ 000\\-0000");
  // The digits are given without the mask's literal characters, which the mask puts back around
  // them.
  phone->SetUnMaskedText(u"0301234567");
  auto* empty = Sample(showcase, 186, 6, u"empty postcode mask", zkt::meMask);
  // No text is set, so the sample shows the mask with nothing filled in.
  empty->SetMask(u"AA00\\ 0AA");
  auto* hex = Sample(showcase, 362, 6, u"integer in base 16", zkt::meInteger);
  hex->SetNumberBase(16);
  // The value is given as a plain integer and the field shows it in base 16.
  hex->SetAsInteger(48879);
  auto* weight = Sample(showcase, 538, 6, u"word with a suffix", zkt::meWord);
  weight->SetSuffix(u" kg");
  weight->SetAsCardinal(1250);
  auto* grouped = Sample(showcase, 10, 56, u"float with groups", zkt::meFloatNumber);
  grouped->SetDecimals(2);
  grouped->SetAsFloat(1234567.5);
  grouped->SetAlignment(vcl::taRightJustify);
  auto* fixed = Sample(showcase, 186, 56, u"fixed decimals", zkt::meFloatFixed);
  fixed->SetDecimals(3);
  fixed->SetAsFloat(2.5);
  auto* amount = Sample(showcase, 362, 56, u"currency, negative", zkt::meCurrency);
  amount->SetAsCurrency(-84.95);
  auto* binary = Sample(showcase, 538, 56, u"binary fraction", zkt::meFloat);
  binary->SetNumberBase(2);
  binary->SetDecimals(4);
  binary->SetAsFloat(2.75);
  // One date serial serves all three date samples; adding the time's fraction to it gives the
  // date-and-time value.
  const double day = vcl::EncodeDate(2026, 3, 31);
  Sample(showcase, 10, 106, u"date", zkt::meDate)->SetAsDate(day);
  auto* longDate = Sample(showcase, 186, 106, u"long date", zkt::meDate);
  longDate->DateSettings()->SetFormat(zkt::dfLongSystem);
  longDate->SetAsDate(day);
  auto* time = Sample(showcase, 362, 106, u"time with seconds", zkt::meTime);
  time->TimeSettings()->SetFormat(zkt::tfLongSystem);
  time->SetAsTime(vcl::EncodeTime(14, 5, 30, 0));
  Sample(showcase, 538, 106, u"date and time", zkt::meDateTime)
      ->SetAsDateTime(day + vcl::EncodeTime(9, 30, 0, 0));
}

struct TKind {
  zkt::TZKTMaskType Type;
  int Base;
  const char16_t* Mask;
};
// Rows are in the same order as the kind picker's items; Mask is read only for meMask rows, and
// Base is 16 only for the second integer row.
constexpr TKind kKinds[] = {
    {zkt::meMask, 10, u"\\(000\\)\\ 000\\-0000"},
    {zkt::meInteger, 10, u""},
    {zkt::meInteger, 16, u""},
    {zkt::meFloatNumber, 10, u""},
    {zkt::meCurrency, 10, u""},
    {zkt::meDate, 10, u""},
    {zkt::meTime, 10, u""},
    {zkt::meDateTime, 10, u""},
};

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTMaskEdit, vcl::TForm)
VCL_PUBLISH(TfrmTZKTMaskEdit, p) {
  p.Method(u"demoChange", &TfrmTZKTMaskEdit::demoChange);
  p.Method(u"kindChange", &TfrmTZKTMaskEdit::kindChange);
  p.Method(u"rangeChange", &TfrmTZKTMaskEdit::rangeChange);
}

void TfrmTZKTMaskEdit::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowMaskEditLooks(showcase);
  demo = Find<zkt::TZKTMaskEdit>(*this, u"demo");
  if (demo) {
    // Starts the live field on the first kind's mask so it matches the picker's first item.
    demo->SetMask(kKinds[0].Mask);
    demo->OnError = [this](vcl::TObject*, const String& message) { Say(message); };
    demo->OnRangeError = [this](vcl::TObject*) { Say(u"Out of range: set to the nearest limit"); };
    // The limits of -1000 and 1000 are checked only once range checking is switched on by
    // rangeChange.
    demo->SetMinValue(-1000);
    demo->SetMaxValue(1000);
  }
  Report();
}

void TfrmTZKTMaskEdit::Say(const String& line) {
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"errors")) label->SetCaption(line);
}

void TfrmTZKTMaskEdit::Report() {
  auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"value");
  if (demo == nullptr || label == nullptr) return;
  String text;
  // Mask text is read as its typed digits, integers as a 64-bit whole number, the three date kinds
  // as a date-time serial, and every other type (floats and currency) as a float.
  switch (demo->MaskType()) {
    case zkt::meMask:
      text = u"Digits typed: " + demo->GetUnMaskedText();
      break;
    case zkt::meInteger:
      text = u"As a whole number: " + vcl::IntToStr(demo->GetAsInt64());
      break;
    case zkt::meDate:
    case zkt::meTime:
    case zkt::meDateTime:
      text = u"As a date-time serial: " + vcl::FloatToStr(demo->GetAsDateTime());
      break;
    default:
      text = u"As a number: " + vcl::FloatToStr(demo->GetAsFloat());
      break;
  }
  label->SetCaption(text);
}

void TfrmTZKTMaskEdit::demoChange(vcl::TObject*) {
  Report();
}

void TfrmTZKTMaskEdit::kindChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  const TKind& kind = panoshow::Pick(kKinds, index);
  demo->SetMaskType(kind.Type);
  demo->SetNumberBase(kind.Base);
  // A non-mask kind leaves the last mask string in place; only the mask kind sets it.
  if (kind.Type == zkt::meMask) demo->SetMask(kind.Mask);
  // Clears the previous type's error so it does not stay under the new type.
  Say(u"");
  Report();
}

void TfrmTZKTMaskEdit::rangeChange(vcl::TObject* sender) {
  if (demo) demo->SetRangeCheck(panoshow::CheckedBox(sender));
}
