/*
 * Implements a self-drawn scroll bar: a bevel panel with a spin button at each end and a thumb
 * child between them. Layout places all three from min_, max_, position_ and the thumb length. It
 * also creates or drops the focus caret drawn over the thumb, and every setter that changes the
 * range, the position or the look ends by calling it. A left press on the track starts a repeating
 * timer that calls PageStep until the thumb reaches the pointer or the range ends. Thumb mouse
 * events are forwarded in bar coordinates to drag the position, while keys and the arrow buttons
 * step by small or large change. Scroll codes go out through OnScroll, whose handler may change
 * the position, and FirePair sends scEndScroll before each code. TZKTScrollBarObject holds a
 * subset of the same settings and copies them onto a bar.
 */
#include "controls/zkt_scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "controls/zkt_caret.h"
#include "controls/zkt_face_controller.h"
#include "controls/zkt_messages.h"
#include "controls/zkt_spin_button.h"
#include "core/zkt_bevel.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "core/zkt_timer.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/pixel.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/frame/system_metrics.h"
#include "platform/ui/messages.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

namespace {

// The single lowered bevel is shared by the bar's constructor and the settings object.
std::unique_ptr<TZKTBevel> MakeSingleLoweredBevel(vcl::TPersistent* owner) {
  auto bevel = std::make_unique<TZKTBevel>(owner);
  bevel->SetMode(bmStandard);
  bevel->SetStandardStyle(lsSingleLowered);
  return bevel;
}

// The repeat interval of the paging timer started in MouseDown.
constexpr uint16_t kPageRepeat = 100;

}  // namespace

// ---- Thumb ----

VCL_IMPLEMENT_CLASS(TZKTScrollBarThumb, TZKTCustomPanelFill)

TZKTScrollBarThumb::TZKTScrollBarThumb(vcl::TComponent* owner) : TZKTCustomPanelFill(owner) {
  // The thumb is not opaque and takes no child controls.
  SetControlStyle(ControlStyle() - vcl::TControlStyle{vcl::csOpaque, vcl::csAcceptsControls});
  SetTabStop(false);
  FillObject()->SetStyle(sfBitmap);
}

TZKTScrollBar* TZKTScrollBarThumb::Bar() const {
  // The thumb belongs to the bar it is parented to; under any other parent it paints and handles
  // the mouse as a plain panel.
  return dynamic_cast<TZKTScrollBar*>(Parent());
}

void TZKTScrollBarThumb::SetMousePressed(bool value) {
  if (mouse_pressed_ == value) return;
  mouse_pressed_ = value;
  Invalidate();
}

void TZKTScrollBarThumb::Paint() {
  TZKTScrollBar* bar = Bar();
  // Themed drawing is used only for a thumb that sits on a bar.
  if (bar == nullptr || !IsThemed()) {
    // A flat thumb shows its border only while hot.
    if (Flat() && !hot_ && !mouse_pressed_) {
      Canvas()->Brush()->SetStyle(vcl::bsSolid);
      Canvas()->Brush()->SetColor(Color());
      Canvas()->FillRect(ClientRect());
      return;
    }
    TZKTCustomPanelFill::Paint();
    return;
  }
  vcl::TCanvas& canvas = *Canvas();
  const vcl::TRect r = ClientRect();
  const bool vertical = bar->Kind() == skVertical;
  // The track is drawn under the thumb first, so the thumb's transparent edges show the track.
  vcl::ThemeServices().DrawElement(
      canvas, {vertical ? vcl::TThemedPart::ScrollTrackVert : vcl::TThemedPart::ScrollTrackHorz},
      r);
  // Disabled beats pressed, pressed beats hot, and hot beats normal.
  const vcl::TThemedState state = !bar->Enabled()  ? vcl::TThemedState::Disabled
                                  : mouse_pressed_ ? vcl::TThemedState::Pressed
                                  : hot_           ? vcl::TThemedState::Hot
                                                   : vcl::TThemedState::Normal;
  vcl::ThemeServices().DrawElement(
      canvas,
      {vertical ? vcl::TThemedPart::ScrollThumbVert : vcl::TThemedPart::ScrollThumbHorz, state}, r);
  const vcl::TPoint c{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  // The grip is 4x4 pixels around the centre and grows to 8 on each side that is at least 14 long.
  // A 16x40 thumb gets an 8x8 grip.
  vcl::TRect grip = vcl::Rect(c.X - 2, c.Y - 2, c.X + 2, c.Y + 2);
  if (r.Height() >= 14) grip.Top -= 2, grip.Bottom += 2;
  if (r.Width() >= 14) grip.Left -= 2, grip.Right += 2;
  vcl::ThemeServices().DrawElement(
      canvas,
      {vertical ? vcl::TThemedPart::ScrollGripperVert : vcl::TThemedPart::ScrollGripperHorz, state},
      grip);
}

void TZKTScrollBarThumb::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  if (TZKTScrollBar* bar = Bar()) {
    // If the thumb is destroyed while the bar handles the press, the base handler is skipped.
    const vcl::TLiveness::TWatch alive = Watch();
    // Adding the thumb's Left and Top turns thumb coordinates into bar coordinates.
    bar->ThumbMouseDown(button, shift, x + Left(), y + Top());
    if (!alive) return;
  }
  TZKTCustomPanelFill::MouseDown(button, shift, x, y);
}

