// Entries of the window menu's own component, driven by Alt+Space and keys: where they go,
// what choosing one does, and the menu as it was once the component goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/zkt_sys_menu.h"
#include "platform/base/ustring.h"
#include "platform/ui/frame/system_menu.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/tests/ui_test_support.h"

namespace zkt {
namespace {

using vcl::Application;

// Each test creates a main form first and then a second, sizeable form that is shown and whose
// window menu the tests open.
class SysMenuTest : public vcl::testing::UiTest {
 protected:
  SysMenuTest() {
    Application->CreateForm(main_);
    Application->CreateForm(form_);
    form_->SetBorderStyle(vcl::bsSizeable);
    form_->SetBoundsRect(vcl::Bounds(100, 100, 300, 200));
    form_->Show();
    Pump();
  }

  // Goes in last, outermost, before each opening: it sees the menu as every hook has left it.
  void WatchTheMenu() {
    // The earlier watcher is removed first, so only one is active and each opening adds exactly
    // one entry to menus_.
    if (watch_ != 0) form_->RemoveWindowHook(watch_);
    watch_ = form_->AddWindowHook([this](vcl::TMessage& m, const vcl::TWndMethod& next) {
      next(m);
      // Only the popup marked as the window menu is recorded. WParam carries its root item, and
      // hidden entries are left out.
      if (m.Msg != vcl::WM_INITMENUPOPUP || m.LParam != vcl::kWindowMenuMark) return;
      const auto& root = *reinterpret_cast<const vcl::TMenuItem*>(m.WParam);
      std::vector<std::string> shown;
      for (int i = 0; i < root.Count(); ++i)
        if (root.Items(i)->Visible()) shown.push_back(vcl::StringToUtf8(root.Items(i)->Caption()));
      menus_.push_back(shown);
    });
  }

  void OpenWindowMenu() {
    Input().KeyDown(vcl::VK_MENU);
    Input().Type(vcl::VK_SPACE, u' ');
    Input().KeyUp(vcl::VK_MENU);
  }
  // Opens the window menu, types key and notes the menu's entries.
  std::vector<std::string> Choose(char16_t key) {
    WatchTheMenu();
    OpenWindowMenu();
    // A key of 0 closes the menu with Escape and chooses nothing. A letter is typed with its
    // upper-case virtual key, so 't' is sent with 'T'.
    if (key == 0)
      Input().Key(vcl::VK_ESCAPE);
    else
      Input().Type(static_cast<uint16_t>(key - u'a' + u'A'), key);
    Pump();
    // Gives the latest recorded menu, or an empty list if no window menu opened.
    return menus_.empty() ? std::vector<std::string>{} : menus_.back();
  }

  // The accelerators are 'a' and 't'. Clicks are recorded by index, and the separator counts, so
  // choosing "Abou&t the window" records 2.
  TZKTSysMenu* AddSysMenu(int position) {
    auto* menu = new TZKTSysMenu(form_);
    menu->Items()->Add(u"&Always on top");
    menu->Items()->Add(u"-");
    menu->Items()->Add(u"Abou&t the window");
    menu->SetPosition(position);
    menu->HookWindow();
    menu->OnItemClick = [this](vcl::TObject*, int index) { clicked_.push_back(index); };
    return menu;
  }

  vcl::TForm* main_ = nullptr;
  vcl::TForm* form_ = nullptr;
  vcl::TWindowHookId watch_ = 0;
  std::vector<std::vector<std::string>> menus_;
  std::vector<int> clicked_;
};

TEST_F(SysMenuTest, EntriesGoWherePositionSaysAndAKeyChoosesOne) {
  const std::vector<std::string> before = Choose(0);
  ASSERT_FALSE(before.empty());
  struct Case {
    int position;
    size_t firstAt;
  } cases[] = {{0, 0}, {2, 2}, {-1, before.size()}, {99, before.size()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    TZKTSysMenu* menu = AddSysMenu(c.position);
    const std::vector<std::string> shown = Choose(u't');
    ASSERT_EQ(shown.size(), before.size() + 3);
    EXPECT_EQ(shown[c.firstAt], "&Always on top");
    EXPECT_EQ(shown[c.firstAt + 1], "-");
    EXPECT_EQ(shown[c.firstAt + 2], "Abou&t the window");
    EXPECT_EQ(clicked_, std::vector<int>{2});
    clicked_.clear();
    delete menu;
  }
  // The built-in entries still work beside ours.
  AddSysMenu(0);
  // 'x' must reach the built-in entry that maximizes the form, and no click may reach the
  // component.
  Choose(u'x');
  EXPECT_EQ(form_->WindowState(), vcl::wsMaximized);
  EXPECT_TRUE(clicked_.empty());
}

TEST_F(SysMenuTest, TheMenuIsAsBeforeOnceTheComponentGoesOrIsDisabled) {
  const std::vector<std::string> before = Choose(0);
  TZKTSysMenu* menu = AddSysMenu(1);
  EXPECT_NE(Choose(0), before);
  menu->SetEnabled(false);
  // While disabled, the component's entries are gone from the menu and 't' reaches no handler.
  EXPECT_EQ(Choose(u't'), before);
  EXPECT_TRUE(clicked_.empty());
  Pump();
  menu->SetEnabled(true);
  EXPECT_NE(Choose(0), before);
  delete menu;
  EXPECT_EQ(Choose(0), before);
}

TEST_F(SysMenuTest, AHandlerMayFreeItsComponent) {
  TZKTSysMenu* menu = AddSysMenu(-1);
  // The handler reaches the component through the address of the test's pointer. It deletes the
  // component and nulls that pointer, so the test can see the handler ran.
  menu->OnItemClick = [slot = &menu](vcl::TObject*, int) {
    TZKTSysMenu** const freed = slot;  // the handler goes with the component
    delete *freed;
    *freed = nullptr;
  };
  const std::vector<std::string> with = Choose(u'a');
  EXPECT_EQ(menu, nullptr);
  // After the component is freed, the menu is short by the three entries it added.
  EXPECT_EQ(Choose(0).size(), with.size() - 3);
}

}  // namespace
}  // namespace zkt
