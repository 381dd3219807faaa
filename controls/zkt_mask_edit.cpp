/*
 * Edit control whose text follows MaskType: numbers (integer, word, floats, currency) in a chosen
 * base, date and time fields kept by the format objects, a character mask built by ParseMask and
 * MaskTemplate, or free text. ReadValue turns the text into a double and SetValue writes a double
 * back, range-checked and with the suffix. KeyDown and KeyPress route typing to TypeMask,
 * TypeNumber or TypeDateField, and AfterTextChange reformats after each change, with reformatting_
 * keeping the control's own rewrites out of it. During loading, Text and Value are held as pending
 * and applied in Loaded. Handlers such as OnError may destroy the control, so calls that can run
 * them are followed by a Watch check.
 */
#include "controls/zkt_mask_edit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "controls/zkt_edit_units.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "platform/base/published.h"
#include "platform/os/date_time.h"
#include "platform/os/float_format.h"
#include "platform/os/format_settings.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/std_controls/message_box.h"

namespace zkt {

namespace {

// Digit characters indexed by value: DigitValue searches only the first number_base_ of them, and
// the writers index them by digit.
constexpr char16_t kDigits[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// ASCII only, so letters of other scripts never become digits.
char16_t AsciiUpper(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

bool IsAsciiDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// The position after the count-th character of text that keep() accepts (1-based); the
// position of the first such character after them when one follows directly.
template <typename Keep>
int PositionAfter(const String& text, int count, Keep keep) {
  // A count of 0 gives 0, which Reformat takes to mean that no kept character came before the
  // caret.
  if (count <= 0) return 0;
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // i is 0-based, so the 1-based position after it is i + 2. In "1,234" keeping digits with
    // count 2, the '2' is at i = 2, which gives 4, just before the '3'.
    if (keep(text[i]) && ++seen == count) return static_cast<int>(i) + 2;
  }
  // With fewer kept characters than count, the caret goes to the end.
  return static_cast<int>(text.size()) + 1;
}

// 2^63 as a double: integers at or beyond it do not fit 64 bits.
constexpr double kInt64Limit = 9223372036854775808.0;

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTCustomMaskEdit, TZKTCustomEdit)

TZKTCustomMaskEdit::TZKTCustomMaskEdit(vcl::TComponent* owner)
    : TZKTCustomEdit(owner),
      currency_(std::make_unique<TZKTCurrencySettings>(this)),
      date_(std::make_unique<TZKTDateFormat>(this)),
      time_(std::make_unique<TZKTTimeFormat>(this)) {
  // The separators come from the platform settings and are then the control's own.
  const vcl::TFormatSettings& fs = vcl::FormatSettings();
  thousand_separator_ = fs.ThousandSeparator;
  decimal_separator_ = fs.DecimalSeparator;
  // Only a warning is shown. ParseFloat strips every thousand separator first, so equal separators
  // would strip the decimal one too.
  if (thousand_separator_ == decimal_separator_)
    vcl::MessageBox(u"Decimal and thousand separators must differ!", u"", vcl::MB_OK);
  // One handler serves all three settings objects, and SettingsChanged tells them apart by sender.
  const auto changed = [this](vcl::TObject* sender) { SettingsChanged(sender); };
  currency_->SetOnChange(changed);
  date_->SetOnChange(changed);
  time_->SetOnChange(changed);
  // The value is read in the format it was written in, before that format changes.
  const auto before = [this](vcl::TObject*) {
    // Reset on each change, so a snapshot from an earlier change is never used.
    render_valid_ = false;
    // Only date types take a snapshot, since SettingsChanged uses render_value_ only for date and
    // time senders.
    if (Loading() || !IsDateType()) return;
    if (Text() == shown_text_) {
      // The text as written last (a format without fields may have written nothing).
      render_value_ = shown_value_;
      render_valid_ = true;
    } else {
      // Empty text takes no snapshot, so SettingsChanged leaves it empty.
      render_valid_ = !Text().empty() && ReadValue(render_value_);
    }
  };
  date_->OnBeforeChange = before;
  time_->OnBeforeChange = before;
}

TZKTCustomMaskEdit::~TZKTCustomMaskEdit() {
  // Restores the application's edit mode when DoEnter saved it and DoExit has not yet given it
  // back.
  if (edit_mode_saved_ && ZKTApplication) ZKTApplication->SetEditMode(saved_edit_mode_);
}

// ---- Settings ----

void TZKTCustomMaskEdit::SetMask(const String& value) {
  mask_ = value;
  // The template is rebuilt with the current blank character. In meMask the text then becomes the
  // bare template, and typed characters are lost.
  positions_ = ParseMask(mask_);
  template_ = MaskTemplate(positions_, blank_char_);
  if (mask_type_ == meMask && !Loading()) {
    last_valid_ = template_;
    SetText(template_);
  }
}

void TZKTCustomMaskEdit::SetBlankChar(char16_t value) {
  // A blank character of 0 is ignored.
  if (value == blank_char_ || value == 0) return;
  // The old template is kept so the blanks still in the text can be recognised.
  const String old = template_;
  blank_char_ = value;
  template_ = MaskTemplate(positions_, blank_char_);
  if (mask_type_ != meMask || Loading()) return;
  // The old blanks become the new ones.
  String text = Text();
  for (size_t i = 0; i < text.size() && i < old.size(); ++i)
    if (old[i] == text[i] && !positions_[i].Literal) text[i] = blank_char_;
  last_valid_ = text;
  SetText(text);
}

void TZKTCustomMaskEdit::SetMaskType(TZKTMaskType value) {
  if (mask_type_ == value) return;
  // While loading, only the type is stored, and Loaded writes the text.
  if (Loading()) {
    mask_type_ = value;
    return;
  }
  const vcl::TLiveness::TWatch alive = Watch();
  double old = 0;
  const bool wasNumber = IsNumber();
  // The value is read before the type changes, because ReadValue parses by mask_type_.
  const bool read = wasNumber ? ReadValue(old) : false;
  if (wasNumber && !read && !GetPureText().empty()) Error(u"Invalid value: " + GetPureText());
  // Error may run OnError, which can destroy the control.
  if (!alive) return;
  const TZKTMaskType before = mask_type_;
  mask_type_ = value;
  // The currency sign flag of the old value never carries over.
  currency_minus_ = false;
  // Dragging text is allowed only for free text.
  SetDraggingAllowed(value == meNone);
  switch (value) {
    case meDate:
      // Date types start at the current date, time or both.
      SetValue(vcl::Date());
      break;
    case meTime:
      SetValue(vcl::Time());
      break;
    case meDateTime:
      SetValue(vcl::Now());
      break;
    case meMask:
      last_valid_ = template_;
      SetText(template_);
      break;
    case meNone:
      // Leaving a mask keeps only the characters typed into its positions.
      SetText(before == meMask ? GetUnMaskedText() : Text());
      break;
    default: {
      // A number that read keeps its value, and one that failed becomes 0.
      double v = read ? old : 0;
      if (!wasNumber) {
        // From text, a date or a mask: the number the text shows, else 0.
        double parsed = 0;
        // From a mask, only the typed characters are parsed, and from other types the text without
        // its suffix.
        const String pure = before == meMask ? UnMaskedText(template_, Text()) : GetPureText();
        vcl::TFormatSettings s = vcl::DefaultFormatSettings();
        s.DecimalSeparator = decimal_separator_;
        s.ThousandSeparator = thousand_separator_;
        if (!pure.empty() && !IsDateType()) {
          // The control's own separators are used, and text that fails reports an error and leaves
          // 0.
          if (vcl::TryStrToFloat(pure, parsed, s))
            v = parsed;
          else
            Error(u"Invalid value: " + pure);
          if (!alive) return;
        }
      }
      SetValue(v);
      break;
    }
  }
}

void TZKTCustomMaskEdit::SetNumberBase(TZKTNumberBase value) {
  // The range 2 to 36 matches the 36 digit characters.
  value = std::clamp(value, 2, 36);
  if (value == number_base_) return;
  double v = 0;
  // Read in the old base before switching: "FF" in base 16 is 255 and then shows as "255" in base
  // 10.
  const bool read = IsNumber() && ReadValue(v);
  number_base_ = value;
  if (IsNumber() && !Loading()) SetValue(read ? v : 0);
}

void TZKTCustomMaskEdit::SetDecimals(int value) {
  // Decimals are kept between 0 and 18.
  value = std::clamp(value, 0, 18);
  if (value == decimals_) return;
  double v = 0;
  const bool read = IsNumber() && ReadValue(v);
  decimals_ = value;
  if (IsNumber() && !Loading()) SetValue(read ? v : 0);
}

void TZKTCustomMaskEdit::SetSuffix(const String& value) {
  if (value == suffix_) return;
  // Read before suffix_ changes, so the old suffix is the one stripped.
  const String pure = GetPureText();
  suffix_ = value;
  // Types without a suffix keep their text as it is.
  if (HasSuffix() && !Loading()) SetText(pure + suffix_);
}

void TZKTCustomMaskEdit::SettingsChanged(vcl::TObject* sender) {
  if (Loading()) return;
  // Only a settings object the current type writes with causes a rewrite.
  const bool mine = (sender == currency_.get() && mask_type_ == meCurrency) ||
                    (sender == date_.get() && (mask_type_ == meDate || mask_type_ == meDateTime)) ||
                    (sender == time_.get() && (mask_type_ == meTime || mask_type_ == meDateTime));
  if (!mine) return;
  // The value as the old format wrote it, written in the new one.
  if (sender == currency_.get()) {
    // Currency has no before-change snapshot: its text is read again after the format changed.
    Render();
  } else if (render_valid_) {
    // The snapshot is used once.
    render_valid_ = false;
    SetValue(render_value_);
  }
}

// Writes the value again; currency texts read in any currency format.
void TZKTCustomMaskEdit::Render() {
  double v = 0;
  if (ReadValue(v)) SetValue(v);
}

bool TZKTCustomMaskEdit::HasSuffix() const {
  return mask_type_ == meInteger || mask_type_ == meWord || mask_type_ == meFloat ||
         mask_type_ == meFloatFixed || mask_type_ == meFloatNumber || mask_type_ == meNone;
}

bool TZKTCustomMaskEdit::IsNumber() const {
  // Every enumerator declared up to meCurrency counts as a number.
  return mask_type_ <= meCurrency;
}

void TZKTCustomMaskEdit::Error(const String& message) {
  if (OnError) {
    // The handler is copied, so reassigning OnError inside it does not destroy the function that
    // is running.
    const auto handler = OnError;
    handler(this, message);
  }
}

// ---- Text ----

String TZKTCustomMaskEdit::GetPureText() const {
  const String& text = Text();
  // The suffix is stripped only when the text really ends with it: with " kg", "12 kg" gives "12"
  // and "12" stays "12".
  if (HasSuffix() && !suffix_.empty() && text.size() >= suffix_.size() &&
      text.compare(text.size() - suffix_.size(), suffix_.size(), suffix_) == 0)
    return text.substr(0, text.size() - suffix_.size());
  return text;
}

void TZKTCustomMaskEdit::SetTextWithSuffix(const String& value) {
  SetText(HasSuffix() ? value + suffix_ : value);
}

String TZKTCustomMaskEdit::GetUnMaskedText() const {
  return UnMaskedText(template_, Text());
}

void TZKTCustomMaskEdit::SetUnMaskedText(const String& value) {
  const String text = FormatTextByMask(value, 0);
  // last_valid_ follows, so AfterTextChange does not roll the new text back.
  if (mask_type_ == meMask) last_valid_ = text;
  SetText(text);
}

String TZKTCustomMaskEdit::FormatTextByMask(const String& unmasked, char16_t blankCharAs) const {
  return zkt::FormatTextByMask(template_, blank_char_, unmasked, blankCharAs);
}

void TZKTCustomMaskEdit::SetStoredText(const String& value) {
  if (Loading()) {
    // Held until Loaded, which applies it only when StoresText holds.
    has_pending_text_ = true;
    pending_text_ = value;
    return;
  }
  if (mask_type_ == meMask) last_valid_ = value;
  SetText(value);
}

bool TZKTCustomMaskEdit::StoresValue() const {
  double v = 0;
  // A zero value is not stored.
  return IsNumber() && ReadValue(v) && v != 0;
}

bool TZKTCustomMaskEdit::StoresDateTime() const {
  return IsDateType();
}

double TZKTCustomMaskEdit::StoredValue() const {
  double v = 0;
  return ReadValue(v) ? v : 0;
}

void TZKTCustomMaskEdit::SetStoredValue(double value) {
  if (Loading()) {
    has_pending_value_ = true;
    pending_value_ = value;
    return;
  }
  SetValue(value);
}

// After loading, the mask is parsed again, dragging follows the type, and the pending values are
// applied.
void TZKTCustomMaskEdit::Loaded() {
  TZKTCustomEdit::Loaded();
  positions_ = ParseMask(mask_);
  template_ = MaskTemplate(positions_, blank_char_);
  SetDraggingAllowed(mask_type_ == meNone);
  // Pending text is preferred to a pending value, and without either a mask shows its template and
  // other typed modes show 0.
  if (has_pending_text_ && StoresText()) {
    last_valid_ = pending_text_;
    SetText(pending_text_);
  } else if (has_pending_value_) {
    SetValue(pending_value_);
  } else if (mask_type_ == meMask) {
    last_valid_ = template_;
    SetText(template_);
  } else if (mask_type_ != meNone) {
    SetValue(0);
  }
  // Both pending flags are cleared, so a later load starts fresh.
  has_pending_text_ = has_pending_value_ = false;
}

// ---- Numbers ----

int TZKTCustomMaskEdit::DigitValue(char16_t c) const {
  c = AsciiUpper(c);
  // Only digits of the current base count: in base 16 'f' gives 15, and in base 10 'A' gives -1.
  for (int i = 0; i < number_base_; ++i)
    if (kDigits[i] == c) return i;
  return -1;
}

bool TZKTCustomMaskEdit::ParseInteger(const String& text, int64_t& value) const {
  value = 0;
  // Empty text or a lone "-" reads as 0 and counts as valid, so partial input can stand.
  if (text.empty() || text == u"-") return true;
  if (number_base_ == 10) {
    // Base 10 also accepts '+', and TryStrToInt decides where the signs may stand.
    for (char16_t c : text)
      if (!IsAsciiDigit(c) && c != u'-' && c != u'+') return false;  // other scripts' digits
    return vcl::TryStrToInt(text, value);
  }
  const bool negative = text[0] == u'-';
  uint64_t magnitude = 0;
  // Only a negative number may reach 2^63, so the lowest int64 still parses.
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  for (size_t i = negative ? 1 : 0; i < text.size(); ++i) {
    const int d = DigitValue(text[i]);
    if (d < 0) return false;
    // Checked before multiplying: magnitude * base + d must stay within limit. In base 16, fifteen
    // F's followed by F give exactly 2^63 - 1 and pass.
    if (magnitude > (limit - static_cast<uint64_t>(d)) / static_cast<uint64_t>(number_base_))
      return false;  // beyond 64 bits
    magnitude = magnitude * static_cast<uint64_t>(number_base_) + static_cast<uint64_t>(d);
  }
  if (negative)
    value = magnitude == (uint64_t{1} << 63) ? std::numeric_limits<int64_t>::min()
                                             : -static_cast<int64_t>(magnitude);
  else
    value = static_cast<int64_t>(magnitude);
  return true;
}

String TZKTCustomMaskEdit::IntegerText(int64_t value) const {
  if (number_base_ == 10) return vcl::IntToStr(value);
  // -(value + 1) + 1 avoids negating the minimum: -5 gives 4 + 1 = 5, and the minimum gives (2^63
  // - 1) + 1.
  uint64_t magnitude =
      value < 0 ? static_cast<uint64_t>(-(value + 1)) + 1 : static_cast<uint64_t>(value);
  String digits;
  // The do-while writes "0" for zero.
  do {
    digits.insert(digits.begin(), kDigits[magnitude % static_cast<uint64_t>(number_base_)]);
    magnitude /= static_cast<uint64_t>(number_base_);
  } while (magnitude > 0);
  return value < 0 ? u"-" + digits : digits;
}

String TZKTCustomMaskEdit::FloatText(double value, bool keepZeros, bool grouped) const {
  // keepZeros forces at least one decimal, so 5 with Decimals 0 shows "5.0".
  const int decimals = keepZeros ? std::max(decimals_, 1) : decimals_;
  String whole, fraction;
  const bool negative = value < 0;
  const double magnitude = std::fabs(value);
  if (number_base_ == 10) {
    vcl::TFormatSettings s = vcl::DefaultFormatSettings();
    // A fixed '.' makes the split point known. The control's own separator is put in at the end.
    s.DecimalSeparator = u'.';
    const String fixed = vcl::FloatToStrF(magnitude, vcl::ffFixed, 18, decimals, s);
    const size_t point = fixed.find(u'.');
    whole = fixed.substr(0, point);
    if (point != String::npos) fraction = fixed.substr(point + 1);
  } else {
    double integral = std::trunc(magnitude);
    double rest = magnitude - integral;
    // A whole part beyond 64 bits is written digit by digit from the double itself.
    if (integral < 0x1p62) {
      whole = IntegerText(static_cast<int64_t>(integral));
    } else {
      // isfinite stops the division loop for an infinite value.
      for (double left = integral; left >= 1 && std::isfinite(left);
           left = std::floor(left / number_base_))
        whole.insert(whole.begin(), kDigits[static_cast<int>(std::fmod(left, number_base_))]);
    }
    // Fraction digits come from repeated multiplication and are truncated, not rounded: 0.75 in
    // base 2 with 2 decimals gives "11". The clamp catches rounding at the edges.
    for (int i = 0; i < decimals; ++i) {
      rest *= number_base_;
      const int d = std::clamp(static_cast<int>(std::trunc(rest)), 0, number_base_ - 1);
      fraction += kDigits[d];
      rest -= d;
    }
  }
  if (!keepZeros) {
    while (!fraction.empty() && fraction.back() == u'0') fraction.pop_back();
  }
  // Groups from the right: "1234567" has n = 7, gets separators before i = 1 and i = 4, and
  // becomes "1,234,567".
  if (grouped && whole.size() > 3) {
    String g;
    const int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
      if (i > 0 && (n - i) % 3 == 0) g += thousand_separator_;
      g += whole[static_cast<size_t>(i)];
    }
    whole = g;
  }
  // Zero is never written with a minus.
  String out = negative && (magnitude != 0) ? u"-" + whole : whole;
  if (!fraction.empty()) out += decimal_separator_ + fraction;
  return out;
}

bool TZKTCustomMaskEdit::ParseFloat(const String& text, double& value) const {
  value = 0;
  String t;
  // Thousand separators are dropped wherever they stand, not only at group positions.
  for (char16_t c : text)
    if (c != thousand_separator_) t += c;
  if (t.empty() || t == u"-") return true;
  if (number_base_ == 10) {
    for (char16_t c : t)
      if (!IsAsciiDigit(c) && c != u'-' && c != decimal_separator_) return false;
    vcl::TFormatSettings s = vcl::DefaultFormatSettings();
    s.DecimalSeparator = decimal_separator_;
    s.ThousandSeparator = thousand_separator_;
    // Infinite and NaN results count as failures.
    return vcl::TryStrToFloat(t, value, s) && std::isfinite(value);
  }
  const bool negative = t[0] == u'-';
  const size_t point = t.find(decimal_separator_);
  int64_t whole = 0;
  // The whole part runs from after the sign up to the separator and may be empty: in base 16,
  // "-A.8" gives 10 + 8/16, so -10.5.
  if (!ParseInteger(t.substr(negative ? 1 : 0,
                             point == String::npos ? String::npos : point - (negative ? 1 : 0)),
                    whole))
    return false;
  double v = static_cast<double>(whole), scale = 1;
  if (point != String::npos) {
    for (size_t i = point + 1; i < t.size(); ++i) {
      const int d = DigitValue(t[i]);
      if (d < 0) return false;
      scale /= number_base_;
      v += d * scale;
    }
  }
  value = negative ? -v : v;
  return true;
}

// Parses the text by the current type into value, and leaves 0 in value when parsing fails.
bool TZKTCustomMaskEdit::ReadValue(double& value) const {
  value = 0;
  const String pure = GetPureText();
  switch (mask_type_) {
    case meInteger:
    case meWord: {
      int64_t v = 0;
      if (!ParseInteger(pure, v)) return false;
      value = static_cast<double>(v);
      return true;
    }
    case meFloat:
    case meFloatFixed:
    case meFloatNumber:
      return ParseFloat(pure, value);
    case meCurrency: {
      bool ok = true;
      // The currency settings parse the amount and report success through ok.
      value = currency_->toCur(pure, &ok);
      return ok;
    }
    case meDate:
      return ReadDate(value);
    case meTime:
      return ReadTime(value);
    case meDateTime: {
      double d = 0, t = 0;
      if (!ReadDate(d) || !ReadTime(t)) return false;
      value = vcl::ComposeDateTime(d, t);
      return true;
    }
    case meMask: {
      // A mask reads the typed characters as an integer, so a mask with letters never reads.
      const String unmasked = GetUnMaskedText();
      int64_t v = 0;
      if (!ParseInteger(unmasked, v)) return false;
      value = static_cast<double>(v);
      return true;
    }
    case meNone: {
      // Empty free text is 0.
      if (pure.empty()) return true;
      vcl::TFormatSettings s = vcl::DefaultFormatSettings();
      s.DecimalSeparator = decimal_separator_;
      s.ThousandSeparator = thousand_separator_;
      return vcl::TryStrToFloat(pure, value, s);
    }
  }
  return false;
}

bool TZKTCustomMaskEdit::ReadDate(double& date) const {
  date = 0;
  const String& text = Text();
  // An empty date is valid and reads as 0.
  if (text.empty()) return true;
  int y = 0, m = 0, d = 0;
  if (!date_->StrToYMD(text, y, m, d)) return false;
  // 30 or 31 February becomes the last day of February, and any other impossible day fails in
  // TryEncodeDate.
  if (m == 2 && (d == 30 || d == 31)) d = TZKTDateFormat::LastMonthDay(y, m);
  return vcl::TryEncodeDate(y, m, d, date);
}

int TZKTCustomMaskEdit::TimeOffset() const {
  // The 1-based start of the time part: the whole text for meTime, or after the date and the space
  // SetValue writes, so a 10-character date puts the time at 12.
  if (mask_type_ != meDateTime) return 1;
  return date_->DateLength(Text()) + 2;
}

String TZKTCustomMaskEdit::TimePart() const {
  const String& text = Text();
  const size_t at = static_cast<size_t>(TimeOffset() - 1);
  return at < text.size() ? text.substr(at) : String();
}

bool TZKTCustomMaskEdit::ReadTime(double& time) const {
  time = 0;
  const String part = TimePart();
  // A missing time part is valid for meTime, and for meDateTime only when the whole text is empty.
  if (part.empty()) return mask_type_ != meDateTime || Text().empty();
  int h = 0, m = 0, s = 0;
  // Time text is read as 24-hour.
  return time_->StrToHMS24(part, h, m, s) && vcl::TryEncodeTime(h, m, s, 0, time);
}

void TZKTCustomMaskEdit::SetValue(double value) {
  const vcl::TLiveness::TWatch alive = Watch();
  // An out-of-range or non-finite value reports an error and becomes 0, so the text always shows a
  // value in range.
  const auto beyond = [&](double low, double high) {
    if (std::isfinite(value) && value >= low && value <= high) return false;
    Error(u"Value out of range");
    value = 0;
    return true;
  };
  String text;
  switch (mask_type_) {
    case meInteger:
      // The upper bound is the double just below 2^63, so the cast to int64 stays defined.
      beyond(-kInt64Limit, std::nextafter(kInt64Limit, 0.0));
      text = IntegerText(static_cast<int64_t>(std::trunc(value)));
      break;
    case meWord:
      beyond(-4294967295.0, 4294967295.0);
      // meWord shows the magnitude: -5 shows as "5".
      text = IntegerText(static_cast<int64_t>(std::fabs(std::trunc(value))));
      break;
    case meFloat:
    case meFloatFixed:
    case meFloatNumber:
      beyond(-1e300, 1e300);
      // meFloat drops trailing zeros, the other float types keep them, and meFloatNumber also
      // groups.
      text = FloatText(value, mask_type_ != meFloat, mask_type_ == meFloatNumber);
      break;
    case meCurrency:
      beyond(-9e14, 9e14);
      // Rounded to 4 decimals. The sign goes to toStr as currency_minus_, which AfterTextChange
      // later reuses.
      value = std::round(value * 10000.0) / 10000.0;
      currency_minus_ = value < 0;
      text = currency_->toStr(currency_minus_, value);
      break;
    case meDate:
      beyond(vcl::kMinDateSerial, vcl::kMaxDateSerial + 0.99999);
      // Only the day part of the value is written.
      text = date_->DateToStr(std::floor(value));
      break;
    case meTime:
      beyond(-1e9, 1e9);
      // Only the fraction is written: 1.25 gives 0.25, which is 06:00.
      text = time_->TimeToStr(value - std::floor(value));
      break;
    case meDateTime: {
      beyond(vcl::kMinDateSerial, vcl::kMaxDateSerial + 0.99999);
      const vcl::DateTimeParts parts = vcl::SplitDateTime(value);
      text = date_->DateToStr(static_cast<double>(parts.Day)) + u" " +
             time_->TimeToStr(static_cast<double>(parts.MillisecondOfDay) / 86400000.0);
      // The time's offset is the text length less the length of a time written for 0.0, plus 1,
      // which is the start of the time part when both times have the same length.
      time_->SetOffset(static_cast<int>(text.size() - time_->TimeToStr(0.0).size()) + 1);
      break;
    }
    case meMask:
      beyond(-kInt64Limit, std::nextafter(kInt64Limit, 0.0));
      if (!alive) return;
      // The digits go through the mask template instead of through the suffix path below.
      SetUnMaskedText(vcl::IntToStr(static_cast<int64_t>(std::trunc(value))));
      return;
    case meNone:
      beyond(-1e300, 1e300);
      text = vcl::FloatToStr(value);
      break;
  }
  if (!alive) return;
  if (IsDateType()) {
    // Remembered for the before-change snapshot, which reuses this value while the text is still
    // unchanged.
    shown_value_ = value;
    shown_text_ = text;
  }
  SetText(HasSuffix() ? text + suffix_ : text);
}

// ---- Typed accessors ----

namespace {
void Require(bool allowed, const char16_t* message) {
  // A wrong type throws, unlike an unreadable value, which goes to OnError and returns 0.
  if (!allowed) throw EZKTWrongDataType(message);
}
}  // namespace

int32_t TZKTCustomMaskEdit::GetAsInteger() {
  // In meMask the typed characters are read.
  Require(mask_type_ == meInteger || mask_type_ == meMask, u"No Integer entered");
  int64_t v = 0;
  const String text = mask_type_ == meMask ? GetUnMaskedText() : GetPureText();
  if (!ParseInteger(text, v)) {
    Error(u"Invalid integer: " + text);
    return 0;
  }
  // The range is symmetric, so -2147483648 counts as out of range.
  if (v < -2147483647 || v > 2147483647) {
    Error(u"Value out of range");
    return 0;
  }
  return static_cast<int32_t>(v);
}

int64_t TZKTCustomMaskEdit::GetAsInt64() {
  Require(mask_type_ == meInteger, u"No Integer entered");
  int64_t v = 0;
  if (!ParseInteger(GetPureText(), v)) {
    Error(u"Invalid integer: " + GetPureText());
    return 0;
  }
  return v;
}

uint32_t TZKTCustomMaskEdit::GetAsCardinal() {
  Require(mask_type_ == meWord, u"No Word entered");
  int64_t v = 0;
  if (!ParseInteger(GetPureText(), v)) {
    Error(u"Invalid number: " + GetPureText());
    return 0;
  }
  if (v < 0 || v > 4294967295LL) {
    Error(u"Value out of range");
    return 0;
  }
  return static_cast<uint32_t>(v);
}

double TZKTCustomMaskEdit::GetAsFloat() {
  Require(mask_type_ == meFloat || mask_type_ == meFloatFixed || mask_type_ == meFloatNumber ||
              mask_type_ == meCurrency,
          u"No float entered");
  double v = 0;
  if (!ReadValue(v)) {
    Error(u"Invalid number: " + GetPureText());
    return 0;
  }
  return v;
}

double TZKTCustomMaskEdit::GetAsDate() {
  Require(mask_type_ == meDate || mask_type_ == meDateTime, u"No date entered");
  double v = 0;
  if (!ReadDate(v)) {
    Error(u"Invalid date: " + Text());
    return 0;
  }
  return v;
}

double TZKTCustomMaskEdit::GetAsTime() {
  Require(mask_type_ == meTime || mask_type_ == meDateTime, u"No time entered");
  double v = 0;
  if (!ReadTime(v)) {
    Error(u"Invalid time: " + Text());
    return 0;
  }
  return v;
}

double TZKTCustomMaskEdit::GetAsDateTime() {
  Require(IsDateType(), u"No datetime entered");
  double v = 0;
  if (!ReadValue(v)) {
    Error(u"Invalid date or time: " + Text());
    return 0;
  }
  return v;
}

// No type is required here: any readable value is rounded to 4 decimals.
double TZKTCustomMaskEdit::GetAsCurrency() {
  double v = 0;
  if (!ReadValue(v)) {
    Error(u"Invalid number: " + GetPureText());
    return 0;
  }
  return std::round(v * 10000.0) / 10000.0;
}

String TZKTCustomMaskEdit::GetAsString() {
  return GetPureText();
}

// ---- The mask ----

bool TZKTCustomMaskEdit::MaskAccepts(int pos, char16_t c) {
  // Positions are 1-based, as SelStart is here, and any position outside the mask rejects.
  if (pos < 1 || pos > static_cast<int>(positions_.size())) return false;
  const TZKTMaskPos& p = positions_[static_cast<size_t>(pos - 1)];
  // A literal position accepts only its own character, held in Rule.
  if (p.Literal) return c == p.Rule;
  // The blank character is always allowed in an editable position.
  if (c == blank_char_) return true;
  if (c == u' ' && BlankSpacesAllowed()) return true;
  // Rule 'r' asks OnUserRule, and without a handler the character is rejected.
  if (p.Rule == u'r') {
    bool ok = false;
    if (OnUserRule) {
      const auto handler = OnUserRule;
      handler(this, ok, c, pos);
    }
    return ok;
  }
  return MaskRuleAccepts(p.Rule, c);
}

bool TZKTCustomMaskEdit::SatisfiesMask(const String& text, bool allowRuleChars) {
  // The text must have exactly one character per mask position.
  if (text.size() != positions_.size()) return false;
  const vcl::TLiveness::TWatch alive = Watch();
  for (size_t i = 0; i < text.size(); ++i) {
    const TZKTMaskPos& p = positions_[i];
    // With allowRuleChars, a rule character may stand in its own position, which is what
    // DeleteMask writes when blanks are suppressed.
    if (allowRuleChars && !p.Literal && text[i] == p.Rule) continue;
    if (!MaskAccepts(static_cast<int>(i) + 1, text[i])) return false;
    // A user-rule handler may destroy the control, and that ends the check as failed.
    if (!alive) return false;
  }
  return true;
}

bool TZKTCustomMaskEdit::ForceMaskValidation() {
  if (mask_type_ != meMask) return true;
  // A copy, so a handler that changes the text does not change what is checked.
  const String text = Text();
  const vcl::TLiveness::TWatch alive = Watch();
  for (size_t i = 0; i < positions_.size() && i < text.size(); ++i) {
    const TZKTMaskPos& p = positions_[i];
    // Blanks pass, so unfinished positions are accepted and only wrong characters fail.
    if (p.Literal || text[i] == blank_char_) continue;
    const bool ok = MaskAccepts(static_cast<int>(i) + 1, text[i]);
    // A destroyed control reports success, so its callers do nothing further.
    if (!alive) return true;
    if (!ok) {
      // The first offending character is selected.
      SetSelection(static_cast<int>(i) + 1, 1);
      return false;
    }
  }
  return true;
}

void TZKTCustomMaskEdit::TypeMask(char16_t c) {
  // Typing the blank character does nothing unless ProcessBlankChar is set.
  if (c == blank_char_ && !process_blank_char_) return;
  // Insert mode is switched off for the whole application, so typing overwrites one position.
  // DoExit or the destructor restores the mode DoEnter saved.
  if (ZKTApplication && ZKTApplication->EditMode().Contains(emInsert)) {
    TZKTEditModes mode = ZKTApplication->EditMode();
    mode >> emInsert;
    ZKTApplication->SetEditMode(mode);
  }
  const vcl::TLiveness::TWatch alive = Watch();
  int pos = SelStart();
  const int count = static_cast<int>(positions_.size());
  // Literals that reject c are stepped over: with "__/__" and the caret at 3, the '/' rejects '5'
  // and the '5' lands at 4.
  while (pos <= count) {
    const bool ok = MaskAccepts(pos, c);
    if (!alive) return;
    if (ok) {
      BeginUpdate();
      // One character replaces one, so the text keeps the mask's length.
      Replace(pos, 1, String(1, c));
      SetSelection(pos + 1, 0);
      EndUpdate();
      return;
    }
    // Stops at an editable position that rejects c or at the mask's end.
    if (!positions_[static_cast<size_t>(pos - 1)].Literal || pos >= count) return;
    ++pos;  // typing steps over literals
  }
}

// Deleting overwrites instead of removing, so the text keeps the mask's length.
void TZKTCustomMaskEdit::DeleteMask(bool backward) {
  if (ReadOnly()) return;
  int start = SelStart(), length = SelLength();
  if (length == 0) {
    // Backspace takes the character before the caret and does nothing at position 1.
    if (backward) {
      if (start <= 1) return;
      start -= 1;
    } else if (start > GetLength()) {
      return;
    }
    length = 1;
  }
  String replacement;
  // The range is clipped to the mask's length.
  for (int i = start; i < start + length && i <= static_cast<int>(positions_.size()); ++i) {
    const TZKTMaskPos& p = positions_[static_cast<size_t>(i - 1)];
    replacement +=
        suppress_blank_on_delete_ || p.Literal ? (p.Rule ? p.Rule : blank_char_) : blank_char_;
  }
  if (replacement.empty()) return;
  BeginUpdate();
  Replace(start, static_cast<int>(replacement.size()), replacement);
  // The caret stays at the start of what was deleted.
  SetSelection(start, 0);
  EndUpdate();
}

void TZKTCustomMaskEdit::GetDeleteText(String& value) {
  value.clear();
  // Only masks replace a deletion, so other types get an empty replacement.
  if (mask_type_ != meMask) return;
  // A removed selection leaves the template (or the mask characters) in its place.
  const int start = SelStart();
  for (int i = start; i < start + SelLength() && i <= static_cast<int>(positions_.size()); ++i) {
    const TZKTMaskPos& p = positions_[static_cast<size_t>(i - 1)];
    value += suppress_blank_on_delete_ || p.Literal ? (p.Rule ? p.Rule : blank_char_) : blank_char_;
  }
}

void TZKTCustomMaskEdit::CutToClipboard() {
  if (mask_type_ != meMask) {
    TZKTCustomEdit::CutToClipboard();
    return;
  }
  if (SelLength() == 0 || ReadOnly()) return;
  // The selection is copied first and then blanked, since a mask text cannot get shorter.
  vcl::Clipboard()->SetAsText(SelText());
  DeleteMask(false);
}

void TZKTCustomMaskEdit::PasteFromClipboard() {
  if (!Options().Contains(eoAllowPaste) || ReadOnly()) return;
  String text = CleanInsertText(vcl::Clipboard()->AsText());
  if (text.empty()) return;
  if (mask_type_ != meMask) {
    // The suffix is kept out of the selection, so pasting never replaces it.
    if (HasSuffix()) ClampToPure();
    if (CanInsertText(text)) SetSelText(text);
    return;
  }
  const int start = SelStart();
  // Positions left from the caret: a mask of 5 with the caret at 4 leaves 2.
  const int free = static_cast<int>(positions_.size()) - start + 1;
  if (free <= 0) return;
  int length = SelLength();
  // Without a selection, as many positions as pasted characters are overwritten, limited by the
  // free ones.
  if (length == 0) length = std::min(static_cast<int>(text.size()), free);
  length = std::min(length, free);
  if (static_cast<int>(text.size()) > length) text.resize(static_cast<size_t>(length));
  // The pasted characters, then the template for the rest of the selection.
  String replacement = text;
  // A selection longer than the pasted text is filled from the template: selecting 3 and pasting 1
  // writes the pasted character and two template characters.
  for (int i = start + static_cast<int>(text.size()); i < start + length; ++i)
    replacement += template_[static_cast<size_t>(i - 1)];
  String result = Text();
  // Pasting works only while the text has the mask's length.
  if (static_cast<int>(result.size()) != static_cast<int>(positions_.size())) return;
  result.replace(static_cast<size_t>(start - 1), static_cast<size_t>(length), replacement);
  const vcl::TLiveness::TWatch alive = Watch();
  // The whole resulting text is checked before anything changes.
  const bool ok = SatisfiesMask(result, suppress_blank_on_delete_);
  if (!alive || !ok) return;
  BeginUpdate();
  Replace(start, length, replacement);
  // The caret goes after the pasted characters.
  SetSelection(start + static_cast<int>(text.size()), 0);
  EndUpdate();
}

// ---- Hooks ----

bool TZKTCustomMaskEdit::CanInsertText(const String& value) {
  if (!TZKTCustomEdit::CanInsertText(value)) return false;
  // reformatting_ lets the control's own rewrites through without these checks.
  if (value.empty() || reformatting_) return true;
  const String pure = GetPureText();
  const int start = SelStart(), length = SelLength();
  // The text outside the selection.
  String outside = pure;
  if (start - 1 < static_cast<int>(outside.size()))
    outside.erase(static_cast<size_t>(start - 1), static_cast<size_t>(length));
  switch (mask_type_) {
    case meInteger: {
      size_t i = 0;
      if (value[0] == u'-') {
        // A second minus is refused unless a selection starting at position 1 replaces the one
        // already there.
        if (!pure.empty() && pure[0] == u'-' && !(start == 1 && length > 0)) return false;
        i = 1;
      }
      for (; i < value.size(); ++i)
        if (DigitValue(value[i]) < 0) return false;
      return true;
    }
    case meWord:
      return std::all_of(value.begin(), value.end(),
                         [this](char16_t c) { return DigitValue(c) >= 0; });
    case meFloat:
    case meFloatFixed:
    case meFloatNumber:
      for (size_t i = 0; i < value.size(); ++i) {
        const char16_t c = value[i];
        if (c == u'-') {
          // A minus must be the first character inserted, at position 1, with none left outside.
          if (i != 0 || start != 1 || outside.find(u'-') != String::npos) return false;
        } else if (c == decimal_separator_) {
          // Only one decimal separator in the whole text.
          if (outside.find(decimal_separator_) != String::npos ||
              value.find(decimal_separator_, i + 1) != String::npos)
            return false;
        } else if (DigitValue(c) < 0 &&
                   !(mask_type_ == meFloatNumber && c == thousand_separator_)) {
          return false;
        }
      }
      return true;
    case meMask: {
      // Inserted text must leave every position satisfied.
      String result = Text();
      if (start - 1 > static_cast<int>(result.size())) return false;
      result.replace(static_cast<size_t>(start - 1), static_cast<size_t>(length), value);
      return SatisfiesMask(result, suppress_blank_on_delete_);
    }
    default:
      // Other types insert without a check here.
      return true;
  }
}

void TZKTCustomMaskEdit::ReplaceKeepingCaret(const String& text, int caret) {
  // reformatting_ keeps AfterTextChange and CanInsertText off this rewrite, and BeginUpdate groups
  // the text and the caret into one update.
  reformatting_ = true;
  BeginUpdate();
  SetText(text);
  // The caret is kept within 1 to size + 1.
  SetSelection(std::clamp(caret, 1, static_cast<int>(text.size()) + 1), 0);
  EndUpdate();
  reformatting_ = false;
}

void TZKTCustomMaskEdit::Reformat(const String& pure) {
  const String now = Text();
  const String text = HasSuffix() ? pure + suffix_ : pure;
  // Unchanged text is not rewritten, so the caret stays untouched.
  if (text == now) return;
  // The caret keeps its place among the characters that are not group separators.
  const auto kept = [this](char16_t c) {
    return c != thousand_separator_ &&
           (IsAsciiDigit(c) || DigitValue(c) >= 0 || c == u'-' || c == decimal_separator_);
  };
  // Counts kept characters left of the caret and finds the same count in the new text. "1234" with
  // the caret at 5 in meFloatNumber becomes "1,234.0", and PositionAfter gives 6, just before the
  // separator.
  int before = 0;
  const int caret = CurrentChar();
  for (int i = 1; i < caret && i <= static_cast<int>(now.size()); ++i)
    if (kept(now[static_cast<size_t>(i - 1)])) ++before;
  int pos = PositionAfter(text, before, kept);
  // With no kept character before the caret it goes to 1, or for currency to the first digit, past
  // any leading symbol.
  if (pos == 0) {
    pos = 1;
    if (mask_type_ == meCurrency) pos = std::max(1, TZKTCurrencySettings::firstDigitPos(text));
  }
  // The caret never goes into the suffix.
  ReplaceKeepingCaret(text, std::min(pos, static_cast<int>(pure.size()) + 1));
}

// Runs after every text change and brings the text back to its type's form. The control's own
// rewrites and loading are left alone.
void TZKTCustomMaskEdit::AfterTextChange() {
  TZKTCustomEdit::AfterTextChange();
  if (reformatting_ || Loading()) return;
  const vcl::TLiveness::TWatch alive = Watch();
  const String pure = GetPureText();
  switch (mask_type_) {
    case meInteger: {
      // Empty integer text shows 0.
      if (pure.empty()) {
        Reformat(u"0");
        return;
      }
      const bool negative = pure[0] == u'-';
      // A lone minus waits for digits.
      if (pure == u"-") return;
      int64_t v = 0;
      if (!ParseInteger(pure, v)) {
        Error(u"Invalid integer: " + pure);
        // Text that does not parse is replaced by 0 after the error.
        if (alive) Reformat(u"0");
        return;
      }
      String text = IntegerText(v < 0 ? v : v);
      // A typed "-0" keeps its sign, so digits can follow it.
      if (negative && v == 0) text = u"-0";
      Reformat(text);
      return;
    }
    case meFloatFixed:
    case meFloatNumber: {
      // Empty text and a lone minus are left for the user to finish.
      if (pure.empty() || pure == u"-") return;
      double v = 0;
      if (!ParseFloat(pure, v)) {
        Error(u"Invalid number: " + pure);
        return;
      }
      String text = FloatText(v, true, mask_type_ == meFloatNumber);
      if (pure[0] == u'-' && v == 0) text = u"-" + text;
      // MaxLength cuts the rewritten text too.
      if (MaxLength() > 0 && static_cast<int>(text.size()) > MaxLength())
        text.resize(static_cast<size_t>(MaxLength()));
      Reformat(text);
      return;
    }
    case meCurrency: {
      bool ok = true;
      const double v = currency_->toCur(pure, &ok);
      if (!ok) Error(u"Invalid amount: " + pure);
      if (!alive) return;
      // The magnitude is written with the sign held in currency_minus_, and an unreadable amount
      // shows 0.
      Reformat(
          currency_->toStr(currency_minus_, ok ? std::fabs(v) * (currency_minus_ ? -1 : 1) : 0));
      return;
    }
    case meMask: {
      const bool ok = SatisfiesMask(Text(), suppress_blank_on_delete_);
      if (!alive) return;
      // Valid text becomes the new fallback, and invalid text is rolled back to the last valid
      // one.
      if (ok)
        last_valid_ = Text();
      else
        ReplaceKeepingCaret(last_valid_, CurrentChar());
      return;
    }
    case meDate:
    case meTime:
    case meDateTime: {
      // The caret goes to the nearest field; a format without fields leaves it alone.
      const std::vector<TZKTTextField> fields = EditFields();
      const int caret = CurrentChar();
      // A selection or a format without fields leaves the caret alone.
      if (fields.empty() || SelLength() > 0) return;
      for (const TZKTTextField& f : fields) {
        if (caret < f.Start) {
          SetSelection(f.Start, 0);
          return;
        }
        // A caret within a field or at its end stays, and one between fields goes to the next
        // field's start.
        if (caret <= f.Start + f.Length) return;
      }
      return;
    }
    default:
      return;
  }
}

// Trims the selection to the text before the suffix and tells whether it changed: for "12 kg", a
// selection from 2 to the end becomes just position 2.
bool TZKTCustomMaskEdit::ClampToPure() {
  if (!HasSuffix() || suffix_.empty()) return false;
  const int end = static_cast<int>(GetPureText().size()) + 1;
  const int start = std::min(SelStart(), end);
  const int stop = std::min(SelStart() + SelLength(), end);
  if (start == SelStart() && stop - start == SelLength()) return false;
  SetSelection(start, stop - start);
  return true;
}

// ---- Numbers typed ----

void TZKTCustomMaskEdit::ToggleMinus() {
  const String pure = GetPureText();
  if (mask_type_ == meCurrency) {
    // The currency sign is a flag, not a character, so it is toggled and the amount written again.
    currency_minus_ = !currency_minus_;
    bool ok = true;
    const double v = std::fabs(currency_->toCur(pure, &ok));
    Reformat(currency_->toStr(currency_minus_, currency_minus_ ? -v : v));
    return;
  }
  if (SelLength() > 0) {
    // With a selection, the minus replaces it when allowed, and then the character at position 2
    // is selected.
    if (CanInsertText(u"-")) SetSelText(u"-");
    SetSelection(2, 1);
    return;
  }
  const int caret = CurrentChar();
  String text = pure;
  int pos = caret;
  // Removing or adding the leading minus shifts the caret by one with the text.
  if (!text.empty() && text[0] == u'-') {
    text.erase(0, 1);
    pos = std::max(1, caret - 1);
  } else {
    text.insert(text.begin(), u'-');
    pos = caret + 1;
  }
  BeginUpdate();
  // Only the text before the suffix is selected, so the suffix stays.
  SetSelection(1, static_cast<int>(pure.size()));
  // reformatting_ lets the minus through CanInsertText and keeps AfterTextChange out, which then
  // runs once explicitly.
  reformatting_ = true;
  SetSelText(text);
  reformatting_ = false;
  AfterTextChange();
  SetSelection(std::clamp(pos, 1, static_cast<int>(GetPureText().size()) + 1), 0);
  EndUpdate();
}

void TZKTCustomMaskEdit::TypeNumber(char16_t c) {
  // Upper case, so letter digits match the digit table.
  c = AsciiUpper(c);
  const String pure = GetPureText();
  const bool floating =
      mask_type_ == meFloat || mask_type_ == meFloatFixed || mask_type_ == meFloatNumber;
  // meWord has no minus: '-' goes on to DigitValue and is rejected.
  if (c == u'-' && mask_type_ != meWord) {
    ToggleMinus();
    return;
  }
  if (c == decimal_separator_ && (floating || mask_type_ == meCurrency)) {
    // Currency always steps past an existing separator. Other types step only from right before
    // it, and a second separator is never inserted.
    const size_t at = pure.find(decimal_separator_);
    if (at != String::npos) {
      // Typing the separator where it stands steps over it.
      if (mask_type_ == meCurrency || static_cast<int>(at) + 1 == CurrentChar())
        SetSelection(static_cast<int>(at) + 2, 0);
      return;
    }
    // No separator before a leading minus.
    if (CurrentChar() == 1 && !pure.empty() && pure[0] == u'-') return;
    if (CanInsertText(String(1, c))) SetSelText(String(1, c));
    return;
  }
  if (DigitValue(c) < 0) return;
  if (pure == u"0" && SelLength() == 0) SetSelection(1, 1);  // a lone 0 gives way
  if (CanInsertText(String(1, c))) SetSelText(String(1, c));
}

// ---- Date and time fields ----

std::vector<TZKTTextField> TZKTCustomMaskEdit::EditFields() const {
  // Date fields come first, followed by the time fields moved to where the time part stands in the
  // text.
  std::vector<TZKTTextField> fields;
  const String& text = Text();
  if (mask_type_ == meDate || mask_type_ == meDateTime) fields = date_->Fields(text);
  if (mask_type_ == meTime || mask_type_ == meDateTime) {
    const int offset = TimeOffset();
    const String part = TimePart();
    for (TZKTTextField f : time_->Fields(part)) {
      // Time field starts are 1-based within the time part: with an offset of 12, a field at 1
      // lands at 12.
      f.Start += offset - 1;
      fields.push_back(f);
    }
  }
  return fields;
}

int TZKTCustomMaskEdit::NextEditChar(int pos) const {
  if (mask_type_ == meMask) {
    // The next editable position after pos, or pos itself when none follows.
    for (int p = pos + 1; p <= static_cast<int>(positions_.size()); ++p)
      if (!positions_[static_cast<size_t>(p - 1)].Literal) return p;
    return pos;
  }
  for (const TZKTTextField& f : EditFields())
    if (f.Start > pos) return f.Start;
  return pos;
}

int TZKTCustomMaskEdit::PrevEditChar(int pos) const {
  if (mask_type_ == meMask) {
    for (int p = std::min(pos - 1, static_cast<int>(positions_.size())); p >= 1; --p)
      if (!positions_[static_cast<size_t>(p - 1)].Literal) return p;
    return pos;
  }
  const std::vector<TZKTTextField> fields = EditFields();
  if (fields.empty()) return pos;
  // The current field is the last one starting at or before pos. The result is the start of the
  // field before it, or the first field's start.
  int current = 0;
  for (size_t k = 0; k < fields.size(); ++k)
    if (fields[k].Start <= pos) current = static_cast<int>(k);
  return fields[static_cast<size_t>(std::max(0, current - 1))].Start;
}

void TZKTCustomMaskEdit::MoveField(bool next) {
  const int pos = next ? NextEditChar(CurrentChar()) : PrevEditChar(CurrentChar());
  // The digit count is cleared, so the next digit starts the field afresh.
  digit_count_ = 0;
  SetSelection(pos, 0);
}

void TZKTCustomMaskEdit::TypeDateField(char16_t c) {
  const std::vector<TZKTTextField> fields = EditFields();
  if (fields.empty()) return;  // a format without fields: nothing to type into
  const vcl::TFormatSettings& fs = vcl::FormatSettings();
  const int caret = CurrentChar();
  // The field is the first whose end reaches the caret, or the last when the caret is beyond every
  // field.
  size_t k = fields.size() - 1;
  for (size_t i = 0; i < fields.size(); ++i)
    if (caret <= fields[i].Start + fields[i].Length) {
      k = i;
      break;
    }
  const TZKTTextField f = fields[k];
  // Typing a separator selects the next field and ends the digits of this one.
  if (c == fs.DateSeparator || c == fs.TimeSeparator) {
    if (k + 1 < fields.size()) {
      digit_count_ = 0;
      SetSelection(fields[k + 1].Start, fields[k + 1].Length);
    }
    return;
  }
  // Moving to another field restarts the digit count.
  if (f.Start != typing_field_start_) digit_count_ = 0;
  typing_field_start_ = f.Start;
  const int kind = PatKind(f.Type);
  String content;
  if (kind == kPatAmPm) {
    const String& am = time_->AMSign();
    const String& pm = time_->PMSign();
    const char16_t u = AsciiUpper(c);
    // AM and PM are chosen by the first letter of their signs, PM checked first.
    if (!pm.empty() && AsciiUpper(pm[0]) == u)
      content = pm;
    else if (!am.empty() && AsciiUpper(am[0]) == u)
      content = am;
    else
      return;
  } else {
    if (!IsAsciiDigit(c)) return;
    if (digit_count_ == 0) typed_digits_.clear();
    // Digits accumulate across key presses within one field.
    String digits = typed_digits_ + c;
    const int first = digits[0] - u'0';
    const int second = digits.size() > 1 ? digits[1] - u'0' : -1;
    bool fits = true;
    // Two digits must make a plausible value. For a day, "3" then "5" gives 35, which does not
    // fit, so "5" starts over. For an hour, 24 fails.
    if (digits.size() >= 2) {
      switch (kind) {
        case kPatDay:
          fits = first <= 2 || (first == 3 && second <= 1);
          break;
        case kPatHour:
          fits = first <= 1 || (first == 2 && second <= 3);
          break;
        case kPatHour12:
          fits = first == 0 || (first == 1 && second <= 2);
          break;
        case kPatMinute:
        case kPatSecond:
          fits = first <= 5;
          break;
        case kPatMonth:
          fits = first == 0 || (first == 1 && second <= 2);
          break;
        default:
          fits = digits.size() <= 4;
          break;  // years
      }
      // A third digit never fits except in years, which take up to four.
      if (kind != kPatYear && digits.size() > 2) fits = false;
    }
    if (!fits) digits = String(1, c);  // the digit starts the field again
    typed_digits_ = digits;
    digit_count_ = static_cast<int>(digits.size());
    content = digits;
    // Field types kPatMonth + 2 and + 3 show short and long month names. Digits that are no month,
    // such as a lone "0", write nothing but stay typed, so "0" then "5" gives May.
    if (kind == kPatMonth && (f.Type == kPatMonth + 2 || f.Type == kPatMonth + 3)) {
      const int month = std::stoi(vcl::StringToUtf8(digits));
      if (month < 1 || month > 12) return;
      content = f.Type == kPatMonth + 2 ? fs.ShortMonthNames[static_cast<size_t>(month - 1)]
                                        : fs.LongMonthNames[static_cast<size_t>(month - 1)];
    }
  }
  BeginUpdate();
  // The whole field is replaced, and names may change the text's length. The fields are therefore
  // computed again on each call.
  Replace(f.Start, f.Length, content);
  SetSelection(f.Start + static_cast<int>(content.size()), 0);
  EndUpdate();
  typing_field_start_ = f.Start;
}

void TZKTCustomMaskEdit::StepField(int delta) {
  const std::vector<TZKTTextField> fields = EditFields();
  if (fields.empty()) return;
  const int caret = CurrentChar();
  size_t k = fields.size() - 1;
  for (size_t i = 0; i < fields.size(); ++i)
    if (caret <= fields[i].Start + fields[i].Length) {
      k = i;
      break;
    }
  const vcl::TLiveness::TWatch alive = Watch();
  double date = 0, time = 0;
  const bool hasDate = mask_type_ != meTime, hasTime = mask_type_ != meDate;
  // The current text must read, or nothing steps.
  if ((hasDate && !ReadDate(date)) || (hasTime && !ReadTime(time))) {
    Error(u"Invalid date or time: " + Text());
    return;
  }
  const int kind = PatKind(fields[k].Type);
  double value = hasDate ? date + (hasTime ? time : 0) : time;
  int y = 0, m = 0, d = 0;
  if (hasDate) vcl::DecodeDate(date, y, m, d);
  bool invalid = false;
  // Months out of 1 to 12 carry into the year: January minus one gives December of the year
  // before.
  const auto moveDate = [&](int ny, int nm) {
    while (nm < 1) nm += 12, --ny;
    while (nm > 12) nm -= 12, ++ny;
    // The day keeps to the target month: 31 March up a month is 30 April, 29 February up a year
    // is 28 February.
    const int nd = std::min(d, TZKTDateFormat::LastMonthDay(ny, nm));
    vcl::TDateTime nd_serial = 0;
    if (!vcl::TryEncodeDate(ny, nm, nd, nd_serial)) {
      invalid = true;
      return;
    }
    value = nd_serial + (hasTime ? time : 0);
  };
  switch (kind) {
    case kPatDay:
      // Days step on the serial value, so they cross month and year ends.
      value += delta;
      break;
    case kPatMonth:
      moveDate(y, m + delta);
      break;
    case kPatYear:
      moveDate(y + delta, m);
      break;
    case kPatHour:
    case kPatHour12:
      value += delta / 24.0;
      break;
    case kPatMinute:
      value += delta / 1440.0;
      break;
    case kPatSecond:
      value += delta / 86400.0;
      break;
    case kPatAmPm:
      if (time * 24.0 < 1.0) return;  // not before 01:00
      // AM and PM step by half a day.
      value += delta * 0.5;
      break;
    default:
      return;
  }
  if (mask_type_ == meTime) {
    // A time alone wraps at midnight: 23:30 plus an hour is 1.02, which becomes 0.02, so 00:30.
    if (value < 0) value += 1;
    if (value >= 1) value -= 1;
    // Rounded to whole seconds, so repeated steps do not drift.
    value = std::round(value * 86400.0) / 86400.0;
  } else if (hasTime) {
    value = std::floor(value) + std::round((value - std::floor(value)) * 86400.0) / 86400.0;
  }
  // A result outside the date range reports an error and becomes 0.
  if (invalid || value < vcl::kMinDateSerial || value >= vcl::kMaxDateSerial + 1.0) {
    Error(u"Invalid date");
    if (!alive) return;
    value = 0;
  }
  SetValue(value);
  if (!alive) return;
  const std::vector<TZKTTextField> after = EditFields();
  digit_count_ = 0;
  // The caret goes to the start of the same field in the rewritten text.
  if (k < after.size()) SetSelection(after[k].Start, 0);
}

// ---- Keys and focus ----

void TZKTCustomMaskEdit::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  command_key_ = key;
  const bool plain = !shift.Contains(vcl::ssCtrl) && !shift.Contains(vcl::ssAlt);
  if (IsDateType() && plain) {
    switch (key) {
      case vcl::VK_LEFT:
      case vcl::VK_RIGHT:
        // The panel's KeyDown runs first and skips the edit's own caret handling. A false Survives
        // or a cleared key ends it there.
        if (!Survives([&] { TZKTCustomBevelPanel::KeyDown(key, shift); }) || key == 0) return;
        MoveField(key == vcl::VK_RIGHT);
        key = 0;
        return;
      case vcl::VK_UP:
      case vcl::VK_DOWN:
        if (!Survives([&] { TZKTCustomBevelPanel::KeyDown(key, shift); }) || key == 0) return;
        if (!ReadOnly()) StepField(key == vcl::VK_UP ? 1 : -1);
        key = 0;
        return;
      // Home and End are swallowed in date types.
      case vcl::VK_HOME:
      case vcl::VK_END:
        key = 0;
        return;
      case vcl::VK_BACK:
      case vcl::VK_DELETE:
        // Backspace and Delete are swallowed in date types, except in meTime or with Shift.
        if (mask_type_ != meTime && !shift.Contains(vcl::ssShift)) {
          key = 0;
          return;
        }
        break;
      default:
        break;
    }
  }
  // Up and Down reach the panel's handlers but move nothing in other types.
  if (!IsDateType() && plain && (key == vcl::VK_UP || key == vcl::VK_DOWN)) {
    // Up and Down step date and time fields only.
    if (!Survives([&] { TZKTCustomBevelPanel::KeyDown(key, shift); })) return;
    key = 0;
    return;
  }
  if (mask_type_ == meMask && plain && (key == vcl::VK_BACK || key == vcl::VK_DELETE) &&
      !shift.Contains(vcl::ssShift)) {
    if (!Survives([&] { TZKTCustomBevelPanel::KeyDown(key, shift); }) || key == 0) return;
    // Mask deletions blank positions out instead of removing characters.
    DeleteMask(key == vcl::VK_BACK);
    key = 0;
    return;
  }
  // With ForceMaskCheck, Enter validates the mask first, and the key then goes on as usual.
  if (mask_type_ == meMask && key == vcl::VK_RETURN && force_mask_check_) {
    const vcl::TLiveness::TWatch alive = Watch();
    ForceMaskValidation();
    if (!alive) return;
  }
  if (HasSuffix() && !suffix_.empty() && (key == vcl::VK_BACK || key == vcl::VK_DELETE)) {
    // The suffix is out of reach of Backspace and Delete.
    ClampToPure();
    const int end = static_cast<int>(GetPureText().size()) + 1;
    // Delete at the start of the suffix does nothing.
    if (key == vcl::VK_DELETE && SelLength() == 0 && CurrentChar() >= end) {
      key = 0;
      return;
    }
  }
  if (mask_type_ == meCurrency && key == vcl::VK_DELETE && SelLength() == 0) {
    const String& text = Text();
    const int at = CurrentChar();
    if (at <= static_cast<int>(text.size()) &&
        text[static_cast<size_t>(at - 1)] == currency_->GroupSeparator())
      SetSelection(at + 1, 0);  // Delete steps over a group separator
  }
  TZKTCustomEdit::KeyDown(key, shift);
}

