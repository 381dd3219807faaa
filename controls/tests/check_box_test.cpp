// The check box and the radio button through real mouse and keys: the grayed cycle, read-only
// boxes and accelerators, user strips, radio siblings, refused focus, sizing, themed glyphs,
// and the classic glyphs against pictures drawn by hand.

#include <algorithm>
#include <string>
#include <vector>

#include "controls/tests/buttons_test_support.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_radio_button.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/pixel.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt::testing {
namespace {

using vcl::Bounds;
using vcl::TRect;
using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

// Add creates a check box or radio button on any parent and logs its events as "Caption:event",
// with ampersands removed, so "&Go" logs as "Go:click".
class CheckBoxTest : public ButtonsTest {
 protected:
  template <typename T>
  T* Add(vcl::TWinControl* parent, const TRect& bounds, const String& caption) {
    auto* control = new T(parent);
    control->SetParent(parent);
    control->SetBoundsRect(bounds);
    control->SetCaption(caption);
    control->OnClick = [this, control](vcl::TObject*) { log_.push_back(Name(control) + ":click"); };
    control->OnChange = [this, control](vcl::TObject*) {
      log_.push_back(Name(control) + ":change");
    };
    Pump();
    return control;
  }
  static std::string Name(const vcl::TControl* control) {
    std::string name = vcl::StringToUtf8(control->Caption());
    std::erase(name, '&');
    return name;
  }
  // Theme services are global, so they are switched off after every test to keep themed drawing
  // from reaching later tests.
  void TearDown() override { vcl::ThemeServices().SetEnabled(false); }

  // A user strip of 13 x 13 cells, one plain colour each.
  static std::unique_ptr<vcl::TCustomImageList> Strip(const std::vector<vcl::TColor>& cells) {
    const int n = static_cast<int>(cells.size());
    auto list = std::make_unique<vcl::TCustomImageList>();
    list->SetSize(13 * n, 13);
    vcl::TBitmap picture(13 * n, 13);
    for (int i = 0; i < n; ++i) {
      picture.Canvas()->Brush()->SetColor(cells[static_cast<size_t>(i)]);
      picture.Canvas()->FillRect(Bounds(13 * i, 0, 13, 13));
    }
    list->Add(&picture, nullptr);
    return list;
  }
  // The colour at the middle of the last drawn glyph.
  vcl::TColor GlyphColour(TZKTButtonControl* control) {
    const auto shot = Capture(*form_);
    const TRect g = control->ItemPositions().GlyphRect;
    const vcl::TPoint p = control->ClientToParent({(g.Left + g.Right) / 2, (g.Top + g.Bottom) / 2});
    return vcl::PixelToRGB(shot->ScanLine(p.Y)[p.X]);
  }

  std::vector<std::string> log_;
};

// Without AllowGrayed, clicks alternate checked and unchecked. With it, starting from unchecked,
// the order is grayed, checked, unchecked. The click after that sets grayed, and grayed is kept
// when a later press is released away from the box.
TEST_F(CheckBoxTest, ClicksCycleThroughTheStatesGrayedOnlyWhenAllowed) {
  auto* box = Add<TZKTCheckBox>(form_, Bounds(10, 10, 105, 17), u"Box");
  std::vector<TCheckBoxState> seen;
  for (int i = 0; i < 3; ++i) {
    ClickOn(box);
    seen.push_back(box->State());
  }
  EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbChecked, cbUnchecked, cbChecked}));
  box->SetState(cbUnchecked);
  box->SetAllowGrayed(true);
  seen.clear();
  for (int i = 0; i < 3; ++i) {
    ClickOn(box);
    seen.push_back(box->State());
  }
  EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
  // The state changes before the click is reported.
  log_.clear();
  ClickOn(box);
  EXPECT_EQ(log_, (std::vector<std::string>{"Box:change", "Box:click"}));
  // A release outside the box is no click.
  Press(box);
  MoveAway();
  Release();
  EXPECT_EQ(box->State(), cbGrayed);
}

