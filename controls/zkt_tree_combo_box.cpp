#include "controls/zkt_tree_combo_box.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "controls/zkt_picture_combo_support.h"
#include "core/zkt_bevel.h"
#include "platform/base/published.h"
#include "platform/base/unicode_text.h"
#include "platform/graphics/canvas.h"
#include "platform/os/clock.h"

namespace zkt {

using vcl::String;
using vcl::StringView;
using vcl::TTreeNode;

// The tree that drops: it never takes the focus from the combo, and a click released on the
// text of the node it was pressed on picks that node.
class TZKTComboTree : public vcl::TTreeView {
  VCL_DECLARE_CLASS(TZKTComboTree)

  TZKTComboTree(vcl::TComponent* owner, TZKTTreeComboBox& combo)
      : vcl::TTreeView(owner), combo_(combo) {
    SetTabStop(false);
  }

 protected:
  // Each press is a click of its own: a double click on a branch folds and unfolds it again.
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override {
    pressed_ = nullptr;
    const vcl::TLiveness::TWatch alive = Watch();
    vcl::TTreeView::MouseDown(button, shift - vcl::TShiftState{vcl::ssDouble}, x, y);
    TTreeNode* node = alive ? NodeAt(y) : nullptr;
    if (button == vcl::mbLeft && node != nullptr && x >= TextRect(node).Left) pressed_ = node;
  }
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override {
    TTreeNode* const pressed = pressed_;
    pressed_ = nullptr;
    if (!Survives([&] { vcl::TTreeView::MouseUp(button, shift, x, y); })) return;
    TTreeNode* node = NodeAt(y);
    if (button == vcl::mbLeft && node != nullptr && node == pressed && x >= TextRect(node).Left)
      combo_.NodePicked(node);
  }

 private:
  TZKTTreeComboBox& combo_;
  TTreeNode* pressed_ = nullptr;
};

VCL_IMPLEMENT_CLASS(TZKTComboTree, vcl::TTreeView)

namespace {

std::vector<String> PathParts(const TTreeNode* node) {
  std::vector<String> parts;
  for (; node != nullptr && node->Parent() != nullptr; node = node->Parent())
    parts.insert(parts.begin(), node->Text());
  return parts;
}

TTreeNode* FindParts(const vcl::TTreeNodes& nodes, const std::vector<String>& parts) {
  TTreeNode* found = nullptr;
  for (size_t depth = 0; depth < parts.size(); ++depth) {
    const int count = found ? found->Count() : nodes.TopCount();
    TTreeNode* next = nullptr;
    for (int i = 0; i < count && next == nullptr; ++i) {
      TTreeNode* child = found ? found->Item(i) : nodes.TopItem(i);
      if (child->Text() == parts[depth]) next = child;
    }
    if (next == nullptr) return nullptr;
    found = next;
  }
  return found;
}

// The first node, depth first, whose texts from the top joined by delimiter give path; a node
// text that holds the delimiter is tried both as one part and split.
TTreeNode* FindPath(const std::function<TTreeNode*(int)>& child, int count, StringView path,
                    StringView delimiter) {
  for (int i = 0; i < count; ++i) {
    TTreeNode* node = child(i);
    const StringView text = node->Text();
    if (path == text) return node;
    if (path.size() <= text.size() + delimiter.size() || !path.starts_with(text) ||
        !path.substr(text.size()).starts_with(delimiter))
      continue;
    const StringView rest = path.substr(text.size() + delimiter.size());
    if (TTreeNode* found =
            FindPath([node](int j) { return node->Item(j); }, node->Count(), rest, delimiter))
      return found;
  }
  return nullptr;
}

}  // namespace

VCL_IMPLEMENT_CLASS(TZKTTreeComboBox, TZKTCustomComboBox)

using P = TZKTTreeComboBox;

// The lines and the delimiter come before the path that refers to them.
VCL_PUBLISH(TZKTTreeComboBox, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"Items", &P::Items);
  p.Str(u"PathDelimiter", &P::PathDelimiter, &P::SetPathDelimiter).Default(String(u"/"));
  p.Bool(u"LeavesOnly", &P::LeavesOnly, &P::SetLeavesOnly).Default(false);
  p.Str(u"SelectedPath", &P::SelectedPath, &P::SetSelectedPath);
  PublishComboDropDown(p);
  p.Event<TZKTSelectNodeEvent>(u"OnSelectNode", &P::OnSelectNode);
}

