#pragma once
// A group of check boxes made from Items; Value holds one bit per checked box.

#include "controls/zkt_button_group.h"
#include "controls/zkt_check_box.h"

namespace zkt {

class TZKTCustomCheckGroup;

// The most boxes Value can describe: one bit each below the sign bit.
inline constexpr int kMaxCheckGroupItems = 31;

// A check box a check group makes and owns.
class TZKTCheckGroupButton : public TZKTCustomCheckBox {
  VCL_DECLARE_CLASS(TZKTCheckGroupButton)

  explicit TZKTCheckGroupButton(TZKTCustomCheckGroup* group);

  ~TZKTCheckGroupButton() override;
  bool CanModify() const override;

 protected:
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void KeyPress(char16_t& key) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;

 private:
  TZKTCustomButtonGroup* group_;
};

class TZKTCustomCheckGroup : public TZKTCustomButtonGroup {
  VCL_DECLARE_CLASS(TZKTCustomCheckGroup)

  explicit TZKTCustomCheckGroup(vcl::TComponent* owner);

  int Value() const { return result_; }
  // Checks box i exactly when bit i is set; a negative value counts as 0.
  void SetValue(int value);
  // Every change is reported and Value stays 0; the item limit does not apply.
  bool IgnoreValue() const { return ignore_item_count_; }
  void SetIgnoreValue(bool value);
  int GlyphNumber() const { return num_glyphs_; }
  void SetGlyphNumber(int value);
  bool GetItemCheck(int index) const;
  void SetItemCheck(int index, bool value);

  void Dispatch(vcl::TMessage& message) override;

 protected:
  TZKTButtonControl* NewButton() override;
  void ConfigureButton(TZKTButtonControl& button, int index) override;
  void ShowResult() override;
  void ButtonChanged(vcl::TObject* sender) override;
  void ItemsChanged() override;

 private:
  // The bits of the checked boxes.
  int CheckedBits() const;

  int num_glyphs_ = 3;
};

class TZKTCheckGroup : public TZKTCustomCheckGroup {
  VCL_DECLARE_CLASS(TZKTCheckGroup)

  explicit TZKTCheckGroup(vcl::TComponent* owner) : TZKTCustomCheckGroup(owner) {}
};

}  // namespace zkt
