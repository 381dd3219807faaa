#pragma once
// The colour kind of the form-embedded dialogs: the pack's colour dialog, opened with its
// custom part, with the host form lying behind its controls. The colour follows the red,
// green and blue boxes while the user works, and OnColorChange tells the program.

#include <memory>

#include "controls/zkt_value_dialog.h"
#include "dialogs/zkt_custom_colors.h"
#include "dialogs/zkt_form_common_dialog.h"
#include "platform/base/enum_info.h"
#include "platform/base/set.h"

namespace zkt {

enum TZKTFormColorDialogOption { cdShowHelp, cdSolidColor, cdAnyColor };
VCL_ENUM_IDENTS(TZKTFormColorDialogOption, cdShowHelp, cdSolidColor, cdAnyColor)
using TZKTFormColorDialogOptions = vcl::Set<TZKTFormColorDialogOption>;

// The CC_ flags of the options.
uint32_t ColorOptionFlags(TZKTFormColorDialogOptions options);

// What the colour hook posts to the dialog when a colour box changed; a private number.
constexpr vcl::UINT WM_ZKT_COLORCHANGED = WM_USER + 0x7B0;

class TZKTFormColorDialog : public TZKTFormCommonDialog, public IZKTValueDialog {
  VCL_DECLARE_CLASS(TZKTFormColorDialog)

  explicit TZKTFormColorDialog(vcl::TComponent* owner);
  ~TZKTFormColorDialog() override;

  // False also while its own dialog runs.
  bool Execute() override;
  // Starts from the colour value names, else from Color; answers the chosen colour's name, else
  // its "#RRGGBB".
  bool ExecuteOnValue(vcl::String& value) override;

  vcl::TColor Color() const { return color_; }
  // While the dialog runs the dialog selects it too.
  void SetColor(vcl::TColor value);
  // The list's lines are copied.
  vcl::TStrings* CustomColors() const { return customColors_.get(); }
  void SetCustomColors(const vcl::TStrings* value);
  TZKTFormColorDialogOptions Options() const { return options_; }
  void SetOptions(TZKTFormColorDialogOptions value) { options_ = value; }

  vcl::TNotifyEvent OnColorChange;

  // Hears the red, green and blue boxes, then acts as the generic hook.
  static uintptr_t ColorHook(vcl::HWND window, vcl::UINT msg, vcl::WPARAM wParam,
                             vcl::LPARAM lParam);

 protected:
  void EnforceDesignSize() override;
  void EmbedForm() override;
  void HookWindowMessage(vcl::TMessage& message, const vcl::TWndMethod& next) override;

 private:
  void ColorChanged();

  vcl::TColor color_ = vcl::clBlack;
  // The last copy of the colour-changed message taken.
  vcl::WPARAM colorChangesHandled_ = 0;
  TZKTFormColorDialogOptions options_;
  std::unique_ptr<vcl::TStringList> customColors_;
};

}  // namespace zkt
