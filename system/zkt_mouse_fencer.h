#pragma once
// Keeps the pointer inside a control of its owner form, or inside an area of the form, while
// the form is active. The fence lets go when the form is deactivated, hidden or freed, and
// when the user presses Escape; OnRelease tells each time. The form's next activation puts it
// up again.

#include <optional>

#include "forms/zkt_wnd_proc_component.h"

namespace vcl {
class TControl;
}

namespace zkt {

class TZKTMouseFencer : public TZKTWndProcComponent {
  VCL_DECLARE_CLASS(TZKTMouseFencer)

  explicit TZKTMouseFencer(vcl::TComponent* owner);
  ~TZKTMouseFencer() override;

  // The control the pointer stays in; nullptr: FenceRect.
  vcl::TControl* Control() const { return control_; }
  void SetControl(vcl::TControl* value);
  // In the form's client coordinates; empty: the whole client area.
  const vcl::TRect& FenceRect() const { return fence_rect_; }
  void SetFenceRect(const vcl::TRect& value);

  // The area the fence holds, on the screen; none without a shown owner.
  std::optional<vcl::TRect> FenceArea() const;
  // Whether the fence holds the pointer now.
  bool Fenced() const { return fenced_; }
  // Puts the fence up now; false when the display cannot hold the pointer or refused.
  bool Fence();
  // Lets the pointer go (telling OnRelease when the fence held it).
  void Release();

  vcl::TNotifyEvent OnRelease;

 protected:
  void WndProc(vcl::TMessage& message) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  void EnabledChanged() override;

 private:
  // Moves a holding fence after the form or the control moved.
  void Refence();

  vcl::TControl* control_ = nullptr;
  vcl::TRect fence_rect_;
  bool fenced_ = false;
};

}  // namespace zkt
