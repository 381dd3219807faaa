// The tree combo under the user's keys and pointer: walking and folding the dropped tree, Enter
// and clicks choosing a node, LeavesOnly unfolding a branch instead, paths found and not found,
// handlers that free the combo, and the chosen path kept in a form file.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "controls/tests/combo_test_support.h"
#include "controls/zkt_tree_combo_box.h"
#include "platform/base/form_streaming.h"

namespace zkt::testing {
namespace {

using vcl::String;
using vcl::TTreeNode;

constexpr const char16_t* kPlaces =
    u"Europe\r\n\tFrance\r\n\t\tLyon\r\n\t\tParis\r\n\tSpain\r\nAsia\r\n\tJapan\r\n"
    u"Input/Output\r\n\tPorts\r\n";

class TreeComboBoxTest : public ComboInputTest {
 protected:
  TreeComboBoxTest() {
    form_ = ShowForm(vcl::Rect(100, 100, 500, 400));
    other_ = new vcl::testing::TTestButton(form_, form_, vcl::Rect(300, 10, 360, 30));
    combo_ = Make();
  }

  TZKTTreeComboBox* Make() {
    auto* combo = new TZKTTreeComboBox(form_);
    combo->SetParent(form_);
    combo->SetBounds(10, 10, 160, 23);
    combo->Items()->SetText(kPlaces);
    combo->OnSelectNode = [this](vcl::TObject* sender, TTreeNode*) {
      log_.push_back("select:" +
                     vcl::StringToUtf8(static_cast<TZKTTreeComboBox*>(sender)->SelectedPath()));
    };
    combo->OnChange = [this](vcl::TObject*) { log_.push_back("change"); };
    LogCloseUp(*combo);
    combo->SetFocus();
    Pump();
    return combo;
  }

  TTreeNode* Node(const String& text) const {
    for (TTreeNode* node : combo_->Nodes().AllNodes())
      if (node->Text() == text) return node;
    return nullptr;
  }
  // A click on the text of a shown node of the open tree, or on a branch's box.
  void ClickText(const String& text) {
    const vcl::TRect r = combo_->TreePart()->TextRect(Node(text));
    ASSERT_FALSE(r.IsEmpty()) << vcl::StringToUtf8(text);
    Click(combo_->TreePart()->ClientToScreen({r.Left + 4, (r.Top + r.Bottom) / 2}));
  }
  void ClickBox(const String& text) {
    const vcl::TRect r = combo_->TreePart()->TextRect(Node(text));
    ASSERT_FALSE(r.IsEmpty()) << vcl::StringToUtf8(text);
    Click(combo_->TreePart()->ClientToScreen({r.Left - 10, (r.Top + r.Bottom) / 2}));
  }
  void ClickButton() { Click(ButtonCentre(*combo_)); }
  void Click(vcl::TPoint p) {
    ComboInputTest::Click(p);
    clock_.Advance(1000);  // no two clicks make a double click
  }

