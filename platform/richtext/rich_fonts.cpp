#include "platform/richtext/rich_fonts.h"

namespace vcl::rich {

const TRichFonts::Entry& TRichFonts::EntryFor(const TCharFormat& format) {
  const TFontStyles style = format.Link ? format.Style + TFontStyles{fsUnderline} : format.Style;
  for (const Entry& entry : entries_) {
    if (entry.font == format.Font && entry.half_points == format.HalfPoints && entry.style == style)
      return entry;
  }
  auto font = std::make_unique<TFont>();
  const auto& fonts = doc_.Fonts();
  const int index =
      format.Font >= 0 && format.Font < static_cast<int>(fonts.size()) ? format.Font : 0;
  font->SetName(fonts[index].Name);
  font->SetHeight(-(format.HalfPoints * kScreenPixelsPerInch + 72) / 144);
  font->SetStyle(style);
  const TTextMetric metrics = GetTextMetrics(*font);
  entries_.push_back({format.Font, format.HalfPoints, style, std::move(font), metrics});
  return entries_.back();
}

}  // namespace vcl::rich
