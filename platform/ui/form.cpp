/*
 * Implements the form: its published properties, creation from a class record, and the window
 * styles, placement, window state, showing, activation, focus and closing that a form adds to a
 * custom control. The constructor registers the form with Screen and marks it creating;
 * AfterConstruction loads its form resource and fires OnCreate; BeforeDestruction fires OnDestroy
 * once, and the destructor does so itself when that step was skipped. Dispatch routes visibility,
 * activation, close, system commands, text changes, deferred release and dialog keys to the
 * methods here, several of which watch the form because a handler may free it.
 */
#include "platform/ui/form.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/ui/application.h"
#include "platform/ui/control_kind.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/frame/frame_layout.h"
#include "platform/ui/menus/main_menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_system.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TCustomForm, TCustomControl)
VCL_IMPLEMENT_CLASS(TForm, TCustomForm)

// A form stores its client size; its outer size follows from the frame.
VCL_PUBLISH(TCustomForm, p) {
  using F = TCustomForm;
  // A stored predicate that answers false for every form, so Width and Height are never written.
  constexpr auto never = [](const F&) { return false; };
  p.Int(u"Width", &F::Width, &F::SetWidth).Stored(never);
  p.Int(u"Height", &F::Height, &F::SetHeight).Stored(never);
  p.Int(u"ClientWidth", &F::ClientWidth, &F::SetClientWidth);
  p.Int(u"ClientHeight", &F::ClientHeight, &F::SetClientHeight);
  p.Enum(u"BorderStyle", &F::BorderStyle, &F::SetBorderStyle).Default(bsSizeable);
  p.SetOf(u"BorderIcons", &F::BorderIcons, &F::SetBorderIcons)
      .Default({biSystemMenu, biMinimize, biMaximize});
  p.Color(u"Color", &F::Color, &F::SetColor).Default(clBtnFace).Stored(&F::IsColorStored);
  p.Bool(u"ParentColor", &F::ParentColor, &F::SetParentColor).Default(false);
  p.Enum(u"FormStyle", &F::FormStyle, &F::SetFormStyle).Default(fsNormal);
  p.Bool(u"KeyPreview", &F::KeyPreview, &F::SetKeyPreview).Default(false);
  p.Reference(u"Menu", &F::Menu, &F::SetMenu);
  p.Enum(u"Position", &F::Position, &F::SetPosition).Default(poDesigned);
  p.Bool(u"Visible", &F::Visible, &F::SetVisible).Default(false);
  p.Enum(u"WindowState", &F::WindowState, &F::SetWindowState).Default(wsNormal);
  p.Event(u"OnActivate", &F::OnActivate);
  p.Event(u"OnClose", &F::OnClose);
  p.Event(u"OnCloseQuery", &F::OnCloseQuery);
  p.Event(u"OnCreate", &F::OnCreate);
  p.Event(u"OnDeactivate", &F::OnDeactivate);
  p.Event(u"OnDestroy", &F::OnDestroy);
  p.Event(u"OnHide", &F::OnHide);
  p.Event(u"OnShow", &F::OnShow);
}

VCL_PUBLISH(TForm, p) {}

TCustomForm* CreateForm(const TClassInfo& cls, TComponent* owner) {
  // Answers null when the class cannot be made or what it makes is not a form; in the second case
  // the holder deletes the object.
  if (!cls.CanCreate()) return nullptr;
  std::unique_ptr<TObject> made(cls.Create(owner));
  auto* form = dynamic_cast<TCustomForm*>(made.get());
  if (form == nullptr) return nullptr;
  made.release();
  // From here the caller owns the form, except that a throwing AfterConstruction deletes it before
  // the exception goes on.
  try {
    form->AfterConstruction();
  } catch (...) {
    delete form;
    throw;
  }
  return form;
}

// Walks up from the control itself; with topForm false it answers the nearest form, with true the
// outermost one found, and null when the chain holds no form.
TCustomForm* GetParentForm(const TControl* control, bool topForm) {
  TCustomForm* nearest = nullptr;
  for (const TControl* c = control; c; c = c->Parent()) {
    if (c->Is<TCustomForm>()) {
      auto* form = static_cast<TCustomForm*>(const_cast<TControl*>(c));
      nearest = form;
      if (!topForm) return form;
    }
  }
  return nearest;
}

