/*
 * Draws the speed button and keeps its look rules in step. Paint works out the theme mode in
 * effect and makes csOpaque match transparency and theming. It fills the face when the frame will
 * not, then draws one frame, or two for the split arrow part. It then insets and shifts the
 * content and draws either the glyph and caption or a centred drop-down arrow. SetButtonStyle and
 * SetUnColorMain both run UpdateStyleRules, which picks the glyph style and reports the change of
 * look. DefineProperties reads the current stored name and the two older ones.
 */
#include "controls/zkt_custom_speed_button.h"

#include "controls/zkt_button_frame.h"
#include "core/zkt_graph_glyphs.h"
#include "platform/base/filer.h"
#include "platform/base/reader.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomSpeedButton, TZKTBaseGraphicButton)

namespace {

// The three see-through looks; SetButtonStyle switches transparency on and off at their edges.
bool IsTransparentStyle(TZKTUserButtonStyle style) {
  return style == ubsExplorer || style == ubsExplorerColored || style == ubsOfficeTransp;
}

// The unthemed frame of the classic and flat looks (DrawButtonFrame) first fills the whole face
// in the button's colour, so the button need not fill it before; the see-through and office looks
// may leave it.
bool FrameFillsFace(TZKTUserButtonStyle style) {
  return !IsTransparentStyle(style) && style != ubsOffice;
}

bool IsUncoloredStyle(TZKTUserButtonStyle style) {
  return style == ubsFlatUnColored || style == ubsNavigator || style == ubsExplorer;
}

// Insets by n on every side without letting the rectangle turn inside out: for Left 0, Right 10
// and n 6, Left becomes 6 and Right becomes max(6, 4) = 6, a width of 0 that Paint then skips.
TRect Shrink(TRect r, int n) {
  r.Left += n;
  r.Top += n;
  r.Right = std::max(r.Left, r.Right - n);
  r.Bottom = std::max(r.Top, r.Bottom - n);
  return r;
}

}  // namespace

TZKTCustomSpeedButton::TZKTCustomSpeedButton(vcl::TComponent* owner)
    : TZKTBaseGraphicButton(owner) {
  // Keeps the present position and gives the default 23 by 22 size.
  SetBounds(Left(), Top(), 23, 22);
  SetColor(vcl::clBtnFace);
  SetAllowMouseOver(true);
  SetAllowTransparency(false);
  SetThemeMode(ttmPlatform);
}

TZKTThemeMode TZKTCustomSpeedButton::UsedThemeMode() const {
  // Every mode themes only while the theme service is on; then the parent's mode need not be
  // looked up.
  if (!vcl::ThemeServices().Enabled()) return ttmNone;
  const TZKTThemeMode mode =
      EffectiveThemeMode(*this, ThemeMode(), ThemeGlobalMode(), ParentThemeMode());
  return ThemeModeThemes(mode) ? mode : ttmNone;
}

void TZKTCustomSpeedButton::SetButtonStyle(TZKTUserButtonStyle value) {
  if (button_style_ == value) return;
  // Read before the overwrite, so only a move out of a see-through look clears transparency; a
  // move between two opaque looks leaves a transparency the user set.
  const bool wasTransparent = IsTransparentStyle(button_style_);
  button_style_ = value;
  // The see-through looks make the button transparent; leaving them makes it opaque again.
  if (IsTransparentStyle(value))
    SetTransparent(true);
  else if (wasTransparent)
    SetTransparent(false);
  UpdateStyleRules();
}

void TZKTCustomSpeedButton::SetUnColorMain(bool value) {
  if (un_color_main_ == value) return;
  un_color_main_ = value;
  UpdateStyleRules();
}

void TZKTCustomSpeedButton::UpdateStyleRules() {
  // The uncoloured glyph needs both UnColorMain and one of the three uncoloured styles; every
  // other case gets the standard glyph.
  Glyph()->SetStyle(un_color_main_ && IsUncoloredStyle(button_style_) ? gsExplorer : gsStandard);
  LookChanged();
}

bool TZKTCustomSpeedButton::HoverShowsPressed() const {
  return State() == bsOptionSet &&
         (button_style_ == ubsOffice || button_style_ == ubsOfficeTransp || IsThemed());
}

bool TZKTCustomSpeedButton::HasHoverFrame() const {
  // The range test covers every style declared between ubsOffice and ubsWin40Ext, so it depends on
  // the order of the style enumerators.
  return IsFlatFamily(button_style_) ||
         (button_style_ >= ubsOffice && button_style_ <= ubsWin40Ext) || IsThemed();
}

void TZKTCustomSpeedButton::DefineProperties(vcl::TFiler& filer) {
  TZKTBaseGraphicButton::DefineProperties(filer);
  // A stored style may carry a platform-theme flag; that flag only ever turns CtlXP on here, never
  // off.
  const auto assign = [this](TZKTStoredButtonStyle stored) {
    SetButtonStyle(stored.Style);
    if (stored.PlatformTheme) SetCtlXP(true);
  };
  DefineButtonStyleProperty(filer, u"ButtonStyle", button_style_, ubsWin40, assign);
  // Names of older versions, read and never written.
  filer.DefineProperty(
      u"Style",
      [assign](vcl::TReader& reader) { assign(ButtonStyleFromIdent(reader.ReadIdent())); }, nullptr,
      false);
  filer.DefineProperty(
      u"CtlXP", [this](vcl::TReader& reader) { SetCtlXP(reader.ReadBoolean()); }, nullptr, false);
}

// ---- Painting ----

