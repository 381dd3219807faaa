/*
 * Keeps regions as band-ordered rectangle lists and computes with them. Combine sweeps both
 * operands top to bottom in slabs bounded by every band top and bottom. It merges each slab's
 * spans with CombineSpans and appends the result through BandWriter, which merges identical
 * touching bands so the output stays canonical. QuickCombine answers the cheap cases before any
 * sweep. FromData validates the classic byte layout and rebuilds the canonical form.
 * TRegionBuilder reaches the same form row by row.
 */
#include "platform/graphics/region.h"

#include <algorithm>
#include <optional>

namespace vcl {

namespace {

// A horizontal span [x0, x1).
struct Span {
  int x0, x1;
};

// Appends bands to a band-ordered list, merging a band into the previous one when they touch
// and hold the same spans.
class BandWriter {
 public:
  // lastStart_ is the index of the first rectangle of the last band written. Callers must give
  // bands top to bottom, each with sorted, disjoint spans.
  explicit BandWriter(std::vector<TRect>& rects) : rects_(rects) {}

  void Add(int top, int bottom, const std::vector<Span>& spans) {
    // An empty span list or an empty height writes nothing, so no empty band ever appears.
    if (spans.empty() || bottom <= top) return;
    if (CanExtendLastBand(top, spans)) {
      // Growing the previous band in place keeps one band for equal touching rows.
      for (size_t i = lastStart_; i < rects_.size(); ++i) rects_[i].Bottom = bottom;
      return;
    }
    lastStart_ = rects_.size();
    for (const Span& s : spans) rects_.push_back({s.x0, top, s.x1, bottom});
  }

 private:
  bool CanExtendLastBand(int top, const std::vector<Span>& spans) const {
    // lastStart_ >= size covers the empty list, where there is no band to extend.
    if (lastStart_ >= rects_.size() || rects_.back().Bottom != top) return false;
    if (rects_.size() - lastStart_ != spans.size()) return false;
    for (size_t i = 0; i < spans.size(); ++i) {
      const TRect& r = rects_[lastStart_ + i];
      if (r.Left != spans[i].x0 || r.Right != spans[i].x1) return false;
    }
    return true;
  }

  std::vector<TRect>& rects_;
  size_t lastStart_ = 0;
};

// The bands of a band-ordered list, walked top to bottom.
class BandCursor {
 public:
  // A band is the run of consecutive rectangles sharing one Top; start_ and end_ delimit it. Top
  // and Bottom need !Done().
  explicit BandCursor(const std::vector<TRect>& rects) : rects_(rects) { FindEnd(); }

  bool Done() const { return start_ >= rects_.size(); }
  int Top() const { return rects_[start_].Top; }
  int Bottom() const { return rects_[start_].Bottom; }
  void Next() {
    start_ = end_;
    FindEnd();
  }
  // The spans of the band, or none when the band does not cover y.
  void SpansAt(int y, std::vector<Span>& out) const {
    out.clear();
    if (Done() || y < Top() || y >= Bottom()) return;
    for (size_t i = start_; i < end_; ++i) out.push_back({rects_[i].Left, rects_[i].Right});
  }

 private:
  void FindEnd() {
    end_ = start_;
    while (end_ < rects_.size() && rects_[end_].Top == rects_[start_].Top) ++end_;
  }

