/*
 * Shows balloon-shaped message hints at a screen point or at a control's centre. A window whose
 * hint has SetCapture on takes the mouse capture and closes on the first click, activation,
 * command or key. While any window holds the mouse, a single shared filter is chained in front of
 * the application's message handler to catch keys, and the previous handler is put back when the
 * last holder stops. TZKTMessageHint creates the windows, hides the earlier ones unless
 * AllowMultipleHints is on, and frees them by display order; each window deletes itself in
 * HideAndFree, with alive tokens guarding against handlers that free things.
 */
#include "dialogs/zkt_message_hint.h"

#include <algorithm>

#include "platform/base/published.h"
#include "platform/ui/application.h"
#include "platform/ui/control_capture.h"
#include "platform/ui/win_control.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTMessageHintWindow, TZKTShapeHintWindow)
VCL_IMPLEMENT_CLASS(TZKTMessageHint, TZKTCustomShapeHint)

namespace {

// Keys reach the focused control, never a hint: while hints hold the mouse the application's
// message filter watches for them. It is put back when the last holding hint ends, after the
// filter has finished running when it ends from inside it.
struct KeyWatch {
  // The handler that was there before, always called first.
  vcl::TMessageEvent previous;
  // The windows now holding the mouse, in the order they started.
  std::vector<TZKTMessageHintWindow*> windows;
  bool installed = false;
  bool running = false;
  // Set when the last holder stops while WatchKeys runs; the restore waits until it returns.
  bool restore_pending = false;
};
KeyWatch g_watch;

bool IsKeyMessage(unsigned msg) {
  return msg >= vcl::WM_KEYDOWN && msg <= vcl::WM_SYSKEYUP;
}

void RestoreFilter() {
  g_watch.installed = false;
  if (vcl::Application != nullptr) vcl::Application->OnMessage = std::move(g_watch.previous);
  g_watch.previous = nullptr;
}

// An unhandled key is marked handled and closes every holder. The loop walks a copy because
// CloseFromInput erases from the list, and it skips windows that closing an earlier one has
// already removed.
void WatchKeys(vcl::TMsg& msg, bool& handled) {
  g_watch.running = true;
  const vcl::TMessageEvent previous = g_watch.previous;
  if (previous) previous(msg, handled);
  if (!handled && IsKeyMessage(msg.message) && !g_watch.windows.empty()) {
    handled = true;
    const std::vector<TZKTMessageHintWindow*> holding = g_watch.windows;
    for (TZKTMessageHintWindow* window : holding) {
      if (std::ranges::find(g_watch.windows, window) != g_watch.windows.end()) {
        window->CloseFromInput();
      }
    }
  }
  g_watch.running = false;
  if (g_watch.restore_pending) {
    g_watch.restore_pending = false;
    if (g_watch.windows.empty()) RestoreFilter();
  }
}

// The filter is installed once, for the first holder; later holders only join the list. Without an
// application nothing is recorded.
void StartWatching(TZKTMessageHintWindow* window) {
  if (vcl::Application == nullptr) return;
  g_watch.windows.push_back(window);
  if (g_watch.installed) return;
  g_watch.previous = vcl::Application->OnMessage;
  vcl::Application->OnMessage = WatchKeys;
  g_watch.installed = true;
}

// Restoring while WatchKeys runs would replace the very handler that is executing, so it is
// deferred.
void StopWatching(TZKTMessageHintWindow* window) {
  std::erase(g_watch.windows, window);
  if (!g_watch.installed || !g_watch.windows.empty()) return;
  if (g_watch.running) {
    g_watch.restore_pending = true;
  } else {
    RestoreFilter();
  }
}

// Activation, commands, non-client mouse moves, every mouse button event and keys all end holding.
bool EndsHolding(unsigned msg) {
  switch (msg) {
    case vcl::WM_ACTIVATE:
    case vcl::WM_ACTIVATEAPP:
    case vcl::WM_COMMAND:
    case vcl::WM_NCMOUSEMOVE:
    case vcl::WM_LBUTTONDOWN:
    case vcl::WM_LBUTTONUP:
    case vcl::WM_LBUTTONDBLCLK:
    case vcl::WM_RBUTTONDOWN:
    case vcl::WM_RBUTTONUP:
    case vcl::WM_RBUTTONDBLCLK:
    case vcl::WM_MBUTTONDOWN:
    case vcl::WM_MBUTTONUP:
    case vcl::WM_MBUTTONDBLCLK:
      return true;
    default:
      return IsKeyMessage(msg);
  }
}

}  // namespace

