#include "forms/zkt_wnd_proc_component.h"

#include <exception>

#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace zkt {

using vcl::TMessage;

VCL_IMPLEMENT_CLASS(TZKTWndProcComponent, TZKTCustomComponent)

TZKTWndProcComponent::TZKTWndProcComponent(TComponent* owner) : TZKTCustomComponent(owner) {
  if (const vcl::TCustomForm* form = WndOwner()) {
    if (form->FormStyle() == vcl::fsMDIChild) mdi_form_ = okMDIChild;
    if (form->FormStyle() == vcl::fsMDIForm) mdi_form_ = okMDIParent;
  }
}

TZKTWndProcComponent::~TZKTWndProcComponent() {
  EndLiveness();
  TZKTWndProcComponent::UnhookWindow();
}

vcl::TWinControl* TZKTWndProcComponent::OwnerControl() const {
  return dynamic_cast<vcl::TWinControl*>(Owner());
}

vcl::TCustomForm* TZKTWndProcComponent::WndOwner() const {
  return dynamic_cast<vcl::TCustomForm*>(Owner());
}

bool TZKTWndProcComponent::OwnerGoing() const {
  return Owner() == nullptr || Owner()->ComponentState().Contains(vcl::csDestroying);
}

vcl::HWND TZKTWndProcComponent::WndHandle() const {
  vcl::TWinControl* control = OwnerControl();
  if (control == nullptr || OwnerGoing()) return 0;
  try {
    return control->Handle();
  } catch (const std::exception&) {
    return 0;
  }
}

bool TZKTWndProcComponent::ValidOwner() const {
  const vcl::TWinControl* control = OwnerControl();
  const vcl::TComponentState state = ComponentState();
  return control != nullptr && !OwnerGoing() && control->HandleAllocated() &&
         !state.Contains(vcl::csLoading) && !state.Contains(vcl::csDestroying);
}

void TZKTWndProcComponent::HookWindow() {
  if (!enabled_ || IsHooked() || (Designing() && !design_enabled_)) return;
  vcl::TWinControl* control = OwnerControl();
  if (control == nullptr || WndHandle() == 0) return;
  destroying_ = false;
  if (handle_app_) HookApplication();
  hooked_control_ = control;
  // The chain may outlive this component when its owner goes first; the entry then only
  // passes messages on.
  hook_id_ = control->AddWindowHook(
      [this, alive = Watch()](TMessage& message, const vcl::TWndMethod& next) {
        if (alive)
          RunHook(message, next);
        else
          next(message);
      });
}

void TZKTWndProcComponent::UnhookWindow() {
  if (IsHooked() && !OwnerGoing()) hooked_control_->RemoveWindowHook(hook_id_);
  hook_id_ = 0;
  hooked_control_ = nullptr;
  UnhookApplication();
  destroying_ = false;
}

void TZKTWndProcComponent::HookApplication() {
  vcl::TCustomForm* main = vcl::Application != nullptr ? vcl::Application->MainForm() : nullptr;
  if (main == nullptr || AppHooked()) return;
  app_form_ = main;
  main->FreeNotification(this);
  app_hook_id_ =
      main->AddWindowHook([this, alive = Watch()](TMessage& message, const vcl::TWndMethod& next) {
        if (alive && AppHook(message)) return;
        next(message);
      });
}

void TZKTWndProcComponent::UnhookApplication() {
  if (app_form_ != nullptr && !app_form_->ComponentState().Contains(vcl::csDestroying)) {
    app_form_->RemoveWindowHook(app_hook_id_);
    if (app_form_ != Owner()) app_form_->RemoveFreeNotification(this);
  }
  app_form_ = nullptr;
  app_hook_id_ = 0;
}

bool TZKTWndProcComponent::AppHook(TMessage&) {
  return false;
}

void TZKTWndProcComponent::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTCustomComponent::Notification(component, operation);
  // Compared by address only: the main form is already partly gone, and its hooks with it.
  if (operation == vcl::opRemove && component != nullptr &&
      component == static_cast<TComponent*>(app_form_)) {
    app_form_ = nullptr;
    app_hook_id_ = 0;
  }
}

void TZKTWndProcComponent::RunHook(TMessage& message, const vcl::TWndMethod& next) {
  // A component of the main form hooks in while that form is still being made, before the
  // application knows its main form: the application's hook follows once it does.
  if (handle_app_ && !AppHooked()) HookApplication();
  // A handler may free this component while the message is on its way.
  const vcl::TLiveness::TWatch alive = Watch();
  const vcl::TWndMethod* const outer = next_;
  next_ = &next;
  try {
    WndProc(message);
  } catch (...) {
    if (alive) next_ = outer;
    throw;
  }
  if (alive) next_ = outer;
}

void TZKTWndProcComponent::CallPreviousWndProc(TMessage& message) {
  if (next_ != nullptr) (*next_)(message);
}

void TZKTWndProcComponent::WndProc(TMessage& message) {
  if (destroying_) return;
  switch (message.Msg) {
    case vcl::WM_DESTROY:
      // A child form's window goes with its parent; the component lets go of it first. The
      // message still reaches the form, which keeps its own bookkeeping.
      if (mdi_form_ == okMDIChild) UnhookWindow();
      CallPreviousWndProc(message);
      return;
    case vcl::CM_RECREATEWND:
      CallPreviousWndProc(message);
      HookWindow();
      return;
    default:
      CallPreviousWndProc(message);
  }
}

void TZKTWndProcComponent::SilentRemove() {
  UnhookWindow();
  SetEnabled(false);
}

void TZKTWndProcComponent::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (!Designing() && !ComponentState().Contains(vcl::csLoading)) {
    if (value)
      HookWindow();
    else
      UnhookWindow();
  }
  EnabledChanged();
}

void TZKTWndProcComponent::SetDesignEnabled(bool value) {
  if (design_enabled_ == value) return;
  design_enabled_ = value;
  if (Designing()) {
    if (value)
      HookWindow();
    else
      UnhookWindow();
  }
  DesignEnabledChanged();
}

void TZKTWndProcComponent::DesignEnabledChanged() {
  if (Designing() && !design_enabled_) UnhookWindow();
}

void TZKTWndProcComponent::Loaded() {
  TZKTCustomComponent::Loaded();
  if (Designing() && !design_enabled_) return;
  HookWindow();
  EnabledChanged();
}

}  // namespace zkt
