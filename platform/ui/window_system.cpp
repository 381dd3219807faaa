/*
 * Owns every window by handle and keeps the top-level stacking order, the focus, capture and
 * active handles, the message queue and the timers. Construction makes the instance current for
 * Current and CurrentOrNull, and destruction restores the one before it. Window procedures can
 * destroy windows from inside any sent message, so the code looks each handle up again after a
 * SendMessage and stops when it is gone. Moves, resizes, hides and reparenting invalidate the old
 * area in the parent before changing and the window's tree afterwards.
 */
#include "platform/ui/window_system.h"

#include <algorithm>
#include <functional>

#include "platform/base/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/os/clock.h"
#include "platform/ui/input_router.h"

namespace vcl {
namespace {

// Points at the newest open system. Each constructor saves the previous value in previous_.
TWindowSystem* g_current = nullptr;

bool IsTopmost(const TWindow& w) {
  return (w.ExStyle() & WS_EX_TOPMOST) != 0;
}

// Handles stay valid to look up while the windows they name may go away.
std::vector<HWND> HandlesOf(const std::vector<TWindow*>& windows) {
  std::vector<HWND> handles;
  handles.reserve(windows.size());
  for (const TWindow* w : windows) handles.push_back(w->Handle());
  return handles;
}

}  // namespace

// painter_ and input_ receive *this before the constructor body runs.
TWindowSystem::TWindowSystem(TBackend& backend)
    : backend_(backend),
      previous_(g_current),
      painter_(std::make_unique<TWindowPainter>(*this)),
      input_(std::make_unique<TInputRouter>(*this)) {
  g_current = this;
}

// Destroys top-level windows from the back of the stacking order first, then any windows still
// left in windows_.
TWindowSystem::~TWindowSystem() {
  while (!topLevels_.empty()) DestroyWindow(topLevels_.back()->Handle());
  while (!windows_.empty()) DestroyWindow(windows_.begin()->first);
  g_current = previous_;
}

TWindowSystem& TWindowSystem::Current() {
  if (!g_current) throw EInvalidOperation(u"No window system is open");
  return *g_current;
}

TWindowSystem* TWindowSystem::CurrentOrNull() {
  return g_current;
}

// Returns nullptr for unknown or destroyed handles, which is how callers detect destruction.
TWindow* TWindowSystem::Find(HWND handle) const {
  const auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : it->second.get();
}

// The union of all monitor bounds. With no monitors the result is the default, empty rectangle.
TRect TWindowSystem::ScreenRect() const {
  TRect r;
  for (const TMonitorInfo& m : backend_.Monitors()) r = UnionRect(r, m.Bounds);
  return r;
}

// ---- Creation and destruction ----

HWND TWindowSystem::CreateWindow(const TCreateParams& params, TWindowProcedure procedure,
                                 TWinControl* control) {
  // A child style requires an existing parent, while other windows become top-level ones.
  TWindow* parent = nullptr;
  if (params.Style & WS_CHILD) {
    parent = Find(params.WndParent);
    if (!parent) throw EInvalidOperation(u"A child window needs a parent window");
  }
  const HWND handle = nextHandle_++;
  // The window is created hidden and shown only after WM_CREATE, so ShowWindow sends WM_SHOWWINDOW
  // and invalidates as usual.
  TCreateParams hidden = params;
  hidden.Style &= ~WS_VISIBLE;
  auto owned = std::make_unique<TWindow>(handle, hidden, std::move(procedure));
  TWindow& window = *owned;
  window.SetControl(control);
  windows_.emplace(handle, std::move(owned));
  // A new child goes in at index 0, ahead of its siblings.
  if (parent)
    window.AttachTo(parent, 0);
  else
    InsertTopLevel(window);

  // The procedure may destroy the window during creation, in which case the result is 0.
  SendMessage(handle, WM_NCCREATE, handle);
  if (!Find(handle)) return 0;
  // Insets are computed only after WM_NCCREATE, since WM_NCCALCSIZE needs the procedure ready.
  UpdateInsets(window);
  SendMessage(handle, WM_CREATE);
  if (!Find(handle)) return 0;
  if (params.Style & WS_VISIBLE) ShowWindow(handle, true);
  return handle;
}

// Runs in order: clear focus and capture, WM_DESTROY, children from the back, WM_NCDESTROY,
// invalidate the area left behind, then unregister. Each message may destroy the window early,
// which ends the call.
void TWindowSystem::DestroyWindow(HWND handle) {
  TWindow* window = Find(handle);
  if (!window) return;
  const bool wasShowing = window->Showing();
  const TRect area = window->Bounds();
  TWindow* parent = window->Parent();
  if (focus_ && Find(focus_)->IsDescendantOf(window)) focus_ = 0;
  if (capture_ && Find(capture_)->IsDescendantOf(window)) ReleaseCapture();

  SendMessage(handle, WM_DESTROY);
  window = Find(handle);
  if (!window) return;
  while (!window->Children().empty()) DestroyWindow(window->Children().back()->Handle());
  SendMessage(handle, WM_NCDESTROY);
  window = Find(handle);
  if (!window) return;

  // Bounds are in the parent's client coordinates, so they are shifted by the parent's client
  // origin into top-level coordinates.
  if (wasShowing && parent) {
    const TPoint origin = parent->ClientOriginInTopLevel();
    painter_->InvalidateArea(*parent->TopLevel(), OffsetRect(area, origin.X, origin.Y));
  }
  Unregister(*window);
}

// Cancels timers and input state for the handle, removes it from the stacking order or its parent,
// and finally drops ownership.
void TWindowSystem::Unregister(TWindow& window) {
  const HWND handle = window.Handle();
  timers_.KillAll(handle);
  input_->WindowDestroyed(handle);
  if (focus_ == handle) focus_ = 0;
  if (window.IsTopLevel()) {
    RemoveTopLevel(window);
    backend_.SurfaceDestroyed(window);
    if (active_ == handle) {
      active_ = 0;
      // Another top-level window takes over activation when the active one goes.
      ActivateNextTopLevel(&window);
    }
  } else {
    window.Detach();
  }
  windows_.erase(handle);
}

// ---- Messages ----

LRESULT TWindowSystem::SendMessage(HWND handle, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Result starts at 0, which is also what an unknown handle returns.
  TMessage message{msg, wParam, lParam, 0};
  Send(handle, message);
  return message.Result;
}

void TWindowSystem::Send(HWND handle, TMessage& message) {
  if (TWindow* window = Find(handle)) window->Deliver(message);
}

bool TWindowSystem::PostMessage(HWND handle, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Handle 0 is allowed, as WM_QUIT uses it. Any other unknown handle makes the post fail.
  if (handle != 0 && !Find(handle)) return false;
  TMsg m;
  m.hwnd = handle;
  m.message = msg;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = GetTickCount();
  m.pt = cursorPos_;
  queue_.Post(m);
  return true;
}

void TWindowSystem::PostQuitMessage(int exitCode) {
  PostMessage(0, WM_QUIT, static_cast<WPARAM>(exitCode));
}

void TWindowSystem::PostInput(TInputEvent event) {
  if (event.Time == 0) event.Time = GetTickCount();
  queue_.PostInput(event);
}

// Queued items come first: posted messages are returned as they are, and input events only when
// the router turns them into a message, otherwise the loop goes on. Timers are checked only once
// the queue is empty.
bool TWindowSystem::PeekMessage(TMsg& message) {
  TQueueItem item;
  while (queue_.Take(item)) {
    if (const auto* posted = std::get_if<TMsg>(&item)) {
      message = *posted;
      return true;
    }
    if (input_->Translate(std::get<TInputEvent>(item), message)) return true;
  }
  if (auto due = timers_.TakeDue(GetTickCount())) {
    message = *due;
    message.pt = cursorPos_;
    return true;
  }
  return false;
}

// Messages without a window, such as WM_QUIT, are not dispatched.
void TWindowSystem::DispatchMessage(const TMsg& message) {
  if (message.hwnd) SendMessage(message.hwnd, message.message, message.wParam, message.lParam);
}

// ---- Geometry and tree ----

void TWindowSystem::InsertTopLevel(TWindow& window) {
  // Behind the topmost windows unless it is topmost itself.
  auto pos = topLevels_.begin();
  // The front of topLevels_ is the top. Topmost windows stay ahead of all others.
  if (!IsTopmost(window))
    while (pos != topLevels_.end() && IsTopmost(**pos)) ++pos;
  topLevels_.insert(pos, &window);
}

void TWindowSystem::RemoveTopLevel(TWindow& window) {
  std::erase(topLevels_, &window);
}

// Already at the front means no change. Otherwise the window is reinserted, and its tree is
// invalidated because it may now cover others.
void TWindowSystem::RaiseTopLevel(TWindow& window) {
  if (!topLevels_.empty() && topLevels_.front() == &window) return;
  RemoveTopLevel(window);
  InsertTopLevel(window);
  backend_.SurfaceChanged(window);
  painter_->InvalidateTree(window);
}

// Insets start at zero and are whatever the WM_NCCALCSIZE handler writes into the rectangle.
void TWindowSystem::UpdateInsets(TWindow& window) {
  TRect insets;
  SendMessage(window.Handle(), WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&insets));
  window.SetInsets(insets);
}

