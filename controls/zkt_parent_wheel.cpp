/*
 * Gives a windowless control the mouse wheel by hooking its parent: each wheel message the parent
 * gets is offered to the wheel callback when the pointer is over the visible, enabled control, and
 * a true answer marks it handled. The hook follows the parent only when ParentChanged is called.
 */
#include "controls/zkt_parent_wheel.h"

#include <cstdint>

#include "controls/zkt_hook_component.h"
#include "platform/ui/messages.h"
#include "platform/ui/win_control.h"

namespace zkt {

TZKTParentWheel::TZKTParentWheel(vcl::TControl& control, TWheel wheel)
    : control_(control),
      wheel_(std::move(wheel)),
      hook_(std::make_unique<TZKTHookComponent>(nullptr)) {
  hook_->OnBeforeMessage = [this](vcl::TObject*, vcl::TMessage& message, bool& handled) {
    if (message.Msg == vcl::WM_MOUSEWHEEL) handled = FromParent(message);
  };
}

TZKTParentWheel::~TZKTParentWheel() = default;

void TZKTParentWheel::ParentChanged() {
  hook_->SetControl(control_.Parent());
}

bool TZKTParentWheel::FromParent(const vcl::TMessage& message) const {
  if (!control_.Visible() || !control_.Enabled()) return false;
  const vcl::TPoint screen = vcl::LParamToPoint(message.LParam);
  if (!vcl::PtInRect(control_.ClientRect(), control_.ScreenToClient(screen))) return false;
  const vcl::TShiftState shift = vcl::MouseKeysToShiftState(vcl::LoWord(message.WParam));
  // The high word is cast to int16_t so a backward turn arrives negative.
  return wheel_(shift, static_cast<int16_t>(vcl::HiWord(message.WParam)), screen);
}

}  // namespace zkt
