/*
 * TApplication drives the message loop and keeps the global Application pointer, which the first
 * instance created takes. Run calls HandleMessage until terminated_ is set. ProcessMessage first
 * runs pending main-thread work, then takes one message: WM_QUIT ends the loop, OnMessage may
 * claim the message, mouse messages refresh the control under the mouse, and key messages are
 * offered to their control before dispatch. When no message waits, Idle paints, asks OnIdle, and
 * then blocks until an event comes or the next timer is due. Exceptions raised while dispatching
 * or idling go through HandleException.
 */
#include "platform/ui/application.h"

#include <iostream>

#include "platform/base/exceptions.h"
#include "platform/os/clock.h"
#include "platform/os/main_thread_queue.h"
#include "platform/ui/data_module.h"
#include "platform/ui/form.h"
#include "platform/ui/utility_window.h"
#include "platform/ui/window_system.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TApplication, TComponent)

TApplication* Application = nullptr;

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
  if (!Application) Application = this;
  // The timer window is made only when a window system exists.
  if (TWindowSystem::CurrentOrNull())
    timerWindow_ = std::make_unique<TUtilityWindow>([this](TMessage& m) { HandleTimer(m); });
}

TApplication::~TApplication() {
  // Forms and data modules are told first, from the last created to the first, and then all
  // components are destroyed.
  Destroying();
  CancelHint();
  // Forms first say goodbye, then go in reverse order of creation.
  for (int i = ComponentCount() - 1; i >= 0; --i)
    if (auto* form = dynamic_cast<TCustomForm*>(Components(i)))
      form->BeforeDestruction();
    else if (auto* module = dynamic_cast<TDataModule*>(Components(i)))
      module->BeforeDestruction();
  DestroyComponents();
  timerWindow_.reset();
  if (Application == this) Application = nullptr;
}

void TApplication::FormCreated(TCustomForm* form) {
  form->AfterConstruction();
  if (!mainForm_) {
    mainForm_ = form;
    // FreeNotification makes Notification clear mainForm_ when the form is freed.
    form->FreeNotification(this);
  }
}

void TApplication::FormCreated(TDataModule* module) {
  module->AfterConstruction();
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == mainForm_) mainForm_ = nullptr;
  if (component == mouseControl_) mouseControl_ = nullptr;
  if (component == hintControl_) hintControl_ = nullptr;
  // Losing the hint window also means no hint is showing.
  if (component == hintWindow_) {
    hintWindow_ = nullptr;
    hintShowing_ = false;
  }
}

// ---- The loop ----

void TApplication::Run() {
  if (mainForm_ && !mainForm_->Visible()) mainForm_->Show();
  while (!terminated_) HandleMessage();
  if (OnRunEnded) OnRunEnded(this);
}

void TApplication::Terminate() {
  // With a window system, the loop ends through WM_QUIT, so the messages posted before it are
  // handled first. Without one, the flag is set directly.
  if (TWindowSystem* system = TWindowSystem::CurrentOrNull())
    system->PostQuitMessage(0);
  else
    terminated_ = true;
}

bool TApplication::Active() const {
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  return system && system->ActiveWindow() != 0;
}

bool TApplication::IsKeyMessage(const TMsg& msg) {
  // Only messages from WM_KEYDOWN to WM_SYSCHAR are offered to the control.
  if (msg.message < WM_KEYDOWN || msg.message > WM_SYSCHAR) return false;
  TWinControl* control = FindControl(msg.hwnd);
  // The control sees the message as CN_BASE plus its number, and a nonzero result skips the normal
  // dispatch.
  return control && control->Perform(CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
}

bool TApplication::ProcessMessage() {
  TWindowSystem& system = TWindowSystem::Current();
  MainThreadQueue& work = MainThreadQueue::Instance();
  // Work queued for the main thread runs before each message.
  if (work.IsMainThread() && work.HasPending()) work.RunPending();
  TMsg msg;
  if (!system.PeekMessage(msg)) return false;
  if (msg.message == WM_QUIT) {
    terminated_ = true;
    return true;
  }
  bool handled = false;
  if (OnMessage) OnMessage(msg, handled);
  if (handled) return true;
  const bool mouse = (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ||
                     (msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCMBUTTONDBLCLK);
  // The control under the mouse is brought up to date before the mouse message is dispatched.
  if (mouse) UpdateMouseControl();
  try {
    if (!IsKeyMessage(msg)) system.DispatchMessage(msg);
  } catch (const std::exception&) {
    HandleException(this);
  }
  return true;
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {
  }
  UpdateMouseControl();
  TWindowSystem::Current().Painter().PaintAll();
}

void TApplication::HandleMessage() {
  if (!ProcessMessage()) Idle();
}

void TApplication::Idle() {
  TWindowSystem& system = TWindowSystem::Current();
  try {
    UpdateMouseControl();
    system.Painter().PaintAll();
    bool done = true;
    if (OnIdle) OnIdle(this, done);
    // When OnIdle leaves done false, Idle returns without waiting, so the loop calls it again at
    // once.
    if (!done) return;
  } catch (const std::exception&) {
    HandleException(this);
    return;
  }
  // Painting or the idle handler may have posted work: it is handled before any wait.
  if (!system.Queue().Empty()) return;
  // -1 is kept when no timer is pending; otherwise the wait lasts until the next timer is due.
  int timeout = -1;
  if (auto next = system.Timers().TimeToNext(GetTickCount())) timeout = static_cast<int>(*next);
  system.Backend().WaitForEvents(timeout);
}

// ---- Exceptions ----

void TApplication::HandleException(TObject* sender) {
  try {
    // Rethrowing the current exception sorts it by type, so this must be called from inside a
    // catch block.
    throw;
  } catch (const EDisplayLost&) {
    // EDisplayLost passes straight on to the caller.
    throw;
  } catch (const std::exception& e) {
    if (OnException)
      OnException(sender, e);
    else
      ShowException(e);
  }
}

void TApplication::ShowException(const std::exception& e) {
  // Message boxes are built on this layer; until one is up the message goes to the log.
  String title = title_.empty() ? u"Error" : title_;
  std::cerr << StringToUtf8(title) << ": " << e.what() << '\n';
}

}  // namespace vcl
