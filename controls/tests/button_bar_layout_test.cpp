// The button bar's layout with the box test font: section buttons and the item area for each
// open section and orientation, item heights, picture and caption places, the picture order.

#include <gtest/gtest.h>

#include "controls/tests/button_bar_test_support.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt::testing {
namespace {

using vcl::TRect;

// Checks where the button bar puts its section buttons, item area, items, pictures and captions,
// by reading the rectangles the bar reports and pixels of form captures. Each test builds a bar
// through the fixture's MakeBar and changes a setting. It then lays the bar out, either with
// UpdateLayout or by capturing the form, and reads rectangles only after that step. Pixel reads
// add 10 and 5 to bar coordinates to reach the capture's coordinates. The box test font draws each
// character as a 5-pixel cell, 10 pixels high, which is where widths such as 5 * 4 come from.
class ButtonBarLayoutTest : public ButtonBarTest {};

// One expected layout. The inputs are the requested open index, the orientation, single-section
// mode and an optional hidden section. The results are the section actually opened, each section's
// button rectangle (empty where no button is drawn) and the open section's item area.
struct LayoutCase {
  const char* name;
  int open;
  bool vertical;
  bool single;
  int invisible;  // a section made invisible, -1 none
  int effectiveOpen;
  std::vector<TRect> buttons;  // of sections 0..3
  TRect area;
};

// In the first case section 0's button takes 0..20 and the other three stack at the foot from 190
// - 3 * 20 = 130. The item area is the space between, 20 in from the sides and 1 pixel clear of
// the buttons: 21..129. Opening section 1 moves one more button to the top, so the area becomes
// 41..149.
TEST_F(ButtonBarLayoutTest, ButtonsAndItemAreaFollowTheOpenSection) {
  // 100 x 190, buttons 20 high, item area 20 in from each side.
  const std::vector<LayoutCase> cases = {
      {"first",
       0,
       false,
       false,
       -1,
       0,
       {{0, 0, 100, 20}, {0, 130, 100, 150}, {0, 150, 100, 170}, {0, 170, 100, 190}},
       {20, 21, 80, 129}},
      {"middle",
       1,
       false,
       false,
       -1,
       1,
       {{0, 0, 100, 20}, {0, 20, 100, 40}, {0, 150, 100, 170}, {0, 170, 100, 190}},
       {20, 41, 80, 149}},
      {"last",
       3,
       false,
       false,
       -1,
       3,
       {{0, 0, 100, 20}, {0, 20, 100, 40}, {0, 40, 100, 60}, {0, 60, 100, 80}},
       {20, 81, 80, 189}},
      {"vertical",
       1,
       true,
       false,
       -1,
       1,
       {{0, 0, 20, 190}, {20, 0, 40, 190}, {60, 0, 80, 190}, {80, 0, 100, 190}},
       {41, 20, 59, 170}},
      {"single", 2, false, true, -1, 0, {{}, {}, {}, {}}, {20, 1, 80, 189}},
      // The invisible open section hands the opening on to the next visible one.
      {"invisible open",
       1,
       false,
       false,
       1,
       2,
       {{0, 0, 100, 20}, {}, {0, 20, 100, 40}, {0, 170, 100, 190}},
       {20, 41, 80, 169}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh bar with four sections, which is deleted at the end of the case, so
    // no setting carries over.
    TZKTButtonBar* bar = MakeBar(4, 2);
    // Vertical buttons are 20-wide columns, before and after the open section's area, which is
    // then inset 20 from top and bottom. In single-section mode no button is drawn, section 0 is
    // shown whatever was requested, and the area spans 1..189.
    bar->SetOrientation(c.vertical ? bbVertical : bbHorizontal);
    bar->SetSingleSectionMode(c.single);
    // The section is hidden before SetOpen, so the request for it passes to the next visible
    // section. The hidden section's button is empty, sections 0 and 2 sit on top (0..40), and
    // section 3 alone sits at the foot at 170.
    if (c.invisible >= 0) Section(bar, c.invisible)->SetVisible(false);
    bar->SetOpen(c.open);
    // Nothing is captured in this loop, so the layout must be forced before the rectangles are
    // read.
    bar->UpdateLayout();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Section(bar, i)->DisplayRect(), c.buttons[i]) << i;
    // This is the index of the section actually opened, which differs from c.open in the single
    // and invisible cases.
    EXPECT_EQ(bar->OpenSection()->Index(), c.effectiveOpen);
    EXPECT_EQ(bar->OpenSection()->ClientRect(), c.area);
    delete bar;
  }
}

TEST_F(ButtonBarLayoutTest, OpenOutsideTheSectionsShowsTheFirst) {
  TZKTButtonBar* bar = MakeBar(3, 1);
  // Values past the last index and negative values alike fall back to section 0, whose button is
  // at the top.
  for (int open : {3, -1, 100}) {
    bar->SetOpen(open);
    bar->UpdateLayout();
    EXPECT_EQ(bar->OpenSection()->Index(), 0) << open;
    EXPECT_EQ(Section(bar, 0)->DisplayRect(), TRect(0, 0, 100, 20)) << open;
  }
}

TEST_F(ButtonBarLayoutTest, ComputedLargeItemsAreImagePlusTextPlusTen) {
  // The control center's case: 28-pixel pictures and a caption 10 pixels high.
  auto list = PlainList(28, {vcl::clRed});
  TZKTButtonBar* bar = MakeBar(2, 2);
  bar->SetLargeImageList(list.get());
  // A height of -1 makes the bar compute the item height from the picture and the caption: 28 + 10
  // + 10 = 48.
  bar->SetLargeItemHeight(-1);
  Section(bar, 0)->Items()->Items(0)->SetImageIndex(0);
  Section(bar, 0)->Items()->Items(0)->SetCaption(u"Ab");
  EXPECT_EQ(Section(bar, 0)->ItemHeight(), 28 + 10 + 10);
  // The capture lays the bar out and paints it; the item rectangles below are read only after
  // that.
  Capture(*form_);
  const TZKTButtonBarItem& item = *Section(bar, 0)->Items()->Items(0);
  // Item 0 spans the item area's width (20..80) from its top at 21, and is 48 high, so it ends at
  // 69. Item 1 follows directly at 69..117.
  EXPECT_EQ(item.DisplayRect(), TRect(20, 21, 80, 69));
  // Centred between 12-pixel margins, 7 below the item's top; the caption centred at its foot.
  EXPECT_EQ(item.GlyphRect(), TRect(36, 28, 64, 56));
  // "Ab" is two 5-pixel cells, so 10 wide, centred on 50 (45..55), and it starts at the picture's
  // bottom, 56.
  EXPECT_EQ(item.TextRect(), TRect(45, 56, 55, 66));
  EXPECT_EQ(Section(bar, 0)->Items()->Items(1)->DisplayRect(), TRect(20, 69, 80, 117));
  bar->SetLargeImageList(nullptr);
}

TEST_F(ButtonBarLayoutTest, SmallItemsPutThePictureLeftOfTheCaption) {
  auto list = PlainList(16, {vcl::clBlue});
  TZKTButtonBar* bar = MakeBar(1, 2);
  bar->SetSmallImageList(list.get());
  bar->SetSmallItemHeight(-1);
  Section(bar, 0)->SetUseSmallImages(true);
  Section(bar, 0)->Items()->Items(0)->SetImageIndex(0);
  // The computed small height is the 16-pixel picture plus 10.
  EXPECT_EQ(Section(bar, 0)->ItemHeight(), 16 + 10);
  Capture(*form_);
  const TZKTButtonBarItem& item = *Section(bar, 0)->Items()->Items(0);
  // The picture sits at the item area's left edge. The caption starts 2 pixels to its right, at
  // 38, on the same top of 25, and is four cells of "I0.0" wide.
  EXPECT_EQ(item.GlyphRect(), TRect(20, 25, 36, 41));
  EXPECT_EQ(item.TextRect(), TRect(38, 25, 38 + 5 * 4, 35));
  // One pixel inside the picture (bar point 21, 26) must carry the list's colour.
  EXPECT_EQ(vcl::ColorToRGB(At(*Capture(*form_), 10 + 21, 5 + 26)), vcl::ColorToRGB(vcl::clBlue));
  bar->SetSmallImageList(nullptr);
}

TEST_F(ButtonBarLayoutTest, LongCaptionsEndInAnEllipsisOrWrapWhenMultiLine) {
  TZKTButtonBar* bar = MakeBar(1, 1);
  TZKTButtonBarItem& item = *Section(bar, 0)->Items()->Items(0);
  item.SetCaption(u"AAAA BBBB CCCC");  // 70 pixels in an item 60 wide
  Capture(*form_);
  // The caption's box is clipped to the item's width of 20..80 rather than its full 70 pixels.
  EXPECT_EQ(item.TextRect(), TRect(20, 68, 80, 78));
  // Twelve 5-pixel cells fit: "AAAA BBBB..." keeps the blank of cell 4, and the ellipsis
  // puts ink where clipping would have left the blank of cell 9.
  const auto shot = Capture(*form_);
  // Reads the second column of a caption cell on the caption's top row; black there means the cell
  // was drawn.
  const auto ink = [&](int cell) {
    return vcl::ColorToRGB(At(*shot, 10 + 20 + 5 * cell + 1, 5 + 68)) == vcl::clBlack;
  };
  EXPECT_TRUE(ink(0));
  EXPECT_FALSE(ink(4));
  EXPECT_TRUE(ink(9));
  EXPECT_TRUE(ink(11));
  Section(bar, 0)->SetMultiLine(true);
  Capture(*form_);
  // Multi-line breaks at a blank, so the widest line, "AAAA BBBB", is 9 cells = 45 wide and
  // centred (60 - 45) / 2 = 7 in. Two 10-pixel lines end 3 pixels above the item's foot at 21 +
  // 60.
  EXPECT_EQ(item.TextRect(),
            TRect(20 + (60 - 45) / 2, 21 + 60 - 3 - 20, 20 + (60 - 45) / 2 + 45, 21 + 60 - 3));
}

TEST_F(ButtonBarLayoutTest, PictureOrderAndInvalidIndices) {
  // Each list has one 8-pixel picture in a distinct colour, so the sampled colour tells which
  // source was drawn.
  auto large = PlainList(8, {vcl::clBlue});
  auto small = PlainList(8, {vcl::clYellow});
  TZKTButtonBar* bar = MakeBar(1, 1);
  bar->SetLargeImageList(large.get());
  bar->SetSmallImageList(small.get());
  TZKTButtonBarItem& item = *Section(bar, 0)->Items()->Items(0);
  // Own glyphs are keyed out by their bottom-left pixel, so that one is white.
  vcl::TBitmap red(8, 8), lime(8, 8);
  for (auto [glyph, colour] : {std::pair{&red, vcl::clRed}, std::pair{&lime, vcl::clLime}}) {
    glyph->Canvas()->Brush()->SetColor(colour);
    glyph->Canvas()->FillRect({0, 0, 8, 8});
    glyph->Canvas()->SetPixel(0, 7, vcl::clWhite);
  }
  item.SetImageIndex(0);
  // Samples 3 pixels in from the picture's top-left; clNone stands for no picture at all, that is
  // an empty glyph rectangle.
  const auto glyphColour = [&]() {
    const auto shot = Capture(*form_);
    if (item.GlyphRect().IsEmpty()) return vcl::clNone;
    return vcl::ColorToRGB(At(*shot, 10 + item.GlyphRect().Left + 3, 5 + item.GlyphRect().Top + 3));
  };
  struct Step {
    const char* name;
    std::function<void()> change;
    bool smallMode;
    vcl::TColor expected;
  };
  // The steps build on each other: a glyph set in one step stays set. In small mode the order is
  // small glyph, then large glyph, then small list. In large mode the large glyph comes before the
  // large list.
  const std::vector<Step> steps = {
      {"large list", [] {}, false, vcl::clBlue},
      {"small list", [] {}, true, vcl::clYellow},
      {"large glyph over lists", [&] { item.SetLargeGlyph(&lime); }, true, vcl::clLime},
      {"small glyph first in small mode", [&] { item.SetSmallGlyph(&red); }, true, vcl::clRed},
      {"large glyph in large mode", [] {}, false, vcl::clLime},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    Section(bar, 0)->SetUseSmallImages(step.smallMode);
    EXPECT_EQ(glyphColour(), vcl::ColorToRGB(step.expected));
  }
  item.SetLargeGlyph(nullptr);
  item.SetSmallGlyph(nullptr);
  // With both glyphs cleared the lists are the only source. Index 1, past the one-picture lists,
  // and -1 both give no picture.
  for (int index : {1, -1}) {
    item.SetImageIndex(index);
    EXPECT_EQ(glyphColour(), vcl::clNone) << index;
  }
  bar->SetLargeImageList(nullptr);
  bar->SetSmallImageList(nullptr);
}

TEST_F(ButtonBarLayoutTest, HoverMarkIsAFilledRaisedRingAroundGlyphAndText) {
  auto list = PlainList(8, {vcl::clBlue});
  TZKTButtonBar* bar = MakeBar(1, 1);
  bar->SetLargeImageList(list.get());
  TZKTButtonBarItem& item = *Section(bar, 0)->Items()->Items(0);
  item.SetImageIndex(0);
  Capture(*form_);
  // Hovering over the item is what makes the bar draw the mark.
  MoveIn(bar, Centre(item.DisplayRect()));
  // On a background of the shadow colour the ring's dark side is black.
  for (auto [background, dark] :
       {std::pair{vcl::clTeal, vcl::clBtnShadow}, std::pair{vcl::clBtnShadow, vcl::clBlack}}) {
    bar->FillObject()->Brush()->SetColor(background);
    const auto shot = Capture(*form_);
    // The mark covers the picture grown by 1 pixel on each side, together with the caption box.
    const TRect mark = vcl::UnionRect(vcl::InflateRect(item.GlyphRect(), 1, 1), item.TextRect());
    const auto at = [&](int x, int y) { return vcl::ColorToRGB(At(*shot, 10 + x, 5 + y)); };
    // The mark's top-left corner is white. Its right edge, two rows down, takes the dark colour.
    // Its bottom-left inside is silver fill.
    EXPECT_EQ(at(mark.Left, mark.Top), vcl::ColorToRGB(vcl::clWhite));
    EXPECT_EQ(at(mark.Right - 1, mark.Top + 2), vcl::ColorToRGB(dark));
    EXPECT_EQ(at(mark.Left + 1, mark.Bottom - 2), vcl::ColorToRGB(vcl::clSilver));
  }
  bar->SetLargeImageList(nullptr);
}

TEST_F(ButtonBarLayoutTest, ItemSettingsEventChangesCaptionAndFontOfOneItem) {
  TZKTButtonBar* bar = MakeBar(1, 2);
  // The event is asked once per item with the item's section, index, font and caption; it returns
  // early for all items except item 1 of section 0.
  bar->OnGetItemSettings = [](vcl::TObject*, int section, int item, vcl::TFont* font,
                              TZKT3DCaption*, vcl::String& caption) {
    if (section != 0 || item != 1) return;
    caption = u"Longer";
    font->SetHeight(20);
  };
  bar->Invalidate();
  Capture(*form_);
  // Item 0 is untouched: four 5-pixel cells. Item 1 draws "Longer" in the 20-high font: 6 cells of
  // 10 pixels, 60 wide and 20 high. Its stored Caption stays "I0.1", so the event changes only
  // what is drawn.
  EXPECT_EQ(Section(bar, 0)->Items()->Items(0)->TextRect().Width(), 5 * 4);
  EXPECT_EQ(Section(bar, 0)->Items()->Items(1)->TextRect().Width(), 10 * 6);
  EXPECT_EQ(Section(bar, 0)->Items()->Items(1)->TextRect().Height(), 20);
  EXPECT_EQ(Section(bar, 0)->Items()->Items(1)->Caption(), u"I0.1");
}

TEST_F(ButtonBarLayoutTest, ThemedBarMarksTheHoveredItemWithTheListItemElement) {
  auto list = PlainList(8, {vcl::clBlue});
  TZKTButtonBar* bar = MakeBar(1, 1);
  bar->SetLargeImageList(list.get());
  Section(bar, 0)->Items()->Items(0)->SetImageIndex(0);
  // Themes are switched on before the capture and switched off only after the reference element
  // has been drawn.
  vcl::ThemeServices().SetEnabled(true);
  bar->SetThemeMode(ttmPlatform);
  Capture(*form_);
  const TZKTButtonBarItem& item = *Section(bar, 0)->Items()->Items(0);
  MoveIn(bar, Centre(item.DisplayRect()));
  const auto shot = Capture(*form_);
  const TRect mark = vcl::UnionRect(vcl::InflateRect(item.GlyphRect(), 1, 1), item.TextRect());
  // The reference is the hot list-item element, drawn onto a window-coloured bitmap of the mark's
  // size.
  vcl::TBitmap element(mark.Width(), mark.Height());
  element.Canvas()->Brush()->SetColor(vcl::clWindow);
  element.Canvas()->FillRect({0, 0, mark.Width(), mark.Height()});
  vcl::ThemeServices().DrawElement(*element.Canvas(),
                                   {vcl::TThemedPart::ListItem, vcl::TThemedState::Hot},
                                   {0, 0, mark.Width(), mark.Height()});
  vcl::ThemeServices().SetEnabled(false);
  // The element's top edge above the picture, where no caption box reaches.
  const int x = mark.Width() / 2;
  EXPECT_EQ(At(*shot, 10 + mark.Left + x, 5 + mark.Top), At(element, x, 0));
  // This guards against a trivial pass: the element really paints at that point, so matching the
  // background alone would not satisfy the check above.
  EXPECT_NE(At(element, x, 0), vcl::ColorToRGB(vcl::clWindow));
  bar->SetLargeImageList(nullptr);
}

}  // namespace
}  // namespace zkt::testing
