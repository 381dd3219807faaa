// Button frames drawn into small bitmaps and compared with pictures written by hand from the
// design: every classic look up, hovered, held down and pressed in its group, the office
// colours, the themed elements and the rectangle left for the content; and the predefined
// glyph pictures.

#include <gtest/gtest.h>

#include "controls/zkt_button_frame.h"
#include "controls/zkt_predefined_glyphs.h"
#include "core/zkt_application.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt::testing {
namespace {

using vcl::TRect;
using vcl::testing::Grid;
using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

// f face (also the 3D light), w highlight, s shadow, d dark shadow, k black, r what lay
// beneath. The group-pressed face is a dither of white and face starting with white at (0, 0).
const Legend kLegend = {{'f', vcl::RGB(212, 208, 200)}, {'w', vcl::RGB(255, 255, 255)},
                        {'s', vcl::RGB(128, 128, 128)}, {'d', vcl::RGB(64, 64, 64)},
                        {'k', vcl::RGB(0, 0, 0)},       {'r', vcl::RGB(255, 0, 0)}};

// The flags most classic cases draw with. The push-button cases below swap bfSpeedButton for
// bfActive, which gives the black outline and a smaller content rectangle.
constexpr unsigned kSpeed = bfFrame | bfSpeedButton;

// Each test draws through Draw or DrawButtonFrame into bitmap_, then reads the pixels of the last
// drawing. Nothing else is kept between draws.
class ButtonFrameTest : public ::testing::Test {
 protected:
  // Held as a member so it lives for the whole test, around every drawing call.
  TZKTApplicationScope application_;

