/*
 * Implements a push button drawn through the owner-draw path: Paint builds a draw-item record and
 * DrawItem picks the visual state, then draws the background, frame and glyph/text. A press is
 * tracked in mouse_held_ or key_held_ plus pushed_. Releasing inside the button, or releasing the
 * space bar, clicks it. AbandonPress drops a press on capture loss, cancel mode, focus loss,
 * disabling or hiding. An optional timer repeats clicks while the button is held. Click either
 * opens the drop-down menu or sets the form's modal result, and every call that can run outside
 * code is followed by a liveness check.
 */
#include "controls/zkt_button.h"

#include "controls/zkt_background_chain.h"
#include "controls/zkt_button_frame.h"
#include "controls/zkt_list_drawing.h"
#include "controls/zkt_messages.h"
#include "controls/zkt_theme_mode.h"
#include "core/zkt_graph_glyphs.h"
#include "core/zkt_helpers.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/ui/application.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::TRect;
using P = TZKTButton;

VCL_IMPLEMENT_CLASS(TZKTCustomButton, vcl::TCustomControl)
VCL_IMPLEMENT_CLASS(TZKTButton, TZKTCustomButton)

VCL_PUBLISH(TZKTButton, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"ButtonLayout", &P::ButtonLayout);
  p.Bool(u"Cancel", &P::Cancel, &P::SetCancel).Default(false);
  p.Bool(u"Default", &P::Default, &P::SetDefault).Default(false);
  p.Int(u"DropDownIndent", &P::DropDownIndent, &P::SetDropDownIndent).Default(0);
  p.Reference(u"DropDownMenu", &P::DropDownMenu, &P::SetDropDownMenu);
  p.Bool(u"DropDownRight", &P::DropDownRight, &P::SetDropDownRight).Default(false);
  p.Object(u"FontFX", &P::FontFX);
  p.Enum(u"GlyphKind", &P::GlyphKind, &P::SetGlyphKind).Default(gkCustom);
  p.Bool(u"HideHint", &P::HideHint, &P::SetHideHint).Default(true);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Int(u"ModalResult", &P::ModalResult, &P::SetModalResult).Default(vcl::mrNone);
  p.Bool(u"MultiLine", &P::MultiLine, &P::SetMultiLine).Default(false);
  p.Int(u"NumGlyphs", &P::NumGlyphs, &P::SetNumGlyphs).Default(1);
  p.Bool(u"ParentThemeMode", &P::ParentThemeMode, &P::SetParentThemeMode).Default(true);
  p.Bool(u"RepeatedClick", &P::RepeatedClick, &P::SetRepeatedClick).Default(false);
  p.Int(u"RepeatingDelay", &P::RepeatingDelay, &P::SetRepeatingDelay).Default(500);
  p.Int(u"RepeatingInterval", &P::RepeatingInterval, &P::SetRepeatingInterval).Default(100);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"UseCaption", &P::UseCaption, &P::SetUseCaption).Default(true);
  p.Bool(u"UseGlobalTimer", &P::UseGlobalTimer, &P::SetUseGlobalTimer).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnDropDown", &P::OnDropDown);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

TZKTCustomButton::TZKTCustomButton(vcl::TComponent* owner)
    : vcl::TCustomControl(owner),
      button_layout_(std::make_unique<TZKTButtonLayout>(this)),
      font_fx_(std::make_unique<TZKTFxCaption>(this)),
      glyph_(std::make_unique<TZKTGlyph>()) {
  // The button decides itself when a release clicks.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csReplicatable} -
                  vcl::TControlStyle{vcl::csClickEvents, vcl::csDoubleClicks});
  // The default size is 75 x 25. The button takes part in tab order and uses its parent's color.
  SetBounds(Left(), Top(), 75, 25);
  SetTabStop(true);
  SetParentColor(true);
  // Layout and font-effect changes go to AppearanceChanged, so they are ignored while the control
  // loads.
  button_layout_->SetOnChange([this](vcl::TObject* sender) { AppearanceChanged(sender); });
  font_fx_->SetOnChange([this](vcl::TObject* sender) { AppearanceChanged(sender); });
  glyph_->OnChange = [this](vcl::TObject*) { GlyphChanged(); };
  // The glyph asks for a bitmap through this hook whenever it has no picture of its own; see
  // GlyphBitmapRequest.
  glyph_->OnGetBitmap = [this](vcl::TObject*, vcl::TBitmap* bitmap, bool& handled) {
    GlyphBitmapRequest(bitmap, handled);
  };
  // The initial opaqueness follows the default style and theme.
  UpdateTransparency();
}

