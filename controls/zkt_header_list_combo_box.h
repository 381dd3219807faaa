#pragma once
// TZKTHeaderListComboBox: a combo box whose drop-down shows the lines' columns under a header
// that sorts: a click on a section sorts the drop-down by that column, a second click on it
// reverses the order. Sorting orders the drop-down only: Items and ItemIndex keep the
// program's order, so a value stays the line it was.

#include <vector>

#include "controls/zkt_list_combo_box.h"

namespace zkt {

class TZKTHeaderListComboBox : public TZKTCustomListComboBox {
  VCL_DECLARE_CLASS(TZKTHeaderListComboBox)

  explicit TZKTHeaderListComboBox(vcl::TComponent* owner);

  // The column the drop-down is sorted by; -1 shows the lines in their own order.
  int SortColumn() const { return sort_column_; }
  void SetSortColumn(int value);
  bool SortDescending() const { return sort_descending_; }
  void SetSortDescending(bool value);

 protected:
  // Numbers by value before other texts, those alphabetically whatever their case; equal ones
  // keep their order.
  std::vector<int> RowOrder() const override;

 private:
  void SectionClicked(int column);

  int sort_column_ = -1;
  bool sort_descending_ = false;
};

}  // namespace zkt
