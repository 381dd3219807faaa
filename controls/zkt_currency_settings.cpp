/*
 * Formats and parses currency text from templates in which the currency sign marks the symbol and
 * "1,1" marks the number. The position-indexed template tables are picked by the system's format
 * numbers, clamped to range. In cmSystem mode all values come from the system format settings.
 * Setters that change the negative template, the symbol or a separator rebuild the negative
 * signature before Change. toStr produces fixed digits with plain separators and regroups them.
 * toCur removes the symbol, takes the sign from the minus count or the signature, keeps digits and
 * the fraction separator, parses the result and rounds it.
 */
#include "controls/zkt_currency_settings.h"

#include <array>
#include <cmath>

#include "platform/base/published.h"
#include "platform/base/unicode_text.h"
#include "platform/os/float_format.h"
#include "platform/os/format_settings.h"

namespace zkt {

namespace {

// The four positive layouts, in the order of the system's currency format numbers.
const std::array<const char16_t*, 4> kPositive = {u"\u00a41,1", u"1,1\u00a4", u"\u00a4 1,1",
                                                  u"1,1 \u00a4"};
// The sixteen negative layouts, in the order of the system's negative currency format numbers.
const std::array<const char16_t*, 16> kNegative = {
    u"(\u00a41,1)", u"-\u00a41,1",  u"\u00a4-1,1",   u"\u00a41,1-",  u"(1,1\u00a4)", u"-1,1\u00a4",
    u"1,1-\u00a4",  u"1,1\u00a4-",  u"-1,1 \u00a4",  u"-\u00a4 1,1", u"1,1 \u00a4-", u"\u00a4 1,1-",
    u"\u00a4 -1,1", u"1,1- \u00a4", u"(\u00a4 1,1)", u"(1,1 \u00a4)"};
constexpr char16_t kSymbolMark = u'\u00a4';
const String kNumberMark = u"1,1";

// Replaces each "1,1" with the number and each currency sign with the symbol. For example, "-¤1,1"
// with "$" and "12.50" gives "-$12.50".
String Filled(vcl::StringView format, vcl::StringView symbol, vcl::StringView number) {
  String out;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format.substr(i, 3) == kNumberMark) {
      out += number;
      // Skips the two remaining characters of the mark, since the loop adds the third.
      i += 2;
    } else if (format[i] == kSymbolMark) {
      out += symbol;
    } else {
      out += format[i];
    }
  }
  return out;
}

}  // namespace

String CurrencyPositiveFormat(int index) {
  // An index outside 0..3 is clamped, so 7 gives the last layout.
  return kPositive[static_cast<size_t>(std::clamp(index, 0, 3))];
}

String CurrencyNegativeFormat(int index) {
  return kNegative[static_cast<size_t>(std::clamp(index, 0, 15))];
}

VCL_IMPLEMENT_CLASS(TZKTCurrencySettings, TZKTObject)

VCL_PUBLISH(TZKTCurrencySettings, p) {
  using P = TZKTCurrencySettings;
  // The format strings and the symbol are stored only in cmUser mode. In cmSystem mode they are
  // reloaded from the system.
  const auto user = [](const P& s) { return s.SystemDefaults() == cmUser; };
  p.Str(u"NegativeFormatStr", &P::NegativeFormatStr, &P::SetNegativeFormatStr).Stored(user);
  p.Str(u"PositiveFormatStr", &P::PositiveFormatStr, &P::SetPositiveFormatStr).Stored(user);
  p.Str(u"Symbol", &P::Symbol, &P::SetSymbol).Stored(user);
  p.Enum(u"SystemDefaults", &P::SystemDefaults, &P::SetSystemDefaults).Default(cmSystem);
}

TZKTCurrencySettings::TZKTCurrencySettings(vcl::TPersistent* owner) : TZKTObject(owner) {
  LoadDefaults();
}

void TZKTCurrencySettings::Assign(const vcl::TPersistent* source) {
  if (const auto* other = dynamic_cast<const TZKTCurrencySettings*>(source)) {
    BeginUpdate();
    mode_ = other->mode_;
    positive_ = other->positive_;
    negative_ = other->negative_;
    symbol_ = other->symbol_;
    decimals_ = other->decimals_;
    group_size_ = other->group_size_;
    group_separator_ = other->group_separator_;
    fraction_separator_ = other->fraction_separator_;
    // The signature is rebuilt from the copied strings, not copied itself.
    MakeSignature();
    Change();
    EndUpdate(true);
    return;
  }
  TZKTObject::Assign(source);
}

void TZKTCurrencySettings::LoadDefaults() {
  const vcl::TFormatSettings& fs = vcl::FormatSettings();
  symbol_ = fs.CurrencyString;
  positive_ = CurrencyPositiveFormat(fs.CurrencyFormat);
  negative_ = CurrencyNegativeFormat(fs.NegCurrFormat);
  // Decimals are kept in 0..18, and the group size always starts at 3.
  decimals_ = std::clamp(fs.CurrencyDecimals, 0, 18);
  group_size_ = 3;
  fraction_separator_ = fs.DecimalSeparator;
  group_separator_ = fs.ThousandSeparator;
  MakeSignature();
}

void TZKTCurrencySettings::SetSystemDefaults(TZKTCurrencyMode value) {
  if (mode_ == value) return;
  mode_ = value;
  // Switching to cmUser keeps the current values as the user's starting point.
  if (mode_ == cmSystem) LoadDefaults();
  Change();
}

void TZKTCurrencySettings::SetPositiveFormatStr(const String& value) {
  Store(positive_, value);
}

