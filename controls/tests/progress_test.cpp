// Progress meters: the value on the percent and user scales, the limits set by hand and read
// from a form file in either order, the quick path with Delta, stepping, the small blocks in
// each direction, the auto size and the percentage written in two colours.

#include <memory>
#include <string>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_progress.h"
#include "core/zkt_bevel.h"
#include "core/zkt_fill.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/font.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/size_constraints.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt::testing {
namespace {

using vcl::testing::Grid;
using vcl::testing::MatchesGrid;

// ---- Values ----

TEST(MeterValues, PositionAndUserValueFollowEachOtherRoundingHalvesToEven) {
  // Each row sets MaxValue, then MinValue, then writes either UserValue (when SetUser is true) or
  // Position. It then expects both views: Position in percent and UserValue on the Min..Max scale.
  struct Case {
    int Min, Max;
    bool SetUser;
    int Value, Position, User;
  };
  // Worked rows on 0..200: Position 50 gives UserValue 0 + 200 * 50 / 100 = 100, and UserValue 150
  // gives 75 percent. Values off the scale clamp, so UserValue 500 becomes 200 at Position 100,
  // and Position -5 becomes 0. On -100..100, Position 25 gives -100 + 200 / 4 = -50.
  const Case cases[] = {
      {0, 200, false, 50, 50, 100},
      {0, 200, true, 150, 75, 150},
      {0, 200, true, 1, 0, 1},  // 0.5 goes to 0
      {0, 200, true, 3, 2, 3},  // 1.5 goes to 2
      {0, 200, true, 5, 2, 5},  // 2.5 goes to 2
      {0, 200, true, 7, 4, 7},  // 3.5 goes to 4
      {0, 200, true, 500, 100, 200},
      {0, 200, true, -9, 0, 0},
      {0, 200, false, 250, 100, 200},
      {0, 200, false, -5, 0, 0},
      {0, 1, false, 50, 50, 0},  // 0.5 of the scale goes to 0
      {0, 3, false, 50, 50, 2},  // 1.5 goes to 2
      {-100, 100, false, 25, 25, -50},
      // The span is taken in 64 bits.
      {-2000000000, 2000000000, true, 0, 50, 0},
      {-2000000000, 2000000000, false, 100, 100, 2000000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.Min << ".." << c.Max << (c.SetUser ? " user " : " pos ") << c.Value);
    TZKTProgress p(nullptr);
    p.SetMaxValue(c.Max);
    p.SetMinValue(c.Min);
    // Both limits are read back before any value is set, so a row fails here if one limit setter
    // moved the other limit.
    ASSERT_EQ(p.MinValue(), c.Min);
    ASSERT_EQ(p.MaxValue(), c.Max);
    if (c.SetUser)
      p.SetUserValue(c.Value);
    else
      p.SetPosition(c.Value);
    // On the two-billion rows the span of four billion does not fit an int. UserValue 0 sits in
    // the middle at Position 50, and Position 100 reaches the top at 2000000000.
    EXPECT_EQ(p.Position(), c.Position);
    EXPECT_EQ(p.UserValue(), c.User);
  }
}

TEST(MeterValues, LimitSettersIgnoreTheOtherLimitAndKeepTheValueInside) {
  // Max chooses between SetMaxValue and SetMinValue, and Value is what gets passed to it. The
  // other fields are the limits and both views expected afterwards.
  struct Case {
    const char* Name;
    bool Max;
    int Value, NewMin, NewMax, User, Position;
  };
  // Each starts on 0..100 with UserValue 50.
  const Case cases[] = {
      {"max onto min", true, 0, 0, 100, 50, 50},
      {"min onto max", false, 100, 0, 100, 50, 50},
      {"min above max", false, 300, 100, 300, 100, 0},
      {"max below min", true, -50, -50, 0, 0, 100},
      {"max widened", true, 200, 0, 200, 50, 25},
      {"min below value", false, 40, 40, 100, 50, 17},
  };
  // Traced rows: a limit set equal to the other one is ignored. SetMinValue(300) on 0..100 gives
  // 100..300, so UserValue 50 clamps to 100 at Position 0. SetMaxValue(-50) gives -50..0, so 50
  // clamps to 0 at Position 100. SetMinValue(40) leaves 50 at (50 - 40) / 60 = 16.7 percent, which
  // becomes 17.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TZKTProgress p(nullptr);
    // UserValue 50 on the starting 0..100 scale is the point every row is measured from.
    p.SetUserValue(50);
    if (c.Max)
      p.SetMaxValue(c.Value);
    else
      p.SetMinValue(c.Value);
    EXPECT_EQ(p.MinValue(), c.NewMin);
    EXPECT_EQ(p.MaxValue(), c.NewMax);
    EXPECT_EQ(p.UserValue(), c.User);
    EXPECT_EQ(p.Position(), c.Position);
  }
}

