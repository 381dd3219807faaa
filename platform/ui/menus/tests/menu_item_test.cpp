/*
 * Unit tests of the menu item tree without any windows. They cover radio groups, a single default
 * item per level, the order of auto-check and OnClick, parent links during tree edits, shortcut
 * dispatch through reachable items, and the shortcut text and hotkey helpers. Items are made
 * without an owner and handed to a parent by Add, so deleting from the tree is what frees them.
 */
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "platform/ui/menus/menu.h"
#include "platform/ui/messages.h"

namespace vcl {
namespace {

TMenuItem* AddItem(TMenuItem* parent, const String& caption) {
  auto* item = new TMenuItem(nullptr);
  item->SetCaption(caption);
  parent->Add(item);
  return item;
}

TEST(MenuItemTest, CheckingARadioItemUnchecksItsGroupOnly) {
  TMenu menu(nullptr);
  TMenuItem* root = menu.Items();
  TMenuItem* a = AddItem(root, u"A");
  TMenuItem* b = AddItem(root, u"B");
  TMenuItem* other = AddItem(root, u"Other group");
  TMenuItem* plain = AddItem(root, u"Plain check");
  for (TMenuItem* item : {a, b, other}) item->SetRadioItem(true);
  // In another group, so checking B leaves this one checked.
  other->SetGroupIndex(1);
  a->SetChecked(true);
  other->SetChecked(true);
  // A plain check item is outside every radio group and keeps its check.
  plain->SetChecked(true);

  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(other->Checked());
  EXPECT_TRUE(plain->Checked());

  // Joining the group with a check clears the group's old check.
  other->SetGroupIndex(0);
  EXPECT_FALSE(b->Checked());
  EXPECT_TRUE(other->Checked());
}

TEST(MenuItemTest, OneDefaultItemPerLevelAndAutoCheckBeforeOnClick) {
  TMenu menu(nullptr);
  TMenuItem* a = AddItem(menu.Items(), u"A");
  TMenuItem* b = AddItem(menu.Items(), u"B");
  a->SetDefault(true);
  // Setting a second default clears the first default on the same level.
  b->SetDefault(true);
  EXPECT_FALSE(a->Default());
  EXPECT_TRUE(b->Default());

  bool checkedWhenClicked = false;
  a->SetAutoCheck(true);
  a->OnClick = [&](TObject*) { checkedWhenClicked = a->Checked(); };
  // AutoCheck flips the check before OnClick runs, so the handler sees it checked; the second
  // click flips it back.
  a->Click();
  EXPECT_TRUE(checkedWhenClicked);
  a->Click();
  EXPECT_FALSE(a->Checked());
}

TEST(MenuItemTest, TreeEditsKeepParentsRightAndFreeChildren) {
  TMenu menu(nullptr);
  TMenuItem* file = AddItem(menu.Items(), u"&File");
  TMenuItem* open = AddItem(file, u"&Open");
  AddItem(file, u"-");
  TMenuItem* recent = AddItem(file, u"Recent");
  AddItem(recent, u"one.txt");

  EXPECT_EQ(open->Parent(), file);
  EXPECT_EQ(open->GetParentMenu(), &menu);
  // Find ignores case and the hotkey marker: "open" finds "&Open".
  EXPECT_EQ(file->Find(u"open"), open);
  // The separator holds index 1, so Recent is at 2.
  EXPECT_EQ(recent->MenuIndex(), 2);
  // File has three items, so index 3 is out of range.
  EXPECT_THROW(file->Items(3), EListError);
  // Adding an ancestor under its descendant, or an item under itself, would form a cycle and is
  // refused.
  EXPECT_THROW(open->Add(file), EInvalidOperation);
  EXPECT_THROW(file->Add(file), EInvalidOperation);

  // Moving an item takes it out of its old parent.
  menu.Items()->Insert(0, open);
  EXPECT_EQ(file->Count(), 2);
  EXPECT_EQ(menu.Items()->Items(0), open);

  // Deleting an item unlinks it from its parent: the root goes from two items to one.
  delete open;
  EXPECT_EQ(menu.Items()->Count(), 1);
  file->Delete(1);  // frees "Recent" and its item (the sanitizer watches)
  EXPECT_EQ(file->Count(), 1);
  // Once Recent is gone, only the separator is left.
  EXPECT_TRUE(file->HasVisibleItems() == false) << "a separator alone shows nothing";
}

TEST(MenuItemTest, ShortCutsDispatchOnlyWhenReachable) {
  TMenu menu(nullptr);
  TMenuItem* edit = AddItem(menu.Items(), u"Edit");
  TMenuItem* copy = AddItem(edit, u"Copy");
  // ShortCut('C', {ssCtrl}) equals scCtrl | 'C'.
  copy->SetShortCut(ShortCut('C', TShiftState{ssCtrl}));
  int clicks = 0;
  copy->OnClick = [&](TObject*) { ++clicks; };

  EXPECT_EQ(menu.FindItemByShortCut(scCtrl | 'C'), copy);
  EXPECT_TRUE(menu.DispatchShortCut(scCtrl | 'C'));
  EXPECT_FALSE(menu.DispatchShortCut(scCtrl | 'V'));
  edit->SetEnabled(false);
  // A disabled parent makes its child unreachable, so the click count stays at 1.
  EXPECT_FALSE(menu.DispatchShortCut(scCtrl | 'C'));
  EXPECT_EQ(clicks, 1);
}

TEST(ShortCutTest, TextAndBack) {
  const struct {
    TShortCut ShortCut;
    const char16_t* Text;
  } cases[] = {
      {scCtrl | 'S', u"Ctrl+S"}, {scShift | scCtrl | (VK_F1 + 4), u"Shift+Ctrl+F5"},
      {VK_DELETE, u"Del"},       {scAlt | VK_RETURN, u"Alt+Enter"},
      {VK_F12, u"F12"},          {scCtrl | (VK_NUMPAD0 + 3), u"Ctrl+Num 3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortCutToText(c.ShortCut), c.Text);
    // Each case has to survive the trip from value to text and back.
    EXPECT_EQ(TextToShortCut(c.Text), c.ShortCut) << StringToUtf8(c.Text);
  }
  EXPECT_EQ(TextToShortCut(u"ctrl+s"), scCtrl | 'S');
  EXPECT_EQ(TextToShortCut(u"Ctrl+"), scNone);
  // "Hyper+" is no known prefix, and no key is named "Hyper+Q".
  EXPECT_EQ(TextToShortCut(u"Hyper+Q"), scNone);
  EXPECT_EQ(ShortCutToText(scNone), u"");
}

TEST(ShortCutTest, StripHotkey) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"&File", u"File"},
      {u"Save &As", u"Save As"},
      {u"Fish && Chips", u"Fish & Chips"},
      {u"End&", u"End"},
      {u"", u""},
  };
  for (const auto& [caption, plain] : cases) EXPECT_EQ(StripHotkey(caption), plain);
}

}  // namespace
}  // namespace vcl
