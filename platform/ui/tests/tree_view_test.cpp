// The tree view: loading tab-indented text, its depths and its faults, folding by mouse, and
// the selection moved by keys and clicks.

#include "platform/ui/tree_view.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/stream.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_scroll_bars.h"

namespace vcl {
namespace {

// Flattens the nodes into (level, text) pairs in AllNodes order, parents before their children as
// the expected lists show. One EXPECT_EQ then compares the whole shape of a tree.
std::vector<std::pair<int, String>> Outline(const TTreeNodes& nodes) {
  std::vector<std::pair<int, String>> out;
  for (const TTreeNode* node : nodes.AllNodes()) out.push_back({node->Level(), node->Text()});
  return out;
}

TEST(TreeNodes, TabsGiveTheDepth) {
  TTreeNodes nodes;
  // Mixes "\r\n" and "\n" endings. The empty line between the two branches produces no node, as
  // the expected outline has none.
  nodes.LoadFromText(
      u"Show text\r\n\tLabels\r\n\t\tTZKTLabel\r\n\t\tTZKTSimpleLabel\r\n\r\n"
      u"\tRich text\r\n\t\tTZKTRichScrollBox\r\nLay out a form\n\tTZKTSplitterPanel");
  const std::vector<std::pair<int, String>> expected = {
      {0, u"Show text"},       {1, u"Labels"},           {2, u"TZKTLabel"},
      {2, u"TZKTSimpleLabel"}, {1, u"Rich text"},        {2, u"TZKTRichScrollBox"},
      {0, u"Lay out a form"},  {1, u"TZKTSplitterPanel"}};
  EXPECT_EQ(Outline(nodes), expected);
  // Two top-level nodes. Item(1) of the first is "Rich text", and its Parent leads back to that
  // first node.
  EXPECT_EQ(nodes.TopCount(), 2);
  EXPECT_EQ(nodes.TopItem(0)->Item(1)->Parent(), nodes.TopItem(0));
}

// By default a first line with a tab, or a line more than one tab deeper than the line before,
// throws ETreeViewError.
TEST(TreeNodes, ALineTooDeepFailsAndLeavesTheTreeEmpty) {
  TTreeNodes nodes;
  // Loads a valid tree first, so the first failing case shows that a throw also clears nodes that
  // were already there. Count is 0 after every failure.
  nodes.LoadFromText(u"A\n\tB");
  for (const char16_t* text : {u"\tA", u"A\n\t\tB", u"A\n\tB\n\t\t\tC"}) {
    EXPECT_THROW(nodes.LoadFromText(text), ETreeViewError) << StringToUtf8(text);
    EXPECT_EQ(nodes.Count(), 0);
  }
}

// With Clamp, a line that is too deep goes one level below the line before it instead of throwing.
// An indented first line becomes level 0. C, with four tabs after B at level 1, becomes level 2,
// and E, with three tabs after D at level 1, also becomes level 2.
TEST(TreeNodes, ClampedLinesHangUnderTheLineBefore) {
  const std::pair<const char16_t*, std::vector<std::pair<int, String>>> cases[] = {
      {u"\tA", {{0, u"A"}}},
      {u"A\n\t\tB", {{0, u"A"}, {1, u"B"}}},
      {u"A\n\tB\n\t\t\t\tC\n\tD\n\t\t\tE", {{0, u"A"}, {1, u"B"}, {2, u"C"}, {1, u"D"}, {2, u"E"}}},
  };
  for (const auto& [text, expected] : cases) {
    TTreeNodes nodes;
    nodes.LoadFromText(text, TTreeLevelJump::Clamp);
    EXPECT_EQ(Outline(nodes), expected) << StringToUtf8(text);
  }
}

TEST(TreeNodes, StreamsAreReadAsText) {
  // The stream starts with the UTF-8 byte order mark and ends with a newline. Neither becomes part
  // of a node, so only Root and Leaf appear.
  const std::string text = "\xEF\xBB\xBFRoot\n\tLeaf\n";
  TBytesStream stream(std::vector<uint8_t>(text.begin(), text.end()));
  TTreeNodes nodes;
  nodes.LoadFromStream(stream);
  EXPECT_EQ(Outline(nodes), (std::vector<std::pair<int, String>>{{0, u"Root"}, {1, u"Leaf"}}));
}

class TreeViewTest : public testing::UiTest {};

TEST_F(TreeViewTest, ClicksOnABranchFoldAndUnfoldIt) {
  TForm* form = ShowForm(Bounds(50, 50, 300, 300));
  auto* tree = new TTreeView(form);
  tree->SetParent(form);
  tree->SetBounds(10, 10, 200, 200);
  tree->Items().LoadFromText(u"A\n\tA1\n\tA2\nB\n\tB1");
  // Called after every LoadFromText in these tests so the view takes up the new nodes.
  tree->ItemsChanged();
  Pump();
  // Rows start at y 2 and are ItemHeight tall, so row n is probed at 2 + n * ItemHeight. While A
  // is folded, row 1 is B.
  EXPECT_EQ(tree->NodeAt(2 + 1 * tree->ItemHeight())->Text(), u"B");
  // The click lands near the left edge of row 0, A's row. It toggles A, so A1 and A2 take rows 1
  // and 2 and push B down to row 3.
  const TPoint a = tree->ClientToScreen({10, 2 + tree->ItemHeight() / 2});
  Input().Click(a.X, a.Y);
  Pump();
  EXPECT_TRUE(tree->Items().TopItem(0)->Expanded());
  EXPECT_EQ(tree->NodeAt(2 + 2 * tree->ItemHeight())->Text(), u"A2");
  EXPECT_EQ(tree->NodeAt(2 + 3 * tree->ItemHeight())->Text(), u"B");
  Input().Click(a.X, a.Y);
  Pump();
  EXPECT_EQ(tree->NodeAt(2 + 1 * tree->ItemHeight())->Text(), u"B");
  // After folding again only two rows remain, so row 5 has no node and NodeAt returns nullptr.
  EXPECT_EQ(tree->NodeAt(2 + 5 * tree->ItemHeight()), nullptr);
}

// Every test here starts from a focused tree of seven folded nodes: Europe with France (Lyon,
// Paris) and Spain, and Asia with Japan. OnChange records the text of each new selection, or
// "none".
class TreeSelectionTest : public TreeViewTest {
 protected:
  TreeSelectionTest() {
    form_ = ShowForm(Bounds(50, 50, 300, 300));
    tree_ = new TTreeView(form_);
    tree_->SetParent(form_);
    tree_->SetBounds(10, 10, 200, 200);
    tree_->Items().LoadFromText(u"Europe\n\tFrance\n\t\tLyon\n\t\tParis\n\tSpain\nAsia\n\tJapan");
    tree_->ItemsChanged();
    tree_->OnChange = [this](TObject*, TTreeNode* node) {
      changes_.push_back(node != nullptr ? StringToUtf8(node->Text()) : "none");
    };
    tree_->SetFocus();
    Pump();
  }
  String SelectedText() const {
    return tree_->Selected() != nullptr ? tree_->Selected()->Text() : u"none";
  }
  // Returns the first node with that text, or nullptr.
  TTreeNode* Find(const String& text) const {
    for (TTreeNode* node : tree_->Items().AllNodes())
      if (node->Text() == text) return node;
    return nullptr;
  }
  // Clicks 3 px into the node's text at its vertical middle. The point is converted to screen
  // coordinates because Input works in screen coordinates.
  void ClickText(const String& text) {
    const TRect r = tree_->TextRect(Find(text));
    // An empty TextRect means the node has no visible row, so the click could not reach it.
    ASSERT_FALSE(r.IsEmpty()) << StringToUtf8(text);
    const TPoint p = tree_->ClientToScreen({r.Left + 3, (r.Top + r.Bottom) / 2});
    Input().Click(p.X, p.Y);
    Pump();
  }

