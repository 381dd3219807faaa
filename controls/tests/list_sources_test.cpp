// What the font and colour lists offer: the colour lines of each style and their swatches, the
// font families a stand-in font configuration lists through each filter, and the sizes of
// outline and bitmap families.

#include <gtest/gtest.h>

#include "controls/zkt_color_sources.h"
#include "controls/zkt_font_sources.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt::testing {
namespace {

using S = TZKTColorStyle;
using vcl::String;

// Collects each line's Name in order, so a test can compare or index the names alone; an empty
// input gives an empty vector.
std::vector<String> Names(const std::vector<TZKTColorLine>& lines) {
  std::vector<String> names;
  for (const TZKTColorLine& line : lines) names.push_back(line.Name);
  return names;
}

// Each case asks ColorLines for a set of styles and checks the count, the first and last names and
// the first colour. The combined cases show the order comes from ColorLines, not from the set's
// order. {csSystem, csNone, csStandard} gives 30 + 1 + 16 = 47 lines opening with "None", so None
// comes before the standard lines. All six styles give 16 + 4 + 30 + 1 + 1 + 1 = 53 lines opening
// with "Custom…" and closing with the last system line.
TEST(ColorSourcesTest, EachStyleGivesItsLinesInTheFixedOrder) {
  struct Case {
    TZKTColorStyles styles;
    size_t count;
    String first, last;
    vcl::TColor firstColor;
  };
  // The empty style set expects zero lines; its name and colour fields stay empty because the loop
  // skips them.
  const Case cases[] = {
      {{S::csStandard}, 16, u"Black", u"White", vcl::clBlack},
      {{S::csExtended}, 4, u"Money green", u"Medium gray", vcl::clMoneyGreen},
      {{S::csSystem}, 30, u"Scroll bar", u"Menu bar", vcl::clScrollBar},
      {{S::csNone}, 1, u"None", u"None", vcl::clNone},
      {{S::csDefault}, 1, u"Default", u"Default", vcl::clDefault},
      {{S::csCustom}, 1, u"Custom\u2026", u"Custom\u2026", vcl::clNone},
      {{}, 0, {}, {}, 0},
      {{S::csSystem, S::csNone, S::csStandard}, 47, u"None", u"Menu bar", vcl::clNone},
      {{S::csStandard, S::csExtended, S::csSystem, S::csNone, S::csDefault, S::csCustom},
       53,
       u"Custom\u2026",
       u"Menu bar",
       vcl::clNone},
  };
  for (const Case& c : cases) {
    // The trace is keyed by the expected first name, so the empty case traces an empty string.
    SCOPED_TRACE(vcl::StringToUtf8(c.first));
    const std::vector<TZKTColorLine> lines = ColorLines(c.styles);
    // ASSERT ends the case before front() or back() is read on a vector of the wrong size.
    ASSERT_EQ(lines.size(), c.count);
    // Zero lines have no front or back to check.
    if (c.count == 0) continue;
    EXPECT_EQ(lines.front().Name, c.first);
    EXPECT_EQ(lines.front().Color, c.firstColor);
    EXPECT_EQ(lines.back().Name, c.last);
    // Only the "Custom…" line asks for a colour.
    for (const TZKTColorLine& line : lines)
      EXPECT_EQ(line.Custom, line.Name == CustomColorText()) << vcl::StringToUtf8(line.Name);
  }
}

// Every style but csCustom goes in. Its line carries clNone, the same colour as the None line, so
// the pairwise check would fail with it. The double loop compares each pair once (j starts at i +
// 1).
TEST(ColorSourcesTest, EveryColourAndNameIsOffered_Once) {
  const auto lines =
      ColorLines({S::csStandard, S::csExtended, S::csSystem, S::csNone, S::csDefault});
  for (size_t i = 0; i < lines.size(); ++i)
    for (size_t j = i + 1; j < lines.size(); ++j) {
      // The streamed name shows which line holds the repeated colour.
      EXPECT_NE(lines[i].Color, lines[j].Color) << vcl::StringToUtf8(lines[i].Name);
      EXPECT_NE(lines[i].Name, lines[j].Name);
    }
  // Each line of the system style must carry a colour that IsSystemColor accepts.
  for (const TZKTColorLine& line : ColorLines({S::csSystem}))
    EXPECT_TRUE(vcl::IsSystemColor(line.Color)) << vcl::StringToUtf8(line.Name);
  // Fixing index 9 of the 16 standard lines to "Red" and clRed pins the order inside the style,
  // not just its ends.
  const auto standard = Names(ColorLines({S::csStandard}));
  EXPECT_EQ(standard[9], u"Red");
  EXPECT_EQ(ColorLines({S::csStandard})[9].Color, vcl::clRed);
}

// A colour that some style lists gets that line's name, including extended (clSkyBlue) and system
// (clBtnFace) ones and clNone. Any other colour is written as "#" and two hex digits each of red,
// green and blue, so RGB(0x12, 0xAB, 0x05) gives "#12AB05".
TEST(ColorSourcesTest, ColoursWithoutALineAreNamedByTheirRgbValue) {
  const std::pair<vcl::TColor, String> cases[] = {
      {vcl::clRed, u"Red"},
      {vcl::clBtnFace, u"Button face"},
      {vcl::clSkyBlue, u"Sky blue"},
      {vcl::clNone, u"None"},
      {vcl::RGB(0x12, 0xAB, 0x05), u"#12AB05"},
  };
  for (const auto& [color, name] : cases) EXPECT_EQ(ColorLineName(color), name);
}

// The expected grid shows each swatch with a one-pixel frame in the frame colour. Red fills its
// 3x3 inside. clNone leaves the inside unpainted except one diagonal from top right to bottom
// left. clDefault splits the inside along that diagonal, white above it and black below.
TEST(ColorSourcesTest, SwatchesFrameTheColourCrossNoneAndSplitDefault) {
  const vcl::testing::Legend legend{
      {'#', vcl::clBlack}, {'r', vcl::clRed}, {'.', vcl::clYellow}, {'W', vcl::clWhite}};
  // There are 18 columns: three 5-wide rects, yellow gaps at x = 5 and 11, and a last yellow
  // column at x = 17. Together they show a rect's right edge is exclusive, so {0, 0, 5, 5} paints
  // only x 0 to 4.
  vcl::TBitmap bitmap(18, 5);
  vcl::TCanvas& canvas = *bitmap.Canvas();
  // The yellow fill is the background that must still show between the swatches and inside the
  // clNone one.
  canvas.Brush()->SetColor(vcl::clYellow);
  canvas.FillRect({0, 0, 18, 5});
  PaintColorSwatch(canvas, {0, 0, 5, 5}, vcl::clRed, vcl::clBlack);
  PaintColorSwatch(canvas, {6, 0, 11, 5}, vcl::clNone, vcl::clBlack);
  PaintColorSwatch(canvas, {12, 0, 17, 5}, vcl::clDefault, vcl::clBlack);
  EXPECT_TRUE(vcl::testing::MatchesGrid(bitmap, 0, 0,
                                        {"#####.#####.#####.",  //
                                         "#rrr#.#..##.#WW##.",  //
                                         "#rrr#.#.#.#.#W###.",  //
                                         "#rrr#.##..#.#####.",  //
                                         "#####.#####.#####."},
                                        legend));
}

// Installs a stand-in font configuration for one test.
class FontSourcesTest : public ::testing::Test {
 protected:
  // SetFontFaceSource returns the source it replaces, kept here for TearDown. The lambda returns
  // faces_ as it stands at each call, so faces appended inside a test count in later lookups.
  void SetUp() override {
    previous_ = SetFontFaceSource([this] { return faces_; });
  }
  void TearDown() override { SetFontFaceSource(std::move(previous_)); }