TCustomForm::TCustomForm(TComponent* owner) : TCustomControl(owner) {
  // fsCreating stays set until AfterConstruction has loaded the form resource.
  formState_ << fsCreating;
  SetVisible(false);
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
  SetBounds(0, 0, 320, 240);
  SetColor(clBtnFace);
  if (Screen) Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  // A form deleted without BeforeDestruction (one its owner frees, one held by a smart
  // pointer) still fires OnDestroy, once, while its components are all there; nothing it
  // raises may leave a destructor.
  if (!destroyFired_) {
    // Qualified, the call runs this class's BeforeDestruction; an exception derived from
    // std::exception is reported on standard error with the form's name.
    try {
      TCustomForm::BeforeDestruction();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: OnDestroy: %s\n", StringToUtf8(Name()).c_str(), error.what());
    }
  }
  Destroying();
  if (Screen) Screen->RemoveForm(this);
}

void TCustomForm::SetMenu(TMainMenu* menu) {
  // Setting the same menu does nothing; the old menu is detached before the new one is attached,
  // with menu_ already holding the new one.
  if (menu == menu_) return;
  TMainMenu* previous = menu_;
  menu_ = menu;
  if (previous) previous->AttachTo(nullptr);
  if (menu) menu->AttachTo(this);
}

void TCustomForm::AfterConstruction() {
  // The resource is loaded before OnCreate, so OnCreate sees the loaded components and properties.
  LoadFormResource(*this);
  formState_ >> fsCreating;
  DoCreate();
}

void TCustomForm::BeforeDestruction() {
  // The flag makes OnDestroy fire once, whether CM_RELEASE, the owner or the destructor reaches
  // this first.
  if (destroyFired_) return;
  destroyFired_ = true;
  Destroying();
  if (OnDestroy) OnDestroy(this);
}

void TCustomForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

// ---- Properties that shape the window ----

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
  // Border style, border icons and form style go into the creation parameters, so a change takes
  // effect only through a new window.
  if (style == borderStyle_) return;
  borderStyle_ = style;
  RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
  if (icons == borderIcons_) return;
  borderIcons_ = icons;
  RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
  if (style == formStyle_) return;
  formStyle_ = style;
  RecreateWnd();
}

void TCustomForm::SetPosition(TPosition position) {
  position_ = position;
  // Clearing placed_ lets the next show place the form again under the new position.
  placed_ = false;
}

void TCustomForm::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  // A form inside a parent or a parent window keeps the control's parameters; only a top-level
  // form gets the popup frame, keeping the base's WS_DISABLED bit.
  if (Parent() || ParentWindow()) return;
  params.Style = WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (params.Style & WS_DISABLED);
  uint32_t exStyle = 0;
  AddFrameStyles(params.Style, exStyle);
  params.Style |= StateStyle();
  if (formStyle_ == fsStayOnTop) exStyle |= WS_EX_TOPMOST;
  if (Application && Application->MainForm() == this) exStyle |= WS_EX_APPWINDOW;
  params.ExStyle = exStyle;
}

TRect TCustomForm::ClientRect() const {
  // Before the window exists, a top-level form's client size is worked out from the frame its
  // border style, icons and menu would give at the current outer size.
  if (HandleAllocated() || Parent() || ParentWindow()) return TCustomControl::ClientRect();
  // Not shown yet: the client area the frame of its border style will leave.
  uint32_t style = 0;
  uint32_t exStyle = 0;
  AddFrameStyles(style, exStyle);
  const TRect client = LayoutFrame(style, exStyle, {Width(), Height()}, menu_).Client;
  return Rect(0, 0, client.Width(), client.Height());
}

void TCustomForm::SetClientWidth(int value) {
  // While loading, the value is also kept so Loaded can apply it again after properties that
  // change the frame, and so the outer size, have been read.
  if (ComponentState().Contains(csLoading)) loadedClientWidth_ = value;
  TCustomControl::SetClientWidth(value);
}

void TCustomForm::SetClientHeight(int value) {
  if (ComponentState().Contains(csLoading)) loadedClientHeight_ = value;
  TCustomControl::SetClientHeight(value);
}

