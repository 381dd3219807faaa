/*
 * Rasterises FreeType outlines into 8-bit coverage bitmaps and replays them into a GlyphSink.
 * Rotation precomputes cosine, sine and a 16.16 matrix for an angle. RasterizeOutline applies that
 * matrix, sizes a pixel-aligned box, renders grey or mono into a local buffer, expands mono bits
 * to 0 or 255 and records the covered span of each row. RectOutline builds outlines from
 * rectangles and holes, and EmitBitmap walks the recorded spans so a sink never receives a row's
 * empty ends.
 */
#include "platform/graphics/text/glyph_raster.h"

#include <cmath>
#include <numbers>

#include "platform/graphics/text/freetype_library.h"

namespace vcl::text {

namespace {

constexpr FT_Pos kOne = 64;  // one pixel in 26.6

// Clears the six fraction bits, which rounds towards negative infinity, so -10 becomes -64.
FT_Pos Floor(FT_Pos v) {
  return v & ~(kOne - 1);
}
// Rounds up to a whole pixel: 65 becomes 128, and 64 stays 64.
FT_Pos Ceil(FT_Pos v) {
  return Floor(v + kOne - 1);
}

// Converts to the 16.16 fixed point that FT_Matrix uses; 0.5 becomes 32768.
FT_Fixed ToFixed(double v) {
  return static_cast<FT_Fixed>(std::lround(v * 65536.0));
}

// An all-empty row ends with First and End both equal to Width, so it counts as empty.
std::vector<CoveredRun> CoveredRuns(const GlyphBitmap& bitmap) {
  std::vector<CoveredRun> runs(static_cast<size_t>(bitmap.Height));
  for (int row = 0; row < bitmap.Height; ++row) {
    const uint8_t* alpha = bitmap.Alpha.data() + static_cast<size_t>(row) * bitmap.Width;
    int first = 0;
    int last = bitmap.Width;
    while (first < last && alpha[first] == 0) ++first;
    while (last > first && alpha[last - 1] == 0) --last;
    runs[row] = {first, last};
  }
  return runs;
}

}  // namespace

Rotation::Rotation(int tenthsOfDegree) : tenths_(Normalized(tenthsOfDegree)) {
  // Quarter turns take exact values, so text at those angles is not skewed by rounding errors in
  // cos and sin.
  switch (tenths_) {
    case 0:
      cos_ = 1, sin_ = 0;
      break;
    case 900:
      cos_ = 0, sin_ = 1;
      break;
    case 1800:
      cos_ = -1, sin_ = 0;
      break;
    case 2700:
      cos_ = 0, sin_ = -1;
      break;
    default: {
      const double radians = tenths_ * std::numbers::pi / 1800.0;
      cos_ = std::cos(radians);
      sin_ = std::sin(radians);
    }
  }
  // The rows (cos, -sin) and (sin, cos) rotate counter-clockwise in FreeType's y-up space.
  matrix_ = {ToFixed(cos_), ToFixed(-sin_), ToFixed(sin_), ToFixed(cos_)};
}

// In y-down device space, the baseline vector (10, 0) at 900 tenths gives (0, -10), straight up
// the screen.
void Rotation::Apply(double u, double v, double& dx, double& dy) const {
  dx = u * cos_ + v * sin_;
  dy = -u * sin_ + v * cos_;
}

GlyphBitmap RasterizeOutline(FT_Outline& outline, const Rotation& rotation, bool antialiased) {
  GlyphBitmap bitmap;
  // An outline with no points, such as a space, gives a zero-sized bitmap with no rows.
  if (outline.n_points == 0) return bitmap;
  // Rotating before the box is taken makes the box bound the rotated shape.
  if (!rotation.IsIdentity()) FT_Outline_Transform(&outline, &rotation.Matrix());
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  // The box is widened to whole pixels so the glyph keeps its position on the grid; xMin -10 and
  // xMax 330 become -64 and 384, a width of 7 pixels.
  box.xMin = Floor(box.xMin);
  box.yMin = Floor(box.yMin);
  box.xMax = Ceil(box.xMax);
  box.yMax = Ceil(box.yMax);
  const int width = static_cast<int>((box.xMax - box.xMin) / kOne);
  const int height = static_cast<int>((box.yMax - box.yMin) / kOne);
  if (width <= 0 || height <= 0) return bitmap;
  // Moving the box corner to the origin puts the whole shape inside the buffer, which starts at
  // (0, 0).
  FT_Outline_Translate(&outline, -box.xMin, -box.yMin);

  // Mono rows pack eight pixels per byte, rounded up, so a width of 9 needs a pitch of 2.
  const int pitch = antialiased ? width : (width + 7) / 8;
  std::vector<uint8_t> raster(static_cast<size_t>(pitch) * height);
  FT_Bitmap target{};
  target.rows = static_cast<unsigned>(height);
  target.width = static_cast<unsigned>(width);
  target.pitch = pitch;
  target.buffer = raster.data();
  target.num_grays = antialiased ? 256 : 2;
  target.pixel_mode = antialiased ? FT_PIXEL_MODE_GRAY : FT_PIXEL_MODE_MONO;
  // If rasterising fails, the bitmap is returned still empty, because its position and size are
  // set only after success.
  if (FT_Outline_Get_Bitmap(FreeTypeLibrary(), &outline, &target) != 0) return bitmap;

  bitmap.Left = static_cast<int>(box.xMin / kOne);
  // Top is the negated box top, which turns y-up pixels into a y-down offset from the origin.
  bitmap.Top = -static_cast<int>(box.yMax / kOne);
  bitmap.Width = width;
  bitmap.Height = height;
  if (antialiased) {
    bitmap.Alpha = std::move(raster);
  } else {
    bitmap.Alpha.resize(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
      const uint8_t* bits = raster.data() + static_cast<size_t>(row) * pitch;
      for (int col = 0; col < width; ++col) {
        // Mono bits start at the high bit, so column 0 is bit 0x80 of its byte.
        const bool on = (bits[col >> 3] & (0x80 >> (col & 7))) != 0;
        bitmap.Alpha[static_cast<size_t>(row) * width + col] = on ? 255 : 0;
      }
    }
  }
  bitmap.Rows = CoveredRuns(bitmap);
  return bitmap;
}

// The corners run clockwise in y-up coordinates and holes run the other way, so under FreeType's
// non-zero fill a hole cancels the rectangle it lies in.
void RectOutline::Add(FT_Pos left, FT_Pos bottom, FT_Pos right, FT_Pos top) {
  AddContour({{left, bottom}, {left, top}, {right, top}, {right, bottom}});
}

void RectOutline::AddHole(FT_Pos left, FT_Pos bottom, FT_Pos right, FT_Pos top) {
  AddContour({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

void RectOutline::AddContour(std::initializer_list<FT_Vector> corners) {
  for (const FT_Vector& corner : corners) {
    points_.push_back(corner);
    tags_.push_back(FT_CURVE_TAG_ON);
  }
  // FT_Outline stores contour ends as short point indices.
  contourEnds_.push_back(static_cast<short>(points_.size() - 1));
}

// The outline points at the vectors' current storage, so it must be fetched again after any Add or
// AddHole, since these may move that storage.
FT_Outline& RectOutline::Outline() {
  outline_.n_points = static_cast<short>(points_.size());
  outline_.n_contours = static_cast<short>(contourEnds_.size());
  outline_.points = points_.data();
  outline_.tags = tags_.data();
  outline_.contours = contourEnds_.data();
  outline_.flags = FT_OUTLINE_NONE;
  return outline_;
}

// Rows with an empty run are skipped, so blank rows cause no Coverage calls and every call has a
// positive count.
void EmitBitmap(const GlyphBitmap& bitmap, int x, int y, GlyphSink& sink) {
  for (int row = 0; row < bitmap.Height; ++row) {
    const CoveredRun run = bitmap.Rows[row];
    if (run.First < run.End) {
      const uint8_t* alpha = bitmap.Alpha.data() + static_cast<size_t>(row) * bitmap.Width;
      sink.Coverage(x + bitmap.Left + run.First, y + bitmap.Top + row, run.End - run.First,
                    alpha + run.First);
    }
  }
}

}  // namespace vcl::text

namespace vcl {

// The default glyph drawing feeds the bitmap back, row by row, into this sink's own Coverage.
void GlyphSink::Glyph(const text::GlyphBitmap& bitmap, int x, int y) {
  text::EmitBitmap(bitmap, x, y, *this);
}

}  // namespace vcl
