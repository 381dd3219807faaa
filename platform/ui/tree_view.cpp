/*
 * Stores tree nodes as owned children of a hidden top node and shows the expanded ones as
 * fixed-height rows under a scroll offset. Loading text builds the tree from tab-indented lines.
 * Clearing bumps a generation counter, so a selection remembered from an older tree reads as none.
 * The visible rows are recomputed from the tree on each query, so scrolling, hit testing, keyboard
 * navigation and painting all use the same flattened order. Handlers fired during focus, selection
 * and expansion may free the control or replace its items, so the code checks liveness or the
 * generation after them.
 */
#include "platform/ui/tree_view.h"

#include <algorithm>

#include "platform/base/encoding.h"
#include "platform/base/published.h"
#include "platform/base/stream.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/window_scroll_bars.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TTreeView, TCustomControl)
VCL_PUBLISH(TTreeView, p) {}

int TTreeNode::Level() const {
  int level = -1;
  // Starts at -1 because the loop also counts the hidden top node, so children of the top node are
  // level 0.
  for (const TTreeNode* node = parent_; node != nullptr; node = node->parent_) ++level;
  return level;
}

TTreeNode* TTreeNode::AddChild(String text) {
  children_.push_back(std::make_unique<TTreeNode>(this, std::move(text)));
  return children_.back().get();
}

namespace {

// Preorder: each child comes before its subtree. With onlyExpanded, a collapsed child is still
// listed but its descendants are skipped.
void Collect(const TTreeNode& node, std::vector<TTreeNode*>& out, bool onlyExpanded) {
  for (int i = 0; i < node.Count(); ++i) {
    TTreeNode* child = node.Item(i);
    out.push_back(child);
    if (!onlyExpanded || child->Expanded()) Collect(*child, out, onlyExpanded);
  }
}

}  // namespace

std::vector<TTreeNode*> TTreeNodes::AllNodes() const {
  std::vector<TTreeNode*> nodes;
  Collect(*top_, nodes, false);
  return nodes;
}

// Walks the whole tree on each call.
int TTreeNodes::Count() const {
  return static_cast<int>(AllNodes().size());
}

void TTreeNodes::Clear() {
  // Replacing the top node frees every node. The generation bump makes TTreeView::Selected stop
  // returning a pointer into the freed tree.
  top_ = std::make_unique<TTreeNode>(nullptr, String());
  ++generation_;
}

void TTreeNodes::LoadFromText(StringView text, TTreeLevelJump jumps) {
  Clear();
  TTreeNode* last = top_.get();
  int last_level = -1;
  size_t line_number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find_first_of(u"\r\n", start);
    if (end == StringView::npos) end = text.size();
    const StringView line = text.substr(start, end - start);
    start = end + 1;
    // A CR followed by an LF is skipped as one line ending, so CRLF text does not count an extra
    // line in line_number.
    if (end < text.size() && text[end] == u'\r' && start < text.size() && text[start] == u'\n')
      ++start;
    ++line_number;
    // The number of leading tabs. An empty line, or one of only tabs, gives tabs == size and is
    // skipped, but it still counts toward line_number.
    const size_t tabs = std::min(line.find_first_not_of(u'\t'), line.size());
    if (tabs == line.size()) continue;
    // Capped at 2^20 so the conversion to int cannot overflow.
    int level = static_cast<int>(std::min<size_t>(tabs, 1u << 20));
    // Example: after a level-0 line, a line with three tabs has level 3. Clamp turns it into 1, a
    // child of the previous line; otherwise the tree is cleared and the error is thrown. The first
    // line must therefore have no tabs unless Clamp is given.
    if (level > last_level + 1 && jumps == TTreeLevelJump::Clamp) level = last_level + 1;
    if (level > last_level + 1) {
      Clear();
      throw ETreeViewError(u"Invalid level (" + IntToStr(level) + u") for item '" +
                           String(line.substr(tabs)) + u"' in line " +
                           IntToStr(static_cast<int>(line_number)));
    }
    TTreeNode* parent = last;
    // Climbs one step per level from last_level down to level. Example: previous node at level 2
    // and new level 1 gives two steps, reaching the level-0 node that becomes the parent. One
    // level deeper gives zero steps, so the previous node itself becomes the parent.
    for (int up = last_level; up >= level; --up) parent = parent->Parent();
    last = parent->AddChild(String(line.substr(tabs)));
    last_level = level;
  }
}