TZKTTreeComboBox::TZKTTreeComboBox(vcl::TComponent* owner)
    : TZKTCustomComboBox(owner), lines_(std::make_unique<vcl::TStringList>()) {
  tree_ = new TZKTComboTree(this, *this);
  SetStyle(csDropDownList);
  lines_->OnChange = [this](vcl::TObject*) { LinesChanged(); };
}

TZKTTreeComboBox::~TZKTTreeComboBox() = default;

const vcl::TTreeView* TZKTTreeComboBox::TreePart() const {
  return tree_;
}

const vcl::TTreeNodes& TZKTTreeComboBox::Nodes() const {
  return tree_->Items();
}

TTreeNode* TZKTTreeComboBox::SelectedNode() const {
  return chosen_;
}

void TZKTTreeComboBox::SetSelectedNode(TTreeNode* node) {
  ChooseNode(Choosable(node) ? node : nullptr, false);
}

String TZKTTreeComboBox::SelectedPath() const {
  String path;
  for (const String& part : PathParts(chosen_)) {
    if (!path.empty()) path += delimiter_;
    path += part;
  }
  return path;
}

void TZKTTreeComboBox::SetSelectedPath(const String& value) {
  if (ComponentState().Contains(vcl::csLoading)) {
    stored_path_ = value;
    return;
  }
  const vcl::TTreeNodes& nodes = tree_->Items();
  TTreeNode* node =
      FindPath([&nodes](int i) { return nodes.TopItem(i); }, nodes.TopCount(), value, delimiter_);
  ChooseNode(Choosable(node) ? node : nullptr, false);
}

void TZKTTreeComboBox::SetPathDelimiter(const String& value) {
  if (value.empty()) throw vcl::EInvalidOperation(u"The path delimiter cannot be empty");
  delimiter_ = value;
}

void TZKTTreeComboBox::SetLeavesOnly(bool value) {
  leaves_only_ = value;
  if (!ComponentState().Contains(vcl::csLoading) && chosen_ != nullptr && !Choosable(chosen_))
    ChooseNode(nullptr, false);
}

void TZKTTreeComboBox::SetText(const String& value) {
  for (TTreeNode* node : tree_->Items().AllNodes())
    if (node->Text() == value && Choosable(node)) {
      ChooseNode(node, false);
      return;
    }
  ChooseNode(nullptr, false);
}

void TZKTTreeComboBox::Loaded() {
  TZKTCustomComboBox::Loaded();
  if (stored_path_.empty()) return;
  const String path = std::exchange(stored_path_, String());
  SetSelectedPath(path);
}

bool TZKTTreeComboBox::Choosable(const TTreeNode* node) const {
  return node != nullptr && !(leaves_only_ && node->HasChildren());
}

bool TZKTTreeComboBox::ChooseNode(TTreeNode* node, bool user) {
  const bool changed = node != chosen_;
  chosen_ = node;
  if (user && node != nullptr && !FireEvent(OnSelectNode, this, node)) return false;
  // The engine tells of a new text; another node of the same text is told of here.
  const String text = node != nullptr ? node->Text() : String();
  const bool sameText = text == Text();
  if (!SetValueText(text)) return false;
  return !changed || !sameText || FireEvent(OnChange, this);
}

// The chosen node is found again by its path in the new lines.
void TZKTTreeComboBox::LinesChanged() {
  const std::vector<String> path = PathParts(chosen_);
  chosen_ = nullptr;
  tree_->Items().LoadFromText(lines_->Text(), vcl::TTreeLevelJump::Clamp);
  tree_->ItemsChanged();
  TTreeNode* again = path.empty() ? nullptr : FindParts(tree_->Items(), path);
  if (!Choosable(again)) again = nullptr;
  chosen_ = again;
  SetValueText(again != nullptr ? again->Text() : String());
}

// ---- The tree that drops ----

vcl::TControl* TZKTTreeComboBox::DropContent() const {
  return tree_;
}

vcl::TSize TZKTTreeComboBox::DropContentSize() {
  const int rows = std::clamp(tree_->Items().Count(), 1, DropDownCount());
  const int width = DropDownWidth() > 0 ? DropDownWidth() : Width();
  // The tree keeps two pixels above and below its rows; the window's frame adds one more.
  return {width, rows * tree_->ItemHeight() + 4 + 2};
}