void TCustomForm::Loaded() {
  // std::exchange empties the kept value before applying it, so each is applied once.
  if (loadedClientWidth_) TCustomControl::SetClientWidth(*std::exchange(loadedClientWidth_, {}));
  if (loadedClientHeight_) TCustomControl::SetClientHeight(*std::exchange(loadedClientHeight_, {}));
  TCustomControl::Loaded();
}

void TCustomForm::AddFrameStyles(uint32_t& style, uint32_t& exStyle) const {
  switch (borderStyle_) {
    case bsNone:
      break;
    case bsSingle:
      style |= WS_CAPTION;
      break;
    case bsSizeable:
      style |= WS_CAPTION | WS_THICKFRAME;
      break;
    case bsDialog:
      style |= WS_CAPTION;
      exStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
      break;
    case bsToolWindow:
      style |= WS_CAPTION;
      exStyle |= WS_EX_TOOLWINDOW;
      break;
    case bsSizeToolWin:
      style |= WS_CAPTION | WS_THICKFRAME;
      exStyle |= WS_EX_TOOLWINDOW;
      break;
  }
  // Only a bordered form with biSystemMenu gets the system menu and its boxes; dialog and tool
  // window styles never get minimise or maximise boxes, so bsDialog with all icons gives
  // WS_SYSMENU alone, plus context help when biHelp is set.
  if (borderStyle_ != bsNone && borderIcons_.Contains(biSystemMenu)) {
    style |= WS_SYSMENU;
    const bool dialog =
        borderStyle_ == bsDialog || borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin;
    if (!dialog && borderIcons_.Contains(biMinimize)) style |= WS_MINIMIZEBOX;
    if (!dialog && borderIcons_.Contains(biMaximize)) style |= WS_MAXIMIZEBOX;
    if (borderIcons_.Contains(biHelp)) exStyle |= WS_EX_CONTEXTHELP;
  }
}

uint32_t TCustomForm::StateStyle() const {
  // Embedded forms never carry the maximised or minimised bits.
  if (Parent() || ParentWindow()) return 0;
  return windowState_ == wsMaximized ? WS_MAXIMIZE : windowState_ == wsMinimized ? WS_MINIMIZE : 0;
}

void TCustomForm::SetWindowState(TWindowState state) {
  if (state == windowState_) return;
  const TWindowState old = windowState_;
  windowState_ = state;
  // The frame draws the restore button and stops sizing from the state bits.
  if (HandleAllocated()) {
    TWindowSystem& system = TWindowSystem::Current();
    if (const TWindow* window = system.Find(Handle()))
      system.SetStyle(Handle(), (window->Style() & ~(WS_MAXIMIZE | WS_MINIMIZE)) | StateStyle(),
                      window->ExStyle());
  }
  if (state == wsMaximized) {
    // Only a maximise from normal saves the bounds, and only a restore from maximised puts them
    // back, so a maximise from minimised keeps the earlier normal bounds.
    if (old == wsNormal) restoreBounds_ = BoundsRect();
    // The work area is that of the monitor under the form's centre; without Screen the bounds stay
    // as they are.
    const TPoint center = ClientToScreen({Width() / 2, Height() / 2});
    SetBoundsRect(Screen ? Screen->MonitorFromPoint(center).WorkareaRect() : BoundsRect());
  } else if (state == wsNormal && old == wsMaximized) {
    SetBoundsRect(restoreBounds_);
  }
  // A visible form with a window is hidden when minimised and shown in any other state.
  if (HandleAllocated() && Visible())
    TWindowSystem::Current().ShowWindow(Handle(), state != wsMinimized);
}

// ---- Showing ----

void TCustomForm::Show() {
  if (!Survives([this] { SetVisible(true); })) return;
  BringToFront();
}