void TZKTCustomMaskEdit::KeyPress(char16_t& key) {
  // Control characters, DEL and free text go to the plain edit.
  if (mask_type_ == meNone || key < 32 || key == 0x7F) {
    if (mask_type_ == meNone) ClampToPure();
    TZKTCustomEdit::KeyPress(key);
    return;
  }
  if (!Survives([&] { TZKTCustomBevelPanel::KeyPress(key); })) return;
  // The panel's handler may clear the key, and a disabled or read-only control types nothing.
  if (key == 0 || !Enabled() || ReadOnly()) return;
  const char16_t c = key;
  switch (mask_type_) {
    case meMask:
      TypeMask(c);
      break;
    case meDate:
    case meTime:
    case meDateTime:
      TypeDateField(c);
      break;
    default:
      ClampToPure();
      TypeNumber(c);
      break;
  }
}

// Date and time fields take no mouse selection: a click places the caret, a drag selects
// nothing.
void TZKTCustomMaskEdit::MouseMove(vcl::TShiftState shift, int x, int y) {
  if (IsDateType()) {
    TZKTCustomBevelPanel::MouseMove(shift, x, y);
    return;
  }
  TZKTCustomEdit::MouseMove(shift, x, y);
}

void TZKTCustomMaskEdit::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomEdit::MouseUp(button, shift, x, y);
  if (!alive) return;
  // A click leaves no selection in date types, only the caret.
  if (IsDateType() && SelLength() > 0) SetSelection(CurrentChar(), 0);
}