// Holding Space shows the box pressed (Down) without changing its state. Only the release turns it
// to checked.
TEST_F(CheckBoxTest, TheSpaceBarTogglesOnReleaseAndShowsThePressMeanwhile) {
  auto* box = Add<TZKTCheckBox>(form_, Bounds(10, 10, 105, 17), u"Box");
  box->SetFocus();
  Pump();
  Input().KeyDown(vcl::VK_SPACE);
  Pump();
  EXPECT_TRUE(box->Down());
  EXPECT_EQ(box->State(), cbUnchecked);
  Input().KeyUp(vcl::VK_SPACE);
  Pump();
  EXPECT_FALSE(box->Down());
  EXPECT_EQ(box->State(), cbChecked);
}

// A read-only box still takes the focus from a click, but neither the click nor Space changes it.
// A plain g, typed with no Alt held while the other box has the focus, moves the focus to the
// read-only box and checks it, and leaves the other box unchecked.
TEST_F(CheckBoxTest, AReadOnlyBoxIgnoresMouseAndSpaceButItsAcceleratorToggles) {
  auto* box = Add<TZKTCheckBox>(form_, Bounds(10, 10, 105, 17), u"&Go");
  auto* other = Add<TZKTCheckBox>(form_, Bounds(10, 40, 105, 17), u"Other");
  box->SetReadOnly(true);
  ClickOn(box);
  EXPECT_EQ(box->State(), cbUnchecked);
  EXPECT_TRUE(box->Focused()) << "the click still focuses it";
  Input().Key(vcl::VK_SPACE);
  Pump();
  EXPECT_EQ(box->State(), cbUnchecked);
  other->SetFocus();
  Pump();
  Input().Type('G', u'g');
  Pump();
  EXPECT_TRUE(box->Focused());
  EXPECT_EQ(box->State(), cbChecked);
  EXPECT_EQ(other->State(), cbUnchecked);
}

// With GlyphNumber 2, the cells are unchecked, unchecked disabled, checked, checked disabled. A
// grayed box therefore shows the checked cell (lime), and the checked disabled cell (yellow) when
// disabled. Removing the list returns to the standard strip of six 13-wide cells.
TEST_F(CheckBoxTest, AUserStripOfTwoStatesShowsTheCheckedCellForGrayed) {
  // Unchecked, unchecked disabled, checked, checked disabled.
  auto list = Strip({vcl::clRed, vcl::clBlue, vcl::clLime, vcl::clYellow});
  auto* box = Add<TZKTCheckBox>(form_, Bounds(10, 10, 105, 17), u"Box");
  box->SetImageList(list.get());
  box->SetGlyphNumber(2);
  MoveAway();
  EXPECT_EQ(box->CellWidth(), 13);
  EXPECT_EQ(GlyphColour(box), vcl::clRed);
  box->SetState(cbGrayed);
  EXPECT_EQ(GlyphColour(box), vcl::clLime);
  box->SetEnabled(false);
  EXPECT_EQ(GlyphColour(box), vcl::clYellow);
  box->SetImageList(nullptr);
  EXPECT_EQ(box->CellWidth(), 13) << "back to the standard strip";
  EXPECT_EQ(box->GlyphStrip().Width(), 6 * 13);
}

// Pressing an unchecked box shows cell 0 + 4 (aqua). After the release the box is checked and
// shows cell 2 (lime).
TEST_F(CheckBoxTest, APressedCellComesFromAStripWithDownGlyphs) {
  // Up cells (unchecked, its disabled, checked, its disabled) then pressed cells: a strip of
  // two states steps by four cells to its pressed ones.
  auto list = Strip({vcl::clRed, vcl::clBlue, vcl::clLime, vcl::clYellow, vcl::clAqua, vcl::clBlack,
                     vcl::clFuchsia, vcl::clWhite});
  auto* box = Add<TZKTCheckBox>(form_, Bounds(10, 10, 105, 17), u"Box");
  box->SetImageList(list.get());
  box->SetGlyphNumber(2);
  box->SetDownGlyph(true);
  Press(box);
  EXPECT_EQ(GlyphColour(box), vcl::clAqua);
  Release();
  EXPECT_EQ(GlyphColour(box), vcl::clLime);
}

