// Creating, destroying and re-creating the window of a windowed control.

#include "platform/base/exceptions.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace vcl {

// Creates the window on demand, so reading the handle may build the whole parent chain.
HWND TWinControl::Handle() {
  HandleNeeded();
  return handle_;
}

void TWinControl::HandleNeeded() {
  if (handle_) return;
  // Parents come first because CreateParams asks Parent()->Handle() for the window to create
  // inside.
  if (Parent()) Parent()->HandleNeeded();
  CreateHandle();
}

void TWinControl::CreateParams(TCreateParams& params) {
  params.Caption = Text();
  params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  if (tabStop_) params.Style |= WS_TABSTOP;
  if (!Enabled()) params.Style |= WS_DISABLED;
  params.X = Left();
  params.Y = Top();
  params.Width = Width();
  params.Height = Height();
  if (Parent()) {
    params.WndParent = Parent()->Handle();
  } else if (parentWindow_) {
    params.WndParent = parentWindow_;
  } else {
    // With neither a parent nor parentWindow_, the window becomes top level: WS_POPUP replaces
    // WS_CHILD.
    params.Style = (params.Style & ~WS_CHILD) | WS_POPUP;
  }
  if (ControlStyle().Contains(csDoubleClicks)) params.ClassStyle |= CS_DBLCLKS;
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if ((params.Style & WS_CHILD) && !params.WndParent)
    throw EInvalidOperation(u"Control '" + Name() + u"' has no parent window");
  // The visible bit is held back, so the window first shows after Realign has placed its children.
  const bool show = (params.Style & WS_VISIBLE) != 0;
  params.Style &= ~WS_VISIBLE;
  TWindowSystem& system = TWindowSystem::Current();
  // csCreating is set only around CreateWindow and is cleared before the failure check, so a throw
  // leaves it clear.
  SetControlState(ControlState() + TControlState{csCreating});
  handle_ = system.CreateWindow(
      params, [this](TMessage& m) { MainWndProc(m); }, this);
  SetControlState(ControlState() - TControlState{csCreating});
  if (!handle_) throw EOutOfResources(u"Error creating window");
  if (region_) system.SetWindowRegion(handle_, region_);
  Realign();
  if (show) system.ShowWindow(handle_, true);
}

void TWinControl::CreateHandle() {
  if (handle_) return;
  CreateWnd();
  // Children can only get their windows once this one exists.
  for (TWinControl* child : tabList_) child->UpdateControlState();
  SyncChildZOrder();
}

void TWinControl::DestroyWnd() {
  TWindowSystem::Current().DestroyWindow(handle_);
  handle_ = 0;
}

void TWinControl::DestroyHandle() {
  if (!handle_) return;
  SetControlState(ControlState() + TControlState{csDestroyingHandle});
  // Children lose their windows before their parent does, all under csDestroyingHandle.
  for (TWinControl* child : tabList_) child->DestroyHandle();
  DestroyWnd();
  SetControlState(ControlState() - TControlState{csDestroyingHandle});
}

// A hidden control hides any existing window but creates none. A visible control whose parent
// lacks a window waits. Otherwise the window is created and shown.
void TWinControl::UpdateControlState() {
  if (!Visible()) {
    if (handle_) TWindowSystem::Current().ShowWindow(handle_, false);
    return;
  }
  if (Parent() && !Parent()->HandleAllocated()) return;
  HandleNeeded();
  TWindowSystem::Current().ShowWindow(handle_, true);
}

void TWinControl::RecreateWnd() {
  if (handle_) Perform(CM_RECREATEWND);
}

void TWinControl::RecreateNow() {
  if (!handle_) return;
  TWindowSystem& system = TWindowSystem::Current();
  // Focus is remembered only when it lies within this control, and is restored only if that
  // control can still focus.
  TWinControl* focused = FindControl(system.Focus());
  if (focused && !ContainsControl(focused)) focused = nullptr;
  SetControlState(ControlState() + TControlState{csRecreating});
  DestroyHandle();
  HandleNeeded();
  SetControlState(ControlState() - TControlState{csRecreating});
  UpdateControlState();
  if (focused && focused->CanFocus()) system.SetFocus(focused->Handle());
}

void TWinControl::SetParentWindow(HWND window) {
  if (window == parentWindow_) return;
  // Only a parentless control drops its window, since only that case uses parentWindow_ in
  // CreateParams.
  if (!Parent()) DestroyHandle();
  parentWindow_ = window;
  UpdateControlState();
}

void TWinControl::SetWindowRegion(std::optional<TRegion> region) {
  // The region is kept even without a window; CreateWnd applies it later.
  region_ = std::move(region);
  if (handle_) TWindowSystem::Current().SetWindowRegion(handle_, region_);
}

void TWinControl::SetParent(TWinControl* parent) {
  if (parent == Parent()) return;
  // The window is re-created for its new place (child or top level) when it is next needed.
  DestroyHandle();
  TControl::SetParent(parent);
  UpdateControlState();
}

}  // namespace vcl