  const std::vector<TRect>& rects_;
  size_t start_ = 0;
  size_t end_ = 0;
};

// Truth table of the mode for a point inside a and/or b; RGN_COPY keeps a, and an unknown mode
// gives false.
bool Apply(TRegionCombineMode mode, bool a, bool b) {
  switch (mode) {
    case RGN_AND:
      return a && b;
    case RGN_OR:
      return a || b;
    case RGN_XOR:
      return a != b;
    case RGN_DIFF:
      return a && !b;
    case RGN_COPY:
      return a;
  }
  return false;
}

// Combines two sorted lists of disjoint spans by walking their edges in order.
void CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, TRegionCombineMode mode,
                  std::vector<Span>& out) {
  out.clear();
  size_t ia = 0, ib = 0;
  bool inA = false, inB = false;
  int openedAt = 0;
  bool open = false;
  // Each span gives two edges: an even index is its x0 (entering), an odd index is its x1
  // (leaving). An exhausted list reports INT32_MAX so only the other list advances.
  while (ia < a.size() * 2 || ib < b.size() * 2) {
    const int xa = ia < a.size() * 2 ? (ia % 2 ? a[ia / 2].x1 : a[ia / 2].x0) : INT32_MAX;
    const int xb = ib < b.size() * 2 ? (ib % 2 ? b[ib / 2].x1 : b[ib / 2].x0) : INT32_MAX;
    const int x = std::min(xa, xb);
    // Edges of both lists at the same x are taken in one step. With a = [0, 5) and b = [5, 9)
    // under RGN_OR, at x = 5 inA turns false and inB true in the same step, so the output stays
    // [0, 9).
    if (xa == x) inA = (ia++ % 2) == 0;
    if (xb == x) inB = (ib++ % 2) == 0;
    const bool inside = Apply(mode, inA, inB);
    if (inside && !open) {
      // A span that starts where the last output span ended is joined to it, so output spans never
      // touch. This happens, for example, when one input holds [0, 5) and [5, 9).
      if (!out.empty() && out.back().x1 == x) {
        openedAt = out.back().x0;
        out.pop_back();
      } else {
        openedAt = x;
      }
      open = true;
    } else if (!inside && open) {
      out.push_back({openedAt, x});
      open = false;
    }
  }
}

// Starts from a default TRect; an empty list returns it unchanged.
TRect BoundsOf(const std::vector<TRect>& rects) {
  TRect bounds;
  for (const TRect& r : rects) bounds = UnionRect(bounds, r);
  return bounds;
}

// Little-endian: the bytes 20 00 00 00 give 32. Assembly is done in unsigned arithmetic so the top
// byte never shifts into a sign bit before the final cast.
int32_t ReadInt32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 |
                              static_cast<uint32_t>(p[3]) << 24);
}

void WriteInt32(std::vector<uint8_t>& out, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  // Lowest byte first, the reverse of ReadInt32.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

[[noreturn]] void BadRegionData(const char* why) {
  throw EInvalidGraphic(u"Invalid region data: " + AsciiToString(why));
}

// Four 32-bit header fields plus the 16-byte bounding rectangle.
constexpr size_t kHeaderSize = 32;
constexpr size_t kRectSize = 16;

}  // namespace

TRegion::TRegion(const TRect& rect) {
  // An empty rectangle leaves rects_ empty, so IsEmpty() is true and bounds_ stays default.
  if (rect.IsEmpty()) return;
  rects_.push_back(rect);
  bounds_ = rect;
}

// The caller must give band order; bounds are recomputed from the rectangles.
TRegion::TRegion(std::vector<TRect> bandOrderedRects)
    : rects_(std::move(bandOrderedRects)), bounds_(BoundsOf(rects_)) {}

// The answers that need no walk over the bands: an empty side, sides that do not meet, or an
// intersection with a rectangle that holds the other side (window clips are mostly one
// rectangle). Nothing when the bands must be walked.
std::optional<TRegion> TRegion::QuickCombine(const TRegion& a, const TRegion& b,
                                             TRegionCombineMode mode) {
  const bool apart = IntersectRect(a.bounds_, b.bounds_).IsEmpty();
  switch (mode) {
    case RGN_AND:
      if (apart) return TRegion();
      // Two single rectangles intersect to one rectangle.
      if (a.rects_.size() == 1 && b.rects_.size() == 1)
        return TRegion(IntersectRect(a.bounds_, b.bounds_));
      // A single rectangle that covers b's bounds leaves b unchanged; the next line is the same
      // case with the sides swapped.
      if (a.rects_.size() == 1 && IntersectRect(a.bounds_, b.bounds_) == b.bounds_) return b;
      if (b.rects_.size() == 1 && IntersectRect(a.bounds_, b.bounds_) == a.bounds_) return a;
      return std::nullopt;
    case RGN_DIFF:
      if (a.IsEmpty()) return TRegion();
      if (apart) return a;
      // A single rectangle covering all of a removes all of it.
      if (b.rects_.size() == 1 && IntersectRect(a.bounds_, b.bounds_) == a.bounds_)
        return TRegion();
      return std::nullopt;
    case RGN_OR:
    case RGN_XOR:
      if (a.IsEmpty()) return b;
      if (b.IsEmpty()) return a;
      return std::nullopt;
    case RGN_COPY:
      return a;
  }
  return std::nullopt;
}

