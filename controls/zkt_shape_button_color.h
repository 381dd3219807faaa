#pragma once
// The face colours of a shape button by state: up, hovered, held down, down in its group and
// disabled.

#include "core/zkt_button_styles.h"
#include "core/zkt_object.h"
#include "platform/base/color.h"

namespace zkt {

class TZKTShapeButtonColor : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTShapeButtonColor)

  explicit TZKTShapeButtonColor(TPersistent* owner = nullptr) : TZKTObject(owner) {}

  void Assign(const TPersistent* source) override;

  vcl::TColor Up() const { return up_; }
  void SetUp(vcl::TColor value) { Store(up_, value); }
  vcl::TColor Down() const { return down_; }
  void SetDown(vcl::TColor value) { Store(down_, value); }
  vcl::TColor MouseOver() const { return mouse_over_; }
  void SetMouseOver(vcl::TColor value) { Store(mouse_over_, value); }
  vcl::TColor OptionSet() const { return option_set_; }
  void SetOptionSet(vcl::TColor value) { Store(option_set_, value); }
  vcl::TColor Disabled() const { return disabled_; }
  void SetDisabled(vcl::TColor value) { Store(disabled_, value); }

  // The face colour of a button state.
  vcl::TColor ForState(TZKTButtonState state) const;

 private:
  vcl::TColor up_ = vcl::clBtnFace;
  vcl::TColor down_ = vcl::clBtnFace;
  vcl::TColor mouse_over_ = vcl::clBtnFace;
  vcl::TColor option_set_ = vcl::clBtnFace;
  vcl::TColor disabled_ = vcl::clBtnFace;
};

}  // namespace zkt
