#pragma once
// TZKTGlobalHotKey: a key combination that reaches the program whatever window has the
// keyboard, its own or another program's. On an X display the combination is grabbed on the
// root window (with every state of Caps, Num and Scroll Lock); on the virtual screen, which
// shows no other program, a key press of the combination is taken before any window sees it.
// When another program holds the combination, the hot key stays inactive and says so through
// OnError.

#include <functional>
#include <memory>

#include "core/zkt_custom_component.h"
#include "platform/base/liveness.h"
#include "platform/ui/menus/shortcut.h"
#include "platform/ui/messages.h"
#include "system/zkt_form_event_chain.h"

namespace vcl {
class TX11GlobalKey;
}

namespace zkt {

inline constexpr char16_t kHotKeyTakenText[] =
    u"The key combination is already used by another program";
inline constexpr char16_t kHotKeyUnusableText[] =
    u"The key combination cannot be used as a hot key";

using TZKTHotKeyErrorEvent = std::function<void(vcl::TObject* sender, const vcl::String& message)>;

class TZKTGlobalHotKey : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTGlobalHotKey)

  explicit TZKTGlobalHotKey(TComponent* owner);
  ~TZKTGlobalHotKey() override;

  vcl::TShortCut HotKey() const { return hot_key_; }
  // Takes effect at once while active; a combination that cannot be had leaves it inactive.
  void SetHotKey(vcl::TShortCut value);
  bool Active() const { return active_; }
  void SetActive(bool value);

  // The combination was pressed. The handler may free the component.
  vcl::TNotifyEvent OnHotKey;
  // Activating failed; Active is false again.
  TZKTHotKeyErrorEvent OnError;

 private:
  void Activate();
  void Fail(const char16_t* message);
  void Pressed();
  // The virtual screen's way: a key-down message of the combination, before it is dispatched.
  void Message(vcl::TMsg& msg, bool& handled);

  vcl::TShortCut hot_key_ = vcl::scNone;
  bool active_ = false;
  bool chained_ = false;
  std::unique_ptr<vcl::TX11GlobalKey> grab_;
  vcl::TLiveness liveness_;
  TZKTEventChain chain_;
};

}  // namespace zkt