TZKTCustomButton::~TZKTCustomButton() {
  // The liveness ends first so pending watches see the button as gone. Resetting the timer stops
  // its callback, which captures this, from running.
  EndLiveness();
  timer_.reset();
  button_layout_->SetOnChange(nullptr);
  font_fx_->SetOnChange(nullptr);
  glyph_->OnChange = nullptr;
  glyph_->OnGetBitmap = nullptr;
}

// ---- Properties ----

void TZKTCustomButton::SetDropDownMenu(vcl::TPopupMenu* value) {
  if (drop_down_ == value) return;
  // The free notification moves with the link, so a freed menu clears drop_down_ in Notification.
  if (drop_down_) drop_down_->RemoveFreeNotification(this);
  drop_down_ = value;
  if (value) value->FreeNotification(this);
}

void TZKTCustomButton::SetMultiLine(bool value) {
  if (multi_line_ == value) return;
  multi_line_ = value;
  AppearanceChanged(this);
}

void TZKTCustomButton::SetUseCaption(bool value) {
  if (use_caption_ == value) return;
  use_caption_ = value;
  AppearanceChanged(this);
}

void TZKTCustomButton::SetButtonStyle(TZKTUserButtonStyle value) {
  if (ext_style_ == value) return;
  ext_style_ = value;
  // These three styles draw the glyph in the explorer style; every other style uses the standard
  // one.
  const bool uncolored = value == ubsFlatUnColored || value == ubsNavigator || value == ubsExplorer;
  glyph_->SetStyle(uncolored ? gsExplorer : gsStandard);
  UpdateTransparency();
  Invalidate();
}

void TZKTCustomButton::SetParentThemeMode(bool value) {
  if (parent_theme_mode_ == value) return;
  parent_theme_mode_ = value;
  DoThemeChanged();
}

void TZKTCustomButton::SetThemeMode(TZKTThemeMode value) {
  if (theme_mode_ == value) return;
  theme_mode_ = value;
  // While the global mode is on, a change of the button's own mode causes no redraw.
  if (!theme_global_mode_) DoThemeChanged();
}

void TZKTCustomButton::SetThemeGlobalMode(bool value) {
  if (theme_global_mode_ == value) return;
  theme_global_mode_ = value;
  DoThemeChanged();
}

void TZKTCustomButton::SetNumGlyphs(int value) {
  // While loading, the count is held back and applied in Loaded, after the glyph bitmap has been
  // read.
  if (ComponentState().Contains(vcl::csLoading))
    loading_num_glyphs_ = value;
  else
    glyph_->SetNumGlyphs(value);
}

void TZKTCustomButton::SetGlyphKind(TZKTGlyphKind value) {
  if (glyph_kind_ == value) return;
  glyph_kind_ = value;
  // Picking a predefined kind discards any custom picture and the image list. The bitmap's
  // OnChange is moved out during SetSize(0, 0) so the emptying raises no change notice, then put
  // back; Changed(true) redraws once.
  if (value != gkCustom) {
    vcl::TNotifyEvent keep = std::move(glyph_->Glyph()->OnChange);
    glyph_->Glyph()->SetSize(0, 0);
    glyph_->Glyph()->OnChange = std::move(keep);
    SetImageList(nullptr);
  }
  glyph_->Changed(true);
}

void TZKTCustomButton::SetDefault(bool value) {
  if (default_ == value) return;
  default_ = value;
  const vcl::TCustomForm* form = vcl::GetParentForm(this);
  // If the form's active control is one of these buttons, only that button is active. Otherwise a
  // default button becomes active.
  const auto* focused =
      form ? dynamic_cast<const TZKTCustomButton*>(form->ActiveControl()) : nullptr;
  is_focused_ = focused ? focused == this : value;
  Invalidate();
}

