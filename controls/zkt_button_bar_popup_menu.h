#pragma once
// TZKTButtonBarPopupMenu: a popup menu that adds the button bar's own commands (icon size,
// adding, deleting and renaming sections and items) below its items each time it opens.

#include <vector>

#include "controls/zkt_button_bar_types.h"
#include "platform/ui/popup_menu.h"

namespace vcl {
class TMenuItem;
}

namespace zkt {

class TZKTButtonBar;

class TZKTButtonBarPopupMenu : public vcl::TPopupMenu {
  VCL_DECLARE_CLASS(TZKTButtonBarPopupMenu)

  explicit TZKTButtonBarPopupMenu(vcl::TComponent* owner);

  const vcl::String& About() const { return about_; }
  void SetAbout(const vcl::String& value) { about_ = value; }
  TZKTButtonBarMenuItems VisibleItems() const { return visible_items_; }
  void SetVisibleItems(TZKTButtonBarMenuItems value) { visible_items_ = value; }

  // Puts the bar's entries that VisibleItems names below the menu's own items, in place of those
  // put there before, for the bar the menu belongs to (PopupComponent); Popup does this each
  // time before it opens.
  void AddBarEntries();
  void Popup(int x, int y) override;

 private:
  // The bar the menu was opened on, or nullptr.
  TZKTButtonBar* Bar() const;
  vcl::TMenuItem* AddEntry(const vcl::String& caption, vcl::TNotifyEvent onClick);
  void RemoveAddedEntries();

  vcl::String about_;
  TZKTButtonBarMenuItems visible_items_{bmAddSection, bmDelSection, bmRenSection, bmAddItem,
                                        bmDelItem,    bmRenItem,    bmIconSize};
  std::vector<vcl::TMenuItem*> added_;
};

}  // namespace zkt
