// The control under the mouse, its enter and leave notifications, and the hints.

#include <algorithm>

#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/control_capture.h"
#include "platform/ui/screen.h"
#include "platform/ui/utility_window.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

// Timer ids arrive as the WM_TIMER WParam, and HandleTimer tells the show and hide timers apart
// only by them, so the two must differ.
constexpr uintptr_t kHintShowTimer = 1;
constexpr uintptr_t kHintHideTimer = 2;

// The hint of a control: the text before '|'.
String ShortHint(const String& hint) {
  // The short part is what the hint window shows: "Save|Writes the file" gives "Save", and a hint
  // with no bar is used whole.
  const size_t bar = hint.find(u'|');
  return bar == String::npos ? hint : hint.substr(0, bar);
}

}  // namespace

// Finds the window at the cursor and, over its client area, the graphic control at that point
// inside it; the hit-test code reaches the caller even when the answer is nullptr.
TControl* TApplication::ControlUnderCursor(LRESULT* hitTest) const {
  TWindowSystem& system = TWindowSystem::Current();
  LRESULT hit = HTNOWHERE;
  const TPoint cursor = system.CursorPos();
  const HWND handle = system.WindowFromPoint(cursor, &hit);
  // Written before any early return, so UpdateMouseControl can still set the cursor for a border
  // or caption with no control under it.
  if (hitTest) *hitTest = hit;
  TWindow* window = system.Find(handle);
  // The windows a modal form disabled do not notice the mouse.
  if (!window || !window->TopLevel()->Enabled()) return nullptr;
  TWinControl* control = window->Control();
  if (!control) return nullptr;
  TControl* target = control;
  // Only over the client area can a graphic child take the mouse; over a border the windowed
  // control stays the target.
  if (hit == HTCLIENT)
    if (TControl* graphic = control->ControlAtPos(control->ScreenToClient(cursor), true))
      target = graphic;
  // While a control holds the mouse, only it can be under the mouse.
  TControl* captured = GetCaptureControl();
  // The nullptr makes SetMouseControl send CM_MOUSELEAVE to the control that was under the mouse.
  if (captured && captured != target) return nullptr;
  return target;
}

void TApplication::UpdateMouseControl() {
  // With no window system there is nothing to hit-test, and the mouse control is left as it is.
  if (!TWindowSystem::CurrentOrNull()) return;
  LRESULT hit = HTNOWHERE;
  SetMouseControl(ControlUnderCursor(&hit));
  // Also when the control stays: moving onto a sizing border changes the cursor.
  if (Screen) Screen->UpdateCursor(mouseControl_, hit);
}

void TApplication::SetMouseControl(TControl* control) {
  if (control == mouseControl_) return;
  TControl* old = mouseControl_;
  mouseControl_ = control;
  // Registered before the leave and enter handlers run, so the application hears if one of them
  // frees the new control.
  if (control) control->FreeNotification(this);
  if (old) old->Perform(CM_MOUSELEAVE);
  // The old control's leave handler may have moved the mouse control again; enter goes only to a
  // control that is still the current one.
  if (control && mouseControl_ == control) control->Perform(CM_MOUSEENTER);
  // A pending or shown hint belongs to the control it started on, so leaving that control cancels
  // it.
  if (hintControl_ && hintControl_ != mouseControl_) CancelHint();
}

// ---- Hints ----

void TApplication::SetShowHint(bool value) {
  if (value == showHint_) return;
  showHint_ = value;
  // Turning hints off stops both timers and hides a shown hint.
  if (!value) CancelHint();
}

THintWindow* TApplication::CreateHintWindow(TComponent* owner) const {
  return hintWindowClass_ ? hintWindowClass_(owner) : new THintWindow(owner);
}

void TApplication::SetHintWindowClass(THintWindowClass hintClass) {
  // Cancelled first, so ReleaseHandle runs on the old window before it is deleted; the next
  // ActivateHint builds one of the new class.
  CancelHint();
  if (hintWindow_) {
    THintWindow* old = hintWindow_;
    // Cleared before the delete, so nothing reached from the destructor finds the freed window
    // through hintWindow_.
    hintWindow_ = nullptr;
    delete old;
  }
  hintWindowClass_ = std::move(hintClass);
}