void TTreeNodes::LoadFromStream(TStream& stream) {
  // Reads from the current position to the end; a position past the end gives 0 bytes.
  const int64_t size = std::max<int64_t>(stream.Size() - stream.Position(), 0);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  // Shrinks the buffer to the bytes actually read.
  bytes.resize(static_cast<size_t>(stream.Read(bytes.data(), size)));
  LoadFromText(DecodeText(bytes, nullptr));
}

TTreeView::TTreeView(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 200, 150);
  SetColor(clWindow);
  SetParentColor(false);
  SetTabStop(true);
}

void TTreeView::ItemsChanged() {
  top_row_ = 0;
  UpdateScrollBar();
  Invalidate();
}

void TTreeView::FullExpand() {
  for (TTreeNode* node : items_.AllNodes()) node->SetExpanded(true);
  UpdateScrollBar();
  Invalidate();
}

void TTreeView::UpdateScrollBar() {
  // Before the handle exists the scroll bar is left alone; CreateWnd calls this again once the
  // handle is made.
  if (!HandleAllocated()) return;
  const int rows = static_cast<int>(VisibleNodes().size());
  // The bar shows only when the rows exceed one page.
  ShowScrollBar(Handle(), SB_VERT, rows > PageRows());
  SetScrollInfo(Handle(), SB_VERT, {0, std::max(rows - 1, 0), PageRows(), top_row_});
}

void TTreeView::CreateWnd() {
  TCustomControl::CreateWnd();
  UpdateScrollBar();
}

void TTreeView::BoundsChanged(bool sized) {
  TCustomControl::BoundsChanged(sized);
  if (!sized) return;
  UpdateScrollBar();
  // A resize changes PageRows, so the top row is clamped again.
  SetTopRow(top_row_);
}

std::vector<TTreeNode*> TTreeView::VisibleNodes() const {
  std::vector<TTreeNode*> nodes;
  for (int i = 0; i < items_.TopCount(); ++i) {
    TTreeNode* top = items_.TopItem(i);
    nodes.push_back(top);
    if (top->Expanded()) Collect(*top, nodes, true);
  }
  return nodes;
}

TTreeNode* TTreeView::NodeAt(int y) const {
  const std::vector<TTreeNode*> nodes = VisibleNodes();
  // Rows start 2 pixels down. The y < 2 test is needed because the division truncates toward zero,
  // which would map y = 0 or 1 to the top row.
  const int row = top_row_ + (y - 2) / kItemHeight;
  if (y < 2 || row < 0 || row >= static_cast<int>(nodes.size())) return nullptr;
  return nodes[static_cast<size_t>(row)];
}

TRect TTreeView::TextRect(const TTreeNode* node) const {
  const std::vector<TTreeNode*> nodes = VisibleNodes();
  const auto at = std::find(nodes.begin(), nodes.end(), node);
  const int row = static_cast<int>(at - nodes.begin()) - top_row_;
  // Returns an empty rectangle for a null node, a hidden node or a node scrolled out of view.
  if (node == nullptr || at == nodes.end() || row < 0 || row >= PageRows()) return {};
  const int y = 2 + row * kItemHeight;
  // The text starts 14 pixels past the node's indent, beyond the 9-pixel expand box that Paint
  // draws.
  return Rect(4 + node->Level() * kIndent + 14, y, ClientWidth() - 2, y + kItemHeight);
}

int TTreeView::PageRows() const {
  // Subtracts the 2-pixel margins at top and bottom. The result is at least 1, so paging and
  // clamping always have a page to work with.
  return std::max(1, (ClientHeight() - 4) / kItemHeight);
}

void TTreeView::SetTopRow(int row) {
  const int rows = static_cast<int>(VisibleNodes().size());
  // Example: 25 rows at 10 per page allow top rows 0 to 15. When everything fits, the top row is
  // 0.
  row = std::clamp(row, 0, std::max(0, rows - PageRows()));
  if (row == top_row_) return;
  top_row_ = row;
  if (HandleAllocated()) SetScrollPos(Handle(), SB_VERT, top_row_);
  Invalidate();
}

void TTreeView::MakeVisible(int row) {
  // Scrolls as little as possible: a row above the view goes to the top, and a row below it goes
  // to the bottom.
  if (row < top_row_)
    SetTopRow(row);
  else if (row >= top_row_ + PageRows())
    SetTopRow(row - PageRows() + 1);
}

// ---- Selection ----

TTreeNode* TTreeView::Selected() const {
  // A pointer kept from before the last Clear reads as null, because Clear freed those nodes.
  return selected_generation_ == items_.Generation() ? selected_ : nullptr;
}

