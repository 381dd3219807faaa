// The form-embedded dialogs' base: running, the hooks, embedding and releasing the host form,
// the dialog's sizes and the host form's rescaling.

#include "dialogs/zkt_form_common_dialog.h"

#include <map>

#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/os/main_thread_queue.h"
#include "platform/ui/application.h"
#include "platform/ui/frame/system_metrics.h"
#include "platform/ui/window_system.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTFormCommonDialog, vcl::TGraphicControl)

VCL_PUBLISH(TZKTFormCommonDialog, p) {
  using D = TZKTFormCommonDialog;
  // The recorded base units let TakeHostForm compare them with the current ones.
  p.Int(u"DlgBaseUnits", &D::DlgBaseUnits, &D::SetDlgBaseUnits);
  p.Str(u"About", &D::About, &D::SetAbout);
  p.Str(u"OkButtonCaption", &D::OkButtonCaption, &D::SetOkButtonCaption)
      .Default(vcl::String(u"&Ok"));
  p.Str(u"CancelButtonCaption", &D::CancelButtonCaption, &D::SetCancelButtonCaption)
      .Default(vcl::String(u"Cancel"));
  p.Str(u"HelpButtonCaption", &D::HelpButtonCaption, &D::SetHelpButtonCaption)
      .Default(vcl::String(u"&Help"));
  p.Int(u"HelpContext", &D::HelpContext, &D::SetHelpContext).Default(0);
  p.Bool(u"Ctl3D", &D::Ctl3D, &D::SetCtl3D).Default(true);
  p.Str(u"Title", &D::Title, &D::SetTitle);
  p.Event(u"OnClose", &D::OnClose);
  p.Event(u"OnShow", &D::OnShow);
}

namespace {

// The dialog being opened: filled right before the dialog function runs, emptied when its
// dialog initializes.
TZKTFormCommonDialog* opening = nullptr;
// The component each running dialog window carries.
std::map<vcl::HWND, TZKTFormCommonDialog*>& DialogWindows() {
  // A single map serves the whole program, keyed by dialog window. EmbedForm fills it, and both
  // ReleaseForm and Unsubclass erase from it.
  static std::map<vcl::HWND, TZKTFormCommonDialog*> windows;
  return windows;
}

// The host form waits at this screen position before it is embedded and after it is released.
constexpr int kParked = -2000;

vcl::TWindowSystem& System() {
  return vcl::TWindowSystem::Current();
}

vcl::TRect WindowRect(vcl::HWND handle) {
  const vcl::TWindow* window = System().Find(handle);
  // An unknown handle gives an empty rectangle, so the sizes read as 0.
  if (!window) return {};
  const vcl::TPoint origin = window->WindowOriginOnScreen();
  return vcl::Bounds(origin.X, origin.Y, window->Bounds().Width(), window->Bounds().Height());
}

vcl::TSize ClientSize(vcl::HWND handle) {
  const vcl::TWindow* window = System().Find(handle);
  return window ? window->ClientSize() : vcl::TSize{};
}

}  // namespace

TZKTFormCommonDialog::TZKTFormCommonDialog(vcl::TComponent* owner) : vcl::TGraphicControl(owner) {
  SetBounds(0, 0, 100, 100);
  // Paint splits this text at each "\r\n".
  designCaption_ = u"  At run time, Windows will\r\n place controls in this area.";
  // Base units of the current system; a value loaded through DlgBaseUnits replaces them.
  dlgBaseUnits_ = GetDialogBaseUnits();
  // The component is only visible at design time, where Paint draws a placeholder.
  SetVisible(ComponentState().Contains(vcl::csDesigning));
}

TZKTFormCommonDialog::~TZKTFormCommonDialog() {
  // Liveness ends first, so the alive checks in code still on the stack stop before they touch
  // this component.
  EndLiveness();
  EndRunningDialog();
  // A hook that has not yet run must not hand a dialog window to a freed component.
  if (opening == this) opening = nullptr;
}

