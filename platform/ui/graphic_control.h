#pragma once
// TGraphicControl: a control without a window, painted by its parent inside its bounds.
// Canvas() draws on the parent's paint canvas during Paint (origin at the control's top-left,
// clipped to its bounds); outside painting it serves measuring only.

#include <memory>

#include "platform/ui/control.h"

namespace vcl {

class TBitmap;

class TGraphicControl : public TControl {
  VCL_DECLARE_CLASS(TGraphicControl)

  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;

  TCanvas* Canvas() const { return canvas_; }

  void Dispatch(TMessage& message) override;

 protected:
  virtual void Paint() {}

 private:
  std::unique_ptr<TBitmap> measureBitmap_;
  std::unique_ptr<TCanvas> measureCanvas_;
  TCanvas* canvas_;
};

// Gives a paint canvas the control's font and colour for the time of a paint.
class TPaintCanvasScope {
 public:
  TPaintCanvasScope(TCanvas*& slot, TCanvas& canvas, const TControl& control);
  ~TPaintCanvasScope();
  TPaintCanvasScope(const TPaintCanvasScope&) = delete;
  TPaintCanvasScope& operator=(const TPaintCanvasScope&) = delete;

 private:
  TCanvas*& slot_;
  TCanvas* previous_;
  TCanvas& canvas_;
  // The control's Paint may free it (its OnPaint handler): the slot is then gone too.
  TLiveness::TWatch control_alive_;
};

}  // namespace vcl
