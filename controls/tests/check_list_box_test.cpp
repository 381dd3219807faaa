// The check list box: lines with their check glyphs (box test font, pixels written by hand),
// toggling by click, space bar and code, the grayed cycle, disabled lines, states that keep to
// their lines as the list changes, form files, and a handler that frees the box.

#include <memory>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_check_list_box.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"

namespace zkt::testing {
namespace {

using vcl::String;
using vcl::testing::Grid;
using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

// Fixture for the check list box tests. Each test gets a fresh 300 x 200 form at the screen's
// origin and builds its boxes on it through MakeBox.
class CheckListBoxTest : public ControlsTest {
 protected:
  void SetUp() override { form_ = ShowForm(vcl::Rect(0, 0, 300, 200)); }

  // A box 26 wide at (0, 0) without frame, classic, in the box test font (characters are
  // 2 x 4 blocks), lines 15 high: the 13-pixel glyph at x 2, the text at x 19.
  TZKTCheckListBox* MakeBox(std::initializer_list<const char16_t*> lines) {
    auto* box = new TZKTCheckListBox(form_);
    box->SetParent(form_);
    box->SetBorderStyle(vcl::bsNone);
    box->SetThemeMode(ttmNone);
    // The width is the sum of one line's columns: 2 + 13 glyph + 2 + 9 text = 26, which is the
    // width Line builds. The height 60 holds exactly four 15-pixel lines.
    box->SetBounds(0, 0, 26, 60);
    box->Font()->SetName(u"ZKT Box Test");
    // A negative font height asks for the character height itself, here 4 pixels, which matches
    // the test font's 2 x 4 blocks.
    box->Font()->SetHeight(-4);
    box->Font()->SetColor(vcl::clWindowText);
    box->SetItemHeight(15);
    for (const char16_t* line : lines) box->Items()->Add(line);
    // Pumps once the lines are added, so the box is shown with all of them before a test captures
    // it or clicks it.
    Pump();
    return box;
  }
  // Reads each line's state in index order, so that a whole list can be compared in one
  // expectation.
  std::vector<TCheckBoxState> States(const TZKTCheckListBox& box) {
    std::vector<TCheckBoxState> states;
    for (int i = 0; i < box.Count(); ++i) states.push_back(box.State(i));
    return states;
  }
  // Pumping after the input lets the click be handled before the test checks the result.
  void ClickAt(int x, int y) {
    Input().Click(x, y);
    Pump();
  }
  void PressSpace() {
    Input().Key(vcl::VK_SPACE);
    Pump();
  }
  // Screen points of line i's glyph and text (the form sits at the screen's origin).
  static int LineY(int line) { return line * 15 + 7; }
  // The glyph spans x 2 to 14, so x 8 is its centre. kTextX (21) lies past the character at 19 and
  // 20 but still inside the text area, which runs from 17 to 25.
  static constexpr int kGlyphX = 8;
  static constexpr int kTextX = 21;

