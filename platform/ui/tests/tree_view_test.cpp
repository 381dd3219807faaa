// The tree view: loading tab-indented text, its depths and its faults, folding by mouse.

#include "platform/ui/tree_view.h"

#include <gtest/gtest.h>

#include "platform/base/stream.h"
#include "platform/ui/tests/ui_test_support.h"

namespace vcl {
namespace {

std::vector<std::pair<int, String>> Outline(const TTreeNodes& nodes) {
  std::vector<std::pair<int, String>> out;
  for (const TTreeNode* node : nodes.AllNodes()) out.push_back({node->Level(), node->Text()});
  return out;
}

TEST(TreeNodes, TabsGiveTheDepth) {
  TTreeNodes nodes;
  nodes.LoadFromText(
      u"Show text\r\n\tLabels\r\n\t\tTZKTLabel\r\n\t\tTZKTSimpleLabel\r\n\r\n"
      u"\tRich text\r\n\t\tTZKTRichScrollBox\r\nLay out a form\n\tTZKTSplitterPanel");
  const std::vector<std::pair<int, String>> expected = {
      {0, u"Show text"},       {1, u"Labels"},           {2, u"TZKTLabel"},
      {2, u"TZKTSimpleLabel"}, {1, u"Rich text"},        {2, u"TZKTRichScrollBox"},
      {0, u"Lay out a form"},  {1, u"TZKTSplitterPanel"}};
  EXPECT_EQ(Outline(nodes), expected);
  EXPECT_EQ(nodes.TopCount(), 2);
  EXPECT_EQ(nodes.TopItem(0)->Item(1)->Parent(), nodes.TopItem(0));
}

TEST(TreeNodes, ALineTooDeepFailsAndLeavesTheTreeEmpty) {
  TTreeNodes nodes;
  nodes.LoadFromText(u"A\n\tB");
  for (const char16_t* text : {u"\tA", u"A\n\t\tB", u"A\n\tB\n\t\t\tC"}) {
    EXPECT_THROW(nodes.LoadFromText(text), ETreeViewError) << StringToUtf8(text);
    EXPECT_EQ(nodes.Count(), 0);
  }
}

TEST(TreeNodes, StreamsAreReadAsText) {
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
  tree->ItemsChanged();
  Pump();
  EXPECT_EQ(tree->NodeAt(2 + 1 * tree->ItemHeight())->Text(), u"B");
  const TPoint a = tree->ClientToScreen({10, 2 + tree->ItemHeight() / 2});
  Input().Click(a.X, a.Y);
  Pump();
  EXPECT_TRUE(tree->Items().TopItem(0)->Expanded());
  EXPECT_EQ(tree->NodeAt(2 + 2 * tree->ItemHeight())->Text(), u"A2");
  EXPECT_EQ(tree->NodeAt(2 + 3 * tree->ItemHeight())->Text(), u"B");
  Input().Click(a.X, a.Y);
  Pump();
  EXPECT_EQ(tree->NodeAt(2 + 1 * tree->ItemHeight())->Text(), u"B");
  EXPECT_EQ(tree->NodeAt(2 + 5 * tree->ItemHeight()), nullptr);
}

}  // namespace
}  // namespace vcl
