// The tool button through real input: a plain one clicks, a drop-down one opens its menu below
// it from the arrow part and clicks from the rest, and forgets a menu that is freed.

#include "platform/ui/std_controls/tool_button.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/tests/ui_test_support.h"

namespace vcl::testing {
namespace {

class ToolButtonTest : public UiTest {
 protected:
  void SetUp() override {
    form_ = ShowForm(Rect(0, 0, 300, 200));
    button_ = new TToolButton(form_);
    button_->SetParent(form_);
    button_->SetBounds(10, 10, 60, 22);
    button_->SetCaption(u"Open");
    button_->OnClick = [this](TObject*) { ++clicks_; };
    menu_ = std::make_unique<TPopupMenu>(nullptr);
    auto* item = new TMenuItem(menu_.get());
    item->SetCaption(u"&Recent");
    item->OnClick = [this](TObject*) { ++chosen_; };
    menu_->Items()->Add(item);
    menu_->OnPopup = [this](TObject*) { ++opened_; };
    Pump();
  }
  // A click apart from the last, so no two make a double click.
  void ClickAt(int x, int y) {
    clock_.Advance(1000);
    const TPoint p = button_->ClientToScreen({x, y});
    Input().Click(p.X, p.Y);
    Pump();
  }
  // Chooses the first item once the menu is open.
  void ChooseWhenOpen() {
    session_.Backend().OnWait = [this](int) {
      if (++waits_ > 1000) throw EInvalidOperation(u"The menu never closed");
      if (TMenuTracker::Active() == nullptr) return;
      EXPECT_TRUE(button_->Dropped());
      Input().Key(VK_DOWN);
      Input().Key(VK_RETURN);
      session_.Backend().OnWait = nullptr;
    };
  }

  TForm* form_ = nullptr;
  TToolButton* button_ = nullptr;
  std::unique_ptr<TPopupMenu> menu_;
  int clicks_ = 0;
  int chosen_ = 0;
  int opened_ = 0;
};

TEST_F(ToolButtonTest, TheArrowPartOpensTheMenuBelowAndTheRestClicks) {
  button_->SetDropdownMenu(menu_.get());
  ClickAt(30, 10);
  EXPECT_EQ(clicks_, 1) << "a plain button only clicks";
  EXPECT_EQ(opened_, 0);
  button_->SetStyle(tbsDropDown);
  ChooseWhenOpen();
  ClickAt(60 - TToolButton::kArrowWidth, 10);
  EXPECT_EQ(opened_, 1);
  EXPECT_EQ(chosen_, 1);
  EXPECT_EQ(clicks_, 1) << "the press that opened the menu clicks nothing";
  EXPECT_EQ(menu_->PopupPoint(), button_->ClientToScreen({0, 22}));
  EXPECT_FALSE(button_->Dropped());
  EXPECT_FALSE(button_->Down());
  ClickAt(60 - TToolButton::kArrowWidth - 1, 10);
  EXPECT_EQ(clicks_, 2);
  EXPECT_EQ(opened_, 1);
}

TEST_F(ToolButtonTest, AFreedMenuIsForgotten) {
  button_->SetStyle(tbsDropDown);
  button_->SetDropdownMenu(menu_.get());
  menu_.reset();
  EXPECT_EQ(button_->DropdownMenu(), nullptr);
  EXPECT_FALSE(button_->CheckMenuDropdown());
  ClickAt(55, 10);
  EXPECT_EQ(clicks_, 1) << "without a menu the arrow clicks as the rest does";
}

}  // namespace
}  // namespace vcl::testing
