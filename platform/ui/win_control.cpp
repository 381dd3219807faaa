/*
 * Implements the control that owns a window. It keeps its children in a back-to-front list and
 * keeps its windowed children in a separate tab list. It passes property changes down to the
 * children as CM_PARENT messages, and it paints its windowless children itself after PaintWindow.
 * Messages enter through MainWndProc, which records the handle on WM_NCCREATE and hands exceptions
 * to the application. WndProc first diverts mouse messages to a graphic child, and Dispatch then
 * handles painting, bounds, focus and keys, and reflects child-window notifications back to those
 * children as CN_ messages. Several loops watch liveness because a handler may free this control
 * or a child partway through.
 */
#include "platform/ui/win_control.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/control_capture.h"
#include "platform/ui/control_kind.h"
#include "platform/ui/default_window_proc.h"
#include "platform/ui/form.h"
#include "platform/ui/surface_identity.h"
#include "platform/ui/window_system.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TWinControl, TControl)

VCL_PUBLISH(TWinControl, p) {
  using W = TWinControl;
  // Each Default matches the initial value of the field behind it in the header: ctl3D_ and
  // parentCtl3D_ true, tabStop_ and dockSite_ false, storedTabOrder_ -1.
  p.Bool(u"Ctl3D", &W::Ctl3D, &W::SetCtl3D).Default(true);
  p.Bool(u"ParentCtl3D", &W::ParentCtl3D, &W::SetParentCtl3D).Default(true);
  p.Bool(u"DockSite", &W::DockSite, &W::SetDockSite).Default(false);
  p.Bool(u"ParentBackground", &W::ParentBackground, &W::SetParentBackground).Default(false);
  p.Int(u"TabOrder", &W::TabOrder, &W::SetTabOrder).Default(-1);
  p.Bool(u"TabStop", &W::TabStop, &W::SetTabStop).Default(false);
  p.Event(u"OnDockDrop", &W::OnDockDrop);
  p.Event(u"OnDockOver", &W::OnDockOver);
  p.Event(u"OnEnter", &W::OnEnter);
  p.Event(u"OnExit", &W::OnExit);
  p.Event(u"OnKeyDown", &W::OnKeyDown);
  p.Event(u"OnKeyPress", &W::OnKeyPress);
  p.Event(u"OnKeyUp", &W::OnKeyUp);
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  Destroying();
  // RemoveControl skips the form notice, CM_CONTROLCHANGE and Realign while this control's state
  // contains csDestroying, so the form hears of the removal once, here, for this control.
  if (TCustomForm* form = GetParentForm(this)) form->ControlRemoving(this);
  DestroyHandle();
  // Children go with their parent.
  while (!controls_.empty()) {
    // Taking the last child makes each erase cheap, and RemoveControl runs before delete, so the
    // child's own destructor finds its parent already cleared.
    TControl* child = controls_.back();
    RemoveControl(child);
    delete child;
  }
}

// Null when no window system is open or no handle exists yet; ClientRect, ClientOrigin and the
// painting calls then fall back or do nothing.
TWindow* TWinControl::Window() const {
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  return system && handle_ ? system->Find(handle_) : nullptr;
}

// Null for a handle the window system does not know or for a window without a control.
TWinControl* FindControl(HWND handle) {
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  TWindow* window = system ? system->Find(handle) : nullptr;
  return window ? window->Control() : nullptr;
}

// ---- Children ----