void TTreeView::SetSelected(TTreeNode* node) {
  if (node != nullptr) {
    // Every ancestor is expanded so the node becomes a visible row before it is scrolled into
    // view.
    for (TTreeNode* up = node->Parent(); up != nullptr; up = up->Parent()) up->SetExpanded(true);
    UpdateScrollBar();
    const std::vector<TTreeNode*> nodes = VisibleNodes();
    MakeVisible(static_cast<int>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin()));
  }
  Invalidate();
  // Selecting the current node again still expands, scrolls and repaints, but does not fire
  // OnChange.
  if (node == Selected()) return;
  selected_ = node;
  selected_generation_ = items_.Generation();
  FireEvent(OnChange, this, node);
}

void TTreeView::SetNodeExpanded(TTreeNode* node, bool value) {
  if (node == nullptr || !node->HasChildren() || node->Expanded() == value) return;
  if (value && OnExpanding) {
    const unsigned generation = items_.Generation();
    // Stops when the handler refuses the expansion, or when the items were cleared or reloaded
    // during it; in that case the node may already be freed.
    if (!FireEvent(OnExpanding, this, node) || items_.Generation() != generation) return;
    node->SetChildrenUnread(false);
    // If the handler added no children, there is nothing to expand, so the node is only repainted.
    if (!node->HasChildren()) {
      Invalidate();
      return;
    }
  }
  node->SetExpanded(value);
  UpdateScrollBar();
  // Collapsing can shrink the row count, so the top row is clamped again.
  SetTopRow(top_row_);
  Invalidate();
  // When a node collapses, a selection inside its subtree would be hidden, so the selection moves
  // to the collapsed node.
  if (value || Selected() == nullptr) return;
  for (const TTreeNode* up = Selected()->Parent(); up != nullptr; up = up->Parent())
    if (up == node) {
      SetSelected(node);
      return;
    }
}

bool TTreeView::NavigateKey(uint16_t key) {
  const std::vector<TTreeNode*> nodes = VisibleNodes();
  TTreeNode* const selected = Selected();
  const auto at = std::find(nodes.begin(), nodes.end(), selected);
  // Is -1 when nothing is selected or the selection is hidden, so Down goes to row 0 and Up is
  // clamped to 0.
  const int current = at == nodes.end() ? -1 : static_cast<int>(at - nodes.begin());
  // A page moves one row less than PageRows, so one row stays in view, and always moves by at
  // least 1.
  const int page = std::max(1, PageRows() - 1);
  int target;
  switch (key) {
    case VK_UP:
      target = current - 1;
      break;
    case VK_DOWN:
      target = current + 1;
      break;
    case VK_HOME:
      target = 0;
      break;
    case VK_END:
      target = static_cast<int>(nodes.size()) - 1;
      break;
    case VK_PRIOR:
      target = current - page;
      break;
    case VK_NEXT:
      target = current + page;
      break;
    case VK_LEFT:
      if (selected != nullptr && selected->HasChildren() && selected->Expanded())
        SetNodeExpanded(selected, false);
      else if (selected != nullptr && selected->Level() > 0)
        SetSelected(selected->Parent());
      return true;
    case VK_RIGHT:
      if (selected != nullptr && selected->HasChildren() && !selected->Expanded())
        SetNodeExpanded(selected, true);
      else if (selected != nullptr && selected->HasChildren())
        SetSelected(selected->Item(0));
      return true;
    case VK_ADD:
    case VK_SUBTRACT:
      // With no selection, SetNodeExpanded returns at once.
      SetNodeExpanded(selected, key == VK_ADD);
      return true;
    default:
      return false;
  }
  if (nodes.empty()) return true;
  // The target is clamped into range. Example: Page Down from row 25 of 30 with a 9-row step
  // targets 34 and selects row 29.
  SetSelected(
      nodes[static_cast<size_t>(std::clamp(target, 0, static_cast<int>(nodes.size()) - 1))]);
  return true;
}

