// Alignment and anchors, as tables of layouts.

#include "platform/ui/tests/ui_test_support.h"

namespace vcl::testing {
namespace {

// One control of a layout case: its alignment, its bounds before and the bounds expected after
// aligning, both relative to the panel, its visibility and a maximum width; the cases that keep
// the default 0 expect no narrowing.
struct Child {
  TAlign Align;
  TRect Start;
  TRect Expected;
  bool Visible = true;
  int MaxWidth = 0;
};

// Name also names each generated test, through the lambda given to the instantiation.
struct AlignCase {
  const char* Name;
  std::vector<Child> Children;
};

class AlignTest : public UiTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignTest, ChildrenTakeTheirEdgesOfTheParent) {
  TForm* form = ShowForm(Bounds(0, 0, 400, 300));
  auto* parent = new TTestPanel(form, form, Bounds(10, 10, 200, 100));
  std::vector<TControl*> controls;
  // Children are made in table order on a 200 x 100 panel; visibility and the constraint are set
  // before SetAlign, so the alignment that SetAlign starts already sees them.
  for (const Child& c : GetParam().Children) {
    auto* control = new TTestGraphic(form, parent, c.Start);
    control->SetVisible(c.Visible);
    control->Constraints()->SetMaxWidth(c.MaxWidth);
    control->SetAlign(c.Align);
    controls.push_back(control);
  }
  for (size_t i = 0; i < controls.size(); ++i)
    EXPECT_EQ(controls[i]->BoundsRect(), GetParam().Children[i].Expected) << "child " << i;
}

// In AllEdges, top 20 and bottom 10 take the full width first, left 30 and right 40 share the
// remaining 70 between y 20 and 90, and the client gets 200 - 30 - 40 = 130 by 70 at (30, 20).
// TopsStackInTheirOrder puts the top that started at y 50 below the one at y 0, whatever their
// creation order. In LeftPastTheRest two lefts of 150 overrun the 200 width and the client is left
// 0 wide at x 300.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AlignTest,
    ::testing::Values(
        AlignCase{"Top", {{alTop, Bounds(5, 40, 10, 20), Bounds(0, 0, 200, 20)}}},
        AlignCase{"Bottom", {{alBottom, Bounds(5, 5, 10, 30), Bounds(0, 70, 200, 30)}}},
        AlignCase{"Left", {{alLeft, Bounds(50, 5, 40, 10), Bounds(0, 0, 40, 100)}}},
        AlignCase{"Right", {{alRight, Bounds(5, 5, 50, 10), Bounds(150, 0, 50, 100)}}},
        AlignCase{"Client", {{alClient, Bounds(5, 5, 10, 10), Bounds(0, 0, 200, 100)}}},
        AlignCase{"AllEdges",
                  {{alClient, Bounds(0, 0, 10, 10), Bounds(30, 20, 130, 70)},
                   {alTop, Bounds(0, 0, 10, 20), Bounds(0, 0, 200, 20)},
                   {alBottom, Bounds(0, 0, 10, 10), Bounds(0, 90, 200, 10)},
                   {alLeft, Bounds(0, 0, 30, 10), Bounds(0, 20, 30, 70)},
                   {alRight, Bounds(0, 0, 40, 10), Bounds(160, 20, 40, 70)}}},
        AlignCase{"TopsStackInTheirOrder",
                  {{alTop, Bounds(0, 50, 10, 20), Bounds(0, 10, 200, 20)},
                   {alTop, Bounds(0, 0, 10, 10), Bounds(0, 0, 200, 10)}}},
        AlignCase{"HiddenTakesNoSpace",
                  {{alTop, Bounds(0, 0, 10, 20), Bounds(0, 0, 10, 20), false},
                   {alClient, Bounds(0, 0, 10, 10), Bounds(0, 0, 200, 100)}}},
        AlignCase{"ConstraintsLimitTheSize",
                  {{alClient, Bounds(0, 0, 10, 10), Bounds(0, 0, 120, 100), true, 120}}},
        AlignCase{"LeftPastTheRest",
                  {{alLeft, Bounds(0, 0, 150, 10), Bounds(0, 0, 150, 100)},
                   {alLeft, Bounds(160, 0, 150, 10), Bounds(150, 0, 150, 100)},
                   {alClient, Bounds(0, 0, 10, 10), Bounds(300, 0, 0, 100)}}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct AnchorCase {
  const char* Name;
  TAnchors Anchors;
  TRect Expected;  // after the parent grows from 200 x 100 to 300 x 160
};

class AnchorTest : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

// The parent grows by 100 x 60: BottomRight moves to 10 + 100 = 110 and 10 + 60 = 70, LeftRight
// widens to 50 + 100 = 150, TopBottom grows to 20 + 60 = 80. A windowed panel and a graphic
// control get the same anchors, so both kinds are checked.
TEST_P(AnchorTest, AnchoredControlsFollowTheParentsSize) {
  TForm* form = ShowForm(Bounds(0, 0, 400, 300));
  auto* parent = new TTestPanel(form, form, Bounds(0, 0, 200, 100));
  auto* windowed = new TTestPanel(form, parent, Bounds(10, 10, 50, 20));
  auto* graphic = new TTestGraphic(form, parent, Bounds(10, 10, 50, 20));
  windowed->SetAnchors(GetParam().Anchors);
  graphic->SetAnchors(GetParam().Anchors);
  parent->SetBounds(0, 0, 300, 160);
  EXPECT_EQ(windowed->BoundsRect(), GetParam().Expected);
  EXPECT_EQ(graphic->BoundsRect(), GetParam().Expected);
  // Shrinking back must give the graphic its first bounds again, so repeated resizes do not drift.
  parent->SetBounds(0, 0, 200, 100);
  EXPECT_EQ(graphic->BoundsRect(), Bounds(10, 10, 50, 20));
}

// For None, the centre x 35 scales by 300/200 to 52.5, less half the width 25 gives 27.5, expected
// as 28; the centre y 20 scales by 160/100 to 32, less 10 gives 22.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AnchorTest,
    ::testing::Values(AnchorCase{"TopLeft", {akLeft, akTop}, Bounds(10, 10, 50, 20)},
                      AnchorCase{"BottomRight", {akRight, akBottom}, Bounds(110, 70, 50, 20)},
                      AnchorCase{"LeftRight", {akLeft, akRight, akTop}, Bounds(10, 10, 150, 20)},
                      AnchorCase{"TopBottom", {akLeft, akTop, akBottom}, Bounds(10, 10, 50, 80)},
                      AnchorCase{
                          "AllFour", {akLeft, akTop, akRight, akBottom}, Bounds(10, 10, 150, 80)},
                      // Unanchored: the centre keeps its proportion (35 of 200, 20 of 100).
                      AnchorCase{"None", {}, Bounds(28, 22, 50, 20)}),
    [](const auto& info) { return std::string(info.param.Name); });

// A panel whose border takes five pixels of the client area from its children.
class TInsetPanel : public TTestPanel {
 public:
  using TTestPanel::TTestPanel;

 protected:
  // Taking 5 from each side leaves an alClient child 190 x 90 at (5, 5) in the 200 x 100 panel.
  void AdjustClientRect(TRect& rect) override { rect = InflateRect(rect, -5, -5); }
};

using LayoutTest = UiTest;

TEST_F(LayoutTest, AdjustClientRectShrinksTheAreaForAlignedChildren) {
  TForm* form = ShowForm(Bounds(0, 0, 400, 300));
  auto* panel = new TInsetPanel(form, form, Bounds(0, 0, 200, 100));
  auto* child = new TTestGraphic(form, panel, Bounds(0, 0, 10, 10));
  child->SetAlign(alClient);
  EXPECT_EQ(child->BoundsRect(), Bounds(5, 5, 190, 90));
}

TEST_F(LayoutTest, ResizingTheFormRealignsNestedChildren) {
  TForm* form = ShowForm(Bounds(0, 0, 400, 300));
  auto* panel = new TTestPanel(form, form, Bounds(0, 0, 10, 10));
  panel->SetAlign(alClient);
  auto* bar = new TTestGraphic(form, panel, Bounds(0, 0, 10, 25));
  bar->SetAlign(alBottom);
  form->SetBounds(0, 0, 500, 200);
  EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 500, 200));
  // The alClient panel follows the form to 500 x 200, and its bottom bar, 25 high, sits at 200 -
  // 25 = 175 across the full 500.
  EXPECT_EQ(bar->BoundsRect(), Bounds(0, 175, 500, 25));
}

