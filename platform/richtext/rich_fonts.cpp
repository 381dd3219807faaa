#include "platform/richtext/rich_fonts.h"

namespace vcl::rich {

const TFont& TRichFonts::For(const TCharFormat& format) {
  const TFontStyles style = format.Link ? format.Style + TFontStyles{fsUnderline} : format.Style;
  for (const Entry& entry : entries_) {
    if (entry.font == format.Font && entry.half_points == format.HalfPoints && entry.style == style)
      return *entry.made;
  }
  auto font = std::make_unique<TFont>();
  const auto& fonts = doc_.Fonts();
  const int index =
      format.Font >= 0 && format.Font < static_cast<int>(fonts.size()) ? format.Font : 0;
  font->SetName(fonts[index].Name);
  font->SetHeight(-(format.HalfPoints * kScreenPixelsPerInch + 72) / 144);
  font->SetStyle(style);
  entries_.push_back({format.Font, format.HalfPoints, style, std::move(font)});
  return *entries_.back().made;
}

}  // namespace vcl::rich