TEST(MeterValues, StepsAndAddsClampToTheScale) {
  // Adds and steps clamp rather than wrap. StepAdd from 95 stops at 100 (UserValue 200 on 0..200),
  // StepSub with Step 30 goes from 100 to 70, and Sub(90) from 70 stops at 0.
  TZKTProgress p(nullptr);
  p.SetMaxValue(200);
  p.SetPosition(95);
  p.StepAdd();
  EXPECT_EQ(p.Position(), 100);
  EXPECT_EQ(p.UserValue(), 200);
  p.SetStep(30);
  p.StepSub();
  EXPECT_EQ(p.Position(), 70);
  p.Sub(90);
  EXPECT_EQ(p.Position(), 0);
  EXPECT_EQ(p.UserValue(), 0);
  p.Add(0);
  EXPECT_EQ(p.Position(), 0);
  p.Add(-5);  // a negative amount lowers, never below 0
  EXPECT_EQ(p.Position(), 0);
  // GetExtend scales a percent to a length. 33 percent of 100 is 33; of 10 it is 3.3, which comes
  // out as 3; 100 percent of 7 is 7; and a length of 0 always gives 0.
  EXPECT_EQ(TZKTBaseMeter::GetExtend(33, 100), 33);
  EXPECT_EQ(TZKTBaseMeter::GetExtend(33, 10), 3);
  EXPECT_EQ(TZKTBaseMeter::GetExtend(100, 7), 7);
  EXPECT_EQ(TZKTBaseMeter::GetExtend(50, 0), 0);
}

TEST(MeterValues, BlockLengthsAndTheDeltaOfTheBlockStyles) {
  // GetBarExtend takes the direction, the width and the height, and returns one block's length
  // along the direction; the vertical reverse case reads its 78 from the height.
  TZKTSmallBar bar(nullptr);
  EXPECT_EQ(bar.GetBarExtend(mdHorizontal, 78, 18), 4);  // (78 - 30) / 10
  EXPECT_EQ(bar.GetBarExtend(mdVerticalReverse, 18, 78), 4);
  EXPECT_EQ(bar.GetBarExtend(mdHorizontal, 20, 18), 0);  // no room: never negative
  bar.SetBarCount(0);                                    // counts as 1
  // With a single block only one gap of 3 is taken: (20 - 3) / 1 = 17, where ten blocks had no
  // room at all.
  EXPECT_EQ(bar.GetBarExtend(mdHorizontal, 20, 18), 17);

  TZKTProgress p(nullptr);
  // The block count is changed while the style is pgBar, and the block style is chosen afterwards.
  // Delta then comes out as half of one block's share of 100 percent: 100 / 10 / 2 = 5 for ten
  // blocks, and 100 / 1 / 2 = 50 when a count of 0 counts as 1.
  p.SetStyle(pgBar);
  p.SmallBar()->SetBarCount(10);
  p.SetStyle(pgSmallBarColor);
  EXPECT_EQ(p.Delta(), 5);
  p.SetStyle(pgBar);
  p.SmallBar()->SetBarCount(0);
  p.SetStyle(pgSmallBar);
  EXPECT_EQ(p.Delta(), 50);
}