void TZKTScrollBarThumb::MouseMove(vcl::TShiftState shift, int x, int y) {
  // With a bar present, moves go only to the bar, which runs the panel's own MouseMove itself.
  if (TZKTScrollBar* bar = Bar()) return bar->ThumbMouseMove(shift, x + Left(), y + Top());
  TZKTCustomPanelFill::MouseMove(shift, x, y);
}

void TZKTScrollBarThumb::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  if (TZKTScrollBar* bar = Bar()) {
    const vcl::TLiveness::TWatch alive = Watch();
    bar->ThumbMouseUp(button, shift, x + Left(), y + Top());
    if (!alive) return;
  }
  TZKTCustomPanelFill::MouseUp(button, shift, x, y);
}

void TZKTScrollBarThumb::MouseEnter() {
  // hot_ drives the themed hot state and the flat thumb's border.
  hot_ = true;
  Invalidate();
  TZKTCustomPanelFill::MouseEnter();
}

void TZKTScrollBarThumb::MouseExit() {
  hot_ = false;
  Invalidate();
  TZKTCustomPanelFill::MouseExit();
}

// ---- Scroll bar ----

using P = TZKTScrollBar;

VCL_IMPLEMENT_CLASS(TZKTScrollBar, TZKTCustomBevelPanel)

VCL_PUBLISH(TZKTScrollBar, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Bool(u"AllowMousePos", &P::AllowMousePos, &P::SetAllowMousePos).Default(true);
  p.Object(u"Back", &P::Back);
  p.Object(u"BackFX", &P::BackFX);
  p.Enum(u"BackStyle", &P::BackStyle, &P::SetBackStyle).Default(bsDefault);
  p.Int(u"BarWidth", &P::BarWidth, &P::SetBarWidth).Default(16);
  p.Object(u"Bevel", &P::Bevel);
  p.Int(u"ButtonWidth", &P::ButtonWidth, &P::SetButtonWidth).Default(16);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace);
  p.Bool(u"Ctl3D", &P::Ctl3D, &P::SetCtl3D).Default(true);
  p.Reference(u"FaceController", &P::FaceController, &P::SetFaceController);
  p.Bool(u"Flat", &P::Flat, &P::SetFlat).Default(false);
  p.Bool(u"HideFocus", &P::HideFocus, &P::SetHideFocus).Default(false);
  p.Enum(u"Kind", &P::Kind, &P::SetKind).Default(skHorizontal);
  p.Int(u"LargeChange", &P::LargeChange, &P::SetLargeChange).Default(10);
  p.Int(u"Max", &P::Max, &P::SetMax).Default(100);
  p.Int(u"Min", &P::Min, &P::SetMin).Default(0);
  p.Int(u"Position", &P::Position, &P::SetPosition).Default(0);
  p.Int(u"SmallChange", &P::SmallChange, &P::SetSmallChange).Default(1);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(true);
  p.Object(u"ThumbBevel", &P::ThumbBevel);
  p.Color(u"ThumbColor", &P::ThumbColor, &P::SetThumbColor).Default(vcl::clBtnFace);
  p.Int(u"ThumbCursor", &P::ThumbCursor, &P::SetThumbCursor).Default(vcl::crDefault);
  p.Bool(u"ThumbFlat", &P::ThumbFlat, &P::SetThumbFlat).Default(false);
  p.Int(u"ThumbLength", &P::ThumbLength, &P::SetThumbLength).Default(16);
  p.Enum(u"ThumbMode", &P::ThumbMode, &P::SetThumbMode).Default(tmFixed);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Bool(u"UseGlobalTimer", &P::UseGlobalTimer, &P::SetUseGlobalTimer).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
  p.Event<vcl::TScrollEvent>(u"OnScroll", &P::OnScroll);
}

