/*
 * Sorts the drop-down rows of a column list combo box by one column, chosen by clicking a header
 * section. Each change of column or direction refills the rows. RowOrder then reorders the base
 * order by the chosen column's text taken from each line.
 */
#include "controls/zkt_header_list_combo_box.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "controls/zkt_list_box_columns.h"
#include "platform/base/published.h"
#include "platform/base/unicode_text.h"

namespace zkt {
namespace {

using vcl::String;

// Yields a value only for text that parses as a finite number; empty text, other text, infinities
// and NaN give none.
std::optional<double> NumberOf(vcl::StringView text) {
  double value = 0;
  if (text.empty() || !vcl::TryStrToFloat(text, value) || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// Negative, zero or positive as a sorts before, with or after b: numbers by value before
// texts, texts alphabetically whatever their case.
int CompareColumnTexts(vcl::StringView a, vcl::StringView b) {
  const std::optional<double> x = NumberOf(a), y = NumberOf(b);
  // Two numbers compare by value, so "9" sorts before "10".
  if (x && y) return *x < *y ? -1 : *x > *y ? 1 : 0;
  // A number sorts before a non-number: "5" comes before "abc".
  if (x || y) return x ? -1 : 1;
  return vcl::UnicodeLowerCase(a).compare(vcl::UnicodeLowerCase(b));
}

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTHeaderListComboBox, TZKTCustomListComboBox)

using H = TZKTHeaderListComboBox;
VCL_PUBLISH(TZKTHeaderListComboBox, p) {
  p.Int(u"SortColumn", &H::SortColumn, &H::SetSortColumn).Default(-1);
  p.Bool(u"SortDescending", &H::SortDescending, &H::SetSortDescending).Default(false);
}

TZKTHeaderListComboBox::TZKTHeaderListComboBox(vcl::TComponent* owner)
    : TZKTCustomListComboBox(owner) {
  ListBox()->OnHeaderSectionClick = [this](vcl::THeaderControl*, vcl::THeaderSection* section) {
    SectionClicked(section->Index());
  };
}

void TZKTHeaderListComboBox::SetSortColumn(int value) {
  // Any value below -1 becomes -1, which means no sort.
  value = std::max(value, -1);
  if (value == sort_column_) return;
  sort_column_ = value;
  RefillRows();
}

void TZKTHeaderListComboBox::SetSortDescending(bool value) {
  if (value == sort_descending_) return;
  sort_descending_ = value;
  RefillRows();
}

void TZKTHeaderListComboBox::SectionClicked(int column) {
  // A click on the sorted column reverses it; a click on another column sorts by that column
  // ascending.
  if (column == sort_column_) {
    SetSortDescending(!sort_descending_);
    return;
  }
  sort_column_ = column;
  sort_descending_ = false;
  RefillRows();
}

std::vector<int> TZKTHeaderListComboBox::RowOrder() const {
  std::vector<int> order = TZKTCustomListComboBox::RowOrder();
  if (sort_column_ < 0) return order;
  std::vector<String> keys;
  keys.reserve(order.size());
  for (const int line : order)
    keys.emplace_back(LinePart(Items()->Strings(line), sort_column_, Delimiter()));
  // The stable sort keeps lines with equal keys in their base order in either direction, because
  // descending swaps the sign test rather than reversing the result.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const int sign = CompareColumnTexts(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]);
    return sort_descending_ ? sign > 0 : sign < 0;
  });
  return order;
}

}  // namespace zkt
