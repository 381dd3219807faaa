/*
 * Lays out a grid of equal shapes and paints them. Cells works out the columns, rows and cell size
 * in 64-bit arithmetic from the settings and the control's size, caps the cell count, and clamps
 * the positions into int range. Paint fills the background unless Transparent, computes the
 * shape's points once, and draws them in every cell that is visible. Every int setter and
 * SetSetPerCount call GetChange only when the value actually changes.
 */
#include "controls/zkt_repeated_shape.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/base/published.h"
#include "platform/graphics/canvas.h"

namespace zkt {

using P = TZKTRepeatedShape;

VCL_IMPLEMENT_CLASS(TZKTRepeatedShape, TZKTBaseShape)

VCL_PUBLISH(TZKTRepeatedShape, p) {
  p.Int(u"ShapeWidth", &P::ShapeWidth, &P::SetShapeWidth).Default(20);
  p.Int(u"ShapeHeight", &P::ShapeHeight, &P::SetShapeHeight).Default(20);
  p.Int(u"HorOffset", &P::HorOffset, &P::SetHorOffset).Default(2);
  p.Int(u"VerOffset", &P::VerOffset, &P::SetVerOffset).Default(2);
  p.Int(u"HorCount", &P::HorCount, &P::SetHorCount).Default(5);
  p.Int(u"VerCount", &P::VerCount, &P::SetVerCount).Default(5);
  p.Bool(u"SetPerCount", &P::SetPerCount, &P::SetSetPerCount).Default(true);
}

TZKTRepeatedShape::TZKTRepeatedShape(vcl::TComponent* owner) : TZKTBaseShape(owner) {
  // 110 fits the defaults exactly: (110 - 4 x 2) / 5 = 20 per cell, which is the default
  // ShapeWidth.
  SetBounds(Left(), Top(), 110, 110);
}

void TZKTRepeatedShape::SetValue(int& field, int value) {
  // An unchanged value triggers no GetChange.
  if (field == value) return;
  field = value;
  GetChange(this);
}

void TZKTRepeatedShape::SetSetPerCount(bool value) {
  if (set_per_count_ == value) return;
  set_per_count_ = value;
  GetChange(this);
}

std::vector<vcl::TRect> TZKTRepeatedShape::Cells() const {
  // Counts and sizes below 1 count as 1; offsets below 0 as 0. The grid is worked out wide, so
  // stored counts, sizes and offsets near the integer limits cannot overflow it.
  const int64_t hOff = std::max(hor_offset_, 0), vOff = std::max(ver_offset_, 0);
  int64_t cols, rows, cw, ch;
  if (set_per_count_) {
    cols = std::max(hor_count_, 1);
    rows = std::max(ver_count_, 1);
    // The width left after the gaps is shared among the columns. Example: width 110, 5 columns and
    // offset 2 give (110 - 8) / 5 = 20; cells never get smaller than 1.
    cw = std::max<int64_t>(1, (Width() - (cols - 1) * hOff) / cols);
    ch = std::max<int64_t>(1, (Height() - (rows - 1) * vOff) / rows);
  } else {
    cw = std::max(shape_width_, 1);
    ch = std::max(shape_height_, 1);
    // Each cell takes up cw + hOff, and the last one needs no gap after it. Example: (110 + 2) /
    // (20 + 2) = 5 columns.
    cols = std::max<int64_t>(1, (Width() + hOff) / (cw + hOff));
    rows = std::max<int64_t>(1, (Height() + vOff) / (ch + vOff));
  }
  // No more cells than pixels, whatever the counts say, and never more than a million.
  constexpr int64_t kMostCells = int64_t{1} << 20;
  cols = std::min<int64_t>({cols, std::max(Width(), 1), kMostCells});
  // Rows are capped at kMostCells / cols, so rows x cols stays at or under 2^20. Example: 2000
  // columns allow at most 524 rows.
  rows = std::min<int64_t>({rows, std::max(Height(), 1), kMostCells / cols});
  // Positions and sizes are each at most INT_MAX / 2, so a cell's left plus its width stays within
  // int.
  const auto place = [](int64_t index, int64_t pitch) {
    return static_cast<int>(std::min<int64_t>(index * pitch, std::numeric_limits<int>::max() / 2));
  };
  const auto size = [](int64_t extent) {
    return static_cast<int>(std::min<int64_t>(extent, std::numeric_limits<int>::max() / 2));
  };
  std::vector<vcl::TRect> cells;
  cells.reserve(static_cast<size_t>(cols) * static_cast<size_t>(rows));
  for (int64_t row = 0; row < rows; ++row)
    for (int64_t col = 0; col < cols; ++col)
      cells.push_back(
          vcl::Bounds(place(col, cw + hOff), place(row, ch + vOff), size(cw), size(ch)));
  return cells;
}

void TZKTRepeatedShape::Paint() {
  // Nothing is painted while the control is loading.
  if (ComponentState().Contains(vcl::csLoading)) return;
  vcl::TCanvas& canvas = *Canvas();
  if (!Transparent()) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(ClientRect());
  }
  const std::vector<vcl::TRect> cells = Cells();
  if (cells.empty()) return;
  // All cells have the same size, so the points are computed once from the first cell and reused
  // for each one.
  const TZKTShapePoints points = CalcPoints(cells[0].Width(), cells[0].Height());
  for (const vcl::TRect& cell : cells) {
    // Cells outside the clipping area are skipped.
    if (!canvas.RectVisible(cell)) continue;
    DrawOne(canvas, points, cell.TopLeft());
  }
}

}  // namespace zkt
