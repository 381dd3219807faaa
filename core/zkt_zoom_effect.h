#pragma once
// The opening animation of dialogs: a frame grows from the mouse cursor to the window of a
// control. It is drawn on a shaped overlay window above everything, one step per
// DlgEffectDelay milliseconds of the pack's application object, while the loop keeps running.

#include <vector>

#include "platform/base/geometry.h"
#include "platform/ui/control.h"

namespace zkt {

// The frames of the animation in screen coordinates, first to last.
std::vector<vcl::TRect> ZoomRectSteps(vcl::TPoint cursor, const vcl::TRect& target);
// Two stages: first to a small frame halfway between the cursor and the target's bottom-left
// corner, then on to the target.
std::vector<vcl::TRect> ZoomRectStepsEx(vcl::TPoint cursor, const vcl::TRect& target);

void ZoomRectEffect(vcl::TControl* control);
void ZoomRectEffectEx(vcl::TControl* control);

}  // namespace zkt
