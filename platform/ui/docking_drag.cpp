/*
 * Runs one mouse dock drag for a TDockClient; TDockDrag lives on the stack for that drag only. It
 * shows a TDockOutline and runs a tracking loop with the outline's window holding the mouse. Each
 * move finds the dock site under the pointer, tells a site it leaves, and asks the new one through
 * OnDockOver whether it accepts, which sets the outline's width. Button up docks the control on an
 * accepting site or floats it; Escape or a lost capture leaves it in place. Any handler may free
 * the control, so each step checks the watch, and runningDrag_ lets the client's destructor end
 * the loop.
 */
#include "platform/ui/docking_drag.h"

#include <memory>
#include <optional>

#include "platform/ui/docking.h"
#include "platform/ui/docking_outline.h"
#include "platform/ui/frame/tracking_loop.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace vcl {

class TDockDrag {
 public:
  TDockDrag(TDockClient& client, TPoint press)
      : client_(client),
        control_(client.self_),
        alive_(control_.Watch()),
        system_(TWindowSystem::Current()) {
    // grab_ is the press less the control's screen top-left: a press at (150, 120) on a control at
    // (140, 110) gives (10, 10), so the pointer at (200, 200) puts the outline at (190, 190).
    const TPoint corner = control_.Parent()
                              ? control_.Parent()->ClientToScreen({control_.Left(), control_.Top()})
                              : control_.ClientToScreen({0, 0});
    grab_ = {press.X - corner.X, press.Y - corner.Y};
  }

  void Run(TPoint pointer);
  void ControlFreed();

 private:
  enum class TEnd { Cancelled, Dropped, ControlGone };

  TRect OutlineAt(TPoint pointer) const {
    return Bounds(pointer.X - grab_.X, pointer.Y - grab_.Y, control_.Width(), control_.Height());
  }
  // The innermost dock site under the pointer, never the control or a window inside it.
  TWinControl* SiteAt(TPoint pointer) const;
  // Each answers false when a handler freed the control.
  bool MoveTo(TPoint pointer);
  bool LeaveSite();
  bool AskSite(TWinControl& site, TDragState state, bool& accept);

  TDockClient& client_;
  TControl& control_;
  const TLiveness::TWatch alive_;
  TWindowSystem& system_;
  TPoint grab_;  // the press, from the control's top-left
  TDragDockObject drag_;
  TWatchedRef<TWinControl> site_;
  bool accepted_ = false;
  std::optional<TDockOutline> outline_;
};

void RunDockDrag(TDockClient& client, TPoint press, TPoint pointer) {
  // The temporary lives until Run returns, which covers the whole loop.
  TDockDrag(client, press).Run(pointer);
}

void EndDragOfFreedControl(TDockDrag& drag) {
  drag.ControlFreed();
}

// Called from the client's destructor while the loop runs.
void TDockDrag::ControlFreed() {
  // Without the capture the loop ends at once, whether or not input comes.
  if (outline_ && system_.Capture() == outline_->Handle()) system_.ReleaseCapture();
}