void TZKTCurrencySettings::SetNegativeFormatStr(const String& value) {
  if (negative_ == value) return;
  negative_ = value;
  MakeSignature();
  Change();
}

void TZKTCurrencySettings::SetSymbol(const String& value) {
  if (symbol_ == value) return;
  symbol_ = value;
  MakeSignature();
  Change();
}

void TZKTCurrencySettings::SetDecimals(int value) {
  Store(decimals_, std::clamp(value, 0, 18));
}

void TZKTCurrencySettings::SetGroupSize(int value) {
  // A negative size becomes 0, which turns grouping off in toStr.
  Store(group_size_, std::max(0, value));
}

void TZKTCurrencySettings::SetGroupSeparator(char16_t value) {
  if (group_separator_ == value) return;
  group_separator_ = value;
  MakeSignature();
  Change();
}

void TZKTCurrencySettings::SetFractionSeparator(char16_t value) {
  if (fraction_separator_ == value) return;
  fraction_separator_ = value;
  MakeSignature();
  Change();
}

void TZKTCurrencySettings::MakeSignature() {
  // The signature is the negative template with the symbol filled in and an empty number, so
  // "(¤1,1)" with "$" gives "($)". signature_minus_ records whether that signature contains a
  // minus sign.
  signature_ = Filled(negative_, symbol_, u"");
  signature_minus_ = signature_.find(u'-') != String::npos;
}

String TZKTCurrencySettings::toStr(bool minus, double value) const {
  // NaN and infinities are printed as zero.
  if (!std::isfinite(value)) value = 0;
  // minus forces the negative template for a zero value.
  const bool negative = value < 0 || (minus && value == 0);
  vcl::TFormatSettings plain = vcl::DefaultFormatSettings();
  plain.DecimalSeparator = u'.';
  plain.ThousandSeparator = u',';
  // The number is formatted with a fixed '.' point, so the split below finds the fraction whatever
  // the locale.
  const String fixed = vcl::FloatToStrF(std::fabs(value), vcl::ffFixed, 18, decimals_, plain);
  const size_t point = fixed.find(u'.');
  // With 0 decimals there is no point, and the whole string is the integer part.
  String whole = fixed.substr(0, point), fraction;
  if (point != String::npos) fraction = fixed.substr(point + 1);
  String grouped;
  const int n = static_cast<int>(whole.size());
  for (int i = 0; i < n; ++i) {
    // A separator goes before each digit that has a multiple of the group size left after it.
    // "1234567" with groups of 3 gets separators before positions 1 and 4, giving "1,234,567".
    if (i > 0 && group_size_ > 0 && group_separator_ != 0 && (n - i) % group_size_ == 0)
      grouped += group_separator_;
    grouped += whole[static_cast<size_t>(i)];
  }
  String number = grouped;
  if (!fraction.empty()) number += fraction_separator_ + fraction;
  return Filled(negative ? negative_ : positive_, symbol_, number);
}

String TZKTCurrencySettings::Skeleton(vcl::StringView str) const {
  String out;
  for (char16_t c : str)
    if (!(c >= u'0' && c <= u'9') && c != group_separator_ && c != fraction_separator_) out += c;
  return out;
}

bool TZKTCurrencySettings::IsNegative(vcl::StringView str) const {
  int minus = 0;
  for (char16_t c : str)
    if (c == u'-') ++minus;
  // An odd count of '-' means negative, so "--5" is read as positive.
  if (minus % 2 == 1) return true;
  // A template with no minus sign, such as brackets, is recognised by its skeleton. "($1,234.50)"
  // strips to "($)", which equals the signature.
  return !signature_.empty() && !signature_minus_ && Skeleton(str) == signature_;
}

double TZKTCurrencySettings::toCur(vcl::StringView str, bool* ok) const {
  if (ok) *ok = true;
  String text(str);
  // Taking out the symbol first keeps any digits in the symbol out of the number. IsNegative still
  // reads the original text.
  if (!symbol_.empty()) text = vcl::StringReplaceAll(text, symbol_, u"");
  const bool negative = IsNegative(str);
  String number;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // Digits and the fraction separator are kept, and group separators and other characters are
    // dropped.
    if ((c >= u'0' && c <= u'9') || c == fraction_separator_) {
      number += c;
    } else if (vcl::IsDecimalDigit(vcl::CodePointAt(text, static_cast<int>(i)))) {
      // A digit of another script is not silently dropped.
      if (ok) *ok = false;
      return 0;
    }
  }
  // An empty number or a lone separator gives 0, with ok still true.
  if (number.empty() || number == String(1, fraction_separator_)) return 0;
  vcl::TFormatSettings settings = vcl::DefaultFormatSettings();
  settings.DecimalSeparator = fraction_separator_;
  // The thousand separator is set to a character other than the fraction separator, and none of
  // these appear in the kept digits.
  settings.ThousandSeparator = fraction_separator_ == u'\u2000' ? u'\u2001' : u'\u2000';
  double value = 0;
  if (!vcl::TryStrToFloat(number, value, settings) || !std::isfinite(value)) {
    if (ok) *ok = false;
    return 0;
  }
  // The value is rounded to four decimals, so 1.23456 gives 1.2346.
  value = std::round(value * 10000.0) / 10000.0;
  if (!std::isfinite(value)) {
    if (ok) *ok = false;
    return 0;
  }
  return negative ? -value : value;
}

// Returns the 1-based position of the first ASCII digit, or 0 when there is none.
int TZKTCurrencySettings::firstDigitPos(vcl::StringView str) {
  for (size_t i = 0; i < str.size(); ++i)
    if (str[i] >= u'0' && str[i] <= u'9') return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace zkt
