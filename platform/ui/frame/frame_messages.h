#pragma once
// The default answers of the frame to non-client input and system commands: pressing the
// caption moves the window, a border sizes it, caption buttons act on release, a double click
// on the caption maximises or restores, presses and moves in the menu bar band go to the band,
// the icon, a right click on the caption and Alt+Space open the window menu.

#include "platform/ui/messages.h"

namespace vcl {

class TWindow;
class TWindowSystem;

// False when the message is none of the frame's business.
bool HandleFrameMessage(TWindowSystem& system, TWindow& window, TMessage& message);

}  // namespace vcl
