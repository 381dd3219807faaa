#pragma once
// A shape rendered as labels before it is painted, so that its outline and interior cover each
// pixel once even where they overlap (the outline wins).

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/base/geometry.h"

namespace vcl::raster {

enum class Ink : uint8_t { None, Brush, Pen, PenGap };

class Coverage {
 public:
  // area: the device rectangle worth rendering (the shape's bounds clipped to the clip's).
  explicit Coverage(const TRect& area)
      : area_(area.IsEmpty() ? TRect{} : area),
        labels_(static_cast<size_t>(area_.Width()) * static_cast<size_t>(area_.Height())) {}

  const TRect& Area() const { return area_; }
  int Top() const { return area_.Top; }
  int Bottom() const { return area_.Bottom; }

  // Labels [x0, x1) of row y; Brush never overwrites the pen's labels.
  void Span(int y, int x0, int x1, Ink ink) {
    if (y < area_.Top || y >= area_.Bottom) return;
    x0 = std::max(x0, area_.Left);
    x1 = std::min(x1, area_.Right);
    if (x1 <= x0) return;
    Ink* const first = Row(y) + (x0 - area_.Left);
    Ink* const last = first + (x1 - x0);
    if (ink != Ink::Brush) {
      std::fill(first, last, ink);
      return;
    }
    for (Ink* label = first; label != last; ++label)
      *label = *label == Ink::None ? Ink::Brush : *label;
  }
  // The end of the run of equal labels of row y that starts at column x (inside the area),
  // found eight labels at a time.
  int RunEnd(int y, int x) const {
    static_assert(std::endian::native == std::endian::little && sizeof(Ink) == 1);
    const Ink* row = Row(y);
    const int width = area_.Width(), start = x - area_.Left;
    const uint64_t run = 0x0101010101010101ULL * static_cast<uint8_t>(row[start]);
    int end = start + 1;
    for (; end + 8 <= width; end += 8) {
      uint64_t labels;
      std::memcpy(&labels, row + end, sizeof labels);
      if (const uint64_t differ = labels ^ run)
        return area_.Left + end + std::countr_zero(differ) / 8;
    }
    while (end < width && row[end] == row[start]) ++end;
    return area_.Left + end;
  }
  Ink* Row(int y) { return &labels_[static_cast<size_t>(y - area_.Top) * area_.Width()]; }
  const Ink* Row(int y) const {
    return &labels_[static_cast<size_t>(y - area_.Top) * area_.Width()];
  }

 private:
  TRect area_;
  std::vector<Ink> labels_;
};

}  // namespace vcl::raster
