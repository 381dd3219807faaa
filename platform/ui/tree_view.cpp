#include "platform/ui/tree_view.h"

#include <algorithm>

#include "platform/base/encoding.h"
#include "platform/base/published.h"
#include "platform/base/stream.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TTreeView, TCustomControl)
VCL_PUBLISH(TTreeView, p) {}

int TTreeNode::Level() const {
  int level = -1;
  for (const TTreeNode* node = parent_; node != nullptr; node = node->parent_) ++level;
  return level;
}

TTreeNode* TTreeNode::AddChild(String text) {
  children_.push_back(std::make_unique<TTreeNode>(this, std::move(text)));
  return children_.back().get();
}

namespace {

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

int TTreeNodes::Count() const {
  return static_cast<int>(AllNodes().size());
}

void TTreeNodes::Clear() {
  top_ = std::make_unique<TTreeNode>(nullptr, String());
}

void TTreeNodes::LoadFromText(StringView text) {
  Clear();
  TTreeNode* last = top_.get();
  int last_level = -1;
  size_t line_number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find_first_of(u"\r\n", start);
    if (end == StringView::npos) end = text.size();
    const StringView line = text.substr(start, end - start);
    start = end + 1;
    if (end < text.size() && text[end] == u'\r' && start < text.size() && text[start] == u'\n')
      ++start;
    ++line_number;
    const size_t tabs = std::min(line.find_first_not_of(u'\t'), line.size());
    if (tabs == line.size()) continue;
    const int level = static_cast<int>(std::min<size_t>(tabs, 1u << 20));
    if (level > last_level + 1) {
      Clear();
      throw ETreeViewError(u"Invalid level (" + IntToStr(level) + u") for item '" +
                           String(line.substr(tabs)) + u"' in line " +
                           IntToStr(static_cast<int>(line_number)));
    }
    TTreeNode* parent = last;
    for (int up = last_level; up >= level; --up) parent = parent->Parent();
    last = parent->AddChild(String(line.substr(tabs)));
    last_level = level;
  }
}

void TTreeNodes::LoadFromStream(TStream& stream) {
  const int64_t size = std::max<int64_t>(stream.Size() - stream.Position(), 0);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  bytes.resize(static_cast<size_t>(stream.Read(bytes.data(), size)));
  LoadFromText(DecodeText(bytes, nullptr));
}

TTreeView::TTreeView(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 200, 150);
  SetColor(clWindow);
  SetParentColor(false);
}

void TTreeView::ItemsChanged() {
  top_row_ = 0;
  Invalidate();
}

void TTreeView::FullExpand() {
  for (TTreeNode* node : items_.AllNodes()) node->SetExpanded(true);
  Invalidate();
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
  const int row = top_row_ + (y - 2) / kItemHeight;
  if (y < 2 || row < 0 || row >= static_cast<int>(nodes.size())) return nullptr;
  return nodes[static_cast<size_t>(row)];
}

void TTreeView::SetTopRow(int row) {
  const int rows = static_cast<int>(VisibleNodes().size());
  const int page = std::max(1, (ClientHeight() - 4) / kItemHeight);
  row = std::clamp(row, 0, std::max(0, rows - page));
  if (row == top_row_) return;
  top_row_ = row;
  Invalidate();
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
    if (node.HasChildren()) {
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
    canvas.Brush()->SetStyle(bsClear);
    TRect text = Rect(x + 14, y, client.Right - 2, y + kItemHeight);
    canvas.DrawText(node.Text(), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    canvas.Brush()->SetStyle(bsSolid);
  }
}

void TTreeView::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  TTreeNode* node = NodeAt(y);
  if (button != mbLeft || node == nullptr || !node->HasChildren()) return;
  node->SetExpanded(!node->Expanded());
  SetTopRow(top_row_);
  Invalidate();
}

bool TTreeView::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  if (TCustomControl::DoMouseWheel(shift, wheelDelta, mousePos)) return true;
  SetTopRow(top_row_ - wheelDelta / 40);
  return true;
}

}  // namespace vcl
