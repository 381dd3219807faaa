/*
 * Paints and hit-tests the classic top-level frame by recomputing the frame layout from the
 * window's current styles, size and menu bar on every call, so nothing is cached between Insets,
 * HitTest and Paint. Paint works from the outside in: raised edge, face fill, sizing rings,
 * caption gradient with icon, title and buttons, the menu band, then the sunken client edge.
 * Whether the frame looks active is read from the window system's active window each time, not
 * from a stored flag.
 */
#include "platform/ui/frame/classic_frame.h"

#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/pixel.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/frame/frame_tracking.h"
#include "platform/ui/frame/menu_bar_area.h"
#include "platform/ui/frame/window_frame.h"
#include "platform/ui/frame/window_frame_data.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

bool IsActive(const TWindow& window) {
  const TWindowSystem* system = TWindowSystem::CurrentOrNull();
  return system && system->ActiveWindow() == window.Handle();
}

// Integer linear interpolation: from 0 to 255 over 4 steps gives 0, 63, 127, 191 and 255 for steps
// 0 to 4.
int Mix(int from, int to, int step, int steps) {
  return from + (to - from) * step / steps;
}

// A ramp from left to right, one colour per column: one row of pixels repeated down the height.
void FillHorizontalGradient(TCanvas& canvas, const TRect& r, TColor left, TColor right) {
  if (r.IsEmpty()) return;
  // System colours are resolved to plain RGB before their channels are split.
  const TColor a = ColorToRGB(left), b = ColorToRGB(right);
  // Width minus one steps makes the last column exactly the right colour; a one-pixel strip gets
  // one step, so it avoids a division by zero and shows the left colour.
  const int steps = std::max(1, r.Width() - 1);
  std::vector<TPixel> row(static_cast<size_t>(r.Width()));
  for (int i = 0; i < r.Width(); ++i)
    row[static_cast<size_t>(i)] = RGBToPixel(RGB(Mix(GetRValue(a), GetRValue(b), i, steps),
                                                 Mix(GetGValue(a), GetGValue(b), i, steps),
                                                 Mix(GetBValue(a), GetBValue(b), i, steps)));
  // One computed row is repeated for the whole height rather than filling each row separately.
  canvas.DrawPixelRow(r.Left, r.Top, row, r.Height());
}

// A small framed window with a title strip, for windows without an icon of their own.
void PaintDefaultIcon(TCanvas& canvas, const TRect& r) {
  // Inset one pixel at the sides and two at top and bottom, then a three-pixel title strip and two
  // grey lines standing for text.
  const TRect body = Rect(r.Left + 1, r.Top + 2, r.Right - 1, r.Bottom - 2);
  canvas.Brush()->SetColor(clWhite);
  canvas.FillRect(body);
  canvas.Brush()->SetColor(RGB(0, 0, 128));
  canvas.FillRect(Rect(body.Left, body.Top, body.Right, body.Top + 3));
  canvas.Brush()->SetColor(clBlack);
  canvas.FrameRect(body);
  canvas.Brush()->SetColor(clGray);
  canvas.FillRect(Rect(body.Left + 2, body.Top + 5, body.Right - 2, body.Top + 6));
  canvas.FillRect(Rect(body.Left + 2, body.Top + 7, body.Right - 5, body.Top + 8));
}

void PaintIcon(const TWindow& window, TCanvas& canvas, const TRect& r) {
  // Windows without an icon bitmap get the drawn default instead.
  if (const std::shared_ptr<const TBitmap> icon = WindowIcon(window.Handle()))
    canvas.StretchDraw(r, *icon);
  else
    PaintDefaultIcon(canvas, r);
}