// Turning A off is logged before B's own change and click. The check box and C, on another parent,
// keep their state.
TEST_F(CheckBoxTest, CheckingARadioButtonTurnsOffOnlyItsSiblingsOfTheSameParent) {
  auto* panel = new TCountingPanel(form_, form_, Bounds(200, 10, 150, 100));
  auto* a = Add<TZKTRadioButton>(form_, Bounds(10, 10, 105, 17), u"A");
  auto* b = Add<TZKTRadioButton>(form_, Bounds(10, 30, 105, 17), u"B");
  auto* box = Add<TZKTCheckBox>(form_, Bounds(10, 50, 105, 17), u"Box");
  auto* c = Add<TZKTRadioButton>(panel, Bounds(10, 10, 105, 17), u"C");
  box->SetChecked(true);
  c->SetChecked(true);
  a->SetChecked(true);
  log_.clear();
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(c->Checked()) << "another parent";
  EXPECT_TRUE(box->Checked()) << "not a radio button";
  EXPECT_EQ(log_, (std::vector<std::string>{"A:change", "B:change", "B:click"}));
  // A checked button moved beside C turns it off and leaves its old siblings as they are.
  b->SetParent(panel);
  EXPECT_FALSE(c->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(a->Checked());
}

// Clicking an unchecked radio button logs one change and one click, and clicking it again once
// checked logs nothing. The down arrow moves the focus to the next sibling and checks it. A plain
// a checks A. After A is made read-only and unchecked in code, a click leaves it unchecked.
TEST_F(CheckBoxTest, RadioButtonsAreCheckedByClicksArrowKeysAndAccelerators) {
  auto* a = Add<TZKTRadioButton>(form_, Bounds(10, 10, 105, 17), u"&A");
  auto* b = Add<TZKTRadioButton>(form_, Bounds(10, 30, 105, 17), u"&B");
  auto* c = Add<TZKTRadioButton>(form_, Bounds(10, 50, 105, 17), u"&C");
  ClickOn(b);
  EXPECT_TRUE(b->Checked());
  EXPECT_EQ(log_, (std::vector<std::string>{"B:change", "B:click"})) << "one click";
  log_.clear();
  ClickOn(b);
  EXPECT_TRUE(log_.empty()) << "a checked button stays checked";
  Input().Key(vcl::VK_DOWN);
  Pump();
  EXPECT_TRUE(c->Focused());
  EXPECT_TRUE(c->Checked());
  EXPECT_FALSE(b->Checked());
  Input().Type('A', u'a');
  Pump();
  EXPECT_TRUE(a->Checked());
  EXPECT_FALSE(c->Checked());
  a->SetReadOnly(true);
  a->SetChecked(false);
  c->SetFocus();
  Pump();
  ClickOn(a);
  EXPECT_FALSE(a->Checked()) << "read-only";
}

// OnEnter hands the focus to the other box during the click. The click is then dropped entirely:
// no state change, no events, and the box is not left pressed.
TEST_F(CheckBoxTest, AClickIsDroppedWhenTheFocusMoveIsRefused) {
  auto* box = Add<TZKTCheckBox>(form_, Bounds(10, 10, 105, 17), u"Box");
  auto* other = Add<TZKTCheckBox>(form_, Bounds(10, 40, 105, 17), u"Other");
  box->OnEnter = [other](vcl::TObject*) { other->SetFocus(); };
  log_.clear();
  ClickOn(box);
  EXPECT_FALSE(box->Focused());
  EXPECT_EQ(box->State(), cbUnchecked);
  EXPECT_TRUE(log_.empty());
  EXPECT_FALSE(box->Down());
}

// AutoSize keeps Left and Top and sizes the box to the laid-out glyph and caption plus 2. Three
// more characters add 15 pixels, 5 for each character of the box font at this height.
TEST_F(CheckBoxTest, AutoSizeFitsGlyphAndCaptionKeepingLeftAndTop) {
  auto* box = Add<TZKTCheckBox>(form_, Bounds(30, 20, 200, 40), u"Abc");
  box->Font()->SetName(u"ZKT Box Test");
  box->Font()->SetHeight(-10);
  box->SetAutoSize(true);
  Pump();
  const int width = box->Width();
  EXPECT_EQ(box->Left(), 30);
  EXPECT_EQ(box->Top(), 20);
  // The laid-out glyph and caption with the measuring margin of 2.
  const TRect laid = box->ItemPositions().CompleteRect;
  EXPECT_EQ(width, laid.Right + 2);
  EXPECT_EQ(box->Height(), laid.Bottom + 2);
  EXPECT_EQ(box->ItemPositions().GlyphRect.Width(), 13);
  box->SetCaption(u"Abcdef");
  Pump();
  EXPECT_EQ(box->Width(), width + 15);
  EXPECT_EQ(box->Left(), 30);
}

// A strip of six red cells would paint red in any cell. With the theme on, no red appears in
// either control.
TEST_F(CheckBoxTest, AThemedGlyphIgnoresTheImageList) {
  auto list = Strip({vcl::clRed, vcl::clRed, vcl::clRed, vcl::clRed, vcl::clRed, vcl::clRed});
  auto* box = Add<TZKTCheckBox>(form_, Bounds(10, 10, 105, 17), u"Box");
  auto* radio = Add<TZKTRadioButton>(form_, Bounds(10, 40, 105, 17), u"Radio");
  box->SetImageList(list.get());
  radio->SetImageList(list.get());
  box->SetChecked(true);
  MoveAway();
  EXPECT_EQ(GlyphColour(box), vcl::clRed);
  vcl::ThemeServices().SetEnabled(true);
  Pump();
  EXPECT_EQ(CountColor(box->BoundsRect(), vcl::clRed), 0);
  EXPECT_EQ(CountColor(radio->BoundsRect(), vcl::clRed), 0);
  // The glyph is the theme's checked box, pixel for pixel.
  const TRect g = box->ItemPositions().GlyphRect;
  vcl::TBitmap expected(g.Width(), g.Height());
  const auto shot = Capture(*form_);
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x < g.Width(); ++x) {
      const vcl::TPoint p = box->ClientToParent({g.Left + x, g.Top + y});
      expected.Canvas()->SetPixel(x, y, vcl::PixelToRGB(shot->ScanLine(p.Y)[p.X]));
    }
  vcl::TBitmap themed(g.Width(), g.Height());
  themed.Canvas()->CopyRect(vcl::Rect(0, 0, g.Width(), g.Height()), *expected.Canvas(),
                            vcl::Rect(0, 0, g.Width(), g.Height()));
  vcl::ThemeServices().DrawElement(
      *themed.Canvas(),
      {vcl::TThemedPart::CheckBox, vcl::TThemedState::Normal, vcl::TThemedCheck::Checked},
      vcl::Rect(0, 0, g.Width(), g.Height()));
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x < g.Width(); ++x)
      ASSERT_EQ(themed.Canvas()->Pixel(x, y), expected.Canvas()->Pixel(x, y)) << x << "," << y;
}

