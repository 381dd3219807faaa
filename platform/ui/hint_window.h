#pragma once
// The window that shows a control's hint near the cursor. Components can put their own
// class in its place through TApplication::SetHintWindowClass.

#include <functional>

#include "platform/ui/custom_control.h"

namespace vcl {

class THintWindow : public TCustomControl {
  VCL_DECLARE_CLASS(THintWindow)

  explicit THintWindow(TComponent* owner);

  // The rectangle (at 0, 0) the hint text needs, wrapping at maxWidth.
  virtual TRect CalcHintRect(int maxWidth, const String& hint);
  // Shows the hint at rect (screen coordinates) without taking the focus.
  virtual void ActivateHint(const TRect& rect, const String& hint);
  void ReleaseHandle() { Hide(); }

  void Dispatch(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
};

using THintWindowClass = std::function<THintWindow*(TComponent* owner)>;

}  // namespace vcl
