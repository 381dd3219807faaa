/*
 * Paints a bevel around a windowless control and falls back to the base painting when the bevel
 * has no extent. Each bevel change, whether direct or by message, ends in GetChange.
 */
#include "controls/zkt_graphic_control.h"

#include "controls/zkt_messages.h"
#include "core/zkt_bevel.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTGraphicControl, TZKTBaseGraphicControl)

TZKTGraphicControl::TZKTGraphicControl(vcl::TComponent* owner)
    : TZKTGraphicControl(
          owner, [](vcl::TPersistent* control) { return std::make_unique<TZKTBevel>(control); }) {}

// The maker lets a derived class supply its own bevel type; the public constructor passes a plain
// TZKTBevel.
TZKTGraphicControl::TZKTGraphicControl(vcl::TComponent* owner, TBevelMaker makeBevel)
    : TZKTBaseGraphicControl(owner), bevel_(makeBevel(this)) {
  bevel_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
}

TZKTGraphicControl::~TZKTGraphicControl() {
  bevel_->SetOnChange(nullptr);
}

void TZKTGraphicControl::SetBevel(const TZKTBevel* value) {
  bevel_->Assign(value);
  Perform(ZKTM_BEVELCHANGED);
}

void TZKTGraphicControl::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  if (bevel_->BevelExtend() != 0)
    bevel_->PaintBevel(*Canvas(), ClientRect(), Transparent());
  else
    TZKTBaseGraphicControl::Paint();
}

void TZKTGraphicControl::Dispatch(vcl::TMessage& message) {
  // Handled here without passing the message on.
  if (message.Msg == ZKTM_BEVELCHANGED) return GetChange(bevel_.get());
  TZKTBaseGraphicControl::Dispatch(message);
}

}  // namespace zkt
