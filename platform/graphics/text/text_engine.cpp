/*
 * Measures and draws text for a TFont through the process-wide FontRegistry. Every function looks
 * up the font's ScaledFont, walks the UTF-16 text one character at a time with ForEachCharacter,
 * and adds up that font's advances. RenderText also fetches the glyph set for the font's
 * orientation and anti-aliasing. It places each glyph at the pen position turned by that set's
 * Rotation. Then it draws underline and strike-out as bands over the final pen length, first
 * cutting each band to the pen range that can reach the sink's Bounds.
 */
#include "platform/graphics/text/text_engine.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/text/font_registry.h"
#include "platform/graphics/text/outline_spans.h"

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
      // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      const char32_t code = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                            (static_cast<char32_t>(text[i + 1]) - 0xDC00);
      visit(i, code, size_t{2});
      i += 2;
    } else {
      // A lone high or low surrogate still advances one unit, so indices stay aligned with the
      // text.
      visit(i, IsHighSurrogate(c) || IsLowSurrogate(c) ? U'\uFFFD' : char32_t{c}, size_t{1});
      i += 1;
    }
  }
}

// The pen positions of [from, to) whose band can reach the sink's bounds: a line of any length
// then costs no more than the part that crosses them, and stays within the coordinates the
// rasteriser takes (it draws nothing of an outline far larger). False when none can.
bool ClipBandToSink(const text::LineBand& band, const text::Rotation& rotation, int x, int y,
                    const TRect& bounds, int& from, int& to) {
  // Works in doubles so that solving for pen positions over a huge range cannot overflow.
  double lo = std::min(from, to), hi = std::max(from, to);
  // The band lies within margin of the line through the reference point along the baseline.
  const double margin = std::abs(band.Top) + band.Thickness + 2.0;
  double stepX = 0, stepY = 0;
  // The step is where one pixel along the unturned baseline goes after rotation.
  rotation.Apply(1, 0, stepX, stepY);
  // Solves origin + t × step ∈ [low - margin, high + margin] for t and narrows lo..hi to the
  // result. Example: unturned, x = 4, Left 0, Right 64 keeps t from 0 up to 60 + margin, however
  // long the line.
  const auto keep = [&](double origin, double step, double low, double high) {
    low -= margin + origin;
    high += margin - origin;
    // If the line does not move along this axis, it lies entirely inside the bounds or entirely
    // outside. Setting hi below lo marks "outside".
    if (std::abs(step) < 1e-9) {
      if (low > 0 || high < 0) hi = lo - 1;
      return;
    }
    const double a = low / step, b = high / step;
    lo = std::max(lo, std::min(a, b));
    hi = std::min(hi, std::max(a, b));
  };
  keep(x, stepX, bounds.Left, bounds.Right);
  keep(y, stepY, bounds.Top, bounds.Bottom);
  if (lo >= hi) return false;
  // Rounds outwards to whole pixels. from and to come back in ascending order even if they were
  // given descending.
  from = static_cast<int>(std::floor(lo));
  to = static_cast<int>(std::ceil(hi));
  return from < to;
}

void FillBand(const text::LineBand& band, int from, int to, const text::Rotation& rotation,
              bool antialiased, int x, int y, GlyphSink& sink) {
  // An empty range draws nothing, and so does a band whose pen range cannot reach the sink's
  // bounds.
  if (from == to || !ClipBandToSink(band, rotation, x, y, sink.Bounds(), from, to)) return;
  // FreeType outline coordinates are 26.6 fixed point, 64 units to a pixel.
  constexpr FT_Pos kOne = 64;
  text::RectOutline rect;
  // The band's rows are counted downwards from the reference point, while outline y grows upwards,
  // so both edges are negated.
  rect.Add(std::min(from, to) * kOne, -(band.Top + band.Thickness) * kOne,
           std::max(from, to) * kOne, -band.Top * kOne);
  text::RenderOutlineSpans(rect.Outline(), rotation, antialiased, x, y, sink);
}

// Where the baseline origin of the glyph at pen lands relative to the reference point.
TPoint GlyphOrigin(const text::Rotation& rotation, int pen, int ascent) {
  // The unturned case skips rounding, so pen and ascent come through exact.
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
  // One entry per UTF-16 unit. Both units of a pair get the pair's right edge, and empty text
  // gives an empty vector.
  std::vector<int> extents(text.size());
  int right = 0;
  ForEachCharacter(text, [&](size_t index, char32_t code, size_t units) {
    right += scaled.Advance(code) + extraSpacing;
    for (size_t u = 0; u < units; ++u) extents[index + u] = right;
  });
  return extents;
}

int CharactersFitting(const TFont& font, StringView text, int width, int extraSpacing) {
  ScaledFont& scaled = FontRegistry::Instance().FontFor(font);
  size_t fitting = 0;
  bool full = false;
  // 64-bit, so a long run of advances is compared with width without wrapping.
  int64_t right = 0;
  ForEachCharacter(text, [&](size_t index, char32_t code, size_t units) {
    // After the first character that overflows, later ones are ignored, even if negative spacing
    // would bring the edge back within width.
    if (full) return;
    right += scaled.Advance(code) + extraSpacing;
    if (right > width) {
      full = true;
      return;
    }
    // Adding units counts both units of a pair, so a pair is kept whole.
    fitting = index + units;
  });
  return static_cast<int>(fitting);
}

int TextWidth(const TFont& font, StringView text, int extraSpacing) {
  ScaledFont& scaled = FontRegistry::Instance().FontFor(font);
  int width = 0;
  ForEachCharacter(
      text, [&](size_t, char32_t code, size_t) { width += scaled.Advance(code) + extraSpacing; });
  return width;
}

TSize TextExtent(const TFont& font, StringView text, int extraSpacing) {
  // The height is the cell height whatever the text, including empty text.
  return {TextWidth(font, text, extraSpacing), GetTextMetrics(font).Height};
}

void RenderText(const TFont& font, StringView text, int x, int y, const TextRenderOptions& options,
                GlyphSink& sink) {
  FontRegistry& registry = FontRegistry::Instance();
  ScaledFont& scaled = registry.FontFor(font);
  const bool antialiased = font.Antialiased();
  // Turned and anti-aliased glyphs are cached apart from upright and non-antialiased ones.
  text::GlyphSet& glyphs = registry.GlyphsFor(scaled, font.Orientation(), antialiased);
  const text::Rotation& rotation = glyphs.Turn();
  const int ascent = scaled.Metrics().Ascent;

  int pen = 0;
  ForEachCharacter(text, [&](size_t index, char32_t code, size_t units) {
    // Computed before the pen moves, so each glyph sits at the start of its own advance.
    const TPoint origin = GlyphOrigin(rotation, pen, ascent);
    sink.Glyph(glyphs.Glyph(code), x + origin.X, y + origin.Y);
    if (options.Advances != nullptr) {
      // Sums the advances of both units of a pair. ExtraSpacing is not added here.
      for (size_t u = 0; u < units; ++u) pen += options.Advances[index + u];
    } else {
      pen += scaled.Advance(code) + options.ExtraSpacing;
    }
  });

  const TFontStyles style = font.Style();
  if (style.Contains(fsUnderline)) {
    // Drawn after all glyphs, over the whole advance including trailing spaces, so a run of spaces
    // still shows its lines.
    FillBand(scaled.Underline(), 0, pen, rotation, antialiased, x, y, sink);
  }
  if (style.Contains(fsStrikeOut)) {
    FillBand(scaled.StrikeOut(), 0, pen, rotation, antialiased, x, y, sink);
  }
}

}  // namespace vcl
