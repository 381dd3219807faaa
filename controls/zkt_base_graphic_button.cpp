/*
 * Implements a window-less button as a state machine: mouse handlers, accelerator keys and group
 * messages move state_ through SetState, which repaints only when the look can differ and, for
 * hover, starts a timer that watches the cursor. A grouped button toggles pressed_ and broadcasts
 * CM_BUTTONPRESSED to its parent, so that the other pressed button of the same group lets go.
 * Repeated clicks come from a timer slot started on press and stopped on release, on disabling and
 * on lost capture. When the glyph asks for a bitmap, GlyphBitmapRequest picks it from a PNG, the
 * own bitmap, an image list or a predefined kind. Handlers that fire events hold a liveness watch,
 * because those events may destroy the button.
 */
#include "controls/zkt_base_graphic_button.h"

#include "controls/zkt_list_drawing.h"
#include "core/zkt_helpers.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::TRect;
using P = TZKTBaseGraphicButton;

VCL_IMPLEMENT_CLASS(TZKTBaseGraphicButton, TZKTBaseGraphicControl)

VCL_PUBLISH(TZKTBaseGraphicButton, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"ButtonLayout", &P::ButtonLayout);
  p.Bool(u"DisabledGrayed", &P::DisabledGrayed, &P::SetDisabledGrayed).Default(true);
  p.Color(u"EnterColor", &P::EnterColor, &P::SetEnterColor).Default(vcl::clCaptionText);
  p.Bool(u"EnterColorChange", &P::EnterColorChange, &P::SetEnterColorChange).Default(false);
  p.Object(u"FontFX", &P::FontFX);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Int(u"NumGlyphs", &P::NumGlyphs, &P::SetNumGlyphs).Stored(&P::IsNumGlyphsStored);
  p.Bool(u"RepeatedClick", &P::RepeatedClick, &P::SetRepeatedClick).Default(false);
  p.Int(u"RepeatingDelay", &P::RepeatingDelay, &P::SetRepeatingDelay).Default(500);
  p.Int(u"RepeatingInterval", &P::RepeatingInterval, &P::SetRepeatingInterval).Default(100);
  p.Bool(u"HideHint", &P::HideHint, &P::SetHideHint).Default(true);
  p.Bool(u"UseCaption", &P::UseCaption, &P::SetUseCaption).Default(true);
  p.Bool(u"UseGlobalTimer", &P::UseGlobalTimer, &P::SetUseGlobalTimer).Default(false);
  p.Bool(u"UsePngGlyph", &P::UsePngGlyph, &P::SetUsePngGlyph).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

TZKTBaseGraphicButton::TZKTBaseGraphicButton(vcl::TComponent* owner)
    : TZKTBaseGraphicControl(owner),
      button_layout_(std::make_unique<TZKTButtonLayout>(this)),
      font_fx_(std::make_unique<TZKTFxCaption>(this)),
      glyph_(std::make_unique<TZKTGlyph>()),
      png_glyph_(std::make_unique<vcl::TPngImage>()) {
  // The engine decides when a release clicks.
  SetControlStyle(ControlStyle() - vcl::TControlStyle{vcl::csClickEvents});
  SetTransparent(false);
  // The size starts at 25 by 25 and the position is kept.
  SetBounds(Left(), Top(), 25, 25);
  // Layout and caption-effect changes both go through AppearanceChanged, which also guards rotated
  // captions.
  button_layout_->SetOnChange([this](vcl::TObject* sender) { AppearanceChanged(sender); });
  font_fx_->SetOnChange([this](vcl::TObject* sender) { AppearanceChanged(sender); });
  glyph_->OnChange = [this](vcl::TObject* sender) { GlyphChanged(sender); };
  // The glyph fetches its picture through GlyphBitmapRequest, so the source is chosen at draw
  // time.
  glyph_->OnGetBitmap = [this](vcl::TObject* sender, vcl::TBitmap* bitmap, bool& handled) {
    GlyphBitmapRequest(sender, bitmap, handled);
  };
}

