/*
 * Implements a panel that hosts forms in two modes. In list mode, forms are added as hidden
 * borderless children and switched one at a time through SetActiveFormIndex. In single-form mode,
 * Execute, UnLoad and the published Form and FormName show one form sized to the panel.
 * active_index_ indexes forms_, so every removal goes through Forget, which shifts or clears it,
 * including for forms freed elsewhere and reported to Notification. Showing a form reparents it,
 * places it, optionally recolours and hooks it, and then shows, focuses and fires events, with a
 * liveness watch because handlers may free the display. The flag placing_ keeps PlaceActiveForm
 * from re-entering through AlignControls.
 */
#include "forms/zkt_form_display.h"

#include <algorithm>
#include <exception>

#include "controls/zkt_messages.h"
#include "core/zkt_graph_fills.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/ui/screen.h"

namespace zkt {

using vcl::TCustomForm;
using vcl::TMessage;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TFormDisplayBevel, TZKTBevel)
VCL_IMPLEMENT_CLASS(TZKTCustomFormDisplay, TZKTCustomBevelPanel)
VCL_IMPLEMENT_CLASS(TZKTFormDisplay, TZKTCustomFormDisplay)

using P = TZKTFormDisplay;

VCL_PUBLISH(TZKTFormDisplay, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Bool(u"AssignColor", &P::AssignColor, &P::SetAssignColor).Default(false);
  p.Bool(u"AutoFocus", &P::AutoFocus, &P::SetAutoFocus).Default(true);
  p.Object(u"Bevel", &P::Bevel);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Bool(u"HookWindowProc", &P::HookWindowProc, &P::SetHookWindowProc).Default(false);
  p.Reference(u"Form", &P::Form, &P::SetForm);
  // A stored form reference names the form already.
  p.Str(u"FormName", &P::FormName, &P::SetFormName).Stored([](const P& display) {
    return display.Form() == nullptr;
  });
  p.Enum(u"Position", &P::Position, &P::SetPosition).Default(fdpClient);
  p.Bool(u"SaveResources", &P::SaveResources, &P::SetSaveResources).Default(false);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Bool(u"UseResForms", &P::UseResForms, &P::SetUseResForms).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.Event<TZKTFormChangingEvent>(u"OnChanging", &P::OnChanging);
  p.Event<TZKTFormMessageEvent>(u"OnMessage", &P::OnMessage);
}

TFormDisplayBevel::TFormDisplayBevel(vcl::TPersistent* owner) : TZKTBevel(owner) {
  SetMode(bmWindows);
}

namespace {

std::unique_ptr<TZKTBevel> MakeFormDisplayBevel(vcl::TPersistent* owner) {
  return std::make_unique<TFormDisplayBevel>(owner);
}

void Fire(const vcl::TNotifyEvent& event, vcl::TObject* sender) {
  if (event) event(sender);
}

}  // namespace

TZKTCustomFormDisplay::TZKTCustomFormDisplay(vcl::TComponent* owner)
    : TZKTCustomBevelPanel(owner, &MakeFormDisplayBevel) {
  // The panel is marked opaque and does not accept child controls, so only the forms it hosts live
  // inside it.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csAcceptsControls});
}

TZKTCustomFormDisplay::~TZKTCustomFormDisplay() = default;

TZKTFormDisplay::TZKTFormDisplay(vcl::TComponent* owner) : TZKTCustomFormDisplay(owner) {}

TZKTFormDisplay::~TZKTFormDisplay() {
  // Hosted forms are not freed here. The active form is unhooked and every free notification is
  // removed, so no form later reports to a freed display.
  Destroying();
  if (TCustomForm* active = ActiveForm()) UnhookForm(active);
  for (TCustomForm* form : forms_) form->RemoveFreeNotification(this);
  if (form_ != nullptr) form_->RemoveFreeNotification(this);
}

// ---- The list

TCustomForm* TZKTFormDisplay::Forms(int index) const {
  // Any index outside the list, -1 included, gives nullptr, which is how ActiveForm reports that
  // no form is active.
  return index >= 0 && index < FormCount() ? forms_[static_cast<size_t>(index)] : nullptr;
}

int TZKTFormDisplay::GetFormIndex(const TCustomForm* form) const {
  const auto it = std::find(forms_.begin(), forms_.end(), form);
  return it == forms_.end() ? -1 : static_cast<int>(it - forms_.begin());
}

