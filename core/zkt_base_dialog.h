#pragma once
// The base of the pack's dialogs that build their form at run time: the caption, the custom
// button, the place on the screen, the opening effect, the caption fill, background picture,
// theme and font of the form, the customise step and the modal showing.

#include <cstdint>
#include <memory>

#include "core/zkt_application_types.h"
#include "core/zkt_container_component.h"
#include "platform/base/geometry.h"
#include "platform/ui/form.h"

namespace vcl {
class TFont;
class TStrings;
class TStringList;
}  // namespace vcl

namespace zkt {

enum TZKTDlgEffect { deNone, deExplode, deExplodeExt };
VCL_ENUM_IDENTS(TZKTDlgEffect, deNone, deExplode, deExplodeExt)

enum TZKTDlgPosition {
  bpCustom,
  bpTopLeft,
  bpTopCenter,
  bpTopRight,
  bpCenterLeft,
  bpCenter,
  bpCenterRight,
  bpBottomLeft,
  bpBottomCenter,
  bpBottomRight
};
VCL_ENUM_IDENTS(TZKTDlgPosition, bpCustom, bpTopLeft, bpTopCenter, bpTopRight, bpCenterLeft,
                bpCenter, bpCenterRight, bpBottomLeft, bpBottomCenter, bpBottomRight)

enum TZKTDlgPosRel { brScreen, brScreenWorkArea, brMainForm, brActiveWindow };
VCL_ENUM_IDENTS(TZKTDlgPosRel, brScreen, brScreenWorkArea, brMainForm, brActiveWindow)

// A dialog's run-time form and the parts of it the show routine sets up; all but the form are
// optional.
struct TZKTDialogParts {
  vcl::TCustomForm* Form = nullptr;
  // The dialog is placed inside this control's screen rectangle instead of RelatePos's.
  const vcl::TControl* Anchor = nullptr;
  String DefaultCaption;
  // Made disabled on the form; the routine configures them through their published
  // properties, so the dialogs need not know the form components' classes.
  vcl::TComponent* BackFill = nullptr;
  vcl::TComponent* FrameStyler = nullptr;
  vcl::TControl* CustomButton = nullptr;
};

// The rectangle a dialog is placed in, in screen coordinates: the anchor's when there is one,
// else the one relation names (the main and the active form fall back to the whole screen).
vcl::TRect DialogReferenceRect(TZKTDlgPosRel relation, const vcl::TControl* anchor);
// The top-left corner of a window of size placed by position inside reference, then kept on
// desktop: pushed back over its right and bottom edges, and never left of or above it.
vcl::TPoint DialogPlacement(TZKTDlgPosition position, const vcl::TRect& reference, vcl::TSize size,
                            const vcl::TRect& desktop);

class TZKTBaseDialog : public TZKTContainerComponent {
  VCL_DECLARE_CLASS(TZKTBaseDialog)

  explicit TZKTBaseDialog(TComponent* owner);
  ~TZKTBaseDialog() override;

  bool CaptionFill() const { return caption_fill_; }
  void SetCaptionFill(bool value) { caption_fill_ = value; }
  const String& CaptionTitle() const { return caption_title_; }
  // Retitles the open form at once.
  void SetCaptionTitle(const String& value);
  uint8_t Colors() const { return colors_; }
  void SetColors(uint8_t value) { colors_ = value; }
  const String& CustomButton() const { return custom_button_; }
  void SetCustomButton(const String& value) { custom_button_ = value; }
  TZKTDlgEffect Effect() const { return effect_; }
  void SetEffect(TZKTDlgEffect value) { effect_ = value; }
  vcl::TStrings* Hints() const;
  void SetHints(const vcl::TStrings* value);
  TZKTDlgPosition Position() const { return position_; }
  void SetPosition(TZKTDlgPosition value) { position_ = value; }
  TZKTDlgPosRel RelatePos() const { return relate_pos_; }
  void SetRelatePos(TZKTDlgPosRel value) { relate_pos_ = value; }
  bool ShowHints() const { return show_hints_; }
  void SetShowHints(bool value) { show_hints_ = value; }
  TZKTThemeMode ThemeMode() const { return theme_mode_; }
  void SetThemeMode(TZKTThemeMode value) { theme_mode_ = value; }
  bool ThemeGlobalMode() const { return theme_global_mode_; }
  void SetThemeGlobalMode(bool value) { theme_global_mode_ = value; }
  // The font of the dialog's form.
  vcl::TFont* Font() const { return font_.get(); }
  void SetFont(const vcl::TFont* value);

  // Shows the dialog; true when the user confirmed it.
  virtual bool Execute() { return false; }
  // The form while the dialog shows, else nullptr.
  vcl::TCustomForm* OpenForm() const { return open_form_; }

  // Receives the form, complete and placed, just before it shows.
  vcl::TNotifyEvent OnCustomize;
  vcl::TNotifyEvent OnCustomClick;

 protected:
  // Sets the form up as the properties say, shows it modally and answers its modal result;
  // mrNone when this dialog was freed while it showed (nothing of it is touched then).
  vcl::TModalResult ShowDialog(const TZKTDialogParts& parts);
  // The customise step; the base fires OnCustomize.
  virtual void Customize(vcl::TCustomForm& form);
  // A component of a class registered by name (the form's background fill, its frame styler),
  // made disabled on form; nullptr when the program does not hold that class.
  static vcl::TComponent* CreateDisabledPart(vcl::TCustomForm& form, vcl::StringView className);

 private:
  void PlaceForm(vcl::TCustomForm& form, const vcl::TControl* anchor) const;
  void StyleForm(const TZKTDialogParts& parts) const;

  bool caption_fill_ = false;
  String caption_title_;
  uint8_t colors_ = 32;
  String custom_button_;
  TZKTDlgEffect effect_ = deNone;
  std::unique_ptr<vcl::TStringList> hints_;
  TZKTDlgPosition position_ = bpCenter;
  TZKTDlgPosRel relate_pos_ = brScreen;
  bool show_hints_ = true;
  TZKTThemeMode theme_mode_ = ttmPlatform;
  bool theme_global_mode_ = false;
  std::unique_ptr<vcl::TFont> font_;
  vcl::TCustomForm* open_form_ = nullptr;
};

}  // namespace zkt
