#include "platform/ui/docking.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/exceptions.h"
#include "platform/ui/docking_drag.h"
#include "platform/ui/docking_float.h"
#include "platform/ui/frame/system_metrics.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

bool PastDragThreshold(TPoint from, TPoint to) {
  return std::abs(to.X - from.X) > GetSystemMetrics(SM_CXDRAG) ||
         std::abs(to.Y - from.Y) > GetSystemMetrics(SM_CYDRAG);
}

}  // namespace

TDockClient::TDockClient(TControl& self) : self_(self) {
  hook_ = self_.AddWindowHook([this](TMessage& m, const TWndMethod& next) { Hook(m, next); });
}

TDockClient::~TDockClient() {
  self_.RemoveWindowHook(hook_);
  if (runningDrag_) EndDragOfFreedControl(*runningDrag_);
  TDockFloatForm* window = floatWindow_.Get();
  if (!window) return;
  window->OnCaptionDblClick = nullptr;
  // A window freeing its children is freeing this control; otherwise the empty window goes
  // once the messages already queued are handled, since one of them may be its own.
  if (window->ComponentState().Contains(csDestroying)) return;
  if (!TWindowSystem::CurrentOrNull() || !window->HandleAllocated()) {
    // Without a display no message of the window's own is on its way; it must not take this
    // control, which is being freed, along.
    window->RemoveControl(&self_);
    delete window;
    return;
  }
  window->Hide();
  window->Release();
}

bool TDockClient::Floating() const {
  const TDockFloatForm* window = floatWindow_.Get();
  return window && self_.Parent() == window;
}

void TDockClient::SetFloatCaption(const String& value) {
  floatCaption_ = value;
  UpdateFloatCaption();
}

TDockFloatForm* TDockClient::FloatWindow() const {
  return floatWindow_.Get();
}

TWinControl* TDockClient::LastDockSite() const {
  return lastSite_.Get();
}

void TDockClient::ManualFloat() {
  ManualFloat(self_.ClientToScreen({0, 0}));
}

void TDockClient::ManualFloat(TPoint screen) {
  TDragDockObject drag = DragObjectAt(screen);
  FloatAt(screen, drag);
}

void TDockClient::ManualDock(TWinControl* site) {
  ManualDock(site, site && site == lastSite_.Get() ? lastPos_ : TPoint{});
}

void TDockClient::ManualDock(TWinControl* site, TPoint at) {
  if (!site) throw EInvalidOperation(u"Control '" + self_.Name() + u"' needs a site to dock on");
  TDragDockObject drag = DragObjectAt(site->ClientToScreen(at));
  DockOn(*site, at, drag);
}

TDragDockObject TDockClient::DragObjectAt(TPoint screen) const {
  TDragDockObject drag;
  drag.Control = &self_;
  drag.DragPos = screen;
  drag.DockRect = Bounds(screen.X, screen.Y, self_.Width(), self_.Height());
  return drag;
}

void TDockClient::Hook(TMessage& message, const TWndMethod& next) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const TLiveness::TWatch alive = self_.Watch();
      next(message);
      if (!alive || !dockable_ || self_.ComponentState().Contains(csDesigning)) return;
      pressed_ = true;
      pressPos_ = self_.ClientToScreen(LParamToPoint(message.LParam));
      // Moves past the control's edge must still reach it to start the drag.
      tookCapture_ = !self_.MouseCapture();
      if (tookCapture_) self_.SetMouseCapture(true);
      return;
    }
    case WM_MOUSEMOVE: {
      if (!(message.WParam & MK_LBUTTON)) pressed_ = false;
      const TPoint pointer = self_.ClientToScreen(LParamToPoint(message.LParam));
      if (!pressed_ || !dockable_ || !PastDragThreshold(pressPos_, pointer)) break;
      pressed_ = false;
      tookCapture_ = false;
      // The drag holds the mouse until it ends; a handler on the way may free the control,
      // so nothing of it is touched afterwards.
      RunDockDrag(*this, pressPos_, pointer);
      return;
    }
    case WM_LBUTTONUP: {
      pressed_ = false;
      const bool release = tookCapture_;
      tookCapture_ = false;
      const TLiveness::TWatch alive = self_.Watch();
      next(message);
      if (alive && release && self_.MouseCapture()) self_.SetMouseCapture(false);
      return;
    }
    case WM_CANCELMODE:
    case CM_CANCELMODE:
      pressed_ = false;
      tookCapture_ = false;
      break;
    default:
      break;
  }
  next(message);
}

bool TDockClient::FireStartDock(TDragDockObject& drag) {
  return FireEventOf(self_, OnStartDock, &self_, &drag);
}

bool TDockClient::FireEndDock(TObject* target, TPoint at) {
  return FireEventOf(self_, OnEndDock, &self_, target, at.X, at.Y);
}

bool TDockClient::DockOn(TWinControl& site, TPoint at, TDragDockObject& drag) {
  const TLiveness::TWatch alive = self_.Watch();
  TDockFloatForm* window = floatWindow_.Get();
  const bool wasFloating = Floating();
  self_.SetParent(&site);
  const TRect client = site.ClientRect();
  const int left = std::max(0, std::min(at.X, client.Width() - self_.Width()));
  const int top = std::max(0, std::min(at.Y, client.Height() - self_.Height()));
  self_.SetBounds(left, top, self_.Width(), self_.Height());
  if (wasFloating) window->Hide();
  drag.DragTarget = &site;
  const TPoint pointer = site.ScreenToClient(drag.DragPos);
  // Freeing the site frees the control on it.
  if (!FireEventOf(site, site.OnDockDrop, &site, &drag, pointer.X, pointer.Y) || !alive)
    return false;
  return FireEndDock(&site, {self_.Left(), self_.Top()});
}

bool TDockClient::FloatAt(TPoint screen, TDragDockObject& drag) {
  const bool wasFloating = Floating();
  TDockFloatForm& window = wasFloating ? *floatWindow_.Get() : FloatWindowOnForm();
  if (!wasFloating) {
    lastSite_.Set(self_.Parent());
    lastPos_ = {self_.Left(), self_.Top()};
  }
  window.Hold(self_, screen);
  UpdateFloatCaption();
  drag.DragTarget = nullptr;
  // Freeing the float window frees the control in it.
  if (!wasFloating && !FireEventOf(self_, OnFloat, &self_)) return false;
  return FireEndDock(&window, {self_.Left(), self_.Top()});
}

void TDockClient::DockBack() {
  TWinControl* site = lastSite_.Get();
  if (site && Floating()) ManualDock(site, lastPos_);
}

TDockFloatForm& TDockClient::FloatWindowOnForm() {
  TCustomForm* form = GetParentForm(&self_, false);
  if (!form)
    throw EInvalidOperation(u"Control '" + self_.Name() + u"' is on no form to float from");
  TDockFloatForm* window = floatWindow_.Get();
  if (window && window->Owner() != form) {
    // Made on another form, hidden and empty now; it may be handling a message of its own.
    window->OnCaptionDblClick = nullptr;
    window->Release();
    window = nullptr;
  }
  if (!window) {
    window = CreateForm<TDockFloatForm>(form);
    window->OnCaptionDblClick = [this](TObject*) { DockBack(); };
    floatWindow_.Set(window);
  }
  return *window;
}

void TDockClient::UpdateFloatCaption() {
  if (TDockFloatForm* window = floatWindow_.Get())
    window->SetCaption(floatCaption_.empty() ? self_.Caption() : floatCaption_);
}

}  // namespace vcl
