#pragma once
// Measuring and rendering text with a TFont. Faces come from fontconfig and FreeType, except the
// built-in box test font.
//
// The box test font ("ZKT Box Test") makes layout exact. With a cell height H (the font's Height
// when positive, its negated Height when negative, never less than 2):
//   advance of every character     = W = max(2, H / 2), integer division; a tab advances W too
//   Ascent = H - H / 4, Descent = H / 4, InternalLeading = 0, ExternalLeading = 0
//   AveCharWidth = MaxCharWidth = W
//   glyph of every character but space = a 1-pixel frame around the W x H cell; space draws nothing
// Bold and italic do not change it; rotation turns it about the reference point like any font.
// Underline: the row Ascent + 1 (at most Height - 1); strike-out: the row Ascent / 2.

#include <climits>
#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/ustring.h"
#include "platform/graphics/font.h"

namespace vcl {

namespace text {
struct GlyphBitmap;
}

struct TTextMetric {
  int Height, Ascent, Descent, InternalLeading, ExternalLeading, AveCharWidth, MaxCharWidth;
  bool Outline;
};

// Receives rendered coverage, one horizontal run of device pixels at a time (alpha 0..255;
// 0/255 only when anti-aliasing is off). The canvas clips and composites.
class GlyphSink {
 public:
  virtual ~GlyphSink() = default;
  virtual void Coverage(int x, int y, int count, const uint8_t* alpha) = 0;
  // A whole glyph or line placed with its origin at (x, y); by default its rows go to Coverage.
  virtual void Glyph(const text::GlyphBitmap& bitmap, int x, int y);
  // Where coverage can land at all; underlines and strike-outs are drawn only as far as that.
  virtual TRect Bounds() const { return {INT_MIN / 4, INT_MIN / 4, INT_MAX / 4, INT_MAX / 4}; }
};

struct TextRenderOptions {
  int ExtraSpacing = 0;
  // Per UTF-16 unit, as ExtTextOut's dx; when given, ExtraSpacing is not added.
  const int* Advances = nullptr;
};

// All functions are safe to call from the UI thread only; they share one process-wide glyph cache.
const TTextMetric& GetTextMetrics(const TFont& font);
int TextWidth(const TFont& font, StringView text, int extraSpacing = 0);
TSize TextExtent(const TFont& font, StringView text, int extraSpacing = 0);  // cy = metric Height
// Right edge of each character, for fitting a width (cumulative extents).
std::vector<int> CumulativeExtents(const TFont& font, StringView text, int extraSpacing = 0);
// How many UTF-16 units from the start fit in width: the characters whose right edge is at most
// width, up to the first that is not. A character beyond the BMP counts whole or not at all.
int CharactersFitting(const TFont& font, StringView text, int width, int extraSpacing = 0);
// Draws text whose reference point (top-left of the character cell, before rotation) is (x, y);
// rotated by font.Orientation() about that point; underline and strike-out included.
void RenderText(const TFont& font, StringView text, int x, int y, const TextRenderOptions& options,
                GlyphSink& sink);

}  // namespace vcl