void TApplication::StartHintTimer(uint32_t ms, uintptr_t id) {
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  // Without a window system or a timer window no timer starts, and no hint appears.
  if (system && timerWindow_) system->Timers().Set(timerWindow_->Handle(), id, ms, GetTickCount());
}

void TApplication::StopHintTimer(uintptr_t id) {
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  if (system && timerWindow_) system->Timers().Kill(timerWindow_->Handle(), id);
}

void TApplication::HandleTimer(TMessage& message) {
  if (message.Msg != WM_TIMER) return;
  if (message.WParam == kHintShowTimer) {
    // The show timer is stopped before use so it fires once per pause.
    StopHintTimer(kHintShowTimer);
    HintTimerExpired();
  } else if (message.WParam == kHintHideTimer) {
    CancelHint();
  }
}

// Runs on each mouse move over a control: OnHint fires only when the hint text changes, also to
// empty over no control, and a new control restarts the pause.
void TApplication::HintMouseMessage(TControl* control, const TMessage&) {
  const String hint = control ? control->Hint() : String();
  if (hint != hint_) {
    hint_ = hint;
    if (OnHint) OnHint(this);
  }
  if (control == hintControl_) return;
  const bool wasShowing = hintShowing_;
  CancelHint();
  // "|Status only" has an empty short part: it reaches OnHint but never opens a hint window.
  if (!showHint_ || !control || !control->ShowHint() || ShortHint(hint).empty()) return;
  hintControl_ = control;
  control->FreeNotification(this);
  // While a hint was showing, the short pause is used, so moving across hinted controls shows
  // their hints sooner.
  StartHintTimer(static_cast<uint32_t>(wasShowing ? hintShortPause_ : hintPause_), kHintShowTimer);
}

void TApplication::HintTimerExpired() {
  // The timer may fire after the mouse left the control; then nothing is shown.
  if (!hintControl_ || hintControl_ != mouseControl_) return;
  ActivateHint(TWindowSystem::Current().CursorPos());
}

void TApplication::ActivateHint(TPoint cursorPos) {
  // Without a pending hint control the control under the mouse is used, so this can be called
  // directly.
  TControl* control = hintControl_ ? hintControl_ : mouseControl_;
  if (!control || !showHint_) return;
  THintInfo info;
  info.HintControl = control;
  info.CursorPos = control->ScreenToClient(cursorPos);
  info.HintMaxWidth = Screen ? Screen->Width() : 1280;
  info.HintStr = ShortHint(control->Hint());
  info.HintColor = hintColor_;
  // Screen coordinates, 20 pixels below the cursor: a cursor at (300, 200) puts the hint at (300,
  // 220).
  info.HintPos = {cursorPos.X, cursorPos.Y + 20};
  info.HideTimeout = hintHidePause_;
  // A nonzero answer to CM_HINTSHOW vetoes the hint; a handler may also change info, and an
  // emptied HintStr vetoes it too.
  if (control->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) != 0) return;
  if (info.HintStr.empty()) return;
  if (!hintWindow_) {
    // Created once, owned by the application and reused for each later hint.
    hintWindow_ = hintWindowClass_ ? hintWindowClass_(this) : new THintWindow(this);
    hintWindow_->FreeNotification(this);
  }
  hintWindow_->SetColor(info.HintColor);
  TRect r = hintWindow_->CalcHintRect(info.HintMaxWidth, info.HintStr);
  r = OffsetRect(r, info.HintPos.X, info.HintPos.Y);
  hintWindow_->ActivateHint(r, info.HintStr);
  hintShowing_ = true;
  // A HideTimeout of zero or less keeps the hint until something cancels it.
  if (info.HideTimeout > 0) StartHintTimer(static_cast<uint32_t>(info.HideTimeout), kHintHideTimer);
}

void TApplication::CancelHint() {
  StopHintTimer(kHintShowTimer);
  StopHintTimer(kHintHideTimer);
  hintControl_ = nullptr;
  if (hintWindow_ && hintShowing_) hintWindow_->ReleaseHandle();
  // Cleared so the next hint on another control waits the long pause again.
  hintShowing_ = false;
}

}  // namespace vcl
