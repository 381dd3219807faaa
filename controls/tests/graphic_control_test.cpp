// The graphic family through real messages: defaults, update batching, balanced enter and
// exit, bounds reports and the edge control's picture.

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_draw_edge.h"
#include "controls/zkt_graphic_control.h"
#include "core/zkt_bevel.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt::testing {
namespace {

using vcl::TPoint;

class TCountingGraphic : public TZKTGraphicControl {
 public:
  TCountingGraphic(vcl::TComponent* owner, vcl::TWinControl* parent, const vcl::TRect& bounds)
      : TZKTGraphicControl(owner) {
    SetParent(parent);
    SetBoundsRect(bounds);
  }
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    TZKTGraphicControl::Paint();
  }
};

class GraphicControlTest : public ControlsTest {
 protected:
  void SetUp() override { form_ = ShowForm(vcl::Bounds(100, 100, 200, 150)); }
  vcl::TForm* form_ = nullptr;
};

TEST_F(GraphicControlTest, NewControlsAreTransparentSquares) {
  TZKTGraphicControl control(nullptr);
  EXPECT_EQ(control.Width(), 30);
  EXPECT_EQ(control.Height(), 30);
  EXPECT_TRUE(control.Transparent());
  EXPECT_FALSE(control.ControlStyle().Contains(vcl::csOpaque));
  EXPECT_TRUE(control.ControlStyle().Contains(vcl::csReplicatable));
  EXPECT_EQ(control.ThemeMode(), ttmNone);
  EXPECT_EQ(control.Bevel()->BevelExtend(), 0);
  EXPECT_EQ(control.ImageIndex(), 0);
  EXPECT_EQ(control.ListIndex(), 0);

  TZKTDrawEdge edge(nullptr);
  EXPECT_EQ(edge.Width(), 40);
  EXPECT_EQ(edge.Height(), 40);
  EXPECT_EQ(edge.Style(), esEdge);
  EXPECT_EQ(edge.EdgeStyle(), etEtched);
  EXPECT_EQ(edge.StandardStyle(), lsSingleLowered);
}

TEST_F(GraphicControlTest, OnlyTheOutermostEndUpdateRepaints) {
  auto* control = new TCountingGraphic(form_, form_, vcl::Bounds(10, 10, 30, 30));
  Pump();
  control->Paints = 0;
  control->BeginUpdate();
  control->BeginUpdate();
  control->Bevel()->SetStyleOuter(bvRaised);
  control->EndUpdate(true);
  Pump();
  EXPECT_EQ(control->Paints, 0);
  control->EndUpdate(true);
  Pump();
  EXPECT_EQ(control->Paints, 1);
  control->EndUpdate(true);  // one too many: nothing to end
  Pump();
  EXPECT_EQ(control->Paints, 1);
}

TEST_F(GraphicControlTest, EnterAndExitStayBalancedWhenDisabledInBetween) {
  auto* control = new TCountingGraphic(form_, form_, vcl::Bounds(10, 10, 30, 30));
  std::vector<std::string> log;
  control->OnMouseEnter = [&](vcl::TObject*) { log.push_back("enter"); };
  control->OnMouseExit = [&](vcl::TObject*) { log.push_back("exit"); };
  const TPoint inside = control->ClientToScreen({5, 5});
  const TPoint outside = control->ClientToScreen({60, 60});

  Input().MouseMove(inside.X, inside.Y);
  Pump();
  control->SetEnabled(false);
  Input().MouseMove(outside.X, outside.Y);
  Pump();
  // Disabled, entering fires nothing, so leaving fires nothing either.
  Input().MouseMove(inside.X, inside.Y);
  Pump();
  Input().MouseMove(outside.X, outside.Y);
  Pump();
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(GraphicControlTest, BoundsChangesReportPositionAndSize) {
  auto* control = new TCountingGraphic(form_, form_, vcl::Bounds(10, 10, 30, 30));
  std::vector<TZKTBoundsChangeStates> reports;
  control->OnBoundsChange = [&](vcl::TObject*, TZKTBoundsChangeStates s) { reports.push_back(s); };
  control->SetBounds(12, 10, 30, 30);
  control->SetBounds(12, 10, 40, 30);
  control->SetBounds(0, 0, 10, 10);
  control->SetBounds(0, 0, 10, 10);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0], TZKTBoundsChangeStates{bcPos});
  EXPECT_EQ(reports[1], TZKTBoundsChangeStates{bcSize});
  EXPECT_EQ(reports[2], (TZKTBoundsChangeStates{bcPos, bcSize}));
}