void TDockDrag::Run(TPoint pointer) {
  drag_.Control = &control_;
  drag_.DragPos = pointer;
  drag_.DockRect = OutlineAt(pointer);
  // OnStartDock may free the control; nothing has been set on it yet at that point.
  if (!client_.FireStartDock(drag_)) return;
  control_.SetControlState(control_.ControlState() + TControlState{csDocking});
  client_.runningDrag_ = this;
  // However the drag ends, a control that is still there forgets it.
  const std::unique_ptr<TDockDrag, void (*)(TDockDrag*)> running(this, [](TDockDrag* drag) {
    if (drag->alive_) drag->client_.runningDrag_ = nullptr;
  });
  outline_.emplace();
  // The first MoveTo asks the site under the starting pointer.
  if (!MoveTo(pointer)) return;

  TEnd end = TEnd::Cancelled;
  RunTrackingLoop(system_, outline_->Handle(), [&](const TMsg& msg) {
    // Messages handed on meanwhile (a timer's, say) may have freed the control.
    if (!alive_) {
      end = TEnd::ControlGone;
      return TTrackStep::Done;
    }
    switch (msg.message) {
      case WM_MOUSEMOVE:
        if (MoveTo(msg.pt)) return TTrackStep::Continue;
        end = TEnd::ControlGone;
        return TTrackStep::Done;
      case WM_LBUTTONUP:
        end = MoveTo(msg.pt) ? TEnd::Dropped : TEnd::ControlGone;
        return TTrackStep::Done;
      case WM_KEYDOWN:
        // Escape leaves end at Cancelled.
        return msg.wParam == VK_ESCAPE ? TTrackStep::Done : TTrackStep::Continue;
      default:
        return TTrackStep::Continue;
    }
  });
  // Another window taking the mouse ends the drag as Escape does.
  if (end == TEnd::ControlGone || !alive_) return;
  outline_.reset();
  control_.SetControlState(control_.ControlState() - TControlState{csDocking});

  if (end == TEnd::Cancelled) {
    // Cancelled: the site is told it was left, then OnEndDock gets no target and the control's
    // place in its parent.
    if (LeaveSite()) client_.FireEndDock(nullptr, {control_.Left(), control_.Top()});
  } else if (TWinControl* site = site_.Get(); site && accepted_) {
    // Docks at the outline's top-left in the site's client coordinates; DockOn keeps it inside the
    // site.
    client_.DockOn(*site, site->ScreenToClient(drag_.DockRect.TopLeft()), drag_);
  } else if (LeaveSite()) {
    // No accepting site: the control floats with its top-left at the outline's.
    client_.FloatAt(drag_.DockRect.TopLeft(), drag_);
  }
}

TWinControl* TDockDrag::SiteAt(TPoint pointer) const {
  // Set only for a windowed control, to skip sites inside it while walking up from the window
  // under the pointer.
  const auto* windowed = dynamic_cast<const TWinControl*>(&control_);
  for (TWinControl* w = FindControl(system_.WindowFromPoint(pointer)); w; w = w->Parent()) {
    if (windowed && windowed->ContainsControl(w)) continue;
    if (w->DockSite() && w->EnabledInTree() && w->Showing()) return w;
  }
  return nullptr;
}

bool TDockDrag::MoveTo(TPoint pointer) {
  drag_.DragPos = pointer;
  drag_.DockRect = OutlineAt(pointer);
  TDragState state = dsDragMove;
  TWinControl* site = SiteAt(pointer);
  if (site != site_.Get()) {
    if (!LeaveSite()) return false;
    // The left site's handler may have changed the windows.
    site = SiteAt(pointer);
    site_.Set(site);
    state = dsDragEnter;
  }
  accepted_ = false;
  if (site) {
    // OnDockOver gets accept as true; a handler refuses by setting it false.
    bool accept = true;
    if (!AskSite(*site, state, accept)) return false;
    // A site freed by its handler reads nullptr and so does not accept.
    accepted_ = accept && site_.Get();
  }
  drag_.DragTarget = accepted_ ? site_.Get() : nullptr;
  outline_->Show(drag_.DockRect, accepted_ ? TDockOutline::kDockWidth : TDockOutline::kFloatWidth);
  return true;
}

bool TDockDrag::LeaveSite() {
  TWinControl* site = site_.Get();
  // Cleared before the handler runs, so the drag has no site whatever it does.
  site_.Set(nullptr);
  accepted_ = false;
  bool ignored = false;
  return !site || AskSite(*site, dsDragLeave, ignored);
}

bool TDockDrag::AskSite(TWinControl& site, TDragState state, bool& accept) {
  const TPoint p = site.ScreenToClient(drag_.DragPos);
  // MoveTo sets DragTarget again after the ask.
  drag_.DragTarget = &site;
  FireEventOf(site, site.OnDockOver, &site, &drag_, p.X, p.Y, state, accept);
  // Answers for the control only; a freed site just reads nullptr in site_.
  return static_cast<bool>(alive_);
}

}  // namespace vcl
