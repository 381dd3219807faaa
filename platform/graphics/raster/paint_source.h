#pragma once
// What paints a pixel: a solid colour, a hatch or a pattern bitmap, repeated from an origin
// in device coordinates.

#include "platform/base/geometry.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/pixel.h"

namespace vcl {
class TBitmap;
}

namespace vcl::raster {

class PaintSource {
 public:
  static PaintSource None() { return PaintSource(Kind::None); }
  static PaintSource Solid(TPixel pixel);
  // Lines of style in foreground; the gaps in background when opaque, else untouched.
  static PaintSource Hatch(TBrushStyle style, TPixel foreground, TPixel background, bool opaque,
                           TPoint origin);
  static PaintSource Pattern(const TBitmap& pattern, TPoint origin);

  bool IsNone() const { return kind_ == Kind::None; }
  bool IsSolid() const { return kind_ == Kind::Solid; }
  TPixel SolidPixel() const { return pixel_; }
  // The pixel at device (x, y); false when the source leaves it untouched.
  bool Sample(int x, int y, TPixel& out) const;

 private:
  enum class Kind { None, Solid, Hatch, Pattern };
  explicit PaintSource(Kind kind) : kind_(kind) {}

  Kind kind_;
  TPixel pixel_ = 0;
  TPixel background_ = 0;
  bool opaque_ = false;
  TBrushStyle hatch_ = bsSolid;
  const TBitmap* pattern_ = nullptr;
  TPoint origin_;
};

// Whether the 8x8 hatch of style has a line at (x, y) (relative to the origin, any sign).
bool HatchBit(TBrushStyle style, int x, int y);

}  // namespace vcl::raster