  TForm* form_ = nullptr;
  TTreeView* tree_ = nullptr;
  std::vector<std::string> changes_;
};

TEST_F(TreeSelectionTest, KeysMoveTheSelectionAndFoldBranches) {
  struct Step {
    uint16_t key;
    const char16_t* selected;
    const char16_t* expanded;  // the branches open afterwards, by first letter
  };
  // Each row gives a key, the selection after it, and the open branches. Down with nothing
  // selected picks the first row. Right opens a folded branch, then moves to its first child. Left
  // goes to the parent, then folds an open branch. End, Home, PageDown and PageUp move to the last
  // or first visible row, so End stops at Asia while Japan is hidden. Add and Subtract unfold and
  // fold the selected branch. Down on the last row, Up on the first, and Left on a folded top node
  // change nothing.
  const Step steps[] = {
      {VK_DOWN, u"Europe", u""},    {VK_RIGHT, u"Europe", u"E"}, {VK_RIGHT, u"France", u"E"},
      {VK_RIGHT, u"France", u"EF"}, {VK_DOWN, u"Lyon", u"EF"},   {VK_LEFT, u"France", u"EF"},
      {VK_LEFT, u"France", u"E"},   {VK_DOWN, u"Spain", u"E"},   {VK_END, u"Asia", u"E"},
      {VK_ADD, u"Asia", u"EA"},     {VK_DOWN, u"Japan", u"EA"},  {VK_DOWN, u"Japan", u"EA"},
      {VK_HOME, u"Europe", u"EA"},  {VK_UP, u"Europe", u"EA"},   {VK_SUBTRACT, u"Europe", u"A"},
      {VK_NEXT, u"Japan", u"A"},    {VK_PRIOR, u"Europe", u"A"}, {VK_LEFT, u"Europe", u"A"},
  };
  for (const Step& step : steps) {
    Input().Key(step.key);
    Pump();
    EXPECT_EQ(SelectedText(), step.selected) << "key " << step.key;
    String open;
    for (const TTreeNode* node : tree_->Items().AllNodes())
      if (node->Expanded()) open += node->Text()[0];
    EXPECT_EQ(open, step.expanded) << "key " << step.key;
  }
  // Ten entries for eighteen keys: OnChange fires only when the selected node actually changes,
  // never for steps that leave it in place.
  EXPECT_EQ(changes_, (std::vector<std::string>{"Europe", "France", "Lyon", "France", "Spain",
                                                "Asia", "Japan", "Europe", "Japan", "Europe"}));
}

TEST_F(TreeSelectionTest, ClicksSelectAndFoldingMovesAHiddenSelectionUp) {
  tree_->FullExpand();
  ClickText(u"Paris");
  EXPECT_EQ(SelectedText(), u"Paris");
  // The box of Europe folds it, and the selection goes up to the branch that hides it.
  const TPoint box = tree_->ClientToScreen({8, 2 + tree_->ItemHeight() / 2});
  Input().Click(box.X, box.Y);
  Pump();
  EXPECT_FALSE(Find(u"Europe")->Expanded());
  EXPECT_EQ(SelectedText(), u"Europe");
  // Selecting a hidden node unfolds the branches above it.
  tree_->SetSelected(Find(u"Lyon"));
  // France was already expanded by FullExpand, so Lyon gets a visible row again once Europe opens.
  EXPECT_TRUE(Find(u"Europe")->Expanded());
  EXPECT_FALSE(tree_->TextRect(Find(u"Lyon")).IsEmpty());
  EXPECT_EQ(changes_, (std::vector<std::string>{"Paris", "Europe", "Lyon"}));
  // Reloading the nodes drops the selection with them.
  tree_->Items().LoadFromText(u"Asia");
  tree_->ItemsChanged();
  EXPECT_EQ(tree_->Selected(), nullptr);
  // With no selection, Down selects the first row of the reloaded tree.
  Input().Key(VK_DOWN);
  Pump();
  EXPECT_EQ(SelectedText(), u"Asia");
}

TEST_F(TreeSelectionTest, TheSelectedLineIsHighlighted) {
  tree_->SetSelected(Find(u"Asia"));
  Pump();
  // Samples the captured window 3 px below the top of each text rectangle. ColorToRGB turns the
  // system colours into the RGB values the bitmap holds.
  const auto bitmap = session_.Backend().CaptureWindow(tree_->Handle());
  const TRect asia = tree_->TextRect(Find(u"Asia"));
  const TRect europe = tree_->TextRect(Find(u"Europe"));
  EXPECT_EQ(bitmap->Canvas()->Pixel(asia.Left, asia.Top + 3), ColorToRGB(clHighlight));
  EXPECT_EQ(bitmap->Canvas()->Pixel(europe.Left, europe.Top + 3), ColorToRGB(clWindow));
}

TEST_F(TreeSelectionTest, ABarScrollsTheRowsWhileTheyDoNotFit) {
  // Room for four rows. The three folded top nodes fit, so there is no vertical bar.
  tree_->SetBounds(10, 10, 200, 4 + 4 * tree_->ItemHeight());  // four rows
  Pump();
  EXPECT_FALSE(ScrollBarVisible(tree_->Handle(), SB_VERT));  // three top nodes
  tree_->FullExpand();
  Pump();
  ASSERT_TRUE(ScrollBarVisible(tree_->Handle(), SB_VERT));
  // A click on the bar below its thumb turns a page, here to the last of the seven rows.
  const TPoint below = tree_->ClientToScreen({tree_->ClientWidth() + 3, tree_->Height() - 24});
  Input().Click(below.X, below.Y);
  Pump();
  EXPECT_EQ(tree_->TopRow(), 3);
  EXPECT_EQ(GetScrollPos(tree_->Handle(), SB_VERT), 3);
  // A click on the bar selects no node.
  EXPECT_EQ(tree_->Selected(), nullptr) << "no node was clicked";
  // Folding every branch leaves rows that fit, and the bar goes.
  for (TTreeNode* node : tree_->Items().AllNodes()) tree_->SetNodeExpanded(node, false);
  Pump();
  EXPECT_FALSE(ScrollBarVisible(tree_->Handle(), SB_VERT));
  EXPECT_EQ(tree_->TopRow(), 0);
}

TEST_F(TreeSelectionTest, AHandlerMayFreeTheTreeWhenTheSelectionMoves) {
  // The handler deletes the tree itself, the sender, while the tree is still handling the key. The
  // watch reports afterwards that the tree is gone, and the test then leaves tree_ untouched.
  tree_->OnChange = [](TObject* sender, TTreeNode*) { delete sender; };
  const TLiveness::TWatch alive = tree_->Watch();
  Input().Key(VK_DOWN);
  Pump();
  EXPECT_FALSE(alive);
}

TEST_F(TreeSelectionTest, ChildrenReadWhenTheirBranchUnfolds) {
  TTreeNode* japan = Find(u"Japan");
  // With children marked unread, Japan and Spain report HasChildren while their Count is 0.
  // OnExpanding runs every time a branch unfolds, even for Asia, whose children are already
  // loaded.
  japan->SetChildrenUnread(true);
  TTreeNode* spain = Find(u"Spain");
  spain->SetChildrenUnread(true);
  std::vector<std::string> asked;
  tree_->OnExpanding = [&](TObject*, TTreeNode* node) {
    asked.push_back(StringToUtf8(node->Text()));
    // Kyoto is added only when Japan unfolds. Spain's handler adds nothing, so Spain turns out
    // empty.
    if (node == japan) node->AddChild(u"Kyoto");
  };
  EXPECT_TRUE(japan->HasChildren()) << "a box before the children are read";
  tree_->SetNodeExpanded(Find(u"Asia"), true);
  tree_->SetNodeExpanded(japan, true);
  EXPECT_TRUE(japan->Expanded());
  EXPECT_EQ(japan->Count(), 1);
  tree_->SetNodeExpanded(japan, false);
  tree_->SetNodeExpanded(japan, true);  // asked each time it unfolds
  // A branch that turns out empty keeps no box and stays folded.
  tree_->SetNodeExpanded(spain, true);
  EXPECT_FALSE(spain->HasChildren());
  EXPECT_FALSE(spain->Expanded());
  EXPECT_EQ(asked, (std::vector<std::string>{"Asia", "Japan", "Japan", "Spain"}));
  // A handler that reloads the tree leaves the old node alone.
  TTreeNode* europe = Find(u"Europe");
  // The handler replaces every node, including europe, which the call below still names.
  // Afterwards the tree holds just the reloaded node.
  tree_->OnExpanding = [this](TObject*, TTreeNode*) { tree_->Items().LoadFromText(u"Only"); };
  tree_->SetNodeExpanded(europe, true);
  EXPECT_EQ(tree_->Items().Count(), 1);
}

}  // namespace
}  // namespace vcl