  TZKTTreeComboBox* combo_ = nullptr;
};

std::vector<std::string> Outline(const vcl::TTreeNodes& nodes) {
  std::vector<std::string> out;
  for (const TTreeNode* node : nodes.AllNodes())
    out.push_back(std::string(static_cast<size_t>(node->Level()), '>') +
                  vcl::StringToUtf8(node->Text()));
  return out;
}

TEST_F(TreeComboBoxTest, TabsGiveTheDepthsAndTooDeepLinesHangUnderTheLineBefore) {
  const std::pair<const char16_t*, std::vector<std::string>> cases[] = {
      {u"A\n\tB\n\t\tC\n\tD\nE", {"A", ">B", ">>C", ">D", "E"}},
      {u"\t\tA\n\tB", {"A", ">B"}},
      {u"A\r\n\t\t\tB\r\n\r\n\t\tC\r\nD", {"A", ">B", ">>C", "D"}},
      {u"", {}},
  };
  for (const auto& [text, expected] : cases) {
    combo_->Items()->SetText(text);
    EXPECT_EQ(Outline(combo_->Nodes()), expected) << vcl::StringToUtf8(text);
  }
}

TEST_F(TreeComboBoxTest, KeysWalkAndFoldTheTreeAndEnterChoosesTheNode) {
  Key(kF4);
  ASSERT_TRUE(combo_->DroppedDown());
  for (const uint16_t key :
       {vcl::VK_DOWN, vcl::VK_RIGHT, vcl::VK_RIGHT, vcl::VK_RIGHT, vcl::VK_DOWN, vcl::VK_DOWN})
    Key(key);
  EXPECT_EQ(combo_->TreePart()->Selected(), Node(u"Paris"));
  EXPECT_EQ(combo_->SelectedNode(), nullptr);  // only highlighted while open
  Key(vcl::VK_RETURN);
  EXPECT_FALSE(combo_->DroppedDown());
  EXPECT_EQ(combo_->Text(), u"Paris");
  EXPECT_EQ(combo_->SelectedPath(), u"Europe/France/Paris");
  EXPECT_EQ(log_,
            (std::vector<std::string>{"select:Europe/France/Paris", "change", "closeup:accepted"}));
  // The tree opens on the value; Left goes to the parent, Escape keeps the value.
  log_.clear();
  Key(kF4);
  EXPECT_EQ(combo_->TreePart()->Selected(), Node(u"Paris"));
  Key(vcl::VK_LEFT);
  EXPECT_EQ(combo_->TreePart()->Selected(), Node(u"France"));
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(combo_->SelectedPath(), u"Europe/France/Paris");
  EXPECT_EQ(log_, std::vector<std::string>{"closeup:cancelled"});
}

TEST_F(TreeComboBoxTest, AClickOnANodesTextChoosesItAndOneOnABoxOnlyFolds) {
  ClickButton();
  ASSERT_TRUE(combo_->DroppedDown());
  ClickBox(u"Europe");
  ASSERT_TRUE(combo_->DroppedDown());
  EXPECT_TRUE(Node(u"Europe")->Expanded());
  ClickText(u"Spain");
  EXPECT_FALSE(combo_->DroppedDown());
  EXPECT_EQ(combo_->SelectedPath(), u"Europe/Spain");
  EXPECT_EQ(log_, (std::vector<std::string>{"select:Europe/Spain", "change", "closeup:accepted"}));
  // A click elsewhere closes without a change and goes nowhere.
  ClickButton();
  ClickText(u"Asia");  // pressed and released there: a branch may be chosen
  EXPECT_EQ(combo_->Text(), u"Asia");
  ClickButton();
  Click(other_->ClientToScreen({5, 5}));
  EXPECT_FALSE(combo_->DroppedDown());
  EXPECT_EQ(combo_->Text(), u"Asia");
  EXPECT_EQ(other_->Clicks, 0);
}

TEST_F(TreeComboBoxTest, WithLeavesOnlyEnterAndClicksUnfoldABranchInsteadOfChoosingIt) {
  combo_->SetSelectedPath(u"Asia");
  combo_->SetLeavesOnly(true);
  EXPECT_EQ(combo_->SelectedNode(), nullptr);  // a branch chosen before is let go
  EXPECT_EQ(combo_->Text(), u"");
  log_.clear();
  Key(kF4);
  Key(vcl::VK_DOWN);
  Key(vcl::VK_RETURN);
  ASSERT_TRUE(combo_->DroppedDown());
  EXPECT_TRUE(Node(u"Europe")->Expanded());
  Key(vcl::VK_RETURN);  // and folds it again
  EXPECT_FALSE(Node(u"Europe")->Expanded());
  Key(vcl::VK_ADD);
  ClickText(u"France");
  ASSERT_TRUE(combo_->DroppedDown());
  EXPECT_TRUE(Node(u"France")->Expanded());
  ClickText(u"Lyon");
  EXPECT_FALSE(combo_->DroppedDown());
  EXPECT_EQ(combo_->SelectedPath(), u"Europe/France/Lyon");
  EXPECT_EQ(log_,
            (std::vector<std::string>{"select:Europe/France/Lyon", "change", "closeup:accepted"}));
  // Tab on a highlighted branch closes and keeps the leaf.
  Key(kF4);
  Key(vcl::VK_HOME);
  Key(vcl::VK_TAB);
  EXPECT_FALSE(combo_->DroppedDown());
  EXPECT_EQ(combo_->Text(), u"Lyon");
  combo_->SetSelectedPath(u"Europe/France");
  EXPECT_EQ(combo_->SelectedNode(), nullptr);
}

TEST_F(TreeComboBoxTest, AClosedComboStepsThroughTheNodesThatMayBeChosen) {
  const std::pair<uint16_t, const char16_t*> anyNode[] = {
      {vcl::VK_DOWN, u"Europe"},     {vcl::VK_DOWN, u"France"}, {vcl::VK_END, u"Ports"},
      {vcl::VK_UP, u"Input/Output"}, {vcl::VK_HOME, u"Europe"}, {vcl::VK_UP, u"Europe"}};
  const std::pair<uint16_t, const char16_t*> leaves[] = {
      {vcl::VK_DOWN, u"Lyon"}, {vcl::VK_DOWN, u"Paris"}, {vcl::VK_DOWN, u"Spain"},
      {vcl::VK_END, u"Ports"}, {vcl::VK_UP, u"Japan"},   {vcl::VK_DOWN, u"Ports"}};
  for (const bool leavesOnly : {false, true}) {
    SCOPED_TRACE(leavesOnly ? "leaves only" : "any node");
    combo_->SetSelectedNode(nullptr);
    combo_->SetLeavesOnly(leavesOnly);
    for (const auto& [key, text] : leavesOnly ? std::span(leaves) : std::span(anyNode)) {
      Key(key);
      EXPECT_EQ(combo_->Text(), text) << "key " << key;
      EXPECT_FALSE(combo_->DroppedDown());
    }
  }
  // Each step is the user's choice.
  ASSERT_GE(log_.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(log_.end() - 2, log_.end()),
            (std::vector<std::string>{"select:Input/Output/Ports", "change"}));
}

TEST_F(TreeComboBoxTest, TypingChoosesByPrefixAndAPauseStartsAgain) {
  const auto type = [this](const char16_t* text) {
    for (const char16_t* c = text; *c != 0; ++c) Input().Char(*c);
    Pump();
  };
  type(u"ja");
  EXPECT_EQ(combo_->SelectedPath(), u"Asia/Japan");
  type(u"s");  // no node begins with "jas": a prefix of its own
  EXPECT_EQ(combo_->SelectedPath(), u"Europe/Spain");
  clock_.Advance(1000);
  type(u"in");
  EXPECT_EQ(combo_->Text(), u"Input/Output");
  // Open, typing only highlights, folded branches unfolding to show the node.
  Key(kF4);
  type(u"ly");
  EXPECT_EQ(combo_->TreePart()->Selected(), Node(u"Lyon"));
  EXPECT_EQ(combo_->Text(), u"Input/Output");
  Key(vcl::VK_RETURN);
  EXPECT_EQ(combo_->SelectedPath(), u"Europe/France/Lyon");
}

TEST_F(TreeComboBoxTest, TheDroppedTreesBarTakesPressesAndTheTreeStays) {
  combo_->SetDropDownCount(3);
  combo_->SetSelectedPath(u"Input/Output/Ports");  // the fourth row once unfolded down to it
  Key(kF4);
  const vcl::TTreeView* tree = combo_->TreePart();
  EXPECT_EQ(tree->Height(), 4 + 3 * tree->ItemHeight());
  ASSERT_EQ(tree->TopRow(), 1);  // scrolled to show the value
  // The bar's upper arrow, at the top of the bar right of the rows.
  Click(tree->ClientToScreen({tree->ClientWidth() + 3, 4}));
  EXPECT_TRUE(combo_->DroppedDown());
  EXPECT_EQ(combo_->SelectedPath(), u"Input/Output/Ports");
  Key(vcl::VK_HOME);
  EXPECT_EQ(tree->TopRow(), 0);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(combo_->Text(), u"Europe");
}

TEST_F(TreeComboBoxTest, PathsFindTheirNodesAndOthersLeaveNone) {
  const std::pair<const char16_t*, const char16_t*> paths[] = {
      {u"Europe/France/Paris", u"Paris"},
      {u"Input/Output/Ports", u"Ports"},  // a node text that holds the delimiter
      {u"Input/Output", u"Input/Output"},
      {u"Europe/Italy", u""},
      {u"Europe/", u""},
      {u"europe", u""},
      {u"", u""},
  };
  for (const auto& [path, text] : paths) {
    combo_->SetSelectedPath(u"Asia/Japan");
    combo_->SetSelectedPath(path);
    EXPECT_EQ(combo_->Text(), text) << vcl::StringToUtf8(path);
    EXPECT_EQ(combo_->SelectedPath(), *text ? String(path) : String()) << vcl::StringToUtf8(path);
  }
  combo_->SetPathDelimiter(u" > ");
  combo_->SetSelectedPath(u"Asia > Japan");
  EXPECT_EQ(combo_->Text(), u"Japan");
  EXPECT_THROW(combo_->SetPathDelimiter(u""), vcl::EInvalidOperation);
  EXPECT_EQ(combo_->PathDelimiter(), u" > ");
  // New lines keep the value while its path is there.
  combo_->Items()->Insert(0, u"Africa");
  EXPECT_EQ(combo_->SelectedPath(), u"Asia > Japan");
  combo_->Items()->Delete(combo_->Items()->IndexOf(u"\tJapan"));
  EXPECT_EQ(combo_->SelectedNode(), nullptr);
  EXPECT_EQ(combo_->Text(), u"");
}

TEST_F(TreeComboBoxTest, AHandlerMayFreeTheComboAsItChooses) {
  using Close = std::function<void()>;
  const Close enter = [this] {
    Key(vcl::VK_DOWN);
    Key(vcl::VK_RETURN);
  };
  const Close click = [this] { ClickText(u"Asia"); };
  const Close escape = [this] { Key(vcl::VK_ESCAPE); };
  struct Case {
    const char* name;
    bool inSelectNode;
    Close close;
  };
  const Case cases[] = {{"OnCloseUp, Enter", false, enter},
                        {"OnCloseUp, click", false, click},
                        {"OnCloseUp, Escape", false, escape},
                        {"OnSelectNode, Enter", true, enter},
                        {"OnSelectNode, click", true, click}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    combo_ = Make();
    if (c.inSelectNode)
      combo_->OnSelectNode = [](vcl::TObject* sender, TTreeNode*) { delete sender; };
    else
      combo_->OnCloseUp = [](vcl::TObject* sender, bool) { delete sender; };
    const vcl::TLiveness::TWatch alive = combo_->Watch();
    Key(kF4);
    ASSERT_TRUE(combo_->DroppedDown());
    c.close();
    EXPECT_FALSE(alive);
  }
  Click(other_->ClientToScreen({5, 5}));
  EXPECT_EQ(other_->Clicks, 1);  // nothing holds the pointer any more
  // New lines that take the chosen node away change the text, and the handler may free the
  // combo then too.
  combo_ = Make();
  combo_->SetSelectedPath(u"Asia/Japan");
  combo_->OnChange = [](vcl::TObject* sender) { delete sender; };
  const vcl::TLiveness::TWatch alive = combo_->Watch();
  combo_->Items()->SetText(u"Africa\n\tKenya");
  EXPECT_FALSE(alive);
}

TEST_F(TreeComboBoxTest, TheLinesAndTheChosenPathLiveInAFormFile) {
  delete other_;  // a test-only control that form files do not know
  form_->SetName(u"Stored");
  combo_->SetName(u"Places");
  combo_->SetPathDelimiter(u" > ");
  combo_->SetLeavesOnly(true);
  combo_->SetSelectedPath(u"Europe > France > Lyon");
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(form_));
  const std::string stored = "SelectedPath = 'Europe > France > Lyon'";
  ASSERT_NE(text.find(stored), std::string::npos) << text;
  // A stored path the lines no longer hold leaves none chosen.
  for (const auto& [path, expected] :
       {std::pair{"Europe > France > Lyon", u"Lyon"}, std::pair{"Europe > France > Rome", u""}}) {
    std::string variant = text;
    variant.replace(variant.find(stored), stored.size(),
                    "SelectedPath = '" + std::string(path) + "'");
    auto loaded = std::make_unique<vcl::TForm>(nullptr);
    vcl::ReadComponentForm(
        std::span(reinterpret_cast<const uint8_t*>(variant.data()), variant.size()), loaded.get());
    auto* back = dynamic_cast<TZKTTreeComboBox*>(loaded->FindComponent(u"Places"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Outline(back->Nodes()), Outline(combo_->Nodes()));
    EXPECT_EQ(back->PathDelimiter(), u" > ");
    EXPECT_TRUE(back->LeavesOnly());
    EXPECT_EQ(back->Text(), String(expected));
  }
}

}  // namespace
}  // namespace zkt::testing
