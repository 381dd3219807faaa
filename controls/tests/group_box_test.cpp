// The group box frame and caption placements, and the radio and check groups: their columns,
// limits, values and the events a user's clicks and keys bring.

#include <string>
#include <vector>

#include "controls/tests/buttons_test_support.h"
#include "controls/zkt_check_group.h"
#include "controls/zkt_group_box.h"
#include "controls/zkt_radio_group.h"
#include "platform/base/form_streaming.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt::testing {
namespace {

using vcl::Bounds;
using vcl::TRect;
using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

// The fixture builds controls on form_ and records each group's OnClick as "click" and OnChange as
// "change N", so tests can check both the order and the content of events.
class GroupBoxTest : public ButtonsTest {
 protected:
  template <typename T>
  T* Add(const TRect& bounds, const String& caption) {
    auto* control = new T(form_);
    control->SetParent(form_);
    control->SetBoundsRect(bounds);
    control->SetCaption(caption);
    return control;
  }
  // The height goes in negated. With a height of 4, the caption band comes out 4 high, as the
  // top-left caption test relies on.
  static void UseBoxFont(TZKTCustomGroupBox& box, int height) {
    box.CaptionFont()->SetName(u"ZKT Box Test");
    box.CaptionFont()->SetHeight(-height);
    box.CaptionFont()->SetColor(vcl::clBlack);
  }
  template <typename T>
  T* Group(const TRect& bounds, int items) {
    auto* group = Add<T>(bounds, u"Group");
    for (int i = 0; i < items; ++i) group->Items()->Add(u"Item " + vcl::IntToStr(i));
    group->OnClick = [this](vcl::TObject*) { log_.push_back("click"); };
    group->OnChange = [this](vcl::TObject*, int index) {
      log_.push_back("change " + std::to_string(index));
    };
    Pump();
    return group;
  }
  std::vector<std::string> log_;
};

// s shadow, h highlight, f face, k ink of the caption.
Legend FrameLegend() {
  // These are the only four colours the frame and caption tests expect to see inside their grids.
  return {{'s', vcl::ColorToRGB(vcl::clBtnShadow)},
          {'h', vcl::ColorToRGB(vcl::clBtnHighlight)},
          {'f', vcl::ColorToRGB(vcl::clBtnFace)},
          {'k', vcl::clBlack}};
}

TEST_F(GroupBoxTest, ABlankCaptionFramesTheWholeClientArea) {
  // A caption of only spaces counts as no caption: the etched frame starts on row 0, a shadow line
  // with a highlight line one pixel right and below it, and face fills the rest.
  Add<TZKTGroupBox>(Bounds(10, 10, 8, 6), u"  ");
  const auto shot = Capture(*form_);
  EXPECT_TRUE(MatchesGrid(*shot, 10, 10,
                          {"sssssssh",  //
                           "shhhhhsh",  //
                           "shffffsh",  //
                           "shffffsh",  //
                           "sssssssh",  //
                           "hhhhhhhh"},
                          FrameLegend()));
}

TEST_F(GroupBoxTest, ATopLeftCaptionSitsInAGapOfTheFrame) {
  auto* box = Add<TZKTGroupBox>(Bounds(10, 10, 14, 10), u"A");
  UseBoxFont(*box, 4);
  // The caption is placed 3 pixels from the left edge of the box.
  box->SetCaptionOffset(3);
  Pump();
  // The caption band is 4 high, so the frame starts at row 4 / 2 - 1 = 1. The letter (a 2 x 4
  // box) stands at the offset, and the frame leaves out its text box (the letter plus the
  // margin of 2 each way) widened by 2 to the left: columns 1-6, rows 0-5.
  const auto shot = Capture(*form_);
  EXPECT_TRUE(MatchesGrid(*shot, 10, 10,
                          {"fffkkfffffffff",  //
                           "sffkkffssssssh",  //
                           "sffkkffhhhhhsh",  //
                           "sffkkfffffffsh",  //
                           "sfffffffffffsh",  //
                           "sfffffffffffsh",  //
                           "shffffffffffsh",  //
                           "shffffffffffsh",  //
                           "sssssssssssssh",  //
                           "hhhhhhhhhhhhhh"},
                          FrameLegend()));
}

TEST_F(GroupBoxTest, ALeftCentreCaptionIsTurnedAndTheChildrenStandRightOfIt) {
  // The control's own colour inside the frame is not checked here, so a real font is used: the
  // test only needs dark ink to measure the turned caption.
  auto* box = Add<TZKTGroupBox>(Bounds(10, 10, 80, 120), u"WWWW");
  box->CaptionFont()->SetName(u"DejaVu Sans");
  box->CaptionFont()->SetHeight(-12);
  box->CaptionFont()->SetColor(vcl::clBlack);
  box->SetAlignment(gcaLeftCenter);
  // An alClient child shows the client area the box leaves free beside the caption band.
  auto* child = new TCountingPanel(form_, box, Bounds(0, 0, 10, 10));
  child->SetAlign(vcl::alClient);
  Pump();
  const int band = box->CaptionHeight();
  EXPECT_GT(band, 6);
  EXPECT_EQ(child->Left(), band) << "right of the caption band";
  EXPECT_EQ(child->Top(), 2) << "inside the frame";
  // The child is hidden before the capture so that only the caption's ink is dark on the left of
  // the box.
  child->SetVisible(false);
  // The dark ink of the turned caption is taller than wide, inside the band, centred.
  const auto shot = Capture(*form_);
  // The box starts inverted, so the first dark pixel sets all four sides. A pixel counts as ink
  // when its red, green and blue add up to less than 200.
  TRect ink{1000, 1000, -1, -1};
  for (int y = 10; y < 130; ++y)
    for (int x = 10; x < 90; ++x) {
      const vcl::TColor c = vcl::PixelToRGB(shot->ScanLine(y)[x]);
      if (vcl::GetRValue(c) + vcl::GetGValue(c) + vcl::GetBValue(c) < 200)
        ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
               std::max(ink.Bottom, y + 1)};
    }
  EXPECT_GT(ink.Height(), 2 * ink.Width());
  EXPECT_LE(ink.Right, 10 + band);
  // The box spans rows 10 to 130, so a centred caption has its middle near row 70.
  EXPECT_NEAR((ink.Top + ink.Bottom) / 2, 70, 3);
}