void TZKTCustomButton::Loaded() {
  vcl::TCustomControl::Loaded();
  // A NumGlyphs of 0 or less read during loading is not applied.
  if (loading_num_glyphs_ > 0) glyph_->SetNumGlyphs(loading_num_glyphs_);
  loading_num_glyphs_ = 0;
  glyph_->Changed(false);
}

void TZKTCustomButton::DefineProperties(vcl::TFiler& filer) {
  vcl::TCustomControl::DefineProperties(filer);
  DefineButtonStyleProperty(filer, u"ButtonStyle", ext_style_, ubsWin40,
                            [this](TZKTStoredButtonStyle stored) {
                              SetButtonStyle(stored.Style);
                              if (stored.PlatformTheme) SetCtlXP(true);
                            });
  // The glyph is written only for the custom kind with a non-empty picture. A predefined or list
  // glyph is rebuilt from its other properties instead.
  filer.DefineBinaryProperty(
      u"Glyph", [this](vcl::TStream& stream) { glyph_->Glyph()->LoadFromStream(stream); },
      [this](vcl::TStream& stream) { glyph_->Glyph()->SaveToStream(stream); },
      glyph_kind_ == gkCustom && !glyph_->Glyph()->Empty());
  // Names of older versions, read and never written.
  filer.DefineProperty(
      u"Style",
      [this](vcl::TReader& reader) {
        // An unknown identifier is skipped and leaves the style as it is.
        const auto value = vcl::EnumInfo<TZKTNormalButtonStyle>().ValueOf(reader.ReadIdent());
        if (!value) return;
        SetButtonStyle(*value == nbsWin31 ? ubsWin31 : ubsWin40);
      },
      nullptr, false);
  DefineReadOnlyButtonStyleProperty(filer, u"ExtStyle", [this](TZKTStoredButtonStyle stored) {
    SetButtonStyle(stored.Style);
    if (stored.PlatformTheme) SetCtlXP(true);
  });
  filer.DefineProperty(
      u"CtlXP", [this](vcl::TReader& reader) { SetCtlXP(reader.ReadBoolean()); }, nullptr, false);
}

// ---- Theme and transparency ----

TZKTThemeMode TZKTCustomButton::UsedThemeMode() const {
  const TZKTThemeMode mode =
      EffectiveThemeMode(*this, theme_mode_, theme_global_mode_, parent_theme_mode_);
  // A mode that does not theme counts as none, so IsThemed is false for it.
  return ThemeModeThemes(mode) ? mode : ttmNone;
}

bool TZKTCustomButton::IsThemed() const {
  return UsedThemeMode() != ttmNone;
}

bool TZKTCustomButton::isTransparentSet() {
  // The explorer styles, the transparent office style and any themed look draw over their parent's
  // background.
  return ext_style_ == ubsExplorer || ext_style_ == ubsExplorerColored ||
         ext_style_ == ubsOfficeTransp || IsThemed();
}

void TZKTCustomButton::UpdateTransparency() {
  if (isTransparentSet())
    SetControlStyle(ControlStyle() - vcl::TControlStyle{vcl::csOpaque});
  else
    SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque});
}

void TZKTCustomButton::DoThemeChanged() {
  // The change is ignored while the button is loading or being read, so no repaint happens
  // mid-stream.
  if (ComponentState().Contains(vcl::csLoading) || ComponentState().Contains(vcl::csReading))
    return;
  UpdateTransparency();
  Invalidate();
}

vcl::TBitmap* TZKTCustomButton::BackBitmap() {
  return ChainBackBitmap(*this);
}

bool TZKTCustomButton::BackBitmapCheck() {
  return ChainBackBitmapCheck(*this, *this);
}

vcl::TPoint TZKTCustomButton::BackMapPoint(vcl::TPoint value) {
  return ChainBackMapPoint(*this, value);
}

