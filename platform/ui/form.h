#pragma once
// Forms: top-level windows (or, placed in a parent, child windows) with a border style,
// placement, activation and focus of their controls, closing with its queries and actions,
// and modal showing.

#include <optional>

#include "platform/ui/custom_control.h"

namespace vcl {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
VCL_ENUM_IDENTS(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow,
                bsSizeToolWin)
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
VCL_ENUM_IDENTS(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
using TBorderIcons = Set<TBorderIcon>;
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
VCL_ENUM_IDENTS(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly,
                poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter)
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
VCL_ENUM_IDENTS(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop)
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
VCL_ENUM_IDENTS(TWindowState, wsNormal, wsMinimized, wsMaximized)
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormStateMember { fsCreating, fsVisible, fsShowing, fsModal, fsActivated };
using TFormState = Set<TFormStateMember>;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrClose = 8;
constexpr TModalResult mrHelp = 9;
constexpr TModalResult mrTryAgain = 10;
constexpr TModalResult mrContinue = 11;
constexpr TModalResult mrAll = 12;
constexpr TModalResult mrNoToAll = 13;
constexpr TModalResult mrYesToAll = 14;

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

class TMainMenu;

class TCustomForm : public TCustomControl {
  VCL_DECLARE_CLASS(TCustomForm)

  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  // Reads the form's text form file (when one is registered for its class) and fires
  // OnCreate. Whoever creates a form calls it once the object is complete.
  virtual void AfterConstruction();
  // Fires OnDestroy, once; called before a form is deleted by Release, a caFree close or the
  // application's shutdown. A form deleted without it fires OnDestroy from its destructor.
  virtual void BeforeDestruction();

  // Before its window exists, a top-level form answers the client area its frame will leave.
  TRect ClientRect() const override;
  // A client size read from a form file is applied again once loading ends, when the border
  // style read after it has settled the frame.
  void SetClientWidth(int value);
  void SetClientHeight(int value);
  void Loaded() override;

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons);
  // The main menu shown as a bar in the frame under the caption (nullptr: none).
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool value) { keyPreview_ = value; }
  TFormState FormState() const { return formState_; }
  bool Active() const { return active_; }

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  TWinControl* ActiveControl() const { return activeControl_; }
  // Raises EInvalidOperation for a control outside the form or one that cannot take focus.
  void SetActiveControl(TWinControl* control);

  void Show();
  void Hide() { SetVisible(false); }
  // Shows the form, disables the other forms and runs the loop until ModalResult is set.
  // Raises EInvalidOperation for a visible or disabled form.
  TModalResult ShowModal();
  void Close();
  bool CloseQuery();
  // Deletes the form once the messages already queued are handled.
  void Release();

  // Moves the focus to a control of the form (the form is activated when it shows).
  void FocusControl(TWinControl* control);
  // Called when a control of the form receives the focus: CM_EXIT and CM_ENTER go to the
  // controls the focus leaves and enters.
  void SetFocusedControl(TWinControl* control);
  // A control is leaving the form: forget it as the active control.
  void ControlRemoving(TControl* control);

  void Dispatch(TMessage& message) override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

 protected:
  void CreateParams(TCreateParams& params) override;
  // The frame styles of the border style and border icons.
  void AddFrameStyles(uint32_t& style, uint32_t& exStyle) const;
  virtual void DoCreate();
  virtual void DoShow();
  virtual void DoHide();
  virtual void Activate();
  virtual void Deactivate();
  virtual void DoClose(TCloseAction& action);

 private:
  void VisibleChanged();
  void PlaceOnScreen();
  void Activated(bool active);
  void CloseModal();
  bool HandleDialogKey(TMessage& message);
  bool HandleStateCommand(WPARAM command);
  void RedrawFrame();
  // WS_MAXIMIZE or WS_MINIMIZE of a top-level form in that state.
  uint32_t StateStyle() const;

  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
  TMainMenu* menu_ = nullptr;
  std::optional<int> loadedClientWidth_;
  std::optional<int> loadedClientHeight_;
  TPosition position_ = poDesigned;
  TFormStyle formStyle_ = fsNormal;
  TWindowState windowState_ = wsNormal;
  TRect restoreBounds_;
  bool keyPreview_ = false;
  bool placed_ = false;
  bool active_ = false;
  bool destroyFired_ = false;
  TFormState formState_;
  TModalResult modalResult_ = mrNone;
  TWinControl* activeControl_ = nullptr;
  TWinControl* focusedControl_ = nullptr;
};

class TForm : public TCustomForm {
  VCL_DECLARE_CLASS(TForm)

  explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};

// The form a control lies on: the outermost one, or with topForm false the nearest.
TCustomForm* GetParentForm(const TControl* control, bool topForm = true);

// Creates a form of a registered class owned by owner and completes it; nullptr when the class
// cannot be made or is no form.
TCustomForm* CreateForm(const TClassInfo& cls, TComponent* owner);

// Creates a form of class T owned by owner and completes it (text form file, OnCreate).
template <typename T>
T* CreateForm(TComponent* owner) {
  T* form = new T(owner);
  try {
    form->AfterConstruction();
  } catch (...) {
    delete form;
    throw;
  }
  return form;
}

}  // namespace vcl
