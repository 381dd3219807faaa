#pragma once
// The font kind of the form-embedded dialogs: the pack's font dialog with the host form lying
// behind its controls, its Font following the user's choices while it runs.

#include "dialogs/common/zkt_font_commdlg.h"
#include "dialogs/zkt_form_common_dialog.h"
#include "platform/base/enum_info.h"

namespace zkt {

enum TZKTFormFontDialogDevice { fdScreen, fdPrinter, fdBoth };
VCL_ENUM_IDENTS(TZKTFormFontDialogDevice, fdScreen, fdPrinter, fdBoth)

enum TZKTFormFontDialogOption {
  fdAnsiOnly,
  fdTrueTypeOnly,
  fdEffects,
  fdFixedPitchOnly,
  fdForceFontExist,
  fdNoFaceSel,
  fdNoOEMFonts,
  fdNoSimulations,
  fdNoSizeSel,
  fdNoStyleSel,
  fdNoVectorFonts,
  fdShowHelp,
  fdWysiwyg,
  fdLimitSize,
  fdScalableOnly,
  fdApplyButton
};
VCL_ENUM_IDENTS(TZKTFormFontDialogOption, fdAnsiOnly, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly,
                fdForceFontExist, fdNoFaceSel, fdNoOEMFonts, fdNoSimulations, fdNoSizeSel,
                fdNoStyleSel, fdNoVectorFonts, fdShowHelp, fdWysiwyg, fdLimitSize, fdScalableOnly,
                fdApplyButton)
using TZKTFormFontDialogOptions = vcl::Set<TZKTFormFontDialogOption>;

using TZKTFormDialogApplyEvent = vcl::TNotifyEvent;

// The CF_ flags the dialog runs with: the device's, the hook's, the logical font's, the
// options' and CF_APPLY always; no size limit when the maximum is below the minimum.
uint32_t FontDialogFlags(TZKTFormFontDialogDevice device, TZKTFormFontDialogOptions options,
                         int minFontSize, int maxFontSize);

// The posted message that tells a running font dialog's component a choice changed.
constexpr vcl::UINT WM_ZKT_FONTCHANGED = WM_USER + 0x7B1;

class TZKTFormFontDialog : public TZKTFormCommonDialog {
  VCL_DECLARE_CLASS(TZKTFormFontDialog)

  explicit TZKTFormFontDialog(vcl::TComponent* owner);
  ~TZKTFormFontDialog() override;

  // False also while its own dialog runs.
  bool Execute() override;

  // The font chosen: the control's own font, apart from its parent's. Assigned by copy, then
  // OnFontChange fires.
  void SetFont(const vcl::TFont* value);
  const vcl::String& SampleCaption() const { return sampleCaption_; }
  // Also shown by a running dialog's sample.
  void SetSampleCaption(const vcl::String& value);
  TZKTFormFontDialogDevice Device() const { return device_; }
  void SetDevice(TZKTFormFontDialogDevice value) { device_ = value; }
  TZKTFormFontDialogOptions Options() const { return options_; }
  void SetOptions(TZKTFormFontDialogOptions value) { options_ = value; }
  int MinFontSize() const { return minFontSize_; }
  void SetMinFontSize(int value) { minFontSize_ = value; }
  int MaxFontSize() const { return maxFontSize_; }
  void SetMaxFontSize(int value) { maxFontSize_ = value; }

  // The font dialog whose Execute runs now; nullptr when none.
  static TZKTFormFontDialog* Current();
  // The hook the dialog is given: Apply goes to the current font dialog, the rest to the
  // generic hook, and the dialog is centred again once the form lies in it.
  static uintptr_t FontHook(vcl::HWND window, vcl::UINT msg, vcl::WPARAM wParam,
                            vcl::LPARAM lParam);

  TZKTFormDialogApplyEvent OnApply;
  vcl::TNotifyEvent OnFontChange;

 protected:
  void EnforceDesignSize() override;
  void EmbedForm() override;
  void HookWindowMessage(vcl::TMessage& message, const vcl::TWndMethod& next) override;
  // The Apply button: the dialog's font becomes Font, then OnApply; an exception from it goes
  // to the application's exception handler.
  virtual void ApplyClicked(vcl::HWND dialog);

 private:
  // Takes the logical font the dialog shows as Font.
  bool TakeDialogFont(vcl::HWND dialog);
  void UpdateFont(const LOGFONTW& lf);
  void ShowSampleCaption();

  vcl::String sampleCaption_ = u"AaBbYyZz";
  TZKTFormFontDialogDevice device_ = fdScreen;
  TZKTFormFontDialogOptions options_{fdEffects};
  int minFontSize_ = 0;
  int maxFontSize_ = 0;
};

}  // namespace zkt
