// The LED display: cells drawn segment by segment over the dithered unlit pattern, rows and
// bounds, the classic seven segments of small cells, the integer text of the label, the
// disabled look and flashing.

#include <memory>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_led.h"
#include "core/zkt_bevel.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt::testing {
namespace {

using vcl::testing::Grid;
using vcl::testing::MatchesGrid;

// Pixels must be black background, lit green, or kDim, the colour of the unlit pattern.
const vcl::TColor kOn = vcl::clLime, kDim = 0x008000, kBlack = vcl::clBlack;
const vcl::testing::Legend kLegend{{'.', kBlack}, {'g', kDim}, {'L', kOn}};

// Thickness 2, Horzsize 4, Vertsize 4: cells of 14 x 22.
std::unique_ptr<TZKTLED> SmallLED() {
  // The LED is created without an owner, so the unique_ptr owns it.
  auto led = std::make_unique<TZKTLED>(nullptr);
  led->SetThickness(2);
  led->SetHorzsize(4);
  led->SetVertsize(4);
  return led;
}

// The bitmap is filled blue first. Since no legend maps blue, any pixel that PaintLED leaves
// untouched makes a grid match fail.
std::unique_ptr<vcl::TBitmap> Paint(TZKTLED& led, vcl::StringView text, int w, int h,
                                    bool enabled = true) {
  auto bitmap = std::make_unique<vcl::TBitmap>(w, h);
  bitmap->Fill(vcl::RGBToPixel(vcl::clBlue));
  led.PaintLED(bitmap->Canvas(), vcl::Rect(0, 0, w, h), true, enabled, text);
  return bitmap;
}

// Sizes are compared first, then every pixel's raw value.
bool Same(const vcl::TBitmap& a, const vcl::TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.ScanLine(y)[x] != b.ScanLine(y)[x]) return false;
  return true;
}

int Count(const vcl::TBitmap& bitmap, vcl::TColor color) {
  int n = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) n += vcl::PixelToRGB(bitmap.ScanLine(y)[x]) == color;
  return n;
}

// Rows 0 to 21 of one cell; the unlit pattern lights every pixel whose coordinates add up to
// an even number inside the sixteen segments.
const Grid kEight = {
    "..............",  //  0
    ".....g........",  //  1 top dot
    ".....LLLLL....",  //  2 top
    "....LLLLLLL...",  //
    "...L.LLLLL.L..",  //  4
    "..LLL..g..LLL.",  //  5 upper left, upper centre, upper right
    "..LLL.g.g.LLL.",  //  6 with the upper diagonals
    "..LLL..g..LLL.",  //
    "..LLL.g...LLL.",  //
    "..LLLg.g..LLL.",  //  9 centre dot
    "...L.LLLLL.L..",  // 10 middle
    "....LLLLLLL...",  //
    "...L.LLLLL.L..",  //
    "..LLL..g..LLL.",  // 13
    "..LLL.g...LLL.",  // 14 with the lower diagonals
    "..LLL..g..LLL.",  //
    "..LLL.g...LLL.",  //
    "..LLLg.g..LLL.",  // 17 bottom dot
    "...L.LLLLL.L..",  // 18 bottom
    "....LLLLLLL...",  //
    ".....LLLLL....",  //
    "..............",
};
// In "1", only the upper and lower centre segments are lit.
const Grid kOne = {
    "..............",  //
    ".....g........",  //
    "......g.g.....",  //
    ".....g.g.g....",  //
    ".......L......",  //  4 upper centre
    "...g..LLL..g..",  //
    "..g.g.LLL.g...",  //
    "...g..LLL..g..",  //
    "..g...LLL.g...",  //
    "...g.gLLL..g..",  //
    "......gLg.....",  // 10
    ".....g.g.g....",  //
    ".......L......",  // 12 lower centre
    "...g..LLL..g..",  //
    "..g...LLL.g...",  //
    "...g..LLL..g..",  //
    "..g...LLL.g...",  //
    "...g.gLLL..g..",  //
    "......gLg.....",  // 18
    ".....g.g.g....",  //
    "..............",  //
    "..............",
};
// "/" lights the upper right and lower left diagonals.
const Grid kSlash = {
    "..............",  //
    ".....g........",  //
    "......g.g.....",  //
    ".....g.g.g....",  //
    "..............",  //
    "...g...g...g..",  //
    "..g.g.g.LLg...",  //  6 upper right diagonal
    "...g...g.L.g..",  //
    "..g...g..LL...",  //
    "...g.g.g...g..",  //
    "......g.g.....",  //
    ".....g.g.g....",  //
    "..............",  //
    "...g...g...g..",  //
    "..g..LL...g...",  // 14 lower left diagonal
    "...g.L.g...g..",  //
    "..g.LLg...g...",  //
    "...g.g.g...g..",  //
    "......g.g.....",  //
    ".....g.g.g....",  //
    "..............",  //
    "..............",
};

