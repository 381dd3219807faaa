#pragma once
// Combo boxes whose drop-down is the pack's list box with header columns. Each line of Items
// holds its columns joined by Delimiter; the header's sections (Columns) caption them; the
// column ResultColumn of the chosen line is the combo's text. TZKTCustomListComboBox is what
// the two share: TZKTListComboBox drops the list box as a look of its own (grid lines,
// alternate colours, a header that may be hidden), TZKTHeaderListComboBox always shows the
// header and sorts the drop-down by the column clicked.

#include <memory>
#include <vector>

#include "controls/zkt_custom_combo_box.h"
#include "controls/zkt_list_box.h"

namespace zkt {

class TZKTCustomListComboBox : public TZKTCustomComboBox {
  VCL_DECLARE_CLASS(TZKTCustomListComboBox)

  explicit TZKTCustomListComboBox(vcl::TComponent* owner);
  ~TZKTCustomListComboBox() override;

  // The lines with their columns. (The engine's own Items, TZKTCustomComboBox::Items, hold the
  // text each line shows in the combo, kept in step.)
  vcl::TStrings* Items() const { return lines_.get(); }
  void SetItems(const vcl::TStrings* value) { lines_->Assign(value); }
  vcl::THeaderSections* Columns() const { return box_->HeaderSections(); }
  void SetColumns(const vcl::THeaderSections* value) { box_->SetHeaderSections(value); }
  char16_t Delimiter() const { return box_->Delimiter(); }
  void SetDelimiter(char16_t value);
  // Published as a one-character text.
  vcl::String DelimiterText() const { return box_->DelimiterText(); }
  void SetDelimiterText(const vcl::String& value) {
    if (!value.empty()) SetDelimiter(value[0]);
  }
  // The column whose text the combo takes; -1 takes the whole line as stored. A column the
  // line does not have gives empty text; below -1 counts as -1.
  int ResultColumn() const { return result_column_; }
  void SetResultColumn(int value);
  // The dropped list box, for looks the combo does not publish.
  TZKTListBox* ListBox() const { return box_; }
  // The line of Items that row of the drop-down shows, or -1.
  int ItemOfRow(int row) const;
  // The row of the drop-down that shows line index of Items, or -1.
  int RowOfItem(int index) const;

  // The wheel scrolls the dropped lines.
  void Dispatch(vcl::TMessage& message) override;

 protected:
  vcl::TControl* DropContent() const override;
  vcl::TSize DropContentSize() override;
  void PrepareDropContent() override;
  bool DropContentKey(uint16_t key, vcl::TShiftState shift) override;
  bool DropContentChar(char16_t key) override;
  void KeyPress(char16_t& key) override;
  // A press on the button dragged into the lines highlights the line under the pointer, and its
  // release there takes it, as with the plain list.
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;

  // The lines of Items in the order the drop-down shows them (their own order here).
  virtual std::vector<int> RowOrder() const;
  // Fills the drop-down again in RowOrder, the same line highlighted.
  void RefillRows();

 private:
  void LinesChanged();
  vcl::String ShownText(const vcl::String& line) const;
  void Highlight(int row);
  // The row of the dropped list under a point of the combo's client area, or -1.
  int RowAt(int x, int y) const;

  std::unique_ptr<vcl::TStringList> lines_;
  TZKTListBox* box_ = nullptr;
  std::vector<int> rows_;  // row of the drop-down -> line of Items
  int result_column_ = 0;
  bool typing_ = false;
  bool dragging_ = false;  // the button's press moved over the lines
};

class TZKTListComboBox : public TZKTCustomListComboBox {
  VCL_DECLARE_CLASS(TZKTListComboBox)

  explicit TZKTListComboBox(vcl::TComponent* owner) : TZKTCustomListComboBox(owner) {}

  TZKTLBGridLines GridLines() const { return ListBox()->GridLines(); }
  void SetGridLines(TZKTLBGridLines value) { ListBox()->SetGridLines(value); }
  bool AlternateColors() const { return ListBox()->AlternateColors(); }
  void SetAlternateColors(bool value) { ListBox()->SetAlternateColors(value); }
  bool HeaderVisible() const { return ListBox()->HeaderVisible(); }
  void SetHeaderVisible(bool value) { ListBox()->SetHeaderVisible(value); }
};

}  // namespace zkt
