#pragma once
// The pen: how lines and shape outlines are drawn.

#include "platform/base/color.h"
#include "platform/graphics/graphics_object.h"

namespace vcl {

// Dashed styles repeat a fixed on/off pattern along each line, counted in pixels:
// dash 18 on 6 off, dot 3 on 3 off, dash-dot 9 6 3 6, dash-dot-dot 9 3 3 3 3 3. The pattern is
// used only by pens one pixel wide; wider pens draw solid. psInsideFrame keeps a wide outline
// inside the shape's bounding rectangle.
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// How the pen (and the shape interior) combines with the pixels below (the sixteen binary
// raster operations).
enum TPenMode {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor
};

class TPen : public TGraphicsObject {
  VCL_DECLARE_CLASS(TPen)

  TColor Color() const { return color_; }
  void SetColor(TColor color) { Update(color_, color); }
  int Width() const { return width_; }
  // Widths below 1 draw as 1.
  void SetWidth(int width) { Update(width_, width); }
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle style) { Update(style_, style); }
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode mode) { Update(mode_, mode); }

  void Assign(const TPersistent* source) override;

 private:
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
  TPenMode mode_ = pmCopy;
};

}  // namespace vcl