// The three characters of "81/" are painted into cells starting at x 0, 14 and 28.
TEST(LED, CellsLightTheirSegmentsOverTheDitheredPattern) {
  auto led = SmallLED();
  EXPECT_EQ(led->GetLEDWidth(), 14);
  EXPECT_EQ(led->GetLEDHeight(), 22);
  const auto picture = Paint(*led, u"81/", 42, 22);
  EXPECT_TRUE(MatchesGrid(*picture, 0, 0, kEight, kLegend));
  EXPECT_TRUE(MatchesGrid(*picture, 14, 0, kOne, kLegend));
  EXPECT_TRUE(MatchesGrid(*picture, 28, 0, kSlash, kLegend));
}

// "?" and é have no segments, so the pattern shows but nothing is lit.
TEST(LED, LettersOfEitherCaseLookAlikeAndUnknownCharactersStayUnlit) {
  auto led = SmallLED();
  const auto upper = Paint(*led, u"AZ", 28, 22);
  const auto lower = Paint(*led, u"az", 28, 22);
  EXPECT_TRUE(Same(*upper, *lower));
  const auto unknown = Paint(*led, u"?\u00e9", 28, 22);
  EXPECT_EQ(Count(*unknown, kOn), 0);
  EXPECT_GT(Count(*unknown, kDim), 0);
}

TEST(LED, RowsAndBoundsFollowCarriageReturnsAndOtherControlCharactersAreSkipped) {
  auto led = SmallLED();
  // The width is columns × 14 + 1 + 2 × margin, and the height is rows × 22 + 2 × margin. The ":"
  // counts as a column: 4 × 14 + 1 + 4 = 61 and 22 + 4 = 26.
  const vcl::TRect one = led->CalcBoundsRect(u"12:3", 2);
  EXPECT_EQ(one, vcl::Rect(0, 0, 4 * 14 + 5, 22 + 4));
  // "\r\n" ends a row and the tab is skipped, so the longest row, "345", gives 3 columns.
  const vcl::TRect two = led->CalcBoundsRect(u"12\r\n345\t", 0);
  EXPECT_EQ(led->Rows(), 2);
  EXPECT_EQ(led->Columns(), 3);
  EXPECT_EQ(two, vcl::Rect(0, 0, 3 * 14 + 1, 2 * 22));
  // An empty text still measures one cell: 14 + 1 wide and 22 high.
  EXPECT_EQ(led->CalcBoundsRect(u"", 0), vcl::Rect(0, 0, 15, 22));

  // A lone "\r" also starts a new row, 22 pixels lower.
  const auto picture = Paint(*led, u"1\r1", 14, 44);
  EXPECT_TRUE(MatchesGrid(*picture, 0, 0, kOne, kLegend));
  EXPECT_TRUE(MatchesGrid(*picture, 0, 22, kOne, kLegend));
}

TEST(LED, SmallCellsLightOnlyTheSevenClassicSegments) {
  auto led = SmallLED();
  // A horizontal size of 3 limits the cells to the seven classic segments.
  led->SetHorzsize(3);
  // "1" uses the centre segments only: nothing lights.
  EXPECT_EQ(Count(*Paint(*led, u"1", 13, 22), kOn), 0);
  // "B" keeps its classic segments and looks like "3"; "*" has none and stays unlit.
  EXPECT_GT(Count(*Paint(*led, u"8", 13, 22), kOn), 0);
  EXPECT_TRUE(Same(*Paint(*led, u"B", 13, 22), *Paint(*led, u"3", 13, 22)));
  EXPECT_TRUE(Same(*Paint(*led, u"*", 13, 22), *Paint(*led, u" ", 13, 22)));
}

// With every measure zero, cells are 0 wide and the bounds come only from the margin and the extra
// pixel: 0 + 1 + 2 = 3 by 2.
TEST(LED, MeasuresOfZeroGiveEmptyCellsWithoutFailing) {
  TZKTLED led(nullptr);
  led.SetThickness(0);
  led.SetHorzsize(0);
  led.SetVertsize(0);
  EXPECT_EQ(led.GetLEDWidth(), 0);
  EXPECT_EQ(led.CalcBoundsRect(u"88", 1), vcl::Rect(0, 0, 3, 2));
  const auto picture = Paint(led, u"8/*.", 4, 4);
  EXPECT_EQ(Count(*picture, kOn), 0);
}

// With the default DisabledDigits, a disabled label shows only the pattern, the same as blank
// cells.
TEST(LED, DisabledCellsShowOnlyThePatternUnlessTheDigitsStay) {
  auto led = SmallLED();
  const auto off = Paint(*led, u"88", 28, 22, false);
  EXPECT_EQ(Count(*off, kOn), 0);
  EXPECT_TRUE(Same(*off, *Paint(*led, u"  ", 28, 22)));
  // With DisabledDigits off, the disabled drawing matches the enabled one pixel for pixel.
  led->SetDisabledDigits(false);
  EXPECT_TRUE(Same(*Paint(*led, u"8", 14, 22, false), *Paint(*led, u"8", 14, 22)));
}

