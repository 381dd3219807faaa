/*
 * Draws a user button's frame in one of several looks and shrinks rect in place to the area left
 * for content. DrawButtonFrame picks the theme when bfThemed is set and a theme mode is active,
 * then the Office styles, and otherwise the classic path. The classic path fills the face,
 * outlines in the window-frame colour when the button is active or focused and not pressed, draws
 * the edges for the style, adds a focus rectangle, insets by 3 and moves the content 1 pixel when
 * pressed. IsPressedLook and IsFlatFamily are the state and style classifications that these
 * helpers share.
 */
#include "controls/zkt_button_frame.h"

#include "core/zkt_application.h"
#include "core/zkt_graph_bevels.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

using vcl::TCanvas;
using vcl::TColor;
using vcl::TRect;

namespace {

// Shrinks by n on every side; a rectangle too small for that becomes empty, never inverted.
TRect Shrink(TRect r, int n) {
  // For example, (0,0,4,4) shrunk by 3 gives Left and Top 3, Right max(3,1)=3 and Bottom 3, which
  // is empty.
  r.Left += n;
  r.Top += n;
  r.Right = std::max(r.Left, r.Right - n);
  r.Bottom = std::max(r.Top, r.Bottom - n);
  return r;
}

void Outline(TCanvas& canvas, const TRect& r, TColor color) {
  // FrameRect draws with the brush, so the brush carries the colour.
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(color);
  canvas.FrameRect(r);
}

void Edge(TCanvas& canvas, TRect r, unsigned edge, unsigned sides) {
  canvas.DrawEdge(r, edge, sides);
}

void HLine(TCanvas& canvas, int left, int right, int y, TColor color) {
  // The right end is exclusive, as it is in the rectangles.
  for (int x = left; x < right; ++x) canvas.SetPixel(x, y, color);
}

void VLine(TCanvas& canvas, int x, int top, int bottom, TColor color) {
  for (int y = top; y < bottom; ++y) canvas.SetPixel(x, y, color);
}

vcl::TThemedElementDetails ThemedDetails(bool hovered, unsigned flags, TZKTButtonState state,
                                         TZKTUserButtonStyle style) {
  using vcl::TThemedPart;
  using vcl::TThemedState;
  vcl::TThemedElementDetails details;
  switch (style) {
    case ubsWin31:
    case ubsWin40:
    case ubsIde:
    case ubsIntegrated:
    case ubsWin40Ext:
      details.Part = TThemedPart::PushButton;
      break;
    case ubsCombo:
      details.Part = TThemedPart::ComboDropDown;
      break;
    default:
      details.Part = TThemedPart::ToolButton;
      break;
  }
  // Later checks override earlier ones: disabled beats pressed, pressed beats focused, and focused
  // beats hot.
  if (hovered) details.State = TThemedState::Hot;
  if (flags & bfFocused) details.State = TThemedState::Focused;
  if (IsPressedLook(state)) details.State = TThemedState::Pressed;
  if (state == bsDisabledUp || state == bsDisabledDown) details.State = TThemedState::Disabled;
  // Only tool buttons show the option-set state as checked.
  if (state == bsOptionSet && details.Part == TThemedPart::ToolButton)
    details.Check = vcl::TThemedCheck::Checked;
  return details;
}

void DrawThemedFrame(TCanvas& canvas, bool hovered, unsigned flags, TZKTButtonState state,
                     TZKTUserButtonStyle style, TRect& rect) {
  const vcl::TThemedElementDetails details = ThemedDetails(hovered, flags, state, style);
  vcl::ThemeServices().DrawElement(canvas, details, rect);
  // The focus rectangle sits 3 pixels inside, and rect then becomes the theme's content area.
  if (flags & bfActive) canvas.DrawFocusRect(Shrink(rect, 3));
  rect = vcl::ThemeServices().ContentRect(details, rect);
}

void DrawOfficeFrame(TCanvas& canvas, bool hovered, TColor color, TZKTButtonState state,
                     TZKTUserButtonStyle style, TRect& rect) {
  const bool pressed = IsPressedLook(state);
  TColor fill = pressed ? kOfficeDown : color;
  // Hovering overrides the pressed fill; a set option gets its own hover colour.
  if (hovered) fill = state == bsOptionSet ? kOfficeHoverDown : kOfficeHover;
  // ubsOffice draws its box even at rest, while ubsOfficeTransp draws only when the fill differs
  // from the face colour.
  if (fill != color || style == ubsOffice) {
    canvas.Pen()->SetStyle(vcl::psSolid);
    canvas.Pen()->SetColor(fill != color ? kOfficeBorder : color);
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(fill);
    canvas.Rectangle(rect);
  }
  rect = Shrink(rect, 1);
  // A pressed face moves its content 1 pixel right and down.
  if (pressed) rect = vcl::OffsetRect(rect, 1, 1);
}

void FillFace(TCanvas& canvas, TColor color, TZKTButtonState state, TZKTUserButtonStyle style,
              bool hovered, const TRect& rect) {
  // Explorer styles leave the face unfilled.
  if (style == ubsExplorer || style == ubsExplorerColored) return;
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(color);
  // A set option is filled with the application's brush pattern for the colour, except on a
  // hovered flat-family button.
  if (state == bsOptionSet && !(IsFlatFamily(style) && hovered) && ZKTApplication != nullptr)
    canvas.Brush()->SetBitmap(ZKTApplication->GetBrushBitmap(vcl::ColorToRGB(color)));
  canvas.FillRect(rect);
  // The pattern is removed so that later fills on the canvas are plain.
  canvas.Brush()->SetBitmap(nullptr);
}

// The edges of a classic look inside r (after any outline).
void DrawClassicEdges(TCanvas& canvas, bool hovered, unsigned flags, bool pressed,
                      TZKTUserButtonStyle style, const TRect& r) {
  using namespace vcl;
  TRect inner = r;
  switch (style) {
    case ubsWin31:
      Edge(canvas, r, BDR_SUNKENOUTER, BF_TOPLEFT | BF_SOFT);
      Edge(canvas, r, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
      inner = Shrink(r, 1);
      if (pressed) {
        Edge(canvas, inner, BDR_SUNKENINNER, BF_TOPLEFT);
      } else {
        canvas.DrawEdge(inner, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
        canvas.DrawEdge(inner, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
      }
      return;
    case ubsWin40:
      if (flags & bfSpeedButton) {
        if (!pressed)
          DrawStandardBorder(canvas, inner, lsRaisedspb, BF_RECT);
        else if (flags & bfSunkenDown)
          Edge(canvas, r, EDGE_SUNKEN, BF_RECT);
        else
          DrawStandardBorder(canvas, inner, lsLowered, BF_RECT);
      } else if (pressed) {
        Outline(canvas, r, clBlack);
        Outline(canvas, Shrink(r, 1), clBtnShadow);
      } else if (flags & bfActive) {
        canvas.DrawEdge(inner, BDR_RAISEDOUTER, BF_RECT | BF_SOFT | BF_ADJUST);
        Edge(canvas, inner, BDR_RAISEDINNER, BF_BOTTOMRIGHT);
      } else {
        DrawStandardBorder(canvas, inner, lsRaisedspb, BF_RECT);
      }
      return;
    case ubsIde:
      Outline(canvas, r, clBlack);
      inner = Shrink(r, 1);
      if (pressed) {
        HLine(canvas, inner.Left, inner.Right, inner.Top, clBtnShadow);
        VLine(canvas, inner.Left, inner.Top, inner.Bottom, clBtnShadow);
      } else {
        Edge(canvas, inner, BDR_RAISEDINNER, BF_RECT);
      }
      return;
    case ubsIntegrated:
    case ubsCombo:
      if (pressed) {
        Outline(canvas, r, clBtnShadow);
        return;
      }
      Outline(canvas, r, clBlack);
      HLine(canvas, r.Left, r.Right, r.Top, clBtnFace);
      VLine(canvas, r.Left, r.Top, r.Bottom, clBtnFace);
      Outline(canvas, Shrink(r, 1), clBtnHighlight);
      VLine(canvas, r.Right - 2, r.Top + 1, r.Bottom - 1, clBtnShadow);
      HLine(canvas, r.Left + 1, r.Right - 1, r.Bottom - 2, clBtnShadow);
      return;
    case ubsWin40Ext:
      if (pressed)
        Edge(canvas, r, EDGE_SUNKEN, BF_RECT);
      else if (hovered)
        DrawStandardBorder(canvas, inner, lsRaisedspb, BF_RECT);
      else
        Edge(canvas, r, BDR_RAISEDINNER, BF_RECT);
      return;
    // The flat family draws edges only when pressed or hovered; Navigator and IDE-flat first add
    // an outline in the current pen and draw the edge 1 pixel inside it.
    default: {  // the flat family
      TRect edge = r;
      if ((style == ubsNavigator || style == ubsIdeFlat) && (pressed || hovered)) {
        canvas.Brush()->SetStyle(bsClear);
        canvas.Rectangle(r);
        edge = Shrink(r, 1);
      }
      if (pressed)
        Edge(canvas, edge, BDR_SUNKENOUTER, BF_RECT);
      else if (hovered)
        Edge(canvas, edge, BDR_RAISEDINNER, BF_RECT);
      return;
    }
  }
}

}  // namespace

bool IsPressedLook(TZKTButtonState state) {
  return state == bsOptionSet || state == bsDown || state == bsDropDownOpen ||
         state == bsDisabledDown;
}

bool IsFlatFamily(TZKTUserButtonStyle style) {
  // Depends on the enum order: every style from ubsIdeFlat to ubsExplorerColored is flat.
  return style >= ubsIdeFlat && style <= ubsExplorerColored;
}

void DrawButtonFrame(TCanvas& canvas, bool mouseOver, TZKTThemeMode themeMode, TColor color,
                     unsigned flags, TZKTButtonState state, TZKTUserButtonStyle style,
                     TRect& rect) {
  // Hover comes either from the caller's mouse state or from the bfHover flag.
  const bool hovered = mouseOver || (flags & bfHover);
  if ((flags & bfThemed) && themeMode != ttmNone)
    return DrawThemedFrame(canvas, hovered, flags, state, style, rect);
  if (style == ubsOffice || style == ubsOfficeTransp)
    return DrawOfficeFrame(canvas, hovered, color, state, style, rect);

  const bool pressed = IsPressedLook(state);
  FillFace(canvas, color, state, style, hovered, rect);
  // A pressed button gets no extra outline.
  if (!pressed && (flags & (bfActive | bfFocused))) {
    const TRect outline = rect;
    Outline(canvas, outline, vcl::clWindowFrame);
    // The older look rounds the outline: its corners keep the face.
    if (style == ubsWin31 && (flags & bfFrame))
      for (const vcl::TPoint corner : {vcl::TPoint{outline.Left, outline.Top},
                                       {outline.Right - 1, outline.Top},
                                       {outline.Left, outline.Bottom - 1},
                                       {outline.Right - 1, outline.Bottom - 1}})
        canvas.SetPixel(corner.X, corner.Y, color);
    rect = Shrink(rect, 1);
  }
  DrawClassicEdges(canvas, hovered, flags, pressed, style, rect);
  // The focus rectangle sits deeper on a pressed face, 4 pixels instead of 3.
  if (flags & bfActive) canvas.DrawFocusRect(Shrink(rect, pressed ? 4 : 3));
  // For example, an unpressed (0,0,75,25) leaves content at (3,3,72,22), and a pressed one leaves
  // (4,4,73,23).
  rect = Shrink(rect, 3);
  if (pressed) rect = vcl::OffsetRect(rect, 1, 1);
}

}  // namespace zkt
