#pragma once
// A shape rendered as labels before it is painted, so that its outline and interior cover each
// pixel once even where they overlap (the outline wins).

#include <cstdint>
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
    Ink* row = Row(y);
    for (int x = x0; x < x1; ++x) {
      Ink& label = row[x - area_.Left];
      if (ink == Ink::Brush && label != Ink::None) continue;
      label = ink;
    }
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