void PaintCaption(const TWindow& window, const TFrameLayout& layout, TCanvas& canvas, bool active) {
  FillHorizontalGradient(canvas, layout.Caption, active ? clActiveCaption : clInactiveCaption,
                         active ? clGradientActiveCaption : clGradientInactiveCaption);
  if (!layout.Icon.IsEmpty()) PaintIcon(window, canvas, layout.Icon);
  TRect text = layout.FreeCaption;
  // Asked for, not read: a window hook may answer with another caption.
  String caption;
  // The caption is only asked for when there is room left to draw it.
  if (!text.IsEmpty())
    TWindowSystem::Current().SendMessage(window.Handle(), WM_GETTEXT, 0,
                                         reinterpret_cast<LPARAM>(&caption));
  if (!text.IsEmpty() && !caption.empty()) {
    canvas.Font()->SetStyle({fsBold});
    canvas.Font()->SetColor(active ? clCaptionText : clInactiveCaptionText);
    canvas.SetBackgroundMode(bmTransparent);
    canvas.DrawText(caption, text,
                    DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  // Only the button whose hit code matches the press being tracked draws pushed.
  const LRESULT pressed = PressedCaptionButton(window.Handle());
  for (const TCaptionButton& button : layout.Buttons) {
    TRect r = button.Bounds;
    unsigned state = button.Glyph;
    if (button.HitCode == pressed) state |= DFCS_PUSHED;
    if (!button.Enabled) state |= DFCS_INACTIVE;
    canvas.DrawFrameControl(r, DFC_CAPTION, state);
  }
}

}  // namespace

// Each part shrinks r inward: the one-pixel border first, then the BF_ADJUST edges pull r in past
// what they drew, so a client edge inside a border starts one pixel in.
void PaintThinFrame(uint32_t style, uint32_t exStyle, TRect r, TCanvas& canvas) {
  if (style & WS_BORDER) {
    canvas.Brush()->SetColor(clWindowFrame);
    canvas.FrameRect(r);
    r = InflateRect(r, -1, -1);
  }
  if (exStyle & WS_EX_CLIENTEDGE) canvas.DrawEdge(r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  if (exStyle & WS_EX_STATICEDGE) canvas.DrawEdge(r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
}

// A window without frame data lays out with no menu band.
TFrameLayout WindowFrameLayout(const TWindow& window) {
  const TWindowFrameData* data = FindWindowFrameData(window.Handle());
  return LayoutFrame(window.Style(), window.ExStyle(),
                     {window.Bounds().Width(), window.Bounds().Height()},
                     data ? data->MenuBar : nullptr);
}

TRect TClassicFrame::Insets(const TWindow& window) const {
  return WindowFrameLayout(window).Insets();
}

LRESULT TClassicFrame::HitTest(const TWindow& window, TPoint windowPoint) const {
  return WindowFrameLayout(window).HitTest(windowPoint);
}

void TClassicFrame::Paint(const TWindow& window, TCanvas& canvas) const {
  const TFrameLayout layout = WindowFrameLayout(window);
  // A window with no frame draws nothing; a thin one gets only its border and edges.
  if (layout.Kind == TFrameLayout::fkNone) return;
  if (layout.Kind == TFrameLayout::fkThin) {
    PaintThinFrame(window.Style(), window.ExStyle(), layout.Window, canvas);
    return;
  }
  const bool active = IsActive(window);
  TRect r = layout.Window;
  // BF_ADJUST shrinks r past the raised edge, and the face colour then fills everything inside it
  // as the ground for the caption and menu band.
  canvas.DrawEdge(r, EDGE_RAISED, BF_RECT | BF_ADJUST);
  canvas.Brush()->SetColor(clBtnFace);
  canvas.FillRect(r);
  if (layout.Kind == TFrameLayout::fkSizing) {
    canvas.Brush()->SetColor(active ? clActiveBorder : clInactiveBorder);
    // Starts at 2 because the raised edge took two pixels, and stops one short of Border. Example:
    // Border 4 frames only the ring at inset 2 in the border colour, leaving the innermost ring in
    // the face colour.
    for (int ring = 2; ring < layout.Border - 1; ++ring, r = InflateRect(r, -1, -1))
      canvas.FrameRect(r);
  }
  if (!layout.Caption.IsEmpty()) PaintCaption(window, layout, canvas, active);
  if (!layout.MenuBand.IsEmpty())
    if (const TWindowFrameData* data = FindWindowFrameData(window.Handle()); data && data->MenuBar)
      data->MenuBar->Paint(canvas, layout.MenuBand, active);
  // Drawn two pixels outside the client rectangle, in the two pixels LayoutFrame took off for
  // WS_EX_CLIENTEDGE.
  if (window.ExStyle() & WS_EX_CLIENTEDGE) {
    TRect edge = InflateRect(layout.Client, 2, 2);
    canvas.DrawEdge(edge, EDGE_SUNKEN, BF_RECT);
  }
}

}  // namespace vcl