// A component freed while its dialog runs ends the dialog as cancelled; a host form that goes
// with it is left alone, and one that stays is given back.
void TZKTFormCommonDialog::EndRunningDialog() {
  if (!running_) return;
  // A host form that is being destroyed is not reparented; only its hook is removed.
  const bool formGoing = form_ && form_->ComponentState().Contains(vcl::csDestroying);
  if (dialogShowing_ && !formGoing) ReleaseForm();
  if (formGoing && formHook_) {
    form_->RemoveWindowHook(formHook_);
    formHook_ = 0;
  }
  const vcl::HWND dialog = dialogHandle_;
  Unsubclass();
  form_ = nullptr;
  running_ = false;
  // The handle is kept before Unsubclass clears it; WM_CLOSE then ends the modal run as cancelled.
  if (dialog && System().IsWindow(dialog)) System().SendMessage(dialog, vcl::WM_CLOSE);
}

void TZKTFormCommonDialog::SetOkButtonCaption(const vcl::String& value) {
  okButtonCaption_ = value;
  ApplyButtonCaptions();
}
void TZKTFormCommonDialog::SetCancelButtonCaption(const vcl::String& value) {
  cancelButtonCaption_ = value;
  ApplyButtonCaptions();
}
void TZKTFormCommonDialog::SetHelpButtonCaption(const vcl::String& value) {
  helpButtonCaption_ = value;
  ApplyButtonCaptions();
}

void TZKTFormCommonDialog::ApplyButtonCaptions() {
  // Before a dialog window exists, the captions are only stored; EmbedForm applies them.
  if (!dialogHandle_) return;
  for (const auto& [id, caption] :
       {std::pair{IDOK, &okButtonCaption_}, std::pair{pshHelp, &helpButtonCaption_},
        std::pair{IDCANCEL, &cancelButtonCaption_}})
    if (vcl::TControl* control = FindDlgControl(dialogHandle_, id)) control->SetCaption(*caption);
}

// ---- Sizes ----

int TZKTFormCommonDialog::FormWidth() const {
  // While a dialog window is known, the sizes are measured from it; otherwise the stored values
  // answer.
  return dialogHandle_ ? WindowRect(dialogHandle_).Width() : formWidth_;
}
int TZKTFormCommonDialog::FormHeight() const {
  return dialogHandle_ ? WindowRect(dialogHandle_).Height() : formHeight_;
}
int TZKTFormCommonDialog::FormClientWidth() const {
  return dialogHandle_ ? ClientSize(dialogHandle_).cx : formClientWidth_;
}
int TZKTFormCommonDialog::FormClientHeight() const {
  return dialogHandle_ ? ClientSize(dialogHandle_).cy : formClientHeight_;
}
int TZKTFormCommonDialog::FormLeft() const {
  // Left and top have no stored value: they read 0 without a dialog, and their setters do nothing
  // then.
  return dialogHandle_ ? WindowRect(dialogHandle_).Left : 0;
}
int TZKTFormCommonDialog::FormTop() const {
  return dialogHandle_ ? WindowRect(dialogHandle_).Top : 0;
}

void TZKTFormCommonDialog::SetFormWidth(int value) {
  formWidth_ = value;
  if (!dialogHandle_) return;
  const vcl::TRect r = WindowRect(dialogHandle_);
  System().SetWindowPos(dialogHandle_, 0, vcl::Bounds(r.Left, r.Top, value, r.Height()),
                        vcl::SWP_NOZORDER | vcl::SWP_NOACTIVATE);
  // The stored client width follows what the resized window now measures.
  formClientWidth_ = FormClientWidth();
  // The hook window is stretched to fill the dialog's new client area.
  ResizeHookWindow();
}

void TZKTFormCommonDialog::SetFormHeight(int value) {
  formHeight_ = value;
  if (!dialogHandle_) return;
  const vcl::TRect r = WindowRect(dialogHandle_);
  System().SetWindowPos(dialogHandle_, 0, vcl::Bounds(r.Left, r.Top, r.Width(), value),
                        vcl::SWP_NOZORDER | vcl::SWP_NOACTIVATE);
  formClientHeight_ = FormClientHeight();
  ResizeHookWindow();
}

void TZKTFormCommonDialog::SetFormClientWidth(int value) {
  formClientWidth_ = value;
  if (!dialogHandle_) return;
  // The frame is the window size minus the client size. For example, a client width of 400 from a
  // window 420 wide with a 410 client sets the window to 410.
  SetFormWidth(value + FormWidth() - FormClientWidth());
  // SetFormWidth stored the measured client width, so the requested value is put back.
  formClientWidth_ = value;
}