// While flashing, each paint turns the phase over: lit, unlit, lit. Measuring in between does not
// turn it.
TEST(LED, FlashingShowsEveryOtherDrawingUnlitAndMeasuringLeavesThePhase) {
  auto led = SmallLED();
  led->BeginFlash();
  EXPECT_GT(Count(*Paint(*led, u"8", 14, 22), kOn), 0);
  led->CalcBoundsRect(u"8", 0);  // measuring does not turn the phase over
  EXPECT_EQ(Count(*Paint(*led, u"8", 14, 22), kOn), 0);
  EXPECT_GT(Count(*Paint(*led, u"8", 14, 22), kOn), 0);
  int changes = 0;
  led->SetOnChange([&](vcl::TObject*) { ++changes; });
  // EndFlash fires OnChange once, and afterwards every paint is lit.
  led->EndFlash();
  EXPECT_EQ(changes, 1);
  EXPECT_GT(Count(*Paint(*led, u"8", 14, 22), kOn), 0);
  EXPECT_GT(Count(*Paint(*led, u"8", 14, 22), kOn), 0);
}

// ---- The label ----

TEST(LEDLabel, IntegerTextPadsWithZerosOrShowsMinusSignsWhenTooLong) {
  // In the integer style, the value is padded with zeros to Digits, and the minus sign counts
  // toward the width. A value that does not fit shows dashes across the whole width, and 0 digits
  // gives an empty text.
  TZKTLEDLabel label(nullptr);
  label.SetStyle(lsInteger);
  struct Case {
    int Digits, Value;
    const char16_t* Text;
  };
  const Case cases[] = {{2, 5, u"05"}, {2, 123, u"--"}, {2, -5, u"-5"},
                        {2, 0, u"00"}, {3, -5, u"-05"}, {2, -10, u"--"},
                        {0, 7, u""},   {1, 7, u"7"},    {11, -2147483647 - 1, u"-2147483648"}};
  for (const Case& c : cases) {
    label.SetDigits(static_cast<uint8_t>(c.Digits));
    label.SetValue(c.Value);
    EXPECT_EQ(label.DisplayText(), c.Text) << c.Digits << " " << c.Value;
  }
  label.SetStyle(lsString);
  label.SetCaption(u"AB");
  EXPECT_EQ(label.DisplayText(), u"AB");
}

class LEDLabelTest : public ControlsTest {
 protected:
  void SetUp() override { form_ = ShowForm(vcl::Bounds(100, 100, 300, 200)); }
  vcl::TForm* form_ = nullptr;
};

TEST_F(LEDLabelTest, TheLabelDrawsItsCellsInsideItsBevelAndSizesItselfToThem) {
  auto* label = new TZKTLEDLabel(form_);
  label->SetParent(form_);
  label->SetBounds(10, 10, 100, 40);
  // The label's LED takes the small LED's measures, so its cells are 14 x 22.
  label->LED()->Assign(SmallLED().get());
  label->SetCaption(u"8");
  Pump();
  auto shot = Capture(*form_);
  // Without a bevel, the first cell starts at the label's top-left corner.
  EXPECT_TRUE(MatchesGrid(*shot, 10, 10, kEight, kLegend));

  label->Bevel()->SetStyleOuter(bvRaised);
  label->SetAutoSize(true);
  label->SetStyle(lsInteger);
  label->SetValue(-5);
  Pump();
  // The raised bevel adds 2 to each measure on top of the LED's bounds: 2 × 14 + 1 + 2 = 31 wide
  // and 22 + 2 = 24 high.
  EXPECT_EQ(label->Width(), 2 * 14 + 2 + 1);
  EXPECT_EQ(label->Height(), 22 + 2);
  // In the integer style, the caption is not shown, so the width stays 31.
  label->SetCaption(u"Setting the caption changes nothing shown in the integer style");
  EXPECT_EQ(label->Width(), 31);

  // Another colour is the LED's background; disabled, only the pattern shows.
  label->SetColor(vcl::clNavy);
  label->SetEnabled(false);
  Pump();
  shot = Capture(*form_);
  int lit = 0, navy = 0;
  // The scan covers the two cells inside the bevel, x 11..38 and y 11..32.
  for (int y = 11; y < 33; ++y)
    for (int x = 11; x < 39; ++x) {
      lit += shot->Canvas()->Pixel(x, y) == kOn;
      navy += shot->Canvas()->Pixel(x, y) == vcl::clNavy;
    }
  EXPECT_EQ(lit, 0);
  EXPECT_GT(navy, 0);
}

}  // namespace
}  // namespace zkt::testing