TZKTScrollBar::TZKTScrollBar(vcl::TComponent* owner)
    : TZKTCustomBevelPanel(owner, MakeSingleLoweredBevel),
      back_(std::make_unique<TZKTFillObject>(this)),
      thumb_bevel_(std::make_unique<TZKTBevel>(this)) {
  // The bar is opaque, does not draw its parent's background, and takes no child controls.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csParentBackground, vcl::csAcceptsControls});
  SetColor(vcl::clBtnFace);
  SetTabStop(true);
  back_->SetStyle(sfBrushBitmap);
  back_->SetOnChange([this](vcl::TObject*) { Invalidate(); });
  thumb_bevel_->SetMode(bmCustom);
  thumb_bevel_->SetStyleOuter(bvRaised);
  // A bevel change only marks the thumb's look as changed, and Layout copies it to the thumb.
  thumb_bevel_->SetOnChange([this](vcl::TObject*) {
    thumb_look_changed_ = true;
    Layout();
  });
  BuildPattern();

  // The children are created after the pattern is built. btn1_ is wired only to its up click and
  // btn2_ only to its down click.
  thumb_ = new TZKTScrollBarThumb(this);
  thumb_->SetParent(this);
  btn1_ = new TZKTSpinButton(this);
  btn1_->SetParent(this);
  btn2_ = new TZKTSpinButton(this);
  btn2_->SetParent(this);
  btn1_->OnUpClick = [this](vcl::TObject*) { LineUp(); };
  btn2_->OnDownClick = [this](vcl::TObject*) { LineDown(); };
  // Presses on either arrow cancel any paging or drag and are raised again as the bar's own mouse
  // events.
  for (TZKTSpinButton* button : {btn1_, btn2_}) {
    button->OnMouseDown = [this](vcl::TObject* sender, vcl::TMouseButton b, vcl::TShiftState s,
                                 int x, int y) { ArrowMouseDown(sender, b, s, x, y); };
    button->OnMouseUp = [this](vcl::TObject* sender, vcl::TMouseButton b, vcl::TShiftState s, int x,
                               int y) { ArrowMouseUp(sender, b, s, x, y); };
  }
  // The caret lives on the thumb, so its positions are in thumb coordinates.
  caret_ = std::make_unique<TZKTCaret>(thumb_);
  caret_->SetStyle(csBitmap);
  caret_->SetCaretBmpMode(cbTile);
  // Exclusive or with white inverts and with black keeps: every other pixel of the thumb
  // flips as the caret blinks.
  vcl::TBitmap checker(8, 8);
  // White stands where x and y have the same parity, black elsewhere.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      checker.ScanLine(y)[x] = vcl::RGBToPixel(x % 2 == y % 2 ? vcl::RGB(255, 255, 255) : 0);
  caret_->SetBitmap(&checker);
  // The default size is a 121x16 horizontal bar.
  SetBounds(0, 0, 121, 16);
  Layout();
}

TZKTScrollBar::~TZKTScrollBar() {
  // The timer's callback uses this bar and the caret was made on the thumb, so both are released
  // before the base destructors run.
  timer_.reset();
  caret_.reset();
}

// ---- Settings ----

int TZKTScrollBar::Clamp(int64_t value) const {
  // Clamping in 64 bits keeps a position plus or minus a change from overflowing int before it is
  // limited.
  return static_cast<int>(std::clamp<int64_t>(value, min_, max_));
}

void TZKTScrollBar::SetMax(int value) {
  if (max_ == value) return;
  // max_ never drops below min_: with min 10, SetMax(5) leaves max at 10. The position is then
  // pulled back into range.
  max_ = std::max(value, min_);
  position_ = Clamp(position_);
  Layout();
}

void TZKTScrollBar::SetMin(int value) {
  if (min_ == value) return;
  // min_ never rises above max_.
  min_ = std::min(value, max_);
  position_ = Clamp(position_);
  Layout();
}

void TZKTScrollBar::SetPosition(int value) {
  // The value is clamped, and nothing happens when it is unchanged; no OnScroll is fired here.
  value = Clamp(value);
  if (position_ == value) return;
  position_ = value;
  Layout();
}

void TZKTScrollBar::SetThumbLength(int value) {
  // In auto mode Layout computes the length, so set values are ignored.
  if (thumb_mode_ == tmAuto) return;
  thumb_length_ = std::max(0, value);
  Layout();
}

void TZKTScrollBar::SetButtonWidth(int value) {
  button_width_ = std::max(0, value);
  Layout();
}

void TZKTScrollBar::SetBarWidth(int value) {
  bar_width_ = value;
  // A width of 0 or less takes the system scroll bar size for this kind. Only the thickness across
  // the bar changes.
  const int size = value > 0 ? value
                             : vcl::GetSystemMetrics(kind_ == skVertical ? vcl::SM_CXVSCROLL
                                                                         : vcl::SM_CYHSCROLL);
  if (kind_ == skVertical)
    SetBounds(Left(), Top(), size, Height());
  else
    SetBounds(Left(), Top(), Width(), size);
  Layout();
}

void TZKTScrollBar::SetKind(TZKTScrollBarKind value) {
  if (kind_ == value) return;
  kind_ = value;
  const vcl::TComponentState state = ComponentState();
  // At design time, outside loading, width and height swap, so a horizontal bar turns upright on
  // the form.
  if (state.Contains(vcl::csDesigning) && !state.Contains(vcl::csLoading))
    SetBounds(Left(), Top(), Height(), Width());
  // The themed track image depends on the kind.
  BuildTrackImage();
  Layout();
  Invalidate();
}

void TZKTScrollBar::SetBack(const TZKTFillObject* value) {
  back_->Assign(value);
}

