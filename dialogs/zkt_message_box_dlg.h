#pragma once
// The message dialog: message boxes built at run time from the pack's own controls, with an
// optional gradient caption, a background picture, an icon or glyph beside the message, a row
// of buttons whose captions, hints, fonts and face are set here, a "Don't show again" check
// box, a sound and a place on the screen. It offers the familiar message-box call shapes and
// stands as the application's message-box style while it lives.

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "controls/zkt_image_list_link.h"
#include "core/zkt_base_dialog.h"
#include "core/zkt_button_styles.h"
#include "platform/base/format.h"
#include "platform/base/set.h"
#include "platform/os/play_sound.h"
#include "platform/ui/header_control.h"

namespace vcl {
class TFiler;
class TFont;
class TForm;
class TStringList;
class TStrings;
}  // namespace vcl

namespace zkt {

class TZKT3DCaption;
class TZKTGlyphTextLayout;
class TZKTWaveList;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
VCL_ENUM_IDENTS(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom)

enum TMsgDlgBtn {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp,
  mbClose
};
VCL_ENUM_IDENTS(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll,
                mbNoToAll, mbYesToAll, mbHelp, mbClose)
using TMsgDlgButtons = vcl::Set<TMsgDlgBtn>;

// What the flags of a system message box call ask for.
struct TZKTMessageBoxShape {
  TMsgDlgButtons Buttons;
  TMsgDlgType Kind;
  int DefaultButton;
};
// Low values 0 to 5 choose the buttons (others OK), the icon field the kind (none keeps
// fallback), the default-button field the first to fourth button.
TZKTMessageBoxShape MessageBoxShape(uint32_t flags, TMsgDlgType fallback);

class TZKTMessageBoxDlg : public TZKTContainerComponent {
  VCL_DECLARE_CLASS(TZKTMessageBoxDlg)

  explicit TZKTMessageBoxDlg(TComponent* owner);
  // Ends a dialog still showing as cancelled.
  ~TZKTMessageBoxDlg() override;

  bool CtlXP() const { return ctl_xp_; }
  void SetCtlXP(bool value) { ctl_xp_ = value; }
  TZKTUserButtonStyle ButtonsStyle() const { return buttons_style_; }
  void SetButtonsStyle(TZKTUserButtonStyle value) { buttons_style_ = value; }
  int ShowAgainOffsetX() const { return show_again_offset_x_; }
  void SetShowAgainOffsetX(int value) { show_again_offset_x_ = value; }
  int ShowAgainOffsetY() const { return show_again_offset_y_; }
  void SetShowAgainOffsetY(int value) { show_again_offset_y_ = value; }
  TZKT3DCaption* MessageFont3D() const { return message_font_3d_.get(); }
  void SetMessageFont3D(const TZKT3DCaption* value);
  TZKT3DCaption* CaptionFont3D() const { return caption_font_3d_.get(); }
  void SetCaptionFont3D(const TZKT3DCaption* value);
  TZKTGlyphTextLayout* MessageAlignment() const { return message_alignment_.get(); }
  void SetMessageAlignment(const TZKTGlyphTextLayout* value);
  vcl::TFont* MessageFont() const { return message_font_.get(); }
  void SetMessageFont(const vcl::TFont* value);
  vcl::TFont* CaptionFont() const { return caption_font_.get(); }
  void SetCaptionFont(const vcl::TFont* value);
  vcl::TFont* ButtonFont() const { return button_font_.get(); }
  void SetButtonFont(const vcl::TFont* value);
  vcl::TColor Color() const { return color_; }
  void SetColor(vcl::TColor value) { color_ = value; }
  const String& CaptionTitle() const { return caption_title_; }
  void SetCaptionTitle(const String& value) { caption_title_ = value; }
  vcl::TAlignment CaptionAlignment() const { return caption_alignment_; }
  void SetCaptionAlignment(vcl::TAlignment value) { caption_alignment_ = value; }
  // Line i, when present and not empty, is the caption of button kind i.
  vcl::TStrings* ButtonTitles() const;
  void SetButtonTitles(const vcl::TStrings* value);
  // Line i (0 to 10) is the hint of button kind i; line 12 is the message's.
  vcl::TStrings* Hints() const;
  void SetHints(const vcl::TStrings* value);
  vcl::TCustomImageList* CustomGlyphImageList() const { return glyph_link_.ImageList(); }
  void SetCustomGlyphImageList(vcl::TCustomImageList* value);
  int CustomGlyphListIndex() const { return glyph_link_.ListIndex(); }
  // Negative indices are refused.
  void SetCustomGlyphListIndex(int value);
  int CustomGlyphImageIndex() const { return glyph_link_.ImageIndex(); }
  void SetCustomGlyphImageIndex(int value);
  bool CustomGlyph() const { return custom_glyph_; }
  void SetCustomGlyph(bool value) { custom_glyph_ = value; }
  TMsgDlgButtons Buttons() const { return buttons_; }
  void SetButtons(TMsgDlgButtons value) { buttons_ = value; }
  int BoxLeft() const { return box_left_; }
  void SetBoxLeft(int value) { box_left_ = value; }
  int BoxTop() const { return box_top_; }
  void SetBoxTop(int value) { box_top_ = value; }
  // A positive value fixes the form's width (BoxWidth + 4) or height (BoxHeight + 20).
  int BoxWidth() const { return box_width_; }
  void SetBoxWidth(int value) { box_width_ = value; }
  int BoxHeight() const { return box_height_; }
  void SetBoxHeight(int value) { box_height_ = value; }
  bool ShowHints() const { return show_hints_; }
  void SetShowHints(bool value) { show_hints_ = value; }
  TZKTDlgPosition Position() const { return position_; }
  void SetPosition(TZKTDlgPosition value) { position_ = value; }
  TZKTDlgPosRel RelatePos() const { return relate_pos_; }
  void SetRelatePos(TZKTDlgPosRel value) { relate_pos_ = value; }
  bool PlayWave() const { return play_wave_; }
  void SetPlayWave(bool value) { play_wave_ = value; }
  // True while the user has not asked, through the check box, not to be shown the message.
  bool ShowAgain() const { return show_again_; }
  void SetShowAgain(bool value) { show_again_ = value; }
  bool ShowAgainBox() const { return show_again_box_; }
  void SetShowAgainBox(bool value) { show_again_box_ = value; }
  bool CaptionFill() const { return caption_fill_; }
  void SetCaptionFill(bool value) { caption_fill_ = value; }
  int Colors() const { return colors_; }
  void SetColors(int value) { colors_ = value; }
  TMsgDlgType DlgType() const { return dlg_type_; }
  void SetDlgType(TMsgDlgType value) { dlg_type_ = value; }
  TZKTWaveList* WaveList() const { return wave_list_; }
  void SetWaveList(TZKTWaveList* value);
  int WaveIndex() const { return wave_index_; }
  void SetWaveIndex(int value) { wave_index_ = value; }