bool TZKTCustomMaskEdit::DoMouseWheel(vcl::TShiftState shift, int wheelDelta,
                                      vcl::TPoint mousePos) {
  const vcl::TLiveness::TWatch alive = Watch();
  // A wheel the base handled, or one that destroyed the control, counts as handled.
  if (TZKTCustomEdit::DoMouseWheel(shift, wheelDelta, mousePos) || !alive) return true;
  if (!IsDateType() || ReadOnly() || wheelDelta == 0) return false;
  StepField(wheelDelta > 0 ? 1 : -1);
  return true;
}

void TZKTCustomMaskEdit::DoEnter() {
  // The application's edit mode is saved once on entry, since TypeMask may change it.
  if (ZKTApplication && !edit_mode_saved_) {
    saved_edit_mode_ = ZKTApplication->EditMode();
    edit_mode_saved_ = true;
  }
  digit_count_ = 0;
  TZKTCustomEdit::DoEnter();
}

void TZKTCustomMaskEdit::DoExit() {
  const vcl::TLiveness::TWatch alive = Watch();
  if (edit_mode_saved_ && ZKTApplication) {
    edit_mode_saved_ = false;
    ZKTApplication->SetEditMode(saved_edit_mode_);
  }
  bool refocus = false;
  if (mask_type_ == meMask) {
    // An invalid mask takes the focus back after leaving.
    refocus = !ForceMaskValidation();
  } else if (IsDateType()) {
    double v = 0;
    if (Text().empty()) {
    } else if (ReadValue(v)) {
      // Readable date text is written again in its format.
      SetValue(v);
    } else {
      Error(u"Invalid date or time: " + Text());
      refocus = true;
    }
  } else if (IsNumber()) {
    // A lone minus is cleared on leaving.
    if (GetPureText() == u"-") SetTextWithSuffix(String());
    if (!alive) return;
    double v = 0;
    // With range checking, the handler runs first and the value is then clamped to the nearest
    // bound.
    if (range_check_ && ReadValue(v)) {
      if (v > max_value_ || v < min_value_) {
        if (OnRangeError) {
          const auto handler = OnRangeError;
          handler(this);
          if (!alive) return;
        }
        SetValue(v > max_value_ ? max_value_ : min_value_);
      }
    }
  }
  if (!alive) return;
  TZKTCustomEdit::DoExit();
  if (!alive) return;
  // The focus comes back only after the base exit has run.
  if (refocus && CanFocus()) SetFocus();
}