// A red focus colour makes the frame countable. Rectangles are given in the box's own coordinates
// and shifted onto the form before counting.
TEST_F(CheckBoxTest, EachFocusStyleFramesItsOwnPart) {
  auto* box = Add<TZKTCheckBox>(form_, Bounds(10, 10, 140, 30), u"Focus");
  box->SetUseFocusColor(true);
  box->SetFocusColor(vcl::clRed);
  box->SetFocus();
  MoveAway();
  // Red dots of the frame counted inside a rectangle of the box (its own coordinates).
  auto redIn = [&](const TRect& r) {
    return CountColor(vcl::OffsetRect(r, box->Left(), box->Top()), vcl::clRed);
  };
  const TRect whole = box->ClientRect();
  box->SetFocusStyle(fcControl);
  EXPECT_GT(redIn(vcl::Rect(0, 0, whole.Right, 1)), 0) << "the top edge of the control";
  box->SetFocusStyle(fcNone);
  EXPECT_EQ(redIn(whole), 0);
  box->SetFocusStyle(fcGlyph);
  const TRect glyph = box->ItemPositions().GlyphRect;
  EXPECT_GT(redIn(glyph), 0);
  EXPECT_EQ(redIn(vcl::Rect(glyph.Right + 1, 0, whole.Right, whole.Bottom)), 0);
  box->SetFocusStyle(fcText);
  const TRect text = box->ItemPositions().TextRect;
  EXPECT_EQ(redIn(vcl::Rect(0, 0, glyph.Right, whole.Bottom)), 0) << "not around the glyph";
  EXPECT_GT(redIn(vcl::InflateRect(text, 1, 1)), 0);
  box->SetFocusStyle(fcGlyphText);
  EXPECT_GT(redIn(vcl::Rect(0, 0, glyph.Left + 1, whole.Bottom)), 0);
  EXPECT_GT(redIn(vcl::Rect(text.Right, 0, text.Right + 2, whole.Bottom)), 0);
  box->SetCaption(u"");
  box->SetFocusStyle(fcText);
  EXPECT_EQ(redIn(whole), 0) << "no caption, no text frame";
}