TRegion TRegion::Combine(const TRegion& a, const TRegion& b, TRegionCombineMode mode) {
  if (std::optional<TRegion> quick = QuickCombine(a, b, mode)) return *std::move(quick);
  std::vector<TRect> result;
  BandWriter writer(result);
  BandCursor ca(a.rects_), cb(b.rects_);
  std::vector<Span> sa, sb, combined;
  // y is the top of the current slab and starts at INT32_MIN, so the first pass only moves y to
  // the first band boundary. Trace: a holds rows [0, 10) and b holds rows [5, 20). This gives y =
  // 0, then the slab [0, 5) from a alone, [5, 10) from both, and [10, 20) from b alone once a's
  // band is passed.
  int y = INT32_MIN;
  while (!ca.Done() || !cb.Done()) {
    // Skip bands that end at or above y.
    if (!ca.Done() && ca.Bottom() <= y) {
      ca.Next();
      continue;
    }
    if (!cb.Done() && cb.Bottom() <= y) {
      cb.Next();
      continue;
    }
    const int nextA = ca.Done() ? INT32_MAX : (ca.Top() > y ? ca.Top() : ca.Bottom());
    const int nextB = cb.Done() ? INT32_MAX : (cb.Top() > y ? cb.Top() : cb.Bottom());
    // The nearest coming Top of a band not yet entered, or the Bottom of a band already entered,
    // ends the slab.
    const int yNext = std::min(nextA, nextB);
    if (y != INT32_MIN) {
      ca.SpansAt(y, sa);
      cb.SpansAt(y, sb);
      // Slabs where neither side has a band are gaps and write nothing.
      if (!sa.empty() || !sb.empty()) {
        CombineSpans(sa, sb, mode, combined);
        writer.Add(y, yNext, combined);
      }
    }
    y = yNext;
  }
  return TRegion(std::move(result));
}

TRegionKind TRegion::Kind() const {
  if (rects_.empty()) return NULLREGION;
  return rects_.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool TRegion::PtInRegion(int x, int y) const {
  if (!bounds_.Contains({x, y})) return false;
  // Bottom never decreases in band order, so a binary search finds the first rectangle ending
  // below y. The scan then stops at the first rectangle starting below y, which keeps it within
  // one band.
  auto it = std::partition_point(rects_.begin(), rects_.end(),
                                 [y](const TRect& r) { return r.Bottom <= y; });
  for (; it != rects_.end() && it->Top <= y; ++it)
    if (x >= it->Left && x < it->Right) return true;
  return false;
}

bool TRegion::RectInRegion(const TRect& rect) const {
  if (rect.IsEmpty() || IntersectRect(rect, bounds_).IsEmpty()) return false;
  auto it = std::partition_point(rects_.begin(), rects_.end(),
                                 [&](const TRect& r) { return r.Bottom <= rect.Top; });
  // Here the scan runs through every band that overlaps the rows of rect.
  for (; it != rects_.end() && it->Top < rect.Bottom; ++it)
    if (!IntersectRect(*it, rect).IsEmpty()) return true;
  return false;
}

bool TRegion::ContainsRect(const TRect& rect) const {
  if (rect.IsEmpty()) return true;
  // rect is contained exactly when nothing of it is left after removing the region.
  return Combine(TRegion(rect), *this, RGN_DIFF).IsEmpty();
}

TRegion& TRegion::Offset(int dx, int dy) {
  for (TRect& r : rects_) r = OffsetRect(r, dx, dy);
  // An empty region's bounds stay default rather than being moved.
  if (!rects_.empty()) bounds_ = OffsetRect(bounds_, dx, dy);
  return *this;
}

TRegion TRegion::Offsetted(int dx, int dy) const {
  TRegion copy = *this;
  return copy.Offset(dx, dy);
}

std::vector<uint8_t> TRegion::Data() const {
  std::vector<uint8_t> out;
  // Header fields: header size, type 1, rectangle count, byte size of the rectangles and the
  // bounds; then each rectangle as Left, Top, Right, Bottom.
  out.reserve(kHeaderSize + rects_.size() * kRectSize);
  WriteInt32(out, static_cast<int32_t>(kHeaderSize));
  WriteInt32(out, 1);
  WriteInt32(out, static_cast<int32_t>(rects_.size()));
  WriteInt32(out, static_cast<int32_t>(rects_.size() * kRectSize));
  for (int v : {bounds_.Left, bounds_.Top, bounds_.Right, bounds_.Bottom}) WriteInt32(out, v);
  for (const TRect& r : rects_)
    for (int v : {r.Left, r.Top, r.Right, r.Bottom}) WriteInt32(out, v);
  return out;
}

TRegion TRegion::FromData(std::span<const uint8_t> data) {
  if (data.size() < kHeaderSize) BadRegionData("shorter than its header");
  // The byte-size and bounding-rectangle fields are never read; bounds are recomputed from the
  // rectangles, and bytes after the last rectangle are ignored.
  if (ReadInt32(&data[0]) != static_cast<int32_t>(kHeaderSize)) BadRegionData("header size");
  if (ReadInt32(&data[4]) != 1) BadRegionData("not a rectangle list");
  const int32_t count = ReadInt32(&data[8]);
  // Dividing the bytes left, rather than multiplying count by 16, keeps the check from overflowing
  // for huge counts.
  if (count < 0 || static_cast<size_t>(count) > (data.size() - kHeaderSize) / kRectSize)
    BadRegionData("rectangle count exceeds the data");
  std::vector<TRect> rects;
  rects.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t* p = &data[kHeaderSize + static_cast<size_t>(i) * kRectSize];
    const TRect r{ReadInt32(p), ReadInt32(p + 4), ReadInt32(p + 8), ReadInt32(p + 12)};
    if (r.IsEmpty()) BadRegionData("empty rectangle");
    if (!rects.empty()) {
      const TRect& prev = rects.back();
      const bool sameBand = r.Top == prev.Top;
      // Within a band, rectangles must share Bottom and may touch but not overlap; a new band must
      // start at or below the previous bottom.
      if (sameBand ? (r.Bottom != prev.Bottom || r.Left < prev.Right) : r.Top < prev.Bottom)
        BadRegionData("rectangles out of band order");
    }
    rects.push_back(r);
  }
  // Canonical form: merge touching spans and identical touching bands.
  std::vector<TRect> canonical;
  BandWriter writer(canonical);
  std::vector<Span> spans;
  for (size_t i = 0; i < rects.size();) {
    spans.clear();
    size_t j = i;
    for (; j < rects.size() && rects[j].Top == rects[i].Top; ++j) {
      // Touching spans of a band, such as [0, 4) and [4, 8), become the single span [0, 8).
      if (!spans.empty() && spans.back().x1 == rects[j].Left)
        spans.back().x1 = rects[j].Right;
      else
        spans.push_back({rects[j].Left, rects[j].Right});
    }
    // Each group holds at least one rectangle, so spans is never empty here.
    writer.Add(rects[i].Top, rects[i].Bottom, spans);
    i = j;
  }
  return TRegion(std::move(canonical));
}

