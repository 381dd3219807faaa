#pragma once
// The mask edit: the single-line edit as a typed input field. Whole numbers in any base from 2
// to 36, floating-point numbers, currency amounts, dates, times and date-times, or free text
// held to a character mask (zkt_mask_language.h). Typing is filtered and placed for the type,
// Up and Down step date and time fields, leaving the field normalises or checks the value, and
// typed accessors read and write the value.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "controls/zkt_currency_settings.h"
#include "controls/zkt_custom_edit.h"
#include "controls/zkt_date_time_format.h"
#include "controls/zkt_mask_language.h"
#include "platform/base/exceptions.h"

namespace zkt {

enum TZKTMaskType {
  meInteger,
  meWord,
  meFloat,
  meFloatFixed,
  meFloatNumber,
  meCurrency,
  meDate,
  meTime,
  meMask,
  meNone,
  meDateTime
};
VCL_ENUM_IDENTS(TZKTMaskType, meInteger, meWord, meFloat, meFloatFixed, meFloatNumber, meCurrency,
                meDate, meTime, meMask, meNone, meDateTime)

// 2 to 36.
using TZKTNumberBase = int;
using TZKTOnUserRule = std::function<void(vcl::TObject* sender, bool& ok, char16_t c, int at)>;
// A text that did not convert, or a value the type cannot show.
using TZKTMaskErrorEvent = std::function<void(vcl::TObject* sender, const String& message)>;

// A typed accessor used with a mask type it does not read.
class EZKTWrongDataType : public vcl::Exception {
 public:
  using vcl::Exception::Exception;
};

class TZKTCustomMaskEdit : public TZKTCustomEdit {
  VCL_DECLARE_CLASS(TZKTCustomMaskEdit)

  explicit TZKTCustomMaskEdit(vcl::TComponent* owner);
  ~TZKTCustomMaskEdit() override;

  // ---- Settings ----
  const String& Mask() const { return mask_; }
  void SetMask(const String& value);
  char16_t BlankChar() const { return blank_char_; }
  void SetBlankChar(char16_t value);
  bool ProcessBlankChar() const { return process_blank_char_; }
  void SetProcessBlankChar(bool value) { process_blank_char_ = value; }
  bool SuppressBlankCharOnDelete() const { return suppress_blank_on_delete_; }
  void SetSuppressBlankCharOnDelete(bool value) { suppress_blank_on_delete_ = value; }
  bool ForceMaskCheck() const { return force_mask_check_; }
  void SetForceMaskCheck(bool value) { force_mask_check_ = value; }
  TZKTMaskType MaskType() const { return mask_type_; }
  void SetMaskType(TZKTMaskType value);
  TZKTNumberBase NumberBase() const { return number_base_; }
  void SetNumberBase(TZKTNumberBase value);
  int Decimals() const { return decimals_; }
  void SetDecimals(int value);
  const String& Suffix() const { return suffix_; }
  void SetSuffix(const String& value);
  TZKTCurrencySettings* CurrencySettings() const { return currency_.get(); }
  void SetCurrencySettings(const TZKTCurrencySettings* value) { currency_->Assign(value); }
  TZKTDateFormat* DateSettings() const { return date_.get(); }
  void SetDateSettings(const TZKTDateFormat* value) { date_->Assign(value); }
  TZKTTimeFormat* TimeSettings() const { return time_.get(); }
  void SetTimeSettings(const TZKTTimeFormat* value) { time_->Assign(value); }
  double MinValue() const { return min_value_; }
  void SetMinValue(double value) { min_value_ = value; }
  double MaxValue() const { return max_value_; }
  void SetMaxValue(double value) { max_value_ = value; }
  bool RangeCheck() const { return range_check_; }
  void SetRangeCheck(bool value) { range_check_ = value; }
  char16_t ThousandSeparator() const { return thousand_separator_; }
  char16_t DecimalSeparator() const { return decimal_separator_; }

  // ---- Typed accessors ----
  int32_t GetAsInteger();
  uint32_t GetAsCardinal();
  int64_t GetAsInt64();
  double GetAsFloat();
  double GetAsDate();
  double GetAsTime();
  double GetAsDateTime();
  double GetAsCurrency();
  String GetAsString();
  void SetAsInteger(int32_t value) { SetValue(value); }
  void SetAsCardinal(uint32_t value) { SetValue(value); }
  void SetAsInt64(int64_t value) { SetValue(static_cast<double>(value)); }
  void SetAsFloat(double value) { SetValue(value); }
  void SetAsDate(double value) { SetValue(value); }
  void SetAsTime(double value) { SetValue(value); }
  void SetAsDateTime(double value) { SetValue(value); }
  void SetAsCurrency(double value) { SetValue(value); }
  void SetAsString(const String& value) { SetTextWithSuffix(value); }
  // Writes value in the type's format (NaN, infinity and values beyond the type report an
  // error and write 0).
  void SetValue(double value);