void TZKTFormCommonDialog::SetFormClientHeight(int value) {
  formClientHeight_ = value;
  if (!dialogHandle_) return;
  SetFormHeight(value + FormHeight() - FormClientHeight());
  formClientHeight_ = value;
}

void TZKTFormCommonDialog::SetFormLeft(int value) {
  if (!dialogHandle_) return;
  const vcl::TRect r = WindowRect(dialogHandle_);
  System().SetWindowPos(dialogHandle_, 0, vcl::Bounds(value, r.Top, r.Width(), r.Height()),
                        vcl::SWP_NOZORDER | vcl::SWP_NOACTIVATE);
}

void TZKTFormCommonDialog::SetFormTop(int value) {
  if (!dialogHandle_) return;
  const vcl::TRect r = WindowRect(dialogHandle_);
  System().SetWindowPos(dialogHandle_, 0, vcl::Bounds(r.Left, value, r.Width(), r.Height()),
                        vcl::SWP_NOZORDER | vcl::SWP_NOACTIVATE);
}

void TZKTFormCommonDialog::ResizeHookWindow() {
  // When the hook window is the dialog itself, there is no child to stretch.
  if (!handle_ || handle_ == dialogHandle_) return;
  const vcl::TSize client = ClientSize(dialogHandle_);
  System().SetWindowPos(handle_, 0, vcl::Bounds(0, 0, client.cx, client.cy),
                        vcl::SWP_NOZORDER | vcl::SWP_NOACTIVATE);
}

// ---- Rescaling ----

void TZKTFormCommonDialog::TakeHostForm() {
  // A form is hosted only when the owner is a form.
  form_ = dynamic_cast<vcl::TCustomForm*>(Owner());
  // Rescaling happens at most once per component, and never at design time.
  if (!form_ || parentWasRescaled_ || ComponentState().Contains(vcl::csDesigning)) return;
  // Our forms scale as a whole, as forms do by default.
  const TZKTRescaleFactors factors = RescaleFactors(dlgBaseUnits_, GetDialogBaseUnits(), true);
  // Factors of exactly 1.0 mean the dialog units have not changed, so the form is left as it is.
  if (factors.Horizontal != 1.0 || factors.Vertical != 1.0) Rescale(*form_, factors);
  parentWasRescaled_ = true;
}

void TZKTFormCommonDialog::Rescale(vcl::TControl& control, const TZKTRescaleFactors& factors) {
  // Each control is rescaled and then its children; child bounds are relative to their parent, so
  // one factor fits all of them.
  control.SetBoundsRect(RescaleBounds(control.BoundsRect(), factors));
  if (auto* parent = dynamic_cast<vcl::TWinControl*>(&control))
    for (int i = 0; i < parent->ControlCount(); ++i) Rescale(*parent->Controls(i), factors);
}

// ---- Running ----

TZKTFormCommonDialog::RunScope::RunScope(TZKTFormCommonDialog& dialog)
    : alive_(dialog.Watch()), dialog_(dialog) {
  vcl::TWindowSystem& system = System();
  system.CancelMode();
  // The window active before the run is remembered, so the destructor can activate it again.
  previousActive_ = system.ActiveWindow();
  // Every visible, enabled top-level window except the host form is disabled, making the run
  // modal. Only those windows are enabled again afterwards.
  for (vcl::TWindow* top : system.TopLevels())
    if (top->Visible() && top->Enabled() && (!dialog.form_ || top->Control() != dialog.form_))
      disabled_.push_back(top->Handle());
  for (vcl::HWND window : disabled_) system.EnableWindow(window, false);
  // The main form's hook lets AppMessageHook answer help requests; it is skipped when the main
  // form is the host form itself.
  if (vcl::Application && vcl::Application->MainForm() &&
      vcl::Application->MainForm() != dialog.form_) {
    vcl::TCustomForm* main = vcl::Application->MainForm();
    mainWindow_ = main->Handle();
    // A component freed while its dialog runs leaves the main window's messages alone.
    appHook_ = main->AddWindowHook(
        [&dialog, alive = dialog.Watch()](vcl::TMessage& message, const vcl::TWndMethod& next) {
          // Once the component is gone, or when the hook declines, the message goes on as usual.
          if (!alive || !dialog.AppMessageHook(message)) next(message);
        });
  }
  // This is set last, right before the dialog function runs, for GenericHook or ExplorerHook to
  // take on WM_INITDIALOG.
  opening = &dialog;
  dialog.running_ = true;
  dialog.ParkHostForm();
}