void TCustomForm::PlaceOnScreen() {
  // Placing happens once for each position setting, and never for embedded forms or without
  // Screen.
  if (placed_ || Parent() || ParentWindow() || !Screen) return;
  placed_ = true;
  TRect area;
  TRect workArea = Screen->PrimaryMonitor().WorkareaRect();
  switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
      area = workArea;
      break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      // Owner-centred falls back to the main form, and to the primary work area when that form is
      // missing, hidden or this one.
      TCustomForm* around =
          position_ == poOwnerFormCenter ? dynamic_cast<TCustomForm*>(Owner()) : nullptr;
      if (!around && Application) around = Application->MainForm();
      if (around && around != this && around->Visible()) {
        area = around->BoundsRect();
        const TPoint centre{area.Left + area.Width() / 2, area.Top + area.Height() / 2};
        workArea = Screen->MonitorFromPoint(centre).WorkareaRect();
      } else {
        area = workArea;
      }
      break;
    }
    default:
      return;
  }
  // Centred, but inside the work area: a form larger than it keeps its caption on screen, its
  // top-left corner at the work area's.
  const int left = std::max(
      workArea.Left, std::min(area.Left + (area.Width() - Width()) / 2, workArea.Right - Width()));
  const int top = std::max(workArea.Top, std::min(area.Top + (area.Height() - Height()) / 2,
                                                  workArea.Bottom - Height()));
  SetBounds(left, top, Width(), Height());
}

void TCustomForm::VisibleChanged() {
  if (Visible()) {
    PlaceOnScreen();
    // On the first show the active control becomes the first control that can be tabbed to.
    if (!activeControl_) activeControl_ = FindNextControl(nullptr, true, true, false);
    // fsShowing is set only while OnShow runs; if the form does not survive a step, the steps
    // after it are skipped.
    formState_ << fsShowing;
    if (!Survives([this] { DoShow(); })) return;
    formState_ >> fsShowing;
    formState_ << fsVisible;
    if (!Survives([this] { UpdateControlState(); })) return;
    // A top-level form that is not minimised activates its window; an embedded form focuses its
    // active control instead.
    const bool topLevel = !Parent() && !ParentWindow();
    if (topLevel && Visible() && windowState_ != wsMinimized)
      TWindowSystem::Current().SetActiveWindow(Handle());
    else if (!topLevel && activeControl_ && activeControl_->CanFocus())
      FocusControl(activeControl_);
    return;
  }
  formState_ >> fsVisible;
  if (!Survives([this] { DoHide(); })) return;
  UpdateControlState();
}

void TCustomForm::DoShow() {
  FireEvent(OnShow, this);
}

void TCustomForm::DoHide() {
  FireEvent(OnHide, this);
}

// ---- Activation and focus ----

void TCustomForm::Activated(bool active) {
  // A repeated activation or deactivation is ignored, so OnActivate and OnDeactivate fire once per
  // change.
  if (active == active_) return;
  active_ = active;
  if (!active) {
    Deactivate();
    return;
  }
  formState_ << fsActivated;
  if (Screen) Screen->SetActiveForm(this);
  Activate();
  TWindowSystem& system = TWindowSystem::Current();
  // Focus goes to the active control when it can take it, else to the form itself, but only while
  // no control holds focus.
  if (activeControl_ && activeControl_->CanFocus())
    system.SetFocus(activeControl_->Handle());
  else if (!focusedControl_)
    system.SetFocus(Handle());
}

void TCustomForm::Activate() {
  if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control == activeControl_) return;
  // Null clears the active control; a control outside the form, the form itself or one that cannot
  // be focused throws, and focus moves only while the form is active.
  if (control && (!ContainsControl(control) || control == this || !control->CanFocus()))
    throw EInvalidOperation(u"Cannot focus a disabled or invisible window");
  activeControl_ = control;
  if (control && active_) TWindowSystem::Current().SetFocus(control->Handle());
}

void TCustomForm::FocusControl(TWinControl* control) {
  if (!control->CanFocus()) throw EInvalidOperation(u"Cannot focus a disabled or invisible window");
  // Focusing the form itself clears the active control.
  activeControl_ = control == this ? nullptr : control;
  if (Showing()) TWindowSystem::Current().SetFocus(control->Handle());
}

