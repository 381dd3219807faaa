#pragma once
// TZKTTreeComboBox: a combo box whose drop-down is a tree of nodes. Items holds one node a line,
// its depth the number of leading tabs; the chosen node's text shows in the combo, and its path
// from the top, the node texts joined by PathDelimiter, is SelectedPath. With LeavesOnly only a
// node without children can be chosen: Enter or a click on a branch folds or unfolds it instead.
// Closed, the arrows, Home and End step through the nodes that may be chosen, depth first, and
// typing chooses by prefix; open, typing highlights by prefix.

#include <functional>
#include <memory>

#include "controls/zkt_custom_combo_box.h"
#include "platform/ui/tree_view.h"

namespace zkt {

class TZKTComboTree;

// Node: the node the user chose.
using TZKTSelectNodeEvent = std::function<void(vcl::TObject* sender, vcl::TTreeNode* node)>;

class TZKTTreeComboBox : public TZKTCustomComboBox {
  VCL_DECLARE_CLASS(TZKTTreeComboBox)

  explicit TZKTTreeComboBox(vcl::TComponent* owner);
  ~TZKTTreeComboBox() override;

  // The tree's lines. A line more than one level deeper than the line before hangs one level
  // under it. Changing them keeps the chosen node when its path is still there.
  vcl::TStrings* Items() const { return lines_.get(); }
  void SetItems(const vcl::TStrings* value) { lines_->Assign(value); }
  const vcl::TTreeNodes& Nodes() const;
  vcl::TTreeNode* SelectedNode() const;
  // nullptr chooses none; a branch under LeavesOnly too.
  void SetSelectedNode(vcl::TTreeNode* node);
  // The texts of the nodes from the top down to the chosen one, joined by PathDelimiter; empty
  // when none is chosen. A path that names no node (or a branch under LeavesOnly) leaves none
  // chosen and no text. A node text that holds the delimiter is found all the same.
  vcl::String SelectedPath() const;
  void SetSelectedPath(const vcl::String& value);
  const vcl::String& PathDelimiter() const { return delimiter_; }
  // An empty delimiter raises EInvalidOperation.
  void SetPathDelimiter(const vcl::String& value);
  bool LeavesOnly() const { return leaves_only_; }
  void SetLeavesOnly(bool value);
  // Text, the chosen node's text, chooses the first node, depth first, with that text; none
  // when no node has it.
  void SetText(const vcl::String& value) override;
  // The tree that drops, to look at; Items is the way to change its nodes.
  const vcl::TTreeView* TreePart() const;

  TZKTSelectNodeEvent OnSelectNode;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  vcl::TControl* DropContent() const override;
  vcl::TSize DropContentSize() override;
  void PrepareDropContent() override;
  bool DropContentKey(uint16_t key, vcl::TShiftState shift) override;
  bool DropContentChar(char16_t key) override;
  bool AcceptDropContent() override;
  void Loaded() override;
  void KeyPress(char16_t& key) override;

 private:
  friend class TZKTComboTree;

  // A node the user picked in the open tree (a click on its text, Enter): a branch under
  // LeavesOnly folds or unfolds, anything else closes and is chosen. False when freed.
  bool NodePicked(vcl::TTreeNode* node);
  bool Choosable(const vcl::TTreeNode* node) const;
  // The closed combo's stepping keys; true when key is one.
  bool StepKey(uint16_t key);
  // The first node, depth first, whose text begins with the keys typed so far (a pause of a
  // second starts a new prefix): highlighted while open, else chosen.
  void SelectByPrefix(char16_t key);
  // Makes node the value; user fires OnSelectNode, then OnChange follows when the node
  // changed. False when a handler freed the combo.
  bool ChooseNode(vcl::TTreeNode* node, bool user);
  void LinesChanged();

  std::unique_ptr<vcl::TStringList> lines_;
  TZKTComboTree* tree_ = nullptr;
  vcl::TTreeNode* chosen_ = nullptr;
  vcl::String delimiter_ = u"/";
  // SelectedPath read from a form file, applied once the lines are there.
  vcl::String stored_path_;
  bool leaves_only_ = false;
  vcl::String search_;
  uint32_t last_search_key_ = 0;
};

}  // namespace zkt
