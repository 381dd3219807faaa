/*
 * Builds paint sources through named constructors that set only the fields their kind reads.
 * Sample then resolves any device pixel, tiling hatches and patterns from the source's origin.
 */
#include "platform/graphics/raster/paint_source.h"

#include "platform/graphics/bitmap.h"

namespace vcl::raster {

namespace {
// The remainder lies in [0, m) for either sign of v when m > 0; for example Mod(-3, 8) is 5, so
// tiles repeat to the left of and above the origin too.
int Mod(int v, int m) {
  const int r = v % m;
  return r < 0 ? r + m : r;
}
}  // namespace

PaintSource PaintSource::Solid(TPixel pixel) {
  PaintSource s(Kind::Solid);
  s.pixel_ = pixel;
  return s;
}

PaintSource PaintSource::Hatch(TBrushStyle style, TPixel foreground, TPixel background, bool opaque,
                               TPoint origin) {
  PaintSource s(Kind::Hatch);
  s.hatch_ = style;
  s.pixel_ = foreground;
  s.background_ = background;
  s.opaque_ = opaque;
  s.origin_ = origin;
  return s;
}

PaintSource PaintSource::Pattern(const TBitmap& pattern, TPoint origin) {
  PaintSource s(Kind::Pattern);
  s.pattern_ = &pattern;
  s.origin_ = origin;
  return s;
}

// Styles without a case, bsSolid among them, count every pixel as a line, so such a hatch paints
// its foreground everywhere.
bool HatchBit(TBrushStyle style, int x, int y) {
  x = Mod(x, 8);
  y = Mod(y, 8);
  switch (style) {
    case bsHorizontal:
      return y == 7;
    case bsVertical:
      return x == 7;
    case bsFDiagonal:
      return x == y;
    case bsBDiagonal:
      return x + y == 7;
    case bsCross:
      return x == 7 || y == 7;
    case bsDiagCross:
      return x == y || x + y == 7;
    default:
      return true;
  }
}

bool PaintSource::Sample(int x, int y, TPixel& out) const {
  switch (kind_) {
    case Kind::None:
      return false;
    case Kind::Solid:
      out = pixel_;
      return true;
    case Kind::Hatch:
      if (HatchBit(hatch_, x - origin_.X, y - origin_.Y)) {
        out = pixel_;
        return true;
      }
      out = background_;
      return opaque_;
    case Kind::Pattern:
      // The alpha mask is OR-ed into the pattern pixel, so patterns paint opaque colour and never
      // leave a pixel untouched.
      out = pattern_->ScanLine(
                Mod(y - origin_.Y, pattern_->Height()))[Mod(x - origin_.X, pattern_->Width())] |
            kAlphaMask;
      return true;
  }
  return false;
}

}  // namespace vcl::raster