void TWinControl::InsertControl(TControl* control) {
  // The parent is set before the notices, so a handler such as CM_PARENTCTL3DCHANGED, which reads
  // Parent()->Ctl3D(), already finds this control.
  control->parent_ = this;
  controls_.push_back(control);
  auto* windowed = AsWinControl(control);
  // Only windowed children join the tab list, and they are appended at the end.
  if (windowed) tabList_.push_back(windowed);
  control->Perform(CM_PARENTCOLORCHANGED);
  control->Perform(CM_PARENTFONTCHANGED);
  control->Perform(CM_PARENTSHOWHINTCHANGED);
  if (windowed) windowed->Perform(CM_PARENTCTL3DCHANGED);
  // WParam carries the child; LParam is 1 for an insertion and 0 for a removal.
  Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(control), 1);
  control->UpdateAnchorRules();
  // Without a handle on this control the child's window waits; with one, the child is shown or
  // hidden to match Visible, and the stacking of windows follows the list order.
  if (windowed && handle_) {
    windowed->UpdateControlState();
    SyncChildZOrder();
  }
  AlignControl(control);
  control->Invalidate();
}

void TWinControl::RemoveControl(TControl* control) {
  // A control with another parent, or none, is ignored, so removing it twice does nothing.
  if (control->parent_ != this) return;
  if (!ComponentState().Contains(csDestroying))
    if (TCustomForm* form = GetParentForm(this)) form->ControlRemoving(control);
  auto* windowed = AsWinControl(control);
  // The capture is released when the child holds it or, for a windowed child, when anything inside
  // it does, so no capture points at a detached control.
  if (TControl* captured = GetCaptureControl();
      captured && (captured == control || (windowed && windowed->ContainsControl(captured))))
    SetCaptureControl(nullptr);
  // The child's window goes before the child leaves the lists.
  if (windowed) windowed->DestroyHandle();
  control->InvalidateControl(control->Visible(), false);
  // Children mostly go last first, so both searches start at the end.
  if (const auto found = std::find(controls_.rbegin(), controls_.rend(), control);
      found != controls_.rend())
    controls_.erase(std::next(found).base());
  // By address: a child being destroyed is no longer of a windowed class.
  if (const auto found = std::find_if(tabList_.rbegin(), tabList_.rend(),
                                      [control](const TWinControl* child) {
                                        return static_cast<const TControl*>(child) == control;
                                      });
      found != tabList_.rend())
    tabList_.erase(std::next(found).base());
  control->parent_ = nullptr;
  // While this control is being destroyed, no notice and no realignment take place.
  if (!ComponentState().Contains(csDestroying)) {
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(control), 0);
    Realign();
  }
}

// Walks up the parent chain from control. The result is true when the walk reaches this control,
// and false for null.
bool TWinControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled, bool allowWinControls) const {
  // A child is hit when it is visible, when it is enabled or allowDisabled is set, when its bounds
  // hold p, and when its CM_HITTEST answers nonzero for the point relative to its own origin. For
  // example, p (50,30) on a child at (40,20) is asked about (10,10).
  const auto hits = [&](TControl* c) {
    if (!c->Visible() || (!allowDisabled && !c->Enabled())) return false;
    if (!c->BoundsRect().Contains(p)) return false;
    return c->Perform(CM_HITTEST, 0, PointToLParam({p.X - c->Left(), p.Y - c->Top()})) != 0;
  };
  // Windows lie above the graphic controls painted on this one.
  if (allowWinControls)
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
      if (AsWinControl(*it) && hits(*it)) return *it;
  // The walk goes in reverse because the end of the list is the front, so the first hit is the
  // topmost one.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
    if (!AsWinControl(*it) && hits(*it)) return *it;
  return nullptr;
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& proc,
                              TComponent* root) const {
  // Only children owned by root are reported; the base class then adds what it reports.
  for (TControl* control : controls_) {
    if (control->Owner() == root) proc(control);
  }
  TControl::GetChildren(proc, root);
}

void TWinControl::Broadcast(TMessage& message) {
  // A copy is iterated because a handler may insert or remove children. A child missing from the
  // live list is skipped, and the first nonzero Result ends the loop and stays in message.
  const std::vector<TControl*> children = controls_;
  for (TControl* child : children) {
    if (std::find(controls_.begin(), controls_.end(), child) == controls_.end()) continue;
    child->Perform(message);
    if (message.Result != 0) return;
  }
}

