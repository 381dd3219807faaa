/*
 * Declares the single-line edit control built on TZKTBaseEdit. It overrides the base edit's hooks
 * for character hit-testing, caret placement, key mapping, change handling, text painting and
 * rectangle updates. It also hosts a set of special buttons held in a unique pointer, and receives
 * their clicks through the IZKTSpecialButtonsHost interface. The text layout object is also held
 * in a unique pointer and is a friend, so it can read the edit's private state.
 */
#pragma once
// The single-line edit: horizontal scrolling, alignment, password characters, a cue banner,
// auto-size and speed buttons inside the frame, on the edit engine.

#include <memory>

#include "controls/zkt_base_edit.h"
#include "controls/zkt_edit_text_layout.h"
#include "controls/zkt_special_buttons.h"
#include "core/zkt_button_styles.h"

namespace zkt {

// Implementing IZKTSpecialButtonsHost is how the special buttons report clicks: they call
// CustomButtonClick with the pressed button and its index.
class TZKTCustomEdit : public TZKTBaseEdit, public IZKTSpecialButtonsHost {
  VCL_DECLARE_CLASS(TZKTCustomEdit)

  explicit TZKTCustomEdit(vcl::TComponent* owner);
  ~TZKTCustomEdit() override;

  char16_t PasswordChar() const { return password_char_; }
  void SetPasswordChar(char16_t value);
  const String& CueBanner() const { return cue_banner_; }
  void SetCueBanner(const String& value);
  TZKTSpecialButtons* CustomButtons() const { return custom_buttons_.get(); }
  void SetCustomButtons(const TZKTSpecialButtons* value);
  int CustomButtonWidth() const { return custom_button_width_; }
  void SetCustomButtonWidth(int value);
  TZKTUserButtonStyle CustomButtonsStyle() const { return custom_button_style_; }
  void SetCustomButtonsStyle(TZKTUserButtonStyle value);
  bool CustomButtonParentCtlXP() const { return custom_xp_; }
  void SetCustomButtonParentCtlXP(bool value);
  // The layout is reached by dereferencing display_text_, so it must not be called while that
  // pointer is empty.
  TZKTEditTextLayout& Layout() { return *display_text_; }
  // The width of "Q" plus the text's.
  void CorrectWidth();

  TZKTOnBtnClick OnBtnClick;

  void CustomButtonClick(TZKTSpeedButton* button, int index) override;
  void Dispatch(vcl::TMessage& message) override;

 protected:
  void CreateWnd() override;
  int CharAtPoint(vcl::TPoint point) override;
  vcl::TPoint CharPosToPoint(int pos) override;
  void CaretPoint(int& x, int& y, bool& scrolled, bool& redraw) override;
  void DoChanges(TZKTEditChanges changes, int pos) override;
  void MapKey(uint16_t& key) override;
  void PaintText(vcl::TCanvas& canvas) override;
  void UpdateRects() override;
  void TextReset() override;
  bool CanAutoSize(int& newWidth, int& newHeight) override;
  // The text's top in client coordinates.
  int TextTop();

 private:
  // The layout reads private fields such as the password character and cue banner directly.
  friend class TZKTEditTextLayout;
  void LayoutButtons();
  void RefreshDisplayText();
  void DrawTextRun(vcl::TCanvas& canvas, const vcl::TRect& clip, vcl::TColor color);

  std::unique_ptr<TZKTEditTextLayout> display_text_;
  char16_t password_char_ = 0;
  String cue_banner_;
  std::unique_ptr<TZKTSpecialButtons> custom_buttons_;
  int custom_button_width_ = 16;
  TZKTUserButtonStyle custom_button_style_ = ubsIntegrated;
  bool custom_xp_ = true;
  int shown_text_generation_ = -1;
};

}  // namespace zkt
