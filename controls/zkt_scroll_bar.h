#pragma once
// A scroll bar drawn by the pack: two arrow buttons, a track filled with a dither pattern (or
// a fill object, or the theme's track) and a thumb that is a child control of its own. It
// steps by lines, pages with a held press on the track, follows a dragged thumb, reports each
// step through OnScroll and shows its focus as a blinking caret on the thumb. A settings
// object carries a bar's look for controls that hand it to their own bars.

#include <cstdint>
#include <memory>

#include "controls/zkt_custom_bevel_panel.h"
#include "controls/zkt_custom_panel_fill.h"
#include "core/zkt_object.h"
#include "platform/base/enum_info.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/scroll_bar.h"

namespace zkt {

class TZKTCaret;
class TZKTFillObject;
class TZKTSpinButton;
class TZKTTimer;
class TZKTScrollBar;

enum TZKTScrollBarKind { skVertical, skHorizontal };
VCL_ENUM_IDENTS(TZKTScrollBarKind, skVertical, skHorizontal)
enum TZKTThumbMode { tmFixed, tmAuto };
VCL_ENUM_IDENTS(TZKTThumbMode, tmFixed, tmAuto)
enum TZKTBackStyle { bsDefault, bsUser };
VCL_ENUM_IDENTS(TZKTBackStyle, bsDefault, bsUser)

// The thumb: a filled panel that hands its mouse to the bar.
class TZKTScrollBarThumb : public TZKTCustomPanelFill {
  VCL_DECLARE_CLASS(TZKTScrollBarThumb)

  explicit TZKTScrollBarThumb(vcl::TComponent* owner);

  bool MousePressed() const { return mouse_pressed_; }
  void SetMousePressed(bool value);
  bool Hot() const { return hot_; }

 protected:
  void Paint() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseExit() override;

 private:
  TZKTScrollBar* Bar() const;

  bool mouse_pressed_ = false;
  bool hot_ = false;
};

class TZKTScrollBar : public TZKTCustomBevelPanel {
  VCL_DECLARE_CLASS(TZKTScrollBar)

  explicit TZKTScrollBar(vcl::TComponent* owner);
  ~TZKTScrollBar() override;

  int Min() const { return min_; }
  void SetMin(int value);
  int Max() const { return max_; }
  void SetMax(int value);
  int Position() const { return position_; }
  void SetPosition(int value);
  int SmallChange() const { return small_change_; }
  void SetSmallChange(int value) { small_change_ = value; }
  int LargeChange() const { return large_change_; }
  void SetLargeChange(int value) { large_change_ = value; }
  int ThumbLength() const { return thumb_length_; }
  void SetThumbLength(int value);
  int ButtonWidth() const { return button_width_; }
  void SetButtonWidth(int value);
  int BarWidth() const { return bar_width_; }
  void SetBarWidth(int value);
  TZKTScrollBarKind Kind() const { return kind_; }
  void SetKind(TZKTScrollBarKind value);
  TZKTFillObject* Back() const { return back_.get(); }
  void SetBack(const TZKTFillObject* value);
  TZKTThumbMode ThumbMode() const { return thumb_mode_; }
  void SetThumbMode(TZKTThumbMode value);
  TZKTBackStyle BackStyle() const { return back_style_; }
  void SetBackStyle(TZKTBackStyle value);
  vcl::TCursor ThumbCursor() const { return thumb_cursor_; }
  void SetThumbCursor(vcl::TCursor value);
  TZKTBevel* ThumbBevel() const { return thumb_bevel_.get(); }
  void SetThumbBevel(const TZKTBevel* value);
  bool ThumbFlat() const { return thumb_flat_; }
  void SetThumbFlat(bool value);
  bool AllowMousePos() const { return allow_mouse_pos_; }
  void SetAllowMousePos(bool value) { allow_mouse_pos_ = value; }
  bool CanBeFocused() const { return can_be_focused_; }
  void SetCanBeFocused(bool value);
  TZKTCaret* Caret() const { return caret_.get(); }
  vcl::TColor ThumbColor() const { return thumb_color_; }
  void SetThumbColor(vcl::TColor value);
  int TrackLength() const { return track_length_; }
  bool UseGlobalTimer() const { return use_global_timer_; }
  void SetUseGlobalTimer(bool value) { use_global_timer_ = value; }
  bool HideFocus() const { return hide_focus_; }
  void SetHideFocus(bool value);
  // Position minus the position when the current thumb drag began.
  int Delta() const { return position_ - old_position_; }

  TZKTScrollBarThumb* Thumb() const { return thumb_; }
  TZKTSpinButton* Button1() const { return btn1_; }
  TZKTSpinButton* Button2() const { return btn2_; }
  // The client area inside the bevel.
  vcl::TRect PaintRect() const { return paint_rect_; }
  // The 8 x 8 dither pattern (with themes: the theme's track image).
  const vcl::TBitmap& Pattern() const { return pattern_; }
  bool Paging() const { return timer_ != nullptr; }
  bool Dragging() const { return move_thumb_; }

  // One line step up or down, as an arrow button's click.
  void LineUp();
  void LineDown();
  // Recomputes the parts' places from the current settings.
  void Layout();

  // (Sender, ScrollCode, var ScrollPos).
  vcl::TScrollEvent OnScroll;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  friend class TZKTScrollBarThumb;
  void Paint() override;
  void Loaded() override;
  void BoundsChanged(bool sized) override;
  void DoEnter() override;
  void DoExit() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseExit() override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;

