#pragma once
// The brush: how shape interiors and filled rectangles are painted.

#include <memory>

#include "platform/base/color.h"
#include "platform/graphics/graphics_object.h"

namespace vcl {

class TBitmap;

// Hatches are 8x8 patterns of one-pixel lines in the brush colour, repeated from the canvas's
// brush origin (x and y below are relative to it, taken modulo 8):
//   bsHorizontal y == 7      bsVertical x == 7
//   bsFDiagonal  x == y      (lines running down to the right)
//   bsBDiagonal  x + y == 7  (lines running up to the right)
//   bsCross      both of horizontal and vertical, bsDiagCross both diagonals.
// The pixels between the lines take the canvas background colour when the background mode
// is opaque and are left alone when it is transparent.
enum TBrushStyle {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};

class TBrush : public TGraphicsObject {
  VCL_DECLARE_CLASS(TBrush)

  TBrush();
  ~TBrush() override;

  TColor Color() const { return color_; }
  // Choosing a colour turns a clear brush solid.
  void SetColor(TColor color);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style) { Update(style_, style); }

  // A pattern bitmap, repeated at its own size from the brush origin; it takes precedence
  // over Style (except bsClear). The brush keeps its own copy of the pixels. nullptr (the
  // default) means no pattern.
  const TBitmap* Bitmap() const { return bitmap_.get(); }
  void SetBitmap(const TBitmap* pattern);

  void Assign(const TPersistent* source) override;

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
  std::unique_ptr<TBitmap> bitmap_;
};

}  // namespace vcl
