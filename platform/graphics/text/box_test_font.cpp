/*
 * Builds a synthetic font whose every character but the space is drawn as a hollow rectangle one
 * pixel thick, with all metrics derived from the height alone so that tests can predict each
 * pixel.
 */
#include "platform/graphics/text/box_test_font.h"

#include <algorithm>
#include <cstdlib>

namespace vcl::text {

namespace {
constexpr FT_Pos kOne = 64;
}

BoxTestFont::BoxTestFont(int fontHeight) {
  // A fontHeight of -12 gives height 12, width 6, Descent 3 and Ascent 9; heights 0 and 1 become
  // 2.
  const int height = std::max(2, std::abs(fontHeight));
  const int width = std::max(2, height / 2);
  metrics_.Height = height;
  metrics_.Descent = height / 4;
  metrics_.Ascent = height - metrics_.Descent;
  metrics_.InternalLeading = 0;
  metrics_.ExternalLeading = 0;
  metrics_.AveCharWidth = width;
  metrics_.MaxCharWidth = width;
  metrics_.Outline = false;
}

LineBand BoxTestFont::Underline() const {
  // The band sits at row Ascent + 1 but never past the cell's last row; with height 2 (Ascent 2)
  // it is row 1.
  return {std::min(metrics_.Ascent + 1, metrics_.Height - 1), 1};
}

LineBand BoxTestFont::StrikeOut() const {
  return {metrics_.Ascent / 2, 1};
}

GlyphBitmap BoxTestFont::Render(char32_t ch, const Rotation& rotation, bool antialiased) {
  if (ch == U' ') return {};
  // The cell in outline space: the baseline origin is at the cell's left, Ascent below its top.
  const FT_Pos left = 0;
  // kOne is one pixel in FreeType's 26.6 fixed-point outline units.
  const FT_Pos right = metrics_.AveCharWidth * kOne;
  const FT_Pos top = metrics_.Ascent * kOne;
  const FT_Pos bottom = -metrics_.Descent * kOne;
  RectOutline frame;
  frame.Add(left, bottom, right, top);
  // The hole is inset by one pixel on each side, which leaves the one-pixel frame.
  frame.AddHole(left + kOne, bottom + kOne, right - kOne, top - kOne);
  return RasterizeOutline(frame.Outline(), rotation, antialiased);
}

}  // namespace vcl::text