void TZKTScrollBar::SetThumbMode(TZKTThumbMode value) {
  if (thumb_mode_ == value) return;
  thumb_mode_ = value;
  Layout();
}

void TZKTScrollBar::SetBackStyle(TZKTBackStyle value) {
  if (back_style_ == value) return;
  back_style_ = value;
  Invalidate();
}

void TZKTScrollBar::SetThumbCursor(vcl::TCursor value) {
  thumb_cursor_ = value;
  thumb_look_changed_ = true;
  Layout();
}

void TZKTScrollBar::SetThumbBevel(const TZKTBevel* value) {
  thumb_bevel_->Assign(value);
  thumb_look_changed_ = true;
  Layout();
}

void TZKTScrollBar::SetThumbFlat(bool value) {
  thumb_flat_ = value;
  thumb_look_changed_ = true;
  Layout();
}

void TZKTScrollBar::SetThumbColor(vcl::TColor value) {
  if (thumb_color_ == value) return;
  thumb_color_ = value;
  thumb_look_changed_ = true;
  Layout();
}

void TZKTScrollBar::SetCanBeFocused(bool value) {
  can_be_focused_ = value;
  SetTabStop(value);
}

void TZKTScrollBar::SetHideFocus(bool value) {
  if (hide_focus_ == value) return;
  hide_focus_ = value;
  // Hiding the focus removes a caret that is already showing, without waiting for Layout.
  if (value) caret_->DestroyCaret();
  Layout();
}

// ---- Layout ----

void TZKTScrollBar::Layout() {
  // Nested calls return at once. Layout also does nothing until thumb_ exists, since setters run
  // during construction before the children are made.
  if (in_layout_ || thumb_ == nullptr) return;
  in_layout_ = true;
  // The thumb's look is handed on when it changed, so moving the thumb repaints no more.
  if (thumb_look_changed_) {
    thumb_look_changed_ = false;
    thumb_->SetFlat(thumb_flat_);
    thumb_->Bevel()->Assign(thumb_bevel_.get());
    thumb_->SetColor(thumb_color_);
    thumb_->SetCursor(thumb_cursor_);
  }

  paint_rect_ = EffectiveBevel().ClientRect(ClientRect());
  const vcl::TRect& p = paint_rect_;
  const int b = button_width_;
  const bool vertical = kind_ == skVertical;
  const bool themed = IsThemed();
  if (vertical) {
    btn1_->SetDirection(sdUp);
    btn2_->SetDirection(sdDown);
    // Vertical buttons are b-1 tall and the track overlaps each by one pixel, so a 121-tall rect
    // with b 16 gives a track of 91.
    btn1_->SetBounds(p.Left, p.Top, p.Width(), std::max(0, b - 1));
    btn2_->SetBounds(p.Left, p.Bottom - b + 1, p.Width(), std::max(0, b - 1));
    track_length_ = std::max(0, p.Height() - 2 * b + 2);
  } else {
    btn1_->SetDirection(sdLeft);
    btn2_->SetDirection(sdRight);
    // Unthemed horizontal buttons are one pixel taller than the rect.
    const int h = p.Height() + (themed ? 0 : 1);
    btn1_->SetBounds(p.Left, p.Top, b, h);
    btn2_->SetBounds(p.Right - b, p.Top, b, h);
    // With a 121-wide rect and b 16, the horizontal track is 89.
    track_length_ = std::max(0, p.Width() - 2 * b);
  }
  const int64_t range = int64_t{max_} - min_;
  if (thumb_mode_ == tmAuto) {
    const int64_t d = vertical ? p.Height() : p.Width();
    // The auto length is track*d/(d+range), at least 16 and at most the track. With track 89, d
    // 121 and range 100 it is 10769/221 = 48.
    int64_t length = d <= 0 ? track_length_ : track_length_ * d / (d + range);
    length = std::min<int64_t>(std::max<int64_t>(length, 16), track_length_);
    thumb_length_ = static_cast<int>(length);
  }
  // A thumb longer than the track stands at the track's start, as long as the track.
  const int length = std::clamp(thumb_length_, 0, track_length_);
  const int room = track_length_ - length;
  int offset = 0;
  if (range > 0 && room > 0) {
    // The offset is the position above min divided by range/room, truncated. With range 100, room
    // 41 and position 50 it is 20.5, so 20.
    const double s = static_cast<double>(range) / room;
    offset = static_cast<int>(std::trunc((int64_t{position_} - min_) / (s == 0 ? 1 : s)));
    offset = std::clamp(offset, 0, room);
  }
  // The vertical thumb starts at Top+b-1, directly under the shortened top button.
  if (vertical)
    thumb_->SetBounds(p.Left, p.Top + b - 1 + offset, p.Width(), length);
  else
    thumb_->SetBounds(p.Left + b + offset, p.Top, length, p.Height());

  // The focus caret: a dither over the thumb, 3 pixels smaller each way.
  const bool showCaret = Focused() && !themed && !hide_focus_ && can_be_focused_;
  // The caret needs the thumb's window, and it is rebuilt at each Layout at the thumb's size less
  // 3, placed at 1,1.
  if (showCaret && thumb_->HandleAllocated()) {
    caret_->SetWidth(std::max(0, thumb_->Width() - 3));
    caret_->SetHeight(std::max(0, thumb_->Height() - 3));
    caret_->CreateCaret();
    caret_->Enable();
    caret_->SetPos(1, 1);
  } else if (caret_->Created()) {
    caret_->DestroyCaret();
  }
  in_layout_ = false;
}