TEST_F(GroupBoxTest, ALongCaptionStopsAtTheEndOfItsSide) {
  // Twenty W's cannot fit across 30 pixels, so the caption must be cut short before the frame's
  // right corner.
  auto* box = Add<TZKTGroupBox>(Bounds(10, 10, 30, 20), u"WWWWWWWWWWWWWWWWWWWW");
  UseBoxFont(*box, 6);
  Pump();
  const auto shot = Capture(*form_);
  // The right corner of the frame and the band's end stay clear of ink.
  for (int y = 10; y < 30; ++y)
    for (int x = 10 + 30 - 2; x < 40; ++x)
      EXPECT_NE(vcl::PixelToRGB(shot->ScanLine(y)[x]), vcl::clBlack) << x << "," << y;
}

TEST_F(GroupBoxTest, ColumnsStayWithinOneAndThirtyTwo) {
  auto* group = Group<TZKTRadioGroup>(Bounds(10, 10, 200, 100), 3);
  // Out-of-range values are clamped, not refused: 0 and -5 become 1, 40 becomes 32, and 4 stays 4.
  for (auto [set, kept] : {std::pair{0, 1}, {-5, 1}, {40, 32}, {4, 4}}) {
    group->SetColumns(set);
    EXPECT_EQ(group->Columns(), kept) << set;
  }
}

