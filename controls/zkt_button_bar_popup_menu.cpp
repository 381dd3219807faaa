/*
 * Adds the button bar's commands to a popup menu each time it opens: Popup calls AddBarEntries,
 * which first deletes the entries it made the last time (kept in added_) and then appends, as
 * VisibleItems allows, a separator, small and large icon choices checked for the open section, and
 * section and item commands. Each handler finds the bar through PopupComponent when clicked and
 * does nothing if there is none.
 */
#include "controls/zkt_button_bar_popup_menu.h"

#include "controls/zkt_button_bar.h"
#include "platform/base/published.h"
#include "platform/ui/menus/menu_item.h"

namespace zkt {

using vcl::String;
using M = TZKTButtonBarPopupMenu;

VCL_IMPLEMENT_CLASS(TZKTButtonBarPopupMenu, vcl::TPopupMenu)

VCL_PUBLISH(TZKTButtonBarPopupMenu, p) {
  p.Str(u"About", &M::About, &M::SetAbout);
  // The default set names all seven entries, the same as visible_items_ starts with.
  p.SetOf(u"VisibleItems", &M::VisibleItems, &M::SetVisibleItems)
      .Default(TZKTButtonBarMenuItems{bmAddSection, bmDelSection, bmRenSection, bmAddItem,
                                      bmDelItem, bmRenItem, bmIconSize});
}

TZKTButtonBarPopupMenu::TZKTButtonBarPopupMenu(vcl::TComponent* owner) : vcl::TPopupMenu(owner) {}

TZKTButtonBar* TZKTButtonBarPopupMenu::Bar() const {
  // nullptr when the menu was opened on anything but a button bar.
  return dynamic_cast<TZKTButtonBar*>(PopupComponent());
}

vcl::TMenuItem* TZKTButtonBarPopupMenu::AddEntry(const String& caption, vcl::TNotifyEvent onClick) {
  auto* item = new vcl::TMenuItem(this);
  item->SetCaption(caption);
  item->OnClick = std::move(onClick);
  // Each entry is both in Items and in added_, which is how RemoveAddedEntries finds what to take
  // out.
  Items()->Add(item);
  added_.push_back(item);
  return item;
}

void TZKTButtonBarPopupMenu::RemoveAddedEntries() {
  for (vcl::TMenuItem* item : added_) {
    Items()->Remove(item);
    delete item;
  }
  added_.clear();
}

void TZKTButtonBarPopupMenu::AddBarEntries() {
  RemoveAddedEntries();
  const TZKTButtonBarMenuItems shown = visible_items_;
  const bool commands = shown.Contains(bmAddSection) || shown.Contains(bmDelSection) ||
                        shown.Contains(bmRenSection) || shown.Contains(bmAddItem) ||
                        shown.Contains(bmDelItem) || shown.Contains(bmRenItem);
  // Items() now holds only the menu's own items, so the separator appears only when there are such
  // items and some bar entry follows.
  if (Items()->Count() > 0 && (commands || shown.Contains(bmIconSize))) AddEntry(u"-", nullptr);
  // Each entry looks for the bar and what it acts on when chosen, and does nothing without them.
  const auto onBar = [this](void (*action)(TZKTButtonBar&)) {
    return [this, action](vcl::TObject*) {
      if (TZKTButtonBar* bar = Bar()) action(*bar);
    };
  };
  if (shown.Contains(bmIconSize)) {
    TZKTButtonBar* bar = Bar();
    // The checks reflect the open section at opening time; with none open neither is checked.
    const TZKTButtonBarSection* open = bar != nullptr ? bar->OpenSection() : nullptr;
    const bool small = open != nullptr && open->UseSmallImages();
    const auto setSmall = [this](bool value) {
      return [this, value](vcl::TObject*) {
        if (TZKTButtonBar* target = Bar())
          if (TZKTButtonBarSection* section = target->OpenSection())
            section->SetUseSmallImages(value);
      };
    };
    AddEntry(u"&Small icons", setSmall(true))->SetChecked(open != nullptr && small);
    AddEntry(u"&Large icons", setSmall(false))->SetChecked(open != nullptr && !small);
    // A second separator only when section or item commands follow.
    if (commands) AddEntry(u"-", nullptr);
  }
  if (shown.Contains(bmAddSection))
    AddEntry(u"Add Sect&ion", onBar([](TZKTButtonBar& bar) { bar.AddSection(); }));
  if (shown.Contains(bmDelSection))
    AddEntry(u"D&elete Section", onBar([](TZKTButtonBar& bar) { bar.DelSection(); }));
  if (shown.Contains(bmRenSection))
    AddEntry(u"Re&name Section", onBar([](TZKTButtonBar& bar) {
               if (bar.OpenSection() != nullptr) bar.RenSection(bar.OpenSection()->Index());
             }));
  if (shown.Contains(bmAddItem))
    AddEntry(u"&Add Item", onBar([](TZKTButtonBar& bar) { bar.AddItem(); }));
  if (shown.Contains(bmDelItem))
    AddEntry(u"&Delete Item", onBar([](TZKTButtonBar& bar) { bar.DelItem(); }));
  if (shown.Contains(bmRenItem))
    AddEntry(u"&Rename Item", onBar([](TZKTButtonBar& bar) { bar.RenItem(); }));
}

void TZKTButtonBarPopupMenu::Popup(int x, int y) {
  // Rebuilt on every opening, so the checks and the set of entries are current.
  AddBarEntries();
  vcl::TPopupMenu::Popup(x, y);
}

}  // namespace zkt