// Both boxes have the same caption and state, so the 105 x 17 area at y = 10 must equal the one at
// y = 40 pixel for pixel.
TEST_F(CheckBoxTest, PaintingThroughABitmapShowsTheSame) {
  auto* direct = Add<TZKTCheckBox>(form_, Bounds(10, 10, 105, 17), u"Same");
  auto* buffered = Add<TZKTCheckBox>(form_, Bounds(10, 40, 105, 17), u"Same");
  direct->SetState(cbChecked);
  buffered->SetState(cbChecked);
  buffered->SetUseBitmap(true);
  MoveAway();
  const auto shot = Capture(*form_);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 105; ++x)
      ASSERT_EQ(shot->ScanLine(10 + y)[10 + x], shot->ScanLine(40 + y)[10 + x]) << x << "," << y;
}

// Each listed index must name a themed check-box or radio-button element with the given state and
// check. Indices not listed are not checked here. 18 for check boxes, 12 for radio buttons, and -1
// must report false.
TEST(ThemedGlyphTable, IndicesNameTheThemedElements) {
  using S = vcl::TThemedState;
  using C = vcl::TThemedCheck;
  struct Row {
    int index;
    S state;
    C check;
  };
  const Row boxes[] = {
      {0, S::Hot, C::Unchecked},    {1, S::Disabled, C::Unchecked}, {2, S::Hot, C::Checked},
      {3, S::Disabled, C::Checked}, {4, S::Hot, C::Mixed},          {5, S::Disabled, C::Mixed},
      {6, S::Normal, C::Unchecked}, {8, S::Normal, C::Checked},     {10, S::Normal, C::Mixed},
      {11, S::Disabled, C::Mixed},  {12, S::Pressed, C::Unchecked}, {14, S::Pressed, C::Checked},
      {16, S::Pressed, C::Mixed},   {17, S::Disabled, C::Mixed}};
  for (const Row& row : boxes) {
    vcl::TThemedElementDetails d;
    ASSERT_TRUE(CheckBoxThemedElement(row.index, d)) << row.index;
    EXPECT_EQ(d.Part, vcl::TThemedPart::CheckBox);
    EXPECT_EQ(d.State, row.state) << row.index;
    EXPECT_EQ(d.Check, row.check) << row.index;
  }
  const Row radios[] = {{0, S::Hot, C::Unchecked},    {1, S::Disabled, C::Unchecked},
                        {2, S::Hot, C::Checked},      {3, S::Disabled, C::Checked},
                        {4, S::Normal, C::Unchecked}, {6, S::Normal, C::Checked},
                        {7, S::Disabled, C::Checked}, {8, S::Pressed, C::Unchecked},
                        {10, S::Pressed, C::Checked}, {11, S::Disabled, C::Checked}};
  for (const Row& row : radios) {
    vcl::TThemedElementDetails d;
    ASSERT_TRUE(RadioButtonThemedElement(row.index, d)) << row.index;
    EXPECT_EQ(d.Part, vcl::TThemedPart::RadioButton);
    EXPECT_EQ(d.State, row.state) << row.index;
    EXPECT_EQ(d.Check, row.check) << row.index;
  }
  vcl::TThemedElementDetails none;
  EXPECT_FALSE(CheckBoxThemedElement(18, none));
  EXPECT_FALSE(RadioButtonThemedElement(12, none));
  EXPECT_FALSE(CheckBoxThemedElement(-1, none));
}

