#include "platform/graphics/text/text_engine.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/text/font_registry.h"

namespace vcl {

namespace {

using text::FontRegistry;
using text::ScaledFont;

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Calls visit(index, codePoint, units) for each character; a surrogate pair is one character
// of two units, an unpaired surrogate one unit drawn as U+FFFD.
template <typename Visit>
void ForEachCharacter(StringView text, Visit visit) {
  for (size_t i = 0; i < text.size();) {
    const char16_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      const char32_t code = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                            (static_cast<char32_t>(text[i + 1]) - 0xDC00);
      visit(i, code, size_t{2});
      i += 2;
    } else {
      visit(i, IsHighSurrogate(c) || IsLowSurrogate(c) ? U'\uFFFD' : char32_t{c}, size_t{1});
      i += 1;
    }
  }
}

void FillBand(const text::LineBand& band, int from, int to, const text::Rotation& rotation,
              bool antialiased, int x, int y, GlyphSink& sink) {
  if (from == to) return;
  constexpr FT_Pos kOne = 64;
  text::RectOutline rect;
  rect.Add(std::min(from, to) * kOne, -(band.Top + band.Thickness) * kOne,
           std::max(from, to) * kOne, -band.Top * kOne);
  text::EmitBitmap(text::RasterizeOutline(rect.Outline(), rotation, antialiased), x, y, sink);
}

// Where the baseline origin of the glyph at pen lands relative to the reference point.
TPoint GlyphOrigin(const text::Rotation& rotation, int pen, int ascent) {
  if (rotation.IsIdentity()) return {pen, ascent};
  double dx = 0, dy = 0;
  rotation.Apply(pen, ascent, dx, dy);
  return {static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy))};
}

}  // namespace

const TTextMetric& GetTextMetrics(const TFont& font) {
  return FontRegistry::Instance().FontFor(font).Metrics();
}

std::vector<int> CumulativeExtents(const TFont& font, StringView text, int extraSpacing) {
  ScaledFont& scaled = FontRegistry::Instance().FontFor(font);
  std::vector<int> extents(text.size());
  int right = 0;
  ForEachCharacter(text, [&](size_t index, char32_t code, size_t units) {
    right += scaled.Advance(code) + extraSpacing;
    for (size_t u = 0; u < units; ++u) extents[index + u] = right;
  });
  return extents;
}

int TextWidth(const TFont& font, StringView text, int extraSpacing) {
  ScaledFont& scaled = FontRegistry::Instance().FontFor(font);
  int width = 0;
  ForEachCharacter(
      text, [&](size_t, char32_t code, size_t) { width += scaled.Advance(code) + extraSpacing; });
  return width;
}

TSize TextExtent(const TFont& font, StringView text, int extraSpacing) {
  return {TextWidth(font, text, extraSpacing), GetTextMetrics(font).Height};
}

void RenderText(const TFont& font, StringView text, int x, int y, const TextRenderOptions& options,
                GlyphSink& sink) {
  FontRegistry& registry = FontRegistry::Instance();
  ScaledFont& scaled = registry.FontFor(font);
  const text::Rotation rotation(font.Orientation());
  const bool antialiased = font.Antialiased();
  text::GlyphSet& glyphs = registry.GlyphsFor(scaled, rotation.Tenths(), antialiased);
  const int ascent = scaled.Metrics().Ascent;

  int pen = 0;
  ForEachCharacter(text, [&](size_t index, char32_t code, size_t units) {
    const TPoint origin = GlyphOrigin(rotation, pen, ascent);
    text::EmitBitmap(glyphs.Glyph(code), x + origin.X, y + origin.Y, sink);
    if (options.Advances != nullptr) {
      for (size_t u = 0; u < units; ++u) pen += options.Advances[index + u];
    } else {
      pen += scaled.Advance(code) + options.ExtraSpacing;
    }
  });

  const TFontStyles style = font.Style();
  if (style.Contains(fsUnderline)) {
    FillBand(scaled.Underline(), 0, pen, rotation, antialiased, x, y, sink);
  }
  if (style.Contains(fsStrikeOut)) {
    FillBand(scaled.StrikeOut(), 0, pen, rotation, antialiased, x, y, sink);
  }
}

}  // namespace vcl
