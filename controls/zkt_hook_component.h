#pragma once
// A component that sits in front of one control's window procedure: it sees each message
// before the control does and may stop it there. It leaves the control's hook chain when it is
// unbound or freed, and lets go by itself when the control goes first.

#include <functional>
#include <memory>
#include <set>

#include "core/zkt_custom_component.h"
#include "platform/base/liveness.h"
#include "platform/ui/messages.h"
#include "platform/ui/window_hooks.h"

namespace vcl {
class TControl;
}

namespace zkt {

// Setting handled keeps the message from the control.
using TZKTHookMessageEvent =
    std::function<void(TObject* sender, vcl::TMessage& message, bool& handled)>;

class TZKTHookComponent : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTHookComponent)

  explicit TZKTHookComponent(TComponent* owner);
  ~TZKTHookComponent() override;

  vcl::TControl* Control() const { return control_; }
  // Leaves the old control and, when active, hooks the new one.
  void SetControl(vcl::TControl* control);
  bool Active() const { return active_; }
  void SetActive(bool value);
  // Whether the hook is in the control's chain now.
  bool Hooked() const { return hook_id_ != 0; }
  // The message numbers the events report, separated by commas ("$0201, 15"); empty reports
  // every message. A list with a part that is no number raises EConvertError and the old list
  // stays. Messages not reported reach the control untouched.
  const String& Messages() const { return messages_; }
  void SetMessages(const String& value);

  // Before the control handles a message.
  TZKTHookMessageEvent OnBeforeMessage;
  // After the control handled it (not for messages stopped before).
  TZKTHookMessageEvent OnAfterMessage;

 protected:
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  void Hook();
  void Unhook();
  void Run(vcl::TMessage& message, const vcl::TWndMethod& next);

  vcl::TControl* control_ = nullptr;
  bool active_ = true;
  vcl::TWindowHookId hook_id_ = 0;
  String messages_;
  std::set<vcl::UINT> reported_;
};

}  // namespace zkt
