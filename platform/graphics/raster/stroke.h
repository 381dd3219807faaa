#pragma once
// Lines drawn with a pen: width and dash pattern.

#include <functional>
#include <optional>
#include <span>

#include "platform/base/geometry.h"
#include "platform/graphics/pen.h"

namespace vcl::raster {

// Receives the pixels [x0, x1) of row y, as pen (gap false) or as a dash gap.
using StrokeSink = std::function<void(int y, int x0, int x1, bool gap)>;

class Stroker {
 public:
  // Lines are produced only where they can reach window (device clip bounds).
  Stroker(TPenStyle style, int width, const TRect& window, StrokeSink sink);
  // Whether lines of the pen have dash gaps.
  static bool HasGaps(TPenStyle style, int width);

  // The line from a to b without b. The dash pattern runs on from the previous line.
  void Line(TPoint a, TPoint b);
  // Lines through the points; closed adds the line back to the first point.
  void Lines(std::span<const TPoint> points, bool closed);

 private:
  void Plot(int x, int y, bool xMajor, bool gap);
  // Hands the pixels gathered into a run to the sink.
  void Flush();
  // Whether step (counted over all lines so far) falls in a gap of the dash pattern.
  bool InGap(long long step) const;

  int width_;
  std::span<const int> dashes_;
  int patternLength_ = 0;
  TRect window_;
  StrokeSink sink_;
  long long steps_ = 0;
  // Pixels of a thin line that follow each other along a row, gathered into one span.
  struct Run {
    int y = 0, x0 = 0, x1 = 0;
    bool gap = false;
  };
  std::optional<Run> run_;
};

}  // namespace vcl::raster