// Liveness ends, both timers are destroyed and every callback set in the constructor is cleared
// before the owned layout, caption and glyph members are destroyed, so none of them calls back
// into a partly destroyed button.
TZKTBaseGraphicButton::~TZKTBaseGraphicButton() {
  EndLiveness();
  timers_ = {};
  button_layout_->SetOnChange(nullptr);
  font_fx_->SetOnChange(nullptr);
  glyph_->OnChange = nullptr;
  glyph_->OnGetBitmap = nullptr;
}

// ---- Properties ----

void TZKTBaseGraphicButton::SetAllowMouseOver(bool value) {
  if (allow_mouse_over_ == value) return;
  allow_mouse_over_ = value;
  // Turning hover off while hovering returns to the state the hover came from.
  if (!value && state_ == bsMouseOver) SetState(prev_state_);
}

void TZKTBaseGraphicButton::SetDropDownCombo(bool value) {
  if (drop_down_combo_ == value) return;
  drop_down_combo_ = value;
  LookChanged();
}

void TZKTBaseGraphicButton::SetDropDownComboWidth(int value) {
  // Negative widths become 0.
  value = std::max(value, 0);
  if (drop_down_combo_width_ == value) return;
  drop_down_combo_width_ = value;
  LookChanged();
}

void TZKTBaseGraphicButton::SetUseCaption(bool value) {
  if (use_caption_ == value) return;
  use_caption_ = value;
  LookChanged();
}

void TZKTBaseGraphicButton::SetDropDownMenu(vcl::TPopupMenu* value) {
  if (drop_down_menu_ == value) return;
  if (drop_down_menu_) drop_down_menu_->RemoveFreeNotification(this);
  drop_down_menu_ = value;
  // FreeNotification lets Notification clear drop_down_menu_ when the menu is freed; the old
  // menu's registration is removed first.
  if (value) value->FreeNotification(this);
  LookChanged();
}

void TZKTBaseGraphicButton::SetEnterColor(vcl::TColor value) {
  if (enter_color_ == value) return;
  enter_color_ = value;
  // The enter colour shows only with EnterColorChange, so otherwise no repaint is needed.
  if (enter_color_change_) LookChanged();
}

void TZKTBaseGraphicButton::SetGroupIndex(int value) {
  if (group_index_ == value) return;
  group_index_ = value;
  NotifyGroup();
}

void TZKTBaseGraphicButton::SetDisabledGrayed(bool value) {
  if (disabled_grayed_ == value) return;
  disabled_grayed_ = value;
  // DisabledGrayed only alters how a disabled button looks.
  if (!Enabled()) LookChanged();
}

void TZKTBaseGraphicButton::SetEnterColorChange(bool value) {
  if (enter_color_change_ == value) return;
  enter_color_change_ = value;
  LookChanged();
}

void TZKTBaseGraphicButton::SetMultiLine(bool value) {
  if (multi_line_ == value) return;
  multi_line_ = value;
  LookChanged();
}

void TZKTBaseGraphicButton::SetPressed(bool value) {
  // Read from a form, Pressed may come before GroupIndex and AllowAllUp; loading ends in the
  // state it describes.
  if (ComponentState().Contains(vcl::csLoading)) {
    pressed_ = value;
    return;
  }
  // Outside loading, only a grouped button changes, and a pressed one is released only with
  // AllowAllUp.
  if (group_index_ == 0 || pressed_ == value) return;
  if (pressed_ && !allow_all_up_) return;
  pressed_ = value;
  if (ComponentState().Contains(vcl::csLoading)) return;
  // Pressing also tells the group, so the other pressed button of the same group lets go.
  if (value) {
    SetState(Enabled() ? bsOptionSet : bsDisabledDown, true);
    NotifyGroup();
  } else {
    SetState(Enabled() ? bsUp : bsDisabledUp, true);
  }
}

void TZKTBaseGraphicButton::SetUseGlobalTimer(bool value) {
  if (use_global_timer_ == value) return;
  use_global_timer_ = value;
  // Existing timers switch mode here; timers made later take use_global_timer_ when StartTimer
  // creates them.
  for (auto& timer : timers_)
    if (timer) timer->SetGlobalMode(value);
}