// A flat themed box at rest shows different glyph pixels from the same box with the mouse at 60,8
// over it. Moving the mouse away brings back the resting pixels.
TEST_F(CheckBoxTest, AFlatThemedBoxShowsTheHotGlyphUnderTheMouse) {
  vcl::ThemeServices().SetEnabled(true);
  auto* box = Add<TZKTCheckBox>(form_, Bounds(10, 10, 105, 17), u"Hot");
  box->SetFlat(true);
  MoveAway();
  auto glyphPixels = [&] {
    const auto shot = Capture(*form_);
    const TRect g = vcl::OffsetRect(box->ItemPositions().GlyphRect, 10, 10);
    std::vector<vcl::TPixel> pixels;
    for (int y = g.Top; y < g.Bottom; ++y)
      for (int x = g.Left; x < g.Right; ++x) pixels.push_back(shot->ScanLine(y)[x]);
    return pixels;
  };
  const auto resting = glyphPixels();
  MoveTo(box, 60, 8);
  const auto hot = glyphPixels();
  EXPECT_NE(hot, resting);
  vcl::TBitmap expected(13, 13);
  vcl::ThemeServices().DrawElement(*expected.Canvas(),
                                   {vcl::TThemedPart::CheckBox, vcl::TThemedState::Hot},
                                   vcl::Rect(0, 0, 13, 13));
  // The pixels are collected row by row, 13 to a row, so index 6 * 13 + 6 is the glyph's centre at
  // 6,6.
  EXPECT_EQ(vcl::PixelToRGB(hot[6 * 13 + 6]), expected.Canvas()->Pixel(6, 6)) << "the hot face";
  MoveAway();
  EXPECT_EQ(glyphPixels(), resting);
}

// s shadow, h highlight, d dark shadow, l light, W window, k window text, f face, g grey text.
Legend GlyphLegend() {
  return {{'s', vcl::ColorToRGB(vcl::clBtnShadow)},  {'h', vcl::ColorToRGB(vcl::clBtnHighlight)},
          {'d', vcl::ColorToRGB(vcl::cl3DDkShadow)}, {'l', vcl::ColorToRGB(vcl::cl3DLight)},
          {'W', vcl::ColorToRGB(vcl::clWindow)},     {'k', vcl::ColorToRGB(vcl::clWindowText)},
          {'f', vcl::ColorToRGB(vcl::clBtnFace)},    {'g', vcl::ColorToRGB(vcl::clGrayText)}};
}

// The sunken square of a classic check box around a 9 x 9 inside.
vcl::testing::Grid CheckFrame(const std::vector<std::string>& inside) {
  vcl::testing::Grid grid{"ssssssssssssh"};
  grid.push_back("sddddddddddlh");
  for (const std::string& row : inside) grid.push_back("sd" + row + "lh");
  grid.push_back("slllllllllllh");
  grid.push_back("hhhhhhhhhhhhh");
  return grid;
}

// '#' becomes ink and '.' becomes background, so one mark serves checked (window and text), grayed
// (face and shadow), and disabled (face and grey text).
std::vector<std::string> Mark(char back, char ink) {
  // The 7 x 7 mark centred in the inside.
  std::vector<std::string> rows = {".........", ".......#.", "......##.", ".#...###.", ".##.###..",
                                   ".#####...", "..###....", "...#.....", "........."};
  for (std::string& row : rows)
    for (char& c : row) c = c == '#' ? ink : back;
  return rows;
}

// Standard strips are drawn once for each look and kept: a box made under other system colours
// gets a strip of those colours, and one made under the first colours again gets the first strip.
TEST_F(CheckBoxTest, AStandardStripFollowsTheSystemColoursItIsMadeUnder) {
  // The destructor restores the classic colours even when an ASSERT ends the test early.
  struct RestoreColours {
    ~RestoreColours() { vcl::SetSystemColors(vcl::ClassicSystemColors()); }
  } restore;
  auto pixels = [](const TZKTCheckBox& box) {
    const vcl::TBitmap& strip = box.GlyphStrip();
    return std::vector<vcl::TPixel>(strip.Bits(), strip.Bits() + strip.Width() * strip.Height());
  };
  // The strip made under the sand colours must differ from the first strip and contain the sand
  // window colour. A box made after the restore must get a strip identical to the first.
  const std::vector<vcl::TPixel> classic =
      pixels(*Add<TZKTCheckBox>(form_, Bounds(10, 10, 105, 17), u"A"));
  ASSERT_FALSE(classic.empty());
  vcl::TSystemColorTable sand = vcl::ClassicSystemColors();
  sand[vcl::SystemColorIndex(vcl::clWindow)] = vcl::RGB(250, 240, 200);
  vcl::SetSystemColors(sand);
  const std::vector<vcl::TPixel> sandy =
      pixels(*Add<TZKTCheckBox>(form_, Bounds(10, 30, 105, 17), u"B"));
  EXPECT_NE(sandy, classic);
  EXPECT_NE(std::find(sandy.begin(), sandy.end(), vcl::RGBToPixel(vcl::RGB(250, 240, 200))),
            sandy.end());
  vcl::SetSystemColors(vcl::ClassicSystemColors());
  EXPECT_EQ(pixels(*Add<TZKTCheckBox>(form_, Bounds(10, 50, 105, 17), u"C")), classic);
}