// ---- TZKTMessageHintWindow

TZKTMessageHintWindow::TZKTMessageHintWindow(TComponent* owner, TZKTMessageHint* hint, bool custom)
    : TZKTShapeHintWindow(owner, hint, custom) {}

// Releases the capture and leaves the key watch in case the window is freed while holding.
TZKTMessageHintWindow::~TZKTMessageHintWindow() {
  StopHolding();
}

void TZKTMessageHintWindow::CreateParams(vcl::TCreateParams& params) {
  TZKTShapeHintWindow::CreateParams(params);
  params.Role = vcl::TWindowRole::Notification;
}

TZKTMessageHint* TZKTMessageHintWindow::MessageHint() const {
  return static_cast<TZKTMessageHint*>(HintComponent());
}

// Both are needed: turning SetCapture off later stops Dispatch from treating input as closing.
bool TZKTMessageHintWindow::HoldsMouse() const {
  return holding_ && MessageHint() != nullptr && MessageHint()->SetCapture();
}

// Safe to call twice; the capture is released only if this window still has it.
void TZKTMessageHintWindow::StopHolding() {
  if (!holding_) return;
  holding_ = false;
  StopWatching(this);
  if (vcl::GetCaptureControl() == this) vcl::SetCaptureControl(nullptr);
}

void TZKTMessageHintWindow::ActivateHint(const TRect& rect, const String& hint) {
  const std::weak_ptr<const int> alive = AliveToken();
  TZKTShapeHintWindow::ActivateHint(rect, hint);
  // An OnShow handler may have freed the window.
  if (alive.expired()) return;
  // Skipping an already holding window keeps a second activation from entering the watch list
  // twice.
  if (!Visible() || MessageHint() == nullptr || !MessageHint()->SetCapture() || holding_) return;
  holding_ = true;
  vcl::SetCaptureControl(this);
  StartWatching(this);
}

void TZKTMessageHintWindow::HideNotification() {
  StopHolding();
  TZKTShapeHintWindow::HideNotification();
}

void TZKTMessageHintWindow::CloseFromInput() {
  StopHolding();
  HideWindow();
}

// closing_ stops a nested call from a hide handler from hiding and deleting twice.
void TZKTMessageHintWindow::HideAndFree() {
  if (closing_) return;
  closing_ = true;
  const std::weak_ptr<const int> alive = AliveToken();
  // The notification is sent here rather than from inside the platform's hiding, so that a
  // handler may free anything, this window included.
  if (Shown()) HideNotification();
  if (alive.expired()) return;
  Hide();
  delete this;
}

// A closing message is swallowed, except a left-button press, which still reaches the base once
// the window has closed, if it is still alive.
void TZKTMessageHintWindow::Dispatch(vcl::TMessage& message) {
  if (HoldsMouse() && EndsHolding(message.Msg)) {
    const bool leftDown = message.Msg == vcl::WM_LBUTTONDOWN;
    const std::weak_ptr<const int> alive = AliveToken();
    CloseFromInput();
    if (!leftDown || alive.expired()) return;
  }
  TZKTShapeHintWindow::Dispatch(message);
}

// ---- TZKTMessageHint

