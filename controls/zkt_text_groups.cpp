/*
 * Publishes a Container reference on the text radio and check groups and hands that container to
 * the item buttons, so the buttons lay out their captions with its styles. ShareContainer moves
 * the group's free notification from the old container to the new one and sets the container on
 * the buttons that exist. ConfigureButton sets it again on each button the base group configures.
 * NewButton sends each button's click or change to ButtonChanged. Notification clears the group's
 * pointer when the container is freed.
 */
#include "controls/zkt_text_groups.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTTextRadioGroupButton, TZKTRadioGroupButton)
VCL_IMPLEMENT_CLASS(TZKTTextCheckGroupButton, TZKTCheckGroupButton)
VCL_IMPLEMENT_CLASS(TZKTTextRadioGroup, TZKTRadioGroup)
VCL_IMPLEMENT_CLASS(TZKTTextCheckGroup, TZKTCheckGroup)

VCL_PUBLISH(TZKTTextRadioGroup, p) {
  p.Reference(u"Container", &TZKTTextRadioGroup::Container, &TZKTTextRadioGroup::SetContainer);
}

VCL_PUBLISH(TZKTTextCheckGroup, p) {
  p.Reference(u"Container", &TZKTTextCheckGroup::Container, &TZKTTextCheckGroup::SetContainer);
}

namespace {

// Hands the group's container to its buttons, all of class Button.
template <class Button>
void ShareContainer(TZKTCustomButtonGroup& group, TZKTTextContainer*& held,
                    TZKTTextContainer* value) {
  // Setting the container it already holds does nothing, so the buttons are not set again.
  if (value == held) return;
  // The group stops listening to the old container and asks to hear when the new one is freed;
  // Notification depends on this to clear the pointer.
  if (held != nullptr) held->RemoveFreeNotification(&group);
  held = value;
  if (value != nullptr) value->FreeNotification(&group);
  // The static cast relies on the group's NewButton, which creates only buttons of class Button.
  for (TZKTButtonControl* button : group.Buttons())
    static_cast<Button*>(button)->SetContainer(value);
}

}  // namespace

void TZKTTextRadioGroup::SetContainer(TZKTTextContainer* value) {
  ShareContainer<TZKTTextRadioGroupButton>(*this, container_, value);
}

TZKTButtonControl* TZKTTextRadioGroup::NewButton() {
  auto* button = new TZKTTextRadioGroupButton(this);
  button->OnClick = [this](vcl::TObject* sender) { ButtonChanged(sender); };
  return button;
}

void TZKTTextRadioGroup::ConfigureButton(TZKTButtonControl& button, int index) {
  TZKTRadioGroup::ConfigureButton(button, index);
  // Buttons configured after the container was set take it here, after the base group's own setup.
  static_cast<TZKTTextRadioGroupButton&>(button).SetContainer(container_);
}

void TZKTTextRadioGroup::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTRadioGroup::Notification(component, operation);
  // Only the group's own pointer is cleared; this method does not reach the buttons.
  if (operation == vcl::opRemove && component == container_) container_ = nullptr;
}

void TZKTTextCheckGroup::SetContainer(TZKTTextContainer* value) {
  ShareContainer<TZKTTextCheckGroupButton>(*this, container_, value);
}

TZKTButtonControl* TZKTTextCheckGroup::NewButton() {
  auto* button = new TZKTTextCheckGroupButton(this);
  button->OnChange = [this](vcl::TObject* sender) { ButtonChanged(sender); };
  return button;
}

void TZKTTextCheckGroup::ConfigureButton(TZKTButtonControl& button, int index) {
  TZKTCheckGroup::ConfigureButton(button, index);
  static_cast<TZKTTextCheckGroupButton&>(button).SetContainer(container_);
}

void TZKTTextCheckGroup::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCheckGroup::Notification(component, operation);
  if (operation == vcl::opRemove && component == container_) container_ = nullptr;
}

}  // namespace zkt
