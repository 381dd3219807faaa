#include "controls/zkt_list_combo_box.h"

#include <algorithm>
#include <numeric>

#include "controls/zkt_custom_edit.h"
#include "controls/zkt_list_box_columns.h"
#include "controls/zkt_picture_combo_support.h"
#include "core/zkt_bevel.h"
#include "platform/base/published.h"
#include "platform/ui/frame/system_metrics.h"

namespace zkt {

using vcl::String;

VCL_IMPLEMENT_CLASS(TZKTCustomListComboBox, TZKTCustomComboBox)
VCL_IMPLEMENT_CLASS(TZKTListComboBox, TZKTCustomListComboBox)

// The columns and the delimiter come before the lines they split, the lines before the text
// and the index that refer to them.
using C = TZKTCustomListComboBox;
VCL_PUBLISH(TZKTCustomListComboBox, p) {
  p.Str(u"About", &C::About, &C::SetAbout);
  p.Enum(u"Style", &C::Style, &C::SetStyle).Default(csDropDown);
  p.Object(u"Columns", &C::Columns);
  p.Str(u"Delimiter", &C::DelimiterText, &C::SetDelimiterText).Default(u";");
  p.Int(u"ResultColumn", &C::ResultColumn, &C::SetResultColumn).Default(0);
  p.Object(u"Items", &C::Items);
  p.Str(u"Text", &C::Text, &C::SetText);
  p.Int(u"ItemIndex", &C::ItemIndex, &C::SetItemIndex).Default(-1);
  p.Bool(u"AutoComplete", &C::AutoComplete, &C::SetAutoComplete).Default(true);
  p.Bool(u"AutoDropDown", &C::AutoDropDown, &C::SetAutoDropDown).Default(false);
  PublishComboDropDown(p);
  p.Event<vcl::TNotifyEvent>(u"OnSelect", &C::OnSelect);
}

using L = TZKTListComboBox;
VCL_PUBLISH(TZKTListComboBox, p) {
  p.Enum(u"GridLines", &L::GridLines, &L::SetGridLines).Default(glNone);
  p.Bool(u"AlternateColors", &L::AlternateColors, &L::SetAlternateColors).Default(false);
  p.Bool(u"HeaderVisible", &L::HeaderVisible, &L::SetHeaderVisible).Default(true);
}

TZKTCustomListComboBox::TZKTCustomListComboBox(vcl::TComponent* owner)
    : TZKTCustomComboBox(owner), lines_(std::make_unique<vcl::TStringList>()) {
  box_ = new TZKTListBox(this);
  box_->SetParentFont(false);
  box_->Bevel()->SetMode(bmCustom);
  box_->Bevel()->SetStyleInner(bvNone);
  box_->Bevel()->SetStyleOuter(bvNone);
  box_->SetItemAutoHeight(true);
  box_->HeaderSections()->Clear();
  box_->ListBox()->SetTabStop(false);
  // While the window shows the engine forwards the pointer to the list: the highlight follows
  // it, and a click released on a line takes that line.
  box_->ListBox()->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) {
    const int row = box_->ItemAtPos({x, y}, true);
    if (DroppedDown() && row >= 0) Highlight(row);
  };
  box_->ListBox()->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState,
                                      int x, int y) {
    const int row = box_->ItemAtPos({x, y}, true);
    if (button != vcl::mbLeft || !DroppedDown() || row < 0) return;
    Highlight(row);
    CloseDropDown(true);
  };
  lines_->OnChange = [this](vcl::TObject*) { LinesChanged(); };
  // While the window shows, the drop-down highlights the line the edit part's text names.
  EditPart()->OnChange = [this, engine = EditPart()->OnChange](vcl::TObject* sender) {
    const vcl::TLiveness::TWatch alive = Watch();
    if (engine) engine(sender);
    if (alive && DroppedDown()) Highlight(RowOfItem(TZKTCustomComboBox::Items()->IndexOf(Text())));
  };
}

TZKTCustomListComboBox::~TZKTCustomListComboBox() {
  lines_->OnChange = nullptr;
  EditPart()->OnChange = nullptr;
  box_->ListBox()->OnMouseMove = nullptr;
  box_->ListBox()->OnMouseUp = nullptr;
}

void TZKTCustomListComboBox::SetDelimiter(char16_t value) {
  if (value == Delimiter()) return;
  box_->SetDelimiter(value);
  LinesChanged();
}

void TZKTCustomListComboBox::SetResultColumn(int value) {
  value = std::max(value, -1);
  if (value == result_column_) return;
  result_column_ = value;
  LinesChanged();
}

String TZKTCustomListComboBox::ShownText(const String& line) const {
  return result_column_ < 0 ? line : String(LinePart(line, result_column_, Delimiter()));
}

// The engine's lines become the shown texts, one for each line, so its index, its stepping
// and its prefix search work on what the combo shows.
void TZKTCustomListComboBox::LinesChanged() {
  vcl::TStringList shown;
  for (int i = 0; i < lines_->Count(); ++i) shown.Add(ShownText(lines_->Strings(i)));
  TZKTCustomComboBox::Items()->Assign(&shown);
  RefillRows();
  if (!ComponentState().Contains(vcl::csLoading) && ItemIndex() >= 0) SetItemIndex(ItemIndex());
}

std::vector<int> TZKTCustomListComboBox::RowOrder() const {
  std::vector<int> order(static_cast<size_t>(lines_->Count()));
  std::iota(order.begin(), order.end(), 0);
  return order;
}

void TZKTCustomListComboBox::RefillRows() {
  const int keep = DroppedDown() ? ItemOfRow(box_->ItemIndex()) : ItemIndex();
  rows_ = RowOrder();
  vcl::TStringList ordered;
  for (const int line : rows_) ordered.Add(lines_->Strings(line));
  box_->Items()->Assign(&ordered);
  Highlight(RowOfItem(keep));
}