// ---- The published mask edit ----

VCL_IMPLEMENT_CLASS(TZKTMaskEdit, TZKTCustomMaskEdit)

VCL_PUBLISH(TZKTMaskEdit, p) {
  using P = TZKTMaskEdit;
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).Default(vcl::taLeftJustify);
  p.Bool(u"AutoSelect", &P::AutoSelect, &P::SetAutoSelect).Default(false);
  p.Bool(u"AutoSize", &P::AutoSize, &P::SetAutoSize).Default(false);
  p.Object(u"Bevel", &P::Bevel);
  p.Str(u"BlankChar", &P::BlankCharText, &P::SetBlankCharText).Default(u"_");
  p.Object(u"Caret", &P::Caret);
  p.Object(u"CurrencySettings", &P::CurrencySettings);
  p.Int(u"Cursor", &P::Cursor, &P::SetCursor).Default(vcl::crIBeam);
  p.Object(u"CustomButtons", &P::CustomButtons);
  p.Enum(u"CustomButtonsStyle", &P::CustomButtonsStyle, &P::SetCustomButtonsStyle)
      .Default(ubsIntegrated);
  p.Int(u"CustomButtonWidth", &P::CustomButtonWidth, &P::SetCustomButtonWidth).Default(16);
  p.Bool(u"CustomButtonParentCtlXP", &P::CustomButtonParentCtlXP, &P::SetCustomButtonParentCtlXP)
      .Default(true);
  p.Object(u"DateSettings", &P::DateSettings);
  // DateTime and Value share StoredValue, but DateTime is stored only for date types and Value
  // only for nonzero numbers.
  p.Float(u"DateTime", &P::StoredValue, &P::SetStoredValue).Stored(&P::StoresDateTime);
  p.Int(u"Decimals", &P::Decimals, &P::SetDecimals).Default(1);
  p.Bool(u"Flat", &P::Flat, &P::SetFlat).Default(false);
  p.Bool(u"FocusOnMouseAbove", &P::FocusOnMouseAbove, &P::SetFocusOnMouseAbove).Default(false);
  p.Object(u"Font3D", &P::Font3D);
  p.Bool(u"ForceMaskCheck", &P::ForceMaskCheck, &P::SetForceMaskCheck).Default(false);
  p.Bool(u"HideSelection", &P::HideSelection, &P::SetHideSelection).Default(true);
  p.Color(u"HighlightBack", &P::HighlightBack, &P::SetHighlightBack).Default(vcl::clHighlight);
  p.Color(u"HighlightText", &P::HighlightText, &P::SetHighlightText).Default(vcl::clHighlightText);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Str(u"Mask", &P::Mask, &P::SetMask);
  p.Enum(u"MaskType", &P::MaskType, &P::SetMaskType).Default(meMask);
  p.Int(u"MaxLength", &P::MaxLength, &P::SetMaxLength).Default(0);
  p.Int(u"NumberBase", &P::NumberBase, &P::SetNumberBase).Default(10);
  p.SetOf(u"Options", &P::Options, &P::SetOptions).Default(kDefaultEditOptions);
  p.Bool(u"ProcessBlankChar", &P::ProcessBlankChar, &P::SetProcessBlankChar).Default(false);
  p.Bool(u"ReadOnly", &P::ReadOnly, &P::SetReadOnly).Default(false);
  p.Str(u"Suffix", &P::Suffix, &P::SetSuffix);
  p.Bool(u"SuppressBlankCharOnDelete", &P::SuppressBlankCharOnDelete,
         &P::SetSuppressBlankCharOnDelete)
      .Default(false);
  p.Bool(u"TabOnEnter", &P::TabOnEnter, &P::SetTabOnEnter).Default(false);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(true);
  // Text is stored only when StoresText holds, and on loading it waits in SetStoredText until
  // Loaded.
  p.Str(u"Text", &P::StoredText, &P::SetStoredText).Stored(&P::StoresText);
  p.Object(u"TimeSettings", &P::TimeSettings);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Float(u"Value", &P::StoredValue, &P::SetStoredValue).Stored(&P::StoresValue);
  p.Event<vcl::TNotifyEvent>(u"OnAfterEnter", &P::OnAfterEnter);
  p.Event<vcl::TNotifyEvent>(u"OnAfterExit", &P::OnAfterExit);
  p.Event<TZKTOnBtnClick>(u"OnBtnClick", &P::OnBtnClick);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.Event<vcl::TNotifyEvent>(u"OnCursorPosChanged", &P::OnCursorPosChanged);
  p.Event<vcl::TNotifyEvent>(u"OnModified", &P::OnModified);
  p.Event<TZKTTextChangeEvent>(u"OnTextChangedAt", &P::OnTextChangedAt);
  p.Event<TZKTOnUserRule>(u"OnUserRule", &P::OnUserRule);
}

}  // namespace zkt
