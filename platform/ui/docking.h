#pragma once
// Docking of controls. A control that derives from TDockClient beside its control class can be
// dragged off its place: past the drag threshold an outline follows the pointer, and let go
// over a dock site (TWinControl::DockSite) the control docks there, elsewhere it floats in a
// window of its own that belongs to its form; Escape leaves it where it was. A double click on
// the float window's caption docks it back on the control it came from.

#include <optional>

#include "platform/base/component.h"
#include "platform/base/geometry.h"
#include "platform/base/liveness.h"
#include "platform/base/ustring.h"
#include "platform/ui/dock_types.h"
#include "platform/ui/window_hooks.h"

namespace vcl {

class TControl;
class TWinControl;
class TDockFloatForm;
class TDockDrag;

// What a dock drag and a dock tell the sites and the control, in screen coordinates.
class TDragDockObject {
 public:
  TControl* Control = nullptr;
  TRect DockRect;  // the outline: where the control would come to lie
  TPoint DragPos;  // the pointer
  // The site that takes the control when it is let go now; nullptr floats it.
  TWinControl* DragTarget = nullptr;
};

using TStartDockEvent = std::function<void(TObject* sender, TDragDockObject* dragObject)>;
// target is the site the control docked on, its float window, or nullptr when the drag was
// cancelled; x, y are the control's top-left in the target's client coordinates (in its
// parent's when cancelled).
using TEndDockEvent = std::function<void(TObject* sender, TObject* target, int x, int y)>;

// Calls a handler of sender's event, when one is set, and answers whether sender outlived it
// (sender's own FireEvent, for those who fire another component's events).
template <class Handler, class... Args>
bool FireEventOf(const TComponent& sender, const Handler& handler, Args&&... args) {
  if (!handler) return true;
  const TLiveness::TWatch alive = sender.Watch();
  const Handler running = handler;
  running(std::forward<Args>(args)...);
  return static_cast<bool>(alive);
}

// A component pointer that reads nullptr once the component is freed.
template <class T>
class TWatchedRef {
 public:
  void Set(T* target) {
    target_ = target;
    alive_.reset();
    if (target) alive_.emplace(target->Watch());
  }
  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }

 private:
  T* target_ = nullptr;
  std::optional<TLiveness::TWatch> alive_;
};

class TDockClient {
 public:
  TDockClient(const TDockClient&) = delete;
  TDockClient& operator=(const TDockClient&) = delete;

  // Whether the mouse may drag the control off its place; the Manual calls work either way.
  bool Dockable() const { return dockable_; }
  void SetDockable(bool value) { dockable_ = value; }
  // Whether the control lies in its float window.
  bool Floating() const;
  // The float window's caption; when blank, the control's caption.
  const String& FloatCaption() const { return floatCaption_; }
  void SetFloatCaption(const String& value);
  // The window the control floats in; nullptr until it first floats.
  TDockFloatForm* FloatWindow() const;
  // The windowed control the control left when it last began to float; nullptr when there is
  // none or it was freed.
  TWinControl* LastDockSite() const;

  // Floats the control where it stands, or with the float window's client area (the control,
  // at its size) at a screen point. Raises EInvalidOperation for a control on no form.
  void ManualFloat();
  void ManualFloat(TPoint screen);
  // Docks the control on site at a point of the site's client area, kept inside it; without a
  // point where it lay on that site when it last floated from it, else at the top-left.
  // Raises EInvalidOperation for no site or a site inside the control.
  void ManualDock(TWinControl* site);
  void ManualDock(TWinControl* site, TPoint at);

  TStartDockEvent OnStartDock;
  TEndDockEvent OnEndDock;
  TNotifyEvent OnFloat;

 protected:
  explicit TDockClient(TControl& self);
  ~TDockClient();

 private:
  friend class TDockDrag;

  void Hook(TMessage& message, const TWndMethod& next);
  // Each answers false when a handler freed the control.
  bool FireStartDock(TDragDockObject& drag);
  bool FireEndDock(TObject* target, TPoint at);
  bool DockOn(TWinControl& site, TPoint at, TDragDockObject& drag);
  bool FloatAt(TPoint screen, TDragDockObject& drag);
  void DockBack();
  // A float window on the control's form, made or kept.
  TDockFloatForm& FloatWindowOnForm();
  void UpdateFloatCaption();
  TDragDockObject DragObjectAt(TPoint screen) const;

  TControl& self_;
  TWindowHookId hook_ = 0;
  TDockDrag* runningDrag_ = nullptr;  // the mouse's drag while it runs
  bool dockable_ = true;
  String floatCaption_;
  TWatchedRef<TDockFloatForm> floatWindow_;
  TWatchedRef<TWinControl> lastSite_;
  TPoint lastPos_;
  // A left press that may become a drag, on screen; and whether this took the mouse for it.
  bool pressed_ = false;
  bool tookCapture_ = false;
  TPoint pressPos_;
};

}  // namespace vcl
