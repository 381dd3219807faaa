#pragma once
// The radio group and the check group whose items are styled text: each item's button lays out
// its caption as a text object styled by the group's container.

#include "controls/zkt_check_group.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_text_caption.h"

namespace zkt {

class TZKTTextRadioGroupButton : public TZKTTextCaptioned<TZKTRadioGroupButton> {
  VCL_DECLARE_CLASS(TZKTTextRadioGroupButton)

  explicit TZKTTextRadioGroupButton(TZKTCustomRadioGroup* group) : TZKTTextCaptioned(group) {}
};

class TZKTTextCheckGroupButton : public TZKTTextCaptioned<TZKTCheckGroupButton> {
  VCL_DECLARE_CLASS(TZKTTextCheckGroupButton)

  explicit TZKTTextCheckGroupButton(TZKTCustomCheckGroup* group) : TZKTTextCaptioned(group) {}
};

class TZKTTextRadioGroup : public TZKTRadioGroup {
  VCL_DECLARE_CLASS(TZKTTextRadioGroup)

  explicit TZKTTextRadioGroup(vcl::TComponent* owner) : TZKTRadioGroup(owner) {}

  // Styles the items; nullptr (or a container freed) shows them in the group's font.
  TZKTTextContainer* Container() const { return container_; }
  void SetContainer(TZKTTextContainer* value);

 protected:
  TZKTButtonControl* NewButton() override;
  void ConfigureButton(TZKTButtonControl& button, int index) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  TZKTTextContainer* container_ = nullptr;
};

class TZKTTextCheckGroup : public TZKTCheckGroup {
  VCL_DECLARE_CLASS(TZKTTextCheckGroup)

  explicit TZKTTextCheckGroup(vcl::TComponent* owner) : TZKTCheckGroup(owner) {}

  TZKTTextContainer* Container() const { return container_; }
  void SetContainer(TZKTTextContainer* value);

 protected:
  TZKTButtonControl* NewButton() override;
  void ConfigureButton(TZKTButtonControl& button, int index) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  TZKTTextContainer* container_ = nullptr;
};

}  // namespace zkt
