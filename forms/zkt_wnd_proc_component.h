#pragma once
// The base of non-visual components that sit in front of their owner form's window procedure:
// each sees every message of the form first, acts on some and passes all of them on. They are
// hooks of the owner's hook chain, so any of them can leave at any time, in any order, without
// cutting the others off, and they stay in place when the form re-creates its window.

#include <cstdint>
#include <memory>

#include "core/zkt_custom_component.h"
#include "platform/base/liveness.h"
#include "platform/ui/messages.h"
#include "platform/ui/window_hooks.h"

namespace vcl {
class TCustomForm;
class TWinControl;
}  // namespace vcl

namespace zkt {

// What the owner is, fixed when the component is made.
enum TZKTOwnerKind : uint8_t { okOrdinaryForm = 0, okMDIChild = 1, okMDIParent = 2 };

class TZKTWndProcComponent : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTWndProcComponent)

  explicit TZKTWndProcComponent(TComponent* owner);
  ~TZKTWndProcComponent() override;

  bool Enabled() const { return enabled_; }
  // At run time true attaches and false detaches.
  virtual void SetEnabled(bool value);
  bool DesignEnabled() const { return design_enabled_; }
  // The hook is wanted at design time too.
  void SetDesignEnabled(bool value);

  // The owner as a form, or nullptr.
  vcl::TCustomForm* WndOwner() const;
  // The owner's window, created when it does not exist yet; 0 without a windowed owner or
  // when the window cannot be made.
  vcl::HWND WndHandle() const;
  uint8_t MDIForm() const { return mdi_form_; }

  // Attaches when enabled, not attached yet and allowed here (run time, or design time with
  // DesignEnabled); refuses silently otherwise.
  virtual void HookWindow();
  // Detaches; the rest of the owner's chain carries on untouched.
  virtual void UnhookWindow();
  bool IsHooked() const { return hook_id_ != 0; }
  // The application's hook is in (see HandleApp).
  bool AppHooked() const { return app_hook_id_ != 0; }
  // Also hook the application: its main form, which receives what the whole program is told.
  // While the application has no main form yet, the hook goes in with the first message the
  // owner receives after it has one.
  bool HandleApp() const { return handle_app_; }
  // The owner's window exists and this component is neither loading nor being destroyed.
  bool ValidOwner() const;
  // Detaches and disables the component.
  void SilentRemove();
  // Hands the message to whatever comes after this component: the next hook or the owner.
  void CallPreviousWndProc(vcl::TMessage& message);

  void Loaded() override;

 protected:
  // Sees the messages of the application's main form while HandleApp; true ends a message's
  // processing there.
  virtual bool AppHook(vcl::TMessage& message);
  // Takes effect at the next attach.
  void SetHandleApp(bool value) { handle_app_ = value; }
  // The replacement window procedure; the base passes everything on.
  virtual void WndProc(vcl::TMessage& message);
  virtual void DesignEnabledChanged();
  virtual void EnabledChanged() {}
  // While set, WndProc passes nothing on (a descendant taking its owner apart sets it).
  void SetDestroying(bool value) { destroying_ = value; }
  bool Designing() const { return ComponentState().Contains(vcl::csDesigning); }
  // The owner is gone or going; its window and its hook chain may no longer be touched.
  bool OwnerGoing() const;
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  vcl::TWinControl* OwnerControl() const;
  void RunHook(vcl::TMessage& message, const vcl::TWndMethod& next);
  void HookApplication();
  void UnhookApplication();

  bool enabled_ = true;
  bool design_enabled_ = false;
  uint8_t mdi_form_ = okOrdinaryForm;
  bool destroying_ = false;
  vcl::TWinControl* hooked_control_ = nullptr;
  vcl::TWindowHookId hook_id_ = 0;
  bool handle_app_ = false;
  vcl::TCustomForm* app_form_ = nullptr;
  vcl::TWindowHookId app_hook_id_ = 0;
  // The rest of the chain for the message being handled now.
  const vcl::TWndMethod* next_ = nullptr;
};

}  // namespace zkt