int TZKTCustomListComboBox::ItemOfRow(int row) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return -1;
  const int line = rows_[static_cast<size_t>(row)];
  return line < lines_->Count() ? line : -1;
}

int TZKTCustomListComboBox::RowOfItem(int index) const {
  const auto it = std::find(rows_.begin(), rows_.end(), index);
  return index < 0 || it == rows_.end() ? -1 : static_cast<int>(it - rows_.begin());
}

// The engine's own list, which is not shown, highlights the same line: accepting takes it.
void TZKTCustomListComboBox::Highlight(int row) {
  box_->SetItemIndex(row);
  if (row >= 0) box_->ListBox()->MakeVisible(row);
  ListPart()->SetItemIndex(ItemOfRow(row));
}

// ---- The drop-down ----

vcl::TControl* TZKTCustomListComboBox::DropContent() const {
  return box_;
}

// The header over DropDownCount rows, as wide as the combo or DropDownWidth and never
// narrower than the columns with the scroll bar beside them.
vcl::TSize TZKTCustomListComboBox::DropContentSize() {
  box_->Font()->Assign(Font());
  box_->HeaderFont()->Assign(Font());
  const int count = lines_->Count();
  const int rows = std::clamp(count, 1, DropDownCount());
  const int header = box_->HeaderVisible() ? box_->HeaderHeight() : 0;
  const int bar = count > DropDownCount() ? vcl::GetSystemMetrics(vcl::SM_CXVSCROLL) : 0;
  const int wanted = DropDownWidth() > 0 ? DropDownWidth() : Width();
  return {std::max(wanted, box_->ColumnsWidth() + bar + 2), header + rows * box_->ItemHeight() + 2};
}

// The dropped list is not the combo's child: it takes the combo's theme mode when it opens.
void TZKTCustomListComboBox::PrepareDropContent() {
  TZKTCustomComboBox::PrepareDropContent();
  box_->SetThemeMode(ThemeMode());
  Highlight(RowOfItem(ItemIndex()));
}

bool TZKTCustomListComboBox::DropContentKey(uint16_t key, vcl::TShiftState shift) {
  if (shift.Contains(vcl::ssAlt)) return false;
  const int count = static_cast<int>(rows_.size());
  const int page = std::max(1, DropDownCount() - 1);
  int row = box_->ItemIndex();
  switch (key) {
    case vcl::VK_UP:
      row = row < 0 ? count - 1 : row - 1;
      break;
    case vcl::VK_DOWN:
      ++row;
      break;
    case vcl::VK_PRIOR:
      row -= page;
      break;
    case vcl::VK_NEXT:
      row = row < 0 ? page - 1 : row + page;
      break;
    // In the edit part they move the caret.
    case vcl::VK_HOME:
      if (Style() != csDropDownList) return false;
      row = 0;
      break;
    case vcl::VK_END:
      if (Style() != csDropDownList) return false;
      row = count - 1;
      break;
    default:
      return false;
  }
  if (count > 0) Highlight(std::clamp(row, 0, count - 1));
  return true;
}

int TZKTCustomListComboBox::RowAt(int x, int y) const {
  vcl::TCustomListBox& list = *box_->ListBox();
  const vcl::TPoint at = list.ScreenToClient(ClientToScreen({x, y}));
  return list.ClientRect().Contains(at) ? list.ItemAtPos(at, true) : -1;
}

void TZKTCustomListComboBox::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x,
                                       int y) {
  dragging_ = false;
  TZKTCustomComboBox::MouseDown(button, shift, x, y);
}

void TZKTCustomListComboBox::MouseMove(vcl::TShiftState shift, int x, int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomComboBox::MouseMove(shift, x, y);
  if (!alive || !DroppedDown() || !shift.Contains(vcl::ssLeft)) return;
  if (const int row = RowAt(x, y); row >= 0) {
    dragging_ = true;
    Highlight(row);
  }
}

void TZKTCustomListComboBox::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x,
                                     int y) {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomComboBox::MouseUp(button, shift, x, y);
  if (!alive || button != vcl::mbLeft || !dragging_) return;
  dragging_ = false;
  const int row = RowAt(x, y);
  if (!DroppedDown() || row < 0) return;
  Highlight(row);
  CloseDropDown(true);
}

// A key that opened the list (AutoDropDown) highlighted a line of the engine's list only.
void TZKTCustomListComboBox::KeyPress(char16_t& key) {
  const bool open = DroppedDown();
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomComboBox::KeyPress(key);
  if (alive && !open && DroppedDown()) Highlight(RowOfItem(ListPart()->ItemIndex()));
}

void TZKTCustomListComboBox::Dispatch(vcl::TMessage& message) {
  if (message.Msg == vcl::WM_MOUSEWHEEL && DroppedDown()) {
    message.Result = box_->ListBox()->Perform(message.Msg, message.WParam, message.LParam);
    return;
  }
  TZKTCustomComboBox::Dispatch(message);
}

// Typing in csDropDownList is the engine's prefix search, which highlights a line of its own
// list: the drop-down shows that line. The edit part of csDropDown takes its characters itself.
bool TZKTCustomListComboBox::DropContentChar(char16_t key) {
  if (typing_ || Style() != csDropDownList) return false;
  const vcl::TLiveness::TWatch alive = Watch();
  typing_ = true;
  ComboChar(key);
  if (!alive) return true;
  typing_ = false;
  Highlight(RowOfItem(ListPart()->ItemIndex()));
  return true;
}

}  // namespace zkt
