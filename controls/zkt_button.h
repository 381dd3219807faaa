/*
 * Declares the pack's push button as a custom control that also acts as a background source, and a
 * plain subclass that adds only its own class identity. Most properties are thin accessors over
 * private fields. The layout, caption effect and glyph objects are owned through unique pointers,
 * and their setters assign into those objects instead of replacing them. Images come from the
 * owned glyph or from an image list reached through a link that calls back into ImageChanged.
 * Mouse and keyboard presses are tracked in separate flags, next to the hover, focus and drop-down
 * flags and a timer used for repeated clicks.
 */
#pragma once
// The pack's windowed push button: it takes part in tab order, the default and cancel roles
// and modal results, and draws itself in any of the pack's button looks with glyph, caption
// effects, hover, repeated clicks and a drop-down menu.

#include <memory>

#include "controls/zkt_background.h"
#include "controls/zkt_image_list_link.h"
#include "controls/zkt_predefined_glyphs.h"
#include "core/zkt_application_types.h"
#include "core/zkt_button_styles.h"
#include "core/zkt_caption.h"
#include "core/zkt_custom_component.h"
#include "core/zkt_glyph.h"
#include "core/zkt_glyph_layout.h"
#include "core/zkt_timer.h"
#include "platform/base/liveness.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/form.h"

namespace vcl {
class TPopupMenu;
}

namespace zkt {

// The look of older form files, read only.
enum TZKTNormalButtonStyle { nbsAutoDetect, nbsWin31, nbsWin40 };
VCL_ENUM_IDENTS(TZKTNormalButtonStyle, nbsAutoDetect, nbsWin31, nbsWin40)

// What DrawItem is told about the button window, as item state bits.
inline constexpr unsigned kItemSelected = 0x1;  // held down (mouse or space bar)
// The three state bits have distinct values, so DrawItem can get any mix of them joined with
// bitwise or.
inline constexpr unsigned kItemDisabled = 0x4;
inline constexpr unsigned kItemFocus = 0x10;  // has the keyboard focus

// The button serves the background interface for its own area only: it reports no child controls,
// and a background update just invalidates it.
class TZKTCustomButton : public vcl::TCustomControl, public IZKTBackground {
  VCL_DECLARE_CLASS(TZKTCustomButton)
  explicit TZKTCustomButton(vcl::TComponent* owner);
  ~TZKTCustomButton() override;