void TZKTCustomSpeedButton::Paint() {
  // Nothing is painted while the component is loading, so half-read properties are never drawn.
  if (ComponentState().Contains(vcl::csLoading)) return;
  if (!Visible() && !ComponentState().Contains(vcl::csDesigning)) return;
  vcl::TCanvas& canvas = *Canvas();
  const TRect client = ClientRect();
  const TZKTThemeMode themeMode = UsedThemeMode();
  const bool themed = themeMode != ttmNone;
  // A themed element may leave parts of the button open, so a themed button lets its parent
  // paint beneath it as a transparent one does.
  const bool opaque = !Transparent() && !themed;
  // When the button stops being opaque it only invalidates and returns, so the parent paints
  // beneath it before the next pass draws the face.
  if (opaque != ControlStyle().Contains(vcl::csOpaque)) {
    SetControlStyle(opaque ? ControlStyle() + vcl::TControlStyle{vcl::csOpaque}
                           : ControlStyle() - vcl::TControlStyle{vcl::csOpaque});
    if (!opaque) return Invalidate();
  }
  // While the split arrow part is in use the face is filled first, as is done for the looks whose
  // frame does not fill it.
  if (opaque && (ComboInUse() || !FrameFillsFace(button_style_))) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(client);
  }
  unsigned flags = bfFrame | bfSpeedButton;
  if (State() == bsMouseOver) flags |= bfHover;
  if (themed) flags |= bfThemed;

  TRect content = client;
  if (ComboInUse()) {
    PaintSplit(canvas, flags, content);
  } else {
    bool hover = State() == bsMouseOver;
    // In the pressed option state the state is never bsMouseOver, so hover is taken from whether
    // the application's mouse control is this button.
    if (HoverShowsPressed())
      hover = vcl::Application != nullptr && vcl::Application->MouseControl() == this;
    TRect frame = client;
    DrawButtonFrame(canvas, hover, themeMode, Color(), flags, State(), button_style_, frame);
  }

  content = Shrink(content, ButtonStyleFrameWidth(button_style_));
  // A split button is not shown sunk while its list is open, because PaintSplit draws only the
  // arrow part pressed then.
  const bool shifted =
      State() == bsOptionSet || State() == bsDown || (State() == bsDropDownOpen && !ComboInUse());
  if (shifted) content = vcl::OffsetRect(content, 1, 1);

  // The combo style shows only an arrow: 7 pixels wide (2 × 4 − 1) and 4 high, centred, so content
  // 17 wide puts it at Left + 5. When themed, nothing more is drawn here.
  if (button_style_ == ubsCombo) {
    if (!themed) {
      constexpr int kSize = 4;
      DrawDropDownArrow(canvas, content.Left + (content.Width() - (2 * kSize - 1)) / 2,
                        content.Top + (content.Height() - kSize) / 2, Enabled(), true, vcl::clBlack,
                        kSize);
    }
    return;
  }
  // An arrow part or inset that fills the whole button leaves no room for glyph and caption.
  if (content.Width() <= 0 || content.Height() <= 0) return;
  DrawContent(canvas, content, 0);
  ApplyAutoSize(Glyph()->DrawnRect().Width());
}

// Splits the client area into a main part and an arrow part DropDownComboWidth wide at the right,
// clamped so the main part never gets a negative width: for a width of 30 and an arrow width of
// 12, main spans 0..18 and the arrow spans 18..30.
void TZKTCustomSpeedButton::PaintSplit(vcl::TCanvas& canvas, unsigned flags, TRect& content) {
  const TRect client = ClientRect();
  TRect main = client;
  main.Right = std::max(client.Left, client.Right - DropDownComboWidth());
  TRect arrow = client;
  arrow.Left = main.Right;

  // The look of the part that is not pressed: hover where the style has a hover frame, otherwise
  // up.
  const TZKTButtonState hoverLook = HasHoverFrame() ? bsMouseOver : bsUp;
  TZKTButtonState mainState = State();
  TZKTButtonState arrowState = State();
  // An open list presses only the arrow part, and a pressed button presses only the main part;
  // every other state is shared by both parts.
  if (State() == bsDropDownOpen) {
    mainState = hoverLook;
    arrowState = bsDown;
  } else if (State() == bsDown) {
    arrowState = hoverLook;
  }
  // The incoming bfHover is dropped and set again per part, so only a part whose own state is
  // hover gets the hover frame.
  const auto frameFlags = [&](TZKTButtonState state, unsigned part) {
    unsigned f = (flags & ~unsigned{bfHover}) | part;
    if (state == bsMouseOver) f |= bfHover;
    return f;
  };
  TRect frame = main;
  DrawButtonFrame(canvas, mainState == bsMouseOver, UsedThemeMode(), Color(),
                  frameFlags(mainState, bfSplitMain), mainState, ButtonStyle(), frame);
  frame = arrow;
  DrawButtonFrame(canvas, arrowState == bsMouseOver, UsedThemeMode(), Color(),
                  frameFlags(arrowState, bfSplitArrow), arrowState, ButtonStyle(), frame);
  // A 3-pixel arrow centred in the arrow part and in the full height; it is skipped when the arrow
  // part has no width.
  if (arrow.Width() > 0)
    DrawDropDownArrow(canvas, arrow.Left + (DropDownComboWidth() - 3) / 2, (Height() - 3) / 2,
                      Enabled(), true, vcl::clBlack, 3);
  // Only the main part is handed back, so Paint insets and draws the glyph and caption inside it.
  content = main;
}

}  // namespace zkt