void TZKTScrollBar::BoundsChanged(bool sized) {
  TZKTCustomBevelPanel::BoundsChanged(sized);
  // The track image is rebuilt only when the size changed; a move just relays out.
  if (sized) BuildTrackImage();
  Layout();
}

void TZKTScrollBar::Loaded() {
  TZKTCustomBevelPanel::Loaded();
  BuildTrackImage();
  Layout();
}

// ---- Painting ----

void TZKTScrollBar::BuildPattern() {
  // The unthemed pattern is an 8x8 checker of white and the face colour taken from Color at build
  // time.
  pattern_.SetSize(8, 8);
  const vcl::TPixel white = vcl::RGBToPixel(vcl::RGB(255, 255, 255));
  const vcl::TPixel face = vcl::RGBToPixel(vcl::ColorToRGB(Color()));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) pattern_.ScanLine(y)[x] = (x % 2 == y % 2) ? white : face;
}

void TZKTScrollBar::BuildTrackImage() {
  if (!IsThemed()) {
    // After a themed build the pattern has another size, so an unthemed bar rebuilds the 8x8
    // checker.
    if (pattern_.Width() != 8 || pattern_.Height() != 8) BuildPattern();
    return;
  }
  const vcl::TRect p = EffectiveBevel().ClientRect(ClientRect());
  // The themed image is the whole track drawn at the bevel's client size, at least 1x1.
  pattern_.SetSize(std::max(1, p.Width()), std::max(1, p.Height()));
  vcl::ThemeServices().DrawElement(
      *pattern_.Canvas(),
      {kind_ == skVertical ? vcl::TThemedPart::ScrollTrackVert : vcl::TThemedPart::ScrollTrackHorz},
      vcl::Rect(0, 0, pattern_.Width(), pattern_.Height()));
}

void TZKTScrollBar::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  const bool themed = IsThemed();
  if (themed)
    vcl::ThemeServices().DrawElement(canvas,
                                     {kind_ == skVertical ? vcl::TThemedPart::ScrollTrackVert
                                                          : vcl::TThemedPart::ScrollTrackHorz},
                                     ClientRect());
  else
    TZKTCustomBevelPanel::Paint();
  paint_rect_ = EffectiveBevel().ClientRect(ClientRect());
  // A fill from the face controller takes precedence over back_.
  TZKTFillObject* fill = GetFaceFillObject();
  if (fill == nullptr) fill = back_.get();
  if (fill->Style() != sfNone && !GetFaceTransparent() && !paint_rect_.IsEmpty()) {
    // bsUser paints with the fill object. Otherwise a themed bar draws the track image once, and
    // an unthemed bar tiles the checker as a brush.
    if (back_style_ == bsUser) {
      fill->FillCanvas(canvas, paint_rect_, Color());
    } else if (themed) {
      canvas.Draw(paint_rect_.Left, paint_rect_.Top, pattern_);
    } else {
      // The canvas state is saved and restored around the pattern brush.
      canvas.SaveState();
      canvas.Brush()->SetBitmap(&pattern_);
      canvas.FillRect(paint_rect_);
      canvas.Brush()->SetBitmap(nullptr);
      canvas.RestoreState();
    }
  }
  // Each paint repositions the children and refreshes the caret.
  Layout();
}

void TZKTScrollBar::FlashTrack(const vcl::TRect& r) {
  // FlashTrack only invalidates; no black is drawn in this method.
  if (!HandleAllocated() || r.IsEmpty()) return;
  // The pressed part shows black for a moment; the next paint restores it.
  Invalidate();
}

// ---- Scroll notification ----

bool TZKTScrollBar::Scroll(vcl::TScrollCode code) {
  // The handler gets the position by reference, and whatever it leaves is clamped and applied. A
  // false result from FireEvent makes every caller stop.
  int pos = position_;
  if (!FireEvent(OnScroll, this, code, pos)) return false;
  const int clamped = Clamp(pos);
  if (clamped != position_) {
    position_ = clamped;
    Layout();
  }
  return true;
}

bool TZKTScrollBar::FirePair(vcl::TScrollCode code) {
  // Without a handler, nothing is fired and stepping carries on.
  if (!OnScroll) return true;
  return Scroll(vcl::scEndScroll) && Scroll(code);
}