  const String& About() const { return about_; }
  void SetAbout(const String& value) { about_ = value; }
  TZKTButtonLayout* ButtonLayout() const { return button_layout_.get(); }
  // Copies the given layout into the owned object through Assign, so the pointer that ButtonLayout
  // returns is not replaced.
  void SetButtonLayout(const TZKTButtonLayout* value) { button_layout_->Assign(value); }
  vcl::TPopupMenu* DropDownMenu() const { return drop_down_; }
  void SetDropDownMenu(vcl::TPopupMenu* value);
  int DropDownIndent() const { return drop_down_indent_; }
  void SetDropDownIndent(int value) { drop_down_indent_ = value; }
  bool DropDownRight() const { return drop_down_right_; }
  void SetDropDownRight(bool value) { drop_down_right_ = value; }
  bool Dropped() const { return dropped_; }
  TZKTFxCaption* FontFX() const { return font_fx_.get(); }
  // Like SetButtonLayout, this assigns into the owned caption effect object instead of storing the
  // pointer it is given.
  void SetFontFX(const TZKTFxCaption* value) { font_fx_->Assign(value); }
  // The active button: focused, or the default one while no other button has the focus.
  bool IsFocused() const { return is_focused_; }
  bool MouseOver() const { return mouse_over_; }
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value);
  // WordWrap and MultiLine share the one field multi_line_, and both setters go through
  // SetMultiLine.
  bool WordWrap() const { return multi_line_; }
  void SetWordWrap(bool value) { SetMultiLine(value); }
  bool RepeatedClick() const { return repeated_click_; }
  void SetRepeatedClick(bool value) { repeated_click_ = value; }
  uint16_t RepeatingDelay() const { return repeat_delay_; }
  void SetRepeatingDelay(uint16_t value) { repeat_delay_ = value; }
  uint16_t RepeatingInterval() const { return repeat_interval_; }
  void SetRepeatingInterval(uint16_t value) { repeat_interval_ = value; }
  TZKTButtonState State() const { return state_; }
  TZKTUserButtonStyle ButtonStyle() const { return ext_style_; }
  void SetButtonStyle(TZKTUserButtonStyle value);
  bool HideHint() const { return hide_hint_; }
  void SetHideHint(bool value) { hide_hint_ = value; }
  bool UseCaption() const { return use_caption_; }
  void SetUseCaption(bool value);
  vcl::TCustomImageList* ImageList() const { return image_link_.ImageList(); }
  void SetImageList(vcl::TCustomImageList* value) { image_link_.SetImageList(value); }
  int ImageIndex() const { return image_link_.ImageIndex(); }
  void SetImageIndex(int value) { image_link_.SetImageIndex(value); }
  int ListIndex() const { return image_link_.ListIndex(); }
  void SetListIndex(int value) { image_link_.SetListIndex(value); }
  bool UseGlobalTimer() const { return use_global_timer_; }
  void SetUseGlobalTimer(bool value) { use_global_timer_ = value; }
  bool ParentThemeMode() const { return parent_theme_mode_; }
  void SetParentThemeMode(bool value);
  TZKTThemeMode ThemeMode() const { return theme_mode_; }
  void SetThemeMode(TZKTThemeMode value);
  bool ThemeGlobalMode() const { return theme_global_mode_; }
  void SetThemeGlobalMode(bool value);
  // CtlXP is true only for ttmPlatform. Setting it to false always picks ttmNone, so any other
  // theme mode that was set is lost.
  bool CtlXP() const { return theme_mode_ == ttmPlatform; }
  void SetCtlXP(bool value) { SetThemeMode(value ? ttmPlatform : ttmNone); }
  TZKTGlyph* Glyph() const { return glyph_.get(); }
  // Both bitmap accessors forward to the owned glyph object. NumGlyphs is read from the glyph as
  // well.
  vcl::TBitmap* GlyphBitmap() const { return glyph_->Glyph(); }
  void SetGlyphBitmap(const vcl::TBitmap* value) { glyph_->SetGlyph(value); }
  int NumGlyphs() const { return glyph_->NumGlyphs(); }
  void SetNumGlyphs(int value);
  TZKTGlyphKind GlyphKind() const { return glyph_kind_; }
  void SetGlyphKind(TZKTGlyphKind value);

  bool Default() const { return default_; }
  void SetDefault(bool value);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  vcl::TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(vcl::TModalResult value) { modal_result_ = value; }

  // The used theme mode draws themed.
  bool IsThemed() const;
  TZKTThemeMode UsedThemeMode() const;
  // Virtual so that subclasses can name another package; this class reports zpkTools.
  virtual TZKTPackage getZKTPackage() const { return zpkTools; }

  // With a menu (and not while it is open): OnClick, then the menu. Otherwise the form takes
  // ModalResult, then OnClick.
  void Click() override;
  void DropDown();

  // Handlers the owner assigns directly, with no setter in between.
  vcl::TNotifyEvent OnDropDown;
  vcl::TNotifyEvent OnMouseExit;

  // ---- Background interface ----
  vcl::TBitmap* BackBitmap() override;
  bool BackBitmapCheck() override;
  bool BackDrawArea(vcl::TCanvas& canvas, vcl::TRect& dest, vcl::TPoint& src,
                    unsigned flags) override;
  bool isTransparentSet() override;
  vcl::TPoint BackMapPoint(vcl::TPoint value) override;
  std::vector<vcl::TColor> BackBitmapPalette() override;
  // No background is cached here, so an update is just an invalidate.
  void BackUpdate() override { Invalidate(); }
  vcl::TControl* BackControl(int) override { return nullptr; }
  int BackControlCount() override { return 0; }

