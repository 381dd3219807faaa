/*
 * Tests the main menu on a real form by driving synthetic input. The fixture builds a bar of three
 * shown items and one hidden item, and each item counts its clicks under its caption without the
 * hotkey marker. Tests send mouse and key input at computed bar positions and compare the counts.
 * They cover the band's room above the client area, navigation by keys and mouse, Alt and F10,
 * shortcuts taking precedence over the focused control, and the band following the menu's deletion
 * and growth.
 */
#include "platform/ui/menus/main_menu.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/ui/menus/menu_layout.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

// A sizeable form with the bar "&File" (New, Exit), "&Edit" (Copy), "&Help" (no items) and
// a hidden "&Secret".
class MainMenuTest : public testing::UiTest {
 protected:
  MainMenuTest() {
    Application->CreateForm(form_);
    form_->SetBoundsRect(Rect(100, 100, 500, 400));
    menu_ = new TMainMenu(form_);
    TMenuItem* file = Add(menu_->Items(), u"&File");
    Add(file, u"&New")->SetShortCut(scCtrl | 'N');
    Add(file, u"E&xit");
    Add(Add(menu_->Items(), u"&Edit"), u"&Copy");
    Add(menu_->Items(), u"&Help");
    // Being hidden, this item must be skipped when Left wraps from File, so that case lands on
    // Help.
    Add(menu_->Items(), u"&Secret")->SetVisible(false);
    form_->Show();
    // Pumping handles the queued show and size messages before any test reads geometry.
    Pump();
  }

  TMenuItem* Add(TMenuItem* parent, const String& caption) {
    auto* item = new TMenuItem(form_);
    item->SetCaption(caption);
    // The caption is captured by value because the handler outlives this call; "E&xit" counts as
    // "Exit".
    item->OnClick = [this, caption](TObject*) { ++clicks_[StringToUtf8(StripHotkey(caption))]; };
    parent->Add(item);
    return item;
  }

  // The screen centre of a bar item: the band lies right above the client area.
  TPoint BarItemCentre(int index) const {
    const TPoint client = form_->ClientOrigin();
    const int width = form_->ClientWidth();
    const TMenuBarLayout layout(*menu_->Items(), width);
    const TRect r = layout.ItemRect(index);
    // The band is measured at the current client width. With client Y 150, band height 20 and an
    // item spanning 0 to 20, the centre Y is 150 - 20 + 10 = 140.
    return {client.X + (r.Left + r.Right) / 2, client.Y - layout.Height() + (r.Top + r.Bottom) / 2};
  }

  void ClickBar(int index) {
    const TPoint p = BarItemCentre(index);
    Input().Click(p.X, p.Y);
  }

  TForm* form_ = nullptr;
  TMainMenu* menu_ = nullptr;
  std::map<std::string, int> clicks_;
};

TEST_F(MainMenuTest, TheBandTakesRoomOnlyWhileTheFormHasTheMenu) {
  const TPoint without = form_->ClientOrigin();
  form_->SetMenu(menu_);
  Pump();
  EXPECT_EQ(form_->Menu(), menu_);
  // The client origin moves down by exactly the band height.
  EXPECT_EQ(form_->ClientOrigin().Y, without.Y + menu_->Height(form_->ClientWidth()));
  // The band belongs to the form's own window, so bar clicks reach the form.
  EXPECT_EQ(TWindowSystem::Current().WindowFromPoint(BarItemCentre(0)), form_->Handle());

  form_->SetMenu(nullptr);
  Pump();
  EXPECT_EQ(form_->ClientOrigin(), without);
  // Taking the menu off the form also clears the menu's link back to it.
  EXPECT_EQ(menu_->Form(), nullptr);
}

TEST_F(MainMenuTest, ChoosingFromTheBarByMouseAndKeys) {
  form_->SetMenu(menu_);
  Pump();
  const struct {
    const char* Name;
    int BarItem;
    std::vector<uint16_t> Keys;
    std::map<std::string, int> Clicks;
  } cases[] = {
      {"down and enter in the first menu", 0, {VK_DOWN, VK_RETURN}, {{"New", 1}}},
      {"right opens the next menu on its first item", 0, {VK_RIGHT, VK_RETURN}, {{"Copy", 1}}},
      {"left wraps to the last bar item, which has no menu",
       0,
       {VK_LEFT, VK_RETURN},
       {{"Help", 1}}},
      {"escape closes", 1, {VK_DOWN, VK_ESCAPE}, {}},
      {"a bar item without a menu is chosen by its click", 2, {}, {{"Help", 1}}},
  };
  for (const auto& c : cases) {
    clicks_.clear();
    // The click opens the bar item's menu, or chooses an item that has no menu.
    ClickBar(c.BarItem);
    for (uint16_t key : c.Keys) Input().Key(key);
    Pump();
    EXPECT_EQ(clicks_, c.Clicks) << c.Name;
    // Input a case left unread is dropped, so it cannot reach the next case.
    session_.Windows().Queue().RemoveInput();
  }
}