void TZKTBaseGraphicButton::SetGlyphKind(TZKTGlyphKind value) {
  if (glyph_kind_ == value) return;
  glyph_kind_ = value;
  // A predefined kind drops the image list and empties the bitmap, so GlyphBitmapRequest falls
  // through to the predefined glyph.
  if (value != gkCustom) {
    SetImageList(nullptr);
    glyph_->Glyph()->SetSize(0, 0);
  }
  glyph_->Changed(true);
}

void TZKTBaseGraphicButton::SetShadowDepth(int value) {
  // The depth is kept within 0 to 40.
  value = std::clamp(value, 0, 40);
  if (shadow_depth_ == value) return;
  shadow_depth_ = value;
  LookChanged();
}

void TZKTBaseGraphicButton::SetAllowAllUp(bool value) {
  if (allow_all_up_ == value) return;
  allow_all_up_ = value;
  NotifyGroup();
}

void TZKTBaseGraphicButton::SetNumGlyphs(int value) {
  // While loading, the count waits in loading_num_glyphs_ and is applied in Loaded, after every
  // property, the glyph picture included, has been read.
  if (ComponentState().Contains(vcl::csLoading))
    loading_num_glyphs_ = value;
  else
    glyph_->SetNumGlyphs(value);
}

bool TZKTBaseGraphicButton::IsNumGlyphsStored() const {
  return NumGlyphs() != 1 || !glyph_->Glyph()->Empty() || !png_glyph_->Empty();
}

void TZKTBaseGraphicButton::SetPngGlyph(const vcl::TPngImage* value) {
  png_glyph_->Assign(value);
  glyph_->Changed(true);
}

void TZKTBaseGraphicButton::SetUsePngGlyph(bool value) {
  if (use_png_glyph_ == value) return;
  use_png_glyph_ = value;
  glyph_->Changed(true);
}

void TZKTBaseGraphicButton::Loaded() {
  TZKTBaseGraphicControl::Loaded();
  // 0 means no count was read; the reset keeps a later Loaded from applying it again.
  if (loading_num_glyphs_ > 0) glyph_->SetNumGlyphs(loading_num_glyphs_);
  loading_num_glyphs_ = 0;
  // Only a grouped button stays pressed.
  if (group_index_ == 0) pressed_ = false;
  // The rest state is set directly, without SetState's repaint or timers.
  state_ = RestState();
  glyph_->Changed(false);
}

void TZKTBaseGraphicButton::DefineProperties(vcl::TFiler& filer) {
  TZKTBaseGraphicControl::DefineProperties(filer);
  // The bitmap is written only for the custom kind with a non-empty picture.
  filer.DefineBinaryProperty(
      u"Glyph", [this](vcl::TStream& stream) { glyph_->Glyph()->LoadFromStream(stream); },
      [this](vcl::TStream& stream) { glyph_->Glyph()->SaveToStream(stream); },
      IsGlyphStored() && !glyph_->Glyph()->Empty());
  filer.DefineBinaryProperty(
      u"PngGlyph",
      [this](vcl::TStream& stream) {
        png_glyph_->LoadFromStream(stream);
        glyph_->Changed(true);
      },
      [this](vcl::TStream& stream) { png_glyph_->SaveToStream(stream); }, !png_glyph_->Empty());
}

// ---- Glyph ----

void TZKTBaseGraphicButton::GlyphBitmapRequest(vcl::TObject*, vcl::TBitmap* bitmap, bool& handled) {
  // The source is chosen in order: the PNG when enabled and non-empty, then the glyph's own bitmap
  // (handled false lets the glyph use it), then a valid image-list entry, then the predefined
  // kind.
  if (use_png_glyph_ && !png_glyph_->Empty()) {
    bitmap->Assign(&png_glyph_->Bitmap());
    handled = true;
  } else if (!glyph_->Glyph()->Empty()) {
    handled = false;
  } else if (IsValidListImage(ImageList(), ListIndex(), ImageIndex())) {
    handled = LoadListBitmap(ImageList(), ListIndex(), ImageIndex(), vcl::clNone, bitmap);
  } else {
    handled = LoadPredefinedGlyph(glyph_kind_, *bitmap);
  }
}

