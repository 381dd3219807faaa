#pragma once
// A tree of captioned nodes drawn as an indented outline with expand boxes: enough of a tree
// view to show a read-only hierarchy, load it from tab-indented text, fold its branches, scroll
// its rows with a vertical bar when they do not fit, and pick one node with the keys or the
// pointer.

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/custom_control.h"

namespace vcl {

class TStream;

VCL_DECLARE_EXCEPTION(ETreeViewError, Exception);

// What a line more than one level deeper than the line before does when tab-indented text is
// read: fail, or become a child of the line before.
enum class TTreeLevelJump { Raise, Clamp };

class TTreeNode {
 public:
  TTreeNode(TTreeNode* parent, String text) : parent_(parent), text_(std::move(text)) {}

  const String& Text() const { return text_; }
  TTreeNode* Parent() const { return parent_; }
  // 0 for a top-level node.
  int Level() const;
  int Count() const { return static_cast<int>(children_.size()); }
  TTreeNode* Item(int index) const { return children_.at(static_cast<size_t>(index)).get(); }
  // True also for a node whose children are read only when it unfolds.
  bool HasChildren() const { return !children_.empty() || childrenUnread_; }
  void SetChildrenUnread(bool value) { childrenUnread_ = value; }
  bool Expanded() const { return expanded_; }
  void SetExpanded(bool value) { expanded_ = value; }
  TTreeNode* AddChild(String text);

 private:
  TTreeNode* parent_;
  String text_;
  bool expanded_ = false;
  bool childrenUnread_ = false;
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
  // the tree empty, or with TTreeLevelJump::Clamp hangs under the line before.
  void LoadFromText(StringView text, TTreeLevelJump jumps = TTreeLevelJump::Raise);
  void LoadFromStream(TStream& stream);
  // Counts the clearings: a node pointer taken in an older generation is gone.
  unsigned Generation() const { return generation_; }

 private:
  unsigned generation_ = 0;
  // The invisible root whose children are the top-level nodes.
  std::unique_ptr<TTreeNode> top_ = std::make_unique<TTreeNode>(nullptr, String());
};

// Node: the newly selected node, or nullptr when the selection went.
using TTVChangedEvent = std::function<void(TObject* sender, TTreeNode* node)>;
// Node: the node about to unfold, whose children may be read now.
using TTVExpandingEvent = std::function<void(TObject* sender, TTreeNode* node)>;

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
  // Where node's text is drawn (client coordinates); empty while the node is not shown.
  TRect TextRect(const TTreeNode* node) const;
  int TopRow() const { return top_row_; }
  void SetTopRow(int row);

  // The selected node, drawn highlighted; nullptr when none. Clearing or reloading the nodes
  // drops it.
  TTreeNode* Selected() const;
  // Selects node (nullptr: none), unfolding the branches above it and scrolling it into view;
  // OnChange follows when the selection changed.
  void SetSelected(TTreeNode* node);
  // Folds or unfolds node; a selection inside a folded branch moves up to the branch.
  void SetNodeExpanded(TTreeNode* node, bool value);
  // Up, Down, Home, End and the page keys move the selection over the shown nodes; Left folds
  // the selected branch or goes to the parent, Right unfolds it or goes to its first child;
  // the keypad's + and - unfold and fold. True when the key is one of these. A press selects
  // the node under the pointer; a press on a branch's box, or a double click on its text,
  // folds or unfolds it.
  bool NavigateKey(uint16_t key);

  TTVChangedEvent OnChange;
  // Before a node unfolds; a node still without children afterwards stays folded.
  TTVExpandingEvent OnExpanding;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyPress(char16_t& key) override;
  void Dispatch(TMessage& message) override;
  void CreateWnd() override;
  void BoundsChanged(bool sized) override;

 private:
  static constexpr int kItemHeight = 18;
  static constexpr int kIndent = 19;
  std::vector<TTreeNode*> VisibleNodes() const;
  int PageRows() const;
  void MakeVisible(int row);
  // Shows the vertical bar while the shown rows do not fit, at the top row.
  void UpdateScrollBar();

  TTreeNodes items_;
  int top_row_ = 0;
  TTreeNode* selected_ = nullptr;
  unsigned selected_generation_ = 0;
};

}  // namespace vcl