void TRegionBuilder::BeginRow(int y) {
  // Only the first row may have any y; every later row needs a greater y.
  if (started_ && y <= rowY_) throw EInvalidOperation(u"Region rows must come top to bottom");
  started_ = true;
  FlushRow();
  rowY_ = y;
  inRow_ = true;
}

void TRegionBuilder::AddSpan(int x0, int x1) {
  if (x1 <= x0) return;
  // Spans arrive left to right, so only the last span can touch or overlap the new one; it absorbs
  // it by growing its right end.
  if (!row_.empty() && x0 <= row_.back()) {
    row_.back() = std::max(row_.back(), x1);
    return;
  }
  row_.push_back(x0);
  row_.push_back(x1);
}

void TRegionBuilder::FlushRow() {
  if (!inRow_) return;
  inRow_ = false;
  // A row with no spans writes nothing, and it leaves a gap, so the next row cannot extend the
  // band above.
  if (row_.empty()) return;
  const size_t n = row_.size() / 2;
  // The last band may be extended only when it is still the tail of rects_, ends exactly at this
  // row and holds the same spans. For example, rows 3 and 4 that are both [2, 7) become the single
  // rectangle {2, 3, 7, 5}.
  const bool extends = lastBandEnd_ == rects_.size() && lastBandEnd_ - lastBandStart_ == n &&
                       n > 0 && rects_.back().Bottom == rowY_ && [&] {
                         for (size_t i = 0; i < n; ++i) {
                           const TRect& r = rects_[lastBandStart_ + i];
                           if (r.Left != row_[2 * i] || r.Right != row_[2 * i + 1]) return false;
                         }
                         return true;
                       }();
  if (extends) {
    for (size_t i = lastBandStart_; i < lastBandEnd_; ++i) rects_[i].Bottom = rowY_ + 1;
  } else {
    lastBandStart_ = rects_.size();
    for (size_t i = 0; i < n; ++i)
      rects_.push_back({row_[2 * i], rowY_, row_[2 * i + 1], rowY_ + 1});
    lastBandEnd_ = rects_.size();
  }
  row_.clear();
}

TRegion TRegionBuilder::Finish() {
  FlushRow();
  TRegion region(std::move(rects_));
  // Clearing the moved-from vector and resetting the band indices and started_ lets the builder be
  // reused for a new region.
  rects_.clear();
  lastBandStart_ = lastBandEnd_ = 0;
  started_ = false;
  return region;
}

}  // namespace vcl