std::vector<vcl::TColor> TZKTCustomButton::BackBitmapPalette() {
  vcl::TBitmap* back = BackBitmap();
  return back != nullptr ? back->Palette() : std::vector<vcl::TColor>{};
}

// The area is copied from the background bitmap starting at the mapped point and sized like dest.
// Without a background bitmap it returns false, so DrawItem fills with Color instead.
bool TZKTCustomButton::BackDrawArea(vcl::TCanvas& canvas, TRect& dest, vcl::TPoint& src, unsigned) {
  vcl::TBitmap* back = BackBitmap();
  if (back == nullptr) return false;
  const vcl::TPoint from = BackMapPoint(src);
  canvas.CopyRect(dest, *back->Canvas(), vcl::Bounds(from.X, from.Y, dest.Width(), dest.Height()));
  return true;
}

// ---- Glyph ----

void TZKTCustomButton::GlyphBitmapRequest(vcl::TBitmap* bitmap, bool& handled) {
  // A picture of the button's own wins outright. Otherwise a valid list image is used, else the
  // predefined glyph for glyph_kind_; handled reports whether either load succeeded.
  if (!glyph_->Glyph()->Empty()) return;
  if (IsValidListImage(ImageList(), ListIndex(), ImageIndex()))
    handled = LoadListBitmap(ImageList(), ListIndex(), ImageIndex(), vcl::clNone, bitmap);
  else
    handled = LoadPredefinedGlyph(glyph_kind_, *bitmap);
}

void TZKTCustomButton::GlyphChanged() {
  // A picture of its own replaces the list's and the predefined one.
  if (!glyph_->Glyph()->Empty()) {
    if (ImageList() != nullptr) SetImageList(nullptr);
    glyph_kind_ = gkCustom;
  }
  Invalidate();
}

void TZKTCustomButton::ImageChanged(vcl::TObject* sender) {
  // Linking an image list empties any custom picture, with the same handler swap as in
  // SetGlyphKind, and makes the kind custom.
  if (sender == this && ImageList() != nullptr) {
    if (!glyph_->Glyph()->Empty()) {
      vcl::TNotifyEvent keep = std::move(glyph_->Glyph()->OnChange);
      glyph_->Glyph()->SetSize(0, 0);
      glyph_->Glyph()->OnChange = std::move(keep);
    }
    glyph_kind_ = gkCustom;
  }
  glyph_->Changed(true);
}

void TZKTCustomButton::AppearanceChanged(vcl::TObject* sender) {
  if (ComponentState().Contains(vcl::csLoading)) return;
  if (sender == font_fx_.get()) {
    SetParentFont(false);
    // Rotated text needs a TrueType font, so a non-TrueType font is switched to Arial when an
    // angle is set.
    if (font_fx_->Angle() != 0 && !IsTrueTypeFont(*Font())) Font()->SetName(u"Arial");
  }
  Invalidate();
}

// ---- Painting ----

void TZKTCustomButton::Paint() {
  vcl::TDrawItemStruct item;
  item.Canvas = Canvas();
  item.rcItem = ClientRect();
  // The pushed flag, not the actual mouse state, decides whether the button draws as selected.
  if (pushed_) item.itemState |= kItemSelected;
  if (!Enabled()) item.itemState |= kItemDisabled;
  if (Focused()) item.itemState |= kItemFocus;
  DrawItem(item);
}