int TZKTFormDisplay::AddFormExt(TCustomForm* form, bool display) {
  // A form already in the list keeps its index and is not set up again.
  if (form == nullptr) return -1;
  int index = GetFormIndex(form);
  if (index < 0) {
    forms_.push_back(form);
    index = FormCount() - 1;
    form->FreeNotification(this);
    // A new form is hidden and stripped of border, icons and tab stop before it is reparented.
    form->Hide();
    form->SetBorderStyle(vcl::bsNone);
    form->SetBorderIcons({});
    form->SetPosition(vcl::poDefault);
    form->SetTabStop(false);
    PutInside(form);
  }
  // Without display, and with SaveResources on, a form that is not the active one has its window
  // handle released.
  if (display)
    SetActiveFormIndex(index);
  else if (save_resources_ && index != active_index_)
    form->DestroyHandle();
  return index;
}

int TZKTFormDisplay::AddFormClass(const TFormClass& formClass, bool display) {
  // An empty factory adds nothing, and the call answers -1.
  return AddFormExt(formClass ? formClass(this) : nullptr, display);
}

void TZKTFormDisplay::PutInside(TCustomForm* form) {
  // With UseResForms, the form is parented by window handle rather than by parent control.
  if (use_res_forms_)
    form->SetParentWindow(Handle());
  else
    form->SetParent(this);
}

void TZKTFormDisplay::RemoveForm(TCustomForm* form, bool freeForm) {
  const int index = GetFormIndex(form);
  if (index < 0) return;
  // The active form is hidden first, so its OnDeactivate fires and its hook is removed while it is
  // still listed.
  if (index == active_index_) HideForm(form);
  Forget(form);
  // Because the notification is removed before the delete, freeing the form does not call back
  // into Notification.
  form->RemoveFreeNotification(this);
  if (freeForm) {
    form->BeforeDestruction();
    delete form;
  } else {
    // A form let go of no longer lives or dies with the display.
    form->SetParent(nullptr);
    form->SetParentWindow(0);
  }
}

void TZKTFormDisplay::Forget(TCustomForm* form) {
  const int index = GetFormIndex(form);
  if (index < 0) return;
  // Removing an entry before the active one shifts the active index. For example, with A, B, C and
  // C active (2), removing A makes C index 1.
  forms_.erase(forms_.begin() + index);
  if (index == active_index_)
    active_index_ = -1;
  else if (index < active_index_)
    --active_index_;
}

void TZKTFormDisplay::HideForm(TCustomForm* form) {
  // Only the active form is hidden; any other form is left alone.
  if (form == nullptr || form != ActiveForm()) return;
  Fire(form->OnDeactivate, form);
  UnhookForm(form);
  form->SetAlign(vcl::alNone);
  form->Hide();  // fires OnHide
  if (save_resources_) form->DestroyHandle();
  active_index_ = -1;
}

void TZKTFormDisplay::MoveForm(TCustomForm* form, int newIndex) {
  const int index = GetFormIndex(form);
  if (index < 0 || newIndex < 0 || newIndex >= FormCount()) return;
  // The index is kept, not the form. For example, with A, B, C and A active, moving A to 2 gives
  // B, C, A, and index 0 now shows B. HideForm resets active_index_ to -1, so SetActiveFormIndex
  // does not see the index as unchanged.
  const int shown = active_index_;
  HideForm(ActiveForm());
  forms_.erase(forms_.begin() + index);
  forms_.insert(forms_.begin() + newIndex, form);
  SetActiveFormIndex(shown);
}

TCustomForm* TZKTFormDisplay::FindNextForm(TCustomForm* current, bool goForward) const {
  const int index = GetFormIndex(current);
  if (current == nullptr || index < 0) return nullptr;
  // The ends do not wrap: past the first or last form the result is nullptr, and SelectNextForm
  // then does nothing.
  return Forms(goForward ? index + 1 : index - 1);
}

void TZKTFormDisplay::SelectNextForm(bool goForward) {
  if (TCustomForm* next = FindNextForm(ActiveForm(), goForward)) SetActiveForm(next);
}

void TZKTFormDisplay::SetActiveForm(TCustomForm* form) {
  if (form == nullptr) {
    SetActiveFormIndex(-1);
    return;
  }
  if (const int index = GetFormIndex(form); index >= 0) SetActiveFormIndex(index);
}