  // Going by the two builders, the third field marks an outline (scalable) face, the fourth Latin
  // coverage, and the last a bitmap face's pixel sizes, which are empty for outlines.
  static vcl::TInstalledFontFace Outline(const char16_t* family, bool fixed = false,
                                         bool latin = true) {
    return {family, fixed, true, latin, {}};
  }
  // A bitmap face is built fixed pitch, not scalable and with Latin coverage, and lists the pixel
  // sizes it has.
  static vcl::TInstalledFontFace Bitmap(const char16_t* family, std::vector<double> pixels) {
    return {family, true, false, true, std::move(pixels)};
  }

  // Family names repeat. "Sans Sample" differs from "sans sample" only in case. "Fixed Cells" has
  // two bitmap faces whose sizes share 13. "Mixed Sample" has both an outline face and a bitmap
  // face. The empty family name appears in no expected list.
  std::vector<vcl::TInstalledFontFace> faces_{
      Outline(u"Sans Sample"),
      Bitmap(u"Fixed Cells", {13, 10}),
      Outline(u"sans sample"),  // another face, spelled otherwise: the same family
      Outline(u"Mono Sample", true),
      Bitmap(u"Fixed Cells", {20, 13}),
      Outline(u"Dingbat Sample", false, false),
      Outline(u"Mixed Sample"),
      Bitmap(u"Mixed Sample", {16}),
      Outline(u""),
  };
  // The source in force before SetUp, restored by TearDown.
  TZKTFontFaceSource previous_;
};

// Returns the names of FontFamilies(options) in the order it returns them.
std::vector<String> FamilyNames(TZKTFontOptions options) {
  std::vector<String> names;
  for (const TZKTFontFamily& family : FontFamilies(options)) names.push_back(family.Name);
  return names;
}

// Each expected list is alphabetical, ignoring case, with one entry per family, and the empty name
// never shows. foDrawInFont changes nothing here. foScalableOnly drops only the bitmap-only
// family, keeping "Mixed Sample" for its outline face. foNoSymbolFonts drops the family without
// Latin coverage. Combined options must all hold, leaving only the fixed outline family.
TEST_F(FontSourcesTest, FiltersPickFamiliesSortedAndFolded) {
  const std::pair<TZKTFontOptions, std::vector<String>> cases[] = {
      {{}, {u"Dingbat Sample", u"Fixed Cells", u"Mixed Sample", u"Mono Sample", u"Sans Sample"}},
      {{foDrawInFont},
       {u"Dingbat Sample", u"Fixed Cells", u"Mixed Sample", u"Mono Sample", u"Sans Sample"}},
      {{foFixedPitchOnly}, {u"Fixed Cells", u"Mono Sample"}},
      {{foScalableOnly}, {u"Dingbat Sample", u"Mixed Sample", u"Mono Sample", u"Sans Sample"}},
      {{foNoSymbolFonts}, {u"Fixed Cells", u"Mixed Sample", u"Mono Sample", u"Sans Sample"}},
      {{foFixedPitchOnly, foScalableOnly}, {u"Mono Sample"}},
  };
  for (const auto& [options, names] : cases) EXPECT_EQ(FamilyNames(options), names);
}

TEST_F(FontSourcesTest, OutlineFamiliesOfferTheLadderBitmapFamiliesTheirStrikes) {
  const std::vector<int> ladder{6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
  const std::pair<const char16_t*, std::vector<int>> cases[] = {
      {u"Sans Sample", ladder},
      // 10, 13 and 20 pixels at 96 pixels per inch, each strike once
      {u"Fixed Cells", {8, 10, 15}},
      {u"FIXED CELLS", {8, 10, 15}},
      // an outline face beside the bitmap one scales to any size
      {u"Mixed Sample", ladder},
      // a family not installed is drawn in an outline substitute
      {u"Not Installed", ladder},
      {u"", ladder},
  };
  // The family name is streamed so a failing case shows which lookup it was.
  for (const auto& [family, sizes] : cases)
    EXPECT_EQ(FontSizes(family), sizes) << vcl::StringToUtf8(family);
}

// Family flags fold over all its faces. One proportional face makes "Mono Sample" proportional,
// and the lookup "mono sample" still returns the listed spelling. A family with a face lacking
// Latin stays a symbol family even after a Latin outline face is added.
TEST_F(FontSourcesTest, AFamilyFoldsItsFaces) {
  // Appended after SetUp; the source lambda reads faces_ anew, so FindFontFamily sees this face.
  faces_.push_back(Outline(u"Mono Sample", false));  // a proportional face in a mono family
  const TZKTFontFamily mono = FindFontFamily(u"mono sample");
  EXPECT_EQ(mono.Name, u"Mono Sample");
  EXPECT_FALSE(mono.FixedPitch);
  EXPECT_TRUE(FindFontFamily(u"Fixed Cells").FixedPitch);
  EXPECT_FALSE(FindFontFamily(u"Fixed Cells").Scalable);
  EXPECT_FALSE(FindFontFamily(u"Sans Sample").Symbol);
  // A dingbat family's outline face may claim the letters; its other face tells.
  faces_.push_back(Outline(u"Dingbat Sample"));
  EXPECT_TRUE(FindFontFamily(u"Dingbat Sample").Symbol);
}

TEST(FontSourcesSystemTest, TheFontConfigurationListsTheInstalledFamilies) {
  // The build's fonts: DejaVu Sans and its fixed pitch companion.
  const std::vector<TZKTFontFamily> all = FontFamilies();
  // The fixed pitch filter must keep the mono family and drop its proportional sibling.
  const std::vector<TZKTFontFamily> fixed = FontFamilies({foFixedPitchOnly});
  const auto has = [](const std::vector<TZKTFontFamily>& families, const char16_t* name) {
    return std::any_of(families.begin(), families.end(),
                       [&](const TZKTFontFamily& f) { return f.Name == name; });
  };
  EXPECT_TRUE(has(all, u"DejaVu Sans"));
  EXPECT_TRUE(has(fixed, u"DejaVu Sans Mono"));
  EXPECT_FALSE(has(fixed, u"DejaVu Sans"));
  // The whole list must be in the order vcl::CompareText gives.
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const auto& a, const auto& b) {
    return vcl::CompareText(a.Name, b.Name) < 0;
  }));
}

}  // namespace
}  // namespace zkt::testing
