#pragma once
// A tree of captioned nodes drawn as an indented outline with expand boxes: enough of a tree
// view to show a read-only hierarchy, load it from tab-indented text and fold its branches.

#include <memory>
#include <vector>

#include "platform/ui/custom_control.h"

namespace vcl {

class TStream;

VCL_DECLARE_EXCEPTION(ETreeViewError, Exception);

class TTreeNode {
 public:
  TTreeNode(TTreeNode* parent, String text) : parent_(parent), text_(std::move(text)) {}

  const String& Text() const { return text_; }
  TTreeNode* Parent() const { return parent_; }
  // 0 for a top-level node.
  int Level() const;
  int Count() const { return static_cast<int>(children_.size()); }
  TTreeNode* Item(int index) const { return children_.at(static_cast<size_t>(index)).get(); }
  bool HasChildren() const { return !children_.empty(); }
  bool Expanded() const { return expanded_; }
  void SetExpanded(bool value) { expanded_ = value; }
  TTreeNode* AddChild(String text);

 private:
  TTreeNode* parent_;
  String text_;
  bool expanded_ = false;
  std::vector<std::unique_ptr<TTreeNode>> children_;
};

class TTreeNodes {
 public:
  // All nodes, depth first.
  int Count() const;
  std::vector<TTreeNode*> AllNodes() const;
  int TopCount() const { return top_->Count(); }
  TTreeNode* TopItem(int index) const { return top_->Item(index); }
  void Clear();
  TTreeNode* Add(String text) { return top_->AddChild(std::move(text)); }

  // One node per line, its depth the number of leading tab characters; empty lines are
  // skipped. A line deeper than one below the line before raises ETreeViewError and leaves
  // the tree empty.
  void LoadFromText(StringView text);
  void LoadFromStream(TStream& stream);

 private:
  // The invisible root whose children are the top-level nodes.
  std::unique_ptr<TTreeNode> top_ = std::make_unique<TTreeNode>(nullptr, String());
};

class TTreeView : public TCustomControl {
  VCL_DECLARE_CLASS(TTreeView)

  explicit TTreeView(TComponent* owner);

  TTreeNodes& Items() { return items_; }
  // Called after the nodes changed.
  void ItemsChanged();
  void FullExpand();
  int ItemHeight() const { return kItemHeight; }
  // The node drawn on that row of the client area, or nullptr.
  TTreeNode* NodeAt(int y) const;
  int TopRow() const { return top_row_; }
  void SetTopRow(int row);

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;

 private:
  static constexpr int kItemHeight = 18;
  static constexpr int kIndent = 19;
  std::vector<TTreeNode*> VisibleNodes() const;

  TTreeNodes items_;
  int top_row_ = 0;
};

}  // namespace vcl
