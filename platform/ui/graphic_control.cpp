/*
 * Gives a windowless control a canvas: its own bitmap canvas for measuring, or, during a WM_PAINT
 * whose WParam carries a canvas, that canvas set up with the control's font and colour.
 * TPaintCanvasScope swaps canvas_ to the paint canvas around Paint and swaps it back afterwards.
 */
#include "platform/ui/graphic_control.h"

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TGraphicControl, TControl)

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner),
      measureBitmap_(std::make_unique<TBitmap>()),
      measureCanvas_(std::make_unique<TCanvas>(*measureBitmap_)),
      canvas_(measureCanvas_.get()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Dispatch(TMessage& message) {
  if (message.Msg == WM_PAINT && message.WParam) {
    TPaintCanvasScope scope(canvas_, *reinterpret_cast<TCanvas*>(message.WParam), *this);
    Paint();
    return;
  }
  TControl::Dispatch(message);
}

TPaintCanvasScope::TPaintCanvasScope(TCanvas*& slot, TCanvas& canvas, const TControl& control)
    : slot_(slot), previous_(slot), canvas_(canvas), control_alive_(control.Watch()) {
  canvas_.SaveState();
  canvas_.Font()->Assign(control.Font());
  canvas_.Brush()->SetColor(control.Color());
  slot_ = &canvas_;
}

TPaintCanvasScope::~TPaintCanvasScope() {
  // Written back only while the control lives, as the slot is the control's own field.
  if (control_alive_) slot_ = previous_;
  canvas_.RestoreState();
}

}  // namespace vcl