TEST_F(MainMenuTest, AltAndALetterOrF10OpenABarItem) {
  form_->SetMenu(menu_);
  Pump();
  Input().KeyDown(VK_MENU);
  Input().Type('E', u'e');
  Input().KeyUp(VK_MENU);
  // After Alt+E, Edit's menu is open on Copy.
  Input().Key(VK_RETURN);  // Copy is selected on opening
  Pump();
  EXPECT_EQ(clicks_, (std::map<std::string, int>{{"Copy", 1}}));

  clicks_.clear();
  Input().Key(VK_F10);  // opens File on New
  Input().Key(VK_DOWN);
  Input().Key(VK_RETURN);
  Pump();
  // Down moved the selection from New to Exit.
  EXPECT_EQ(clicks_, (std::map<std::string, int>{{"Exit", 1}}));

  clicks_.clear();
  Input().KeyDown(VK_MENU);
  // Help has no menu, so Alt+H clicks it at once without Enter.
  Input().Type('H', u'h');
  Input().KeyUp(VK_MENU);
  Pump();
  EXPECT_EQ(clicks_, (std::map<std::string, int>{{"Help", 1}}));
}

TEST_F(MainMenuTest, AltAloneOpensTheFirstMenuAndAltAgainClosesIt) {
  form_->SetMenu(menu_);
  Pump();
  const struct {
    const char* Name;
    std::vector<std::pair<bool, uint16_t>> Keys;  // down?, key
    std::map<std::string, int> Clicks;
  } cases[] = {
      {"alone it opens File on New", {{true, VK_MENU}, {false, VK_MENU}}, {{"New", 1}}},
      {"pressed again it closes, and its release does not reopen",
       {{true, VK_MENU}, {false, VK_MENU}, {true, VK_MENU}, {false, VK_MENU}},
       {}},
      {"with another key between it is a modifier",
       {{true, VK_MENU}, {true, VK_SHIFT}, {false, VK_SHIFT}, {false, VK_MENU}},
       {}},
  };
  for (const auto& c : cases) {
    clicks_.clear();
    // Every case ends with Enter, which chooses New only while the menu is left open.
    for (const auto& [down, key] : c.Keys) down ? Input().KeyDown(key) : Input().KeyUp(key);
    Input().Key(VK_RETURN);
    Pump();
    EXPECT_EQ(clicks_, c.Clicks) << c.Name;
    session_.Windows().Queue().RemoveInput();
  }
}

TEST_F(MainMenuTest, AShortCutRunsItsItemInsteadOfReachingTheFocusedControl) {
  // The button holds the focus, so the test can see which keys reach it.
  auto* button = new testing::TTestButton(form_, form_, Rect(10, 10, 90, 40));
  std::vector<uint16_t> keys;
  button->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { keys.push_back(key); };
  form_->SetMenu(menu_);
  Pump();
  button->SetFocus();
  Input().KeyDown(VK_CONTROL);
  Input().Key('N');
  Input().KeyUp(VK_CONTROL);
  Input().Key('N');  // without Ctrl it is the button's
  Pump();
  EXPECT_EQ(clicks_, (std::map<std::string, int>{{"New", 1}}));
  // Ctrl itself and the plain N reach the button; Ctrl+N does not.
  EXPECT_EQ(keys, (std::vector<uint16_t>{VK_CONTROL, 'N'}));
}

TEST_F(MainMenuTest, AMenuThatGoesTakesItsBandAlong) {
  form_->SetMenu(menu_);
  Pump();
  // The height is read before the delete, because menu_ must not be used afterwards.
  const int bandHeight = menu_->Height(form_->ClientWidth());
  const TPoint with = form_->ClientOrigin();
  delete menu_;
  Pump();
  EXPECT_EQ(form_->Menu(), nullptr);
  EXPECT_EQ(form_->ClientOrigin().Y, with.Y - bandHeight);
}

TEST_F(MainMenuTest, AddingItemsThatWrapMakesTheBandTaller) {
  form_->SetMenu(menu_);
  // At 160 wide, three more captions have to wrap onto another row.
  form_->SetBounds(100, 100, 160, 200);
  Pump();
  const int oneRow = menu_->Height(form_->ClientWidth());
  for (const char16_t* caption : {u"&View", u"&Tools", u"&Window"}) Add(menu_->Items(), caption);
  Pump();
  EXPECT_GT(menu_->Height(form_->ClientWidth()), oneRow);
  // The taller band is counted in the native window's top inset, which the client origin follows.
  EXPECT_EQ(form_->ClientOrigin().Y - form_->Top(),
            TWindowSystem::Current().Find(form_->Handle())->Insets().Top);
}

}  // namespace
}  // namespace vcl
