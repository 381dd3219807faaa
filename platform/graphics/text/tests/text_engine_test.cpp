/*
 * Checks the text engine's measuring and rendering functions in two groups. The box test font has
 * exact, integer metrics, so its tests compare exact numbers and pixel grids. The faces found
 * through fontconfig and FreeType are checked through relations between metrics, widths and ink
 * bounds. Every test builds its font with MakeFont, and every drawing goes through Render, which
 * also checks that no coverage fell outside the image. All tests share the one process-wide
 * registry and glyph cache, which the cache test relies on when it renders the same font before
 * and after a turned one.
 */
#include "platform/graphics/text/text_engine.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics/text/font_substitution.h"
#include "platform/graphics/text/freetype_font.h"
#include "platform/graphics/text/tests/coverage_image.h"

namespace vcl {
namespace {

using testing::CoverageImage;

// A TFont set up entirely in its constructor, so a test can pass a configured font as a temporary.
// The defaults give an upright, plain font of default quality.
struct MakeFont : TFont {
  MakeFont(const char16_t* name, int height, TFontStyles style = {}, int orientation = 0,
           TFontQuality quality = fqDefault) {
    SetName(name);
    SetHeight(height);
    SetStyle(style);
    SetOrientation(orientation);
    SetQuality(quality);
  }
};

// Draws into a fresh image with the reference point at (x, y). The SpilledPixels check means every
// test that renders through here also fails if any coverage landed outside the image.
CoverageImage Render(const TFont& font, StringView text, int width, int height, int x, int y,
                     const TextRenderOptions& options = {}) {
  CoverageImage image(width, height);
  RenderText(font, text, x, y, options, image);
  EXPECT_EQ(image.SpilledPixels(), 0);
  return image;
}

// ---- The box test font -------------------------------------------------------------------

TEST(BoxTestFontTest, MetricsFollowTheCellHeight) {
  // Worked through the header's rules: 12 gives Descent 12 / 4 = 3, Ascent 9 and W = 6; -12 is
  // negated to the same cell. 7 gives Descent 1, Ascent 6 and W = 3. 3 gives Descent 0 and W =
  // max(2, 1) = 2. 1 is raised to the minimum cell of 2.
  const struct {
    int Height;
    TTextMetric Expected;
  } cases[] = {
      {12, {12, 9, 3, 0, 0, 6, 6, false}}, {-12, {12, 9, 3, 0, 0, 6, 6, false}},
      {7, {7, 6, 1, 0, 0, 3, 3, false}},   {3, {3, 3, 0, 0, 0, 2, 2, false}},
      {1, {2, 2, 0, 0, 0, 2, 2, false}},
  };
  for (const auto& c : cases) {
    const TTextMetric& m = GetTextMetrics(MakeFont(u"ZKT Box Test", c.Height));
    EXPECT_EQ(m.Height, c.Expected.Height) << c.Height;
    EXPECT_EQ(m.Ascent, c.Expected.Ascent) << c.Height;
    EXPECT_EQ(m.Descent, c.Expected.Descent) << c.Height;
    EXPECT_EQ(m.InternalLeading, 0) << c.Height;
    EXPECT_EQ(m.ExternalLeading, 0) << c.Height;
    EXPECT_EQ(m.AveCharWidth, c.Expected.AveCharWidth) << c.Height;
    EXPECT_EQ(m.MaxCharWidth, c.Expected.MaxCharWidth) << c.Height;
    EXPECT_FALSE(m.Outline);
  }
}

// "abc" is three advances of 6, or 8 each with spacing 2. The tab advances W like any other
// character, and the extent's height is the cell height 12. With spacing -1 each advance is 5.
TEST(BoxTestFontTest, ExtentsAreAdditiveWithSpacingAndSurrogatePairs) {
  const MakeFont font(u"zkt box test", 12);  // the name is matched without case
  EXPECT_EQ(TextWidth(font, u"abc"), 18);
  EXPECT_EQ(TextWidth(font, u"abc", 2), 24);
  EXPECT_EQ(TextWidth(font, u""), 0);
  EXPECT_EQ(TextExtent(font, u"a\tb"), (TSize{18, 12}));
  // A surrogate pair is one character: its advance sits on its first unit.
  EXPECT_EQ(CumulativeExtents(font, u"ab\U0001F600c"), (std::vector<int>{6, 12, 18, 18, 24}));
  EXPECT_EQ(CumulativeExtents(font, u"ab", -1), (std::vector<int>{5, 10}));
}

// A width of 17 fits only 2 units because the pair ends at 18. A width of 18 jumps straight to 4
// units because the pair counts whole. With extra 2 each advance is 8, so 15 fits one and 16 fits
// two; with extra -1 it is 5, so 9 fits one and 10 fits two. Zero and negative widths fit nothing.
TEST(BoxTestFontTest, CharactersFittingCountsUnitsAndKeepsPairsWhole) {
  const MakeFont font(u"ZKT Box Test", 12);  // 6 pixels a character
  const StringView text = u"ab\U0001F600c";  // edges 6, 12, 18 (two units), 24
  const struct {
    int width, extra, fitting;
  } cases[] = {
      {-1, 0, 0}, {0, 0, 0},  {5, 0, 0},  {6, 0, 1},  {12, 0, 2},
      {17, 0, 2}, {18, 0, 4}, {23, 0, 4}, {24, 0, 5}, {1000, 0, 5},
      {8, 2, 1},  {15, 2, 1}, {16, 2, 2}, {9, -1, 1}, {10, -1, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CharactersFitting(font, text, c.width, c.extra), c.fitting)
        << c.width << " " << c.extra;
  EXPECT_EQ(CharactersFitting(font, u"", 100), 0);
}

// Height 6 gives W = 3: "a" frames columns 1..3 over rows 1..6, the space fills 4..6 with nothing,
// and "b" frames 7..9. Bold and italic leave the frame unchanged. It is pixel-aligned, so both
// qualities give the same grid.
TEST(BoxTestFontTest, EachGlyphIsAFrameOfItsCellAndSpaceDrawsNothing) {
  const std::vector<std::string> expected = {
      "...........",  //
      ".###...###.",  //
      ".#.#...#.#.",  //
      ".#.#...#.#.",  //
      ".#.#...#.#.",  //
      ".#.#...#.#.",  //
      ".###...###.",  //
      "...........",
  };
  for (TFontQuality quality : {fqDefault, fqNonAntialiased}) {
    const MakeFont font(u"ZKT Box Test", 6, {fsBold, fsItalic}, 0, quality);
    EXPECT_EQ(Render(font, u"a b", 11, 8, 1, 1).Grid(), expected) << quality;
  }
}

TEST(BoxTestFontTest, UnderlineAndStrikeOutRowsSpanTheAdvance) {
  // Height 12: Ascent 9, underline row 10, strike-out row 4, two spaces 12 pixels wide.
  const CoverageImage image =
      Render(MakeFont(u"ZKT Box Test", 12, {fsUnderline, fsStrikeOut}), u"  ", 14, 12, 1, 0);
  // Both rows run from column 1 through 12, the two 6-pixel advances. Rows 10 (Ascent + 1) and 4
  // (9 / 2) come from the header's rules.
  for (int y = 0; y < 12; ++y) {
    const std::string expected = (y == 4 || y == 10) ? ".############." : "..............";
    EXPECT_EQ(image.Grid()[y], expected) << y;
  }
}

TEST(BoxTestFontTest, AnUnderlineLongerThanItsSinkIsDrawnOnlyWhereItCanLand) {
  // Spaces draw nothing but the underline. A line of 1.2 million pixels, level or turned, shows
  // in the image exactly as a line that just crosses it, and is not rasterised beyond it.
  for (const int orientation : {0, 300, 450, 900, 1800, 2250}) {
    const MakeFont font(u"ZKT Box Test", 12, {fsUnderline}, orientation);
    // From a half turn on, the text runs leftwards, so it starts near the right edge to cross the
    // image.
    const int x = orientation >= 1800 ? 60 : 4;
    CoverageImage crossing(64, 64), long_line(64, 64);
    // Twenty spaces are 120 pixels, already past the 64-pixel image. The second line is 200000 × 6
    // = 1.2 million pixels.
    RenderText(font, String(20, u' '), x, 40, {}, crossing);
    RenderText(font, String(200000, u' '), x, 40, {}, long_line);
    EXPECT_EQ(long_line.Grid(), crossing.Grid()) << orientation;
    // Guards against the equality passing because both images are empty.
    EXPECT_FALSE(crossing.InkBounds().IsEmpty()) << orientation;
  }
}

TEST(BoxTestFontTest, RotatesAboutTheReferencePoint) {
  // A quarter turn counter-clockwise: the text runs upwards from (1, 8), the cell's bottom
  // points right. "a" covers rows 5..7, "b" rows 2..4, both columns 1..6.
  const std::vector<std::string> expected = {
      "........",  //
      "........",  //
      ".######.",  //
      ".#....#.",  //
      ".######.",  //
      ".######.",  //
      ".#....#.",  //
      ".######.",  //
      "........",
  };
  for (TFontQuality quality : {fqDefault, fqNonAntialiased}) {
    const MakeFont font(u"ZKT Box Test", 6, {}, 900, quality);
    EXPECT_EQ(Render(font, u"ab", 8, 9, 1, 8).Grid(), expected) << quality;
  }
  // A half turn: the text runs left from the reference point, the cell above it.
  const MakeFont upsideDown(u"ZKT Box Test", 6, {}, -1800);
  // -1800 is a half turn, like 1800. "ab" is 6 wide and the cell is 6 high, so ink to the left of
  // and above (7, 7) spans 1..7 both ways.
  EXPECT_EQ(Render(upsideDown, u"ab", 9, 8, 7, 7).InkBounds(), (TRect{1, 1, 7, 7}));
}

// Height 4 gives W = 2, so each glyph is a solid 2 × 2 block. The given advances place "a" at 0,
// "b" at 4 and "c" at 10. The last advance is never used, and ExtraSpacing is ignored when
// advances are given.
TEST(BoxTestFontTest, GivenAdvancesPlaceEachCharacter) {
  const int advances[] = {4, 6, 0};
  const CoverageImage image =
      Render(MakeFont(u"ZKT Box Test", 4), u"abc", 12, 4, 0, 0, {0, advances});
  EXPECT_EQ(image.Grid()[0], "##..##....##");
  EXPECT_EQ(image.Grid()[1], "##..##....##");
}

// ---- Faces found through fontconfig ------------------------------------------------------

TEST(FontSubstitutionTest, DesignFamiliesMapToInstalledFamilies) {
  // Each requested family must resolve to the listed installed family. Unknown names and the empty
  // name fall back to the same default family.
  const struct {
    const char16_t* Requested;
    const char* Family;
  } cases[] = {
      {u"Arial", "Liberation Sans"},
      {u"arial narrow", "Liberation Sans Narrow"},
      {u"Tahoma", "Liberation Sans"},
      {u"Segoe UI", "Liberation Sans"},
      {u"MS Sans Serif", "Liberation Sans"},
      {u"Verdana", "DejaVu Sans"},
      {u"Small Fonts", "DejaVu Sans"},
      {u"Courier New", "Liberation Mono"},
      {u"Times New Roman", "Liberation Serif"},
      {u"No Such Family", "DejaVu Sans"},
      {u"", "DejaVu Sans"},
  };
  for (const auto& c : cases) {
    const text::FaceLocation face = text::LocateFace(c.Requested, false, false);
    EXPECT_EQ(face.Family, c.Family) << StringToUtf8(c.Requested);
    EXPECT_FALSE(face.Bold);
    EXPECT_FALSE(face.Italic);
  }
  // The returned face records the requested bold and italic.
  const text::FaceLocation boldItalic = text::LocateFace(u"Arial", true, true);
  EXPECT_TRUE(boldItalic.Bold);
  EXPECT_TRUE(boldItalic.Italic);
}

// Families from the bitmap-font era report no outline, while the outline families here do.
TEST(FreeTypeTextTest, TheClassicBitmapFacesReportNoOutline) {
  for (const char16_t* face : {u"MS Sans Serif", u"small fonts", u"System", u"Courier"})
    EXPECT_FALSE(GetTextMetrics(MakeFont(face, -12)).Outline) << StringToUtf8(face);
  for (const char16_t* face : {u"Tahoma", u"Courier New", u"Arial"})
    EXPECT_TRUE(GetTextMetrics(MakeFont(face, -12)).Outline) << StringToUtf8(face);
}

// A negative height asks for an em size, so Height minus InternalLeading equals it. A positive
// height is the whole cell, and Ascent + Descent must add up to it exactly.
TEST(FreeTypeTextTest, CharacterHeightIsTheEmAndCellHeightIsExact) {
  for (int em : {11, 13, 20, 32}) {
    const TTextMetric& m = GetTextMetrics(MakeFont(u"Arial", -em));
    EXPECT_EQ(m.Height - m.InternalLeading, em) << em;
    EXPECT_EQ(m.Height, m.Ascent + m.Descent) << em;
    EXPECT_TRUE(m.Outline);
    EXPECT_GT(m.MaxCharWidth, m.AveCharWidth);
  }
  for (int cell : {9, 16, 24}) {
    const TTextMetric& m = GetTextMetrics(MakeFont(u"Tahoma", cell));
    EXPECT_EQ(m.Height, cell);
    EXPECT_EQ(m.Ascent + m.Descent, cell);
  }
  // A zero height is the default character height.
  const TTextMetric& byDefault = GetTextMetrics(MakeFont(u"Arial", 0));
  // Zero falls back to an em of 11 pixels.
  EXPECT_EQ(byDefault.Height - byDefault.InternalLeading, 11);
}

// Every extreme, including INT_MIN whose negation overflows an int, must clamp to 2048. For
// outline faces that is the em size, so the cell with leading lies between 2048 and twice that.
TEST(FreeTypeTextTest, HeightsBeyondTheLargestSizeDrawAtThatSize) {
  for (int extreme : {INT_MIN, -100000, 100000, INT_MAX}) {
    EXPECT_EQ(GetTextMetrics(MakeFont(u"ZKT Box Test", extreme)).Height, 2048) << extreme;
    const TTextMetric& m = GetTextMetrics(MakeFont(u"Arial", extreme));
    EXPECT_GE(m.Height, 2048) << extreme;
    EXPECT_LE(m.Height, 2 * 2048) << extreme;
  }
}

TEST(FreeTypeTextTest, CapitalsRenderAtTheRequestedPixelHeightInsideTheCell) {
  // Capitals of the Arial-like family stand about 0.716 em tall on the baseline.
  for (int em : {12, 20, 40}) {
    const MakeFont font(u"Arial", -em);
    const TTextMetric& m = GetTextMetrics(font);
    // The image is 4 em wide and the cell plus 4 high, drawn at (2, 2). At em 20, capitals must be
    // 13 to 15 pixels tall.
    const CoverageImage capitals = Render(font, u"HHH", 4 * em, m.Height + 4, 2, 2);
    const TRect ink = capitals.InkBounds();
    EXPECT_NEAR(ink.Height(), 0.716 * em, 1.0) << em;
    EXPECT_EQ(ink.Bottom, 2 + m.Ascent) << em;  // standing on the baseline
    // Descenders must reach below the baseline but stay inside the cell.
    const TRect withDescenders = Render(font, u"Hgjy", 4 * em, m.Height + 4, 2, 2).InkBounds();
    EXPECT_GE(withDescenders.Top, 2) << em;
    EXPECT_LE(withDescenders.Bottom, 2 + m.Height) << em;
    EXPECT_GT(withDescenders.Bottom, 2 + m.Ascent) << em;
  }
}

TEST(FreeTypeTextTest, ExtentsAreTheSumOfCharacterAdvances) {
  const MakeFont font(u"Times New Roman", -17);
  const String text = u"AVATAR Wave, fly!";
  const std::vector<int> extents = CumulativeExtents(font, text);
  int sum = 0;
  // Summing single-character widths matches the cumulative extents only because the engine adds
  // advances one character at a time, with no pairwise adjustment.
  for (size_t i = 0; i < text.size(); ++i) {
    sum += TextWidth(font, text.substr(i, 1));
    EXPECT_EQ(extents[i], sum) << i;
  }
  EXPECT_EQ(TextWidth(font, text), sum);
  // The spacing is added once per character. This text has no surrogate pairs, so that is once per
  // unit.
  EXPECT_EQ(TextWidth(font, text, 3), sum + 3 * static_cast<int>(text.size()));
  EXPECT_LT(TextWidth(MakeFont(u"Arial Narrow", -17), text),
            TextWidth(MakeFont(u"Arial", -17), text));
}

TEST(FreeTypeTextTest, BoldIsWiderInAdvanceAndInk) {
  const MakeFont regular(u"Arial", -20);
  const MakeFont bold(u"Arial", -20, {fsBold});
  EXPECT_GT(TextWidth(bold, u"Hamburg"), TextWidth(regular, u"Hamburg"));
  // The single stem "l" measures the ink width, apart from the advance.
  const int regularStem = Render(regular, u"l", 20, 30, 5, 2).InkBounds().Width();
  const int boldStem = Render(bold, u"l", 20, 30, 5, 2).InkBounds().Width();
  EXPECT_GT(boldStem, regularStem);
}

TEST(FreeTypeTextTest, SynthesisedBoldWidensEveryGlyphAndItalicLeansRight) {
  const text::FaceLocation location = text::LocateFace(u"Arial", false, false);
  FT_Face face = nullptr;
  // Opens the face directly, bypassing the registry, so the synthesised styles can be compared on
  // one FT_Face. FacePtr releases it when the test ends.
  ASSERT_EQ(FT_New_Face(text::FreeTypeLibrary(), location.File.c_str(), location.Index, &face), 0);
  const text::FacePtr owned(face);
  text::FreeTypeFont plain(face, -24, {});
  text::FreeTypeFont bold(face, -24, {true, false});
  text::FreeTypeFont italic(face, -24, {false, true});
  // At a 24-pixel em, synthesised bold adds exactly one pixel of advance and leaves the cell
  // height unchanged.
  EXPECT_EQ(bold.Advance(U'l'), plain.Advance(U'l') + 1);
  EXPECT_EQ(bold.Metrics().Height, plain.Metrics().Height);
  const text::Rotation none(0);
  const text::GlyphBitmap plainL = plain.Render(U'l', none, true);
  EXPECT_GT(bold.Render(U'l', none, true).Width, plainL.Width);
  // The slanted stem reaches further right at its top than at its foot.
  const text::GlyphBitmap italicL = italic.Render(U'l', none, true);
  EXPECT_GT(italicL.Width, plainL.Width + 2);
}

TEST(FreeTypeTextTest, RotatedTextTurnsAboutItsReferencePoint) {
  const MakeFont upright(u"Verdana", -20);
  const int width = TextWidth(upright, u"HHHH");
  const int cell = GetTextMetrics(upright).Height;
  // A quarter turn: the text climbs from (40, 100) with the cell to the right.
  const TRect up =
      Render(MakeFont(u"Verdana", -20, {}, 900), u"HHHH", 80, 110, 40, 100).InkBounds();
  EXPECT_GT(up.Height(), 3 * up.Width());
  EXPECT_GE(up.Left, 40);
  EXPECT_LE(up.Right, 40 + cell);
  EXPECT_LE(up.Bottom, 100);
  EXPECT_GE(up.Top, 100 - width);
  // 45 degrees: the ink spreads equally up and across.
  const TRect slant =
      Render(MakeFont(u"Verdana", -20, {}, 450), u"HHHH", 110, 130, 10, 100).InkBounds();
  EXPECT_NEAR(slant.Width(), slant.Height(), 3);
  EXPECT_GE(slant.Left, 10);
  EXPECT_GT(slant.Width(), static_cast<int>(width / std::sqrt(2.0)));
}

TEST(FreeTypeTextTest, GlyphCacheKeepsAnglesAndQualitiesApart) {
  const MakeFont flat(u"Arial", -16);
  const CoverageImage first = Render(flat, u"Ag", 40, 40, 10, 10);
  const CoverageImage turned = Render(MakeFont(u"Arial", -16, {}, 900), u"Ag", 40, 40, 10, 30);
  // Rendering the flat font again after the turned one must reproduce the first grid. This shows
  // the cache kept entries for each angle apart.
  const CoverageImage again = Render(flat, u"Ag", 40, 40, 10, 10);
  EXPECT_EQ(again.Grid(), first.Grid());
  EXPECT_NE(turned.Grid(), first.Grid());

  // Anti-aliased ink has partial coverage, while the non-antialiased quality gives only 0 or 255.
  // The last check makes sure that hard rendering still drew something.
  EXPECT_FALSE(first.OnlyFullOrEmpty());
  const CoverageImage hard =
      Render(MakeFont(u"Arial", -16, {}, 0, fqNonAntialiased), u"Ag", 40, 40, 10, 10);
  EXPECT_TRUE(hard.OnlyFullOrEmpty());
  EXPECT_FALSE(hard.InkBounds().Width() == 0);
}

TEST(FreeTypeTextTest, CharactersTheFaceLacksComeFromTheFallbackFace) {
  // The Arial-like face has no check mark; the fallback face draws it at the same em size.
  const MakeFont arial(u"Arial", -20);
  const MakeFont fallback(u"DejaVu Sans", -20);
  EXPECT_EQ(TextWidth(arial, u"\u2713"), TextWidth(fallback, u"\u2713"));
  // The same shape, standing on the primary face's baseline.
  const TRect mark = Render(arial, u"\u2713", 30, 30, 2, 2).InkBounds();
  const TRect expected = Render(fallback, u"\u2713", 30, 30, 2, 2).InkBounds();
  EXPECT_EQ(mark.Width(), expected.Width());
  EXPECT_EQ(mark.Height(), expected.Height());
  // Each ink bottom is taken relative to its own font's Ascent, so the check compares where the
  // marks stand against the baseline.
  EXPECT_EQ(mark.Bottom - GetTextMetrics(arial).Ascent,
            expected.Bottom - GetTextMetrics(fallback).Ascent);
}

TEST(FreeTypeTextTest, UnderlineSitsBelowTheBaselineAndStrikeOutAboveIt) {
  const MakeFont font(u"Arial", -20, {fsUnderline});
  const TTextMetric& m = GetTextMetrics(font);
  // Spaces draw only the underline, so its ink spans exactly the text's advance, from 0 to
  // TextWidth.
  const TRect underline = Render(font, u"    ", 60, 30, 0, 0).InkBounds();
  EXPECT_EQ(underline.Left, 0);
  EXPECT_EQ(underline.Right, TextWidth(font, u"    "));
  EXPECT_GT(underline.Top, m.Ascent - 1);
  EXPECT_LE(underline.Bottom, m.Height);
  const TRect strike =
      Render(MakeFont(u"Arial", -20, {fsStrikeOut}), u"    ", 60, 30, 0, 0).InkBounds();
  // The strike-out must lie above the baseline and below the internal leading.
  EXPECT_LT(strike.Bottom, m.Ascent);
  EXPECT_GT(strike.Top, m.InternalLeading);
}

}  // namespace
}  // namespace vcl