// ---- Showing the active form

void TZKTFormDisplay::SetActiveFormIndex(int index) {
  // The same index, or one outside -1..FormCount()-1, changes nothing.
  if (index == active_index_ || index < -1 || index >= FormCount()) return;
  TCustomForm* next = Forms(index);
  bool cancel = false;
  // An OnChanging handler that sets cancel leaves the current form shown.
  if (!FireEvent(OnChanging, this, next, cancel) || cancel) return;
  HideForm(ActiveForm());
  active_index_ = index;
  // Index -1 only hides the old form and fires OnChange.
  if (next == nullptr) {
    Fire(OnChange, this);
    return;
  }
  ShowActiveForm(next);
}

void TZKTFormDisplay::ShowActiveForm(TCustomForm* form) {
  // A failure while setting the form up is held back, so the form is still shown and the events
  // still fire; it is rethrown at the end.
  std::exception_ptr failure;
  try {
    PutInside(form);
    form->HandleNeeded();
    PlaceActiveForm();
    if (assign_color_) form->SetColor(Color());
    if (hook_window_proc_) HookForm(form);
  } catch (...) {
    failure = std::current_exception();
  }
  form->BringToFront();
  form->Show();
  // The focus moving and the form's OnActivate may free this display.
  const vcl::TLiveness::TWatch alive = Watch();
  if (auto_focus_ && form->CanFocus()) form->SetFocus();
  if (alive) Fire(form->OnActivate, form);
  if (alive) FireEvent(OnChange, this);
  if (failure) std::rethrow_exception(failure);
}

TRect TZKTFormDisplay::InnerRect() {
  TRect inner = ClientRect();
  // AdjustClientRect shrinks the client area to the part inside the bevel.
  AdjustClientRect(inner);
  return inner;
}

void TZKTFormDisplay::PlaceActiveForm() {
  TCustomForm* form = ActiveForm();
  // placing_ guards against re-entry: SetAlign and SetBounds can realign the panel, which calls
  // AlignControls and from there PlaceActiveForm again.
  if (form == nullptr || placing_) return;
  placing_ = true;
  if (position_ == fdpClient) {
    form->SetAlign(vcl::alClient);
  } else {
    form->SetAlign(vcl::alNone);
    // For the nine non-client positions, the value is passed as TZKTAlignment, and the form's
    // current size is aligned within InnerRect.
    const TRect place =
        AlignBitmapRect(static_cast<TZKTAlignment>(position_),
                        vcl::Rect(0, 0, form->Width(), form->Height()), InnerRect());
    form->SetBounds(place.Left, place.Top, place.Width(), place.Height());
    form->Realign();
  }
  placing_ = false;
}

void TZKTFormDisplay::SetPosition(TZKTFormDisplayPosition value) {
  if (position_ == value) return;
  position_ = value;
  PlaceActiveForm();
  Realign();
}

void TZKTFormDisplay::AlignControls(vcl::TControl* control, TRect& rect) {
  TZKTCustomFormDisplay::AlignControls(control, rect);
  if (placing_) return;
  if (ActiveForm() != nullptr && position_ != fdpClient) PlaceActiveForm();
  // The single form is resized to the inner area only while no forms are listed.
  if (forms_.empty() && form_ != nullptr) form_->SetBoundsRect(InnerRect());
}

void TZKTFormDisplay::HookForm(TCustomForm* form) {
  // Only one hook id is kept, so only the active form is hooked at any time.
  form_hook_ = form->AddWindowHook([this, form](TMessage& m, const vcl::TWndMethod& next) {
    // OnMessage may free this display, and the form with it.
    const vcl::TLiveness::TWatch formAlive = form->Watch();
    // When FireEvent reports false, or the form was freed, the message goes straight on without
    // the focus step.
    if (!FireEvent(OnMessage, this, m) || !formAlive) return next(m);
    // A click inside an unfocused hosted form gives it the focus.
    if (m.Msg == vcl::WM_LBUTTONDOWN && form->CanFocus() && !form->Focused()) form->SetFocus();
    next(m);
  });
}

void TZKTFormDisplay::UnhookForm(TCustomForm* form) {
  // An id of 0 means no hook is installed.
  if (form_hook_ != 0) form->RemoveWindowHook(form_hook_);
  form_hook_ = 0;
}

