#pragma once
// Tabs over whole forms: each hosted form is a borderless child shown under the strip while its
// tab is active. A tab's caption follows its form's caption, and a form that closes itself
// takes its tab along.

#include <functional>
#include <vector>

#include "controls/zkt_tab_strip.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"

namespace zkt {

// Makes a form owned by owner (the same type the form display takes).
using TFormClass = std::function<vcl::TCustomForm*(vcl::TComponent* owner)>;

class TZKTCustomFormTabControl : public TZKTCustomTabStrip {
  VCL_DECLARE_CLASS(TZKTCustomFormTabControl)

  explicit TZKTCustomFormTabControl(vcl::TComponent* owner);
  ~TZKTCustomFormTabControl() override;

  // Hosts the form behind a new tab and answers its index (-1 for no form; a form hosted
  // already keeps its tab). With display, or when no form is active, it becomes the active form.
  int AddForm(vcl::TCustomForm* form, bool display);
  // Creates a form owned by the control and adds it.
  int AddFormClass(const TFormClass& formClass, bool display);
  // Takes the form and its tab out; forms not hosted are ignored. A form not freed is let go:
  // hidden, without parent, still owned by its owner.
  void RemoveForm(vcl::TCustomForm* form, bool freeForm);

  int FormCount() const { return static_cast<int>(hosted_.size()); }
  // Raises EListError outside 0..FormCount-1.
  vcl::TCustomForm* Forms(int index) const;
  // -1 for a form not hosted.
  int IndexOfForm(const vcl::TCustomForm* form) const;
  vcl::TCustomForm* ActiveForm() const;
  // nullptr or a hosted form; another form raises EInvalidOperation.
  void SetActiveForm(vcl::TCustomForm* form);
  int ActiveFormIndex() const { return TabIndex(); }
  // -1 or a form; other indexes raise EListError.
  void SetActiveFormIndex(int value) { SetTabIndex(value); }
  // The next (or previous) enabled form, wrapping round, as Ctrl+Tab does.
  void SelectNextForm(bool goForward) { SelectNextTab(goForward); }

  // Every tab shows a close glyph that closes its form as the form's own Close does; the form
  // shows while it decides, then the form shown before shows again.
  bool FormsClosable() const { return forms_closable_; }
  void SetFormsClosable(bool value);

 protected:
  void TabIndexChanged() override;
  void DoCloseTab(int index) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  struct THostedForm {
    vcl::TCustomForm* Form;
    vcl::TWindowHookId Hook;
  };
  void HookForm(vcl::TCustomForm* form);
  // The form's caption changed or the form hid itself (it closed).
  void FormChanged(vcl::TCustomForm* form, const vcl::TMessage& message);
  // Drops the form's entry and tab without touching the form.
  void Forget(int index);
  void ShowActiveForm();

  std::vector<THostedForm> hosted_;
  // Set while the control itself shows and hides forms.
  bool switching_ = false;
  bool forms_closable_ = false;
};

class TZKTFormTabControl : public TZKTCustomFormTabControl {
  VCL_DECLARE_CLASS(TZKTFormTabControl)
  explicit TZKTFormTabControl(vcl::TComponent* owner) : TZKTCustomFormTabControl(owner) {}
};

}  // namespace zkt
