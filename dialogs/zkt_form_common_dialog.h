#pragma once
// The base of the form-embedded dialogs: a graphic control on a host form that runs one of the
// pack's common dialogs with the host form built into it. The form lies inside the dialog's
// hook window behind the dialog's own controls, and its caption, hiding, closing and bounds
// act on the dialog until the dialog ends.

#include <cstdint>

#include "dialogs/common/zkt_commdlg.h"
#include "dialogs/zkt_form_dialog_math.h"
#include "platform/ui/form.h"
#include "platform/ui/graphic_control.h"
#include "platform/ui/window_hooks.h"

namespace zkt {

class TZKTFormCommonDialog : public vcl::TGraphicControl {
  VCL_DECLARE_CLASS(TZKTFormCommonDialog)

  explicit TZKTFormCommonDialog(vcl::TComponent* owner);
  ~TZKTFormCommonDialog() override;

  // Reading gives the current units; writing stores the designer's.
  int32_t DlgBaseUnits() const { return GetDialogBaseUnits(); }
  void SetDlgBaseUnits(int32_t value) { dlgBaseUnits_ = value; }
  int32_t StoredDlgBaseUnits() const { return dlgBaseUnits_; }
  const vcl::String& About() const { return about_; }
  void SetAbout(const vcl::String& value) { about_ = value; }
  const vcl::String& OkButtonCaption() const { return okButtonCaption_; }
  void SetOkButtonCaption(const vcl::String& value);
  const vcl::String& CancelButtonCaption() const { return cancelButtonCaption_; }
  void SetCancelButtonCaption(const vcl::String& value);
  const vcl::String& HelpButtonCaption() const { return helpButtonCaption_; }
  void SetHelpButtonCaption(const vcl::String& value);
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int value) { helpContext_ = value; }
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool value) { ctl3D_ = value; }
  const vcl::String& Title() const { return title_; }
  void SetTitle(const vcl::String& value) { title_ = value; }
  const vcl::String& DesignCaption() const { return designCaption_; }

  int FormHeight() const;
  int FormWidth() const;
  int FormClientHeight() const;
  int FormClientWidth() const;
  int FormLeft() const;
  int FormTop() const;
  virtual void SetFormHeight(int value);
  virtual void SetFormWidth(int value);
  virtual void SetFormClientHeight(int value);
  virtual void SetFormClientWidth(int value);
  virtual void SetFormLeft(int value);
  virtual void SetFormTop(int value);

  vcl::HWND Handle() const { return handle_; }
  vcl::HWND DialogHandle() const { return dialogHandle_; }
  bool DialogShowing() const { return dialogShowing_; }
  bool ParentWasRescaled() const { return parentWasRescaled_; }

  virtual bool Execute() = 0;

  vcl::TNotifyEvent OnHelp;
  vcl::TNotifyEvent OnClose;
  vcl::TNotifyEvent OnShow;

  // The component a dialog window carries, or nullptr.
  static TZKTFormCommonDialog* FromDialogWindow(vcl::HWND dialog);
  // The hooks given to the dialog functions: the generic one centres on the initialization
  // message, the Explorer one at CDN_INITDONE.
  static uintptr_t GenericHook(vcl::HWND window, vcl::UINT msg, vcl::WPARAM wParam,
                               vcl::LPARAM lParam);
  static uintptr_t ExplorerHook(vcl::HWND window, vcl::UINT msg, vcl::WPARAM wParam,
                                vcl::LPARAM lParam);

 protected:
  void Paint() override;
  virtual std::vector<uint8_t> BuildChildTemplate() { return {}; }
  virtual void EnforceDesignSize() = 0;
  virtual vcl::TRect GetPlacementRect() const { return BoundsRect(); }
  virtual bool AppMessageHook(vcl::TMessage& message);
  // Runs the dialog function with the host form parked off-screen; every window the run
  // disabled is enabled again, also on an exception.
  template <typename Run>
  bool RunModal(Run run) {
    RunScope scope(*this);
    return run();
  }
  virtual void ReleaseForm();
  virtual void EmbedForm();
  virtual void HelpClicked();
  // The hook window's messages; `next` passes one on to its own procedure.
  virtual void HookWindowMessage(vcl::TMessage& message, const vcl::TWndMethod& next);
  // Takes the owner form as host form and rescales it, once.
  void TakeHostForm();
  // Captions of the dialog's buttons (1, pshHelp, 2).
  void ApplyButtonCaptions();
  void SetDesignCaption(const vcl::String& value) { designCaption_ = value; }
  void SetDesignSize(int width, int height) { designWidth_ = width, designHeight_ = height; }
  int DesignWidth() const { return designWidth_; }
  int DesignHeight() const { return designHeight_; }
  vcl::TCustomForm* HostForm() const { return form_; }
  bool Running() const { return running_; }
  static void Centre(vcl::HWND window);

 private:
  class RunScope {
   public:
    explicit RunScope(TZKTFormCommonDialog& dialog);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

   private:
    vcl::TLiveness::TWatch alive_;
    TZKTFormCommonDialog& dialog_;
    std::vector<vcl::HWND> disabled_;
    vcl::HWND previousActive_ = 0;
    vcl::TWindowHookId appHook_ = 0;
    vcl::HWND mainWindow_ = 0;
  };

  void Subclass(vcl::HWND window);
  void Unsubclass();
  void FormMessage(vcl::TMessage& message, const vcl::TWndMethod& next);
  void DialogMessage(vcl::TMessage& message, const vcl::TWndMethod& next);
  // Puts a form minimised or maximised during the run back to normal at its place in the dialog.
  void RestoreHostForm();
  // The focus went to a control of the dialog or of the host form: the other form lets go of
  // its own, so that of both forms' controls only the focused one looks it.
  void ShareFocusChange(vcl::TCustomForm* other, const vcl::TMessage& message);
  // Tab past the last stop of one form (Shift+Tab past the first) goes on in the other, so that
  // the dialog's controls and the host form's make one order; false when the step stays inside.
  static bool TabAcross(vcl::TCustomForm& from, vcl::TCustomForm& to, const vcl::TMessage& key);
  void ParkHostForm();
  void Rescale(vcl::TControl& control, const TZKTRescaleFactors& factors);
  void ResizeHookWindow();
  void EndRunningDialog();

  vcl::String about_;
  bool ctl3D_ = true;
  int helpContext_ = 0;
  vcl::HWND handle_ = 0;
  vcl::HWND dialogHandle_ = 0;
  int formClientWidth_ = 0;
  int formClientHeight_ = 0;
  int formWidth_ = 0;
  int formHeight_ = 0;
  bool dialogShowing_ = false;
  vcl::TCustomForm* form_ = nullptr;
  vcl::TWinControl* oldFormParent_ = nullptr;
  vcl::HWND oldFormParentHandle_ = 0;
  vcl::TFormBorderStyle oldFormBorderStyle_ = vcl::bsSizeable;
  vcl::TWindowHookId formHook_ = 0;
  bool updateFormRect_ = false;
  bool restoreQueued_ = false;
  bool sharingFocus_ = false;
  vcl::TWindowHookId dialogHook_ = 0;
  vcl::TWindowHookId hookWindowHook_ = 0;
  bool skipMessages_ = false;
  vcl::String title_;
  vcl::String designCaption_;
  vcl::String okButtonCaption_ = u"&Ok";
  vcl::String cancelButtonCaption_ = u"Cancel";
  vcl::String helpButtonCaption_ = u"&Help";
  bool parentWasRescaled_ = false;
  int32_t dlgBaseUnits_ = 0;
  int designWidth_ = 100;
  int designHeight_ = 100;
  bool running_ = false;
};

}  // namespace zkt
