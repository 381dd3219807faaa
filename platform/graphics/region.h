#pragma once
// Regions: sets of pixels kept as band-ordered rectangle lists. The same regions clip painting,
// shape windows and hit-test shapes.
//
// Band order: the rectangles are sorted by top; rectangles of one band share top and bottom,
// are sorted by left and neither touch nor overlap; bands do not overlap vertically, and two
// touching bands never hold the same horizontal spans (they are merged). Each set of pixels
// therefore has exactly one representation, which makes equality a list comparison.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/geometry.h"

namespace vcl {

enum TRegionCombineMode { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
enum TPolyFillMode { ALTERNATE = 1, WINDING = 2 };
// What a region holds, with the classic values.
enum TRegionKind { NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };

class TRegion {
 public:
  TRegion() = default;
  // The rectangle, right and bottom excluded; empty rectangles give the empty region.
  explicit TRegion(const TRect& rect);

  static TRegion CreateRect(const TRect& rect) { return TRegion(rect); }
  // The shapes cover the same pixels as the canvas fills them with a null pen (see canvas.h):
  // one pixel less on the right and bottom than the bounding rectangle.
  static TRegion CreateEllipse(const TRect& bounds);
  static TRegion CreateRoundRect(const TRect& bounds, int ellipseWidth, int ellipseHeight);
  static TRegion CreatePolygon(std::span<const TPoint> points, TPolyFillMode mode);
  // Combines a and b; RGN_COPY gives a.
  static TRegion Combine(const TRegion& a, const TRegion& b, TRegionCombineMode mode);

  // Reads the classic region data layout: a 32-byte header (size of header = 32, type = 1,
  // rectangle count, byte size of the rectangles, bounding rectangle) then count rectangles
  // of four 32-bit little-endian integers, in band order. Raises EInvalidGraphic on any
  // inconsistency (short data, wrong header, empty or unordered rectangles).
  static TRegion FromData(std::span<const uint8_t> data);
  std::vector<uint8_t> Data() const;

  TRegionKind Kind() const;
  bool IsEmpty() const { return rects_.empty(); }
  const TRect& Bounds() const { return bounds_; }
  const std::vector<TRect>& Rects() const { return rects_; }
  bool PtInRegion(int x, int y) const;
  bool PtInRegion(TPoint p) const { return PtInRegion(p.X, p.Y); }
  // True when any pixel of rect lies in the region.
  bool RectInRegion(const TRect& rect) const;
  // True when every pixel of rect lies in the region (an empty rect is contained).
  bool ContainsRect(const TRect& rect) const;

  TRegion& Offset(int dx, int dy);
  TRegion Offsetted(int dx, int dy) const;

  friend bool operator==(const TRegion& a, const TRegion& b) { return a.rects_ == b.rects_; }

 private:
  friend class TRegionBuilder;
  explicit TRegion(std::vector<TRect> bandOrderedRects);
  static std::optional<TRegion> QuickCombine(const TRegion& a, const TRegion& b,
                                             TRegionCombineMode mode);

  std::vector<TRect> rects_;
  TRect bounds_;
};

// Builds a region one pixel row at a time, top to bottom, in time linear in the spans added:
// identical consecutive rows share one band.
class TRegionBuilder {
 public:
  // Starts row y; rows must come in increasing order (gaps are allowed), else
  // EInvalidOperation.
  void BeginRow(int y);
  // Adds [x0, x1) to the current row; spans of a row must come left to right. Touching or
  // overlapping spans are joined; empty spans are ignored.
  void AddSpan(int x0, int x1);
  TRegion Finish();

 private:
  void FlushRow();

  std::vector<TRect> rects_;
  std::vector<int> row_;  // x0, x1 pairs of the row being built
  int rowY_ = 0;
  bool started_ = false;
  bool inRow_ = false;
  size_t lastBandStart_ = 0;
  size_t lastBandEnd_ = 0;
};

}  // namespace vcl
