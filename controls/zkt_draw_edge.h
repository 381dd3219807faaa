/*
 * Declares the edge control's two enumerations and its properties. Each setter goes through Set,
 * which stores only a changed value and then repaints, so setting an equal value costs nothing.
 * Paint reads style_ to decide which other fields matter: frame sides for esEdge, the diagonal end
 * for esDiagonal, the shape for esStandard. Edge style applies to the first two styles, and soft
 * and filled apply to all three.
 */
#pragma once
// A control that draws nothing but an edge: on chosen sides, along a diagonal, or as one of
// the ready-made borders.

#include "controls/zkt_base_graphic_control.h"
#include "core/zkt_bevel_types.h"

namespace zkt {

enum TZKTDiagonalStyle { dsEndBottomLeft, dsEndBottomRight, dsEndTopLeft, dsEndTopRight };
VCL_ENUM_IDENTS(TZKTDiagonalStyle, dsEndBottomLeft, dsEndBottomRight, dsEndTopLeft, dsEndTopRight)
enum TZKTDrawEdgeStyle { esEdge, esDiagonal, esStandard };
VCL_ENUM_IDENTS(TZKTDrawEdgeStyle, esEdge, esDiagonal, esStandard)

class TZKTDrawEdge : public TZKTBaseGraphicControl {
  VCL_DECLARE_CLASS(TZKTDrawEdge)
  explicit TZKTDrawEdge(vcl::TComponent* owner);

  TZKTDiagonalStyle DiagonalStyle() const { return diagonal_; }
  void SetDiagonalStyle(TZKTDiagonalStyle value) { Set(diagonal_, value); }
  TZKTEdgeStyle EdgeStyle() const { return edge_style_; }
  void SetEdgeStyle(TZKTEdgeStyle value) { Set(edge_style_, value); }
  bool Filled() const { return filled_; }
  void SetFilled(bool value) { Set(filled_, value); }
  TZKTFrameSides FrameSides() const { return frame_; }
  void SetFrameSides(TZKTFrameSides value) { Set(frame_, value); }
  TZKTBorderStyle StandardStyle() const { return shape_; }
  void SetStandardStyle(TZKTBorderStyle value) { Set(shape_, value); }
  bool Soft() const { return soft_; }
  void SetSoft(bool value) { Set(soft_, value); }
  TZKTDrawEdgeStyle Style() const { return style_; }
  void SetStyle(TZKTDrawEdgeStyle value) { Set(style_, value); }

 protected:
  void Paint() override;

 private:
  // Comparing first avoids an Invalidate, and so a repaint, when a property is set to the value it
  // already holds.
  template <typename T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }

  // These initial values equal the Default values published in the .cpp; keep the two in step when
  // changing either.
  TZKTDiagonalStyle diagonal_ = dsEndBottomLeft;
  TZKTEdgeStyle edge_style_ = etEtched;
  bool filled_ = false;
  TZKTFrameSides frame_ = kAllFrameSides;
  TZKTBorderStyle shape_ = lsSingleLowered;
  bool soft_ = false;
  TZKTDrawEdgeStyle style_ = esEdge;
};

}  // namespace zkt