  // Draws the frame on a red 6 x 6 bitmap; returns the content rectangle.
  TRect Draw(TZKTUserButtonStyle style, TZKTButtonState state, unsigned flags, int size = 6) {
    // Each call replaces the previous bitmap, so only the most recent frame can be inspected.
    bitmap_ = std::make_unique<vcl::TBitmap>(size, size);
    // The red background shows as 'r' wherever the frame leaves a pixel untouched, which is how
    // the explorer grids prove that nothing was filled.
    bitmap_->Fill(vcl::RGBToPixel(vcl::clRed));
    TRect r = vcl::Rect(0, 0, size, size);
    // r goes in as the whole bitmap and comes back shrunk to the content rectangle. ttmNone forces
    // the classic drawing, and clBtnFace is the face colour the grids call f.
    DrawButtonFrame(*bitmap_->Canvas(), false, ttmNone, vcl::clBtnFace, flags, state, style, r);
    return r;
  }
  // Replaced by each Draw, and also assigned directly by the themed test, which builds its own
  // bitmap.
  std::unique_ptr<vcl::TBitmap> bitmap_;
};

// One row of the classic table: a look, a state and flags, plus the full 6 x 6 picture expected.
// Name is streamed on failure to identify the row.
struct FrameCase {
  const char* Name;
  TZKTUserButtonStyle Style;
  TZKTButtonState State;
  unsigned Flags;
  Grid Expected;
};

TEST_F(ButtonFrameTest, ClassicLooksInEveryState) {
  // Every grid is six rows of six characters, read through kLegend, starting at the bitmap's
  // top-left pixel.
  const Grid flat = {"ffffff", "ffffff", "ffffff", "ffffff", "ffffff", "ffffff"};
  const Grid raisedInner = {"wwwwws", "wffffs", "wffffs", "wffffs", "wffffs", "ssssss"};
  const Grid sunkenOuter = {"sssssw", "sffffw", "sffffw", "sffffw", "sffffw", "wwwwww"};
  // Checks the dither parity. At (1, 1), x + y is even, so the pixel is w; at (2, 1) it is odd, so
  // f. The pattern alternates across the interior only, inside the sunken edge.
  const Grid ditheredSunkenOuter = {"sssssw", "swfwfw", "sfwfww", "swfwfw", "sfwfww", "wwwwww"};
  // Outer edge is highlight and dark shadow, inner edge highlight and shadow, with only a 2 x 2
  // face left.
  const Grid raisedSpeed = {"wwwwwd", "wwwwsd", "wwffsd", "wwffsd", "wssssd", "dddddd"};
  const Grid sunkenEdge = {"sssssw", "sdddfw", "sdfffw", "sdfffw", "sffffw", "wwwwww"};
  const Grid win31Up = {"dddddd", "dwwwsd", "dwwssd", "dwsssd", "dssssd", "dddddd"};
  // Pressed: the dark top-left edge doubles and the face moves one pixel right and down, with no
  // highlight left.
  const Grid win31Down = {"dddddd", "dddddd", "ddfffd", "ddfffd", "ddfffd", "dddddd"};
  const Grid win31OptionSet = {"dddddd", "dddddd", "ddwfwd", "ddfwfd", "ddwfwd", "dddddd"};
  const Grid win40Down = {"dddddw", "dsssfw", "dsfffw", "dsfffw", "dffffw", "wwwwww"};
  const Grid win40OptionSet = {"dddddw", "dsssfw", "dswffw", "dsfwfw", "dffffw", "wwwwww"};
  const Grid ideUp = {"kkkkkk", "kwwwsk", "kwffsk", "kwffsk", "kssssk", "kkkkkk"};
  const Grid ideDown = {"kkkkkk", "kssssk", "ksfffk", "ksfffk", "ksfffk", "kkkkkk"};
  const Grid ideOptionSet = {"kkkkkk", "kssssk", "kswfwk", "ksfwfk", "kswfwk", "kkkkkk"};
  // Inside the black outline, the edges swap: shadow at top-left and highlight at bottom-right.
  // This is a thin sunken rim.
  const Grid ideFlatDown = {"kkkkkk", "kssswk", "ksffwk", "ksffwk", "kwwwwk", "kkkkkk"};
  const Grid ideFlatOptionSet = {"kkkkkk", "kssswk", "kswfwk", "ksfwwk", "kwwwwk", "kkkkkk"};
  // The explorer looks never fill: what lay beneath shows.
  const Grid explorerUp = {"rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr"};
  const Grid explorerHovered = {"wwwwws", "wrrrrs", "wrrrrs", "wrrrrs", "wrrrrs", "ssssss"};
  const Grid explorerDown = {"sssssw", "srrrrw", "srrrrw", "srrrrw", "srrrrw", "wwwwww"};
  // The top row and left column stay face colour. Only the right and bottom outline is black.
  const Grid integratedUp = {"ffffff", "fwwwsk", "fwffsk", "fwffsk", "fssssk", "fkkkkk"};
  const Grid integratedDown = {"ssssss", "sffffs", "sffffs", "sffffs", "sffffs", "ssssss"};
  const Grid integratedOptionSet = {"ssssss", "swfwfs", "sfwfws", "swfwfs", "sfwfws", "ssssss"};
  const Grid win40ExtOptionSet = {"sssssw", "sdddfw", "sdwffw", "sdfwfw", "sffffw", "wwwwww"};
  // Some looks (win31, win40, ide, integrated, combo) draw hovered exactly like up. Flat, explorer
  // and ide flat only raise on hover.
  const unsigned hover = kSpeed | bfHover;
  // clang-format off
  const FrameCase cases[] = {
      {"win31 up", ubsWin31, bsUp, kSpeed, win31Up},
      {"win31 hovered", ubsWin31, bsMouseOver, hover, win31Up},
      {"win31 down", ubsWin31, bsDown, kSpeed, win31Down},
      {"win31 option set", ubsWin31, bsOptionSet, kSpeed, win31OptionSet},
      {"win40 up", ubsWin40, bsUp, kSpeed, raisedSpeed},
      {"win40 hovered", ubsWin40, bsMouseOver, hover, raisedSpeed},
      {"win40 down", ubsWin40, bsDown, kSpeed, win40Down},
      {"win40 option set", ubsWin40, bsOptionSet, kSpeed, win40OptionSet},
      {"win40 down, plain sunken", ubsWin40, bsDown, kSpeed | bfSunkenDown, sunkenEdge},
      {"ide up", ubsIde, bsUp, kSpeed, ideUp},
      {"ide hovered", ubsIde, bsMouseOver, hover, ideUp},
      {"ide down", ubsIde, bsDown, kSpeed, ideDown},
      {"ide option set", ubsIde, bsOptionSet, kSpeed, ideOptionSet},
      {"ide flat up", ubsIdeFlat, bsUp, kSpeed, flat},
      {"ide flat hovered", ubsIdeFlat, bsMouseOver, hover, ideUp},
      {"ide flat down", ubsIdeFlat, bsDown, kSpeed, ideFlatDown},
      {"ide flat option set", ubsIdeFlat, bsOptionSet, kSpeed, ideFlatOptionSet},
      {"flat up", ubsFlat, bsUp, kSpeed, flat},
      {"flat hovered", ubsFlat, bsMouseOver, hover, raisedInner},
      {"flat down", ubsFlat, bsDown, kSpeed, sunkenOuter},
      {"flat option set", ubsFlat, bsOptionSet, kSpeed, ditheredSunkenOuter},
      {"flat option set hovered", ubsFlat, bsOptionSet, hover, sunkenOuter},
      {"flat uncoloured up", ubsFlatUnColored, bsUp, kSpeed, flat},
      {"flat uncoloured hovered", ubsFlatUnColored, bsMouseOver, hover, raisedInner},
      {"flat uncoloured down", ubsFlatUnColored, bsDown, kSpeed, sunkenOuter},
      {"flat uncoloured option set", ubsFlatUnColored, bsOptionSet, kSpeed, ditheredSunkenOuter},
      {"navigator up", ubsNavigator, bsUp, kSpeed, flat},
      {"navigator hovered", ubsNavigator, bsMouseOver, hover, ideUp},
      {"navigator down", ubsNavigator, bsDown, kSpeed, ideFlatDown},
      {"navigator option set", ubsNavigator, bsOptionSet, kSpeed, ideFlatOptionSet},
      {"explorer up", ubsExplorer, bsUp, kSpeed, explorerUp},
      {"explorer hovered", ubsExplorer, bsMouseOver, hover, explorerHovered},
      {"explorer down", ubsExplorer, bsDown, kSpeed, explorerDown},
      {"explorer option set", ubsExplorer, bsOptionSet, kSpeed, explorerDown},
      {"explorer coloured up", ubsExplorerColored, bsUp, kSpeed, explorerUp},
      {"explorer coloured hovered", ubsExplorerColored, bsMouseOver, hover, explorerHovered},
      {"explorer coloured down", ubsExplorerColored, bsDown, kSpeed, explorerDown},
      {"explorer coloured option set", ubsExplorerColored, bsOptionSet, kSpeed, explorerDown},
      {"integrated up", ubsIntegrated, bsUp, kSpeed, integratedUp},
      {"integrated hovered", ubsIntegrated, bsMouseOver, hover, integratedUp},
      {"integrated down", ubsIntegrated, bsDown, kSpeed, integratedDown},
      {"integrated option set", ubsIntegrated, bsOptionSet, kSpeed, integratedOptionSet},
      {"combo up", ubsCombo, bsUp, kSpeed, integratedUp},
      {"combo hovered", ubsCombo, bsMouseOver, hover, integratedUp},
      {"combo down", ubsCombo, bsDown, kSpeed, integratedDown},
      {"combo option set", ubsCombo, bsOptionSet, kSpeed, integratedOptionSet},
      {"win40 ext up", ubsWin40Ext, bsUp, kSpeed, raisedInner},
      {"win40 ext hovered", ubsWin40Ext, bsMouseOver, hover, raisedSpeed},
      {"win40 ext down", ubsWin40Ext, bsDown, kSpeed, sunkenEdge},
      {"win40 ext option set", ubsWin40Ext, bsOptionSet, kSpeed, win40ExtOptionSet},
      // The push button's looks: an active button has a black outline.
      {"push win40 active", ubsWin40, bsUp, bfFrame | bfActive,
       {"kkkkkk", "kwwwdk", "kwfsdk", "kwssdk", "kddddk", "kkkkkk"}},
      {"push win40 down", ubsWin40, bsDown, bfFrame | bfActive,
       {"kkkkkk", "kssssk", "ksffsk", "ksffsk", "kssssk", "kkkkkk"}},
      {"push win31 active rounds its outline", ubsWin31, bsUp, bfFrame | bfActive,
       {"fkkkkf", "kddddk", "kdwsdk", "kdssdk", "kddddk", "fkkkkf"}},
  };
  // clang-format on
  for (const FrameCase& c : cases) {
    // The content rectangle is ignored here; another test checks it.
    Draw(c.Style, c.State, c.Flags);
    // EXPECT lets the loop carry on, so every failing row is reported by its name.
    EXPECT_TRUE(MatchesGrid(*bitmap_, 0, 0, c.Expected, kLegend)) << c.Name;
  }
}

TEST_F(ButtonFrameTest, ContentLiesThreeInsideTheOutlineAndMovesWhenPressed) {
  // A 20 x 20 win40 button keeps 3 pixels on each side: content from 3 to 17, 14 wide.
  EXPECT_EQ(Draw(ubsWin40, bsUp, kSpeed, 20), vcl::Rect(3, 3, 17, 17));
  // Pressing shifts the content one pixel right and down without changing its 14-pixel size.
  EXPECT_EQ(Draw(ubsWin40, bsDown, kSpeed, 20), vcl::Rect(4, 4, 18, 18));
  // The flat option-set state counts as pressed and shifts the content the same way.
  EXPECT_EQ(Draw(ubsFlat, bsOptionSet, kSpeed, 20), vcl::Rect(4, 4, 18, 18));
  // The extra black outline of an active push button takes one more pixel per side: 4 to 16, 12
  // wide.
  EXPECT_EQ(Draw(ubsWin40, bsUp, bfFrame | bfActive, 20), vcl::Rect(4, 4, 16, 16));
  // The office look has a one-pixel border, so its content is inset by 1.
  EXPECT_EQ(Draw(ubsOffice, bsUp, kSpeed, 20), vcl::Rect(1, 1, 19, 19));
  // Pressed office content shifts by one as well, so its right and bottom edges reach the bitmap's
  // edge at 20.
  EXPECT_EQ(Draw(ubsOffice, bsDown, kSpeed, 20), vcl::Rect(2, 2, 20, 20));
  // Too small a button leaves an empty content rectangle, never an inverted one.
  const TRect tiny = Draw(ubsWin40, bsUp, kSpeed, 4);
  // A 4-pixel button with a 3-pixel inset would give Left 3 and Right 1. The content must instead
  // collapse to zero width and height. Left and Right are streamed on failure.
  EXPECT_TRUE(tiny.Width() == 0 && tiny.Height() == 0) << tiny.Left << "," << tiny.Right;
}

// Each office case is checked by two pixels only: the border corner and the centre of the fill.
TEST_F(ButtonFrameTest, OfficeColoursReadBackExactly) {
  const struct {
    TZKTUserButtonStyle Style;
    TZKTButtonState State;
    unsigned Flags;
    vcl::TColor Border, Fill;
  } cases[] = {
      {ubsOffice, bsUp, kSpeed | bfHover, kOfficeBorder, kOfficeHover},
      {ubsOffice, bsDown, kSpeed, kOfficeBorder, kOfficeDown},
      {ubsOffice, bsOptionSet, kSpeed | bfHover, kOfficeBorder, kOfficeHoverDown},
      {ubsOfficeTransp, bsDropDownOpen, kSpeed, kOfficeBorder, kOfficeDown},
      {ubsOffice, bsUp, kSpeed, vcl::clBtnFace, vcl::clBtnFace},
      {ubsOfficeTransp, bsUp, kSpeed, vcl::clRed, vcl::clRed},
  };
  for (const auto& c : cases) {
    Draw(c.Style, c.State, c.Flags);
    // In a 6 x 6 bitmap, (0, 0) is on the border and (3, 3) is inside the fill.
    const vcl::TColor border = vcl::PixelToRGB(bitmap_->ScanLine(0)[0]);
    const vcl::TColor fill = vcl::PixelToRGB(bitmap_->ScanLine(3)[3]);
    // ColorToRGB turns system colours such as clBtnFace into plain RGB, so they can be compared
    // with the pixels read back.
    EXPECT_EQ(border, vcl::ColorToRGB(c.Border));
    EXPECT_EQ(fill, vcl::ColorToRGB(c.Fill));
  }
  // $C66931 is red $31, green $69, blue $C6.
  Draw(ubsOffice, bsDown, kSpeed);
  // A border pixel on the bottom row. It is read channel by channel, which catches a wrong
  // kOfficeBorder value; the comparisons above cannot, since they test against that same constant.
  const vcl::TColor border = vcl::PixelToRGB(bitmap_->ScanLine(5)[2]);
  EXPECT_EQ(vcl::GetRValue(border), 0x31);
  EXPECT_EQ(vcl::GetGValue(border), 0x69);
  EXPECT_EQ(vcl::GetBValue(border), 0xC6);
}

TEST_F(ButtonFrameTest, ThemedFramesAreThePlatformsElements) {
  using vcl::TThemedCheck;
  using vcl::TThemedPart;
  using vcl::TThemedState;
  const struct {
    TZKTUserButtonStyle Style;
    TZKTButtonState State;
    unsigned Flags;
    // The platform theme element each look and state is expected to map to.
    vcl::TThemedElementDetails Element;
  } cases[] = {
      {ubsWin40, bsUp, kSpeed, {TThemedPart::PushButton, TThemedState::Normal}},
      {ubsWin31, bsMouseOver, kSpeed | bfHover, {TThemedPart::PushButton, TThemedState::Hot}},
      {ubsIde, bsUp, bfFrame | bfFocused, {TThemedPart::PushButton, TThemedState::Focused}},
      {ubsWin40Ext, bsDown, kSpeed | bfHover, {TThemedPart::PushButton, TThemedState::Pressed}},
      {ubsIntegrated, bsDisabledUp, kSpeed, {TThemedPart::PushButton, TThemedState::Disabled}},
      {ubsFlat,
       bsOptionSet,
       kSpeed,
       {TThemedPart::ToolButton, TThemedState::Pressed, TThemedCheck::Checked}},
      {ubsExplorer, bsMouseOver, kSpeed | bfHover, {TThemedPart::ToolButton, TThemedState::Hot}},
      {ubsOffice, bsDisabledDown, kSpeed, {TThemedPart::ToolButton, TThemedState::Disabled}},
      {ubsCombo, bsDropDownOpen, kSpeed, {TThemedPart::ComboDropDown, TThemedState::Pressed}},
  };
  // Runs with theming off and on. Either way, the button frame must match what the theme services
  // draw for the element.
  for (bool look : {false, true}) {
    vcl::ThemeServices().SetEnabled(look);
    for (const auto& c : cases) {
      vcl::TBitmap expected(20, 20);
      expected.Fill(vcl::RGBToPixel(vcl::clRed));
      // The reference picture is drawn by the theme services directly, on the same red background.
      vcl::ThemeServices().DrawElement(*expected.Canvas(), c.Element, vcl::Rect(0, 0, 20, 20));
      bitmap_ = std::make_unique<vcl::TBitmap>(20, 20);
      bitmap_->Fill(vcl::RGBToPixel(vcl::clRed));
      TRect r = vcl::Rect(0, 0, 20, 20);
      // ttmPlatform together with bfThemed selects the themed drawing, instead of the classic one
      // kept by ttmNone.
      DrawButtonFrame(*bitmap_->Canvas(), false, ttmPlatform, vcl::clBtnFace, c.Flags | bfThemed,
                      c.State, c.Style, r);
      // All 400 raw pixels must match exactly; the first difference makes same false.
      bool same = true;
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
          same = same && expected.ScanLine(y)[x] == bitmap_->ScanLine(y)[x];
      EXPECT_TRUE(same) << "style " << int(c.Style) << " state " << int(c.State);
      // The returned content rectangle must also be the one the theme gives for that element and
      // bounds.
      EXPECT_EQ(r, vcl::ThemeServices().ContentRect(c.Element, vcl::Rect(0, 0, 20, 20)));
    }
  }
  // Theming is left off, so the classic check below and any later test draw without it.
  vcl::ThemeServices().SetEnabled(false);
  // ttmNone keeps the classic look even when asked for the themed one.
  Draw(ubsFlat, bsUp, kSpeed | bfHover | bfThemed);
  // Only the top two rows are compared. They are enough to tell the raised flat hover edge from a
  // themed element.
  EXPECT_TRUE(MatchesGrid(*bitmap_, 0, 0, {"wwwwws", "wffffs"}, kLegend));
}

TEST_F(ButtonFrameTest, PredefinedGlyphsComeFromTheStripInKindOrder) {
  const Legend legend = {{'.', vcl::RGB(255, 0, 255)}, {'k', vcl::clBlack},
                         {'n', vcl::RGB(0, 0, 128)},   {'a', vcl::RGB(0, 255, 255)},
                         {'w', vcl::clWhite},          {'r', vcl::clRed}};
  // One bitmap is reused for every load. Each successful load replaces its size and pixels.
  vcl::TBitmap glyph;
  // gkCustom has no predefined picture: the load reports false and leaves the bitmap empty.
  EXPECT_FALSE(LoadPredefinedGlyph(gkCustom, glyph));
  EXPECT_TRUE(glyph.Empty());
  // ASSERT stops the test before reading pixels if the strip could not supply the glyph.
  ASSERT_TRUE(LoadPredefinedGlyph(gkSearch, glyph));
  EXPECT_EQ(glyph.Width(), 13);
  EXPECT_EQ(glyph.Height(), 14);
  // Only the top four rows are compared, with '.' marking the transparent magenta background.
  EXPECT_TRUE(MatchesGrid(
      glyph, 0, 0, {".............", "..nnnnn......", ".nawaaan.....", "naawaaaan...."}, legend));
  // The magenta background is declared transparent, so it is not drawn.
  EXPECT_EQ(glyph.TransparentColor(), vcl::RGB(255, 0, 255));
  ASSERT_TRUE(LoadPredefinedGlyph(gkEllipsis, glyph));
  // Rows 8 to 10 of the ellipsis hold three 2 x 2 black dots with one-pixel gaps.
  EXPECT_TRUE(
      MatchesGrid(glyph, 0, 8, {".............", ".kk..kk..kk..", ".kk..kk..kk.."}, legend));
  ASSERT_TRUE(LoadPredefinedGlyph(gkFont, glyph));
  // Rows 11 to 13 of the font glyph hold a one-pixel red line, 11 pixels wide, between background
  // rows.
  EXPECT_TRUE(
      MatchesGrid(glyph, 0, 11, {".............", ".rrrrrrrrrrr.", "............."}, legend));
}

}  // namespace
}  // namespace zkt::testing