TEST(MeterValues, TheThemedBarIsDrawnOnlyWithTheThemesAndAThemedMeterAlwaysDrawsIt) {
  // StyleInUse is the style that actually draws. pgXPBar falls back to pgSmallBar while the theme
  // services are off, and ttmNative turns any style into pgXPBar while they are on. The theme
  // switch is shared state, so the test turns it off again before it ends.
  TZKTProgress p(nullptr);
  p.SetStyle(pgXPBar);
  EXPECT_EQ(p.StyleInUse(), pgSmallBar);
  vcl::ThemeServices().SetEnabled(true);
  EXPECT_EQ(p.StyleInUse(), pgXPBar);
  p.SetStyle(pgBar);
  EXPECT_EQ(p.StyleInUse(), pgBar);
  p.SetThemeMode(ttmNative);
  EXPECT_EQ(p.StyleInUse(), pgXPBar);
  vcl::ThemeServices().SetEnabled(false);
  EXPECT_EQ(p.StyleInUse(), pgBar);
}

// ---- Form files ----

class MeterFormTest : public ControlsTest {
 protected:
  // Wraps the given property lines in a host form that holds one TZKTProgress named P, and streams
  // that into a new form, so properties apply in the order the body lists them.
  std::unique_ptr<vcl::TForm> Load(const std::string& body) {
    const std::string text =
        "object Host: TForm\n  object P: TZKTProgress\n" + body + "  end\nend\n";
    auto form = std::make_unique<vcl::TForm>(nullptr);
    vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                           form.get());
    return form;
  }
  static TZKTProgress& Meter(vcl::TForm& form) {
    // Finds the streamed meter by its name, P.
    return *dynamic_cast<TZKTProgress*>(form.FindComponent(u"P"));
  }
};

