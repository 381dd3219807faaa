/*
 * Activate turns the shortcut into a key and shift state. With an X11 backend it creates a
 * TX11GlobalKey grab whose callback calls Pressed. Without one, it chains Message onto
 * Application->OnMessage so key-downs are checked before dispatch. Active becomes true only after
 * one of these paths succeeds; failures go out through Fail to OnError. SetHotKey re-runs Activate
 * while active, and SetActive(false) drops the grab.
 */
#include "system/zkt_global_hot_key.h"

#include "platform/backend/x11/x11_backend.h"
#include "platform/backend/x11/x11_global_keys.h"
#include "platform/ui/application.h"
#include "platform/ui/window_system.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTGlobalHotKey, TZKTCustomComponent)

TZKTGlobalHotKey::TZKTGlobalHotKey(TComponent* owner) : TZKTCustomComponent(owner) {}

TZKTGlobalHotKey::~TZKTGlobalHotKey() = default;

void TZKTGlobalHotKey::SetHotKey(vcl::TShortCut value) {
  if (value == hot_key_) return;
  hot_key_ = value;
  // Activate replaces the old grab with one for the new combination; if that fails, active_ is
  // left false.
  if (active_) Activate();
}

void TZKTGlobalHotKey::SetActive(bool value) {
  if (value == active_) return;
  if (value) {
    Activate();
  } else {
    active_ = false;
    // The chained message handler stays in place, but Message returns at once once active_ is
    // false.
    grab_.reset();
  }
}

void TZKTGlobalHotKey::Activate() {
  // Clearing the grab and the flag first means every early return below leaves the hot key
  // inactive.
  grab_.reset();
  active_ = false;
  uint16_t key = 0;
  vcl::TShiftState shift;
  vcl::ShortCutToKey(hot_key_, key, shift);
  // A key part of 0 (scNone, for instance) cannot be grabbed at all.
  if (key == 0) return Fail(kHotKeyUnusableText);

  vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull();
  vcl::TX11Backend* x11 =
      system != nullptr ? dynamic_cast<vcl::TX11Backend*>(&system->Backend()) : nullptr;
  if (x11 != nullptr) {
    auto grab = std::make_unique<vcl::TX11GlobalKey>(x11->DisplayName().c_str(), hot_key_,
                                                     [this, alive = liveness_.Watch()] {
                                                       // Pressed runs only while the watch taken from
                                                       // liveness_ still reports alive.
                                                       if (alive) Pressed();
                                                     });
    if (!grab->Grabbed())
      return Fail(vcl::X11KeyGrabsOf(hot_key_, 0, 0).empty() ? kHotKeyUnusableText
                                                             : kHotKeyTakenText);
    grab_ = std::move(grab);
  } else if (!chained_ && vcl::Application != nullptr) {
    // chained_ keeps later activations from chaining the same handler onto OnMessage a second
    // time.
    chained_ = true;
    chain_.Chain(vcl::Application->OnMessage,
                 [this](vcl::TMsg& msg, bool& handled) { Message(msg, handled); });
  }
  active_ = true;
}

void TZKTGlobalHotKey::Fail(const char16_t* message) {
  if (OnError) OnError(this, message);
}

void TZKTGlobalHotKey::Pressed() {
  if (active_ && OnHotKey) OnHotKey(this);
}

void TZKTGlobalHotKey::Message(vcl::TMsg& msg, bool& handled) {
  // When an X grab exists, it reports presses itself, so this path stands aside to avoid double
  // firing.
  if (handled || !active_ || grab_ != nullptr) return;
  if (msg.message != vcl::WM_KEYDOWN && msg.message != vcl::WM_SYSKEYDOWN) return;
  // Held down, the key repeats: only its first press counts.
  const bool repeat = (msg.lParam & (vcl::LPARAM{1} << 30)) != 0;
  const vcl::TShiftState shift = vcl::KeyboardStateToShiftState();
  if (vcl::ShortCut(static_cast<uint16_t>(msg.wParam), shift) != hot_key_) return;
  // Repeats are marked handled too, so a held combination never reaches any window.
  handled = true;
  if (!repeat) Pressed();
}

}  // namespace zkt
