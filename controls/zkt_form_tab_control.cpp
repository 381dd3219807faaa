/*
 * Hosts forms as borderless, client-aligned children, one tab per form, keeping hosted_ and the
 * tab collection in the same order. Each hosted form gets a window hook that first lets the form
 * handle the message, then copies caption changes to its tab and treats a hide outside tab
 * switching as a close. Tab changes show the active form and hide the others, with switching_ set
 * so those hides do not count as closes. A form leaves through RemoveForm, the free notification,
 * or Forget. Each step that can run user handlers watches the control and stops once it was freed.
 */
#include "controls/zkt_form_tab_control.h"

#include <algorithm>

#include "controls/zkt_face_controller.h"
#include "core/zkt_fill.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/published.h"
#include "platform/ui/messages.h"

namespace zkt {

using vcl::TCustomForm;

VCL_IMPLEMENT_CLASS(TZKTCustomFormTabControl, TZKTCustomTabStrip)
VCL_IMPLEMENT_CLASS(TZKTFormTabControl, TZKTCustomFormTabControl)

VCL_PUBLISH(TZKTFormTabControl, p) {
  using T = TZKTFormTabControl;
  p.Object(u"ActiveTabFill", &T::ActiveTabFill);
  p.Color(u"Color", &T::Color, &T::SetColor).Default(vcl::clBtnFace).Stored(&T::IsColorStored);
  p.Reference(u"FaceController", &T::FaceController, &T::SetFaceController);
  p.Bool(u"FormsClosable", &T::FormsClosable, &T::SetFormsClosable).Default(false);
  p.Bool(u"HotTrack", &T::HotTrack, &T::SetHotTrack).Default(false);
  p.Int(u"MaxTabWidth", &T::MaxTabWidth, &T::SetMaxTabWidth).Default(0);
  p.Bool(u"MultiLine", &T::MultiLine, &T::SetMultiLine).Default(false);
  p.Object(u"TabFill", &T::TabFill);
  p.Enum(u"TabPosition", &T::TabPosition, &T::SetTabPosition).Default(tpTop);
  p.Enum(u"TabStyle", &T::TabStyle, &T::SetTabStyle).Default(tsTabs);
  p.Int(u"TabWidth", &T::TabWidth, &T::SetTabWidth).Default(0);
  p.Bool(u"ThemeGlobalMode", &T::ThemeGlobalMode, &T::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &T::ThemeMode, &T::SetThemeMode).Default(ttmPlatform);
  p.Event<TZKTTabChangingEvent>(u"OnChanging", &T::OnChanging);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &T::OnChange);
  p.Event<TZKTCloseTabEvent>(u"OnCloseTab", &T::OnCloseTab);
  p.Event<TZKTDrawTabEvent>(u"OnDrawTab", &T::OnDrawTab);
}

TZKTCustomFormTabControl::TZKTCustomFormTabControl(vcl::TComponent* owner)
    : TZKTCustomTabStrip(owner) {}

// Each form still hosted loses its hook and its free notification, so neither reaches this control
// after it is gone; the forms themselves are not freed here.
TZKTCustomFormTabControl::~TZKTCustomFormTabControl() {
  Destroying();
  EndLiveness();
  for (const THostedForm& hosted : hosted_) {
    hosted.Form->RemoveWindowHook(hosted.Hook);
    hosted.Form->RemoveFreeNotification(this);
  }
  hosted_.clear();
}

TCustomForm* TZKTCustomFormTabControl::Forms(int index) const {
  // Example: index 3 with three forms hosted throws an EListError naming 3.
  if (index < 0 || index >= FormCount())
    throw vcl::EListError(vcl::Format(u"List index out of bounds (%d)", {index}));
  return hosted_[static_cast<size_t>(index)].Form;
}

int TZKTCustomFormTabControl::IndexOfForm(const TCustomForm* form) const {
  const auto it = std::find_if(hosted_.begin(), hosted_.end(),
                               [form](const THostedForm& h) { return h.Form == form; });
  return it == hosted_.end() ? -1 : static_cast<int>(it - hosted_.begin());
}

TCustomForm* TZKTCustomFormTabControl::ActiveForm() const {
  const int index = TabIndex();
  // A tab index with no form behind it gives null.
  return index >= 0 && index < FormCount() ? hosted_[static_cast<size_t>(index)].Form : nullptr;
}

void TZKTCustomFormTabControl::SetActiveForm(TCustomForm* form) {
  // Null clears the selection.
  if (form == nullptr) return SetTabIndex(-1);
  const int index = IndexOfForm(form);
  if (index < 0) throw vcl::EInvalidOperation(u"The form is not hosted by this tab control");
  SetTabIndex(index);
}

int TZKTCustomFormTabControl::AddForm(TCustomForm* form, bool display) {
  if (form == nullptr) return -1;
  int index = IndexOfForm(form);
  // A form that is already hosted keeps its tab, and only the selection may change. A new form's
  // index is the last one, because HookForm and Tabs()->Add both appended.
  if (index < 0) {
    // Not hooked yet: hiding it is not taken for a close.
    form->Hide();
    form->SetBorderStyle(vcl::bsNone);
    form->SetBorderIcons({});
    form->SetPosition(vcl::poDefault);
    form->SetTabStop(false);
    form->SetParent(this);
    form->SetAlign(vcl::alClient);
    form->FreeNotification(this);
    HookForm(form);
    TZKTTabItem* tab = Tabs()->Add(form->Caption());
    tab->SetClosable(forms_closable_);
    index = FormCount() - 1;
  }
  // The first form added is always selected, whatever display says.
  if (display || TabIndex() < 0) StoreTabIndex(index);
  return index;
}

