#pragma once
// Puts the pointer on a control of its owner form when the form is shown first or at each
// activation: on Control, else on the form's default button. It may glide there in a short
// run of steps, and puts the pointer back where it was when the form closes.

#include <memory>
#include <optional>

#include "forms/zkt_wnd_proc_component.h"
#include "platform/base/enum_info.h"

namespace vcl {
class TControl;
}

namespace zkt {

class TZKTTimer;

enum TZKTMousePositionMode { mpFirstShow, mpEachActivation };
VCL_ENUM_IDENTS(TZKTMousePositionMode, mpFirstShow, mpEachActivation)

class TZKTMousePositioner : public TZKTWndProcComponent {
  VCL_DECLARE_CLASS(TZKTMousePositioner)

  static constexpr int kGlideStepMs = 15;

  explicit TZKTMousePositioner(vcl::TComponent* owner);
  ~TZKTMousePositioner() override;

  // nullptr: the form's default button.
  vcl::TControl* Control() const { return control_; }
  void SetControl(vcl::TControl* value);
  TZKTMousePositionMode Mode() const { return mode_; }
  void SetMode(TZKTMousePositionMode value) { mode_ = value; }
  bool Animate() const { return animate_; }
  void SetAnimate(bool value) { animate_ = value; }
  // How long a glide takes, in milliseconds.
  int AnimationTime() const { return animation_time_; }
  void SetAnimationTime(int value);
  bool RestoreOnClose() const { return restore_on_close_; }
  void SetRestoreOnClose(bool value) { restore_on_close_ = value; }

  // The centre of Control (or of the default button) on the screen; none without a shown one.
  std::optional<vcl::TPoint> TargetPoint() const;
  // Puts the pointer on the target now, gliding when Animate; false without a target or a
  // display that moves the pointer.
  bool MovePointer();
  bool Gliding() const;

 protected:
  void WndProc(vcl::TMessage& message) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  void Activated();
  void Closed();
  void GlideStep();
  void StopGlide();

  vcl::TControl* control_ = nullptr;
  TZKTMousePositionMode mode_ = mpFirstShow;
  bool animate_ = false;
  int animation_time_ = 200;
  bool restore_on_close_ = false;
  bool positioned_ = false;
  // Where the pointer was before the first move, while the form is shown.
  std::optional<vcl::TPoint> saved_;
  std::unique_ptr<TZKTTimer> timer_;
  vcl::TPoint glide_from_;
  vcl::TPoint glide_to_;
  uint32_t glide_start_ = 0;
};

}  // namespace zkt
