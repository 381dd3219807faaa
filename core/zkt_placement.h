#pragma once
// Placing forms and windows on monitors and inside rectangles.

#include "platform/base/geometry.h"
#include "platform/ui/form.h"

namespace zkt {

using vcl::TRect;

// Moves a width x height window with top-left `at` so that it lies inside area as far as it
// fits (a window larger than area starts at area's top-left).
vcl::TPoint KeepInside(vcl::TPoint at, int width, int height, const TRect& area);
// Where a window goes in rect: position 2..9 is top-centre, top-right, centre-left, centre,
// centre-right, bottom-left, bottom-centre, bottom-right (centring truncates); 0 and 1 are
// rect's top-left; anything else is (0, 0).
vcl::TPoint PlaceInRect(const TRect& rect, int width, int height, int position);

// Centres form over owner within the monitor of the active form (else of the main form, else
// the first); with modal it is then shown modally and the result returned (else mrNone).
vcl::TModalResult CenterFormOver(vcl::TControl* owner, vcl::TCustomForm* form, bool modal);
void CenterFormOnMonitor(vcl::TCustomForm* form);
// Horizontally centred on the main form's monitor, vertically at (free height) div (divisor + 2).
void PositionWindowOnMonitor(vcl::TControl* window, int divisor);
void PositionWindowInRect(vcl::TControl* window, const TRect& rect, int position);
// 1: the work area; 2: the main form's bounds; 3: the active form's bounds; otherwise, or
// when that form is missing, the screen.
TRect AreaRect(int kind);

}  // namespace zkt