void TZKTBaseGraphicButton::GlyphChanged(vcl::TObject* sender) {
  // Any non-empty bitmap makes the kind custom.
  if (!glyph_->Glyph()->Empty()) glyph_kind_ = gkCustom;
  TZKTBaseGraphicControl::GetChange(sender);
}

void TZKTBaseGraphicButton::SetImageList(vcl::TCustomImageList* value) {
  if (value == ImageList()) return;
  // Attaching a list empties the bitmap, so the list's image is the one GlyphBitmapRequest finds;
  // detaching keeps the bitmap.
  if (value != nullptr) {
    glyph_kind_ = gkCustom;
    glyph_->Glyph()->SetSize(0, 0);
  }
  TZKTBaseGraphicControl::SetImageList(value);
}

void TZKTBaseGraphicButton::GetChange(vcl::TObject* sender) {
  // Only changes of the button itself or of its image list rebuild the picture, and none do during
  // a transition.
  if ((sender == this || (sender != nullptr && sender == ImageList())) && !IsInTransition())
    glyph_->Changed(true);
  TZKTBaseGraphicControl::GetChange(sender);
}

void TZKTBaseGraphicButton::LookChanged() {
  if (!IsInTransition()) glyph_->Changed(false);
  TZKTBaseGraphicControl::GetChange(this);
}

void TZKTBaseGraphicButton::AppearanceChanged(vcl::TObject* sender) {
  // A rotated caption needs a TrueType font, so another font is replaced by Arial; a font changed
  // later to a non-TrueType one resets the angle instead, in Dispatch.
  if (sender == font_fx_.get() && font_fx_->Angle() != 0 && !IsTrueTypeFont(*Font()))
    Font()->SetName(u"Arial");
  GetChange(sender);
}

// ---- State ----

TZKTButtonState TZKTBaseGraphicButton::RestState() const {
  if (!Enabled()) return pressed_ ? bsDisabledDown : bsDisabledUp;
  return pressed_ ? bsOptionSet : bsUp;
}

void TZKTBaseGraphicButton::DoStateChange(TZKTButtonState newState, bool forceUpdate) {
  SetState(newState, forceUpdate);
}

void TZKTBaseGraphicButton::SetState(TZKTButtonState newState, bool force) {
  // Buttons of MDI forms keep still while the program is in the background.
  if (const auto* form = dynamic_cast<const vcl::TCustomForm*>(Owner());
      form && (form->FormStyle() == vcl::fsMDIChild || form->FormStyle() == vcl::fsMDIForm) &&
      vcl::Application && !vcl::Application->Active()) {
    if (hover_check_ == 0 || newState != bsMouseOver) return;
    newState = bsUp;
  }
  // An unchanged state is skipped unless forced.
  if (!force && newState == state_) return;

  const auto between = [&](TZKTButtonState a, TZKTButtonState b) {
    return (state_ == a && newState == b) || (state_ == b && newState == a);
  };
  bool repaint = true;
  // Between up and hover, the repaint is skipped when nothing visible differs: a coloured glyph,
  // no hover frame, at most two images and no enter colour.
  if (between(bsUp, bsMouseOver) && !UsesUncoloredGlyph() && !HasHoverFrame() && NumGlyphs() <= 2 &&
      !(allow_mouse_over_ && enter_color_change_))
    repaint = false;
  if (between(bsMouseOver, bsOptionSet) && NumGlyphs() < 3) repaint = false;

  const TZKTButtonState old = state_;
  // prev_state_ is where leaving the hover returns: option-set to hover keeps option-set, while up
  // or down to hover gives bsUp.
  prev_state_ = (newState == bsMouseOver && state_ != bsOptionSet) ? bsUp : state_;
  state_ = newState;

  if (repaint && Visible() && Parent() != nullptr && Parent()->HandleAllocated() &&
      !IsInTransition())
    Repaint();

  // While an unpressed button is hovered, a 100 ms timer asks HoverWatchTick whether the cursor is
  // still over it; leaving the hover stops it.
  if (allow_mouse_over_) {
    if (old == bsMouseOver && newState != bsMouseOver) StopTimer(kHoverTimer);
    if (newState == bsMouseOver && !pressed_)
      StartTimer(kHoverTimer, 100, &TZKTBaseGraphicButton::HoverWatchTick);
  }
}