void TZKTCustomButton::DrawItem(const vcl::TDrawItemStruct& item) {
  vcl::TCanvas& canvas = *item.Canvas;
  TRect r = item.rcItem;
  // The state is chosen by priority: disabled, then pushed, then hovered, then up.
  if (!Enabled())
    state_ = bsDisabledUp;
  else if (item.itemState & kItemSelected)
    state_ = bsDown;
  else if (mouse_over_)
    state_ = bsMouseOver;
  else
    state_ = bsUp;

  const bool themed = IsThemed();
  unsigned flags = bfFrame;
  if (is_focused_ && Enabled()) flags |= bfActive;
  if (item.itemState & kItemFocus) flags |= bfFocused;
  if (mouse_over_) flags |= bfHover;
  if (themed) flags |= bfThemed;

  if (isTransparentSet()) {
    vcl::TPoint origin{0, 0};
    // When the parent chain cannot supply the background, the rect is filled with the button's own
    // Color.
    if (!(BackBitmapCheck() && BackDrawArea(canvas, r, origin, 0))) {
      canvas.Brush()->SetStyle(vcl::bsSolid);
      canvas.Brush()->SetColor(Color());
      canvas.FillRect(r);
    }
  }
  DrawButtonFrame(canvas, mouse_over_, UsedThemeMode(), Color(), flags, state_, ext_style_, r);

  // The combo style draws no caption or glyph. Unthemed, it draws only a 4-pixel arrow,
  // highlighted on hover; themed, the frame alone is drawn.
  if (ext_style_ != ubsCombo) {
    canvas.Font()->Assign(Font());
    canvas.Font()->SetColor(GetTextColor());
    DrawContent(canvas, r, 0);
  } else if (!themed) {
    TZKTButtonLayout arrow;
    arrow.SetArrow(true);
    arrow.SetArrowSize(4);
    arrow.SetArrowIndent(-1);
    if (state_ == bsMouseOver) arrow.SetArrowColor(vcl::clHighlight);
    DrawGlyphAndTextBitmap(canvas, u"", nullptr, 0, TZKTDrawTextStyles{dtEnabled}, {}, false, false,
                           arrow, nullptr, r);
  }
}

vcl::TColor TZKTCustomButton::GetTextColor() const {
  return Font()->Color();
}

void TZKTCustomButton::DrawContent(vcl::TCanvas& canvas, const TRect& rect, unsigned format) {
  TZKTDrawTextStyles flags{dt3DDisabled};
  if (Enabled()) flags += TZKTDrawTextStyles{dtEnabled};
  // With UseCaption off an empty string is passed, so only the glyph shows.
  glyph_->DrawButtonGlyphAndText(canvas, use_caption_ ? Caption() : String(), font_fx_.get(), rect,
                                 state_, *button_layout_, flags, multi_line_, format);
}

// ---- Mouse and keys ----

void TZKTCustomButton::SetPushed(bool value) {
  if (pushed_ == value) return;
  pushed_ = value;
  Invalidate();
}

void TZKTCustomButton::StopRepeatTimer() {
  timer_.reset();
}

// Undoes any press from either source without clicking, and releases the capture if the button
// holds it.
void TZKTCustomButton::AbandonPress() {
  mouse_held_ = false;
  key_held_ = false;
  StopRepeatTimer();
  if (MouseCapture()) SetMouseCapture(false);
  SetPushed(false);
}

void TZKTCustomButton::RepeatClick() {
  // The timer first fires after the repeat delay; each repeat then switches it to the interval
  // (500 then 100 ms by default).
  if (timer_) timer_->SetInterval(repeat_interval_);
  Click();
}

void TZKTCustomButton::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  if (button == vcl::mbLeft && Enabled()) {
    // SetFocus can run handlers that free the button, so nothing is touched after it unless the
    // watch is still alive.
    if (CanFocus() && !Focused()) SetFocus();
    if (!alive) return;
    mouse_held_ = true;
    SetPushed(true);
    // One timer is created per press. If capture was lost while the mouse is held, the callback
    // abandons the press; it clicks only while the pointer is over the pushed button.
    if (repeated_click_ && !timer_)
      timer_ = std::make_unique<TZKTTimer>(
          repeat_delay_,
          [this](vcl::TObject*) {
            if (mouse_held_ && !MouseCapture()) return AbandonPress();
            if (mouse_over_ && pushed_) RepeatClick();
          },
          true, use_global_timer_);
  }
  vcl::TCustomControl::MouseDown(button, shift, x, y);
}

void TZKTCustomButton::MouseMove(vcl::TShiftState shift, int x, int y) {
  // Dragging out of the button pops it up, and dragging back in pushes it down again, without a
  // click either way.
  if (mouse_held_) SetPushed(ClientRect().Contains({x, y}));
  vcl::TCustomControl::MouseMove(shift, x, y);
}

