/*
 * Works out how a character format is shown on screen: its drawn size, its baseline shift, its
 * text in capitals, and which characters count as small capitals. TRichFonts::EntryFor keeps one
 * screen font with its metrics for each combination of font index, drawn size and style it has
 * seen. It finds an existing entry by a linear search and builds a new one only when none matches.
 */
#include "platform/richtext/rich_fonts.h"

#include <algorithm>

#include "platform/base/unicode_text.h"

namespace vcl::rich {

int DisplayHalfPoints(const TCharFormat& format) {
  int half_points = format.HalfPoints;
  // Worked example: a superscript at 24 half points is drawn at 16. With small capitals as well,
  // 16*4/5 = 12.8, which truncates to 12.
  if (format.Position != TVerticalPosition::Normal) half_points = half_points * 2 / 3;
  if (format.SmallCaps) half_points = half_points * 4 / 5;
  return std::max(half_points, 2);
}

int BaselineShift(const TCharFormat& format) {
  const int raise = format.Raise * kScreenPixelsPerInch;
  // Half points become pixels rounded half away from zero. For Raise 6: 6*96 = 576, and
  // (576+72)/144 = 4 pixels up.
  int shift = (raise >= 0 ? raise + 72 : raise - 72) / 144;
  const int em = format.HalfPoints * kScreenPixelsPerInch / 144;
  if (format.Position == TVerticalPosition::Superscript) shift += em / 3;
  if (format.Position == TVerticalPosition::Subscript) shift -= em / 4;
  return shift;
}

String DisplayText(const TCharFormat& format, StringView text) {
  if (!format.Caps && !format.SmallCaps) return String(text);
  // Capitals one character for one: the layout measures each position of the text.
  return UnicodeSimpleUpperCase(text);
}

bool ShownSmall(const TCharFormat& format, char16_t c) {
  return format.SmallCaps && UnicodeSimpleUpperCase(StringView(&c, 1)) != StringView(&c, 1);
}

TCharFormat ShownFormat(const TCharFormat& format, char16_t c) {
  // With small capitals, a character that does not change in upper case keeps the full size and is
  // drawn as a plain capital.
  if (!format.SmallCaps || ShownSmall(format, c)) return format;
  TCharFormat shown = format;
  shown.SmallCaps = false;
  shown.Caps = true;
  return shown;
}

const TRichFonts::Entry& TRichFonts::EntryFor(const TCharFormat& format) {
  TFontStyles style = format.Link ? format.Style + TFontStyles{fsUnderline} : format.Style;
  // Underlines other than the single line are the painter's.
  if (format.Underline != TUnderlineKind::Single && !format.Link) style >> fsUnderline;
  const int half_points = DisplayHalfPoints(format);
  for (const Entry& entry : entries_) {
    if (entry.font == format.Font && entry.half_points == half_points && entry.style == style)
      return entry;
  }
  auto font = std::make_unique<TFont>();
  const auto& fonts = doc_.Fonts();
  const int index =
      format.Font >= 0 && format.Font < static_cast<int>(fonts.size()) ? format.Font : 0;
  font->SetName(fonts[index].Name);
  // At 24 half points: -(2304+72)/144 = -16. The negative height asks for the character height,
  // not the cell height.
  font->SetHeight(-(half_points * kScreenPixelsPerInch + 72) / 144);
  font->SetStyle(style);
  const TTextMetric metrics = GetTextMetrics(*font);
  entries_.push_back({format.Font, half_points, style, std::move(font), metrics});
  return entries_.back();
}

}  // namespace vcl::rich
