/*
 * Finds window positions and moves windows there. Each public function picks a target rectangle
 * (an owner's bounds, a monitor or a given rectangle) and works out a top-left point. It then
 * clamps that point with KeepInside and applies it through MoveTo, which keeps the window's size.
 * A form's monitor is the one holding the centre of its bounds; with no form at hand, the first
 * monitor is used.
 */
#include "core/zkt_placement.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/screen.h"

namespace zkt {

using vcl::TPoint;

namespace {

TRect MonitorOf(const vcl::TCustomForm* form) {
  if (form != nullptr) {
    // The centre of the form's bounds picks the monitor, so a form lying across two monitors goes
    // to the one holding most of its middle.
    const TRect b = form->BoundsRect();
    return vcl::Screen->MonitorFromPoint({b.Left + b.Width() / 2, b.Top + b.Height() / 2})
        .BoundsRect();
  }
  return vcl::Screen->Monitors(0).BoundsRect();
}

TRect PlacementMonitor() {
  if (vcl::Screen->ActiveForm() != nullptr) return MonitorOf(vcl::Screen->ActiveForm());
  // With no active form, the main form's monitor is used; with no application or main form,
  // MonitorOf falls back to the first monitor.
  return MonitorOf(vcl::Application != nullptr ? vcl::Application->MainForm() : nullptr);
}

void MoveTo(vcl::TControl* window, TPoint at) {
  // Only the position changes; width and height are passed back unchanged.
  window->SetBounds(at.X, at.Y, window->Width(), window->Height());
}

}  // namespace

TPoint KeepInside(TPoint at, int width, int height, const TRect& area) {
  // The min pulls the window back from the right and bottom edges, then the max from the left and
  // top, so the max wins when the window is too big. For example, area (0,0,1920,1080), width 400
  // and x 1700 give min(1700, 1520) = 1520.
  return {std::max(area.Left, std::min(at.X, area.Right - width)),
          std::max(area.Top, std::min(at.Y, area.Bottom - height))};
}

TPoint PlaceInRect(const TRect& rect, int width, int height, int position) {
  if (position < 0 || position > 9) return {0, 0};
  if (position <= 1) return rect.TopLeft();
  const int index = position - 1;  // 1 .. 8 after the top-left
  // index runs from 1 to 8, read row by row in a 3x3 grid. For example, position 9 gives index 8,
  // column 2 and row 2. With rect (0,0,800,600) and a 200x100 window, that places it at (600,500).
  const int column = index % 3, row = index / 3;
  const int free_w = rect.Width() - width, free_h = rect.Height() - height;
  return {rect.Left + (column == 0   ? 0
                       : column == 1 ? free_w / 2
                                     : free_w),
          rect.Top + (row == 0   ? 0
                      : row == 1 ? free_h / 2
                                 : free_h)};
}

vcl::TModalResult CenterFormOver(vcl::TControl* owner, vcl::TCustomForm* form, bool modal) {
  // poDesigned keeps the form's own position setting from moving it again when it is shown.
  form->SetPosition(vcl::poDesigned);
  const TRect o = owner->BoundsRect();
  const TPoint centred{o.Left + (o.Width() - form->Width()) / 2,
                       o.Top + (o.Height() - form->Height()) / 2};
  // Centring over the owner can reach past the screen edge, for example when the owner sits in a
  // corner. Clamping to the chosen monitor pulls the form back on screen.
  MoveTo(form, KeepInside(centred, form->Width(), form->Height(), PlacementMonitor()));
  return modal ? form->ShowModal() : vcl::mrNone;
}

void CenterFormOnMonitor(vcl::TCustomForm* form) {
  const TRect m = MonitorOf(form);
  MoveTo(form, KeepInside({m.Left + (m.Width() - form->Width()) / 2,
                           m.Top + (m.Height() - form->Height()) / 2},
                          form->Width(), form->Height(), m));
}

void PositionWindowOnMonitor(vcl::TControl* window, int divisor) {
  // The window is placed on the main form's monitor, even when it belongs to some other form.
  const TRect m = MonitorOf(vcl::Application != nullptr ? vcl::Application->MainForm() : nullptr);
  const int w = window->Width(), h = window->Height();
  MoveTo(window,
         KeepInside({m.Left + (m.Width() - w) / 2, m.Top + (m.Height() - h) / (divisor + 2)}, w, h,
                    m));
}

void PositionWindowInRect(vcl::TControl* window, const TRect& rect, int position) {
  const int w = window->Width(), h = window->Height();
  // The point is clamped to the whole desktop rather than to one monitor, so a rect spanning
  // monitors is respected.
  MoveTo(window, KeepInside(PlaceInRect(rect, w, h, position), w, h, vcl::Screen->DesktopRect()));
}

TRect AreaRect(int kind) {
  const vcl::TCustomForm* form = nullptr;
  if (kind == 1) return vcl::Screen->WorkAreaRect();
  if (kind == 2 && vcl::Application != nullptr) form = vcl::Application->MainForm();
  if (kind == 3) form = vcl::Screen->ActiveForm();
  if (form != nullptr) return form->BoundsRect();
  // Reached for kind 2 without an application or main form, kind 3 without an active form, and any
  // other kind.
  return {0, 0, vcl::Screen->Width(), vcl::Screen->Height()};
}

}  // namespace zkt