bool TZKTScrollBar::LimitCheck() {
  // At or past an end the bar sends scEndScroll and then scTop or scBottom.
  if (position_ <= min_ && !FirePair(vcl::scTop)) return false;
  if (position_ >= max_ && !FirePair(vcl::scBottom)) return false;
  return true;
}

void TZKTScrollBar::LineUp() {
  // The bar takes focus first when it can, and stops if Survives reports false for SetFocus.
  if (!Focused() && can_be_focused_ && CanFocus()) {
    if (!Survives([this] { SetFocus(); })) return;
  }
  // With position 3, min 0 and small change 5, the position clamps to 0 and reports scLineUp, then
  // scTop.
  if (position_ == min_) return;
  SetPosition(Clamp(int64_t{position_} - small_change_));
  if (!FirePair(vcl::scLineUp)) return;
  if (position_ == min_) LimitCheck();
}

void TZKTScrollBar::LineDown() {
  if (!Focused() && can_be_focused_ && CanFocus()) {
    if (!Survives([this] { SetFocus(); })) return;
  }
  if (position_ == max_) return;
  SetPosition(Clamp(int64_t{position_} + small_change_));
  if (!FirePair(vcl::scLineDown)) return;
  if (position_ == max_) LimitCheck();
}

// ---- Mouse ----

void TZKTScrollBar::ArrowMouseDown(vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState shift,
                                   int x, int y) {
  CancelMouse();
  FireEvent(OnMouseDown, this, button, shift, x, y);
}

void TZKTScrollBar::ArrowMouseUp(vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState shift,
                                 int x, int y) {
  FireEvent(OnMouseUp, this, button, shift, x, y);
}

bool TZKTScrollBar::PageStep() {
  const vcl::TRect t = thumb_->BoundsRect();
  // The pointer's place along the bar is compared with the thumb's start and end.
  const int a = Along(mx_, my_);
  const int start = kind_ == skVertical ? t.Top : t.Left;
  const int end = kind_ == skVertical ? t.Bottom : t.Right;
  // A pointer over the thumb ends the repeat.
  if (a >= start && a < end) {
    StopPaging();
    return true;
  }
  const bool up = a < start;
  // With position 95, max 100 and large change 10 the bar pages to 100; the next tick finds no
  // change and stops.
  const int64_t target = int64_t{position_} + (up ? -int64_t{large_change_} : large_change_);
  const int next = Clamp(target);
  if (next == position_) {
    // At the range's end: nothing more to page.
    StopPaging();
    return true;
  }
  const vcl::TRect& p = paint_rect_;
  // The stretch of track between the arrow button and the thumb, on the pointer's side, is
  // flashed.
  if (kind_ == skVertical)
    FlashTrack(up ? vcl::Rect(p.Left, p.Top + button_width_ - 1, p.Right, start)
                  : vcl::Rect(p.Left, end, p.Right, p.Bottom - button_width_ + 1));
  else
    FlashTrack(up ? vcl::Rect(p.Left + button_width_, p.Top, start, p.Bottom)
                  : vcl::Rect(end, p.Top, p.Right - button_width_, p.Bottom));
  SetPosition(next);
  if (!FirePair(up ? vcl::scPageUp : vcl::scPageDown)) return false;
  // Reaching either end stops the timer and reports the end.
  if (position_ == min_ || position_ == max_) {
    StopPaging();
    return LimitCheck();
  }
  const vcl::TRect moved = thumb_->BoundsRect();
  const int a2 = Along(mx_, my_);
  // Once the moved thumb covers the pointer, paging stops, so the thumb does not jump past it.
  if (kind_ == skVertical ? (a2 >= moved.Top && a2 < moved.Bottom)
                          : (a2 >= moved.Left && a2 < moved.Right))
    StopPaging();
  return true;
}

void TZKTScrollBar::StopPaging() {
  // Freeing the timer ends the repeat; the next press creates a new one.
  timer_.reset();
}

void TZKTScrollBar::EndDrag() {
  move_thumb_ = false;
  if (thumb_ != nullptr) thumb_->SetMousePressed(false);
}

void TZKTScrollBar::CancelMouse() {
  StopPaging();
  EndDrag();
}

void TZKTScrollBar::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  if (can_be_focused_ && !Focused() && CanFocus())
    if (!Survives([this] { SetFocus(); })) return;
  if (!Survives([&] { TZKTCustomBevelPanel::MouseDown(button, shift, x, y); })) return;
  // Only the left button starts paging.
  if (button != vcl::mbLeft) return;
  mx_ = x;
  my_ = y;
  // Every repeat tick cancels itself once the bar has lost mouse capture. The first step is taken
  // at once, below.
  if (!timer_)
    timer_ = std::make_unique<TZKTTimer>(
        kPageRepeat,
        [this](vcl::TObject*) {
          if (!MouseCapture()) return CancelMouse();
          PageStep();
        },
        true, use_global_timer_);
  PageStep();
}