  vcl::TForm* form_ = nullptr;
};

// W window, k window text, H highlight, T highlight text, g grey text, and the glyph's
// s shadow, h highlight, d dark shadow, l light, f face.
Legend LineLegend() {
  // Each system colour goes through ColorToRGB, so that the grid compares against the colours
  // actually painted.
  return {{'s', vcl::ColorToRGB(vcl::clBtnShadow)},  {'h', vcl::ColorToRGB(vcl::clBtnHighlight)},
          {'d', vcl::ColorToRGB(vcl::cl3DDkShadow)}, {'l', vcl::ColorToRGB(vcl::cl3DLight)},
          {'W', vcl::ColorToRGB(vcl::clWindow)},     {'k', vcl::ColorToRGB(vcl::clWindowText)},
          {'f', vcl::ColorToRGB(vcl::clBtnFace)},    {'g', vcl::ColorToRGB(vcl::clGrayText)},
          {'H', vcl::ColorToRGB(vcl::clHighlight)},  {'T', vcl::ColorToRGB(vcl::clHighlightText)}};
}

// The classic glyph: a sunken square around a 9 x 9 inside with the 7 x 7 mark.
Grid Glyph(char back, char ink) {
  // The 9 x 9 inside, where '#' marks the pixels of the check mark.
  const std::vector<std::string> mark = {".........", ".......#.", "......##.",
                                         ".#...###.", ".##.###..", ".#####...",
                                         "..###....", "...#.....", "........."};
  // The top two rows are the outer shadow and the dark shadow. Each is closed on the right by a
  // highlight column.
  Grid glyph{"ssssssssssssh", "sddddddddddlh"};
  for (std::string row : mark) {
    // The row is a copy, so mark stays intact. Its '#' pixels become ink and all other pixels
    // become back.
    for (char& c : row) c = c == '#' ? ink : back;
    // Each inside row is framed as s d, then 9 pixels, then l h, which gives the glyph's 13
    // columns.
    glyph.push_back("sd" + row + "lh");
  }
  glyph.push_back("slllllllllllh");
  glyph.push_back("hhhhhhhhhhhhh");
  return glyph;
}

// One line of 15 rows: 2 pixels of background, the glyph, 2 more, then the text area from x
// 17 (the highlight's start) with the 2 x 4 character at x 19, rows 5 to 8.
Grid Line(const Grid& glyph, char back, char ink) {
  Grid rows;
  for (int y = 0; y < 15; ++y) {
    std::string row = "WW";
    // The glyph fills rows 1 to 13, so glyph row y - 1 is used. Rows 0 and 14 are plain window.
    row += y >= 1 && y <= 13 ? glyph[static_cast<size_t>(y - 1)] : std::string(13, 'W');
    row += "WW";
    // The 9-pixel text area takes the back colour. For the selected line that colour is the
    // highlight.
    std::string text(9, back);
    // The character sits at text positions 2 and 3, which are x 19 and 20, over rows 5 to 8.
    if (y >= 5 && y <= 8) text[2] = text[3] = ink;
    rows.push_back(row + text);
  }
  return rows;
}

TEST_F(CheckListBoxTest, LinesShowTheirChecksGrayedAndDisabledWithTheTextHighlighted) {
  TZKTCheckListBox* box = MakeBox({u"a", u"b", u"c", u"d"});
  box->SetAllowGrayed(true);
  box->SetChecked(0, true);
  box->SetState(1, cbGrayed);
  box->SetChecked(2, true);
  box->SetItemEnabled(2, false);
  box->SetItemIndex(1);
  const auto shot = Capture(*box);
  Grid expected;
  for (const Grid& line : {Line(Glyph('W', 'k'), 'W', 'k'), Line(Glyph('f', 's'), 'H', 'T'),
                           Line(Glyph('f', 'g'), 'W', 'g'), Line(Glyph('W', 'W'), 'W', 'k')})
    expected.insert(expected.end(), line.begin(), line.end());
  EXPECT_TRUE(MatchesGrid(*shot, 0, 0, expected, LineLegend()));
}

TEST_F(CheckListBoxTest, AUserStripGivesEachStateItsCellEnabledThenDisabled) {
  // Six 3 x 3 cells: unchecked, checked and grayed, each enabled then disabled.
  const vcl::TColor cells[] = {vcl::clRed,   vcl::clMaroon, vcl::clLime,
                               vcl::clGreen, vcl::clBlue,   vcl::clNavy};
  vcl::TBitmap strip(18, 3);
  for (int i = 0; i < 6; ++i) {
    strip.Canvas()->Brush()->SetColor(cells[i]);
    strip.Canvas()->FillRect(vcl::Bounds(i * 3, 0, 3, 3));
  }
  auto* list = new vcl::TCustomImageList(form_);
  list->SetSize(18, 3);
  // The image list holds the whole strip as one 18 x 3 image, and the box takes its 3 x 3 cells
  // from it.
  list->Add(&strip, nullptr);
  TZKTCheckListBox* box = MakeBox({u"a", u"b", u"c", u"d"});
  box->SetImageList(list);
  box->SetChecked(1, true);
  box->SetState(2, cbGrayed);
  box->SetChecked(3, true);
  box->SetItemEnabled(3, false);
  const auto shot = Capture(*box);
  // Each glyph is 3 x 3 at x 2, centred in its 15-pixel line; the text moves up to x 9.
  const vcl::TColor expected[] = {vcl::clRed, vcl::clLime, vcl::clBlue, vcl::clGreen};
  for (int line = 0; line < 4; ++line) {
    // x 3 is the middle column of the glyph at x 2 to 4. The row is the line's centre row.
    EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(line * 15 + 7)[3]), expected[line]) << line;
    EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(line * 15 + 7)[9]),
              vcl::ColorToRGB(line == 3 ? vcl::clGrayText : vcl::clWindowText))
        << line;
  }
}