TEST_F(GroupBoxTest, FiveItemsInTwoColumnsFillTheFirstColumnFirst) {
  // With five items in two columns each column holds up to three rows, so buttons 0 to 2 stand in
  // the first column and 3 and 4 in the second, level with rows 0 and 1.
  auto* group = Group<TZKTRadioGroup>(Bounds(10, 10, 200, 100), 5);
  group->SetColumns(2);
  const auto& b = group->Buttons();
  ASSERT_EQ(b.size(), 5u);
  for (int i : {1, 2}) EXPECT_EQ(b[i]->Left(), b[0]->Left());
  for (int i : {4}) EXPECT_EQ(b[i]->Left(), b[3]->Left());
  EXPECT_GE(b[3]->Left(), b[0]->Left() + b[0]->Width());
  EXPECT_EQ(b[3]->Top(), b[0]->Top());
  EXPECT_EQ(b[4]->Top(), b[1]->Top());
  EXPECT_LT(b[0]->Top(), b[1]->Top());
  EXPECT_LT(b[1]->Top(), b[2]->Top());
  // Inside the frame and below the caption band.
  EXPECT_GE(b[0]->Top(), group->CaptionHeight());
  // 100 is the group's height; the bottom row must end at least 2 pixels above it, clear of the
  // frame.
  EXPECT_LE(b[2]->Top() + b[2]->Height(), 100 - 2);
}

TEST_F(GroupBoxTest, ACheckGroupRefusesMoreItemsThanValueHasBits) {
  // Thirty-one items are accepted. The 32nd throws with the new count in the message, and both the
  // items and the buttons stay at 31.
  auto* group = Group<TZKTCheckGroup>(Bounds(10, 10, 200, 100), 31);
  EXPECT_EQ(group->Buttons().size(), 31u);
  try {
    group->Items()->Add(u"One too many");
    FAIL() << "accepted a 32nd item";
  } catch (const vcl::EListError& e) {
    EXPECT_EQ(e.Message(), u"List count out of bounds (32)");
  }
  EXPECT_EQ(group->Items()->Count(), 31);
  EXPECT_EQ(group->Buttons().size(), 31u);
  group->SetValue(-1);
  EXPECT_FALSE(group->GetItemCheck(0)) << "a negative value counts as 0";
  // 5 sets bits 0 and 2, and 1 << 30 sets bit 30, so items 0, 2 and 30 show as checked. Item 31
  // does not exist, so it reads false.
  group->SetValue(1 << 30 | 5);
  EXPECT_TRUE(group->GetItemCheck(0));
  EXPECT_FALSE(group->GetItemCheck(1));
  EXPECT_TRUE(group->GetItemCheck(2));
  EXPECT_TRUE(group->GetItemCheck(30));
  EXPECT_FALSE(group->GetItemCheck(31)) << "out of range";
  // With IgnoreValue set, the bit limit no longer applies and a 32nd button appears.
  group->SetIgnoreValue(true);
  group->Items()->Add(u"Allowed now");
  EXPECT_EQ(group->Buttons().size(), 32u);
}

TEST_F(GroupBoxTest, ItemIndexByCodeIsQuietAndAClickReportsClickThenChange) {
  // Setting the index in code checks the button but logs nothing.
  auto* group = Group<TZKTRadioGroup>(Bounds(10, 10, 200, 100), 3);
  group->SetItemIndex(1);
  EXPECT_TRUE(group->Buttons()[1]->GetChecked());
  EXPECT_TRUE(log_.empty());
  // An index past the end is clamped to the last button, 2, and the button checked before is
  // cleared.
  group->SetItemIndex(7);
  EXPECT_EQ(group->ItemIndex(), 2) << "limited to the buttons";
  EXPECT_FALSE(group->Buttons()[1]->GetChecked());
  EXPECT_TRUE(log_.empty());
  // A real click logs the click before the change, with the new index.
  ClickOn(group->Buttons()[0], 5, 5);
  EXPECT_EQ(group->ItemIndex(), 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"click", "change 0"}));
  // Arrow keys check the next button and report it.
  log_.clear();
  // The click left button 0 focused, so the Down arrow moves both the check and the focus to
  // button 1 and logs the same pair of events.
  Input().Key(vcl::VK_DOWN);
  Pump();
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_TRUE(group->Buttons()[1]->Focused());
  EXPECT_EQ(log_, (std::vector<std::string>{"click", "change 1"}));
  // A read-only group keeps its choice.
  group->SetReadOnly(true);
  log_.clear();
  ClickOn(group->Buttons()[2], 5, 5);
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_TRUE(log_.empty());
}

