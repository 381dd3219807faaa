// The change-icon kind of the form-embedded dialogs.

#include "dialogs/zkt_form_change_icon_dialog.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTFormChangeIconDialog, TZKTFormOLEDialog)

VCL_PUBLISH(TZKTFormChangeIconDialog, p) {
  using D = TZKTFormChangeIconDialog;
  p.Enum(u"Selection", &D::Selection, &D::SetSelection).Default(cisCurrent);
  p.Bool(u"ShowHelp", &D::ShowHelp, &D::SetShowHelp).Default(true);
  p.Bool(u"UseIconEXE", &D::UseIconEXE, &D::SetUseIconEXE).Default(false);
  p.Str(u"EXEName", &D::EXEName, &D::SetEXEName);
}

TZKTFormChangeIconDialog::TZKTFormChangeIconDialog(vcl::TComponent* owner)
    : TZKTFormOLEDialog(owner) {
  SetDesignSize(386, 249);
  SetBounds(0, 0, 386, 249);
}

bool TZKTFormChangeIconDialog::Execute() {
  // A second Execute while this one runs returns false without touching the fields.
  if (Running()) return false;
  // The host form is taken and rescaled before the dialog opens.
  TakeHostForm();
  const vcl::String caption = HostCaption();
  OLEUICHANGEICONW info;
  info.dwFlags = (showHelp_ ? CIF_SHOWHELP : 0) | (useIconExe_ ? CIF_USEICONEXE : 0);
  // Exactly one selection flag is set, chosen from the selection_ field.
  info.dwFlags |= selection_ == cisDefault   ? CIF_SELECTDEFAULT
                  : selection_ == cisCurrent ? CIF_SELECTCURRENT
                                             : CIF_SELECTFROMFILE;
  // GenericHook claims this component on WM_INITDIALOG and subclasses the dialog window.
  info.lpfnHook = &TZKTFormCommonDialog::GenericHook;
  info.hWndOwner = MainWindow();
  info.lpszCaption = caption.c_str();
  // The dialog works on a fresh copy of metafile_; metafile_ itself changes only after the run.
  info.hMetaPict = std::make_unique<vcl::TPicture>();
  info.hMetaPict->Assign(&metafile_);
  info.clsid = clsid_;
  info.szIconExe = exeName_;
  info.cchIconExe = static_cast<int>(exeName_.size());
  // The component may be freed while the modal run lasts; the token is checked once RunModal
  // returns.
  const auto alive = Watch();
  unsigned result = OLEUI_FALSE;
  RunModal([&] {
    // The raw result is kept for ErrorCode, while RunModal only hears whether it was OLEUI_OK.
    result = OleUIChangeIconW(&info);
    return result == OLEUI_OK;
  });
  if (!alive) return false;
  SetErrorCode(static_cast<int>(result));
  // The selection is read back from the flags the call leaves in dwFlags.
  if (info.dwFlags & CIF_SELECTDEFAULT)
    selection_ = cisDefault;
  else if (info.dwFlags & CIF_SELECTCURRENT)
    selection_ = cisCurrent;
  else if (info.dwFlags & CIF_SELECTFROMFILE)
    selection_ = cisFromFile;
  if (info.hMetaPict) metafile_.Assign(info.hMetaPict.get());
  // The result comes from the stored code, so any code other than OLEUI_OK gives false.
  return ErrorCode() == static_cast<int>(OLEUI_OK);
}

vcl::String TZKTFormChangeIconDialog::ErrorCodeAsStr() const {
  vcl::String text = TZKTFormOLEDialog::ErrorCodeAsStr();
  // Text from the base class wins; only codes it leaves empty reach this switch.
  if (!text.empty()) return text;
  switch (ErrorCode()) {
    case 116:
      return u"The clsid member was not the current CLSID.";
    case 117:
      return u"The hMetaPict member was not the current metafile.";
    case 118:
      return u"The szIconExe value was invalid.";
    default:
      return {};
  }
}

void TZKTFormChangeIconDialog::EmbedForm() {
  const auto alive = Watch();
  TZKTFormOLEDialog::EmbedForm();
  // No control is touched when the base step freed the component or left no dialog window.
  if (!alive || !DialogHandle()) return;
  if (vcl::TControl* line = FindDlgControl(DialogHandle(), IDC_CI_FROMFILEEDIT))
    line->SetText(exeName_);
}

}  // namespace zkt