bool TZKTBaseGraphicButton::UsesUncoloredGlyph() const {
  return glyph_->Style() == gsExplorer || IsThemed();
}

vcl::TColor TZKTBaseGraphicButton::GetTextColor() const {
  return Font()->Color();
}

vcl::TColor TZKTBaseGraphicButton::CaptionColor() const {
  if (allow_mouse_over_ && enter_color_change_ && state_ >= bsMouseOver && state_ <= bsDropDownOpen)
    return enter_color_;
  return GetTextColor();
}

// ---- Timers ----

void TZKTBaseGraphicButton::StartTimer(TimerSlot slot, uint16_t interval,
                                       void (TZKTBaseGraphicButton::*tick)()) {
  // The first start creates the timer with the interval; later starts reuse it.
  auto& timer = timers_[slot];
  if (!timer) {
    timer = std::make_unique<TZKTTimer>(
        interval, [this, tick](vcl::TObject*) { (this->*tick)(); }, true, use_global_timer_);
    return;
  }
  timer->SetInterval(interval);
  timer->SetEnabled(true);
}

void TZKTBaseGraphicButton::StopTimer(TimerSlot slot) {
  // Stopping destroys the timer, so the next start creates a fresh one.
  timers_[slot].reset();
}

void TZKTBaseGraphicButton::EndRepeatedClick() {
  StopTimer(kRepeatTimer);
}

void TZKTBaseGraphicButton::RepeatTimerTick() {
  // The mouse may have gone elsewhere without telling this button.
  if (mouse_held_ && !MouseCapture()) return AbandonPress();
  // Clicks repeat only while the button shows bsDown, that is, while the cursor stays inside.
  if (state_ == bsDown) RepeatTick();
}

void TZKTBaseGraphicButton::RepeatTick() {
  // With a delay of 500 and an interval of 100, the press clicks at once, then after 500 ms, then
  // every 100 ms; on the first call from MouseDown there is no timer yet.
  if (timers_[kRepeatTimer]) timers_[kRepeatTimer]->SetInterval(repeating_interval_);
  Click();
}

void TZKTBaseGraphicButton::HoverWatchTick() {
  if (Enabled() && !pressed_ && !CursorOverButton()) SetState(bsUp);
}

// ---- Mouse ----

bool TZKTBaseGraphicButton::HitTest(int x, int y) const {
  return x >= 0 && x < Width() && y >= 0 && y < Height();
}

bool TZKTBaseGraphicButton::MouseInside(int x, int y, bool shadowCounts) const {
  // With transparency, the shape decides, and while pressed the area shifted by the shadow depth
  // also counts.
  if (allow_transparency_)
    return HitTest(x, y) ||
           (shadowCounts && allow_shadow_ && HitTest(x - shadow_depth_, y - shadow_depth_));
  return ClientRect().Contains({x, y});
}

bool TZKTBaseGraphicButton::CursorOverButton() const {
  vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull();
  if (system == nullptr || !Showing()) return false;
  const vcl::TPoint p = ScreenToClient(system->CursorPos());
  return ClientRect().Contains(p) && (!allow_transparency_ || HitTest(p.X, p.Y));
}

void TZKTBaseGraphicButton::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x,
                                      int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTBaseGraphicControl::MouseDown(button, shift, x, y);
  if (!alive) return;
  if (button != vcl::mbLeft || !Enabled()) return;
  // Presses on transparent parts are ignored.
  if (allow_transparency_ && !HitTest(x, y)) return;
  if (shift.Contains(vcl::ssDouble) && pressed_) {
    DblClick();
    if (!alive) return;
  }
  if (drop_down_menu_ != nullptr) {
    // A press while the menu state is open closes it to hover. With a split button the menu opens
    // only from the right part: with width 80 and combo width 12, x of 68 or more drops down, and
    // anything less acts as a button.
    if (state_ == bsDropDownOpen) return SetState(bsMouseOver);
    if (!ComboInUse() || x >= Width() - drop_down_combo_width_) return DropDown();
  }
  mouse_held_ = true;
  // Pressing a hovered, pressed grouped button brings back its option-set look instead of the down
  // look.
  if (prev_state_ == bsOptionSet && state_ == bsMouseOver && group_index_ != 0) {
    SetState(bsOptionSet);
  } else if (!pressed_) {
    SetState(bsDown);
    if (repeated_click_) {
      // The first click comes at once; if it ended the press or destroyed the button, no timer
      // starts.
      RepeatTick();
      if (!alive || !mouse_held_) return;
      StartTimer(kRepeatTimer, repeating_delay_, &TZKTBaseGraphicButton::RepeatTimerTick);
    }
  }
}

