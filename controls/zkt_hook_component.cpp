/*
 * Hooks a control's window procedure and reports chosen messages through OnBeforeMessage and
 * OnAfterMessage. The hook exists only while Active and a Control are both set. SetControl and
 * SetActive add or remove it, and Notification forgets it when the control is freed. Messages is a
 * comma-separated list of message numbers, which SetMessages parses into the set that Run filters
 * on.
 */
#include "controls/zkt_hook_component.h"

#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/ui/control.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTHookComponent, TZKTCustomComponent)

VCL_PUBLISH(TZKTHookComponent, p) {
  p.Str(u"About", &TZKTHookComponent::About, &TZKTHookComponent::SetAbout);
  p.Bool(u"Active", &TZKTHookComponent::Active, &TZKTHookComponent::SetActive).Default(true);
  p.Reference(u"Control", &TZKTHookComponent::Control, &TZKTHookComponent::SetControl);
  p.Str(u"Messages", &TZKTHookComponent::Messages, &TZKTHookComponent::SetMessages);
  p.Event(u"OnBeforeMessage", &TZKTHookComponent::OnBeforeMessage);
  p.Event(u"OnAfterMessage", &TZKTHookComponent::OnAfterMessage);
}

TZKTHookComponent::TZKTHookComponent(TComponent* owner) : TZKTCustomComponent(owner) {}

TZKTHookComponent::~TZKTHookComponent() {
  // Liveness ends first, so a hook call that still arrives passes the message on without running
  // Run.
  EndLiveness();
  SetControl(nullptr);
}

void TZKTHookComponent::SetControl(vcl::TControl* control) {
  if (control == control_) return;
  Unhook();
  if (control_ != nullptr) control_->RemoveFreeNotification(this);
  control_ = control;
  if (control_ != nullptr) control_->FreeNotification(this);
  if (active_) Hook();
}

void TZKTHookComponent::SetMessages(const String& value) {
  std::set<vcl::UINT> reported;
  vcl::TStringList parts;
  parts.SetStrictDelimiter(true);
  // With a strict delimiter only the delimiter splits the text, not spaces; each part is trimmed
  // afterwards.
  parts.SetDelimitedText(value);
  for (int i = 0; i < parts.Count(); ++i) {
    const String part = vcl::Trim(parts.Get(i));
    if (part.empty()) continue;
    int64_t number = 0;
    // Each part must be a whole number from 0 to 0xFFFFFFFF; the first bad part throws and leaves
    // the old text and set unchanged.
    if (!vcl::TryStrToInt(part, number) || number < 0 || number > 0xFFFFFFFF) {
      throw vcl::EConvertError(u"'" + part + u"' is not a message number");
    }
    reported.insert(static_cast<vcl::UINT>(number));
  }
  // Both are replaced only after every part has parsed, so "5, 7" gives {5, 7} and empty text
  // gives an empty set.
  messages_ = value;
  reported_ = std::move(reported);
}

void TZKTHookComponent::SetActive(bool value) {
  if (value == active_) return;
  active_ = value;
  if (active_) {
    Hook();
  } else {
    Unhook();
  }
}

void TZKTHookComponent::Hook() {
  if (control_ == nullptr || Hooked()) return;
  hook_id_ = control_->AddWindowHook(
      [this, alive = Watch()](vcl::TMessage& message, const vcl::TWndMethod& next) {
        if (alive) {
          Run(message, next);
        } else {
          next(message);
        }
      });
}

void TZKTHookComponent::Unhook() {
  if (control_ != nullptr && Hooked()) control_->RemoveWindowHook(hook_id_);
  hook_id_ = 0;
}

void TZKTHookComponent::Run(vcl::TMessage& message, const vcl::TWndMethod& next) {
  // An empty set reports every message; otherwise unlisted messages go straight on.
  if (!reported_.empty() && !reported_.contains(message.Msg)) {
    next(message);
    return;
  }
  bool handled = false;
  const vcl::TLiveness::TWatch alive = Watch();
  FireEvent(OnBeforeMessage, this, message, handled);
  // A handler that sets handled swallows the message: neither the control's chain nor
  // OnAfterMessage runs.
  if (handled) return;
  // The control's chain goes on whether or not a handler freed this component.
  next(message);
  if (alive) FireEvent(OnAfterMessage, this, message, handled);
}

void TZKTHookComponent::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTCustomComponent::Notification(component, operation);
  if (operation == vcl::opRemove && component == control_) {
    // The control's chain goes with it.
    hook_id_ = 0;
    control_ = nullptr;
  }
}

}  // namespace zkt
