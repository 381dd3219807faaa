#pragma once
// The window system of the UI thread: it creates and destroys window objects, delivers sent
// messages, queues posted ones, keeps the z-order, focus, activation and capture, and turns
// raw input into window messages. One instance is current while a display is open.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/key_state.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/window.h"
#include "platform/ui/window_painter.h"
#include "platform/ui/window_timers.h"

namespace vcl {

class TInputRouter;

// SetWindowPos flags and insert-after values.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr HWND HWND_TOP = 0;
constexpr HWND HWND_BOTTOM = 1;

// WM_WINDOWPOSCHANGED LParam.
struct TWindowPos {
  HWND hwnd = 0;
  TRect OldBounds;
  TRect NewBounds;
  UINT flags = 0;
};

class TWindowSystem {
 public:
  explicit TWindowSystem(TBackend& backend);
  ~TWindowSystem();
  TWindowSystem(const TWindowSystem&) = delete;
  TWindowSystem& operator=(const TWindowSystem&) = delete;

  // The open window system; raises EInvalidOperation when none is open.
  static TWindowSystem& Current();
  static TWindowSystem* CurrentOrNull();

  TBackend& Backend() const { return backend_; }
  TMessageQueue& Queue() { return queue_; }
  TWindowTimers& Timers() { return timers_; }
  TKeyboardState& Keys() { return keys_; }
  TWindowPainter& Painter() { return *painter_; }
  TInputRouter& Input() { return *input_; }

  // ---- Windows ----
  // Sends WM_NCCREATE (WParam = the new handle), WM_NCCALCSIZE and WM_CREATE; a WS_VISIBLE
  // window is shown afterwards.
  HWND CreateWindow(const TCreateParams& params, TWindowProcedure procedure,
                    TWinControl* control = nullptr);
  // Destroys the window and its children (WM_DESTROY parent first, WM_NCDESTROY children first).
  void DestroyWindow(HWND handle);
  TWindow* Find(HWND handle) const;
  bool IsWindow(HWND handle) const { return Find(handle) != nullptr; }
  // Top-level windows, front-most first (topmost windows ahead of the others).
  const std::vector<TWindow*>& TopLevels() const { return topLevels_; }

  // ---- Messages ----
  LRESULT SendMessage(HWND handle, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  void Send(HWND handle, TMessage& message);
  // False when the window does not exist.
  bool PostMessage(HWND handle, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  void PostQuitMessage(int exitCode);
  void PostInput(TInputEvent event);
  // Takes the next message: posted messages and input in order, then due timers. Input that
  // reaches no window (or a disabled one) is consumed on the way. False when nothing is left.
  bool PeekMessage(TMsg& message);
  // Hands a taken message to its window.
  void DispatchMessage(const TMsg& message);

  // ---- Geometry and tree ----
  // Moves the window under another parent (0 = top level) at the top of its siblings.
  void SetParent(HWND handle, HWND newParent);
  void SetWindowPos(HWND handle, HWND insertAfter, const TRect& bounds, UINT flags);
  void ShowWindow(HWND handle, bool show);
  void EnableWindow(HWND handle, bool enable);
  void SetStyle(HWND handle, uint32_t style, uint32_t exStyle);
  // Shapes the window (window coordinates); none restores the rectangle.
  void SetWindowRegion(HWND handle, std::optional<TRegion> region);
  TPoint ClientToScreen(HWND handle, TPoint p) const;
  TPoint ScreenToClient(HWND handle, TPoint p) const;
  // The deepest visible window under a screen point, asking each candidate WM_NCHITTEST and
  // skipping those that answer HTTRANSPARENT; hitTest receives the answer.
  HWND WindowFromPoint(TPoint screen, LRESULT* hitTest = nullptr);

  // ---- Focus, activation and capture ----
  HWND Focus() const { return focus_; }
  // Activates the window's top-level window first; disabled or hidden windows are refused.
  void SetFocus(HWND handle);
  HWND ActiveWindow() const { return active_; }
  void SetActiveWindow(HWND handle, WPARAM how = WA_ACTIVE);
  HWND Capture() const { return capture_; }
  void SetCapture(HWND handle);
  void ReleaseCapture();
  // Tells the capturing window to give up (WM_CANCELMODE) and releases the capture.
  void CancelMode();

  TPoint CursorPos() const { return cursorPos_; }
  void SetCursorPos(TPoint p) { cursorPos_ = p; }
  TRect ScreenRect() const;

 private:
  void Unregister(TWindow& window);
  void ActivateNextTopLevel(const TWindow* leaving);
  void RaiseTopLevel(TWindow& window);
  void InsertTopLevel(TWindow& window);
  void RemoveTopLevel(TWindow& window);
  void UpdateInsets(TWindow& window);
  void ChildrenChanged(TWindow& window);

  TBackend& backend_;
  TWindowSystem* previous_;
  std::map<HWND, std::unique_ptr<TWindow>> windows_;
  std::vector<TWindow*> topLevels_;
  HWND nextHandle_ = 0x100;
  TMessageQueue queue_;
  TWindowTimers timers_;
  TKeyboardState keys_;
  std::unique_ptr<TWindowPainter> painter_;
  std::unique_ptr<TInputRouter> input_;
  HWND focus_ = 0;
  HWND active_ = 0;
  HWND capture_ = 0;
  TPoint cursorPos_;
};

}  // namespace vcl