VCL_PUBLISH(TZKTMessageHint, p) {
  p.Bool(u"AllowMultipleHints", &TZKTMessageHint::AllowMultipleHints,
         &TZKTMessageHint::SetAllowMultipleHints)
      .Default(false);
  p.Int(u"Distance", &TZKTMessageHint::Distance, &TZKTMessageHint::SetDistance).Default(1);
  p.Int(u"NoseAngleWidth", &TZKTMessageHint::NoseAngleWidth, &TZKTMessageHint::SetNoseAngleWidth)
      .Default(25);
  p.Int(u"NoseLength", &TZKTMessageHint::NoseLength, &TZKTMessageHint::SetNoseLength).Default(25);
  p.Int(u"NoseWidth", &TZKTMessageHint::NoseWidth, &TZKTMessageHint::SetNoseWidth).Default(25);
  p.Enum(u"Position", &TZKTMessageHint::Position, &TZKTMessageHint::SetPosition)
      .Default(hpAboveRight);
  p.Int(u"RoundRectWidth", &TZKTMessageHint::RoundRectWidth, &TZKTMessageHint::SetRoundRectWidth)
      .Default(18);
  p.Bool(u"SetCapture", &TZKTMessageHint::SetCapture, &TZKTMessageHint::SetSetCapture)
      .Default(true);
  p.Enum(u"Style", &TZKTMessageHint::Style, &TZKTMessageHint::SetStyle).Default(hsNoseRoundRect);
}

TZKTMessageHint::TZKTMessageHint(TComponent* owner) : TZKTCustomShapeHint(owner) {}

TZKTMessageHint::~TZKTMessageHint() {
  HideMessages(-1);
}

// Allowing several hints turns capture off at the same time.
void TZKTMessageHint::SetAllowMultipleHints(bool value) {
  allow_multiple_hints_ = value;
  if (value) set_capture_ = false;
}

// Custom windows have no owner; they are freed through HideAndFree.
TZKTBaseHintWindow* TZKTMessageHint::CreateCustomWindow() {
  return new TZKTMessageHintWindow(nullptr, this, true);
}

TZKTBaseHintWindow* TZKTMessageHint::CreateTooltipWindow(TComponent* owner) {
  return new TZKTMessageHintWindow(owner, this, false);
}

void TZKTMessageHint::ShowMessage(const String& msg, int x, int y, const String& title,
                                  TColor color, TZKTHintIconType icon, int displayOrder) {
  if (!allow_multiple_hints_) HideMessages(-1);
  auto* window = static_cast<TZKTMessageHintWindow*>(CreateCustomWindow());
  window->SetTitle(title);
  if (color != vcl::clNone) window->SetHintColor(color);
  window->SetIconType(icon);
  window->SetDisplayOrder(displayOrder);
  if (allow_multiple_hints_) window->SetTag(static_cast<intptr_t>(Windows().size()) - 1);
  window->SetOrigin({x, y});
  // The size is worked out at the origin, then moved to x, y.
  const TRect r = window->CalcHintRect(RealMaxWidth(), msg);
  window->ActivateHint(vcl::OffsetRect(r, x, y), msg);
}

void TZKTMessageHint::ShowControlMessage(const String& msg, vcl::TControl* control,
                                         const String& title, TColor color, TZKTHintIconType icon,
                                         int displayOrder) {
  // Needs a visible control with a parent; otherwise nothing is shown.
  if (control == nullptr || !control->Visible() || control->Parent() == nullptr) return;
  // The centre is taken in the parent's client coordinates, then turned into screen coordinates.
  // Example: Left 10 and Width 80 give x 50.
  const vcl::TPoint centre = control->Parent()->ClientToScreen(
      {control->Left() + control->Width() / 2, control->Top() + control->Height() / 2});
  // An empty message falls back to the control's own hint.
  ShowMessage(msg.empty() ? control->Hint() : msg, centre.X, centre.Y, title, color, icon,
              displayOrder);
}

void TZKTMessageHint::HideMessages(int displayOrder) {
  // Handlers of the hide notification may show, hide or free hints: walk a snapshot and
  // touch only windows still alive.
  std::vector<std::pair<TZKTMessageHintWindow*, std::weak_ptr<const int>>> snapshot;
  // Only custom windows, those made by ShowMessage, are gathered; tooltip windows are left alone.
  for (TZKTBaseHintWindow* window : Windows()) {
    if (!window->IsCustom()) continue;
    auto* message = static_cast<TZKTMessageHintWindow*>(window);
    snapshot.emplace_back(message, message->AliveToken());
  }
  // Walks newest first; -1 matches every display order.
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    if (it->second.expired()) continue;
    if (displayOrder == -1 || it->first->DisplayOrder() == displayOrder) it->first->HideAndFree();
  }
}

}  // namespace zkt
