/*
 * Converts typed values to and from the text the ini control stores, with numbers independent of
 * the locale. Floats go through one fixed format setting. Fonts, points and rectangles are
 * comma-separated fields split by SplitIniFields and read with FieldOrZero, which turns anything
 * unreadable into 0 rather than failing. Only IniTextToFloat and a font's style flags can raise.
 */
#include "system/zkt_ini_values.h"

#include "platform/base/color_names.h"
#include "platform/base/exceptions.h"
#include "platform/graphics/font.h"
#include "platform/os/float_format.h"
#include "platform/os/format_settings.h"

namespace zkt {

using vcl::String;
using vcl::StringView;

namespace {

constexpr size_t kFontFields = 7;
constexpr int kFallbackFontSize = 10;

const vcl::TFormatSettings& NumberSettings() {
  // Built once on first use with a "." decimal separator and no thousands separator, so stored
  // floats read the same under any locale.
  static const vcl::TFormatSettings settings = [] {
    vcl::TFormatSettings s = vcl::DefaultFormatSettings();
    s.DecimalSeparator = u'.';
    s.ThousandSeparator = 0;
    return s;
  }();
  return settings;
}

int FieldOrZero(StringView field) {
  int64_t value = 0;
  // Values outside the int range count as unreadable, like text that is not a number.
  if (!vcl::TryStrToInt(vcl::Trim(field), value) || value < INT32_MIN || value > INT32_MAX)
    return 0;
  return static_cast<int>(value);
}

}  // namespace

std::vector<String> SplitIniFields(StringView text) {
  std::vector<String> fields;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(u',', start);
    // When no comma is left, comma - start exceeds the rest and substr takes all of it. Empty text
    // gives one empty field; "1,,2" gives three, the middle one empty.
    fields.emplace_back(text.substr(start, comma - start));
    if (comma == StringView::npos) break;
    start = comma + 1;
  }
  return fields;
}

String IniFloatText(double value) {
  return vcl::FloatToStrF(value, vcl::ffGeneral, 15, 0, NumberSettings());
}

double IniTextToFloat(StringView text) {
  double value = 0;
  if (!vcl::TryStrToFloat(vcl::Trim(text), value))
    throw vcl::EConvertError(u"'" + String(text) + u"' is not a valid floating point value");
  return value;
}

String IniDateText(StringView text) {
  const char16_t separator = vcl::FormatSettings().DateSeparator;
  String result(text);
  // Text that already holds the locale separator is kept as is, even if it also holds the others.
  if (result.find(separator) != String::npos) return result;
  for (char16_t& c : result)
    if (c == u'.' || c == u'-' || c == u'/') c = separator;
  return result;
}

String IniFontText(const vcl::TFont& font) {
  const vcl::TFontStyles style = font.Style();
  const auto flag = [&](vcl::TFontStyle s) { return style.Contains(s) ? u",1" : u",0"; };
  return font.Name() + u"," + vcl::IntToStr(font.Size()) + u"," + vcl::ColorToString(font.Color()) +
         flag(vcl::fsBold) + flag(vcl::fsItalic) + flag(vcl::fsUnderline) + flag(vcl::fsStrikeOut);
}

void ApplyIniFont(StringView text, vcl::TFont& font) {
  const std::vector<String> fields = SplitIniFields(text);
  // A font name that holds a comma makes more than seven fields, so such a value is ignored.
  if (fields.size() != kFontFields) return;
  const vcl::TColor color = vcl::StringToColor(fields[2]);
  vcl::TFontStyles style;
  static constexpr vcl::TFontStyle kStyles[] = {vcl::fsBold, vcl::fsItalic, vcl::fsUnderline,
                                                vcl::fsStrikeOut};
  for (size_t i = 0; i < 4; ++i)
    if (vcl::StrToInt(vcl::Trim(fields[3 + i])) != 0) style << kStyles[i];
  int64_t size = 0;
  // Sizes outside 1..1638 also fall back to 10.
  if (!vcl::TryStrToInt(vcl::Trim(fields[1]), size) || size < 1 || size > 1638)
    size = kFallbackFontSize;
  // All fields are parsed before the first setter, so a style flag that raises leaves the font
  // unchanged.
  font.SetName(fields[0]);
  font.SetSize(static_cast<int>(size));
  font.SetColor(color);
  font.SetStyle(style);
}

String IniPointText(vcl::TPoint point) {
  return vcl::IntToStr(point.X) + u"," + vcl::IntToStr(point.Y);
}

vcl::TPoint IniTextToPoint(StringView text) {
  const size_t comma = text.find(u',');
  // Only the first comma splits: "1,2,3" gives (1, 0) since "2,3" is not a number, and ",5" gives
  // (0, 0).
  if (comma == StringView::npos || comma == 0 || comma + 1 == text.size()) return {0, 0};
  return {FieldOrZero(text.substr(0, comma)), FieldOrZero(text.substr(comma + 1))};
}

String IniRectText(const vcl::TRect& rect) {
  return vcl::IntToStr(rect.Left) + u"," + vcl::IntToStr(rect.Top) + u"," +
         vcl::IntToStr(rect.Right) + u"," + vcl::IntToStr(rect.Bottom);
}

vcl::TRect IniTextToRect(StringView text) {
  const std::vector<String> fields = SplitIniFields(text);
  if (fields.size() != 4) return {0, 0, 0, 0};
  return {FieldOrZero(fields[0]), FieldOrZero(fields[1]), FieldOrZero(fields[2]),
          FieldOrZero(fields[3])};
}

}  // namespace zkt