// Rejects an unknown new parent or a new parent inside the window itself. Moving to top level
// clears WS_CHILD, and moving under a parent swaps WS_POPUP for WS_CHILD. A window leaving top
// level loses its surface and backing bitmap.
void TWindowSystem::SetParent(HWND handle, HWND newParent) {
  TWindow* window = Find(handle);
  if (!window) return;
  TWindow* parent = newParent ? Find(newParent) : nullptr;
  if (newParent && (!parent || parent->IsDescendantOf(window)))
    throw EInvalidOperation(u"A window cannot be placed inside itself");
  if (window->Parent() == parent) return;
  const bool wasShowing = window->Showing();
  if (wasShowing && window->Parent()) {
    const TPoint origin = window->Parent()->ClientOriginInTopLevel();
    painter_->InvalidateArea(*window->Parent()->TopLevel(),
                             OffsetRect(window->Bounds(), origin.X, origin.Y));
  }
  if (window->IsTopLevel()) {
    RemoveTopLevel(*window);
    backend_.SurfaceDestroyed(*window);
    window->SetBacking(nullptr);
    if (active_ == handle) {
      active_ = 0;
      ActivateNextTopLevel(window);
    }
  } else {
    window->Detach();
  }
  uint32_t style = window->Style();
  if (parent) {
    window->AttachTo(parent, 0);
    style = (style & ~WS_POPUP) | WS_CHILD;
  } else {
    InsertTopLevel(*window);
    style &= ~WS_CHILD;
  }
  window->SetStyle(style);
  UpdateInsets(*window);
  if (window->IsTopLevel()) backend_.SurfaceChanged(*window);
  if (window->Showing()) painter_->InvalidateTree(*window);
}

