#pragma once
// A group of radio buttons made from Items; ItemIndex names the checked one.

#include "controls/zkt_button_group.h"
#include "controls/zkt_radio_button.h"

namespace zkt {

class TZKTCustomRadioGroup;

// A radio button a radio group makes and owns.
class TZKTRadioGroupButton : public TZKTRadioButton {
  VCL_DECLARE_CLASS(TZKTRadioGroupButton)

  explicit TZKTRadioGroupButton(TZKTCustomRadioGroup* group);

  ~TZKTRadioGroupButton() override;
  bool CanModify() const override;

 protected:
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void KeyPress(char16_t& key) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void KeyUp(uint16_t& key, vcl::TShiftState shift) override;
  void DblClick() override;

 private:
  TZKTCustomButtonGroup* group_;
};

class TZKTCustomRadioGroup : public TZKTCustomButtonGroup {
  VCL_DECLARE_CLASS(TZKTCustomRadioGroup)

  explicit TZKTCustomRadioGroup(vcl::TComponent* owner);

  // -1: none.
  int ItemIndex() const { return result_; }
  // Checks the button by code; fires no event.
  void SetItemIndex(int value);

  void ButtonFreed(TZKTButtonControl* button) override;
  void Dispatch(vcl::TMessage& message) override;

 protected:
  TZKTButtonControl* NewButton() override;
  void ConfigureButton(TZKTButtonControl&, int) override {}
  void ShowResult() override;
  void ButtonChanged(vcl::TObject* sender) override;
  void ItemsChanged() override;

 private:
  // Where the focus goes when it reaches the group itself.
  void PassFocus(vcl::HWND from);
};

class TZKTRadioGroup : public TZKTCustomRadioGroup {
  VCL_DECLARE_CLASS(TZKTRadioGroup)

  explicit TZKTRadioGroup(vcl::TComponent* owner) : TZKTCustomRadioGroup(owner) {}
};

}  // namespace zkt