TEST_F(GroupBoxTest, AFreedCheckedButtonTakesTheSelectionAlong) {
  // Freeing button 0 moves the checked button up from 2 to 1. Freeing that button then leaves
  // nothing chosen.
  auto* group = Group<TZKTRadioGroup>(Bounds(10, 10, 200, 100), 3);
  group->SetItemIndex(2);
  delete group->Buttons()[0];
  EXPECT_EQ(group->ItemIndex(), 1) << "the same button, one place up";
  delete group->Buttons()[1];
  EXPECT_EQ(group->ItemIndex(), -1);
  // Freeing a button leaves its string in Items, so index 2 still exists. Deleting it leaves two
  // items and two buttons to match.
  group->Items()->Delete(2);
  EXPECT_EQ(group->Buttons().size(), 2u);
}

TEST_F(GroupBoxTest, ACheckGroupReportsValueChangesAndIgnoreValueReportsEveryChange) {
  // Clicking button 2 sets bit 2, so Value becomes 4.
  auto* group = Group<TZKTCheckGroup>(Bounds(10, 10, 200, 100), 3);
  ClickOn(group->Buttons()[2], 5, 5);
  EXPECT_EQ(group->Value(), 4);
  EXPECT_EQ(log_, (std::vector<std::string>{"click", "change 2"}));
  log_.clear();
  group->SetValue(3);
  EXPECT_TRUE(log_.empty()) << "quiet by code";
  // With IgnoreValue set, clicks log a change without a click, Value reads 0 even after two
  // toggles of button 0, and SetValue has no effect.
  group->SetIgnoreValue(true);
  ClickOn(group->Buttons()[0], 5, 5);
  ClickOn(group->Buttons()[0], 5, 5);
  EXPECT_EQ(log_, (std::vector<std::string>{"change 0", "change 0"}));
  EXPECT_EQ(group->Value(), 0);
  group->SetValue(7);
  EXPECT_EQ(group->Value(), 0);
}

TEST_F(GroupBoxTest, TheTabKeyEntersTheGroupsAtTheirButtons) {
  // The panel starts with the focus. Each Tab then records the screen's active control: the radio
  // group is entered at its checked button 1, the check group at each of its buttons, and the
  // fourth Tab wraps back to the panel.
  auto* first = new vcl::testing::TTestPanel(form_, form_, Bounds(250, 10, 20, 20));
  first->SetTabStop(true);
  auto* radios = Group<TZKTRadioGroup>(Bounds(10, 10, 200, 80), 3);
  auto* checks = Group<TZKTCheckGroup>(Bounds(10, 100, 200, 80), 2);
  radios->SetItemIndex(1);
  first->SetFocus();
  Pump();
  std::vector<vcl::TControl*> visited;
  for (int i = 0; i < 4; ++i) {
    Input().Key(vcl::VK_TAB);
    Pump();
    visited.push_back(vcl::Screen->ActiveControl());
  }
  EXPECT_EQ(visited, (std::vector<vcl::TControl*>{radios->Buttons()[1], checks->Buttons()[0],
                                                  checks->Buttons()[1], first}));
}

TEST_F(GroupBoxTest, GroupsWithNothingChosenPassTheFocusOnWithoutGoingRound) {
  // Both groups have nothing chosen, so neither has a checked button to take the focus. If each
  // passed it to the next, the focus would circle between them.
  auto* first = Group<TZKTRadioGroup>(Bounds(10, 10, 200, 80), 2);
  auto* second = Group<TZKTRadioGroup>(Bounds(10, 100, 200, 80), 2);
  for (TZKTRadioGroup* group : {first, second}) {
    group->SetItemIndex(-1);
    group->SetTabStop(true);
  }
  // With nothing else to go to, the group the focus reached keeps it instead of handing it
  // round the two for ever.
  first->SetFocus();
  Pump();
  EXPECT_TRUE(first->Focused());
  // A stop after them takes the focus, past every group that would only pass it on.
  auto* last = new vcl::testing::TTestPanel(form_, form_, Bounds(250, 10, 20, 20));
  last->SetTabStop(true);
  last->SetFocus();
  Pump();
  Input().Key(vcl::VK_TAB);
  Pump();
  EXPECT_EQ(vcl::Screen->ActiveControl(), last);
}