  // The text without the suffix.
  String GetPureText() const;
  String GetUnMaskedText() const;
  void SetUnMaskedText(const String& value);
  String FormatTextByMask(const String& unmasked, char16_t blankCharAs) const;
  void SetTextWithSuffix(const String& value);
  // The next and previous positions a user edits (mask positions or date and time fields).
  int NextEditChar(int pos) const;
  int PrevEditChar(int pos) const;
  // Checks every mask position; at the first that its rule rejects, selects it and answers
  // false.
  bool ForceMaskValidation();
  void CutToClipboard() override;
  void PasteFromClipboard() override;
  // The mask positions and the empty template.
  const std::vector<TZKTMaskPos>& MaskPositions() const { return positions_; }
  const String& MaskTemplateText() const { return template_; }
  // Whether c may stand at mask position pos (1-based).
  bool MaskAccepts(int pos, char16_t c);
  // The fields of the text (date and time types).
  std::vector<TZKTTextField> EditFields() const;

  // ---- Events ----
  TZKTOnUserRule OnUserRule;
  TZKTMaskErrorEvent OnError;
  vcl::TNotifyEvent OnRangeError;

  // ---- Stored value ----
  // The value as the type reads it, without reporting errors; the form files store it.
  double StoredValue() const;
  void SetStoredValue(double value);
  String StoredText() const { return Text(); }
  void SetStoredText(const String& value);
  bool StoresValue() const;
  bool StoresDateTime() const;
  bool StoresText() const { return mask_type_ == meMask || mask_type_ == meNone; }

 protected:
  // Whether a mask position takes a space (off).
  virtual bool BlankSpacesAllowed() const { return false; }
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void KeyPress(char16_t& key) override;
  void DoEnter() override;
  void DoExit() override;
  bool DoMouseWheel(vcl::TShiftState shift, int wheelDelta, vcl::TPoint mousePos) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void Loaded() override;
  bool CanInsertText(const String& value) override;
  void GetDeleteText(String& value) override;
  void AfterTextChange() override;
  // Reports a conversion failure.
  void Error(const String& message);

 private:
  bool HasSuffix() const;
  bool IsNumber() const;
  bool IsDateType() const {
    return mask_type_ == meDate || mask_type_ == meTime || mask_type_ == meDateTime;
  }
  int DigitValue(char16_t c) const;
  // Reads an integer of the base; false on a bad character or beyond 64 bits.
  bool ParseInteger(const String& text, int64_t& value) const;
  bool ParseFloat(const String& text, double& value) const;
  String IntegerText(int64_t value) const;
  String FloatText(double value, bool keepZeros, bool grouped) const;
  // The value of the current type, and whether it read.
  bool ReadValue(double& value) const;
  // The date and the time a date, time or date-time text holds.
  bool ReadDate(double& date) const;
  bool ReadTime(double& time) const;
  String TimePart() const;
  int TimeOffset() const;
  bool SatisfiesMask(const String& text, bool allowRuleChars);
  // Replaces the text keeping the caret among the same digits.
  void Reformat(const String& text);
  void ReplaceKeepingCaret(const String& text, int caret);
  void TypeMask(char16_t c);
  void DeleteMask(bool backward);
  void TypeNumber(char16_t c);
  void ToggleMinus();
  void TypeDateField(char16_t c);
  void StepField(int delta);
  void MoveField(bool next);
  void SettingsChanged(vcl::TObject*);
  void Render();
  bool ClampToPure();

  String mask_;
  std::vector<TZKTMaskPos> positions_;
  String template_;
  String last_valid_;
  char16_t blank_char_ = u'_';
  bool process_blank_char_ = false;
  bool suppress_blank_on_delete_ = false;
  bool force_mask_check_ = false;
  TZKTMaskType mask_type_ = meMask;
  TZKTNumberBase number_base_ = 10;
  int decimals_ = 1;
  String suffix_;
  std::unique_ptr<TZKTCurrencySettings> currency_;
  std::unique_ptr<TZKTDateFormat> date_;
  std::unique_ptr<TZKTTimeFormat> time_;
  double min_value_ = -1.0;
  double max_value_ = -1.0;
  bool range_check_ = false;
  char16_t thousand_separator_ = u',';
  char16_t decimal_separator_ = u'.';
  TZKTEditModes saved_edit_mode_;
  bool edit_mode_saved_ = false;
  uint16_t command_key_ = 0;
  int digit_count_ = 0;
  int typing_field_start_ = 0;
  String typed_digits_;
  bool currency_minus_ = false;
  bool reformatting_ = false;
  bool has_pending_value_ = false;
  double pending_value_ = 0;
  double render_value_ = 0;
  double shown_value_ = 0;
  String shown_text_;
  bool render_valid_ = false;
  bool has_pending_text_ = false;
  String pending_text_;
};

class TZKTMaskEdit : public TZKTCustomMaskEdit {
  VCL_DECLARE_CLASS(TZKTMaskEdit)

  explicit TZKTMaskEdit(vcl::TComponent* owner) : TZKTCustomMaskEdit(owner) {}

  // The blank character as a one-character text, for form files.
  String BlankCharText() const { return String(1, BlankChar()); }
  void SetBlankCharText(const String& value) {
    if (value.size() == 1) SetBlankChar(value[0]);
  }
};

}  // namespace zkt
