#pragma once
// The parts a combo box is made of: its edit, and the list it drops or (csSimple) shows.

#include "controls/zkt_custom_edit.h"
#include "controls/zkt_custom_list_box.h"

namespace zkt {

class TZKTCustomComboBox;

// The edit part of csDropDown and csSimple: a borderless edit that completes typed text.
class TZKTComboEdit : public TZKTCustomEdit {
  VCL_DECLARE_CLASS(TZKTComboEdit)

  TZKTComboEdit(vcl::TComponent* owner, TZKTCustomComboBox& combo);

 protected:
  void KeyPress(char16_t& key) override;

 private:
  TZKTCustomComboBox& combo_;
};

// The list of the lines: it only shows them; the combo moves its highlight and reads it, and
// draws and measures its lines.
class TZKTComboList : public TZKTCustomListBox {
  VCL_DECLARE_CLASS(TZKTComboList)

  TZKTComboList(vcl::TComponent* owner, TZKTCustomComboBox& combo);

  // The list box's own drawing of a line, for a combo without drawing of its own.
  void DrawStandardItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) {
    TZKTCustomListBox::DrawItem(index, rect, state);
  }

 protected:
  void DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) override;
  void MeasureItem(int index, int& height) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;

 private:
  TZKTCustomComboBox& combo_;
};

}  // namespace zkt