TEST_F(MeterFormTest, StoredLimitsAndValuesApplyTogetherInEitherOrder) {
  struct Case {
    const char* Name;
    const char* Body;
    int Min, Max, User, Position;
  };
  // Worked rows: "position only" reads Position 40 before its limits and ends at UserValue 100 +
  // 200 * 40 / 100 = 180. "Equal limits" 5..5 move the maximum to 6. "Swapped limits" 9 and 1
  // become 1..9, so UserValue 20 clamps to 9 at Position 100. In "both views", UserValue 2 alone
  // would give 67 percent on 0..3.
  const Case cases[] = {
      {"limits first", "    MinValue = 100\n    MaxValue = 200\n    UserValue = 150\n", 100, 200,
       150, 50},
      {"upper limit first", "    MaxValue = 200\n    MinValue = 100\n    UserValue = 150\n", 100,
       200, 150, 50},
      {"value first", "    UserValue = 150\n    MaxValue = 200\n    MinValue = 100\n", 100, 200,
       150, 50},
      {"position only", "    Position = 40\n    MaxValue = 300\n    MinValue = 100\n", 100, 300,
       180, 40},
      // Both views stored keep what was stored, even where rounding parts them.
      {"both views", "    MaxValue = 3\n    Position = 50\n    UserValue = 2\n", 0, 3, 2, 50},
      {"equal limits", "    MinValue = 5\n    MaxValue = 5\n", 5, 6, 5, 0},
      {"swapped limits", "    MinValue = 9\n    MaxValue = 1\n    UserValue = 20\n", 1, 9, 9, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto form = Load(c.Body);
    TZKTProgress& p = Meter(*form);
    EXPECT_EQ(p.MinValue(), c.Min);
    EXPECT_EQ(p.MaxValue(), c.Max);
    EXPECT_EQ(p.UserValue(), c.User);
    EXPECT_EQ(p.Position(), c.Position);
  }
}

// ---- Drawing ----

const vcl::TColor kBack = vcl::clWhite, kBar = vcl::clNavy;
// Maps grid characters to colours: '.' is the meter's white background and '#' is the navy bar.
const vcl::testing::Legend kLegend{{'.', kBack}, {'#', kBar}};

class MeterPaintTest : public ControlsTest {
 protected:
  // Each test draws on a freshly shown form at 100, 100, sized 300 x 200.
  void SetUp() override { form_ = ShowForm(vcl::Bounds(100, 100, 300, 200)); }

  // An opaque white meter without a bevel at (10, 10).
  TZKTProgress* Place(int w, int h, TZKTProgressStyle style) {
    // The meter is owned by the form, so callers need no delete. The small bar's auto size is off
    // so the meter keeps the given bounds, and the final Pump draws it before any capture.
    auto* p = new TZKTProgress(form_);
    p->SetParent(form_);
    p->Bevel()->SetStyleOuter(bvNone);
    p->SetTransparent(false);
    p->SetColor(kBack);
    p->SmallBar()->SetAutoSize(false);
    p->SetStyle(style);
    p->SetBounds(10, 10, w, h);
    Pump();
    return p;
  }
  std::unique_ptr<vcl::TBitmap> Shot() { return Capture(*form_); }
  vcl::TForm* form_ = nullptr;
};

// With Delta 5, a new position is drawn only if it lies at least 5 from the drawn one, or if it is
// 0 or 100. From 10: 13 is held back, 15 draws, 17 is held, 97 draws, 99 is held, 100 draws as an
// end, 98 is held, 3 draws, 1 is held, and 0 draws as an end.
TEST_F(MeterPaintTest, DeltaHoldsBackSmallChangesButNeverTheEnds) {
  TZKTProgress* p = Place(100, 6, pgBar);
  p->SetDelta(5);
  p->SetPosition(10);
  Pump();
  ASSERT_EQ(p->DrawnPosition(), 10);
  // The meter is 100 pixels wide without a bevel, so one pixel is one percent. Row 12 lies 2
  // pixels into the bar; the last filled pixel is Drawn - 1, and Drawn itself stays empty.
  const auto filledAt = [&](int x) { return Shot()->Canvas()->Pixel(10 + x, 12) == kBar; };
  struct Step {
    int To, Drawn;
  };
  const Step steps[] = {{13, 10},   {15, 15},  {17, 15}, {97, 97}, {99, 97},
                        {100, 100}, {98, 100}, {3, 3},   {1, 3},   {0, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.To);
    p->SetPosition(s.To);
    Pump();
    EXPECT_EQ(p->DrawnPosition(), s.Drawn);
    if (s.Drawn > 0) {
      EXPECT_TRUE(filledAt(s.Drawn - 1));
    }
    EXPECT_FALSE(filledAt(s.Drawn));
  }
  // Delta 0 counts as 1: every change draws.
  p->SetDelta(0);
  p->SetPosition(1);
  Pump();
  EXPECT_EQ(p->DrawnPosition(), 1);
}

TEST_F(MeterPaintTest, BlocksGrowFromTheSideOfTheirDirection) {
  struct Case {
    TZKTMeterDirection Direction;
    int W, H;
    Grid Expected;
  };
  // Four blocks of 2 pixels with 1 pixel around each on a 13 x 4 meter. At 50 percent, 2 are lit;
  // they start at the left or top for the plain directions and at the right or bottom for the
  // reversed ones.
  const Case cases[] = {
      {mdHorizontal, 13, 4, {".............", ".##.##.......", ".##.##.......", "............."}},
      {mdHorizontalReverse,
       13,
       4,
       {".............", ".......##.##.", ".......##.##.", "............."}},
      {mdVertical,
       4,
       13,
       {"....", ".##.", ".##.", "....", ".##.", ".##.", "....", "....", "....", "....", "....",
        "....", "...."}},
      {mdVerticalReverse,
       4,
       13,
       {"....", "....", "....", "....", "....", "....", "....", ".##.", ".##.", "....", ".##.",
        ".##.", "...."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Direction));
    TZKTProgress* p = Place(c.W, c.H, pgSmallBar);
    p->SmallBar()->SetBarCount(4);
    p->SmallBar()->SetHSpace(1);
    p->SmallBar()->SetVSpace(1);
    p->SmallBar()->SetBarColor(kBar);
    p->SetDirection(c.Direction);
    p->SetPosition(50);
    Pump();
    EXPECT_TRUE(MatchesGrid(*Shot(), 10, 10, c.Expected, kLegend));
    // Every case places a new meter at the same spot, so the previous one is removed first.
    delete p;
  }
}

// Ten blocks of 2 pixels, 1 apart, fill the 31 pixels: 1 + 10 * 3. The lit count is percent * 10 /
// 100, rounded half to even: 44 gives 4.4 and so 4, 45 gives 4.5 and so 4, 55 gives 5.5 and so 6,
// 4 gives 0, and 6 gives 0.6 and so 1.
TEST_F(MeterPaintTest, BlocksLitAreThePercentOfTheCountRoundedHalvesToEven) {
  TZKTProgress* p = Place(31, 5, pgSmallBar);
  p->SmallBar()->SetHSpace(1);
  p->SmallBar()->SetVSpace(1);
  p->SmallBar()->SetBarColor(kBar);
  // Delta 1 lets each change be drawn, so the count follows every position directly.
  p->SetDelta(1);
  const auto blocks = [&] {
    const auto shot = Shot();
    int lit = 0;
    for (int x = 0; x < 31; ++x) lit += shot->Canvas()->Pixel(10 + x, 12) == kBar;
    // Each lit block puts 2 navy pixels on the sampled row.
    return lit / 2;  // each block is 2 pixels wide
  };
  for (const auto& [percent, expected] :
       {std::pair{44, 4}, {45, 4}, {55, 6}, {56, 6}, {100, 10}, {4, 0}, {6, 1}}) {
    SCOPED_TRACE(percent);
    p->SetPosition(percent);
    Pump();
    EXPECT_EQ(blocks(), expected);
  }
}

TEST_F(MeterPaintTest, EventColoursAndOwnerDrawingGetTheirParts) {
  // OnGetColor is asked for each block by number, counted from 0 in the grid below. At 30 percent,
  // 3 blocks light; the handler turns only block 1 red, and the others keep navy.
  TZKTProgress* p = Place(31, 5, pgSmallBarColor);
  p->SmallBar()->SetHSpace(1);
  p->SmallBar()->SetVSpace(1);
  p->OnGetColor = [](vcl::TObject*, uint8_t nr, vcl::TColor& color) {
    if (nr == 1) color = vcl::clRed;
  };
  p->SetPosition(30);
  Pump();
  EXPECT_TRUE(MatchesGrid(*Shot(), 10, 12, {".##.RR.##......"},
                          {{'.', kBack}, {'#', vcl::clNavy}, {'R', vcl::clRed}}));

  vcl::TRect dest, notDest, whole;
  // OnPaint receives the filled rectangle, the unfilled rest and the whole client rectangle.
  // Reversed at 30 percent, 9 of the 31 columns fill from the right, so the filled part starts at
  // 31 - 9 = 22.
  p->OnPaint = [&](vcl::TObject*, vcl::TCanvas&, const vcl::TRect& d, const vcl::TRect& n,
                   const vcl::TRect& r) {
    dest = d;
    notDest = n;
    whole = r;
  };
  p->SetStyle(pgOwnerDraw);
  p->SetDirection(mdHorizontalReverse);
  Pump();
  EXPECT_EQ(dest, vcl::Rect(22, 0, 31, 5));
  EXPECT_EQ(notDest, vcl::Rect(0, 0, 22, 5));
  EXPECT_EQ(whole, vcl::Rect(0, 0, 31, 5));
}

TEST_F(MeterPaintTest, AutoSizeFitsTheBlocksOnceAndABevelWiderThanTheMeterDrawsNoBar) {
  // A meter with its default bevel and auto size. Setting the bounds is answered by the auto size,
  // which shrinks 80 to 75 along the direction: first the width, then, once the meter is vertical,
  // the height.
  auto* p = new TZKTProgress(form_);
  p->SetParent(form_);
  p->SetBounds(10, 10, 80, 20);
  Pump();
  // A lowered bevel of 1 leaves 78: ten blocks of 4 with 3 apart.
  EXPECT_EQ(p->Width(), 75);
  p->SetDirection(mdVertical);
  p->SetBounds(10, 10, 20, 80);
  Pump();
  EXPECT_EQ(p->Height(), 75);

  p->SmallBar()->SetAutoSize(false);
  // An outer bevel of 30 on a meter 20 pixels across leaves no area for the bar, yet DrawnPosition
  // still follows the new position.
  p->Bevel()->SetWidthOuter(30);
  p->SetPosition(100);
  Pump();  // nothing to draw into, and no failure
  EXPECT_EQ(p->DrawnPosition(), 100);
}

TEST_F(MeterPaintTest, ASizeTheLayoutRefusesIsNotAskedForAgainAtEachPaint) {
  // The fitted width of 95 is below MinWidth 100, so that resize is refused. OnCanResize counts
  // the requests, and four repaints must add none. A new block count fits once more, and its 103
  // passes the constraint.
  auto* p = new TZKTProgress(form_);
  p->SetParent(form_);
  p->SetBounds(10, 10, 100, 20);
  p->Constraints()->SetMinWidth(100);  // the fitted 95 is refused
  int asks = 0;
  p->OnCanResize = [&](vcl::TObject*, int&, int&, bool&) { ++asks; };
  for (int i = 0; i < 4; ++i) {
    p->Invalidate();
    Pump();
  }
  EXPECT_EQ(asks, 1);
  EXPECT_EQ(p->Width(), 100);
  EXPECT_EQ(p->DrawnPosition(), 0);  // and it paints
  p->SmallBar()->SetBarCount(7);     // new blocks: asked once more, and 103 fits
  Pump();
  EXPECT_EQ(asks, 2);
  EXPECT_EQ(p->Width(), 103);
}

TEST_F(MeterPaintTest, AFillMeterPaintsItsPartWithTheFillObjectFromItsSide) {
  // Reversed at 40 percent, 4 of the 10 columns fill from the right with the fill object's red
  // brush, across all 3 rows.
  auto* f = new TZKTProgressFill(form_);
  f->SetParent(form_);
  f->Bevel()->SetStyleOuter(bvNone);
  f->SetColor(kBack);
  f->FillObject()->SetStyle(sfBrush);
  f->FillObject()->Brush()->SetColor(vcl::clRed);
  f->SetBounds(10, 10, 10, 3);
  f->SetDirection(mdHorizontalReverse);
  f->SetPosition(40);
  Pump();
  EXPECT_TRUE(MatchesGrid(*Shot(), 10, 10, {"......RRRR", "......RRRR", "......RRRR"},
                          {{'.', kBack}, {'R', vcl::clRed}}));
}

TEST_F(MeterPaintTest, ThePercentageIsWrittenInTwoColoursAcrossTheBar) {
  // 50 percent of 20 fills the left 10 columns. The 9-pixel-wide text is centred at (20 - 9) / 2 =
  // 5.5, taken as 5, and (10 - 6) / 2 = 2 down.
  TZKTProgress* p = Place(20, 10, pgBar);
  p->SetBarColor(kBar);
  p->Font()->SetName(u"ZKT Box Test");
  p->Font()->SetHeight(6);  // cells of 3 x 6
  p->SetOptionsText(toPercent);
  p->SetPosition(50);
  Pump();
  // "50%" centred: its cells at 5, 8 and 11, rows 2 to 7; white over the bar, navy beside it.
  EXPECT_TRUE(MatchesGrid(*Shot(), 10, 10,
                          {"##########..........",  //
                           "##########..........",  //
                           "#####.....####......",  //
                           "#####.#..###.#......",  //
                           "#####.#..###.#......",  //
                           "#####.#..###.#......",  //
                           "#####.#..###.#......",  //
                           "#####.....####......",  //
                           "##########..........",  //
                           "##########.........."},
                          kLegend));
  // With UseFontColor, the text is drawn in the font's red over both parts; this is checked on its
  // top row and the row below it.
  p->SetUseFontColor(true);
  p->Font()->SetColor(vcl::clRed);
  Pump();
  EXPECT_TRUE(MatchesGrid(*Shot(), 10 + 5, 10 + 2, {"RRRRRRRRR", "R#RR#RR.R"},
                          {{'.', kBack}, {'#', kBar}, {'R', vcl::clRed}}));
}

}  // namespace
}  // namespace zkt::testing
