/*
 * Presents the running application's title, hints and events as a component, each property read
 * from and written to the application object, with only one such control per program. The
 * constructor chains into the application's idle and exception handlers. On idle it compares the
 * application's activity and the main form's minimized state with what it saw last and fires the
 * matching events. A liveness watch guards each call back into the control, so handlers may free
 * it and the exception wrapper may outlive it.
 */
#include "system/zkt_application_ctrl.h"

#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/form.h"
#include "platform/ui/frame/window_frame.h"
#include "platform/ui/surface_identity.h"
#include "platform/ui/window_system.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTApplicationCtrl, TZKTCustomComponent)

VCL_PUBLISH(TZKTApplicationCtrl, p) {
  using A = TZKTApplicationCtrl;
  p.Str(u"About", &A::About, &A::SetAbout);
  p.Str(u"Title", &A::Title, &A::SetTitle);
  p.Bool(u"ShowHint", &A::ShowHint, &A::SetShowHint).Default(true);
  p.Color(u"HintColor", &A::HintColor, &A::SetHintColor).Default(vcl::clInfoBk);
  p.Int(u"HintPause", &A::HintPause, &A::SetHintPause).Default(500);
  p.Int(u"HintShortPause", &A::HintShortPause, &A::SetHintShortPause).Default(50);
  p.Int(u"HintHidePause", &A::HintHidePause, &A::SetHintHidePause).Default(2500);
  p.Event(u"OnActivate", &A::OnActivate);
  p.Event(u"OnDeactivate", &A::OnDeactivate);
  p.Event(u"OnMinimize", &A::OnMinimize);
  p.Event(u"OnRestore", &A::OnRestore);
  p.Event(u"OnIdle", &A::OnIdle);
  p.Event(u"OnException", &A::OnException);
}

namespace {

// The control of the running program, one per application object.
TZKTApplicationCtrl* theControl = nullptr;

vcl::TApplication& App() {
  // Throws instead of returning null, so the constructor fails before registering anything.
  if (vcl::Application == nullptr) throw vcl::EComponentError(u"The program has no application");
  return *vcl::Application;
}

bool MainFormMinimized() {
  const vcl::TCustomForm* form = vcl::Application->MainForm();
  return form != nullptr && form->WindowState() == vcl::wsMinimized;
}

}  // namespace

TZKTApplicationCtrl::TZKTApplicationCtrl(TComponent* owner) : TZKTCustomComponent(owner) {
  vcl::TApplication& application = App();
  // A second control throws, and the first stays registered.
  if (theControl != nullptr) throw vcl::EComponentError(kSecondApplicationCtrlText);
  theControl = this;
  // Remembered so that, when the application already had a handler, Exception leaves the showing
  // to it instead of showing the error too.
  had_exception_handler_ = static_cast<bool>(application.OnException);
  chain_.Chain(application.OnIdle, [this](vcl::TObject*, bool& done) { Idle(done); });
  // Chained by hand: once this control is gone, an application without a handler of its own
  // shows exceptions again instead of losing them.
  application.OnException = [this, alive = liveness_.Watch(),
                             previous = std::move(application.OnException)](
                                vcl::TObject* sender, const std::exception& e) {
    // While the control lives it sees the exception first; the previous handler, if any, runs
    // after it.
    if (alive) Exception(sender, e);
    if (previous)
      previous(sender, e);
    else if (!alive)
      vcl::Application->ShowException(e);
  };
}

TZKTApplicationCtrl::~TZKTApplicationCtrl() {
  // Ended first, so the exception wrapper left on the application stops calling into this control.
  liveness_.End();
  if (theControl == this) theControl = nullptr;
  // Clears the application icon only if this control set one.
  if (icon_) vcl::SetApplicationIcon(nullptr);
}

const String& TZKTApplicationCtrl::Title() const {
  return vcl::Application->Title();
}
void TZKTApplicationCtrl::SetTitle(const String& value) {
  vcl::Application->SetTitle(value);
  // Task bars name the program by it.
  if (vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull())
    for (vcl::TWindow* window : system->TopLevels()) vcl::TellIdentityChanged(*window);
}

void TZKTApplicationCtrl::SetIcon(const vcl::TBitmap* value) {
  if (value == nullptr) {
    icon_.reset();
  } else {
    // Keeps its own copy, so the caller's bitmap may change afterwards.
    auto copy = std::make_shared<vcl::TBitmap>();
    copy->Assign(value);
    icon_ = std::move(copy);
  }
  vcl::SetApplicationIcon(icon_);
}

bool TZKTApplicationCtrl::ShowHint() const {
  return vcl::Application->ShowHint();
}
void TZKTApplicationCtrl::SetShowHint(bool value) {
  vcl::Application->SetShowHint(value);
}
vcl::TColor TZKTApplicationCtrl::HintColor() const {
  return vcl::Application->HintColor();
}
void TZKTApplicationCtrl::SetHintColor(vcl::TColor value) {
  vcl::Application->SetHintColor(value);
}
int TZKTApplicationCtrl::HintPause() const {
  return vcl::Application->HintPause();
}
void TZKTApplicationCtrl::SetHintPause(int value) {
  vcl::Application->SetHintPause(value);
}
int TZKTApplicationCtrl::HintShortPause() const {
  return vcl::Application->HintShortPause();
}
void TZKTApplicationCtrl::SetHintShortPause(int value) {
  vcl::Application->SetHintShortPause(value);
}
int TZKTApplicationCtrl::HintHidePause() const {
  return vcl::Application->HintHidePause();
}
void TZKTApplicationCtrl::SetHintHidePause(int value) {
  vcl::Application->SetHintHidePause(value);
}

void TZKTApplicationCtrl::Idle(bool& done) {
  // False when an activity handler freed the control; OnIdle is then not read.
  if (!TellChanges()) return;
  if (const vcl::TIdleEvent handler = OnIdle) handler(this, done);
}

bool TZKTApplicationCtrl::TellChanges() {
  const vcl::TLiveness::TWatch alive = liveness_.Watch();
  const auto tell = [this](const vcl::TNotifyEvent& event) {
    if (const vcl::TNotifyEvent handler = event) handler(this);
  };
  // The first idle only records the state, so no OnActivate or OnRestore fires at startup.
  if (!settled_) {
    settled_ = true;
    active_ = vcl::Application->Active();
    minimized_ = MainFormMinimized();
    return true;
  }
  if (const bool active = vcl::Application->Active(); active != active_) {
    active_ = active;
    tell(active ? OnActivate : OnDeactivate);
    // A handler may have freed the control, so its fields are not touched again. An application
    // that loses focus and is minimized within one idle fires OnDeactivate, then OnMinimize.
    if (!alive) return false;
  }
  if (const bool minimized = MainFormMinimized(); minimized != minimized_) {
    minimized_ = minimized;
    tell(minimized ? OnMinimize : OnRestore);
    if (!alive) return false;
  }
  return true;
}

void TZKTApplicationCtrl::Exception(vcl::TObject* sender, const std::exception& e) {
  if (const vcl::TExceptionEvent handler = OnException)
    handler(sender, e);
  else if (!had_exception_handler_)
    vcl::Application->ShowException(e);
}

}  // namespace zkt