  vcl::TNotifyEvent OnCustomize;
  vcl::TNotifyEvent OnHelpClick;

  // Where the sound goes; the system's players unless a test stands in.
  void SetSoundOutput(vcl::TSoundOutput output) { sound_output_ = std::move(output); }

  // Shows the message (messageTxt formatted with params) and answers the modal result: kind
  // -1 means DlgType, an empty set Buttons; defaultBtn counts the buttons made. helpCtx, x and
  // y are not used. Answers 0 when called while this dialog already shows, and 2 (cancel) when
  // the dialog or its owner was freed while it showed.
  int Execute(const String& caption, const String& messageTxt,
              std::initializer_list<vcl::FormatArg> params, TMsgDlgButtons buttons, int kind,
              int helpCtx, int x, int y, int defaultBtn);
  // The same with messageTxt shown as it stands.
  int Execute(const String& caption, const String& messageTxt, TMsgDlgButtons buttons, int kind,
              int helpCtx, int x, int y, int defaultBtn);
  int ExecuteWithDefaults(const String& messageTxt, const String& caption, TMsgDlgButtons buttons,
                          int kind, int helpCtx, int x, int y, int defaultBtn);
  int ShowMessage(const String& messageTxt);
  int ShowMessageFmt(const String& msg, std::initializer_list<vcl::FormatArg> params);
  int MessageDlg(const String& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx);
  int MessageDlgPos(const String& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx, int x,
                    int y);
  // The system message box's call shape; answers results 1 to 7, else 0. nullptr counts as an
  // empty text.
  int MessageBox(const char16_t* text, const char16_t* caption, uint32_t flags);
  int MessageBox(const char16_t* text, const char16_t* caption);
  int MessageBox(const char16_t* text, uint32_t flags);
  int MessageBox(const char16_t* text);

  // The form while the dialog shows, else nullptr.
  vcl::TForm* OpenForm() const { return open_form_; }

  // Reads the older "ButtonStyle" into ButtonsStyle.
  void DefineProperties(vcl::TFiler& filer) override;

 protected:
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  struct TRequest {
    String Caption;
    String Text;
    TMsgDlgButtons Buttons;
    TMsgDlgType Kind;
    int DefaultButton;
  };
  int Run(const TRequest& request);
  // Builds the whole form of a request, sized but not placed (zkt_message_box_form.cpp).
  std::unique_ptr<vcl::TForm> BuildForm(const TRequest& request);
  void PlaceForm(vcl::TForm& form) const;
  void PlaySelectedWave() const;

  bool ctl_xp_ = true;
  TZKTUserButtonStyle buttons_style_ = ubsWin40;
  int show_again_offset_x_ = 0;
  int show_again_offset_y_ = 0;
  std::unique_ptr<TZKT3DCaption> message_font_3d_;
  std::unique_ptr<TZKT3DCaption> caption_font_3d_;
  std::unique_ptr<TZKTGlyphTextLayout> message_alignment_;
  std::unique_ptr<vcl::TFont> message_font_;
  std::unique_ptr<vcl::TFont> caption_font_;
  std::unique_ptr<vcl::TFont> button_font_;
  vcl::TColor color_ = vcl::clBtnFace;
  String caption_title_;
  vcl::TAlignment caption_alignment_ = vcl::taLeftJustify;
  std::unique_ptr<vcl::TStringList> button_titles_;
  std::unique_ptr<vcl::TStringList> hints_;
  TZKTImageListLink glyph_link_{*this, [this](vcl::TObject*) { Change(); }};
  bool custom_glyph_ = false;
  TMsgDlgButtons buttons_{mbOK};
  int box_left_ = 0;
  int box_top_ = 0;
  int box_width_ = 0;
  int box_height_ = 0;
  bool show_hints_ = false;
  TZKTDlgPosition position_ = bpCenter;
  TZKTDlgPosRel relate_pos_ = brScreen;
  bool play_wave_ = false;
  bool show_again_ = true;
  bool show_again_box_ = false;
  bool caption_fill_ = false;
  int colors_ = 32;
  TMsgDlgType dlg_type_ = mtCustom;
  TZKTWaveList* wave_list_ = nullptr;
  int wave_index_ = 0;
  vcl::TSoundOutput sound_output_ = vcl::SystemSoundOutput();
  vcl::TForm* open_form_ = nullptr;
};

}  // namespace zkt
