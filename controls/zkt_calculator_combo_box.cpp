#include "controls/zkt_calculator_combo_box.h"

#include <cmath>

#include "controls/zkt_calculator.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_bevel.h"
#include "platform/base/published.h"
#include "platform/os/format_settings.h"
#include "platform/os/long_float_format.h"

namespace zkt {

using P = TZKTCalculatorComboBox;

VCL_IMPLEMENT_CLASS(TZKTCalculatorComboBox, TZKTCustomComboBox)

// The number type comes before the value it writes.
VCL_PUBLISH(TZKTCalculatorComboBox, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"Bevel", &P::Bevel);
  p.Enum(u"EditType", &P::EditType, &P::SetEditType).Default(ntFloat);
  p.Int(u"Decimals", &P::Decimals, &P::SetDecimals).Default(1);
  p.Int(u"Precision", &P::Precision, &P::SetPrecision).Default(15);
  p.Float(u"Value", &P::Value, &P::SetValue).Default(0.0L);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(true);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.Event<TZKTCloseUpEvent>(u"OnCloseUp", &P::OnCloseUp);
  p.Event<vcl::TNotifyEvent>(u"OnDropDown", &P::OnDropDown);
  p.Event<TZKTMaskErrorEvent>(u"OnError", &P::OnError);
  p.Event<vcl::TNotifyEvent>(u"OnSelect", &P::OnSelect);
}

namespace {

// The calculator in the drop-down. The combo keeps the focus while it shows, so the
// calculator never takes it: the keys reach it through the combo.
class TDropCalculator : public TZKTCalculator {
 public:
  // The combo holds the pointer and forwards a press and its release to the key under it:
  // a key that took the pointer for itself would lose it to the combo and drop the press.
  using TZKTCalculator::TZKTCalculator;
  bool CanFocus() const override { return false; }

 protected:
  void KeyMade(TZKTSpeedButton& key) override {
    key.SetControlStyle(key.ControlStyle() - vcl::TControlStyle{vcl::csCaptureMouse});
  }
};

// A number as the display writes it in any type: the locale's grouping and currency sign
// are left out before it is read.
bool ReadNumber(const String& text, long double& value) {
  const vcl::TFormatSettings& settings = vcl::FormatSettings();
  String digits = vcl::Trim(text);
  if (!settings.CurrencyString.empty())
    for (size_t at; (at = digits.find(settings.CurrencyString)) != String::npos;)
      digits.erase(at, settings.CurrencyString.size());
  std::erase(digits, settings.ThousandSeparator);
  std::erase(digits, u' ');
  if (digits.empty()) {
    value = 0;
    return true;
  }
  return vcl::TryStrToLongFloat(digits, value, settings) && std::isfinite(value);
}

}  // namespace

TZKTCalculatorComboBox::TZKTCalculatorComboBox(vcl::TComponent* owner) : TZKTCustomComboBox(owner) {
  auto* calculator = new TDropCalculator(this);
  calculator->Bevel()->SetMode(bmCustom);
  calculator->Bevel()->SetStyleInner(bvNone);
  calculator->Bevel()->SetStyleOuter(bvNone);
  calculator->SetTabStop(false);
  calculator->OnCalc = [this](vcl::TObject*) {
    if (!finishing_ && !CalculationFailed()) CloseDropDown(true);
  };
  calculator_ = calculator;
  ShowValue();
}

// ---- Value ----

void TZKTCalculatorComboBox::SetValue(long double value) {
  if (!std::isfinite(value)) return;
  value_ = format_.EditType == ntInteger ? std::trunc(value) : value;
  ShowValue();
}

void TZKTCalculatorComboBox::SetEditType(TZKTNumberType value) {
  format_.EditType = value;
  SetValue(value_);
}

void TZKTCalculatorComboBox::SetDecimals(int value) {
  format_.Decimals = value;
  ShowValue();
}

void TZKTCalculatorComboBox::SetPrecision(int value) {
  format_.Precision = value;
  ShowValue();
}

bool TZKTCalculatorComboBox::CalculationFailed() const {
  return calculator_->DisplayLabel()->Caption() == u"error";
}

String TZKTCalculatorComboBox::ValueText() const {
  return CalcDisplayText(value_, format_);
}

void TZKTCalculatorComboBox::ShowValue() {
  SetValueText(ValueText());
}

bool TZKTCalculatorComboBox::ReadTypedText() {
  const String typed = Text();
  if (typed == ValueText()) return true;
  const vcl::TLiveness::TWatch alive = Watch();
  long double number = 0;
  if (ReadNumber(typed, number)) {
    SetValue(number);
    return static_cast<bool>(alive);
  }
  ShowValue();
  if (!alive) return false;
  FireEvent(OnError, this, u"Invalid number: " + typed);
  return false;
}

// ---- The calculator ----

vcl::TControl* TZKTCalculatorComboBox::DropContent() const {
  return calculator_;
}

vcl::TSize TZKTCalculatorComboBox::DropContentSize() {
  return {calculator_->Width() + 2, calculator_->Height() + 2};
}

// The calculator starts afresh on the typed number, else on the value.
void TZKTCalculatorComboBox::PrepareDropContent() {
  long double start = value_;
  if (!ReadNumber(Text(), start)) start = value_;
  calculator_->SetEditType(format_.EditType);
  calculator_->SetDecimals(format_.Decimals);
  calculator_->SetPrecision(format_.Precision);
  if (TZKTSpeedButton* clear = calculator_->KeyButton(ccClear)) clear->Click();
  calculator_->SetValue(start);
}

bool TZKTCalculatorComboBox::DropContentKey(uint16_t key, vcl::TShiftState) {
  if (key != vcl::VK_BACK) return false;
  calculator_->DoKey(u'\b');
  return true;
}

// Every character goes to the calculator; control characters arrive as keys.
bool TZKTCalculatorComboBox::DropContentChar(char16_t key) {
  if (key >= u' ') calculator_->DoKey(key);
  return true;
}

bool TZKTCalculatorComboBox::AcceptDropContent() {
  const vcl::TLiveness::TWatch alive = Watch();
  if (!calculator_->Engine().Operands().empty()) {
    finishing_ = true;
    calculator_->DoKey(u'=');
    if (!alive) return false;
    finishing_ = false;
  }
  // A calculation that failed has no result: the value stays.
  if (CalculationFailed()) return true;
  SetValue(calculator_->Value());
  if (!alive) return false;
  return FireEvent(OnSelect, this);
}

// ---- Typed text ----

void TZKTCalculatorComboBox::DoExit() {
  const vcl::TLiveness::TWatch alive = Watch();
  ReadTypedText();
  if (alive) TZKTCustomComboBox::DoExit();
}

void TZKTCalculatorComboBox::Dispatch(vcl::TMessage& message) {
  if (message.Msg == vcl::CM_CHILDKEY && message.WParam == vcl::VK_RETURN && !DroppedDown()) {
    const vcl::TLiveness::TWatch alive = Watch();
    ReadTypedText();
    if (!alive) {
      message.Result = 1;
      return;
    }
  }
  TZKTCustomComboBox::Dispatch(message);
}

}  // namespace zkt
