/*
 * Gives a windowed control a Canvas even outside painting: canvas_ starts on a canvas over a
 * private bitmap. PaintWindow passes canvas_ and the window's paint canvas to a TPaintCanvasScope,
 * then calls Paint.
 */
#include "platform/ui/custom_control.h"

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/graphic_control.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TCustomControl, TWinControl)

TCustomControl::TCustomControl(TComponent* owner)
    : TWinControl(owner),
      measureBitmap_(std::make_unique<TBitmap>()),
      measureCanvas_(std::make_unique<TCanvas>(*measureBitmap_)),
      canvas_(measureCanvas_.get()) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(TCanvas& canvas) {
  TPaintCanvasScope scope(canvas_, canvas, *this);
  Paint();
}

}  // namespace vcl