TEST_F(CheckListBoxTest, ClicksOnTheGlyphAndTheSpaceBarToggleTheTextOnlyWithCheckOnClick) {
  TZKTCheckListBox* box = MakeBox({u"a", u"b", u"c"});
  std::vector<int> clicked;
  // The handler records ItemIndex, so the log shows which line was selected when each check event
  // fired.
  box->OnClickCheck = [&](vcl::TObject*) { clicked.push_back(box->ItemIndex()); };
  ClickAt(kGlyphX, LineY(1));
  EXPECT_EQ(States(*box), (std::vector{cbUnchecked, cbChecked, cbUnchecked}));
  EXPECT_EQ(box->ItemIndex(), 1);
  ClickAt(kTextX, LineY(2));  // selects only
  EXPECT_EQ(box->ItemIndex(), 2);
  EXPECT_FALSE(box->Checked(2));
  PressSpace();
  EXPECT_TRUE(box->Checked(2));
  box->SetCheckOnClick(true);
  ClickAt(kTextX, LineY(0));
  EXPECT_TRUE(box->Checked(0));
  ClickAt(kGlyphX, LineY(1));  // checked goes back to unchecked
  EXPECT_FALSE(box->Checked(1));
  EXPECT_EQ(clicked, (std::vector{1, 2, 0, 1}));
  EXPECT_EQ(box->CheckedCount(), 2);
  // y 55 is inside the box's 60 pixels but below the third line, which ends at row 44, so there is
  // no line to toggle.
  ClickAt(kTextX, 55);  // below the lines
  EXPECT_EQ(clicked.size(), 4u);
}

TEST_F(CheckListBoxTest, TogglingCyclesThroughGrayedOnlyWhenAllowed) {
  TZKTCheckListBox* box = MakeBox({u"a"});
  struct Case {
    bool allowGrayed;
    TCheckBoxState from, to;
  };
  // With grayed allowed, the cycle is unchecked, grayed, checked, unchecked. Without it, a grayed
  // state set by code still moves on to checked.
  for (const Case& c : {Case{true, cbUnchecked, cbGrayed}, Case{true, cbGrayed, cbChecked},
                        Case{true, cbChecked, cbUnchecked}, Case{false, cbUnchecked, cbChecked},
                        Case{false, cbChecked, cbUnchecked}, Case{false, cbGrayed, cbChecked}}) {
    box->SetAllowGrayed(c.allowGrayed);
    box->SetState(0, c.from);
    EXPECT_TRUE(box->ToggleLine(0));
    EXPECT_EQ(box->State(0), c.to) << c.allowGrayed << " from " << c.from;
  }
}

TEST_F(CheckListBoxTest, DisabledLinesAndADisabledBoxRefuseTheirChecks) {
  TZKTCheckListBox* box = MakeBox({u"a", u"b"});
  box->SetCheckOnClick(true);
  box->SetItemEnabled(1, false);
  int clicks = 0;
  box->OnClickCheck = [&](vcl::TObject*) { ++clicks; };
  ClickAt(kGlyphX, LineY(1));
  ClickAt(kTextX, LineY(1));
  PressSpace();
  EXPECT_FALSE(box->Checked(1));
  // ToggleLine still returns true here, even though the disabled line's state stays the same.
  EXPECT_TRUE(box->ToggleLine(1));
  EXPECT_FALSE(box->Checked(1));
  box->SetEnabled(false);
  box->ToggleLine(0);
  EXPECT_FALSE(box->Checked(0));
  EXPECT_EQ(clicks, 0);
  // Code still sets a disabled line.
  box->SetChecked(1, true);
  EXPECT_TRUE(box->Checked(1));
}