// One box, with an empty caption and AllowGrayed, is reused for all cases. Its glyph is matched
// one pixel in from the box's left, at form position 11,10.
TEST_F(CheckBoxTest, ClassicCheckGlyphsMatchTheirDrawings) {
  const std::vector<std::string> blankWindow(9, "WWWWWWWWW"), blankFace(9, "fffffffff");
  struct Case {
    const char* name;
    TCheckBoxState state;
    bool enabled;
    std::vector<std::string> inside;
  };
  const Case cases[] = {
      {"unchecked", cbUnchecked, true, blankWindow},
      {"checked", cbChecked, true, Mark('W', 'k')},
      {"grayed", cbGrayed, true, Mark('f', 's')},
      {"unchecked disabled", cbUnchecked, false, blankFace},
      {"checked disabled", cbChecked, false, Mark('f', 'g')},
  };
  auto* box = Add<TZKTCheckBox>(form_, Bounds(10, 10, 105, 17), u"");
  box->SetAllowGrayed(true);
  MoveAway();
  for (const Case& c : cases) {
    box->SetState(c.state);
    box->SetEnabled(c.enabled);
    const auto shot = Capture(*form_);
    EXPECT_TRUE(MatchesGrid(*shot, 10 + 1, 10, CheckFrame(c.inside), GlyphLegend())) << c.name;
  }
}

TEST_F(CheckBoxTest, ClassicRadioGlyphsMatchTheirDrawings) {
  // The ring's curve is left open ('?'); the face and the dot are exact.
  const vcl::testing::Grid unchecked = {
      "?????????????", "?????????????", "????WWWWW????", "???WWWWWWW???", "??WWWWWWWWW??",
      "??WWWWWWWWW??", "??WWWWWWWWW??", "??WWWWWWWWW??", "??WWWWWWWWW??", "???WWWWWWW???",
      "????WWWWW????", "?????????????", "?????????????"};
  const vcl::testing::Grid checked = {
      "?????????????", "?????????????", "????WWWWW????", "???WWWWWWW???", "??WWWkkWWWW??",
      "??WWkkkkWWW??", "??WWkkkkWWW??", "??WWWkkWWWW??", "??WWWWWWWWW??", "???WWWWWWW???",
      "????WWWWW????", "?????????????", "?????????????"};
  // Disabled drawings swap window for face and text for grey text, leaving the open '?' pixels
  // alone.
  auto disabled = [](vcl::testing::Grid grid) {
    for (std::string& row : grid)
      for (char& c : row) c = c == 'W' ? 'f' : c == 'k' ? 'g' : c;
    return grid;
  };
  auto* radio = Add<TZKTRadioButton>(form_, Bounds(10, 10, 105, 17), u"");
  MoveAway();
  struct Case {
    const char* name;
    bool checked;
    bool enabled;
    vcl::testing::Grid grid;
  };
  const Case cases[] = {{"unchecked", false, true, unchecked},
                        {"checked", true, true, checked},
                        {"unchecked disabled", false, false, disabled(unchecked)},
                        {"checked disabled", true, false, disabled(checked)}};
  for (const Case& c : cases) {
    radio->SetChecked(c.checked);
    radio->SetEnabled(c.enabled);
    const auto shot = Capture(*form_);
    EXPECT_TRUE(MatchesGrid(*shot, 10 + 1, 10, c.grid, GlyphLegend())) << c.name;
  }
}

}  // namespace
}  // namespace zkt::testing
