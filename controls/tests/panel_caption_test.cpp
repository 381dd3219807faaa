// The caption object drawn on a bitmap with the box test font (every character a solid 2 x 4
// block at height 4): the default text, line modes and placements, the signed clip position,
// one change per assignment and the switch to an outline font for rotated captions.

#include <gtest/gtest.h>

#include "controls/zkt_panel_caption.h"
#include "core/zkt_graph_fills.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt {
namespace {

using vcl::testing::Grid;
using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

// The built-in font of exact layout.
constexpr char16_t kBoxFont[] = u"ZKT Box Test";

// Maps each grid character to the colour expected at that pixel.
const Legend kLegend = {{'.', vcl::clWhite}, {'k', vcl::clBlack}};

std::unique_ptr<TZKTCaption> BoxCaption(const String& text) {
  auto caption = std::make_unique<TZKTCaption>();
  // At height 4 the box font makes each character a 2 x 4 block, so every expected layout is an
  // exact pixel count.
  caption->Font()->SetName(kBoxFont);
  caption->Font()->SetHeight(4);
  caption->Font()->SetColor(vcl::clBlack);
  caption->SetCaption(text);
  return caption;
}

std::unique_ptr<vcl::TBitmap> WhitePicture(int width, int height) {
  auto picture = std::make_unique<vcl::TBitmap>(width, height);
  picture->Canvas()->Brush()->SetColor(vcl::clWhite);
  picture->Canvas()->FillRect(vcl::Rect(0, 0, width, height));
  return picture;
}

Grid Blank(int width, int height) {
  // A grid is one string per row: height rows of width dots, all white.
  return Grid(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
}

// x in the low, y in the high 16 bits.
int32_t Pack(int x, int y) {
  // Casting through uint16_t keeps only the low 16 bits, so Pack(-2, -2) is 0xFFFEFFFE and the
  // reader must sign-extend each half to get the negative offsets back.
  return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                              static_cast<uint16_t>(x));
}

TEST(PanelCaption, AnEmptyTextDrawsTheOwnCaptionOnlyWithDefault) {
  auto caption = BoxCaption(u"a");
  caption->SetAlignment(agTopLeft);
  auto picture = WhitePicture(4, 4);
  // With Default off, an empty text draws nothing even though the caption's own text is "a".
  caption->DrawCaption(*picture->Canvas(), u"", vcl::Rect(0, 0, 4, 4), {dtEnabled}, vcl::clWhite,
                       0);
  EXPECT_TRUE(MatchesGrid(*picture, 0, 0, Blank(4, 4), kLegend));

  caption->SetDefault(true);
  caption->DrawCaption(*picture->Canvas(), u"", vcl::Rect(0, 0, 4, 4), {dtEnabled}, vcl::clWhite,
                       0);
  // With Default on, the caption's own "a" is drawn for the empty text: one 2 x 4 block at the top
  // left.
  EXPECT_TRUE(MatchesGrid(*picture, 0, 0, {"kk..", "kk..", "kk..", "kk.."}, kLegend));
}

// "ab cd" breaks at the space into two 4 x 4 lines, 8 rows in all, each centred across the 6-pixel
// width.
TEST(PanelCaption, MultiLineTopCentreBreaksInPlaceAndCentreIsMeasuredFirst) {
  auto caption = BoxCaption(u"ab cd");
  caption->SetMultiLine(true);
  // Measuring adds two pixels to the 8 of the lines, so the centred block starts at 3 of 16.
  const Grid lines = {".kkkk.", ".kkkk.", ".kkkk.", ".kkkk.",
                      ".kkkk.", ".kkkk.", ".kkkk.", ".kkkk."};
  struct Case {
    TZKTAlignment alignment;
    int top;
  };
  // The top row follows from the measured height of 10: 0 for the top, (16-10)/2 = 3 for the
  // centre and 16-10 = 6 for the bottom.
  for (const Case c : {Case{agTopCenter, 0}, Case{agCenter, 3}, Case{agBottomCenter, 6}}) {
    caption->SetAlignment(c.alignment);
    auto picture = WhitePicture(6, 16);
    caption->DrawCaption(*picture->Canvas(), caption->Caption(), vcl::Rect(0, 0, 6, 16),
                         {dtEnabled}, vcl::clWhite, 0);
    Grid expected = Blank(6, 16);
    // Overlays the 8 text rows onto the blank picture, starting at that case's top row.
    std::copy(lines.begin(), lines.end(), expected.begin() + c.top);
    EXPECT_TRUE(MatchesGrid(*picture, 0, 0, expected, kLegend)) << c.alignment;
  }
}

TEST(PanelCaption, SingleLineCentresInBothDirections) {
  auto caption = BoxCaption(u"ab");
  auto picture = WhitePicture(8, 6);
  caption->DrawCaption(*picture->Canvas(), caption->Caption(), vcl::Rect(0, 0, 8, 6), {dtEnabled},
                       vcl::clWhite, 0);
  // With no alignment set, "ab" (4 x 4) is centred in 8 x 6 at (2, 1).
  EXPECT_TRUE(MatchesGrid(*picture, 0, 0,
                          {"........", "..kkkk..", "..kkkk..", "..kkkk..", "..kkkk..", "........"},
                          kLegend));
}

TEST(PanelCaption, ClipPositionIsSignedSoItCanMoveTheClipUpAndLeft) {
  auto caption = BoxCaption(u"abc");
  caption->SetAlignment(agTopLeft);
  auto picture = WhitePicture(10, 8);
  // The text covers (4, 4)-(10, 8); the clip is that rectangle moved by (-2, -2).
  caption->DrawCaption(*picture->Canvas(), caption->Caption(), vcl::Rect(4, 4, 10, 8),
                       {dtEnabled, dtClip}, vcl::clWhite, Pack(-2, -2));
  EXPECT_TRUE(MatchesGrid(*picture, 0, 0,
                          {"..........", "..........", "..........", "..........", "....kkkk..",
                           "....kkkk..", "..........", ".........."},
                          kLegend));
}

TEST(PanelCaption, AssignCopiesEverythingButDefaultWithOneChange) {
  auto source = BoxCaption(u"text");
  source->SetAlignment(agBottomRight);
  source->SetMultiLine(true);
  source->FontFX()->SetStyle(tdRaised);
  source->SetDefault(true);
  TZKTCaption target;
  int changes = 0;
  target.SetOnChange([&changes](vcl::TObject*) { ++changes; });
  target.Assign(source.get());
  // Assign copies text, alignment, line mode, effect style and font, yet fires OnChange only once
  // for the whole copy.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(target.Caption(), u"text");
  EXPECT_EQ(target.Alignment(), agBottomRight);
  EXPECT_TRUE(target.MultiLine());
  EXPECT_EQ(target.FontFX()->Style(), tdRaised);
  EXPECT_EQ(target.Font()->Name(), kBoxFont);
  // Default is the one setting that Assign leaves as it was.
  EXPECT_FALSE(target.Default());
  EXPECT_EQ(target.GetSetStr(), u"(text)");
}

TEST(PanelCaption, CreateParamsSetsTextFontAndDefault) {
  int changes = 0;
  // The callback is installed as OnChange.
  auto caption = TZKTCaption::CreateParams(u"Go", u"Courier New", 12, vcl::clRed,
                                           [&changes](vcl::TObject*) { ++changes; });
  EXPECT_EQ(caption->Caption(), u"Go");
  EXPECT_EQ(caption->Font()->Name(), u"Courier New");
  EXPECT_EQ(caption->Font()->Size(), 12);
  EXPECT_EQ(caption->Font()->Color(), vcl::clRed);
  // CreateParams turns Default on.
  EXPECT_TRUE(caption->Default());
  caption->SetCaption(u"Stop");
  // Building the caption fired no change, so the single SetCaption accounts for the count of 1.
  EXPECT_EQ(changes, 1);

  auto plain = TZKTCaption::CreateParams(u"", u"", 0, vcl::clBlack, nullptr);
  // An empty font name leaves the default font name as it is.
  EXPECT_EQ(plain->Font()->Name(), vcl::TFont().Name()) << "an empty name keeps the font";
}

TEST(PanelCaption, RotationSwitchesABitmapFontToArialAndANewBitmapFontDropsTheAngle) {
  auto caption = BoxCaption(u"a");
  int changes = 0;
  caption->SetOnChange([&changes](vcl::TObject*) { ++changes; });

  // The box font is a bitmap font, so a 90-degree angle swaps it for Arial and keeps the angle,
  // with one change.
  caption->FontFX()->SetAngle(90);
  EXPECT_EQ(caption->Font()->Name(), u"Arial");
  EXPECT_EQ(caption->FontFX()->Angle(), 90);
  EXPECT_EQ(changes, 1);

  // Choosing a bitmap font again drops the angle to 0 and fires exactly one more change.
  caption->Font()->SetName(kBoxFont);
  EXPECT_EQ(caption->FontFX()->Angle(), 0);
  EXPECT_EQ(caption->Font()->Name(), kBoxFont);
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace zkt