void TZKTBaseGraphicButton::MouseMove(vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTBaseGraphicControl::MouseMove(shift, x, y); })) return;
  if (state_ == bsDropDownOpen || !Enabled()) return;
  // The shadow offset counts only while the button is down.
  const bool inside = MouseInside(x, y, state_ == bsDown);
  // Transparent buttons track hover here, because MouseEnter ignores them.
  if (allow_transparency_ && !mouse_held_) {
    if (inside && allow_mouse_over_ && !(group_index_ != 0 && state_ == bsOptionSet)) {
      if (state_ != bsMouseOver) SetState(bsMouseOver);
    } else if (!inside && state_ == bsMouseOver) {
      SetState(prev_state_);
    }
  }
  // While held, leaving shows up and coming back shows down or option-set; a grouped button that
  // is not down is left alone outside.
  if (mouse_held_ && (inside || group_index_ == 0 || state_ == bsDown)) {
    if (!inside)
      SetState(bsUp);
    else
      SetState(pressed_ ? bsOptionSet : bsDown);
  }
}

void TZKTBaseGraphicButton::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x,
                                    int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTBaseGraphicControl::MouseUp(button, shift, x, y);
  if (!alive || button != vcl::mbLeft) return;
  // Only a release that follows a press on this button counts.
  if (state_ == bsDropDownOpen || !mouse_held_) return;
  mouse_held_ = false;
  EndRepeatedClick();

  const bool inside = ClientRect().Contains({x, y}) ||
                      (allow_shadow_ && state_ == bsDown &&
                       ClientRect().Contains({x - shadow_depth_, y - shadow_depth_}));
  const bool disabled = state_ == bsDisabledUp || state_ == bsDisabledDown;
  TZKTButtonState after = disabled ? state_ : bsUp;
  if (group_index_ != 0) {
    if (inside) {
      // A pressed grouped button without AllowAllUp stays pressed and gets no click.
      if (state_ == bsOptionSet && !allow_all_up_) return;
      SetPressed(!pressed_);
    }
    // A pressed button keeps its pressed look whatever the mouse did.
    if (pressed_ && !disabled) after = bsOptionSet;
  } else if (inside && allow_mouse_over_ && !disabled) {
    after = bsMouseOver;
  }

  // Outside, or with a simple look, the final state is set before the click; otherwise it is
  // chosen after the click from where the cursor is then.
  const bool applyFirst = !inside || (NumGlyphs() < 3 && !UsesUncoloredGlyph());
  if (applyFirst) SetState(after);
  if (!inside) return;
  const TZKTButtonState stateBefore = state_;
  const bool pressedBefore = pressed_;
  if (!repeated_click_) {
    Click();
    if (!alive) return;
  }
  // If the click itself changed the state or pressed_, that result stands.
  if (applyFirst || state_ != stateBefore || pressed_ != pressedBefore) return;
  // hover_check_ lets the MDI guard in SetState accept this one hover request.
  ++hover_check_;
  if (CursorOverButton() && !disabled)
    SetState(after == bsUp && allow_mouse_over_ ? bsMouseOver : after);
  else
    SetState(after);
  --hover_check_;
}

void TZKTBaseGraphicButton::MouseEnter() {
  // Hover for non-transparent buttons comes from entering and leaving.
  if (!ComponentState().Contains(vcl::csDesigning) && !allow_transparency_ && Enabled() &&
      allow_mouse_over_ && !mouse_held_) {
    if (state_ == bsUp)
      SetState(bsMouseOver);
    else if (state_ == bsOptionSet && HoverShowsPressed())
      SetState(bsOptionSet, true);
  }
  TZKTBaseGraphicControl::MouseEnter();
}

