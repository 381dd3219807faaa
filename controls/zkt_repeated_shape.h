#pragma once
// A grid of equal shapes. With SetPerCount the grid has HorCount x VerCount cells that share
// the control's size (offsets between them); without it the cells are ShapeWidth x
// ShapeHeight and as many fit as the control holds, at least one each way.

#include "controls/zkt_base_shape.h"

namespace zkt {

class TZKTRepeatedShape : public TZKTBaseShape {
  VCL_DECLARE_CLASS(TZKTRepeatedShape)
  explicit TZKTRepeatedShape(vcl::TComponent* owner);

  int ShapeWidth() const { return shape_width_; }
  void SetShapeWidth(int value) { SetValue(shape_width_, value); }
  int ShapeHeight() const { return shape_height_; }
  void SetShapeHeight(int value) { SetValue(shape_height_, value); }
  int HorOffset() const { return hor_offset_; }
  void SetHorOffset(int value) { SetValue(hor_offset_, value); }
  int VerOffset() const { return ver_offset_; }
  void SetVerOffset(int value) { SetValue(ver_offset_, value); }
  int HorCount() const { return hor_count_; }
  void SetHorCount(int value) { SetValue(hor_count_, value); }
  int VerCount() const { return ver_count_; }
  void SetVerCount(int value) { SetValue(ver_count_, value); }
  bool SetPerCount() const { return set_per_count_; }
  void SetSetPerCount(bool value);

  // The cells of the grid for the control's size, row by row.
  std::vector<vcl::TRect> Cells() const;

 protected:
  void Paint() override;

 private:
  void SetValue(int& field, int value);

  int shape_width_ = 20;
  int shape_height_ = 20;
  int hor_offset_ = 2;
  int ver_offset_ = 2;
  int hor_count_ = 5;
  int ver_count_ = 5;
  bool set_per_count_ = true;
};

}  // namespace zkt
