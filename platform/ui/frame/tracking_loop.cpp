/*
 * Runs a modal loop that holds the mouse capture for one window and passes each mouse or key
 * message to a step callback, while any other message is dispatched to its window as usual. When
 * the queue is empty, it paints every pending window and then waits for events, at most until the
 * next timer is due. The loop ends when the step answers Done, when the window goes away or loses
 * the capture, or when a quit message arrives, which is posted again.
 */
#include "platform/ui/frame/tracking_loop.h"

#include "platform/os/clock.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

// Client and non-client mouse messages, and key messages from WM_KEYDOWN to WM_SYSCHAR, go to the
// step; everything else is dispatched.
bool IsTrackedInput(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK) ||
         (message >= WM_KEYDOWN && message <= WM_SYSCHAR);
}

// Sets the capture on construction. On destruction it releases the capture only if the window
// still holds it, so a capture another window has taken is left alone.
class TCaptureScope {
 public:
  TCaptureScope(TWindowSystem& system, HWND window) : system_(system), window_(window) {
    system_.SetCapture(window);
  }
  ~TCaptureScope() {
    if (system_.Capture() == window_) system_.ReleaseCapture();
  }
  TCaptureScope(const TCaptureScope&) = delete;
  TCaptureScope& operator=(const TCaptureScope&) = delete;

 private:
  TWindowSystem& system_;
  HWND window_;
};

}  // namespace

void RunTrackingLoop(TWindowSystem& system, HWND window,
                     const std::function<TTrackStep(const TMsg&)>& step) {
  TCaptureScope capture(system, window);
  while (system.IsWindow(window) && system.Capture() == window) {
    TMsg msg;
    if (!system.PeekMessage(msg)) {
      system.Painter().PaintAll();
      // -1 is kept when no timer is pending; otherwise the wait is bounded by the time until the
      // next timer.
      int timeout = -1;
      if (auto next = system.Timers().TimeToNext(GetTickCount())) timeout = static_cast<int>(*next);
      system.Backend().WaitForEvents(timeout);
      continue;
    }
    if (msg.message == WM_QUIT) {
      // Posting the quit again leaves it for the message loop outside this one.
      system.PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (!IsTrackedInput(msg.message)) {
      system.DispatchMessage(msg);
      continue;
    }
    if (step(msg) == TTrackStep::Done) return;
  }
}

}  // namespace vcl