void TZKTCustomButton::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  // Whether to click is decided before the press state is reset, and requires the release to be
  // inside the client area.
  const bool click = button == vcl::mbLeft && mouse_held_ && ClientRect().Contains({x, y});
  if (button == vcl::mbLeft && mouse_held_) {
    mouse_held_ = false;
    StopRepeatTimer();
    SetPushed(false);
  }
  vcl::TCustomControl::MouseUp(button, shift, x, y);
  // The click runs after the base MouseUp, and only if that call left the button alive.
  if (click && alive) Click();
}

void TZKTCustomButton::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  // The space bar is ignored while the mouse holds the button, so one press cannot come from both
  // sources.
  if (key == vcl::VK_SPACE && Enabled() && !mouse_held_) {
    key_held_ = true;
    SetPushed(true);
  }
  vcl::TCustomControl::KeyDown(key, shift);
}

void TZKTCustomButton::KeyUp(uint16_t& key, vcl::TShiftState shift) {
  const bool click = key == vcl::VK_SPACE && key_held_;
  if (click) {
    key_held_ = false;
    SetPushed(false);
  }
  const vcl::TLiveness::TWatch alive = Watch();
  vcl::TCustomControl::KeyUp(key, shift);  // OnKeyUp may free this button
  if (click && alive) Click();
}

void TZKTCustomButton::MouseEnter() {
  if (ComponentState().Contains(vcl::csDesigning)) return;
  // OnMouseEnter fires only from the up state, and a false result from FireEvent stops the method
  // before any field is touched.
  if (state_ == bsUp && !FireEvent(OnMouseEnter, this)) return;
  if (!mouse_over_) {
    mouse_over_ = true;
    Invalidate();
  }
}

void TZKTCustomButton::MouseLeave() {
  if (ComponentState().Contains(vcl::csDesigning)) return;
  if (!FireEvent(OnMouseExit, this)) return;
  if (mouse_over_) {
    mouse_over_ = false;
    state_ = bsUp;
    Invalidate();
  }
  // With HideHint on, leaving the button also cancels the application's current hint.
  if (hide_hint_ && vcl::Application) vcl::Application->CancelHint();
}

// ---- Click, menu, dialog roles ----

void TZKTCustomButton::Click() {
  // With a menu attached, the click runs OnClick and then drops the menu down, setting no modal
  // result and skipping the base Click. While the menu is open, dropped_ makes a click behave
  // normally.
  if (drop_down_ != nullptr && !dropped_) {
    if (FireEvent(OnClick, this)) DropDown();
    return;
  }
  if (vcl::TCustomForm* form = vcl::GetParentForm(this); form && modal_result_ != vcl::mrNone)
    form->SetModalResult(modal_result_);
  vcl::TCustomControl::Click();
}

void TZKTCustomButton::DropDown() {
  if (drop_down_ == nullptr || dropped_) return;
  const vcl::TLiveness::TWatch alive = Watch();
  if (!is_focused_ && CanFocus()) SetFocus();
  if (!alive) return;
  SetPushed(true);
  Repaint();
  dropped_ = true;
  FireEvent(OnDropDown, this);
  if (!alive) return;
  if (drop_down_ != nullptr) {
    // The menu opens at the top-right corner moved down by the indent, or at the bottom-left
    // corner moved right by it.
    const vcl::TPoint at = drop_down_right_ ? ClientToScreen({Width(), drop_down_indent_})
                                            : ClientToScreen({drop_down_indent_, Height()});
    drop_down_->SetPopupComponent(this);
    drop_down_->Popup(at.X, at.Y);
    if (!alive) return;
  }
  if (vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull()) {
    // Mouse messages queued while the menu was open are discarded and cancel mode is sent. The
    // press state is then reset by hand, since the menu's release never reached MouseUp.
    system->Queue().RemoveMessages(vcl::WM_MOUSEFIRST, vcl::WM_MOUSELAST);
    system->CancelMode();
  }
  dropped_ = false;
  mouse_held_ = false;
  state_ = bsUp;
  SetPushed(false);
}