TEST_F(GraphicControlTest, TransparentGraphicControlCopiesTheFormBackground) {
  new TTestBackground(form_, 200, 150);
  auto* control = new TCountingGraphic(form_, form_, vcl::Bounds(20, 30, 30, 30));
  vcl::TBitmap copy(10, 10);
  vcl::TRect dest = vcl::Rect(0, 0, 10, 10);
  TPoint src{5, 7};
  ASSERT_TRUE(control->BackBitmapCheck());
  ASSERT_TRUE(control->BackDrawArea(*copy.Canvas(), dest, src, 0));
  EXPECT_EQ(copy.Canvas()->Pixel(0, 0), TTestBackground::Expected(25, 37));
  EXPECT_EQ(copy.Canvas()->Pixel(9, 9), TTestBackground::Expected(34, 46));
}

TEST_F(GraphicControlTest, EdgeOnTheChosenSidesOnly) {
  form_->SetColor(vcl::clBlue);
  auto* edge = new TZKTDrawEdge(form_);
  edge->SetParent(form_);
  edge->SetBoundsRect(vcl::Bounds(10, 10, 4, 4));
  edge->SetFrameSides(TZKTFrameSides{fsTop, fsLeft});
  const auto shot = Capture(*form_);
  // Etched: a sunken outer ring and a raised inner ring inside it.
  EXPECT_TRUE(vcl::testing::MatchesGrid(*shot, 10, 10, {"SSSS", "SHHH", "SHBB", "SHBB"},
                                        {{'S', vcl::ColorToRGB(vcl::clBtnShadow)},
                                         {'H', vcl::ColorToRGB(vcl::clBtnHighlight)},
                                         {'B', vcl::clBlue}}));
}

// Etched: a sunken outer ring (shadow / highlight) and a raised inner ring (highlight /
// shadow). A diagonal edge runs across the square and ends in the named corner; the inner line
// lies one pixel further into the edge's area, which is above the line for the bottom corners
// and below it for the top ones. The line takes the top-left colour when the area lies to its
// right, else the bottom-right colour; Filled paints the rest of the area button face.
TEST_F(GraphicControlTest, DiagonalAndStandardEdges) {
  form_->SetColor(vcl::clBlue);
  auto* edge = new TZKTDrawEdge(form_);
  edge->SetParent(form_);
  edge->SetBoundsRect(vcl::Bounds(10, 10, 4, 4));
  const vcl::testing::Legend legend{{'S', vcl::ColorToRGB(vcl::clBtnShadow)},
                                    {'H', vcl::ColorToRGB(vcl::clBtnHighlight)},
                                    {'F', vcl::ColorToRGB(vcl::clBtnFace)},
                                    {'B', vcl::clBlue}};
  struct Case {
    TZKTDrawEdgeStyle style;
    TZKTDiagonalStyle diagonal;
    TZKTBorderStyle standard;
    bool filled;
    vcl::testing::Grid expected;
  };
  const Case cases[] = {
      {esDiagonal, dsEndBottomLeft, lsNone, false, {"BBSH", "BSHB", "SHBB", "HBBB"}},
      {esDiagonal, dsEndTopRight, lsNone, true, {"BBBS", "BBSH", "BSHF", "SHFF"}},
      {esDiagonal, dsEndBottomRight, lsNone, false, {"SHBB", "BSHB", "BBSH", "BBBS"}},
      {esDiagonal, dsEndTopLeft, lsNone, false, {"HBBB", "SHBB", "BSHB", "BBSH"}},
      // A raised inner ring: highlight left and top, shadow right and bottom over the corners.
      {esStandard, dsEndBottomLeft, lsSingleRaised, false, {"HHHS", "HBBS", "HBBS", "SSSS"}},
      // Two sunken outer rings, the second one pixel inside the first.
      {esStandard, dsEndBottomLeft, lsDoubleLowered, false, {"SSSH", "SSHH", "SHHH", "HHHH"}},
  };
  for (const Case& c : cases) {
    edge->SetStyle(c.style);
    edge->SetDiagonalStyle(c.diagonal);
    edge->SetStandardStyle(c.standard);
    edge->SetFilled(c.filled);
    const auto shot = Capture(*form_);
    EXPECT_TRUE(vcl::testing::MatchesGrid(*shot, 10, 10, c.expected, legend))
        << "style " << c.style << ", diagonal " << c.diagonal << ", standard " << c.standard;
  }
}

}  // namespace
}  // namespace zkt::testing