TZKTFormCommonDialog::RunScope::~RunScope() {
  vcl::TWindowSystem& system = System();
  // A dialog that never initialized leaves this set; it is cleared so that a later dialog's hook
  // does not take this component.
  if (opening == &dialog_) opening = nullptr;
  // The main window may have been destroyed during the run.
  if (appHook_ && system.IsWindow(mainWindow_))
    if (auto* main = dynamic_cast<vcl::TWinControl*>(vcl::FindControl(mainWindow_)))
      main->RemoveWindowHook(appHook_);
  // The fields of a freed component are not touched, but the windows are still enabled again.
  if (alive_) {
    dialog_.running_ = false;
    if (vcl::TCustomForm* form = dialog_.form_) {
      form->Hide();
      // A run that ended before the form was embedded gives its border back here.
      if (!dialog_.dialogShowing_) form->SetBorderStyle(dialog_.oldFormBorderStyle_);
    }
  }
  for (vcl::HWND window : disabled_)
    if (system.IsWindow(window)) system.EnableWindow(window, true);
  if (previousActive_ && system.IsWindow(previousActive_)) system.SetActiveWindow(previousActive_);
}

void TZKTFormCommonDialog::ParkHostForm() {
  if (!form_) return;
  // The border is kept for ReleaseForm or the RunScope destructor to restore.
  oldFormBorderStyle_ = form_->BorderStyle();
  form_->Hide();
  form_->SetLeft(kParked);
  form_->SetTop(kParked);
  // Dropping the border at the same client size makes the whole window the form's client area, as
  // it will be when embedded.
  if (form_->BorderStyle() != vcl::bsNone) {
    const vcl::TRect client = form_->ClientRect();
    form_->SetBorderStyle(vcl::bsNone);
    form_->SetBounds(kParked, kParked, client.Width(), client.Height());
  }
  // The form is shown while parked off screen and is moved into the dialog by EmbedForm.
  form_->Show();
}

bool TZKTFormCommonDialog::AppMessageHook(vcl::TMessage& message) {
  // There is no help viewer to open; a help context still answers the request.
  if (message.Msg != WM_COMMDLG_HELP || helpContext_ == 0) return false;
  // A result of 1 with true keeps the request from reaching the main window.
  message.Result = 1;
  return true;
}

// ---- Hooks ----

void TZKTFormCommonDialog::Centre(vcl::HWND window) {
  // The window is centred across the screen and placed a third of the way down. A 400x300 window
  // on a 1920x1080 screen goes to (760, 260).
  const vcl::TRect r = WindowRect(window);
  const vcl::TRect screen = System().ScreenRect();
  System().SetWindowPos(window, 0,
                        vcl::Bounds((screen.Width() - r.Width()) / 2,
                                    (screen.Height() - r.Height()) / 3, r.Width(), r.Height()),
                        vcl::SWP_NOSIZE | vcl::SWP_NOZORDER | vcl::SWP_NOACTIVATE);
}

uintptr_t TZKTFormCommonDialog::GenericHook(vcl::HWND window, vcl::UINT msg, vcl::WPARAM wParam,
                                            vcl::LPARAM lParam) {
  // Only the first WM_INITDIALOG after RunScope set opening is taken; every message returns 0,
  // leaving the dialog's own handling in place.
  if (msg != WM_INITDIALOG || !opening) return 0;
  TZKTFormCommonDialog* dialog = opening;
  // opening is cleared at once, so a nested dialog's init cannot take the same component.
  opening = nullptr;
  Centre(window);
  dialog->Subclass(window);
  vcl::TMessage init{msg, wParam, lParam, 0};
  // The init is replayed to the component with a next that does nothing, which runs EmbedForm.
  dialog->HookWindowMessage(init, [](vcl::TMessage&) {});
  return 0;
}