void TZKTBaseGraphicButton::MouseExit() {
  if (state_ == bsMouseOver)
    SetState(prev_state_);
  else if (state_ == bsOptionSet && HoverShowsPressed())
    SetState(bsOptionSet, true);
  if (hide_hint_ && vcl::Application) vcl::Application->CancelHint();
  TZKTBaseGraphicControl::MouseExit();
}

void TZKTBaseGraphicButton::AbandonPress() {
  if (!mouse_held_) return;
  mouse_held_ = false;
  EndRepeatedClick();
  if (MouseCapture()) SetMouseCapture(false);
  // The press ends without a click and the look returns to rest.
  SetState(RestState());
}

// ---- Click, drop-down, groups, accelerator ----

void TZKTBaseGraphicButton::DropDown() {
  if (drop_down_menu_ == nullptr || state_ == bsDropDownOpen) return;
  const vcl::TLiveness::TWatch alive = Watch();
  SetState(bsDropDownOpen);
  FireEvent(OnDropDown, this);
  if (!alive || drop_down_menu_ == nullptr) return;
  // The menu opens at the right edge, drop_down_indent_ from the top, or below the button,
  // drop_down_indent_ from the left.
  const vcl::TPoint at = drop_down_right_ ? ClientToScreen({Width(), drop_down_indent_})
                                          : ClientToScreen({drop_down_indent_, Height()});
  drop_down_menu_->SetPopupComponent(this);
  drop_down_menu_->Popup(at.X, at.Y);
  if (!alive) return;
  if (vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull()) {
    // Mouse messages queued while the menu was open are dropped and mouse mode is cancelled, so
    // they do not act on the button once Popup returns.
    system->Queue().RemoveMessages(vcl::WM_MOUSEFIRST, vcl::WM_MOUSELAST);
    system->CancelMode();
  }
  mouse_held_ = false;
  SetState(bsMouseOver);
}

void TZKTBaseGraphicButton::NotifyGroup() {
  // Nothing is sent while loading or without a parent.
  if (group_index_ == 0 || Parent() == nullptr || ComponentState().Contains(vcl::csLoading)) return;
  // The message carries the group index and the sending control.
  vcl::TMessage message{vcl::CM_BUTTONPRESSED, static_cast<vcl::WPARAM>(group_index_),
                        reinterpret_cast<vcl::LPARAM>(static_cast<vcl::TControl*>(this)), 0};
  Parent()->Broadcast(message);
}

void TZKTBaseGraphicButton::ButtonPressed(vcl::TMessage& message) {
  // Buttons of other groups and ungrouped buttons ignore the message.
  if (group_index_ == 0 || message.WParam != static_cast<vcl::WPARAM>(group_index_)) return;
  auto* sender =
      dynamic_cast<TZKTBaseGraphicButton*>(reinterpret_cast<vcl::TControl*>(message.LParam));
  if (sender == nullptr || sender == this) return;
  // Only when both are pressed does this one let go; an uncoloured glyph keeps its hover look.
  if (sender->pressed_ && pressed_) {
    pressed_ = false;
    TZKTButtonState next = bsUp;
    if (!Enabled())
      next = bsDisabledUp;
    else if (state_ == bsMouseOver && UsesUncoloredGlyph())
      next = bsMouseOver;
    SetState(next, true);
  }
  // Every button of the group copies the sender's AllowAllUp.
  allow_all_up_ = sender->allow_all_up_;
}

void TZKTBaseGraphicButton::DialogChar(vcl::TMessage& message) {
  // The message is claimed (Result 1) only when the character is the caption's accelerator and the
  // button is usable.
  if (!vcl::IsAccel(static_cast<char16_t>(message.WParam), Caption()) || !Enabled() || !Visible() ||
      Parent() == nullptr || !Parent()->Showing())
    return;
  message.Result = 1;
  if (drop_down_menu_ != nullptr) {
    if (state_ == bsDropDownOpen)
      SetState(bsMouseOver);
    else
      DropDown();
  } else if (group_index_ != 0) {
    // A pressed button without AllowAllUp ignores its accelerator.
    if (!allow_all_up_ && state_ == bsOptionSet) return;
    SetPressed(!pressed_);
    if (pressed_) {
      if (allow_mouse_over_) SetState(bsOptionSet);
      Click();
    } else {
      SetState(bsUp);
    }
  } else {
    Click();
  }
}

