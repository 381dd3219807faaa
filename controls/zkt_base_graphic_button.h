#pragma once
// The window-less button engine: a state machine driven by the mouse, the caption's
// accelerator and group membership, with repeated clicks, a drop-down menu (whole button or a
// split arrow part), hover tracking and an enter colour. Looks are left to descendants.

#include <array>
#include <memory>

#include "controls/zkt_base_graphic_control.h"
#include "controls/zkt_predefined_glyphs.h"
#include "core/zkt_button_styles.h"
#include "core/zkt_caption.h"
#include "core/zkt_glyph.h"
#include "core/zkt_glyph_layout.h"
#include "core/zkt_timer.h"
#include "platform/base/liveness.h"

namespace vcl {
class TPopupMenu;
class TPngImage;
}  // namespace vcl

namespace zkt {

class TZKTBaseGraphicButton : public TZKTBaseGraphicControl {
  VCL_DECLARE_CLASS(TZKTBaseGraphicButton)
  explicit TZKTBaseGraphicButton(vcl::TComponent* owner);
  ~TZKTBaseGraphicButton() override;

  bool RepeatedClick() const { return repeated_click_; }
  void SetRepeatedClick(bool value) { repeated_click_ = value; }
  bool AllowMouseOver() const { return allow_mouse_over_; }
  void SetAllowMouseOver(bool value);
  bool AllowShadow() const { return allow_shadow_; }
  void SetAllowShadow(bool value) { allow_shadow_ = value; }
  TZKTButtonLayout* ButtonLayout() const { return button_layout_.get(); }
  void SetButtonLayout(const TZKTButtonLayout* value) { button_layout_->Assign(value); }
  TZKTFxCaption* FontFX() const { return font_fx_.get(); }
  void SetFontFX(const TZKTFxCaption* value) { font_fx_->Assign(value); }
  uint16_t RepeatingDelay() const { return repeating_delay_; }
  void SetRepeatingDelay(uint16_t value) { repeating_delay_ = value; }
  uint16_t RepeatingInterval() const { return repeating_interval_; }
  void SetRepeatingInterval(uint16_t value) { repeating_interval_ = value; }
  bool DropDownCombo() const { return drop_down_combo_; }
  void SetDropDownCombo(bool value);
  int DropDownComboWidth() const { return drop_down_combo_width_; }
  void SetDropDownComboWidth(int value);
  bool HideHint() const { return hide_hint_; }
  void SetHideHint(bool value) { hide_hint_ = value; }
  bool UseCaption() const { return use_caption_; }
  void SetUseCaption(bool value);
  vcl::TPopupMenu* DropDownMenu() const { return drop_down_menu_; }
  void SetDropDownMenu(vcl::TPopupMenu* value);
  vcl::TColor EnterColor() const { return enter_color_; }
  void SetEnterColor(vcl::TColor value);
  int DropDownIndent() const { return drop_down_indent_; }
  void SetDropDownIndent(int value) { drop_down_indent_ = value; }
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int value);
  bool DisabledGrayed() const { return disabled_grayed_; }
  void SetDisabledGrayed(bool value);
  bool DropDownRight() const { return drop_down_right_; }
  void SetDropDownRight(bool value) { drop_down_right_ = value; }
  bool EnterColorChange() const { return enter_color_change_; }
  void SetEnterColorChange(bool value);
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value);
  // Only a grouped button can be pressed; a pressed one stays pressed without AllowAllUp.
  bool Pressed() const { return pressed_; }
  void SetPressed(bool value);
  bool Down() const { return pressed_; }
  void SetDown(bool value) { SetPressed(value); }
  bool UseGlobalTimer() const { return use_global_timer_; }
  void SetUseGlobalTimer(bool value);
  TZKTGlyphKind GlyphKind() const { return glyph_kind_; }
  void SetGlyphKind(TZKTGlyphKind value);
  int ShadowDepth() const { return shadow_depth_; }
  void SetShadowDepth(int value);
  TZKTButtonState State() const { return state_; }
  TZKTButtonState PreviousState() const { return prev_state_; }
  bool AllowAllUp() const { return allow_all_up_; }
  void SetAllowAllUp(bool value);
  bool AllowTransparency() const { return allow_transparency_; }
  void SetAllowTransparency(bool value) { allow_transparency_ = value; }
  // Assigning a list drops the bitmap glyph and the predefined one.
  void SetImageList(vcl::TCustomImageList* value);
  TZKTGlyph* Glyph() const { return glyph_.get(); }
  vcl::TBitmap* GlyphBitmap() const { return glyph_->Glyph(); }
  void SetGlyphBitmap(const vcl::TBitmap* value) { glyph_->SetGlyph(value); }
  int NumGlyphs() const { return glyph_->NumGlyphs(); }
  void SetNumGlyphs(int value);
  // Also 1 is stored for a picture, whose shape would otherwise make the count on reading.
  bool IsNumGlyphsStored() const;
  vcl::TPngImage* PngGlyph() const { return png_glyph_.get(); }
  void SetPngGlyph(const vcl::TPngImage* value);
  bool UsePngGlyph() const { return use_png_glyph_; }
  void SetUsePngGlyph(bool value);
  const vcl::TRect& GlyphRect() const { return glyph_rect_; }
  const vcl::TRect& TextRect() const { return text_rect_; }

  bool MouseOver() const { return state_ == bsMouseOver; }
  bool Dropped() const { return state_ == bsDropDownOpen; }
  // The mouse pressed the button and has not let go yet.
  bool MouseHeld() const { return mouse_held_; }
  // A split button: a menu and DropDownCombo.
  bool ComboInUse() const { return drop_down_menu_ != nullptr && drop_down_combo_; }

  void SetState(TZKTButtonState newState, bool force = false);
  // Opens the menu below the button (or at its right edge) and waits until it closes.
  void DropDown();
  void EndRepeatedClick();

  vcl::TNotifyEvent OnDropDown;

  void Dispatch(vcl::TMessage& message) override;
  void Loaded() override;
  void DefineProperties(vcl::TFiler& filer) override;

 protected:
  // ---- Virtual operations, in the engine's order ----
  // Tells the other buttons of the group (CM_BUTTONPRESSED) about Pressed and AllowAllUp.
  virtual void NotifyGroup();
  // The option-set look also shows the hover.
  virtual bool HoverShowsPressed() const { return false; }
  virtual bool UsesUncoloredGlyph() const;
  virtual bool HasHoverFrame() const { return false; }
  virtual bool IsGlyphStored() const { return glyph_kind_ == gkCustom; }
  virtual void RepeatTick();
  virtual vcl::TColor GetTextColor() const;
  // Draws glyph and caption into rect; remembers where they went.
  virtual void DrawContent(vcl::TCanvas& canvas, const vcl::TRect& rect, unsigned format);
  virtual bool HitTest(int x, int y) const;
  virtual void HoverWatchTick();

 public:
  // The rectangle glyph and caption need.
  virtual vcl::TRect GetNeededSizeRect();
  // The state setter descendants call; SetState by default.
  virtual void DoStateChange(TZKTButtonState newState, bool forceUpdate);

 protected:
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseExit() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  // Changes of the image list and of the picture in it reach the glyph from here.
  void GetChange(vcl::TObject* sender) override;
  // A change of look that leaves the picture as it is: repaints, and keeps NumGlyphs.
  void LookChanged();

  // The caption colour in the current state: the enter colour while hovered or pressed.
  vcl::TColor CaptionColor() const;
  // Width follows the drawn content when AutoSize is on; a width the layout refuses is not
  // asked for again until the content changes.
  void ApplyAutoSize(int contentWidth);

 private:
  enum TimerSlot { kHoverTimer, kRepeatTimer };
  void StartTimer(TimerSlot slot, uint16_t interval, void (TZKTBaseGraphicButton::*tick)());
  void StopTimer(TimerSlot slot);
  void RepeatTimerTick();
  // The mouse let go of the button without a release over it (capture lost, button disabled
  // or hidden): no click, the state goes back to rest.
  void AbandonPress();
  TZKTButtonState RestState() const;
  bool MouseInside(int x, int y, bool shadowCounts) const;
  bool CursorOverButton() const;
  void ButtonPressed(vcl::TMessage& message);
  void DialogChar(vcl::TMessage& message);
  void EnabledChanged();
  void GlyphChanged(vcl::TObject* sender);
  void GlyphBitmapRequest(vcl::TObject* sender, vcl::TBitmap* bitmap, bool& handled);
  void AppearanceChanged(vcl::TObject* sender);

  bool repeated_click_ = false;
  bool allow_mouse_over_ = false;
  bool allow_shadow_ = false;
  std::unique_ptr<TZKTButtonLayout> button_layout_;
  std::unique_ptr<TZKTFxCaption> font_fx_;
  uint16_t repeating_delay_ = 500;
  uint16_t repeating_interval_ = 100;
  bool drop_down_combo_ = false;
  int drop_down_combo_width_ = 12;
  bool hide_hint_ = true;
  bool use_caption_ = true;
  vcl::TPopupMenu* drop_down_menu_ = nullptr;
  vcl::TColor enter_color_ = vcl::clCaptionText;
  int drop_down_indent_ = 0;
  int group_index_ = 0;
  bool disabled_grayed_ = true;
  bool drop_down_right_ = false;
  bool enter_color_change_ = false;
  bool multi_line_ = false;
  bool pressed_ = false;
  bool mouse_held_ = false;
  std::array<std::unique_ptr<TZKTTimer>, 2> timers_;
  int hover_check_ = 0;
  bool use_global_timer_ = false;
  TZKTGlyphKind glyph_kind_ = gkCustom;
  int loading_num_glyphs_ = 0;
  int shadow_depth_ = 0;
  TZKTButtonState state_ = bsUp;
  TZKTButtonState prev_state_ = bsUp;
  bool allow_all_up_ = false;
  bool allow_transparency_ = true;
  std::unique_ptr<TZKTGlyph> glyph_;
  std::unique_ptr<vcl::TPngImage> png_glyph_;
  bool use_png_glyph_ = false;
  vcl::TRect glyph_rect_, text_rect_;
  int refused_width_ = -1;

 protected:
  void SetGlyphRects(const vcl::TRect& glyph, const vcl::TRect& text) {
    glyph_rect_ = glyph;
    text_rect_ = text;
  }
};

}  // namespace zkt