uintptr_t TZKTFormCommonDialog::ExplorerHook(vcl::HWND window, vcl::UINT msg, vcl::WPARAM,
                                             vcl::LPARAM lParam) {
  // In explorer style, the init only subclasses the window; the form is embedded later on
  // CDN_INITDONE.
  if (msg == WM_INITDIALOG && opening) {
    TZKTFormCommonDialog* dialog = opening;
    opening = nullptr;
    dialog->Subclass(window);
  } else if (msg == vcl::WM_NOTIFY && lParam &&
             reinterpret_cast<const vcl::TNMHdr*>(lParam)->code == CDN_INITDONE) {
    // The visible dialog is the hook child's top-level window, and it is centred once the explorer
    // has laid it out.
    if (vcl::TWindow* hook = System().Find(window); hook && hook->Parent())
      Centre(hook->TopLevel()->Handle());
  }
  return 0;
}

void TZKTFormCommonDialog::Subclass(vcl::HWND window) {
  vcl::TWindow* hook = System().Find(window);
  auto* control = vcl::FindControl(window);
  if (!hook || !control) return;
  handle_ = window;
  // An explorer hook window is a child, so the dialog is its top-level window; a generic hook
  // window is the dialog itself.
  dialogHandle_ = hook->Parent() ? hook->TopLevel()->Handle() : window;
  hookWindowHook_ =
      control->AddWindowHook([this](vcl::TMessage& message, const vcl::TWndMethod& next) {
        HookWindowMessage(message, next);
      });
}

void TZKTFormCommonDialog::Unsubclass() {
  if (auto* control = handle_ ? vcl::FindControl(handle_) : nullptr)
    control->RemoveWindowHook(hookWindowHook_);
  if (auto* dialog = dialogHandle_ ? vcl::FindControl(dialogHandle_) : nullptr)
    dialog->RemoveWindowHook(dialogHook_);
  // This entry is erased here too, in case ReleaseForm never ran.
  DialogWindows().erase(dialogHandle_);
  hookWindowHook_ = dialogHook_ = 0;
  handle_ = dialogHandle_ = 0;
}

void TZKTFormCommonDialog::HookWindowMessage(vcl::TMessage& message, const vcl::TWndMethod& next) {
  switch (message.Msg) {
    case vcl::WM_NOTIFY:
      if (message.LParam &&
          reinterpret_cast<const vcl::TNMHdr*>(message.LParam)->code == CDN_INITDONE) {
        const auto alive = Watch();
        EmbedForm();
        if (!alive) return;
      }
      next(message);
      return;
    case vcl::WM_COMMAND:
      // The help button's id with notification code 0 is a button click.
      if ((message.WParam & 0xFFFF) == static_cast<vcl::WPARAM>(pshHelp) &&
          (message.WParam >> 16) == 0)
        HelpClicked();
      next(message);
      return;
    case WM_INITDIALOG:
      // This comes only from GenericHook's replay, whose next does nothing.
      EmbedForm();
      message.Result = 0;
      return;
    case vcl::WM_DESTROY:
      // The form is taken back while its parent window still exists.
      if (dialogShowing_) ReleaseForm();
      // The window still needs its own clean-up.
      next(message);
      return;
    case vcl::WM_NCDESTROY:
      next(message);
      // The base handling runs first, then the hooks go and the handles are cleared.
      Unsubclass();
      return;
    case vcl::WM_GETMINMAXINFO:
      // The message is not passed on.
      message.Result = 0;
      return;
    default:
      next(message);
  }
}

// ---- Embedding ----

