// The combo box under the user's keys and pointer on the virtual clock: opening and closing
// with the keys, accepting and restoring, stepping a closed list, typing a prefix, pressing the
// button and dragging into the list, clicks elsewhere, handlers that free it, the list above
// the screen's foot, stored values and the closed combo's pixels.

#include <memory>
#include <string>
#include <vector>

#include "controls/tests/combo_test_support.h"
#include "controls/zkt_combo_box.h"
#include "controls/zkt_custom_edit.h"
#include "controls/zkt_drop_down_window.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt::testing {
namespace {

using vcl::String;

// Each test starts with a drop-down-list combo holding the focus and an unfocused button beside
// it.
class ComboBoxTest : public ComboInputTest {
 protected:
  ComboBoxTest() {
    form_ = ShowForm(vcl::Rect(100, 100, 500, 300));
    other_ = new vcl::testing::TTestButton(form_, form_, vcl::Rect(200, 10, 260, 30));
    combo_ = Make(csDropDownList);
    combo_->SetFocus();
    Pump();
  }

  // The named test font at height 8 fixes the line heights. LogEvents records select, change and
  // close-up events, the last marked accepted or cancelled.
  TZKTComboBox* Make(TZKTComboBoxStyle style) {
    auto* combo = new TZKTComboBox(form_);
    combo->SetParent(form_);
    combo->Font()->SetName(u"ZKT Box Test");
    combo->Font()->SetHeight(8);
    combo->SetStyle(style);
    combo->SetBounds(10, 10, 120, 23);
    for (const char16_t* line : {u"apple", u"banana", u"cherry", u"cocoa", u"coffee"})
      combo->Items()->Add(line);
    LogEvents(*combo);
    return combo;
  }

  void Move(vcl::TPoint p) {
    Input().MouseMove(p.X, p.Y);
    Pump();
  }