void TZKTScrollBar::MouseMove(vcl::TShiftState shift, int x, int y) {
  // PageStep compares against the latest pointer place, which this keeps up to date.
  mx_ = x;
  my_ = y;
  TZKTCustomBevelPanel::MouseMove(shift, x, y);
}

void TZKTScrollBar::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  StopPaging();
  TZKTCustomBevelPanel::MouseUp(button, shift, x, y);
}

void TZKTScrollBar::MouseExit() {
  // Leaving the bar is passed on to both buttons before the base handles it.
  if (btn1_ != nullptr) btn1_->MouseLeft();
  if (btn2_ != nullptr) btn2_->MouseLeft();
  TZKTCustomBevelPanel::MouseExit();
}

void TZKTScrollBar::ThumbMouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  (void)shift;
  if (can_be_focused_ && !Focused() && CanFocus())
    if (!Survives([this] { SetFocus(); })) return;
  StopPaging();
  // Focus and the end of paging happen for any button, but a drag starts only for the left button
  // with AllowMousePos set.
  if (button != vcl::mbLeft || !allow_mouse_pos_) return;
  old_position_ = position_;
  move_thumb_ = true;
  mouse_pos_ = {x, y};
  thumb_->SetMousePressed(true);
}

void TZKTScrollBar::ThumbMouseMove(vcl::TShiftState shift, int x, int y) {
  mx_ = x;
  my_ = y;
  if (!Survives([&] { TZKTCustomBevelPanel::MouseMove(shift, x, y); })) return;
  if (!move_thumb_ || !shift.Contains(vcl::ssLeft)) return;
  // d is the pixel movement along the bar since the last anchor, and the change is
  // range/(track-thumb)*|d|, truncated. With range 100, room 41 and d 3 it is 7.
  const int d = Along(x, y) - Along(mouse_pos_.X, mouse_pos_.Y);
  if (d != 0) {
    const int64_t range = int64_t{max_} - min_;
    const int divisor = std::max(1, track_length_ - std::clamp(thumb_length_, 0, track_length_));
    const int64_t change =
        static_cast<int64_t>(std::trunc(static_cast<double>(range) / divisor * std::abs(d)));
    SetPosition(Clamp(int64_t{position_} + (d < 0 ? -change : change)));
  }
  // scTrack fires on every move while the left button drags, even when d is 0.
  if (!Scroll(vcl::scTrack)) return;
  // The anchor moves only when Scroll succeeds.
  mouse_pos_ = {x, y};
  if (position_ == min_ && !FirePair(vcl::scTop)) return;
  if (position_ == max_) FirePair(vcl::scBottom);
}

void TZKTScrollBar::ThumbMouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTCustomBevelPanel::MouseUp(button, shift, x, y); })) return;
  // A release with any button reports scEndScroll and then scPosition; only the left button ends
  // the drag.
  thumb_->SetMousePressed(false);
  if (button == vcl::mbLeft) move_thumb_ = false;
  FirePair(vcl::scPosition);
}

// ---- Keys and focus ----

void TZKTScrollBar::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  if (!Survives([&] { TZKTCustomBevelPanel::KeyDown(key, shift); })) return;
  switch (key) {
    case vcl::VK_PRIOR:
      // Page keys move by the large change and report it. LimitCheck after the switch then reports
      // an end that was reached.
      SetPosition(Clamp(int64_t{position_} - large_change_));
      if (!Scroll(vcl::scPageUp)) return;
      break;
    case vcl::VK_NEXT:
      SetPosition(Clamp(int64_t{position_} + large_change_));
      if (!Scroll(vcl::scPageDown)) return;
      break;
    case vcl::VK_LEFT:
    case vcl::VK_UP:
      // A line step reports reaching an end itself.
      LineUp();
      return;
    case vcl::VK_RIGHT:
    case vcl::VK_DOWN:
      LineDown();
      return;
    default:
      return;
  }
  LimitCheck();
}

void TZKTScrollBar::DoEnter() {
  if (!Survives([this] { TZKTCustomBevelPanel::DoEnter(); })) return;
  // Layout on entry is skipped while loading or when the bar cannot take focus.
  if (ComponentState().Contains(vcl::csLoading) || !can_be_focused_) return;
  Layout();
}

void TZKTScrollBar::DoExit() {
  // Leaving the bar removes the focus caret.
  caret_->DestroyCaret();
  TZKTCustomBevelPanel::DoExit();
}