void TWinControl::NotifyControls(UINT msg) {
  TMessage message{msg, 0, 0, 0};
  Broadcast(message);
}

// ---- Bounds ----

void TWinControl::BoundsChanged(bool sized) {
  // With a window, the new bounds are only passed to it. Without one, only a change of size
  // realigns the children here.
  if (handle_) {
    TWindowSystem::Current().SetWindowPos(handle_, 0, BoundsRect(), SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (sized) {
    Realign();
  }
}

TRect TWinControl::ClientRect() const {
  if (const TWindow* window = Window()) {
    const TSize size = window->ClientSize();
    return Rect(0, 0, size.cx, size.cy);
  }
  return TControl::ClientRect();
}

TPoint TWinControl::ClientOrigin() const {
  if (const TWindow* window = Window()) return window->ClientOriginOnScreen();
  return TControl::ClientOrigin();
}

bool TWinControl::Showing() const {
  const TWindow* window = Window();
  return window && window->Showing();
}

void TWinControl::WindowPosChanged(TMessage& message) {
  const TWindowPos& pos = *reinterpret_cast<const TWindowPos*>(message.LParam);
  // Bounds equal to BoundsRect are ignored, so bounds this control gave its window are not applied
  // twice.
  if (pos.NewBounds == BoundsRect()) return;
  // Only the size counts here. A move from (10,10) to (20,10) at equal size requests alignment but
  // does not call Resize.
  const bool sized = pos.NewBounds.Width() != Width() || pos.NewBounds.Height() != Height();
  SetBoundsFields(pos.NewBounds);
  UpdateAnchorRules();
  RequestAlign();
  if (sized) Resize();
}

// ---- Painting ----

void TWinControl::Invalidate() {
  if (TWindow* window = Window())
    TWindowSystem::Current().Painter().Invalidate(*window, nullptr,
                                                  !ControlStyle().Contains(csOpaque));
}

void TWinControl::Update() {
  if (TWindow* window = Window()) TWindowSystem::Current().Painter().UpdateWindow(*window);
}

// Invalidate followed by Update makes the paint happen at once instead of waiting for the next
// paint pass.
void TWinControl::Repaint() {
  Invalidate();
  Update();
}

void TWinControl::PaintHandler(TCanvas& canvas) {
  // A paint handler may free this control.
  if (!Survives([&] { PaintWindow(canvas); })) return;
  // Painting nullptr draws every graphic child over what PaintWindow drew.
  PaintControls(canvas, nullptr);
}

// Empty here; each subclass draws its own content.
void TWinControl::PaintWindow(TCanvas&) {}

void TWinControl::EraseBackground(TCanvas& canvas) {
  TWinControl* parent = Parent();
  TWindow* window = Window();
  // This path needs ParentBackground, a parent and a window. Otherwise the client area is filled
  // with Color.
  if (ParentBackground() && parent && window) {
    // Paint the parent's background and content under this control, in its coordinates.
    const TRect insets = window->Insets();
    canvas.SaveState();
    // The origin is shifted by the control's position plus the window's insets, so the parent's
    // drawing lands under this client area. A control at (30,40) with 2-pixel insets shifts by
    // (-32,-42).
    canvas.MoveOrigin(-(Left() + insets.Left), -(Top() + insets.Top));
    // As messages, so that hooks on the parent (form backgrounds) paint what they paint.
    parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&canvas));
    // WM_PRINTCLIENT reaches only the parent's PaintWindow, so the parent's graphic children do
    // not show through.
    parent->Perform(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(&canvas));
    canvas.RestoreState();
    return;
  }
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(ClientRect());
}

