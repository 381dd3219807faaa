#pragma once
// The mouse's dock drag: from a press on a docking control that moved past the drag threshold
// until the control is let go (docked on the site under the pointer that takes it, else
// floated) or Escape leaves it where it was.

#include "platform/base/geometry.h"

namespace vcl {

class TDockClient;
class TDockDrag;

// Runs the drag in a loop of its own that holds the mouse; press and pointer are on screen.
// A handler may free the control on the way, so the caller touches nothing of it afterwards.
void RunDockDrag(TDockClient& client, TPoint press, TPoint pointer);
// The control of a running drag is being freed: the drag lets the mouse go and ends.
void EndDragOfFreedControl(TDockDrag& drag);

}  // namespace vcl