void TZKTCustomButton::FocusChanged(vcl::TControl* focused) {
  const auto* button = dynamic_cast<const TZKTCustomButton*>(focused);
  // Focus moving to another such button deactivates this one. Focus moving to any other control
  // leaves only a default button active.
  const bool active = button != nullptr ? button == this : default_;
  if (active == is_focused_) return;
  is_focused_ = active;
  Invalidate();
}

void TZKTCustomButton::DialogKey(vcl::TMessage& message) {
  // Enter clicks the active button and Escape clicks a Cancel button. Result 1 marks the key as
  // used, so the form does not pass it on.
  const bool enter = message.WParam == vcl::VK_RETURN && is_focused_;
  const bool escape = message.WParam == vcl::VK_ESCAPE && cancel_;
  if (!(enter || escape) || !CanFocus()) return;
  message.Result = 1;
  Click();
}

void TZKTCustomButton::DialogChar(vcl::TMessage& message) {
  // Only a character that matches the caption's accelerator is taken. The button is focused before
  // it is clicked.
  if (!vcl::IsAccel(static_cast<char16_t>(message.WParam), Caption()) || !CanFocus()) return;
  message.Result = 1;
  const vcl::TLiveness::TWatch alive = Watch();
  SetFocus();  // OnEnter, or the OnExit of the control losing the focus, may free this button
  if (alive) Click();
}

void TZKTCustomButton::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  vcl::TCustomControl::Notification(component, operation);
  // The image-list link gets every notification, so a freed list is dropped there.
  image_link_.Notification(component, operation);
  if (operation == vcl::opRemove && component == drop_down_) drop_down_ = nullptr;
}

void TZKTCustomButton::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::CM_MOUSEENTER:
      return MouseEnter();
    case vcl::CM_MOUSELEAVE:
      return MouseLeave();
    case vcl::CM_FOCUSCHANGED:
      FocusChanged(reinterpret_cast<vcl::TControl*>(message.LParam));
      return;
    case vcl::CM_DIALOGKEY:
      return DialogKey(message);
    case vcl::CM_DIALOGCHAR:
      return DialogChar(message);
    case vcl::WM_GETDLGCODE:
      // Enter reaches the form, which hands it to the active button.
      message.Result =
          vcl::DLGC_BUTTON | (is_focused_ ? vcl::DLGC_DEFPUSHBUTTON : vcl::DLGC_UNDEFPUSHBUTTON);
      return;
    case vcl::WM_ERASEBKGND:
      // A transparent button claims the erase, so the parent background it draws in DrawItem is
      // not wiped first.
      if (isTransparentSet()) {
        message.Result = 1;
        return;
      }
      break;
    case vcl::WM_CAPTURECHANGED:
      // Another window took the mouse; a release of its own hands it to nobody.
      if (message.LParam != 0 && static_cast<vcl::HWND>(message.LParam) != Handle()) AbandonPress();
      break;
    case vcl::WM_CANCELMODE:
      AbandonPress();
      break;
    case vcl::WM_KILLFOCUS:
      // The space bar held as the focus moves on: its later release belongs to nobody.
      if (key_held_) AbandonPress();
      break;
    // A press in progress is dropped when the button is disabled, and also, below, when it is
    // hidden.
    case vcl::CM_ENABLEDCHANGED:
      AbandonPress();
      break;
    case vcl::CM_VISIBLECHANGED:
      if (!Visible()) {
        AbandonPress();
        mouse_over_ = false;
      }
      break;
    case vcl::CM_FONTCHANGED:
      // A font change to a non-TrueType font resets the rotation angle, since that font cannot
      // draw rotated text.
      if (font_fx_->Angle() != 0 && !IsTrueTypeFont(*Font())) font_fx_->SetAngle(0);
      break;
    case vcl::WM_THEMECHANGED:
      // The base handler runs first, then the button refreshes its transparency and redraws.
      vcl::TCustomControl::Dispatch(message);
      DoThemeChanged();
      message.Result = 1;
      return;
    case ZKTM_THEMECHANGED:
      DoThemeChanged();
      return;
    default:
      break;
  }
  vcl::TCustomControl::Dispatch(message);
}

}  // namespace zkt