TEST_F(LayoutTest, OnCanResizeAndConstraintsShapeSetBounds) {
  TForm* form = ShowForm(Bounds(0, 0, 400, 300));
  auto* panel = new TTestPanel(form, form, Bounds(0, 0, 100, 100));
  panel->Constraints()->SetMinWidth(50);
  panel->Constraints()->SetMaxHeight(80);
  // A constraint takes hold at once: the 100 high panel is cut to the 80 maximum, and the 10 wide
  // SetBounds that follows is raised to the 50 minimum.
  EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 100, 80));
  panel->SetBounds(0, 0, 10, 10);
  EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 50, 10));
  panel->OnCanResize = [](TObject*, int& w, int&, bool& resize) { resize = w < 300; };
  // Width 400 fails OnCanResize, and the refusal drops the whole call, the height 40 with it.
  panel->SetBounds(0, 0, 400, 40);
  EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 50, 10));
  int resizes = 0;
  panel->OnResize = [&](TObject*) { ++resizes; };
  panel->SetBounds(5, 5, 60, 10);
  panel->SetBounds(8, 8, 60, 10);  // a move only
  // Only the first call changes the size, 50 to 60 wide; the second only moves, so OnResize runs
  // once.
  EXPECT_EQ(resizes, 1);
}

TEST_F(LayoutTest, ParentColourFontAndHintsFlowToChildren) {
  TForm* form = ShowForm(Bounds(0, 0, 400, 300));
  form->SetColor(clYellow);
  form->Font()->SetHeight(-20);
  form->SetShowHint(true);
  auto* panel = new TTestPanel(form, form, Bounds(0, 0, 100, 100));
  auto* label = new TTestGraphic(form, panel, Bounds(0, 0, 10, 10));
  EXPECT_EQ(label->Color(), clYellow);
  EXPECT_EQ(label->Font()->Height(), -20);
  EXPECT_TRUE(label->ShowHint());
  form->SetColor(clAqua);
  EXPECT_EQ(label->Color(), clAqua);
  // A colour or font height set on the child itself clears its parent flag, so later changes on
  // the form reach the panel but not the label.
  label->SetColor(clRed);
  form->SetColor(clNavy);
  EXPECT_EQ(label->Color(), clRed);
  EXPECT_FALSE(label->ParentColor());
  label->Font()->SetHeight(-9);
  form->Font()->SetHeight(-30);
  EXPECT_EQ(label->Font()->Height(), -9);
  EXPECT_EQ(panel->Font()->Height(), -30);
}

}  // namespace
}  // namespace vcl::testing