void TZKTScrollBar::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_GETDLGCODE:
      // The bar asks for arrow keys and characters so dialog navigation does not take them, and
      // the base never sees this message.
      message.Result = vcl::DLGC_WANTARROWS | vcl::DLGC_WANTCHARS;
      return;
    case vcl::WM_CANCELMODE:
      CancelMouse();
      break;
    case vcl::WM_CAPTURECHANGED:
      // Capture passing to any window other than the bar or its thumb cancels paging and dragging.
      if (message.LParam != 0 && static_cast<vcl::HWND>(message.LParam) != Handle() &&
          (!thumb_->HandleAllocated() ||
           static_cast<vcl::HWND>(message.LParam) != thumb_->Handle()))
        CancelMouse();
      break;
    case vcl::CM_ENABLEDCHANGED:
      CancelMouse();
      // A disabled bar hides its thumb and disables both arrows.
      thumb_->SetVisible(Enabled());
      btn1_->SetEnabled(Enabled());
      btn2_->SetEnabled(Enabled());
      break;
    case vcl::CM_VISIBLECHANGED:
      if (!Visible()) CancelMouse();
      break;
    case vcl::WM_THEMECHANGED:
    case ZKTM_THEMECHANGED:
      // The bar's theme mode is passed to all three children, and the track image is redrawn for
      // it.
      for (TZKTCustomControl* part :
           std::initializer_list<TZKTCustomControl*>{thumb_, btn1_, btn2_})
        part->SetThemeMode(ThemeMode());
      BuildTrackImage();
      Invalidate();
      break;
    default:
      break;
  }
  TZKTCustomBevelPanel::Dispatch(message);
}

// ---- Settings object ----

VCL_IMPLEMENT_CLASS(TZKTScrollBarObject, TZKTObject)

using O = TZKTScrollBarObject;

VCL_PUBLISH(TZKTScrollBarObject, p) {
  p.Bool(u"AllowMousePos", &O::AllowMousePos, &O::SetAllowMousePos).Default(true);
  p.Object(u"Back", &O::Back);
  p.Enum(u"BackStyle", &O::BackStyle, &O::SetBackStyle).Default(bsDefault);
  p.Int(u"BarWidth", &O::BarWidth, &O::SetBarWidth).Default(16);
  p.Object(u"Bevel", &O::Bevel);
  p.Int(u"ButtonWidth", &O::ButtonWidth, &O::SetButtonWidth).Default(16);
  p.Color(u"Color", &O::Color, &O::SetColor).Default(vcl::clBtnFace);
  p.Bool(u"Ctl3D", &O::Ctl3D, &O::SetCtl3D).Default(true);
  p.Int(u"Cursor", &O::Cursor, &O::SetCursor).Default(vcl::crDefault);
  p.Int(u"LargeChange", &O::LargeChange, &O::SetLargeChange).Default(10);
  p.Bool(u"ParentCtl3D", &O::ParentCtl3D, &O::SetParentCtl3D).Default(true);
  p.Int(u"SmallChange", &O::SmallChange, &O::SetSmallChange).Default(1);
  p.Color(u"ThumbColor", &O::ThumbColor, &O::SetThumbColor).Default(vcl::clBtnFace);
  p.Bool(u"Transparent", &O::Transparent, &O::SetTransparent).Default(false);
}

TZKTScrollBarObject::TZKTScrollBarObject(vcl::TPersistent* owner)
    : TZKTObject(owner),
      back_(std::make_unique<TZKTFillObject>(this)),
      bevel_(MakeSingleLoweredBevel(this)) {
  back_->SetStyle(sfBrushBitmap);
  // Changes of back_ and bevel_ are both reported through GetChange.
  back_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  bevel_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
}

TZKTScrollBarObject::~TZKTScrollBarObject() = default;

void TZKTScrollBarObject::Assign(const vcl::TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTScrollBarObject*>(source);
  if (other == nullptr) return TZKTObject::Assign(source);
  // The fields are copied directly, between BeginUpdate and EndUpdate.
  BeginUpdate();
  back_->Assign(other->back_.get());
  bevel_->Assign(other->bevel_.get());
  allow_mouse_pos_ = other->allow_mouse_pos_;
  transparent_ = other->transparent_;
  ctl3d_ = other->ctl3d_;
  parent_ctl3d_ = other->parent_ctl3d_;
  button_width_ = other->button_width_;
  large_change_ = other->large_change_;
  small_change_ = other->small_change_;
  cursor_ = other->cursor_;
  color_ = other->color_;
  thumb_color_ = other->thumb_color_;
  back_style_ = other->back_style_;
  bar_width_ = other->bar_width_;
  EndUpdate(true);
}

// Settings reach the bar through its setters, so each applies its own clamping and layout;
// SetBarWidth, the last call, resizes the bar.
void TZKTScrollBarObject::AssignToScrollBar(TZKTScrollBar* bar) const {
  if (bar == nullptr) return;
  bar->SetBack(back_.get());
  bar->SetBevel(bevel_.get());
  bar->SetTransparent(transparent_);
  bar->SetCtl3D(ctl3d_);
  bar->SetParentCtl3D(parent_ctl3d_);
  bar->SetButtonWidth(button_width_);
  bar->SetSmallChange(small_change_);
  bar->SetLargeChange(large_change_);
  bar->SetAllowMousePos(allow_mouse_pos_);
  bar->SetBackStyle(back_style_);
  bar->SetColor(color_);
  bar->SetThumbColor(thumb_color_);
  bar->SetBarWidth(bar_width_);
}

}  // namespace zkt