// Every index outside 0 to Count - 1, including -1, raises EListError, whether the call reads,
// sets or toggles.
TEST_F(CheckListBoxTest, AnIndexOutsideTheLinesRaises) {
  TZKTCheckListBox* box = MakeBox({u"a", u"b"});
  EXPECT_THROW(box->State(2), vcl::EListError);
  EXPECT_THROW(box->SetChecked(-1, true), vcl::EListError);
  EXPECT_THROW(box->SetItemEnabled(2, false), vcl::EListError);
  EXPECT_THROW(box->ToggleLine(5), vcl::EListError);
}

// The table changes Items directly and checks that each state travels with its line. For example,
// inserting at 2 puts the new unchecked line at 2 and moves c's grayed state to 3.
TEST_F(CheckListBoxTest, StatesKeepToTheirLinesAsTheListChanges) {
  struct Case {
    const char* name;
    std::function<void(vcl::TStrings&)> change;
    std::vector<TCheckBoxState> expected;  // of the lines as they are afterwards
  };
  // Before: a checked, b unchecked, c grayed, d unchecked but disabled.
  const Case cases[] = {
      {"insert at the top",
       [](vcl::TStrings& s) { s.Insert(0, u"new"); },
       {cbUnchecked, cbChecked, cbUnchecked, cbGrayed, cbUnchecked}},
      {"insert in the middle",
       [](vcl::TStrings& s) { s.Insert(2, u"new"); },
       {cbChecked, cbUnchecked, cbUnchecked, cbGrayed, cbUnchecked}},
      {"delete the first",
       [](vcl::TStrings& s) { s.Delete(0); },
       {cbUnchecked, cbGrayed, cbUnchecked}},
      {"delete a middle one",
       [](vcl::TStrings& s) { s.Delete(1); },
       {cbChecked, cbGrayed, cbUnchecked}},
      {"exchange",
       [](vcl::TStrings& s) { s.Exchange(0, 2); },
       {cbGrayed, cbUnchecked, cbChecked, cbUnchecked}},
      {"move",
       [](vcl::TStrings& s) { s.Move(0, 3); },
       {cbUnchecked, cbGrayed, cbUnchecked, cbChecked}},
      {"move, then sort",
       [](vcl::TStrings& s) {
         s.Move(0, 3);
         // Sorting is reached through TStringList, so the list is cast to it. Sorting after the
         // move brings back a, b, c, d together with their states.
         static_cast<vcl::TStringList&>(s).SetSorted(true);
       },
       {cbChecked, cbUnchecked, cbGrayed, cbUnchecked}},
      {"edit a text",
       [](vcl::TStrings& s) { s.Put(0, u"A"); },
       {cbChecked, cbUnchecked, cbGrayed, cbUnchecked}},
      {"clear and fill", [](vcl::TStrings& s) { s.SetText(u"x\ny"); }, {cbUnchecked, cbUnchecked}},
  };
  for (const Case& c : cases) {
    // A fresh box for each case means every change starts from the same four states.
    TZKTCheckListBox* box = MakeBox({u"a", u"b", u"c", u"d"});
    box->SetChecked(0, true);
    box->SetState(2, cbGrayed);
    box->SetItemEnabled(3, false);
    c.change(*box->Items());
    EXPECT_EQ(States(*box), c.expected) << c.name;
    // Only d is disabled, wherever it went.
    const int d = box->Items()->IndexOf(u"d");
    for (int i = 0; i < box->Count(); ++i)
      EXPECT_EQ(box->ItemEnabled(i), i != d) << c.name << ", line " << i;
    delete box;
  }
}

