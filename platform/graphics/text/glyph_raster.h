#pragma once
// Turns outlines into coverage bitmaps and hands bitmaps to a GlyphSink.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/graphics/text/text_engine.h"

namespace vcl::text {

// The covered part [First, End) of one bitmap row; empty (First == End) when the row has none.
struct CoveredRun {
  int First = 0, End = 0;
};

// Coverage of one glyph or line. (Left, Top) is the bitmap's top-left relative to the origin the
// outline was drawn about, in device pixels with y growing downwards.
struct GlyphBitmap {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::vector<uint8_t> Alpha;    // Width * Height, row by row from the top
  std::vector<CoveredRun> Rows;  // one per row: the row without its empty ends
};

// A counter-clockwise rotation by tenths of a degree, exact at the quarter turns.
class Rotation {
 public:
  explicit Rotation(int tenthsOfDegree);
  // The same angle within [0, 3600).
  static int Normalized(int tenthsOfDegree) { return ((tenthsOfDegree % 3600) + 3600) % 3600; }
  int Tenths() const { return tenths_; }
  bool IsIdentity() const { return tenths_ == 0; }
  // Device offset (y down) of the text-space vector (u along the baseline, v down from it).
  void Apply(double u, double v, double& dx, double& dy) const;
  const FT_Matrix& Matrix() const { return matrix_; }

 private:
  int tenths_;
  double cos_, sin_;
  FT_Matrix matrix_;
};

// Rasterises the outline (26.6 pixels, y up), rotated about its origin, and finds the covered
// part of each row. Modifies the outline.
GlyphBitmap RasterizeOutline(FT_Outline& outline, const Rotation& rotation, bool antialiased);

// An outline made of axis-aligned rectangles in 26.6 pixels, y up.
class RectOutline {
 public:
  void Add(FT_Pos left, FT_Pos bottom, FT_Pos right, FT_Pos top);
  // A rectangle cut out of one added before.
  void AddHole(FT_Pos left, FT_Pos bottom, FT_Pos right, FT_Pos top);
  FT_Outline& Outline();

 private:
  std::vector<FT_Vector> points_;
  std::vector<char> tags_;
  std::vector<short> contourEnds_;
  void AddContour(std::initializer_list<FT_Vector> corners);
  FT_Outline outline_{};
};

// Sends the bitmap, placed with its origin at (x, y), to the sink's Coverage row by row, skipping
// the empty ends of each row.
void EmitBitmap(const GlyphBitmap& bitmap, int x, int y, GlyphSink& sink);

}  // namespace vcl::text