  // The thumb's mouse, in bar coordinates.
  void ThumbMouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
  void ThumbMouseMove(vcl::TShiftState shift, int x, int y);
  void ThumbMouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);

 private:
  // Calls OnScroll with code and the position (which the handler may change; it is clamped).
  // False when the handler freed the bar.
  bool Scroll(vcl::TScrollCode code);
  // scEndScroll, then code.
  bool FirePair(vcl::TScrollCode code);
  // scTop or scBottom pairs when the position is at an end.
  bool LimitCheck();
  // A page step towards the last mouse point; false when the bar went away.
  bool PageStep();
  void StopPaging();
  void EndDrag();
  // Lets go of every held mouse action.
  void CancelMouse();
  void ArrowMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x,
                      int y);
  void ArrowMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x,
                    int y);
  void BuildPattern();
  void BuildTrackImage();
  void FlashTrack(const vcl::TRect& r);
  int Clamp(int64_t value) const;
  int Along(int x, int y) const { return kind_ == skVertical ? y : x; }

  std::unique_ptr<TZKTTimer> timer_;
  int mx_ = 0;
  int my_ = 0;
  int min_ = 0;
  int max_ = 100;
  int small_change_ = 1;
  int large_change_ = 10;
  int thumb_length_ = 16;
  int button_width_ = 16;
  int bar_width_ = 16;
  int position_ = 0;
  int old_position_ = 0;
  TZKTScrollBarKind kind_ = skHorizontal;
  std::unique_ptr<TZKTFillObject> back_;
  TZKTThumbMode thumb_mode_ = tmFixed;
  TZKTBackStyle back_style_ = bsDefault;
  vcl::TCursor thumb_cursor_ = vcl::crDefault;
  std::unique_ptr<TZKTBevel> thumb_bevel_;
  bool thumb_flat_ = false;
  bool allow_mouse_pos_ = true;
  bool can_be_focused_ = true;
  std::unique_ptr<TZKTCaret> caret_;
  TZKTScrollBarThumb* thumb_ = nullptr;
  TZKTSpinButton* btn1_ = nullptr;
  TZKTSpinButton* btn2_ = nullptr;
  vcl::TRect paint_rect_;
  vcl::TBitmap pattern_;
  bool move_thumb_ = false;
  vcl::TPoint mouse_pos_;
  vcl::TColor thumb_color_ = vcl::clBtnFace;
  int track_length_ = 100;
  bool use_global_timer_ = false;
  bool hide_focus_ = false;
  bool in_layout_ = false;
  bool thumb_look_changed_ = true;
};

// A bar's look, handed by other controls to their own bars.
class TZKTScrollBarObject : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTScrollBarObject)

  explicit TZKTScrollBarObject(vcl::TPersistent* owner);
  ~TZKTScrollBarObject() override;

  void Assign(const vcl::TPersistent* source) override;
  void AssignToScrollBar(TZKTScrollBar* bar) const;

  TZKTFillObject* Back() const { return back_.get(); }
  TZKTBevel* Bevel() const { return bevel_.get(); }
  bool AllowMousePos() const { return allow_mouse_pos_; }
  void SetAllowMousePos(bool value) { Store(allow_mouse_pos_, value); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { Store(transparent_, value); }
  bool Ctl3D() const { return ctl3d_; }
  void SetCtl3D(bool value) { Store(ctl3d_, value); }
  bool ParentCtl3D() const { return parent_ctl3d_; }
  void SetParentCtl3D(bool value) { Store(parent_ctl3d_, value); }
  int ButtonWidth() const { return button_width_; }
  void SetButtonWidth(int value) { Store(button_width_, value); }
  int LargeChange() const { return large_change_; }
  void SetLargeChange(int value) { Store(large_change_, value); }
  int SmallChange() const { return small_change_; }
  void SetSmallChange(int value) { Store(small_change_, value); }
  vcl::TCursor Cursor() const { return cursor_; }
  void SetCursor(vcl::TCursor value) { Store(cursor_, value); }
  vcl::TColor Color() const { return color_; }
  void SetColor(vcl::TColor value) { Store(color_, value); }
  vcl::TColor ThumbColor() const { return thumb_color_; }
  void SetThumbColor(vcl::TColor value) { Store(thumb_color_, value); }
  TZKTBackStyle BackStyle() const { return back_style_; }
  void SetBackStyle(TZKTBackStyle value) { Store(back_style_, value); }
  int BarWidth() const { return bar_width_; }
  void SetBarWidth(int value) { Store(bar_width_, value); }

 private:
  std::unique_ptr<TZKTFillObject> back_;
  std::unique_ptr<TZKTBevel> bevel_;
  bool allow_mouse_pos_ = true;
  bool transparent_ = false;
  bool ctl3d_ = true;
  bool parent_ctl3d_ = true;
  int button_width_ = 16;
  int large_change_ = 10;
  int small_change_ = 1;
  vcl::TCursor cursor_ = vcl::crDefault;
  vcl::TColor color_ = vcl::clBtnFace;
  vcl::TColor thumb_color_ = vcl::clBtnFace;
  TZKTBackStyle back_style_ = bsDefault;
  int bar_width_ = 16;
};

}  // namespace zkt