TEST_F(GroupBoxTest, GroupsReadFromAFormShowTheirStoredChoice) {
  // read streams the text form into the given root, which is how a stored form would be loaded.
  auto read = [](vcl::TComponent& root, const std::string& text) {
    vcl::ReadComponentForm({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, &root);
  };
  TZKTRadioGroup radios(nullptr);
  // ItemIndex and Columns come before the items in the text, yet the index is still applied once
  // the items exist, and 40 columns is still clamped to 32.
  read(radios,
       "object Radios: TZKTRadioGroup\n"
       "  ItemIndex = 2\n"
       "  Columns = 40\n"
       "  Items.Strings = (\n"
       "    'One'\n"
       "    'Two'\n"
       "    'Three')\n"
       "end\n");
  ASSERT_EQ(radios.Buttons().size(), 3u);
  EXPECT_EQ(radios.ItemIndex(), 2);
  EXPECT_TRUE(radios.Buttons()[2]->GetChecked());
  EXPECT_EQ(radios.Columns(), 32);
  TZKTCheckGroup checks(nullptr);
  // A Value of 5 stored before the items still checks items 0 and 2 once they are read.
  read(checks,
       "object Checks: TZKTCheckGroup\n"
       "  Value = 5\n"
       "  Items.Strings = (\n"
       "    'One'\n"
       "    'Two'\n"
       "    'Three')\n"
       "end\n");
  EXPECT_TRUE(checks.GetItemCheck(0));
  EXPECT_FALSE(checks.GetItemCheck(1));
  EXPECT_TRUE(checks.GetItemCheck(2));
  EXPECT_EQ(checks.Value(), 5);
}

TEST_F(GroupBoxTest, TheGroupHearsItsButtonsKeysAndMouse) {
  auto* radios = Group<TZKTRadioGroup>(Bounds(10, 10, 200, 80), 3);
  std::vector<std::string> heard;
  vcl::TObject* upSender = nullptr;
  vcl::TPoint upAt;
  // Mouse events on a button reach the group's handler with the button as sender and the point
  // turned into the group's coordinates.
  radios->OnMouseUp = [&](vcl::TObject* sender, vcl::TMouseButton, vcl::TShiftState, int x, int y) {
    upSender = sender;
    upAt = {x, y};
  };
  radios->OnKeyDown = [&](vcl::TObject*, uint16_t& key, vcl::TShiftState) {
    heard.push_back("down " + std::to_string(key));
  };
  TZKTButtonControl* second = radios->Buttons()[1];
  ClickOn(second, 5, 6);
  EXPECT_EQ(upSender, second) << "the button is the sender";
  EXPECT_EQ(upAt, second->ClientToParent({5, 6})) << "at the group's coordinates";
  // F24 is sent to the focused button 1 and reaches the group's OnKeyDown with its key code.
  Input().Key(vcl::VK_F24);
  Pump();
  EXPECT_EQ(heard, (std::vector<std::string>{"down " + std::to_string(vcl::VK_F24)}));

  auto* checks = Group<TZKTCheckGroup>(Bounds(10, 100, 200, 80), 2);
  std::u16string typed;
  checks->OnKeyPress = [&](vcl::TObject*, char16_t& key) { typed += key; };
  // The group is read-only, so the space that would toggle button 0 never reaches OnKeyPress and
  // Value stays 0, while an ordinary letter still gets through.
  checks->SetReadOnly(true);
  checks->Buttons()[0]->SetFocus();
  Pump();
  Input().Type(vcl::VK_SPACE, u' ');
  Input().Type('X', u'x');
  Pump();
  EXPECT_EQ(typed, u"x") << "space is dropped while the group cannot change";
  EXPECT_EQ(checks->Value(), 0);
}

TEST_F(GroupBoxTest, AutoSizeFitsTheRowsOfAFixedItemHeight) {
  // With a fixed item height of 20 and AutoSize on, the 50-pixel height gives way to one computed
  // from the four rows.
  auto* group = Group<TZKTRadioGroup>(Bounds(10, 10, 200, 50), 4);
  group->SetItemHeight(20);
  group->SetAutoSize(true);
  Pump();
  // The caption band, the frame's bottom and one more pixel per row.
  EXPECT_EQ(group->Height(), group->CaptionHeight() + group->Bevel()->BevelExtend() + 4 * 21);
  // The size changes while Top stays put.
  EXPECT_EQ(group->Top(), 10);
  const auto& b = group->Buttons();
  EXPECT_EQ(b[1]->Top() - b[0]->Top(), 20);
  EXPECT_EQ(b[3]->Height(), 20);
}

TEST_F(GroupBoxTest, TheThemedFrameIsAnOutlineThatPalesWhenDisabled) {
  // The guard turns theming on only for this test and turns it off at scope exit, so the other
  // tests still paint unthemed frames.
  struct ThemeOn {
    ThemeOn() { vcl::ThemeServices().SetEnabled(true); }
    ~ThemeOn() { vcl::ThemeServices().SetEnabled(false); }
  } themeOn;
  auto* box = Add<TZKTGroupBox>(Bounds(10, 10, 80, 60), u"");
  // At row 40, halfway down the box, column 10 is its left edge and column 50 lies well inside it.
  auto frameAndInside = [&] {
    const auto shot = Capture(*form_);
    // The middle of the left side, and a point well inside.
    return std::pair{vcl::PixelToRGB(shot->ScanLine(40)[10]),
                     vcl::PixelToRGB(shot->ScanLine(40)[50])};
  };
  const auto [frame, inside] = frameAndInside();
  EXPECT_EQ(inside, vcl::ColorToRGB(vcl::clBtnFace)) << "the control's own colour inside";
  EXPECT_NE(frame, inside);
  box->SetEnabled(false);
  const auto [paleFrame, paleInside] = frameAndInside();
  EXPECT_EQ(paleInside, inside);
  auto sum = [](vcl::TColor c) {
    return vcl::GetRValue(c) + vcl::GetGValue(c) + vcl::GetBValue(c);
  };
  // Disabling leaves the inside unchanged but makes the frame's colour lighter, a higher sum of
  // red, green and blue.
  EXPECT_GT(sum(paleFrame), sum(frame));
}

TEST_F(GroupBoxTest, CaptionAcceleratorsFocusInsideTheGroups) {
  // The outside panel holds the focus first, so each accelerator must move the focus into a group.
  auto* outside = new vcl::testing::TTestPanel(form_, form_, Bounds(300, 10, 20, 20));
  outside->SetTabStop(true);
  auto* box = Add<TZKTGroupBox>(Bounds(10, 10, 120, 60), u"&Frame");
  auto* inner = new vcl::testing::TTestPanel(form_, box, Bounds(10, 20, 20, 20));
  inner->SetTabStop(true);
  auto* radios = Group<TZKTRadioGroup>(Bounds(10, 80, 200, 90), 3);
  radios->SetCaption(u"&Choose");
  radios->SetItemIndex(2);
  outside->SetFocus();
  Pump();
  // The F of "&Frame" focuses the first tab stop inside the plain group box, the inner panel.
  Input().Type('F', u'f');
  Pump();
  EXPECT_TRUE(inner->Focused());
  // The C of "&Choose" focuses the radio group's checked button 2 without changing the choice.
  Input().Type('C', u'c');
  Pump();
  EXPECT_TRUE(radios->Buttons()[2]->Focused());
  EXPECT_EQ(radios->ItemIndex(), 2);
}

}  // namespace
}  // namespace zkt::testing