void TTreeView::Paint() {
  TCanvas& canvas = *Canvas();
  const TRect client = ClientRect();
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(client);
  canvas.Font()->Assign(Font());
  const std::vector<TTreeNode*> nodes = VisibleNodes();
  int y = 2;
  for (size_t row = static_cast<size_t>(top_row_); row < nodes.size() && y < client.Bottom;
       ++row, y += kItemHeight) {
    const TTreeNode& node = *nodes[row];
    const int x = 4 + node.Level() * kIndent;
    const bool selected = &node == Selected();
    if (node.HasChildren()) {
      // A 9×9 box with a minus sign; the vertical stroke drawn below turns it into a plus while
      // the node is collapsed.
      const TRect box = Rect(x, y + 4, x + 9, y + 13);
      canvas.Brush()->SetColor(Color());
      canvas.Pen()->SetColor(clGray);
      canvas.Rectangle(box);
      canvas.Pen()->SetColor(clBlack);
      canvas.MoveTo(box.Left + 2, y + 8);
      canvas.LineTo(box.Right - 2, y + 8);
      if (!node.Expanded()) {
        canvas.MoveTo(x + 4, box.Top + 2);
        canvas.LineTo(x + 4, box.Bottom - 2);
      }
    }
    TRect text = Rect(x + 14, y, client.Right - 2, y + kItemHeight);
    if (selected) {
      canvas.Brush()->SetColor(clHighlight);
      // The highlight covers the text width plus 2 pixels on each side, cut off at the text
      // rectangle's right edge.
      canvas.FillRect(Rect(text.Left - 2, y + 1,
                           std::min(text.Left + canvas.TextWidth(node.Text()) + 2, text.Right),
                           y + kItemHeight - 1));
      canvas.Font()->SetColor(clHighlightText);
    }
    // The clear brush lets the text keep the highlight or background already painted beneath it.
    canvas.Brush()->SetStyle(bsClear);
    canvas.DrawText(node.Text(), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    canvas.Brush()->SetStyle(bsSolid);
    // Restores the control's font colour for the rows that follow.
    if (selected) canvas.Font()->SetColor(Font()->Color());
  }
}

void TTreeView::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // The focus arriving may run a handler that frees the tree.
  if (button == mbLeft && TabStop() && CanFocus() && !Focused() &&
      !Survives([this] { SetFocus(); }))
    return;
  // The base handler can run user events that free the control, so nothing below runs unless it
  // survives.
  if (!Survives([&] { TCustomControl::MouseDown(button, shift, x, y); })) return;
  TTreeNode* node = NodeAt(y);
  if (button != mbLeft || node == nullptr) return;
  // A click left of the text on a node with children toggles it instead of selecting it, including
  // clicks on the indent and on the box.
  if (node->HasChildren() && x < TextRect(node).Left) {
    SetNodeExpanded(node, !node->Expanded());
    return;
  }
  // OnChange may free the control, so the double-click toggle runs only if the control is still
  // alive.
  const TLiveness::TWatch alive = Watch();
  SetSelected(node);
  if (alive && shift.Contains(ssDouble)) SetNodeExpanded(node, !node->Expanded());
}

void TTreeView::KeyDown(uint16_t& key, TShiftState shift) {
  if (!Survives([&] { TCustomControl::KeyDown(key, shift); })) return;
  // A key handled by navigation is set to 0 so that later handling ignores it.
  if (key != 0 && NavigateKey(key)) key = 0;
}

void TTreeView::KeyPress(char16_t& key) {
  if (!Survives([&] { TCustomControl::KeyPress(key); })) return;
  if (key == u'+' || key == u'-') {
    NavigateKey(key == u'+' ? VK_ADD : VK_SUBTRACT);
    key = 0;
  }
}

void TTreeView::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      // Asks the dialog to deliver arrow keys and characters to the tree.
      message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return;
    case WM_VSCROLL:
      // Only the window's own scroll bar, with LParam 0, is handled here; other senders go on to
      // the base handler.
      if (message.LParam != 0) break;
      switch (LoWord(message.WParam)) {
        case SB_LINEUP:
          SetTopRow(top_row_ - 1);
          break;
        case SB_LINEDOWN:
          SetTopRow(top_row_ + 1);
          break;
        case SB_PAGEUP:
          SetTopRow(top_row_ - PageRows());
          break;
        case SB_PAGEDOWN:
          SetTopRow(top_row_ + PageRows());
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          SetTopRow(HiWord(message.WParam));
          break;
        case SB_TOP:
          SetTopRow(0);
          break;
        case SB_BOTTOM:
          // Asks for a row past the end; SetTopRow clamps it to the last full page.
          SetTopRow(static_cast<int>(VisibleNodes().size()));
          break;
        default:
          break;
      }
      return;
    default:
      break;
  }
  TCustomControl::Dispatch(message);
}

bool TTreeView::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  if (TCustomControl::DoMouseWheel(shift, wheelDelta, mousePos)) return true;
  // Example: a notch of 120 scrolls 3 rows up, and negative deltas scroll down. The division
  // truncates, so a delta under 40 does not scroll.
  SetTopRow(top_row_ - wheelDelta / 40);
  return true;
}

}  // namespace vcl
