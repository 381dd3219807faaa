// The edit actions on a form: links enabled after the focused edit's state at each idle moment
// (paste only while the clipboard holds text), a linked button and menu item running their
// action on the focused edit, the shared context menu, and links that go away first.

#include <string>

#include "controls/tests/edit_test_support.h"
#include "controls/zkt_edit_actions.h"
#include "controls/zkt_speed_button.h"
#include "platform/ui/application.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/popup_menu.h"

namespace zkt::testing {
namespace {

using vcl::String;

class EditActionsTest : public EditTest {
 protected:
  EditActionsTest() {
    actions_ = new TZKTEditActions(form_);
    paste_ = new TZKTSpeedButton(form_);
    paste_->SetParent(form_);
    paste_->SetBounds(200, 10, 24, 24);
    actions_->SetButton(eaPaste, paste_);
    undo_ = new vcl::TMenuItem(form_);
    actions_->SetItem(eaUndo, undo_);
    vcl::Clipboard()->Clear();
  }
  // One idle moment of the loop.
  void Idle() {
    Pump();
    vcl::Application->HandleMessage();
  }
  std::string States() {
    std::string states;
    for (int i = 0; i < kEditActionCount; ++i)
      states += actions_->CanExecute(static_cast<TZKTEditAction>(i)) ? '+' : '-';
    return states;
  }

  TZKTEditActions* actions_ = nullptr;
  TZKTSpeedButton* paste_ = nullptr;
  vcl::TMenuItem* undo_ = nullptr;
};

TEST_F(EditActionsTest, PasteIsEnabledOnlyWhileTheClipboardHoldsText) {
  Start(u"abc", 1);
  Idle();
  EXPECT_FALSE(paste_->Enabled());
  vcl::Clipboard()->SetAsText(u"xyz");
  Idle();
  EXPECT_TRUE(paste_->Enabled());
  const vcl::TPoint p = paste_->ClientToScreen({12, 12});
  Input().Click(p.X, p.Y);
  Pump();
  EXPECT_EQ(edit_->Text(), u"xyzabc");  // pasted at the caret of the focused edit
  vcl::Clipboard()->Clear();
  Idle();
  EXPECT_FALSE(paste_->Enabled());
}

TEST_F(EditActionsTest, TheStatesFollowTheFocusedEditAndNoEditDisablesAll) {
  // Cut, copy, paste, delete, undo, redo, select all.
  Start(u"abc", 1);
  EXPECT_EQ(States(), "------+");
  edit_->SetSelection(1, 2);
  EXPECT_EQ(States(), "++-+--+");
  Type(u"x");
  EXPECT_EQ(States(), "----+-+");
  Idle();
  EXPECT_TRUE(undo_->Enabled());
  undo_->Click();
  EXPECT_EQ(edit_->Text(), u"abc");
  EXPECT_EQ(States(), "++-+-++");  // the undone selection is back, and redo
  edit_->SetReadOnly(true);
  EXPECT_EQ(States(), "-+----+");
  edit_->SetPasswordChar(u'*');
  EXPECT_EQ(States(), "------+");
  auto* other = new vcl::testing::TTestButton(form_, form_, vcl::Rect(10, 200, 80, 220));
  other->SetFocus();
  Idle();
  EXPECT_EQ(States(), "-------");
  EXPECT_FALSE(undo_->Enabled());
}

TEST_F(EditActionsTest, TheFormsEditsShareTheMenuUnlessTheyHaveTheirOwn) {
  auto* own = new vcl::TPopupMenu(form_);
  auto* second = Make(vcl::Rect(10, 60, 130, 81));
  second->SetPopupMenu(own);
  Idle();
  EXPECT_EQ(edit_->PopupMenu(), actions_->PopupMenu());
  EXPECT_EQ(second->PopupMenu(), own);
  delete actions_;  // the edits let go of the shared menu
  EXPECT_EQ(edit_->PopupMenu(), nullptr);
  Idle();
}

TEST_F(EditActionsTest, ALinkThatGoesFirstIsForgottenAndItsShortcutWasGiven) {
  EXPECT_EQ(undo_->ShortCut(), vcl::scCtrl | u'Z');
  delete paste_;
  delete undo_;
  EXPECT_EQ(actions_->Button(eaPaste), nullptr);
  EXPECT_EQ(actions_->Item(eaUndo), nullptr);
  vcl::Clipboard()->SetAsText(u"x");
  Idle();  // refreshing touches nothing freed
}

}  // namespace
}  // namespace zkt::testing
