#pragma once
// The most-recently-used list: the last file names (or any strings) a program used, most
// recent first, shown as numbered entries in a menu (after or before a menu item, or as its
// submenu) and as the drop-down menu of a tool button or of one of the pack's graphic buttons,
// and kept through an ini control under the keys H0, H1 ... of its section.

#include <memory>

#include "platform/base/strings.h"
#include "platform/ui/menus/menu_item.h"
#include "system/zkt_custom_ini_component.h"
#include "system/zkt_mru_list_types.h"

namespace vcl {
class TPopupMenu;
class TToolButton;
}  // namespace vcl

namespace zkt {

class TZKTBaseGraphicButton;
class TZKTBaseMRUList;

// Every menu item the list makes is one of these and belongs to the list, which frees them
// whenever it rebuilds its menus.
class TZKTMRUItem : public vcl::TMenuItem {
  VCL_DECLARE_CLASS(TZKTMRUItem)

  explicit TZKTMRUItem(vcl::TComponent* owner) : vcl::TMenuItem(owner) {}

  int HelpContext() const { return help_context_; }
  void SetHelpContext(int value) { help_context_ = value; }

  // Tells the list, which may free this item on the way.
  void Click() override;

 private:
  int help_context_ = 0;
};

class TZKTBaseMRUList : public TZKTCustomIniComponent {
  VCL_DECLARE_CLASS(TZKTBaseMRUList)

  explicit TZKTBaseMRUList(vcl::TComponent* owner);
  // Frees the drop-down menu and takes it off the buttons.
  ~TZKTBaseMRUList() override;

  // The Tag of the item that clears the list.
  static constexpr int kClearListTag = 65535;

  // --- Published ---
  TZKTMRUDisplay Display() const { return display_; }
  void SetDisplay(TZKTMRUDisplay value);
  int HelpContext() const { return help_context_; }
  void SetHelpContext(int value);
  const String& Hint() const { return hint_; }
  void SetHint(const String& value);
  // Setting it drops the oldest entries beyond it.
  uint8_t MaxEntries() const { return max_entries_; }
  void SetMaxEntries(uint8_t value);
  // Below 13 only file names show; at 255 entries show whole.
  uint8_t MaxLength() const { return max_length_; }
  void SetMaxLength(uint8_t value);
  vcl::TMenuItem* MenuItem() const { return menu_item_; }
  void SetMenuItem(vcl::TMenuItem* value);
  TZKTMRUListOptions Options() const { return options_; }
  void SetOptions(TZKTMRUListOptions value);
  // A shared list leaves its entries to the program, which hands them out with ShareList.
  bool Shared() const { return shared_; }
  void SetShared(bool value);
  TZKTMRUListStyle Style() const { return style_; }
  void SetStyle(TZKTMRUListStyle value);
  vcl::TToolButton* ToolButton() const { return tool_button_; }
  void SetToolButton(vcl::TToolButton* value);

  TZKTMRUClickEvent OnClick;
  TNotifyEvent OnClearListClick;

  // --- Entries (index 0 = most recent) ---
  const vcl::TStringList& Items() const { return entries_; }
  // A blank value is ignored; an entry already there moves to the top.
  void Add(const String& value);
  // Adds from the last string to the first, so the first ends on top.
  void AddItems(const vcl::TStrings& values);
  void Remove(const String& value);
  // Takes the list's menu items away and forgets every entry, without rebuilding.
  void RemoveAll();
  // Takes a copy of the strings as its entries.
  void ShareList(const vcl::TStrings& values);
  // Frees every menu item the list made, and the drop-down menu when no button needs it.
  void ClearMenu();
  // Tells OnClick of the value, then removes or adds it as the handler says.
  void CheckSharedFile(const String& value);

  // --- Storage through the ini control ---
  void ReadData();
  void WriteData();
  void RestoreState() override { ReadData(); }
  void SaveState() override { WriteData(); }

  // The drop-down menu of the buttons; nullptr until one needs it.
  vcl::TPopupMenu* PopupMenu() const { return popup_; }

  void Loaded() override;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  void SectionChanged(String& section) override;
  // Rebuilds the menus unless the list is loading, designed, going or suspended.
  void RebuildMenus();
  // Whether a button beside the tool button shows the drop-down menu.
  virtual bool HasButton() const { return false; }
  // Shows the drop-down menu (or none) on that button.
  virtual void AttachToButton(vcl::TPopupMenu* menu) { (void)menu; }
  // The section a blank one becomes: the owner's name, "." and the short class name.
  String DefaultSection() const;

 private:
  friend class TZKTMRUItem;
  // Suspends rebuilding for its lifetime.
  class TSuspend {
   public:
    explicit TSuspend(TZKTBaseMRUList& list) : list_(list) { ++list_.suspended_; }
    ~TSuspend() { --list_.suspended_; }
    TSuspend(const TSuspend&) = delete;
    TSuspend& operator=(const TSuspend&) = delete;

   private:
    TZKTBaseMRUList& list_;
  };

  void ItemClicked(TZKTMRUItem& item);
  void ClearListClicked(TZKTMRUItem& item);
  void AddEntry(const String& value);
  void DropEntriesBeyondMax();
  TZKTMRUItem* NewItem(const String& caption, int tag);
  TZKTMRUItem* NewEntryItem(int index);
  // The entries, and the clear item with moSubClearOption, or "(None)" when empty.
  void FillSubMenu(vcl::TMenuItem& parent, bool noneWhenEmpty);
  // The entries in the menu item's submenu or beside it, as Style says.
  void BuildMenuItemEntries();
  void BuildBesideMenuItem();
  bool NeedsPopup() const { return tool_button_ != nullptr || HasButton(); }
  void DetachPopup();

  vcl::TStringList entries_;
  TZKTMRUDisplay display_ = mdFileName;
  int help_context_ = 0;
  String hint_;
  uint8_t max_entries_ = 4;
  uint8_t max_length_ = 255;
  vcl::TMenuItem* menu_item_ = nullptr;
  TZKTMRUListOptions options_{moShowAccel, moSubIfEmpty};
  bool shared_ = false;
  TZKTMRUListStyle style_ = msAfterItem;
  vcl::TToolButton* tool_button_ = nullptr;
  vcl::TPopupMenu* popup_ = nullptr;
  int suspended_ = 0;
};

class TZKTMRUList : public TZKTBaseMRUList {
  VCL_DECLARE_CLASS(TZKTMRUList)

  explicit TZKTMRUList(vcl::TComponent* owner);
  ~TZKTMRUList() override;

  // One of the pack's graphic buttons whose drop-down menu shows the entries.
  TZKTBaseGraphicButton* Button() const { return button_; }
  void SetButton(TZKTBaseGraphicButton* value);

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  bool HasButton() const override { return button_ != nullptr; }
  void AttachToButton(vcl::TPopupMenu* menu) override;

 private:
  TZKTBaseGraphicButton* button_ = nullptr;
};

}  // namespace zkt