  void Dispatch(vcl::TMessage& message) override;
  void Loaded() override;
  void DefineProperties(vcl::TFiler& filer) override;

 protected:
  virtual void DoThemeChanged();
  virtual void DrawContent(vcl::TCanvas& canvas, const vcl::TRect& rect, unsigned format);
  virtual void DrawItem(const vcl::TDrawItemStruct& item);
  virtual void RepeatClick();
  virtual vcl::TColor GetTextColor() const;

  void Paint() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void KeyUp(uint16_t& key, vcl::TShiftState shift) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  // Shows the button held down or not; the platform button's set-state.
  void SetPushed(bool value);
  // Matching pair for the repeated-click timer that timer_ holds.
  void StopRepeatTimer();
  // The press ends without a click: the mouse went to another window, or the button was
  // disabled or hidden.
  void AbandonPress();
  // Private hover handlers for the enter and leave transitions that mouse_over_ records.
  void MouseEnter();
  void MouseLeave();
  void FocusChanged(vcl::TControl* focused);
  void DialogKey(vcl::TMessage& message);
  void DialogChar(vcl::TMessage& message);
  void AppearanceChanged(vcl::TObject* sender);
  void GlyphChanged();
  void ImageChanged(vcl::TObject* sender);
  void GlyphBitmapRequest(vcl::TBitmap* bitmap, bool& handled);
  void UpdateTransparency();

  String about_;
  std::unique_ptr<TZKTButtonLayout> button_layout_;
  // Not owned: the button only points at the menu and never deletes it.
  vcl::TPopupMenu* drop_down_ = nullptr;
  int drop_down_indent_ = 0;
  bool drop_down_right_ = false;
  bool dropped_ = false;
  std::unique_ptr<TZKTFxCaption> font_fx_;
  bool is_focused_ = false;
  bool mouse_over_ = false;
  bool multi_line_ = false;
  bool repeated_click_ = false;
  // Defaults for repeated clicking, used only when repeated_click_ is set. Both values must fit in
  // 16 bits.
  uint16_t repeat_delay_ = 500;
  uint16_t repeat_interval_ = 100;
  TZKTButtonState state_ = bsUp;
  TZKTUserButtonStyle ext_style_ = ubsWin40;
  std::unique_ptr<TZKTTimer> timer_;
  bool hide_hint_ = true;
  bool use_caption_ = true;
  // The link's callback forwards every image-list change to ImageChanged. The lambda captures
  // this, so the link must not outlive the button, and as a member it does not.
  TZKTImageListLink image_link_{*this, [this](vcl::TObject* sender) { ImageChanged(sender); }};
  bool use_global_timer_ = false;
  bool parent_theme_mode_ = true;
  TZKTThemeMode theme_mode_ = ttmPlatform;
  bool theme_global_mode_ = false;
  int loading_num_glyphs_ = 0;
  std::unique_ptr<TZKTGlyph> glyph_;
  TZKTGlyphKind glyph_kind_ = gkCustom;
  bool default_ = false;
  bool cancel_ = false;
  vcl::TModalResult modal_result_ = vcl::mrNone;
  // The mouse and the keyboard each hold their own press flag, so one source letting go need not
  // end a press the other still holds.
  bool mouse_held_ = false;
  bool key_held_ = false;
  bool pushed_ = false;
};

// Adds no members; it supplies its own class registration and a constructor that forwards the
// owner.
class TZKTButton : public TZKTCustomButton {
  VCL_DECLARE_CLASS(TZKTButton)
  explicit TZKTButton(vcl::TComponent* owner) : TZKTCustomButton(owner) {}
};

}  // namespace zkt
