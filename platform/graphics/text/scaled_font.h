#pragma once
// A font at one size and style: its metrics, the advance of each character and its glyphs.

#include "platform/graphics/text/glyph_raster.h"
#include "platform/graphics/text/text_engine.h"

namespace vcl::text {

// A horizontal band of the cell, in pixels from the cell top.
struct LineBand {
  int Top = 0;
  int Thickness = 1;
};

class ScaledFont {
 public:
  virtual ~ScaledFont() = default;

  virtual const TTextMetric& Metrics() const = 0;
  virtual LineBand Underline() const = 0;
  virtual LineBand StrikeOut() const = 0;
  // Whole pixels, the same whatever the rotation and the quality.
  virtual int Advance(char32_t ch) = 0;
  // The glyph drawn about its baseline origin.
  virtual GlyphBitmap Render(char32_t ch, const Rotation& rotation, bool antialiased) = 0;
};

}  // namespace vcl::text
