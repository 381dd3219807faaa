#pragma once
// A control without a window framed by a bevel.

#include <memory>

#include "controls/zkt_base_graphic_control.h"

namespace zkt {

class TZKTBevel;

class TZKTGraphicControl : public TZKTBaseGraphicControl {
  VCL_DECLARE_CLASS(TZKTGraphicControl)
  explicit TZKTGraphicControl(vcl::TComponent* owner);
  ~TZKTGraphicControl() override;

  TZKTBevel* Bevel() const { return bevel_.get(); }
  // Copies value, then tells the control (ZKTM_BEVELCHANGED).
  void SetBevel(const TZKTBevel* value);

  void Dispatch(vcl::TMessage& message) override;

 protected:
  using TBevelMaker = std::unique_ptr<TZKTBevel> (*)(vcl::TPersistent* owner);
  TZKTGraphicControl(vcl::TComponent* owner, TBevelMaker makeBevel);
  void Paint() override;

 private:
  std::unique_ptr<TZKTBevel> bevel_;
};

}  // namespace zkt