void TZKTTreeComboBox::PrepareDropContent() {
  tree_->Font()->Assign(Font());
  // Sized as it will show, so the chosen node is scrolled into its rows.
  const vcl::TSize size = DropContentSize();
  tree_->SetBounds(1, 1, size.cx - 2, size.cy - 2);
  tree_->SetSelected(chosen_);
  if (chosen_ == nullptr) tree_->SetTopRow(0);
}

bool TZKTTreeComboBox::DropContentKey(uint16_t key, vcl::TShiftState shift) {
  return !shift.Contains(vcl::ssAlt) && tree_->NavigateKey(key);
}

bool TZKTTreeComboBox::DropContentChar(char16_t key) {
  if (key == u'+' || key == u'-')
    tree_->NavigateKey(key == u'+' ? vcl::VK_ADD : vcl::VK_SUBTRACT);
  else
    SelectByPrefix(key);
  return true;
}

void TZKTTreeComboBox::KeyPress(char16_t& key) {
  if (DroppedDown() || key < u' ') {
    TZKTCustomComboBox::KeyPress(key);
    return;
  }
  const char16_t typed = key;
  key = 0;
  SelectByPrefix(typed);
}

void TZKTTreeComboBox::SelectByPrefix(char16_t key) {
  constexpr uint32_t kRestartMs = 1000;
  const uint32_t now = vcl::GetTickCount();
  if (now - last_search_key_ >= kRestartMs) search_.clear();
  last_search_key_ = now;
  const auto find = [this](const String& prefix) -> TTreeNode* {
    const String lower = vcl::UnicodeLowerCase(prefix);
    for (TTreeNode* node : tree_->Items().AllNodes())
      if ((DroppedDown() || Choosable(node)) && node->Text().size() >= prefix.size() &&
          vcl::UnicodeLowerCase(StringView(node->Text()).substr(0, prefix.size())) == lower)
        return node;
    return nullptr;
  };
  search_ += key;
  TTreeNode* found = find(search_);
  if (found == nullptr) {
    // A key that extends no node's text starts a prefix of its own.
    search_ = String(1, key);
    found = find(search_);
  }
  if (found == nullptr) return;
  if (DroppedDown())
    tree_->SetSelected(found);
  else
    ChooseNode(found, true);
}

// Tab, F4 and Alt+Up take a highlighted node that may be chosen and leave the value otherwise.
bool TZKTTreeComboBox::AcceptDropContent() {
  TTreeNode* node = tree_->Selected();
  return !Choosable(node) || ChooseNode(node, true);
}

bool TZKTTreeComboBox::NodePicked(TTreeNode* node) {
  if (!Choosable(node)) {
    tree_->SetNodeExpanded(node, !node->Expanded());
    return true;
  }
  return CloseDropDown(true);
}

bool TZKTTreeComboBox::StepKey(uint16_t key) {
  std::vector<TTreeNode*> nodes = tree_->Items().AllNodes();
  std::erase_if(nodes, [this](const TTreeNode* node) { return !Choosable(node); });
  const int last = static_cast<int>(nodes.size()) - 1;
  const auto at = std::find(nodes.begin(), nodes.end(), chosen_);
  const int current = at == nodes.end() ? -1 : static_cast<int>(at - nodes.begin());
  int target;
  switch (key) {
    case vcl::VK_UP:
      target = current < 0 ? last : current - 1;
      break;
    case vcl::VK_DOWN:
      target = current + 1;
      break;
    case vcl::VK_HOME:
      target = 0;
      break;
    case vcl::VK_END:
      target = last;
      break;
    default:
      return false;
  }
  if (last >= 0) ChooseNode(nodes[static_cast<size_t>(std::clamp(target, 0, last))], true);
  return true;
}

// Closed, the stepping keys choose; open, Enter on a branch that may not be chosen folds or
// unfolds it and the tree stays.
void TZKTTreeComboBox::Dispatch(vcl::TMessage& message) {
  if (message.Msg == vcl::CM_CHILDKEY && !DroppedDown() &&
      !vcl::KeyboardStateToShiftState().Contains(vcl::ssAlt) &&
      StepKey(static_cast<uint16_t>(message.WParam))) {
    message.Result = 1;
    return;
  }
  if (message.Msg == vcl::CM_CHILDKEY && message.WParam == vcl::VK_RETURN && DroppedDown()) {
    TTreeNode* node = tree_->Selected();
    if (node != nullptr && !Choosable(node)) {
      tree_->SetNodeExpanded(node, !node->Expanded());
      message.Result = 1;
      return;
    }
  }
  TZKTCustomComboBox::Dispatch(message);
}

}  // namespace zkt