void TZKTFormCommonDialog::EmbedForm() {
  const auto alive = Watch();
  // Without a host form or hook window, only OnShow fires.
  if (form_ && handle_) {
    dialogShowing_ = true;
    // The dialog's client area is set to the form's client size.
    SetFormClientWidth(form_->ClientWidth());
    SetFormClientHeight(form_->ClientHeight());
    // The style it had before the run parked it.
    form_->SetBorderStyle(vcl::bsNone);
    oldFormParent_ = form_->Parent();
    oldFormParentHandle_ = form_->ParentWindow();
    // The VCL parent is cleared before the native parent is set to the hook window.
    form_->SetParent(nullptr);
    form_->SetParentWindow(handle_);
    form_->SetBounds(0, 0, form_->Width(), form_->Height());
    // The form lies at the bottom of the z-order, so the dialog's controls stay above it.
    System().SetWindowPos(form_->Handle(), 1 /* bottom */, form_->BoundsRect(),
                          vcl::SWP_NOMOVE | vcl::SWP_NOSIZE | vcl::SWP_NOACTIVATE);
    System().ShowWindow(form_->Handle(), true);
    // The caption is set here only when the dialog is a separate window from the hook window.
    if (dialogHandle_ != handle_)
      if (auto* dialog = vcl::FindControl(dialogHandle_)) dialog->SetCaption(form_->Caption());
    formHook_ = form_->AddWindowHook([this](vcl::TMessage& message, const vcl::TWndMethod& next) {
      FormMessage(message, next);
    });
    if (auto* dialog = vcl::FindControl(dialogHandle_)) {
      dialogHook_ =
          dialog->AddWindowHook([this](vcl::TMessage& message, const vcl::TWndMethod& next) {
            DialogMessage(message, next);
          });
      // This entry lets FromDialogWindow find the component from the dialog window.
      DialogWindows()[dialogHandle_] = this;
    }
    ApplyButtonCaptions();
  }
  if (!FireEvent(OnShow, this) || !alive) return;
}

void TZKTFormCommonDialog::ReleaseForm() {
  const auto alive = Watch();
  if (form_) {
    // The form hook goes first, so the reparenting and hiding below are not handled as the user
    // closing or moving the form.
    if (formHook_) form_->RemoveWindowHook(formHook_);
    formHook_ = 0;
    form_->SetParentWindow(oldFormParentHandle_);
    form_->SetParent(oldFormParent_);
    form_->SetBounds(kParked, kParked, form_->Width(), form_->Height());
    skipMessages_ = true;
    form_->Hide();
    skipMessages_ = false;
    oldFormParent_ = nullptr;
    if (dialogHook_)
      if (auto* dialog = vcl::FindControl(dialogHandle_)) dialog->RemoveWindowHook(dialogHook_);
    dialogHook_ = 0;
    DialogWindows().erase(dialogHandle_);
    form_->SetBorderStyle(oldFormBorderStyle_);
    // The client size goes back to the last stored values, which followed any resize of the
    // dialog.
    form_->SetClientWidth(formClientWidth_);
    form_->SetClientHeight(formClientHeight_);
    form_->Realign();
  }
  if (!FireEvent(OnClose, this) || !alive) return;
  dialogShowing_ = false;
}

// An unknown window gives nullptr.
TZKTFormCommonDialog* TZKTFormCommonDialog::FromDialogWindow(vcl::HWND dialog) {
  const auto found = DialogWindows().find(dialog);
  return found == DialogWindows().end() ? nullptr : found->second;
}

void TZKTFormCommonDialog::HelpClicked() {
  FireEvent(OnHelp, this);
}