int TZKTCustomFormTabControl::AddFormClass(const TFormClass& formClass, bool display) {
  // An empty class gives -1 through AddForm's null check.
  return AddForm(formClass ? formClass(this) : nullptr, display);
}

void TZKTCustomFormTabControl::HookForm(TCustomForm* form) {
  const vcl::TWindowHookId id =
      form->AddWindowHook([this, form](vcl::TMessage& m, const vcl::TWndMethod& next) {
        const vcl::TLiveness::TWatch alive = Watch();
        const vcl::TLiveness::TWatch formAlive = form->Watch();
        next(m);
        if (alive && formAlive) FormChanged(form, m);
      });
  hosted_.push_back({form, id});
}

void TZKTCustomFormTabControl::FormChanged(TCustomForm* form, const vcl::TMessage& message) {
  const int index = IndexOfForm(form);
  if (index < 0) return;
  // The tab follows the form's caption; a hide during ShowActiveForm's switching is not a close.
  if (message.Msg == vcl::CM_TEXTCHANGED) {
    Tabs()->Items(index)->SetCaption(form->Caption());
  } else if (message.Msg == vcl::CM_VISIBLECHANGED && message.WParam == 0 && !switching_) {
    // Only a close (or the application) hides a hosted form: its tab goes with it.
    RemoveForm(form, false);
  }
}

void TZKTCustomFormTabControl::RemoveForm(TCustomForm* form, bool freeForm) {
  // With freeForm, deleting the form lets Notification forget it. Otherwise the form is detached
  // and forgotten here. Its index is looked up again because OnHide may already have changed
  // hosted_.
  const int index = IndexOfForm(form);
  if (index < 0) return;
  // Unhooked first, so hiding it is not taken for a close; its OnHide may free the control.
  form->RemoveWindowHook(hosted_[static_cast<size_t>(index)].Hook);
  const vcl::TLiveness::TWatch alive = Watch();
  form->Hide();
  if (!alive) return;
  if (freeForm) {
    // The free notification forgets the form and its tab.
    form->BeforeDestruction();
    delete form;
    return;
  }
  form->RemoveFreeNotification(this);
  form->SetAlign(vcl::alNone);
  form->SetParent(nullptr);
  if (const int now = IndexOfForm(form); now >= 0) Forget(now);
}

void TZKTCustomFormTabControl::Forget(int index) {
  hosted_.erase(hosted_.begin() + index);
  // While the control is being destroyed, its tabs are left untouched.
  if (ComponentState().Contains(vcl::csDestroying)) return;
  Tabs()->Delete(index);
}

void TZKTCustomFormTabControl::SetFormsClosable(bool value) {
  if (forms_closable_ == value) return;
  forms_closable_ = value;
  // Tabs added later take the setting from AddForm.
  for (int i = 0; i < Tabs()->Count(); ++i) Tabs()->Items(i)->SetClosable(value);
}

void TZKTCustomFormTabControl::TabIndexChanged() {
  TZKTCustomTabStrip::TabIndexChanged();
  ShowActiveForm();
}

void TZKTCustomFormTabControl::ShowActiveForm() {
  if (ComponentState().Contains(vcl::csDestroying)) return;
  TCustomForm* active = ActiveForm();
  const vcl::TLiveness::TWatch alive = Watch();
  const bool was = switching_;
  switching_ = true;
  // Focus inside a form that goes away moves to the strip.
  TCustomForm* parentForm = vcl::GetParentForm(this);
  // A copy is walked because hiding runs handlers that can change hosted_; the IndexOfForm check
  // skips forms removed meanwhile.
  for (const THostedForm& hosted : std::vector<THostedForm>(hosted_)) {
    TCustomForm* form = hosted.Form;
    if (form == active || IndexOfForm(form) < 0 || !form->Visible()) continue;
    if (parentForm != nullptr && parentForm->ActiveControl() != nullptr &&
        form->ContainsControl(parentForm->ActiveControl()) && CanFocus()) {
      SetFocus();
      if (!alive) return;
    }
    form->Hide();  // fires OnHide
    if (!alive) return;
  }
  if (active != nullptr) {
    active->BringToFront();
    active->Show();
    if (!alive) return;
  }
  // The previous value is restored, so a nested call leaves switching_ set until the outer call
  // ends.
  switching_ = was;
}

void TZKTCustomFormTabControl::DoCloseTab(int index) {
  // A hidden form would close unseen and keep its tab: the form shows while it decides
  // (OnCloseQuery, OnClose), and hiding or freeing it takes the tab.
  TCustomForm* form = Forms(index);
  // Example: with tab 0 active, closing tab 2 first selects tab 2. After Close, tab 0 is selected
  // again if its form is still hosted.
  TCustomForm* before = ActiveForm();
  const vcl::TLiveness::TWatch alive = Watch();
  if (form != before) {
    StoreTabIndex(index);
    if (!alive) return;
  }
  form->Close();
  if (!alive) return;
  // The form shown before shows again, whether the closing form stayed or went.
  if (before == nullptr || before == form) return;
  if (const int back = IndexOfForm(before); back >= 0) StoreTabIndex(back);
}

void TZKTCustomFormTabControl::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomTabStrip::Notification(component, operation);
  if (operation != vcl::opRemove) return;
  // Only addresses are compared: the form is already partly gone, its hook with it.
  for (int i = 0; i < FormCount(); ++i)
    if (static_cast<vcl::TComponent*>(hosted_[static_cast<size_t>(i)].Form) == component) {
      Forget(i);
      return;
    }
}

}  // namespace zkt
