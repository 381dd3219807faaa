#pragma once
// The figures recorded between BeginPath and EndPath, in logical coordinates.

#include <vector>

#include "platform/base/geometry.h"
#include "platform/graphics/region.h"

namespace vcl {

struct PathFigure {
  std::vector<TPoint> Points;
  bool Closed = false;
};

struct CanvasPath {
  std::vector<PathFigure> Figures;
  // Pixels of text drawn into the path: filled as they are, stroked along their border.
  TRegion Glyphs;
  bool Recording = true;

  // The figure being extended, started at start when there is none open.
  PathFigure& OpenFigure(TPoint start);
  void AddClosed(std::vector<TPoint> points);
};

}  // namespace vcl
