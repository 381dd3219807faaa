/*
 * Adds an Inspect button to the control center and hooks the application's message handler,
 * chaining to the handler set before and restoring it when the launcher is destroyed. Each message
 * the earlier handler leaves unhandled first lets Follow retarget an open inspector at the demo
 * now shown. Filter then opens the inspector on Ctrl+Shift+I, or, for a left click with Ctrl and
 * Shift held inside the demo, opens it and selects the component clicked; both cases mark the
 * message handled. The inspector is made on the first Open, owned by the launcher, and its pointer
 * is cleared through free notification when it is destroyed.
 */
#include "shell/property_sheet_launcher.h"

#include <algorithm>

#include "controls/zkt_button.h"
#include "controls/zkt_header.h"
#include "forms/zkt_form_display.h"
#include "platform/graphics/font.h"
#include "platform/ui/screen.h"
#include "shell/control_center.h"
#include "shell/property_sheet.h"

namespace panoshow {

VCL_IMPLEMENT_CLASS(TInspectorLauncher, vcl::TComponent)

namespace {

constexpr uint16_t kInspectKey = 'I';
constexpr int kGap = 8;
constexpr int kButtonWidth = 72;
// The item's picture at the strip's right end.
constexpr int kPictureWidth = 28;

bool CtrlShiftOnly(vcl::TShiftState shift) {
  return shift.Contains(vcl::ssCtrl) && shift.Contains(vcl::ssShift) && !shift.Contains(vcl::ssAlt);
}

bool Inside(const vcl::TControl* control, const vcl::TControl* container) {
  // The walk starts at control itself, so a control counts as inside itself.
  for (; control; control = control->Parent())
    if (control == container) return true;
  return false;
}

}  // namespace

TInspectorLauncher::TInspectorLauncher(TfrmControlCenter* center)
    : vcl::TComponent(center), center_(center) {
  SetName(u"inspectorLauncher");
  // On the form over the caption strip's right end, beside the item's picture: the strip itself
  // is disabled, and so would be a button on it.
  const vcl::TControl& strip = *center_->ZKTHeader;
  button_ = new zkt::TZKTButton(this);
  button_->SetParent(center_);
  // Placed kPictureWidth plus kGap left of the strip's right end and inset 2 pixels top and
  // bottom; the top-right anchors keep that place when the center is resized.
  button_->SetBounds(strip.Left() + strip.Width() - kPictureWidth - kButtonWidth - kGap,
                     strip.Top() + 2, kButtonWidth, strip.Height() - 4);
  button_->SetAnchors({vcl::akTop, vcl::akRight});
  button_->SetCaption(u"Inspect");
  button_->SetHint(u"The shown demo's components and properties, live (Ctrl+Shift+I)");
  button_->SetShowHint(true);
  button_->OnClick = [this](vcl::TObject*) { Open(); };
  previous_ = vcl::Application->OnMessage;
  // The earlier handler runs first and may claim the message; only messages it leaves unhandled
  // reach Filter.
  vcl::Application->OnMessage = [this](vcl::TMsg& msg, bool& handled) {
    if (previous_) previous_(msg, handled);
    if (!handled) handled = Filter(msg);
  };
}

TInspectorLauncher::~TInspectorLauncher() {
  if (vcl::Application) vcl::Application->OnMessage = std::move(previous_);
}

TfrmPropertyInspector* TInspectorLauncher::Open() {
  if (inspector_ == nullptr) {
    inspector_ = new TfrmPropertyInspector(this);
    inspector_->FreeNotification(this);
    const vcl::TRect work = vcl::Screen->WorkAreaRect();
    const vcl::TRect beside = center_->BoundsRect();
    // Right of the control center with a gap, pulled left so its right edge stays in the work
    // area, never left of the work area, and no taller than it. Example: center ending at 900,
    // work area right 1600, inspector width 600: left is min(908, 1000), so 908.
    const int left = std::min(beside.Right + kGap, work.Right - inspector_->Width());
    inspector_->SetBounds(std::max(work.Left, left), beside.Top, inspector_->Width(),
                          std::min(beside.Height(), work.Height()));
  }
  // Every Open inspects the shown demo again; Inspect does nothing when the form is unchanged.
  inspector_->Inspect(center_->FormDisplay->ActiveForm());
  inspector_->Show();
  return inspector_;
}

bool TInspectorLauncher::Filter(const vcl::TMsg& msg) {
  // Runs for every message that reaches the filter, so an open inspector switches as soon as
  // another demo shows.
  Follow();
  if (msg.message == vcl::WM_KEYDOWN && msg.wParam == kInspectKey &&
      CtrlShiftOnly(vcl::KeyboardStateToShiftState())) {
    Open();
    return true;
  }
  const vcl::WPARAM held = vcl::MK_CONTROL | vcl::MK_SHIFT;
  // A mouse message's wParam carries the held-key flags, so both MK_CONTROL and MK_SHIFT must be
  // set; other messages and clicks outside the demo pass on unhandled.
  if (msg.message != vcl::WM_LBUTTONDOWN || (msg.wParam & held) != held) return false;
  vcl::TComponent* clicked = ClickedComponent(msg);
  if (clicked == nullptr) return false;
  Open()->Select(clicked);
  return true;
}

vcl::TComponent* TInspectorLauncher::ClickedComponent(const vcl::TMsg& msg) const {
  vcl::TCustomForm* demo = center_->FormDisplay->ActiveForm();
  vcl::TWinControl* window = vcl::FindControl(msg.hwnd);
  if (demo == nullptr || window == nullptr || !Inside(window, demo)) return nullptr;
  // lParam holds the click in the client coordinates of the window the message went to, the same
  // window ControlAtPos searches.
  const vcl::TPoint at = vcl::LParamToPoint(msg.lParam);
  vcl::TControl* hit = window->ControlAtPos(at, true);
  // Parts a control makes of its own (an edit's button) stand for the control they belong to.
  for (vcl::TControl* control = hit ? hit : window; control; control = control->Parent())
    if (control == demo || control->Owner() == demo) return control;
  return nullptr;
}

void TInspectorLauncher::Follow() {
  if (inspector_ == nullptr || !inspector_->Visible()) return;
  vcl::TCustomForm* shown = center_->FormDisplay->ActiveForm();
  if (shown != inspector_->Inspected()) inspector_->Inspect(shown);
}

void TInspectorLauncher::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  vcl::TComponent::Notification(component, operation);
  // Both pointers are cleared when their objects are freed, so the next Open makes a new
  // inspector.
  if (operation == vcl::opRemove && component == inspector_) inspector_ = nullptr;
  if (operation == vcl::opRemove && component == button_) button_ = nullptr;
}

TInspectorLauncher* InspectorLauncherOf(const TfrmControlCenter& center) {
  // Found by the name the constructor sets; nullptr when no component has that name or it is of
  // another class.
  return dynamic_cast<TInspectorLauncher*>(center.FindComponent(u"inspectorLauncher"));
}

}  // namespace panoshow