TEST_F(CheckListBoxTest, VirtualLinesKeepTheirStatesByIndex) {
  TZKTCheckListBox* box = MakeBox({});
  box->SetStyle(vcl::lbVirtual);
  box->OnData = [](vcl::TWinControl*, int index, String& text) { text = vcl::IntToStr(index); };
  // Virtual lines take their text from OnData. Their states are kept by index even for 100000
  // lines.
  box->SetCount(100000);
  box->SetChecked(99999, true);
  box->SetItemEnabled(5, false);
  EXPECT_TRUE(box->Checked(99999));
  EXPECT_FALSE(box->Checked(0));
  EXPECT_FALSE(box->ItemEnabled(5));
  EXPECT_EQ(box->CheckedCount(), 1);
  box->SetCount(10);
  EXPECT_EQ(box->CheckedCount(), 0);
  EXPECT_THROW(box->State(10), vcl::EListError);
}

TEST_F(CheckListBoxTest, StatesAndDisabledLinesGoThroughAFormFile) {
  TZKTCheckListBox* box = MakeBox({u"Mail", u"Calendar", u"Contacts", u"Notes"});
  // While every line is unchecked and enabled, the text form writes no ItemStates.
  EXPECT_EQ(vcl::ComponentToText(box).find(u"ItemStates"), String::npos);  // nothing to keep
  box->SetAllowGrayed(true);
  box->SetCheckOnClick(true);
  box->SetChecked(0, true);
  box->SetState(2, cbGrayed);
  box->SetItemEnabled(3, false);
  box->SetParent(nullptr);
  const std::vector<uint8_t> binary = vcl::ComponentToBinary(box);
  delete box;
  std::unique_ptr<vcl::TComponent> read(vcl::CreateComponentFromForm(binary, nullptr));
  // A reference dynamic_cast throws std::bad_cast if the component read back is of another type.
  auto& again = dynamic_cast<TZKTCheckListBox&>(*read);
  EXPECT_EQ(States(again), (std::vector{cbChecked, cbUnchecked, cbGrayed, cbUnchecked}));
  EXPECT_FALSE(again.ItemEnabled(3));
  EXPECT_TRUE(again.ItemEnabled(0));
  EXPECT_TRUE(again.AllowGrayed());
  EXPECT_TRUE(again.CheckOnClick());
}

TEST_F(CheckListBoxTest, StoredStatesBeyondTheLinesOrUnknownAreLeftOut) {
  const std::string text =
      "object B: TZKTCheckListBox\n"
      "  Items.Strings = (\n    'a'\n    'b')\n"
      "  ItemStates = (cbChecked cbMaybe cbChecked cbGrayed)\n"
      "  DisabledItems = (-1 1 7 99999999)\n"
      "end\n";
  std::unique_ptr<vcl::TComponent> read(vcl::CreateComponentFromForm(
      {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, nullptr));
  auto& box = dynamic_cast<TZKTCheckListBox&>(*read);
  EXPECT_EQ(States(box), (std::vector{cbChecked, cbUnchecked}));
  EXPECT_TRUE(box.ItemEnabled(0));
  // Only the 1 in DisabledItems names an existing line. The values -1, 7 and 99999999 are ignored.
  EXPECT_FALSE(box.ItemEnabled(1));
}

TEST_F(CheckListBoxTest, AHandlerMayFreeTheBoxWhenALineIsChecked) {
  for (const bool byKey : {false, true}) {
    TZKTCheckListBox* box = MakeBox({u"a", u"b"});
    box->SetFocus();
    box->SetItemIndex(0);
    Pump();
    // The lambda captures box by reference, so it can null the test's pointer. A null pointer
    // afterwards shows that the handler ran and that control came back without the box.
    box->OnClickCheck = [&box](vcl::TObject*) {
      delete box;
      box = nullptr;
    };
    if (byKey) {
      Input().Key(vcl::VK_SPACE);
    } else {
      Input().Click(kGlyphX, LineY(1));
    }
    Pump();
    EXPECT_EQ(box, nullptr) << (byKey ? "space" : "click");
  }
}

}  // namespace
}  // namespace zkt::testing