void TZKTBaseGraphicButton::EnabledChanged() {
  // A button disabled while held lets go without a click.
  mouse_held_ = false;
  EndRepeatedClick();
  if (!Enabled()) StopTimer(kHoverTimer);
  if (MouseCapture()) SetMouseCapture(false);
  // Forced, so the look is redrawn even when the rest state matches.
  SetState(RestState(), true);
}

// ---- Painting helpers ----

void TZKTBaseGraphicButton::DrawContent(vcl::TCanvas& canvas, const TRect& rect, unsigned format) {
  canvas.Font()->Assign(Font());
  canvas.Font()->SetColor(CaptionColor());
  TZKTDrawTextStyles flags{dt3DDisabled};
  // Only an enabled button, or any button when graying is off, draws with the enabled flag.
  if (Enabled() || !disabled_grayed_) flags += TZKTDrawTextStyles{dtEnabled};
  // Without graying a disabled button shows its enabled pictures.
  TZKTButtonState drawn = state_;
  if (!disabled_grayed_ && state_ == bsDisabledUp) drawn = bsUp;
  if (!disabled_grayed_ && state_ == bsDisabledDown) drawn = bsOptionSet;
  glyph_->DrawButtonGlyphAndText(canvas, use_caption_ ? Caption() : vcl::String(), font_fx_.get(),
                                 rect, drawn, *button_layout_, flags, multi_line_, format);
  SetGlyphRects(glyph_->GlyphRect(), glyph_->TextRect());
}

TRect TZKTBaseGraphicButton::GetNeededSizeRect() {
  // A 1 by 1 bitmap only provides a canvas to measure text with.
  vcl::TBitmap scratch(1, 1);
  vcl::TCanvas& canvas = *scratch.Canvas();
  canvas.Font()->Assign(Font());
  TZKTDrawTextStyles flags{dt3DDisabled, dtEnabled};
  return glyph_->CalcGlyphAndTextRect(canvas, use_caption_ ? Caption() : vcl::String(),
                                      font_fx_.get(), ClientRect(), state_, *button_layout_, flags,
                                      multi_line_, 0);
}

void TZKTBaseGraphicButton::ApplyAutoSize(int contentWidth) {
  if (!AutoSize()) return;
  const int wanted = contentWidth + 2 * std::max(button_layout_->Spacing(), 0);
  // When SetWidth does not reach the wanted width, that width is remembered and not asked for
  // again. For example, wanting 90 while the layout keeps 80 stores 90; a different content width
  // tries again.
  if (wanted <= 0 || wanted == Width() || wanted == refused_width_) return;
  SetWidth(wanted);
  refused_width_ = Width() == wanted ? -1 : wanted;
}

// ---- Messages ----

void TZKTBaseGraphicButton::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTBaseGraphicControl::Notification(component, operation);
  if (operation == vcl::opRemove && component == drop_down_menu_) drop_down_menu_ = nullptr;
}

void TZKTBaseGraphicButton::Dispatch(vcl::TMessage& message) {
  // Group, accelerator and enabled messages end here; the others also reach the base class.
  switch (message.Msg) {
    case vcl::CM_BUTTONPRESSED:
      return ButtonPressed(message);
    case vcl::CM_DIALOGCHAR:
      return DialogChar(message);
    case vcl::CM_ENABLEDCHANGED:
      EnabledChanged();
      return;
    case vcl::CM_VISIBLECHANGED:
      if (!Visible()) {
        AbandonPress();
        if (state_ == bsMouseOver) SetState(bsUp);
      }
      break;
    case vcl::CM_CANCELMODE:
      // Another window took the mouse: the press ends without a click.
      AbandonPress();
      break;
    case vcl::CM_FONTCHANGED:
      if (font_fx_->Angle() != 0 && !IsTrueTypeFont(*Font())) font_fx_->SetAngle(0);
      break;
    default:
      break;
  }
  TZKTBaseGraphicControl::Dispatch(message);
}

}  // namespace zkt
