/*
 * Computes a TFrameLayout from style bits, extended style, window size and an optional menu bar,
 * with system metrics for border, caption and button sizes. LayoutFrame peels the window rectangle
 * inward: outer border, caption bar with buttons placed right to left and the icon left, menu
 * band, then the client edge; what remains is the client area. HitTest checks a point against
 * these rectangles in a fixed order, so the client area, sizing borders and caption buttons win
 * over caption and menu band.
 */
#include "platform/ui/frame/frame_layout.h"

#include <algorithm>

#include "platform/graphics/canvas.h"
#include "platform/ui/default_window_proc.h"
#include "platform/ui/frame/menu_bar_area.h"
#include "platform/ui/frame/system_metrics.h"
#include "platform/ui/window.h"

namespace vcl {
namespace {

// A thick frame wins over a dialog frame; a window with neither counts as thin only when its child
// insets are not all zero.
TFrameLayout::TKind KindOf(uint32_t style, uint32_t exStyle) {
  if (style & WS_THICKFRAME) return TFrameLayout::fkSizing;
  if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) return TFrameLayout::fkFixed;
  const TRect thin = ChildFrameInsets(style, exStyle);
  return thin == TRect{} ? TFrameLayout::fkNone : TFrameLayout::fkThin;
}

// Close at the right; minimise and maximise side by side left of it, or help alone.
void PlaceButtons(TFrameLayout& layout, uint32_t style, uint32_t exStyle) {
  // Without a system menu there are no buttons at all, not even close.
  if (!(style & WS_SYSMENU)) return;
  const bool small = layout.SmallCaption;
  // Buttons are two pixels narrower and four lower than the metric and centred in the caption.
  // Example: SM_CXSIZE 18 and SM_CYSIZE 18 give 16 by 14 buttons; tool windows stop after close.
  const int width = GetSystemMetrics(small ? SM_CXSMSIZE : SM_CXSIZE) - 2;
  const int height = GetSystemMetrics(small ? SM_CYSMSIZE : SM_CYSIZE) - 4;
  const int top = layout.Caption.Top + (layout.Caption.Height() - height) / 2;
  int right = layout.Caption.Right - 2;
  auto add = [&](LRESULT hit, unsigned glyph, bool enabled) {
    layout.Buttons.push_back({hit, glyph, Rect(right - width, top, right, top + height), enabled});
    right -= width;
  };
  add(HTCLOSE, DFCS_CAPTIONCLOSE, true);
  if (small) return;
  // A two-pixel gap separates close from the pair; both are added when either box style is set,
  // the missing one disabled.
  right -= 2;
  if (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) {
    add(HTMAXBUTTON, (style & WS_MAXIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX,
        (style & WS_MAXIMIZEBOX) != 0);
    add(HTMINBUTTON, (style & WS_MINIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN,
        (style & WS_MINIMIZEBOX) != 0);
  } else if (exStyle & WS_EX_CONTEXTHELP) {
    add(HTHELP, DFCS_CAPTIONHELP, true);
  }
}

void PlaceCaption(TFrameLayout& layout, uint32_t style, uint32_t exStyle) {
  layout.SmallCaption = (exStyle & WS_EX_TOOLWINDOW) != 0;
  // One pixel less than the metric; LayoutFrame adds a border line under the caption before the
  // client starts.
  const int height = GetSystemMetrics(layout.SmallCaption ? SM_CYSMCAPTION : SM_CYCAPTION) - 1;
  const int b = layout.Border;
  // The right edge is clamped so a window narrower than its borders gets an empty caption instead
  // of an inverted one.
  layout.Caption = Rect(b, b, std::max(b, layout.Window.Right - b), b + height);
  PlaceButtons(layout, style, exStyle);
  // The icon appears only on a normal caption with a system menu and without the modal dialog
  // frame.
  const bool icon =
      (style & WS_SYSMENU) && !layout.SmallCaption && !(exStyle & WS_EX_DLGMODALFRAME);
  const int gap = GetSystemMetrics(SM_CXBORDER);
  int freeLeft = layout.Caption.Left + 2 * gap;
  if (icon) {
    const int size = GetSystemMetrics(SM_CXSMICON);
    layout.Icon =
        Bounds(layout.Caption.Left + 2 * gap, layout.Caption.Top + (height - size) / 2, size, size);
    freeLeft = layout.Icon.Right + 3 * gap;
  }
  // The text area ends three border widths left of the leftmost button and is clamped so it never
  // inverts when buttons crowd the icon.
  const int freeRight = layout.Buttons.empty() ? layout.Caption.Right - 2 * gap
                                               : layout.Buttons.back().Bounds.Left - 3 * gap;
  layout.FreeCaption =
      Rect(freeLeft, layout.Caption.Top, std::max(freeLeft, freeRight), layout.Caption.Bottom);
}

// The sizing code of a point on a sizing border; corners reach along the sides as far as
// the caption is high.
LRESULT SizingCode(const TFrameLayout& layout, TPoint p) {
  const int b = layout.Border;
  const TRect& w = layout.Window;
  // Corners reach along each side by border plus caption height. Example: border 4 and caption 19
  // give reach 23, so a point at x 2, y 10 on the left border is HTTOPLEFT.
  const int reach = b + GetSystemMetrics(layout.SmallCaption ? SM_CYSMCAPTION : SM_CYCAPTION);
  const bool left = p.X < b, right = p.X >= w.Right - b;
  const bool top = p.Y < b, bottom = p.Y >= w.Bottom - b;
  const bool nearLeft = p.X < reach, nearRight = p.X >= w.Right - reach;
  const bool nearTop = p.Y < reach, nearBottom = p.Y >= w.Bottom - reach;
  // Top and bottom rows are checked first, so the corner squares follow the top or bottom rule.
  if (top || bottom) {
    if (nearLeft) return top ? HTTOPLEFT : HTBOTTOMLEFT;
    if (nearRight) return top ? HTTOPRIGHT : HTBOTTOMRIGHT;
    return top ? HTTOP : HTBOTTOM;
  }
  if (left || right) {
    if (nearTop) return left ? HTTOPLEFT : HTTOPRIGHT;
    if (nearBottom) return left ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
    return left ? HTLEFT : HTRIGHT;
  }
  return HTNOWHERE;
}

}  // namespace

const TCaptionButton* TFrameLayout::ButtonAt(LRESULT hitCode) const {
  for (const TCaptionButton& button : Buttons)
    if (button.HitCode == hitCode) return &button;
  return nullptr;
}

LRESULT TFrameLayout::HitTest(TPoint p) const {
  // The order settles overlaps: client, then sizing borders, then buttons and icon inside the
  // caption, then the caption itself.
  if (!Window.Contains(p)) return HTNOWHERE;
  if (Client.Contains(p)) return HTCLIENT;
  if (CanSize)
    if (const LRESULT code = SizingCode(*this, p); code != HTNOWHERE) return code;
  // The bottom test uses <=, so the line under the caption still hits as caption.
  if (!Caption.IsEmpty() && p.X >= Caption.Left && p.X < Caption.Right && p.Y >= Caption.Top &&
      p.Y <= Caption.Bottom) {
    for (const TCaptionButton& button : Buttons)
      if (button.Bounds.Contains(p)) return button.HitCode;
    if (Icon.Contains(p)) return HTSYSMENU;
    return HTCAPTION;
  }
  // Anything else inside the window, such as a fixed frame's border, is plain border.
  if (MenuBand.Contains(p)) return HTMENU;
  return HTBORDER;
}

TFrameLayout LayoutFrame(uint32_t style, uint32_t exStyle, TSize windowSize,
                         const TMenuBarArea* menuBar) {
  TFrameLayout layout;
  layout.Kind = KindOf(style, exStyle);
  // Negative sizes are clamped to zero so the window rectangle never inverts.
  layout.Window = Rect(0, 0, std::max(0, windowSize.cx), std::max(0, windowSize.cy));
  TRect inner = layout.Window;
  if (layout.Kind == TFrameLayout::fkThin) {
    const TRect thin = ChildFrameInsets(style, exStyle);
    inner = Rect(thin.Left, thin.Top, inner.Right - thin.Right, inner.Bottom - thin.Bottom);
  } else if (layout.Kind != TFrameLayout::fkNone) {
    const bool sizing = layout.Kind == TFrameLayout::fkSizing;
    layout.Border = GetSystemMetrics(sizing ? SM_CXFRAME : SM_CXDLGFRAME);
    // Maximised and minimised windows keep the sizing frame's look, but their borders no longer
    // size them.
    layout.CanSize = sizing && !(style & (WS_MAXIMIZE | WS_MINIMIZE));
    inner = InflateRect(inner, -layout.Border, -layout.Border);
    // Needs both bits of WS_CAPTION, since it combines WS_BORDER and WS_DLGFRAME.
    if ((style & WS_CAPTION) == WS_CAPTION) {
      PlaceCaption(layout, style, exStyle);
      inner.Top = layout.Caption.Bottom + GetSystemMetrics(SM_CYBORDER);
    }
  }
  // The menu bar is asked its height for the current inner width, so that height may change with
  // the window's width; frameless windows get no band.
  if (menuBar && layout.Kind != TFrameLayout::fkNone) {
    const int height = std::max(0, menuBar->Height(std::max(0, inner.Width())));
    if (height > 0) {
      layout.MenuBand = Rect(inner.Left, inner.Top, inner.Right, inner.Top + height);
      inner.Top += height;
    }
  }
  // Only fixed and sizing frames take two pixels here for the client edge that the classic frame
  // paints.
  if (layout.Kind == TFrameLayout::fkFixed || layout.Kind == TFrameLayout::fkSizing) {
    if (exStyle & WS_EX_CLIENTEDGE) inner = InflateRect(inner, -2, -2);
  }
  // Clamped so a tiny window yields an empty client rather than an inverted one; Insets then still
  // add up to the window size.
  inner.Right = std::max(inner.Left, inner.Right);
  inner.Bottom = std::max(inner.Top, inner.Bottom);
  layout.Client = inner;
  return layout;
}

}  // namespace vcl
