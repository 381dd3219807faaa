#pragma once
// The modal loop behind the frame's mouse tracking: it holds the capture, feeds the input to
// a step function, hands every other message to its window, and paints and waits when the
// queue is empty.

#include <functional>

#include "platform/ui/messages.h"

namespace vcl {

class TWindowSystem;

enum class TTrackStep { Continue, Done };

// Runs until step answers Done, the window is gone or another window takes the capture. The
// capture is released however the loop ends. A quit message ends the loop and is posted again.
void RunTrackingLoop(TWindowSystem& system, HWND window,
                     const std::function<TTrackStep(const TMsg&)>& step);

}  // namespace vcl