  TZKTComboBox* combo_ = nullptr;
};

// Each pair of keys opens and closes the list from index 1 with one Down in between. Accepting
// keeps the highlighted 2; Escape restores 1 and logs only the cancel.
TEST_F(ComboBoxTest, KeysOpenMoveAcceptAndEscapeRestores) {
  struct Case {
    const char* name;
    uint16_t open;
    bool openAlt;
    uint16_t close;
    bool closeAlt;
    int index;  // afterwards
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"F4 then Enter",
       kF4,
       false,
       vcl::VK_RETURN,
       false,
       2,
       {"select", "change", "closeup:accepted"}},
      {"Alt+Down then Alt+Up",
       vcl::VK_DOWN,
       true,
       vcl::VK_UP,
       true,
       2,
       {"select", "change", "closeup:accepted"}},
      {"F4 then F4", kF4, false, kF4, false, 2, {"select", "change", "closeup:accepted"}},
      {"Alt+Down then Escape", vcl::VK_DOWN, true, vcl::VK_ESCAPE, false, 1, {"closeup:cancelled"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for every case, since the previous case may have changed the value and the log.
    combo_->SetItemIndex(1);
    log_.clear();
    Key(c.open, c.openAlt);
    ASSERT_TRUE(combo_->DroppedDown());
    EXPECT_EQ(combo_->ListPart()->ItemIndex(), 1);  // the list opens on the value
    Key(vcl::VK_DOWN);
    EXPECT_EQ(combo_->ListPart()->ItemIndex(), 2);
    EXPECT_EQ(combo_->ItemIndex(), 1);  // only highlighted while open
    Key(c.close, c.closeAlt);
    EXPECT_FALSE(combo_->DroppedDown());
    EXPECT_EQ(combo_->ItemIndex(), c.index);
    EXPECT_EQ(combo_->Text(), combo_->Items()->Strings(c.index));
    EXPECT_EQ(log_, c.log);
  }
}

TEST_F(ComboBoxTest, TabAcceptsAndMovesOn) {
  other_->SetTabStop(true);
  Key(kF4);
  Key(vcl::VK_DOWN);
  Key(vcl::VK_TAB);
  EXPECT_FALSE(combo_->DroppedDown());
  EXPECT_EQ(combo_->ItemIndex(), 0);
  EXPECT_TRUE(other_->Focused());
}

TEST_F(ComboBoxTest, AClosedListComboStepsWithArrowsHomeAndEnd) {
  // Pairs of a key and the index that follows it. Down from no value gives 0; Down at the last
  // line stays at 4. None of these keys opens the list.
  const std::pair<uint16_t, int> steps[] = {{vcl::VK_DOWN, 0}, {vcl::VK_DOWN, 1},
                                            {vcl::VK_END, 4},  {vcl::VK_DOWN, 4},
                                            {vcl::VK_UP, 3},   {vcl::VK_HOME, 0}};
  for (const auto& [key, index] : steps) {
    Key(key);
    EXPECT_EQ(combo_->ItemIndex(), index);
    EXPECT_FALSE(combo_->DroppedDown());
  }
  EXPECT_EQ(combo_->Text(), u"apple");
}

// "co" reaches cocoa, the first line with that prefix, and "cof" reaches coffee. A 1000 ms pause
// resets the prefix, so "b" alone finds banana.
TEST_F(ComboBoxTest, TypingSelectsByPrefixAndAPauseStartsAgain) {
  Type(u"co");
  EXPECT_EQ(combo_->Text(), u"cocoa");
  Type(u"f");
  EXPECT_EQ(combo_->Text(), u"coffee");
  clock_.Advance(1000);
  Type(u"b");
  EXPECT_EQ(combo_->Text(), u"banana");
  // A key that extends no line starts a prefix of its own.
  Type(u"c");
  EXPECT_EQ(combo_->Text(), u"cherry");
}

TEST_F(ComboBoxTest, PressOnTheButtonDragIntoTheListAndReleaseSelects) {
  Move(ButtonCentre(*combo_));
  Input().MouseDown();
  Pump();
  ASSERT_TRUE(combo_->DroppedDown());
  Move(LinePoint(*combo_, 1));
  Move(LinePoint(*combo_, 3));
  EXPECT_EQ(combo_->ListPart()->ItemIndex(), 3);
  Input().MouseUp();
  Pump();
  EXPECT_FALSE(combo_->DroppedDown());
  EXPECT_EQ(combo_->Text(), u"cocoa");
  EXPECT_EQ(log_, (std::vector<std::string>{"select", "change", "closeup:accepted"}));
}

TEST_F(ComboBoxTest, AClickOpensAndASecondClickInTheListSelects) {
  Click(ButtonCentre(*combo_));
  // A release over the button itself does not count as a choice.
  ASSERT_TRUE(combo_->DroppedDown());  // released on the button, the list stays
  Click(LinePoint(*combo_, 4));
  EXPECT_FALSE(combo_->DroppedDown());
  EXPECT_EQ(combo_->ItemIndex(), 4);
}

TEST_F(ComboBoxTest, AClickElsewhereClosesWithoutAChangeAndGoesNowhere) {
  combo_->SetItemIndex(1);
  log_.clear();
  Click(ButtonCentre(*combo_));
  Move(LinePoint(*combo_, 3));
  const vcl::TPoint elsewhere = other_->ClientToScreen({5, 5});
  Click(elsewhere);
  EXPECT_FALSE(combo_->DroppedDown());
  EXPECT_EQ(combo_->ItemIndex(), 1);
  EXPECT_EQ(other_->Clicks, 0);
  EXPECT_EQ(log_, std::vector<std::string>{"closeup:cancelled"});
  // Once closed, the pointer reaches the other control again.
  Click(elsewhere);
  EXPECT_EQ(other_->Clicks, 1);
}

// Every path that closes the list gets the same handler, which deletes the combo inside OnCloseUp.
// A new combo is made for each path.
TEST_F(ComboBoxTest, AHandlerMayFreeTheComboWhenTheListCloses) {
  const std::pair<const char*, std::function<void()>> closings[] = {
      {"Enter", [this] { Key(vcl::VK_RETURN); }},
      {"Escape", [this] { Key(vcl::VK_ESCAPE); }},
      {"click elsewhere",
       [this] {
         Click(other_->ClientToScreen({5, 5}));
       }},
      {"click in the list", [this] { Click(LinePoint(*combo_, 2)); }},
  };
  for (const auto& [name, close] : closings) {
    SCOPED_TRACE(name);
    combo_ = Make(csDropDownList);
    combo_->SetFocus();
    combo_->OnCloseUp = [this](vcl::TObject* sender, bool) { delete sender; };
    vcl::TLiveness::TWatch alive = combo_->Watch();
    Key(kF4);
    ASSERT_TRUE(combo_->DroppedDown());
    close();
    EXPECT_FALSE(alive);
  }
  Click(other_->ClientToScreen({5, 5}));
  EXPECT_EQ(other_->Clicks, 1);  // nothing holds the pointer any more
}

// Normally the list's top meets the combo's bottom edge. With the form moved to 40 pixels above
// the screen's foot, the list opens above instead and its bottom meets the combo's top.
TEST_F(ComboBoxTest, TheListOpensAboveAtTheScreensFoot) {
  Key(kF4);
  EXPECT_FALSE(combo_->DropDownWindow()->OpenedAbove());
  EXPECT_EQ(combo_->DropDownWindow()->Top(), combo_->ClientToScreen({0, combo_->Height()}).Y);
  Key(vcl::VK_ESCAPE);
  const vcl::TRect screen = vcl::TWindowSystem::Current().ScreenRect();
  form_->SetBounds(100, screen.Bottom - 40, 400, 40);
  Pump();
  Key(kF4);
  ASSERT_TRUE(combo_->DroppedDown());
  EXPECT_TRUE(combo_->DropDownWindow()->OpenedAbove());
  EXPECT_EQ(combo_->DropDownWindow()->BoundsRect().Bottom, combo_->ClientToScreen({0, 0}).Y);
  // All five lines plus two pixels for the window's edges.
  EXPECT_EQ(combo_->DropDownWindow()->Height(), 5 * combo_->ListPart()->ItemHeight() + 2);
}

// Indexes run from 0 to Count−1, so 5 and −2 both raise. In a list combo, text matching no line
// clears both the index and the text.
TEST_F(ComboBoxTest, BadIndexesRaiseAndUnknownTextClearsAListCombo) {
  EXPECT_THROW(combo_->SetItemIndex(5), vcl::EListError);
  EXPECT_THROW(combo_->SetItemIndex(-2), vcl::EListError);
  try {
    combo_->SetItemIndex(7);
  } catch (const vcl::EListError& e) {
    EXPECT_EQ(e.Message(), u"List index out of bounds (7)");
  }
  combo_->SetItemIndex(2);
  combo_->SetText(u"durian");
  EXPECT_EQ(combo_->ItemIndex(), -1);
  EXPECT_EQ(combo_->Text(), u"");
  combo_->SetText(u"Banana");  // lines match whatever their case
  EXPECT_EQ(combo_->ItemIndex(), 1);
  // Deleting the shown line leaves no value.
  combo_->Items()->Delete(4);
  combo_->SetItemIndex(3);
  combo_->Items()->Clear();
  EXPECT_EQ(combo_->ItemIndex(), -1);
}

// The form is written to text and reloaded with "ItemIndex = 2" or "= 9". With five lines, 9 is
// clamped to the last one, 4. Both replacements are 13 characters, the length of the found line,
// so the offset stays valid.
TEST_F(ComboBoxTest, AStoredIndexWaitsForTheLinesAndClampsOnceLoaded) {
  delete other_;  // a test-only control that form files do not know
  combo_->SetName(u"Combo");
  combo_->SetItemIndex(2);
  form_->SetName(u"Stored");
  std::string text = vcl::StringToUtf8(vcl::ComponentToText(form_));
  const size_t at = text.find("ItemIndex = 2");
  ASSERT_NE(at, std::string::npos);
  for (const auto& [stored, expected] : {std::pair{"ItemIndex = 2", 2}, {"ItemIndex = 9", 4}}) {
    std::string variant = text;
    variant.replace(at, 13, stored);
    auto loaded = std::make_unique<vcl::TForm>(nullptr);
    vcl::ReadComponentForm(
        std::span(reinterpret_cast<const uint8_t*>(variant.data()), variant.size()), loaded.get());
    auto* back = dynamic_cast<TZKTComboBox*>(loaded->FindComponent(u"Combo"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ItemIndex(), expected);
    EXPECT_EQ(back->Text(), back->Items()->Strings(expected));
  }
}

// In the edit style, typing completes to the first match and selects the added part: "ch" gives
// cherry with "erry" selected. Typing over that selection leaves "chx" with no index. Down from no
// index gives apple.
TEST_F(ComboBoxTest, TheEditPartCompletesTypedTextAndStepsWithTheArrows) {
  delete combo_;
  combo_ = Make(csDropDown);
  combo_->SetFocus();
  Pump();
  ASSERT_TRUE(combo_->EditPart()->Focused());
  Type(u"ch");
  EXPECT_EQ(combo_->Text(), u"cherry");
  EXPECT_EQ(combo_->EditPart()->SelText(), u"erry");
  EXPECT_EQ(combo_->ItemIndex(), 2);
  Type(u"x");  // typing over the completion leaves text of its own
  EXPECT_EQ(combo_->Text(), u"chx");
  EXPECT_EQ(combo_->ItemIndex(), -1);
  Key(vcl::VK_DOWN);
  EXPECT_EQ(combo_->Text(), u"apple");
  Key(vcl::VK_DOWN, true);
  EXPECT_TRUE(combo_->DroppedDown());
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(combo_->Text(), u"apple");
}

// The simple style keeps its list as a child of the combo. F4 opens nothing, and a click on a line
// sets the value without any close-up event.
TEST_F(ComboBoxTest, ASimpleComboShowsItsListForGoodAndAClickedLineBecomesTheValue) {
  delete combo_;
  combo_ = Make(csSimple);
  combo_->SetBounds(10, 10, 120, 100);
  Pump();
  Key(kF4);
  EXPECT_FALSE(combo_->DroppedDown());  // nothing drops: the list is always there
  EXPECT_EQ(combo_->ListPart()->Parent(), combo_);
  Click(LinePoint(*combo_, 3));
  EXPECT_EQ(combo_->ItemIndex(), 3);
  EXPECT_EQ(combo_->Text(), u"cocoa");
  EXPECT_EQ(log_, (std::vector<std::string>{"select", "change"}));
}

// With AutoDropDown, typing opens the list but only moves the highlight; the value stays −1 until
// Enter accepts banana.
TEST_F(ComboBoxTest, TypingWithAutoDropDownOpensTheListAndOnlyHighlights) {
  combo_->SetAutoDropDown(true);
  Type(u"b");
  ASSERT_TRUE(combo_->DroppedDown());
  EXPECT_EQ(combo_->ListPart()->ItemIndex(), 1);
  EXPECT_EQ(combo_->ItemIndex(), -1);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(combo_->Text(), u"banana");
  // Typed into the open list, a prefix only highlights too: Escape leaves the value as it was.
  log_.clear();
  Key(kF4);
  Type(u"c");
  EXPECT_EQ(combo_->ListPart()->ItemIndex(), 2);
  Key(vcl::VK_ESCAPE);
  EXPECT_FALSE(combo_->DroppedDown());
  EXPECT_EQ(combo_->Text(), u"banana");
  EXPECT_EQ(log_, std::vector<std::string>{"closeup:cancelled"});
}

TEST_F(ComboBoxTest, TheOwnerDrawsAndMeasuresTheOpenListsLines) {
  std::vector<int> drawn;
  combo_->OnMeasureItem = [](vcl::TWinControl*, int index, int& height) {
    height = index == 0 ? 20 : 12;
  };
  combo_->OnDrawItem = [&](vcl::TWinControl* sender, int index, const vcl::TRect& rect,
                           vcl::TOwnerDrawState) {
    EXPECT_EQ(sender, combo_);
    EXPECT_EQ(rect.Height(), index == 0 ? 20 : 12);
    drawn.push_back(index);
  };
  Key(kF4);
  Pump();
  // Five lines of 20 and 12 pixels show in full: the window is as high as they are.
  ASSERT_GE(drawn.size(), 5u);
  EXPECT_EQ(std::vector<int>(drawn.begin(), drawn.begin() + 5), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(combo_->DropDownWindow()->Height(), 20 + 4 * 12 + 2);
  Click(LinePoint(*combo_, 0));
  EXPECT_EQ(combo_->ItemIndex(), 0);
}

// Written from the design: the lowered frame (shadow and dark shadow above and left, highlight
// below and right, the inner right and bottom lines left to the field), the empty field, and the
// classic raised button, 17 pixels wide, with the down arrow centred on its face.
TEST_F(ComboBoxTest, AClosedComboShowsItsFieldAndTheClassicButton) {
  // Focus moves away so the combo is captured unfocused, at 34 × 15.
  other_->SetFocus();
  combo_->SetBounds(10, 10, 34, 15);
  const auto bitmap = Capture(*combo_);
  const vcl::testing::Grid expected = {
      "sssssssssssssssssssssssssssssssssh", "sddddddddddddddddddddddddddddddddh",
      "sd.............lllllllllllllllld.h", "sd.............lhhhhhhhhhhhhhhsd.h",
      "sd.............lhfffffffffffffsd.h", "sd.............lhfff#######fffsd.h",
      "sd.............lhffff#####ffffsd.h", "sd.............lhfffff###fffffsd.h",
      "sd.............lhffffff#ffffffsd.h", "sd.............lhfffffffffffffsd.h",
      "sd.............lhfffffffffffffsd.h", "sd.............lsssssssssssssssd.h",
      "sd.............ddddddddddddddddd.h", "sd...............................h",
      "hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh",
  };
  // System colours are resolved to RGB because the captured pixels hold plain colours.
  const vcl::testing::Legend colours = {
      {'s', vcl::ColorToRGB(vcl::clBtnShadow)},  {'h', vcl::ColorToRGB(vcl::clBtnHighlight)},
      {'d', vcl::ColorToRGB(vcl::cl3DDkShadow)}, {'l', vcl::ColorToRGB(vcl::cl3DLight)},
      {'f', vcl::ColorToRGB(vcl::clBtnFace)},    {'#', vcl::ColorToRGB(vcl::clBtnText)},
      {'.', vcl::ColorToRGB(vcl::clWindow)}};
  EXPECT_TRUE(vcl::testing::MatchesGrid(*bitmap, 0, 0, expected, colours));
}

}  // namespace
}  // namespace zkt::testing