// The host form's messages while it lies in the dialog.
void TZKTFormCommonDialog::FormMessage(vcl::TMessage& message, const vcl::TWndMethod& next) {
  vcl::TWindowSystem& system = System();
  switch (message.Msg) {
    case vcl::WM_SETTEXT: {
      const auto* text = reinterpret_cast<const char16_t*>(message.LParam);
      // A null text gives an empty title.
      title_ = text ? vcl::String(text) : vcl::String();
      if (auto* dialog = vcl::FindControl(dialogHandle_)) dialog->SetCaption(title_);
      next(message);
      return;
    }
    case vcl::CM_TEXTCHANGED:
      next(message);
      // This is read after next so that Caption already holds the new text.
      title_ = form_->Caption();
      if (auto* dialog = vcl::FindControl(dialogHandle_)) dialog->SetCaption(title_);
      return;
    case vcl::WM_CLOSE:
      // Closing the form closes the dialog instead; the message is not passed on, so the form
      // stays.
      system.PostMessage(dialogHandle_, vcl::WM_CLOSE);
      return;
    case vcl::CM_VISIBLECHANGED:
      // The program hiding the form outside ReleaseForm is undone, and the dialog is closed.
      // skipMessages_ stops the re-show from coming back here.
      if (message.WParam == 0 && !skipMessages_) {
        skipMessages_ = true;
        next(message);
        form_->SetVisible(true);
        skipMessages_ = false;
        message.Result = 1;
        system.PostMessage(dialogHandle_, vcl::WM_CLOSE);
        return;
      }
      next(message);
      return;
    case vcl::WM_WINDOWPOSCHANGED: {
      next(message);
      // updateFormRect_ keeps this code's own moves of the form from re-entering here.
      if (updateFormRect_ || !form_) return;
      // Minimising or maximising the form is refused: the dialog stays as it is, and the form
      // goes back to normal once the change of state has run its course.
      if (form_->WindowState() != vcl::wsNormal) {
        if (!restoreQueued_) {
          restoreQueued_ = true;
          // The restore runs later from the main-thread queue, after the state change ends;
          // restoreQueued_ keeps only one restore pending.
          vcl::MainThreadQueue::Instance().Post([this, alive = Watch()] {
            if (alive) RestoreHostForm();
          });
        }
        return;
      }
      // A move or resize of the embedded form moves or resizes the dialog instead.
      updateFormRect_ = true;
      const auto* pos = reinterpret_cast<const vcl::TWindowPos*>(message.LParam);
      // A form at 0,0 filling the client area is where it belongs; any other bounds are a move or
      // resize by the program.
      if (pos && pos->NewBounds != vcl::Bounds(0, 0, FormClientWidth(), FormClientHeight())) {
        const vcl::TRect wanted = pos->NewBounds;
        const bool sized =
            wanted.Width() != pos->OldBounds.Width() || wanted.Height() != pos->OldBounds.Height();
        const bool moved = wanted.Left != pos->OldBounds.Left || wanted.Top != pos->OldBounds.Top;
        if (sized) {
          SetFormWidth(wanted.Width());
          SetFormHeight(wanted.Height());
        }
        // A move is passed on to the dialog only when neither new coordinate is 0.
        if (moved && wanted.Left != 0 && wanted.Top != 0) {
          SetFormLeft(wanted.Left);
          SetFormTop(wanted.Top);
        }
        // The form goes back to fill the dialog's client area.
        form_->SetBounds(0, 0, FormClientWidth(), FormClientHeight());
      }
      updateFormRect_ = false;
      return;
    }
    case vcl::CM_RECREATEWND:
      // Recreating the window is refused while the form is embedded.
      message.Result = 0;
      return;
    case vcl::CM_FOCUSCHANGED:
      next(message);
      // The dialog hears the focus change, so only one control between the two windows shows
      // focus.
      ShareFocusChange(dynamic_cast<vcl::TCustomForm*>(vcl::FindControl(dialogHandle_)), message);
      return;
    case vcl::CM_DIALOGKEY: {
      auto* dialog = dynamic_cast<vcl::TCustomForm*>(vcl::FindControl(dialogHandle_));
      // Tab from the form's last stop, or Shift+Tab from its first stop, moves into the dialog.
      if (dialog && TabAcross(*form_, *dialog, message)) {
        message.Result = 1;
        return;
      }
      const auto alive = Watch();
      next(message);
      // Escape in the form's controls cancels the dialog, unless the form took the key.
      if (!alive || message.Result != 0 || message.WParam != vcl::VK_ESCAPE) return;
      if (auto* running = vcl::FindControl(dialogHandle_))
        message.Result = running->Perform(message.Msg, message.WParam, message.LParam);
      return;
    }
    default:
      if (message.Msg >= vcl::WM_MOUSEMOVE && message.Msg <= vcl::WM_MBUTTONDBLCLK)
        system.PostMessage(dialogHandle_, message.Msg, message.WParam, message.LParam);
      next(message);
  }
}

void TZKTFormCommonDialog::RestoreHostForm() {
  // The flag is cleared first, so a later change of state can queue a restore again.
  restoreQueued_ = false;
  // The dialog may have closed before the queued task ran.
  if (!form_ || !dialogShowing_) return;
  updateFormRect_ = true;
  form_->SetWindowState(vcl::wsNormal);
  form_->SetBounds(0, 0, FormClientWidth(), FormClientHeight());
  updateFormRect_ = false;
}

void TZKTFormCommonDialog::DialogMessage(vcl::TMessage& message, const vcl::TWndMethod& next) {
  if (message.Msg == vcl::CM_FOCUSCHANGED && form_) {
    next(message);
    ShareFocusChange(form_, message);
    return;
  }
  if (message.Msg == vcl::CM_DIALOGKEY && form_)
    if (auto* dialog = dynamic_cast<vcl::TCustomForm*>(vcl::FindControl(dialogHandle_));
        dialog && TabAcross(*dialog, *form_, message)) {
      message.Result = 1;
      return;
    }
  if (message.Msg == vcl::WM_CLOSE && form_) {
    // skipMessages_ keeps this hide from posting another WM_CLOSE from FormMessage.
    skipMessages_ = true;
    form_->Hide();
    skipMessages_ = false;
  }
  next(message);
}