void TWindowSystem::SetWindowPos(HWND handle, HWND insertAfter, const TRect& bounds, UINT flags) {
  TWindow* window = Find(handle);
  if (!window) return;
  const TRect old = window->Bounds();
  TRect next = old;
  // Moving keeps the size and sizing keeps the top-left corner. Negative widths or heights become
  // 0.
  if (!(flags & SWP_NOMOVE)) next = OffsetRect(next, bounds.Left - old.Left, bounds.Top - old.Top);
  if (!(flags & SWP_NOSIZE)) {
    next.Right = next.Left + std::max(0, bounds.Width());
    next.Bottom = next.Top + std::max(0, bounds.Height());
  }
  const bool moved = next.TopLeft() != old.TopLeft();
  const bool sized = next.Width() != old.Width() || next.Height() != old.Height();
  const bool restack = !(flags & SWP_NOZORDER);
  // Nothing changed and no restack or frame change was asked for, so no message is sent.
  if (!moved && !sized && !restack && !(flags & SWP_FRAMECHANGED)) return;

  const bool showing = window->Showing();
  // The old area is invalidated before the bounds change, otherwise uncovered parent pixels would
  // stay stale.
  if (showing && window->Parent() && (moved || sized)) {
    const TPoint origin = window->Parent()->ClientOriginInTopLevel();
    painter_->InvalidateArea(*window->TopLevel(), OffsetRect(old, origin.X, origin.Y));
  }
  window->SetBoundsRaw(next);
  if (sized || (flags & SWP_FRAMECHANGED)) UpdateInsets(*window);
  if (restack) {
    if (window->IsTopLevel()) {
      // Handles above HWND_BOTTOM are looked up as real windows.
      const TWindow* after = insertAfter > HWND_BOTTOM ? Find(insertAfter) : nullptr;
      if (insertAfter == HWND_BOTTOM) {
        RemoveTopLevel(*window);
        topLevels_.push_back(window);
      } else if (after != nullptr && after != window && after->IsTopLevel()) {
        // Right behind another top-level window, as a companion that goes with it.
        RemoveTopLevel(*window);
        topLevels_.insert(std::next(std::ranges::find(topLevels_, after)), window);
      } else {
        RemoveTopLevel(*window);
        InsertTopLevel(*window);
      }
    } else {
      // Children are ordered front first, so HWND_BOTTOM moves to the end and any other value to
      // the front.
      window->MoveInZOrder(insertAfter == HWND_BOTTOM ? window->Parent()->Children().size() : 0);
    }
  }
  if (window->IsTopLevel()) backend_.SurfaceChanged(*window);
  if (showing) painter_->InvalidateTree(*window);

  // Notifications follow the state change. WM_MOVE carries the client origin, which is the new
  // position plus the insets, and WM_SIZE carries the client size in 16-bit halves.
  TWindowPos pos{handle, old, next, flags};
  SendMessage(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  if (moved) {
    const TRect insets = window->Insets();
    SendMessage(handle, WM_MOVE, 0,
                PointToLParam({next.Left + insets.Left, next.Top + insets.Top}));
  }
  if (sized) {
    const TSize client = window->ClientSize();
    SendMessage(handle, WM_SIZE, SIZE_RESTORED,
                static_cast<LPARAM>(
                    MakeLong(static_cast<uint16_t>(client.cx), static_cast<uint16_t>(client.cy))));
  }
}

// WM_SHOWWINDOW comes before the change. Showing a top-level window raises it. Hiding releases
// capture, moves focus to the parent or to none, and hands activation to another window.
void TWindowSystem::ShowWindow(HWND handle, bool show) {
  TWindow* window = Find(handle);
  if (!window || window->Visible() == show) return;
  SendMessage(handle, WM_SHOWWINDOW, show);
  window = Find(handle);
  if (!window) return;
  if (show) {
    window->SetStyle(window->Style() | WS_VISIBLE);
    if (window->IsTopLevel()) {
      RaiseTopLevel(*window);
      backend_.SurfaceChanged(*window);
    }
    if (window->Showing()) painter_->InvalidateTree(*window);
    return;
  }
  const bool wasShowing = window->Showing();
  if (wasShowing && window->Parent()) {
    const TPoint origin = window->Parent()->ClientOriginInTopLevel();
    painter_->InvalidateArea(*window->TopLevel(), OffsetRect(window->Bounds(), origin.X, origin.Y));
  }
  window->SetStyle(window->Style() & ~WS_VISIBLE);
  if (capture_ && Find(capture_)->IsDescendantOf(window)) ReleaseCapture();
  if (focus_ && Find(focus_)->IsDescendantOf(window)) {
    const HWND parent = window->Parent() ? window->Parent()->Handle() : 0;
    SetFocus(parent);
  }
  if (window->IsTopLevel()) {
    backend_.SurfaceChanged(*window);
    if (active_ == handle) ActivateNextTopLevel(window);
  }
}

// Disabling releases capture and focus held anywhere in the window's subtree before WM_ENABLE goes
// out.
void TWindowSystem::EnableWindow(HWND handle, bool enable) {
  TWindow* window = Find(handle);
  if (!window || window->Enabled() == enable) return;
  window->SetStyle(enable ? window->Style() & ~WS_DISABLED : window->Style() | WS_DISABLED);
  if (!enable) {
    if (capture_ && Find(capture_)->IsDescendantOf(window)) ReleaseCapture();
    if (focus_ && Find(focus_)->IsDescendantOf(window)) SetFocus(0);
  }
  SendMessage(handle, WM_ENABLE, enable);
}

// The visibility bit is kept at first and changed afterwards through ShowWindow, so showing or
// hiding has its usual effects. The frame-change SetWindowPos recomputes the insets.
void TWindowSystem::SetStyle(HWND handle, uint32_t style, uint32_t exStyle) {
  TWindow* window = Find(handle);
  if (!window) return;
  const bool visible = window->Visible();
  window->SetStyle((style & ~WS_VISIBLE) | (window->Style() & WS_VISIBLE));
  window->SetExStyle(exStyle);
  SetWindowPos(handle, 0, {}, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  if (((style & WS_VISIBLE) != 0) != visible) ShowWindow(handle, (style & WS_VISIBLE) != 0);
}

// The old area is invalidated before the new shape applies, and the tree afterwards.
void TWindowSystem::SetWindowRegion(HWND handle, std::optional<TRegion> region) {
  TWindow* window = Find(handle);
  if (!window) return;
  if (window->Showing() && window->Parent()) {
    const TPoint origin = window->Parent()->ClientOriginInTopLevel();
    painter_->InvalidateArea(*window->TopLevel(), OffsetRect(window->Bounds(), origin.X, origin.Y));
  }
  window->SetShape(std::move(region));
  if (window->IsTopLevel()) backend_.SurfaceChanged(*window);
  if (window->Showing()) painter_->InvalidateTree(*window);
}

TPoint TWindowSystem::ClientToScreen(HWND handle, TPoint p) const {
  const TWindow* window = Find(handle);
  if (!window) return p;
  const TPoint o = window->ClientOriginOnScreen();
  return {p.X + o.X, p.Y + o.Y};
}

TPoint TWindowSystem::ScreenToClient(HWND handle, TPoint p) const {
  const TWindow* window = Find(handle);
  if (!window) return p;
  const TPoint o = window->ClientOriginOnScreen();
  return {p.X - o.X, p.Y - o.Y};
}

// Children are tried only when the point is in the client area, and before the window itself. A
// window answering HTTRANSPARENT, or destroyed during hit testing, returns 0, so the search goes
// on with the next sibling or top-level window.
HWND TWindowSystem::WindowFromPoint(TPoint screen, LRESULT* hitTest) {
  // Deepest first: a window answering HTTRANSPARENT lets the ones behind it answer.
  std::function<HWND(HWND)> search = [&](HWND handle) -> HWND {
    const TWindow* window = Find(handle);
    if (!window || !window->Visible() || !window->ContainsScreenPoint(screen)) return 0;
    const TPoint clientOrigin = window->ClientOriginOnScreen();
    const TSize clientSize = window->ClientSize();
    if (Bounds(clientOrigin.X, clientOrigin.Y, clientSize.cx, clientSize.cy).Contains(screen)) {
      for (HWND child : HandlesOf(window->Children()))
        if (HWND found = search(child)) return found;
    }
    const LRESULT answer = SendMessage(handle, WM_NCHITTEST, 0, PointToLParam(screen));
    if (answer == HTTRANSPARENT || !Find(handle)) return 0;
    if (hitTest) *hitTest = answer;
    return handle;
  };
  for (HWND top : HandlesOf(topLevels_))
    if (HWND found = search(top)) return found;
  if (hitTest) *hitTest = HTNOWHERE;
  return 0;
}

}  // namespace vcl