void TZKTFormDisplay::Dispatch(TMessage& message) {
  // The base dispatch may free the display; if it does, nothing after it may run.
  if (!Survives([&] { TZKTCustomFormDisplay::Dispatch(message); })) return;
  switch (message.Msg) {
    case vcl::WM_SETFOCUS:
      // Focus given to the panel is forwarded to the active form when that form has an active
      // control to receive it.
      if (TCustomForm* form = ActiveForm();
          TabStop() && form != nullptr && form->ActiveControl() != nullptr && form->CanFocus())
        form->SetFocus();
      break;
    default:
      break;
  }
}

void TZKTFormDisplay::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomFormDisplay::Notification(component, operation);
  if (operation != vcl::opRemove) return;
  // Only addresses are compared: the form is already partly gone.
  if (component == form_) {
    // A single form freed elsewhere is forgotten together with its name.
    form_ = nullptr;
    form_name_.clear();
  }
  // A form freed elsewhere leaves no entry behind; its hook went with it.
  for (TCustomForm* form : forms_)
    if (static_cast<vcl::TComponent*>(form) == component) {
      // The form's hook was freed with it, so only the id is cleared; RemoveWindowHook is not
      // called.
      if (form == ActiveForm()) form_hook_ = 0;
      Forget(form);
      // Forget has just changed the vector being iterated, so the loop must stop.
      return;
    }
}

// ---- Single-form mode

bool TZKTFormDisplay::Execute(TCustomForm* form) {
  if (form == nullptr) throw vcl::Exception(u"TZKTFormDisplay: Form not instanced!");
  // Executing the form already shown does nothing and answers false.
  if (form == form_) return false;
  // The previously executed form is freed before the new one is shown.
  UnLoad();
  form->SetBorderStyle(vcl::bsNone);
  form->SetBorderIcons({});
  PutInside(form);
  form->SetAlign(vcl::alNone);
  form->SetBoundsRect(InnerRect());
  form->BringToFront();
  form->Show();
  if (form->CanFocus()) form->SetFocus();
  form_ = form;
  form_name_ = form->Name();
  // With this free notification, a form freed elsewhere clears form_ and form_name_ in
  // Notification.
  form->FreeNotification(this);
  return true;
}

TCustomForm* TZKTFormDisplay::ExecuteEnh(const TFormClass& formClass) {
  TCustomForm* form = formClass ? formClass(this) : nullptr;
  if (form == nullptr) return nullptr;
  // Execute's answer is not needed: the created form is returned either way.
  Execute(form);
  return form;
}

void TZKTFormDisplay::HideExecuted() {
  if (form_ == nullptr) return;
  TCustomForm* form = form_;
  form_ = nullptr;
  form_name_.clear();
  form->RemoveFreeNotification(this);
  form->Hide();
}

void TZKTFormDisplay::UnLoad() {
  if (form_ == nullptr) return;
  TCustomForm* form = form_;
  HideExecuted();
  // HideExecuted already removed the free notification, so this delete does not reach
  // Notification.
  form->BeforeDestruction();
  delete form;
}

void TZKTFormDisplay::SetForm(TCustomForm* form) {
  // No form means the single form is hidden and forgotten but not freed.
  if (form == nullptr)
    HideExecuted();
  else
    Execute(form);
}

void TZKTFormDisplay::Loaded() {
  TZKTCustomFormDisplay::Loaded();
  if (form_ == nullptr && !form_name_.empty() && !ComponentState().Contains(vcl::csDesigning))
    SetFormName(String(form_name_));
}

void TZKTFormDisplay::SetFormName(const String& name) {
  if (ComponentState().Contains(vcl::csDesigning) || ComponentState().Contains(vcl::csLoading)) {
    // While designing or loading, the name is only stored; the lookup happens in Loaded.
    form_name_ = name;
    return;
  }
  if (name.empty()) {
    UnLoad();
    return;
  }
  if (vcl::Screen == nullptr) return;
  for (int i = 0; i < vcl::Screen->FormCount(); ++i)
    if (TCustomForm* form = vcl::Screen->Forms(i); vcl::SameText(form->Name(), name)) {
      Execute(form);
      return;
    }
}

}  // namespace zkt