void TWinControl::PaintControls(TCanvas& canvas, TControl* first) {
  // When first is not a child, find yields end and nothing is painted.
  auto it = first ? std::find(controls_.begin(), controls_.end(), first) : controls_.begin();
  // A copy, because painting can change the child list.
  const std::vector<TControl*> children(it, controls_.end());
  // A child's paint handler may free this control or a later child.
  const TLiveness::TWatch alive = Watch();
  std::vector<TLiveness::TWatch> present;
  present.reserve(children.size());
  // One watch per child is taken before any painting, so a child freed by an earlier child's
  // handler is skipped.
  for (TControl* child : children) present.push_back(child->Watch());
  const TRect clip = canvas.ClipRect();
  // The loop stops as soon as this control itself has been freed.
  for (size_t i = 0; i < children.size() && alive; ++i) {
    TControl* child = children[i];
    // Windowed children paint in their own windows.
    if (!present[i] || AsWinControl(child) || !child->Visible()) continue;
    if (IntersectRect(child->BoundsRect(), clip).IsEmpty()) continue;
    canvas.SaveState();
    canvas.MoveOrigin(child->Left(), child->Top());
    // Each child draws at its own origin, clipped to its own size. The state is restored so the
    // next child starts clean.
    canvas.IntersectClipRect(Rect(0, 0, child->Width(), child->Height()));
    child->Perform(WM_PAINT, reinterpret_cast<WPARAM>(&canvas));
    canvas.RestoreState();
  }
}

// ---- Z-order ----

void TWinControl::SetZOrder(bool topMost) {
  TControl::SetZOrder(topMost);
  // Without a handle only the base class's ordering applies. With one, a child window follows its
  // parent's list, while a parentless window goes to the top or bottom of the display.
  if (!handle_) return;
  if (Parent())
    Parent()->SyncChildZOrder();
  else
    TWindowSystem::Current().SetWindowPos(handle_, topMost ? HWND_TOP : HWND_BOTTOM, {},
                                          SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWinControl::SyncChildZOrder() {
  TWindow* window = Window();
  if (!window) return;
  TWindowSystem& system = TWindowSystem::Current();
  // The back-to-front list is walked in reverse to build the windows front first. Children without
  // a handle are left out.
  std::vector<TWindow*> frontFirst;
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
    if (auto* child = AsWinControl(*it); child && child->handle_)
      frontFirst.push_back(system.Find(child->handle_));
  // The window tree is repainted only when ReorderChildren reports a change and the window is
  // showing.
  if (window->ReorderChildren(frontFirst) && window->Showing())
    system.Painter().InvalidateTree(*window);
}

// ---- Messages ----

void TWinControl::MainWndProc(TMessage& message) {
  // The window announces its handle before anything else reaches it.
  if (message.Msg == WM_NCCREATE && !handle_) handle_ = message.WParam;
  // Any std::exception from handling goes to the application. Without an Application object it
  // propagates to the caller.
  try {
    DeliverMessage(message);
  } catch (const std::exception&) {
    if (!Application) throw;
    Application->HandleException(this);
  }
}

bool TWinControl::RouteMouseToGraphicChild(TMessage& message) {
  // Only messages from WM_MOUSEFIRST to WM_MBUTTONDBLCLK are routed; any other message returns
  // false and is left untouched.
  if (message.Msg < WM_MOUSEFIRST || message.Msg > WM_MBUTTONDBLCLK) return false;
  TWindowSystem* system = TWindowSystem::CurrentOrNull();
  TControl* target = nullptr;
  // While this window holds the capture, the graphic child holding the control capture gets the
  // message wherever the pointer is. Otherwise the front-most enabled graphic child under the
  // pointer gets it.
  if (system && handle_ && system->Capture() == handle_) {
    TControl* captured = GetCaptureControl();
    if (captured && captured != this && captured->Parent() == this) target = captured;
  } else {
    target = ControlAtPos(LParamToPoint(message.LParam), false);
  }
  // Without a target the message takes the normal path through this control.
  if (!target) return false;
  const TPoint p = LParamToPoint(message.LParam);
  // The coordinates become the child's own: (50,30) for a child at (40,20) arrives as (10,10). The
  // child's Result is copied back.
  TMessage forwarded{message.Msg, message.WParam,
                     PointToLParam({p.X - target->Left(), p.Y - target->Top()}), 0};
  target->Perform(forwarded);
  message.Result = forwarded.Result;
  return true;
}

namespace {

// Windowless children hear of a theme switch through their parent, since the switch reaches
// windows only; the window then repaints in the new look, its windowless children with it.
void TellGraphicChildrenOfTheme(TWinControl& parent) {
  // The graphic children are listed first, so a child added by a handler does not get the message.
  std::vector<TControl*> graphic;
  for (int i = 0; i < parent.ControlCount(); ++i)
    if (AsWinControl(parent.Controls(i)) == nullptr) graphic.push_back(parent.Controls(i));
  const TLiveness::TWatch alive = parent.Watch();
  for (TControl* child : graphic) {
    bool stillChild = false;  // compared, never followed: a handler may have freed it
    for (int i = 0; i < parent.ControlCount() && !stillChild; ++i)
      stillChild = parent.Controls(i) == child;
    if (!stillChild) continue;
    child->Perform(WM_THEMECHANGED);
    // The loop stops when a handler has freed the parent.
    if (!alive) return;
  }
  if (parent.HandleAllocated()) parent.Invalidate();
}

}  // namespace

void TWinControl::WndProc(TMessage& message) {
  if (RouteMouseToGraphicChild(message)) return;
  // The watch keeps a control that was freed while handling the message from passing on the theme
  // notice.
  const TLiveness::TWatch alive = Watch();
  TControl::WndProc(message);
  if (message.Msg == WM_THEMECHANGED && alive) TellGraphicChildrenOfTheme(*this);
}

bool TWinControl::DoControlMsg(HWND child, TMessage& message) {
  TWinControl* control = FindControl(child);
  // Returns false when no control owns the handle or when it is this control's own, so this
  // control handles the message normally.
  if (!control || control == this) return false;
  // The message number becomes CN_BASE plus the original one, and the child's Result is written
  // back.
  message.Result = control->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
  return true;
}

void TWinControl::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      // Text queries are answered by TControl even when there is a window.
      return TControl::DefaultHandler(message);
    default:
      break;
  }
  // Everything else goes to the system's default procedure while there is a window.
  if (handle_)
    DefWindowProc(handle_, message);
  else
    TControl::DefaultHandler(message);
}

void TWinControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      // WParam carries the canvas; a zero WParam paints nothing.
      if (message.WParam) PaintHandler(*reinterpret_cast<TCanvas*>(message.WParam));
      return;
    case WM_ERASEBKGND:
      if (message.WParam) EraseBackground(*reinterpret_cast<TCanvas*>(message.WParam));
      // Result 1 reports the background as erased, even when no canvas came with the message.
      message.Result = 1;
      return;
    case WM_PRINTCLIENT:
      if (message.WParam) PaintWindow(*reinterpret_cast<TCanvas*>(message.WParam));
      return;
    case WM_SIZE:
      Realign();
      return;
    case WM_WINDOWPOSCHANGED:
      WindowPosChanged(message);
      return;
    case WM_NCDESTROY:
      // The window is gone, so the handle is forgotten and HandleAllocated turns false.
      handle_ = 0;
      return;
    case WM_SETFOCUS:
      if (TCustomForm* form = GetParentForm(this)) form->SetFocusedControl(this);
      return;
    case WM_CANCELMODE:
      // A graphic child of this control that holds the capture gets CM_CANCELMODE; the message
      // then continues to TControl::Dispatch.
      if (TControl* captured = GetCaptureControl();
          captured && captured != this && captured->Parent() == this)
        captured->Perform(CM_CANCELMODE);
      break;
    case WM_CAPTURECHANGED:
      // Another window took the mouse from a graphic child that held it through this one.
      if (TControl* captured = GetCaptureControl(); captured && captured != this &&
                                                    captured->Parent() == this &&
                                                    static_cast<HWND>(message.LParam) != handle_)
        captured->Perform(CM_CANCELMODE);
      break;
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      // The sender's window is in LParam. Reflected messages stop here, and the rest fall through
      // to TControl.
      if (DoControlMsg(static_cast<HWND>(message.LParam), message)) return;
      break;
    case WM_NOTIFY:
      if (message.LParam &&
          DoControlMsg(reinterpret_cast<const TNMHdr*>(message.LParam)->hwndFrom, message))
        return;
      break;
    case WM_DRAWITEM:
      if (message.LParam &&
          DoControlMsg(reinterpret_cast<const TDrawItemStruct*>(message.LParam)->hwndItem, message))
        return;
      break;
    case WM_MEASUREITEM:
      if (message.LParam &&
          DoControlMsg(reinterpret_cast<const TMeasureItemStruct*>(message.LParam)->CtlID, message))
        return;
      break;
    // Repaints, then tells each child that the parent's colour changed.
    case CM_COLORCHANGED:
      Invalidate();
      NotifyControls(CM_PARENTCOLORCHANGED);
      return;
    case CM_FONTCHANGED:
      Invalidate();
      NotifyControls(CM_PARENTFONTCHANGED);
      return;
    case CM_SHOWHINTCHANGED:
      NotifyControls(CM_PARENTSHOWHINTCHANGED);
      return;
    case CM_CTL3DCHANGED:
      Invalidate();
      NotifyControls(CM_PARENTCTL3DCHANGED);
      return;
    case CM_PARENTCTL3DCHANGED:
      // Follows the parent only while ParentCtl3D is set and only on a real change.
      // CM_CTL3DCHANGED then passes the value on to this control's children.
      if (parentCtl3D_ && Parent() && ctl3D_ != Parent()->Ctl3D()) {
        ctl3D_ = Parent()->Ctl3D();
        Perform(CM_CTL3DCHANGED);
      }
      return;
    case CM_ENABLEDCHANGED:
      if (handle_) TWindowSystem::Current().EnableWindow(handle_, Enabled());
      Invalidate();
      return;
    case CM_VISIBLECHANGED:
      UpdateControlState();
      return;
    case CM_TEXTCHANGED:
      if (TWindow* window = Window()) {
        window->SetText(Text());
        // A top-level window's text is its title in task bars and switchers.
        TellIdentityChanged(*window);
      }
      Invalidate();
      return;
    case CM_RECREATEWND:
      RecreateNow();
      return;
    case CM_DIALOGCHAR: {
      // Children of a client area clipped to nothing are out of sight: no accelerator of
      // theirs applies.
      TRect area = ClientRect();
      AdjustClientRect(area);
      if (!area.IsEmpty()) Broadcast(message);
      return;
    }
    // These go to each child in turn until one answers nonzero.
    case CM_DIALOGKEY:
    case CM_FOCUSCHANGED:
      Broadcast(message);
      return;
    case CM_CHILDKEY:
      // Passed up one parent at a time; at a control without a parent it ends unanswered.
      if (Parent()) Parent()->Perform(message);
      return;
    case CM_ENTER:
      DoEnter();
      return;
    case CM_EXIT:
      DoExit();
      return;
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
      HandleKeyDownSpecial(message);
      return;
    case CN_CHAR:
      HandleDialogChar(message, true);
      return;
    case CN_SYSCHAR:
      HandleDialogChar(message, false);
      return;
    // A key handler may free this control; the key then counts as used.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // When Survives is false the handler freed this control, and nothing touches it again. A key
      // left unused falls through to TControl::Dispatch.
      if (bool used = false; !Survives([&] { used = DoKeyDown(message); }) || used) return;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (bool used = false; !Survives([&] { used = DoKeyUp(message); }) || used) return;
      break;
    case WM_CHAR:
      if (bool used = false; !Survives([&] { used = DoKeyPress(message); }) || used) return;
      break;
    default:
      break;
  }
  // Every case that breaks instead of returning ends here.
  TControl::Dispatch(message);
}

}  // namespace vcl