void TCustomForm::SetFocusedControl(TWinControl* control) {
  // The active control follows every focus change except to the form itself.
  if (control != this) activeControl_ = control;
  TWinControl* old = focusedControl_;
  if (old == control) return;
  focusedControl_ = control;
  // Up from the old control to the first parent that holds the new one, then down. A handler
  // on the way may free this form or a control of the path: the walk then stops.
  const TLiveness::TWatch alive = Watch();
  // CM_EXIT goes to the old control and each parent up to the first that contains the new one,
  // then CM_ENTER goes down from below that parent to the new control; an edit in panel A moving
  // to one in panel B exits the edit and A, then enters B and the new edit. With no old control
  // every ancestor of the new one is entered.
  TWinControl* common = old;
  while (common && !common->ContainsControl(control)) {
    TWinControl* parent = common->Parent();
    // The parent is watched before CM_EXIT because the handler may free it; with no parent the
    // form itself is watched.
    const TLiveness::TWatch parentAlive = parent != nullptr ? parent->Watch() : Watch();
    common->Perform(CM_EXIT);
    // The walk also stops when a handler has moved focus to another control.
    if (!alive || !parentAlive || focusedControl_ != control) return;
    common = parent;
  }
  std::vector<TWinControl*> path;
  for (TWinControl* c = control; c && c != common; c = c->Parent()) path.push_back(c);
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    (*it)->Perform(CM_ENTER);
    if (!alive || focusedControl_ != control) return;
  }
  // LParam carries the newly focused control.
  Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(control));
  if (Screen) Screen->ActiveControlChanged();
}

void TCustomForm::ControlRemoving(TControl* control) {
  auto* windowed = AsWinControl(control);
  if (!windowed) return;
  // When a windowed control leaves, any active or focused control inside it is forgotten, so the
  // form holds no pointer to a removed control.
  if (activeControl_ && windowed->ContainsControl(activeControl_)) activeControl_ = nullptr;
  if (focusedControl_ && windowed->ContainsControl(focusedControl_)) focusedControl_ = nullptr;
}

// ---- Closing ----

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  FireEvent(OnCloseQuery, this, canClose);
  return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) {
  FireEvent(OnClose, this, action);
}

// The form's own handlers may free it, or its owner and so the form, at each step.
void TCustomForm::Close() {
  // A modal form only asks to close; ShowModal's loop then runs CloseModal.
  if (formState_.Contains(fsModal)) {
    modalResult_ = mrCancel;
    return;
  }
  const TLiveness::TWatch alive = Watch();
  if (!CloseQuery() || !alive) return;
  // A form in MDI child style minimises by default and any other hides; OnClose may change the
  // action, and caNone stops here.
  TCloseAction action = formStyle_ == fsMDIChild ? caMinimize : caHide;
  DoClose(action);
  if (!alive || action == caNone) return;
  // Closing the main form ends the application whatever other action OnClose chose.
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  switch (action) {
    case caHide:
      Hide();
      break;
    case caMinimize:
      SetWindowState(wsMinimized);
      break;
    case caFree:
      // caFree posts CM_RELEASE, so the form is deleted later by Dispatch, after the current
      // handler has returned.
      Release();
      break;
    default:
      break;
  }
}

void TCustomForm::CloseModal() {
  const TLiveness::TWatch alive = Watch();
  TCloseAction action = caNone;
  // A refused CloseQuery leaves caNone, which resets the modal result so ShowModal keeps the form
  // up; caHide leaves it set so the loop ends.
  if (CloseQuery() && alive) {
    action = caHide;
    DoClose(action);
  }
  if (!alive) return;
  switch (action) {
    case caNone:
      modalResult_ = mrNone;
      break;
    case caFree:
      Release();
      break;
    default:
      break;
  }
}

void TCustomForm::Release() {
  TWindowSystem::Current().PostMessage(Handle(), CM_RELEASE);
}