void TZKTFormCommonDialog::ShareFocusChange(vcl::TCustomForm* other, const vcl::TMessage& message) {
  // sharingFocus_ stops the two windows from echoing the change back and forth; an LParam of 0 is
  // not shared.
  if (!other || sharingFocus_ || message.LParam == 0) return;
  const auto alive = Watch();
  const auto otherAlive = other->Watch();
  sharingFocus_ = true;
  // The other form's control lost the focus: its exit runs, then its controls hear where the
  // focus went.
  other->SetFocusedControl(nullptr);
  if (alive && otherAlive) other->Perform(message.Msg, message.WParam, message.LParam);
  // The flag is left alone on a freed component.
  if (alive) sharingFocus_ = false;
}

bool TZKTFormCommonDialog::TabAcross(vcl::TCustomForm& from, vcl::TCustomForm& to,
                                     const vcl::TMessage& key) {
  const vcl::TShiftState shift = vcl::KeyDataToShiftState(key.LParam);
  if (key.WParam != vcl::VK_TAB || shift.Contains(vcl::ssCtrl) || shift.Contains(vcl::ssAlt))
    return false;
  const bool forward = !shift.Contains(vcl::ssShift);
  // Searched from no control, the step backwards finds the last stop and forwards the first.
  vcl::TWinControl* current = from.ActiveControl();
  // From no control, a backwards search finds the last stop. Going forwards, Tab crosses only from
  // that stop, and Shift+Tab only from the first stop.
  if (!current || current != from.FindNextControl(nullptr, !forward, true, false)) return false;
  // The target is the other form's first stop going forwards, or its last stop going backwards.
  vcl::TWinControl* target = to.FindNextControl(nullptr, forward, true, false);
  if (!target) return false;
  target->SetFocus();
  return true;
}

// ---- Design-time placeholder ----

void TZKTFormCommonDialog::Paint() {
  if (!ComponentState().Contains(vcl::csDesigning)) return;
  // The design size is enforced on every paint.
  EnforceDesignSize();
  vcl::TCanvas& canvas = *Canvas();
  const vcl::TRect r = vcl::Rect(0, 0, Width(), Height());
  if (Parent()) {
    canvas.Brush()->SetColor(vcl::clGray);
    canvas.FillRect(r);
  }
  // A white top-left edge and a black bottom-right edge give a raised frame.
  canvas.Pen()->SetColor(vcl::clWhite);
  canvas.MoveTo(0, r.Bottom - 1);
  canvas.LineTo(0, 0);
  canvas.LineTo(r.Right - 1, 0);
  canvas.Pen()->SetColor(vcl::clBlack);
  canvas.LineTo(r.Right - 1, r.Bottom - 1);
  canvas.LineTo(0, r.Bottom - 1);
  canvas.Font()->SetName(u"MS Sans Serif");
  canvas.Font()->SetSize(12);
  canvas.Font()->SetColor(vcl::clLime);
  canvas.Brush()->SetStyle(vcl::bsClear);
  int y = 100;
  size_t at = 0;
  int widest = 0;
  std::vector<vcl::String> lines;
  // With <=, text that ends in "\r\n" gives a final empty line. "a\r\nb" gives "a" (end 1, then at
  // 3) and "b" (end 4, then at 6), and the loop stops.
  while (at <= designCaption_.size()) {
    size_t end = designCaption_.find(u"\r\n", at);
    if (end == vcl::String::npos) end = designCaption_.size();
    lines.push_back(designCaption_.substr(at, end - at));
    widest = std::max(widest, canvas.TextWidth(lines.back()));
    at = end + 2;
  }
  for (const vcl::String& line : lines) {
    // Each line is centred within the widest one, starting 80 pixels in.
    canvas.TextOut(80 + (widest - canvas.TextWidth(line)) / 2, y, line);
    y += canvas.TextHeight(u"Ag");
  }
}

}  // namespace zkt
