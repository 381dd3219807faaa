#pragma once
// How a control shows what lies under it: not at all, by restoring the background, by a
// transparent colour, or both.

#include "controls/zkt_control_types.h"
#include "core/zkt_object.h"
#include "platform/base/color.h"

namespace zkt {

class TZKTTransparent : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTTransparent)
  TZKTTransparent() : TZKTObject(nullptr) {}
  void Assign(const TPersistent* source) override;

  vcl::TColor Color() const { return color_; }
  void SetColor(vcl::TColor value) { Store(color_, value); }
  TZKTTransparentMode Mode() const { return mode_; }
  void SetMode(TZKTTransparentMode value) { Store(mode_, value); }
  // The background is restored under the control.
  bool Transparent() const { return mode_ == tpRestoreBack || mode_ == tpRBTranspColor; }

 private:
  vcl::TColor color_ = vcl::clBtnFace;
  TZKTTransparentMode mode_ = tpNone;
};

}  // namespace zkt