TModalResult TCustomForm::ShowModal() {
  // The form must be hidden, enabled, not already modal and not an MDI child.
  if (Visible() || !Enabled() || formState_.Contains(fsModal) || formStyle_ == fsMDIChild)
    throw EInvalidOperation(u"Cannot make a visible window modal");
  if (!Application) throw EInvalidOperation(u"A modal form needs the application");
  TWindowSystem& system = TWindowSystem::Current();
  system.CancelMode();
  const HWND previousActive = system.ActiveWindow();
  // The other windows ignore input while the form is up.
  std::vector<HWND> disabled;
  // Only visible, enabled top-level windows other than this form are disabled and remembered, so
  // re-enabling touches no window that was already disabled.
  for (TWindow* top : system.TopLevels())
    if (top->Visible() && top->Enabled() && top->Control() != this)
      disabled.push_back(top->Handle());
  for (HWND window : disabled) system.EnableWindow(window, false);
  // The handle is kept so IsWindow can tell when the form's window has gone.
  const HWND self = Handle();
  formState_ << fsModal;
  modalResult_ = mrNone;
  // A handler may free the form: it then answers the result it was closing with, or mrCancel.
  const TLiveness::TWatch alive = Watch();
  TModalResult result = mrCancel;
  try {
    Show();
    // After each message: termination sets mrCancel; a nonzero result runs CloseModal, which may
    // reset it to mrNone to keep the form up; if the form is freed there, the result it was
    // closing with is answered.
    while (alive) {
      Application->HandleMessage();
      if (!alive || !system.IsWindow(self)) break;
      if (Application->Terminated()) {
        modalResult_ = mrCancel;
      } else if (const TModalResult closing = modalResult_; closing != mrNone) {
        CloseModal();
        if (!alive) {
          result = closing;
          break;
        }
      }
      if (modalResult_ != mrNone) break;
    }
    if (alive) result = modalResult_;
  } catch (...) {
    // On an exception the disabled windows are enabled again and the modal flag is cleared before
    // it goes on.
    for (HWND window : disabled) system.EnableWindow(window, true);
    if (alive) formState_ >> fsModal;
    throw;
  }
  for (HWND window : disabled) system.EnableWindow(window, true);
  if (alive && system.IsWindow(self)) {
    formState_ >> fsModal;
    Hide();
  }
  // The window active before the form, if it still exists, becomes active again.
  if (previousActive && system.IsWindow(previousActive)) system.SetActiveWindow(previousActive);
  return result;
}

// ---- Messages ----

void TCustomForm::RedrawFrame() {
  if (!HandleAllocated()) return;
  // The caption shows the text.
  if (TWindow* window = TWindowSystem::Current().Find(Handle());
      window && window->Insets() != TRect{})
    window->SetFrameNeeded(true);
}

bool TCustomForm::HandleStateCommand(WPARAM command) {
  switch (command) {
    case SC_MINIMIZE:
      SetWindowState(wsMinimized);
      return true;
    case SC_MAXIMIZE:
      SetWindowState(wsMaximized);
      return true;
    case SC_RESTORE:
      SetWindowState(wsNormal);
      return true;
    default:
      return false;
  }
}

bool TCustomForm::HandleDialogKey(TMessage& message) {
  const TShiftState shift = KeyDataToShiftState(message.LParam);
  switch (message.WParam) {
    case VK_TAB:
      // Ctrl or Alt with Tab is left alone; Shift+Tab moves backward.
      if (shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return false;
      SelectNext(activeControl_, !shift.Contains(ssShift), true);
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      // Arrow keys move among the active control's siblings, forward for right and down; without
      // an active control or its parent the key is not handled.
      if (!activeControl_ || !activeControl_->Parent()) return false;
      activeControl_->Parent()->SelectNext(
          activeControl_, message.WParam == VK_RIGHT || message.WParam == VK_DOWN, false);
      return true;
    default:
      return false;
  }
}

void TCustomForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_VISIBLECHANGED:
      VisibleChanged();
      return;
    case WM_ACTIVATE:
      Activated(LoWord(message.WParam) != WA_INACTIVE);
      return;
    case WM_CLOSE:
      Close();
      return;
    case WM_SYSCOMMAND:
      // The low four bits of a system command are masked off before matching it.
      if (HandleStateCommand(message.WParam & 0xFFF0)) return;
      break;
    case CM_TEXTCHANGED:
      TCustomControl::Dispatch(message);
      RedrawFrame();
      return;
    case CM_RELEASE:
      // OnDestroy fires while the form is whole; nothing may touch the form after the delete, so
      // Dispatch returns at once.
      BeforeDestruction();
      delete this;
      return;
    case CM_DIALOGKEY:
      if (HandleDialogKey(message)) {
        message.Result = 1;
        return;
      }
      break;
    default:
      break;
  }
  TCustomControl::Dispatch(message);
}

}  // namespace vcl
