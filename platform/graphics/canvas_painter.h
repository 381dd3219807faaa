#pragma once
// Internal access of the canvas's drawing files to its state: device coordinates, the
// effective clip, and the pen and brush as paint sources.

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/raster/painter.h"

namespace vcl {

class CanvasPainter {
 public:
  explicit CanvasPainter(const TCanvas& canvas) : canvas_(canvas) {}

  TPoint ToDevice(TPoint p) const { return {p.X + canvas_.origin_.X, p.Y + canvas_.origin_.Y}; }
  TRect DeviceRect(const TRect& r) const {
    return OffsetRect(r, canvas_.origin_.X, canvas_.origin_.Y);
  }
  const TRegion& Clip() const { return canvas_.EffectiveClip(); }
  TBitmap& Target() const { return canvas_.target_; }

  // The brush as a paint source (None for a clear brush).
  raster::PaintSource BrushSource() const;
  // The pen colour; None for psClear.
  raster::PaintSource PenSource() const;
  // What fills the gaps of dashed pens: the background colour when opaque, else None.
  raster::PaintSource GapSource() const;
  // The truth table of the pen's mix mode.
  unsigned PenRop() const;
  int PenWidth() const { return std::max(1, canvas_.pen_->Width()); }

  raster::Painter ShapePainter() const { return raster::Painter(Target(), Clip(), PenRop()); }
  raster::Painter CopyPainter() const { return raster::Painter(Target(), Clip()); }

 private:
  const TCanvas& canvas_;
};

// Brackets a drawing operation with the canvas's OnChanging and OnChange.
class CanvasChange {
 public:
  explicit CanvasChange(TCanvas& canvas) : canvas_(canvas) { canvas_.Changing(); }
  ~CanvasChange() { canvas_.Changed(); }
  CanvasChange(const CanvasChange&) = delete;
  CanvasChange& operator=(const CanvasChange&) = delete;

 private:
  TCanvas& canvas_;
};

}  // namespace vcl
