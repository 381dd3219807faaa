#pragma once
// TCustomControl: a windowed control that paints itself on its Canvas in Paint.

#include <memory>

#include "platform/ui/win_control.h"

namespace vcl {

class TBitmap;

class TCustomControl : public TWinControl {
  VCL_DECLARE_CLASS(TCustomControl)

  explicit TCustomControl(TComponent* owner);
  ~TCustomControl() override;

  TCanvas* Canvas() const { return canvas_; }

 protected:
  virtual void Paint() {}
  void PaintWindow(TCanvas& canvas) override;

 private:
  std::unique_ptr<TBitmap> measureBitmap_;
  std::unique_ptr<TCanvas> measureCanvas_;
  TCanvas* canvas_;
};

}  // namespace vcl
