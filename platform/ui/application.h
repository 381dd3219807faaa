#pragma once
// TApplication: the message loop, the main form, exception handling, idle processing, the
// control under the mouse (with its enter and leave notifications) and the hints.

#include <exception>
#include <memory>

#include "platform/base/color.h"
#include "platform/base/component.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/messages.h"

namespace vcl {

class TCustomForm;
class TControl;
class TUtilityWindow;
class TDataModule;

using TExceptionEvent = std::function<void(TObject* sender, const std::exception& e)>;
using TIdleEvent = std::function<void(TObject* sender, bool& done)>;
using TMessageEvent = std::function<void(TMsg& msg, bool& handled)>;

// What a control can change about its hint in CM_HINTSHOW (LParam); Result != 0 cancels.
struct THintInfo {
  TControl* HintControl = nullptr;
  TPoint CursorPos;  // in the control's client coordinates
  int HintMaxWidth = 0;
  String HintStr;
  TColor HintColor = clInfoBk;
  TPoint HintPos;  // screen position of the hint window
  int HideTimeout = 0;
};

class TApplication : public TComponent {
  VCL_DECLARE_CLASS(TApplication)

  explicit TApplication(TComponent* owner = nullptr);
  ~TApplication() override;

  void Initialize() {}
  const String& Title() const { return title_; }
  void SetTitle(const String& title) { title_ = title; }

  // Creates a form of class T owned by the application; the first form becomes MainForm.
  template <typename T>
  void CreateForm(T*& reference) {
    T* form = new T(this);
    reference = form;
    FormCreated(form);
  }
  TCustomForm* MainForm() const { return mainForm_; }

  // Shows the main form and runs the loop until Terminate.
  void Run();
  // Handles every message waiting, then paints.
  void ProcessMessages();
  // Handles one message, or idles when there is none.
  void HandleMessage();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Whether a window of the program is active.
  bool Active() const;

  // Call from inside a catch block: passes the exception to OnException or ShowException.
  void HandleException(TObject* sender);
  void ShowException(const std::exception& e);

  // ---- Hints ----
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  TColor HintColor() const { return hintColor_; }
  void SetHintColor(TColor color) { hintColor_ = color; }
  int HintPause() const { return hintPause_; }
  void SetHintPause(int ms) { hintPause_ = ms; }
  int HintShortPause() const { return hintShortPause_; }
  void SetHintShortPause(int ms) { hintShortPause_ = ms; }
  int HintHidePause() const { return hintHidePause_; }
  void SetHintHidePause(int ms) { hintHidePause_ = ms; }
  // The factory of hint windows; an empty one restores THintWindow.
  void SetHintWindowClass(THintWindowClass hintClass);
  THintWindow* HintWindow() const { return hintWindow_; }
  // A new hint window of the installed class (THintWindow without one), owned by owner.
  THintWindow* CreateHintWindow(TComponent* owner) const;
  // The hint text of the control under the mouse.
  const String& Hint() const { return hint_; }
  void CancelHint();
  // Shows the hint of the control under cursorPos (screen) now.
  void ActivateHint(TPoint cursorPos);
  // Called by controls for each mouse move they receive.
  void HintMouseMessage(TControl* control, const TMessage& message);

  // The control under the mouse (windowed or graphic), as last told by enter and leave.
  TControl* MouseControl() const { return mouseControl_; }
  // Re-evaluates the control under the mouse, sending CM_MOUSELEAVE and CM_MOUSEENTER.
  void UpdateMouseControl();

  TExceptionEvent OnException;
  TIdleEvent OnIdle;
  TMessageEvent OnMessage;
  TNotifyEvent OnHint;
  // Fired once Run's loop has ended, before the forms go: what serves other processes (the
  // single-instance channel) stops here.
  TNotifyEvent OnRunEnded;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void FormCreated(TCustomForm* form);
  void FormCreated(TDataModule* module);
  bool ProcessMessage();
  bool IsKeyMessage(const TMsg& msg);
  void Idle();
  // hitTest receives the answer of the window under the cursor.
  TControl* ControlUnderCursor(LRESULT* hitTest = nullptr) const;
  void SetMouseControl(TControl* control);
  void HintTimerExpired();
  void StartHintTimer(uint32_t ms, uintptr_t id);
  void StopHintTimer(uintptr_t id);
  void HandleTimer(TMessage& message);

  String title_;
  TCustomForm* mainForm_ = nullptr;
  bool terminated_ = false;
  TControl* mouseControl_ = nullptr;
  bool showHint_ = true;
  TColor hintColor_ = clInfoBk;
  int hintPause_ = 500;
  int hintShortPause_ = 50;
  int hintHidePause_ = 2500;
  THintWindowClass hintWindowClass_;
  THintWindow* hintWindow_ = nullptr;
  TControl* hintControl_ = nullptr;
  bool hintShowing_ = false;
  String hint_;
  std::unique_ptr<TUtilityWindow> timerWindow_;
};

extern TApplication* Application;

}  // namespace vcl
