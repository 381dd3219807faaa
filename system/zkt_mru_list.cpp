/*
 * Keeps entries_, a case-sensitive string list with the most recent entry at index 0, capped at
 * MaxEntries, and rebuilds every menu from it after each change. RebuildMenus frees each
 * TZKTMRUItem the list owns, then puts the entries into or beside MenuItem as Style says, fills a
 * popup menu owned by the list for the tool button and, in TZKTMRUList, for the graphic button,
 * and fires OnChange. A click reaches ItemClicked through TZKTMRUItem::Click, fires OnClick and
 * then moves the entry to the top or removes it, unless the list is Shared. ReadData and WriteData
 * carry the entries through the ini control, and TSuspend holds off rebuilding around batch
 * changes.
 */
#include "system/zkt_mru_list.h"

#include "controls/zkt_base_graphic_button.h"
#include "platform/base/published.h"
#include "platform/ui/application.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/std_controls/message_box.h"
#include "platform/ui/std_controls/tool_button.h"
#include "system/zkt_mru_list_captions.h"

namespace zkt {

namespace {

// A menu item with this caption is a separator line.
constexpr char16_t kSeparator[] = u"-";
// The key prefix handed to the ini control for reading and writing entries.
constexpr char16_t kIdentPrefix[] = u"H";
// The short class name in a default section: the class name without "TZKT", at most this long.
constexpr size_t kClassPartLength = 13;

// An invisible separator does not count as setting items apart, so another one is inserted.
bool IsVisibleSeparator(const vcl::TMenuItem& item) {
  return item.IsLine() && item.Visible();
}

// A value of only whitespace counts as blank.
bool IsBlank(const String& value) {
  return vcl::Trim(value).empty();
}

}  // namespace

// ---- The list's menu items ----

VCL_IMPLEMENT_CLASS(TZKTMRUItem, vcl::TMenuItem)

void TZKTMRUItem::Click() {
  // Items owned by an MRU list report to it; any other owner gets the plain menu item click.
  if (auto* list = dynamic_cast<TZKTBaseMRUList*>(Owner()))
    list->ItemClicked(*this);
  else
    vcl::TMenuItem::Click();
}

// ---- The base list ----

VCL_IMPLEMENT_CLASS(TZKTBaseMRUList, TZKTCustomIniComponent)

VCL_PUBLISH(TZKTBaseMRUList, p) {
  using L = TZKTBaseMRUList;
  p.Str(u"About", &L::About, &L::SetAbout);
  p.Enum(u"Display", &L::Display, &L::SetDisplay).Default(mdFileName);
  p.Int(u"HelpContext", &L::HelpContext, &L::SetHelpContext).Default(0);
  p.Str(u"Hint", &L::Hint, &L::SetHint);
  p.Int(u"MaxEntries", &L::MaxEntries, &L::SetMaxEntries).Default(uint8_t{4});
  p.Int(u"MaxLength", &L::MaxLength, &L::SetMaxLength).Default(uint8_t{255});
  p.Reference(u"MenuItem", &L::MenuItem, &L::SetMenuItem);
  p.SetOf(u"Options", &L::Options, &L::SetOptions)
      .Default(TZKTMRUListOptions{moShowAccel, moSubIfEmpty});
  p.Bool(u"Shared", &L::Shared, &L::SetShared).Default(false);
  p.Enum(u"Style", &L::Style, &L::SetStyle).Default(msAfterItem);
  p.Reference(u"ToolButton", &L::ToolButton, &L::SetToolButton);
  p.Event(u"OnClick", &L::OnClick);
  p.Event(u"OnClearListClick", &L::OnClearListClick);
  p.Event(u"OnChange", &L::OnChange, &L::SetOnChange);
}

TZKTBaseMRUList::TZKTBaseMRUList(vcl::TComponent* owner) : TZKTCustomIniComponent(owner) {
  // Case-sensitive, so "A.txt" and "a.txt" are kept as two entries.
  entries_.SetCaseSensitive(true);
  SetSection(DefaultSection());
}

TZKTBaseMRUList::~TZKTBaseMRUList() {
  EndLiveness();
  // The popup is taken off the buttons before it is deleted, so no button keeps a pointer to it.
  DetachPopup();
  delete popup_;
  popup_ = nullptr;
}

String TZKTBaseMRUList::DefaultSection() const {
  const String owner = Owner() != nullptr ? Owner()->Name() : String();
  // Example: owner "MainForm" and class "TZKTMRUList" give "MainForm.MRUList"; without an owner
  // the section is ".MRUList".
  return owner + u"." + ClassName().substr(4, kClassPartLength);
}

void TZKTBaseMRUList::SectionChanged(String& section) {
  if (IsBlank(section)) section = DefaultSection();
}

// ---- Settings ----

void TZKTBaseMRUList::SetDisplay(TZKTMRUDisplay value) {
  display_ = value;
  RebuildMenus();
}

void TZKTBaseMRUList::SetHelpContext(int value) {
  help_context_ = value;
  RebuildMenus();
}

void TZKTBaseMRUList::SetHint(const String& value) {
  hint_ = value;
  RebuildMenus();
}

void TZKTBaseMRUList::SetMaxEntries(uint8_t value) {
  max_entries_ = value;
  // The oldest entries go before the menus are rebuilt, so no item is built for them.
  DropEntriesBeyondMax();
  RebuildMenus();
}

void TZKTBaseMRUList::SetMaxLength(uint8_t value) {
  max_length_ = value;
  RebuildMenus();
}

void TZKTBaseMRUList::SetMenuItem(vcl::TMenuItem* value) {
  if (value == menu_item_) return;
  // The list's items are freed while the old menu item is still known.
  ClearMenu();
  if (menu_item_ != nullptr) menu_item_->RemoveFreeNotification(this);
  menu_item_ = value;
  if (menu_item_ != nullptr) menu_item_->FreeNotification(this);
  RebuildMenus();
}

void TZKTBaseMRUList::SetOptions(TZKTMRUListOptions value) {
  options_ = value;
  RebuildMenus();
}

void TZKTBaseMRUList::SetShared(bool value) {
  shared_ = value;
  RebuildMenus();
}

void TZKTBaseMRUList::SetStyle(TZKTMRUListStyle value) {
  style_ = value;
  RebuildMenus();
}

void TZKTBaseMRUList::SetToolButton(vcl::TToolButton* value) {
  if (value == tool_button_) return;
  if (tool_button_ != nullptr) {
    // Only the list's own popup is taken off; a menu the program gave the button stays.
    if (popup_ != nullptr && tool_button_->DropdownMenu() == popup_)
      tool_button_->SetDropdownMenu(nullptr);
    tool_button_->RemoveFreeNotification(this);
  }
  tool_button_ = value;
  if (tool_button_ != nullptr) tool_button_->FreeNotification(this);
  RebuildMenus();
}

void TZKTBaseMRUList::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomIniComponent::Notification(component, operation);
  if (operation != vcl::opRemove) return;
  // Each freed partner is forgotten so later rebuilds do not touch it.
  if (component == menu_item_) menu_item_ = nullptr;
  if (component == tool_button_) tool_button_ = nullptr;
  if (component == popup_) popup_ = nullptr;
}

void TZKTBaseMRUList::Loaded() {
  TZKTCustomIniComponent::Loaded();
  // RebuildMenus returns early while loading, so the menus are first built here.
  RebuildMenus();
}

// ---- Entries ----

void TZKTBaseMRUList::AddEntry(const String& value) {
  if (IsBlank(value)) return;
  // An existing entry moves to the top instead of being added twice: ["a","b","c"] with "c"
  // becomes ["c","a","b"].
  if (const int at = entries_.IndexOf(value); at >= 0) {
    entries_.Move(at, 0);
    return;
  }
  entries_.Insert(0, value);
  // After the insert the count is at most MaxEntries + 1, so index MaxEntries is the oldest: with
  // 4 and five entries, index 4 goes. With MaxEntries 0 the new entry goes at once.
  if (entries_.Count() > max_entries_) entries_.Delete(max_entries_);
}

// Drops from the end, where the oldest entries stand.
void TZKTBaseMRUList::DropEntriesBeyondMax() {
  while (entries_.Count() > max_entries_) entries_.Delete(entries_.Count() - 1);
}

void TZKTBaseMRUList::Add(const String& value) {
  // A blank value returns before the rebuild as well.
  if (IsBlank(value)) return;
  AddEntry(value);
  RebuildMenus();
}

void TZKTBaseMRUList::AddItems(const vcl::TStrings& values) {
  {
    const TSuspend suspend(*this);
    // Added in reverse so the first string ends on top: ["x","y"] adds "y", then "x" at index 0.
    for (int i = values.Count() - 1; i >= 0; --i) AddEntry(values.Strings(i));
  }
  // Rebuilds once, after the suspension has ended, since a rebuild inside it would return early.
  RebuildMenus();
}

void TZKTBaseMRUList::Remove(const String& value) {
  const int at = entries_.IndexOf(value);
  if (at < 0) return;
  entries_.Delete(at);
  RebuildMenus();
}

void TZKTBaseMRUList::RemoveAll() {
  ClearMenu();
  entries_.Clear();
}

void TZKTBaseMRUList::ShareList(const vcl::TStrings& values) {
  {
    const TSuspend suspend(*this);
    // The strings are taken as given, without the blank, duplicate and MaxEntries checks of Add.
    entries_.Assign(&values);
  }
  RebuildMenus();
}

void TZKTBaseMRUList::CheckSharedFile(const String& value) {
  bool remove = false;
  // Nothing changes when FireEvent returns false. Unlike ItemClicked this does not look at Shared.
  if (!FireEvent(OnClick, this, value, remove)) return;
  if (remove)
    Remove(value);
  else
    Add(value);
}

// ---- Storage ----

void TZKTBaseMRUList::ReadData() {
  TZKTIniCtrl* ini = IniCtrl();
  if (ini == nullptr) return;
  vcl::TStringList stored;
  // Reads no more than MaxEntries stored values.
  ini->ReadStringsExt(Section(), kIdentPrefix, max_entries_, stored);
  // Stored text is outside data: blank and repeated entries are dropped as Add drops them.
  {
    const TSuspend suspend(*this);
    entries_.Clear();
    // Stored first entry ends on top; of repeated values the first occurrence keeps its place.
    for (int i = stored.Count() - 1; i >= 0; --i) AddEntry(stored.Strings(i));
  }
  RebuildMenus();
}

void TZKTBaseMRUList::WriteData() {
  if (TZKTIniCtrl* ini = IniCtrl())
    ini->WriteStringsExt(Section(), kIdentPrefix, max_entries_, entries_);
}

// ---- Menus ----

TZKTMRUItem* TZKTBaseMRUList::NewItem(const String& caption, int tag) {
  // The list owns the item, which is how ClearMenu later finds and frees it.
  auto item = std::make_unique<TZKTMRUItem>(this);
  item->SetCaption(caption);
  item->SetTag(tag);
  item->SetHint(hint_);
  item->SetHelpContext(help_context_);
  return item.release();
}

TZKTMRUItem* TZKTBaseMRUList::NewEntryItem(int index) {
  const TZKTMRUCaptionRules rules{display_, max_length_, options_};
  // The tag is the entry's index, which ItemClicked maps back to the string.
  return NewItem(MRUCaption(entries_.Strings(index), index, rules), index);
}

void TZKTBaseMRUList::ClearMenu() {
  // Every item the list made belongs to it, wherever it stands; each leaves its menu as it
  // goes.
  for (int i = ComponentCount() - 1; i >= 0; --i) {
    // Freeing one item may free other components with it, so an index past the shrunken count is
    // skipped.
    if (i >= ComponentCount()) continue;
    if (auto* item = dynamic_cast<TZKTMRUItem*>(Components(i))) delete item;
  }
  // The popup survives while a tool button or graphic button still needs it.
  if (popup_ != nullptr && !NeedsPopup()) {
    DetachPopup();
    delete popup_;
    popup_ = nullptr;
  }
}

void TZKTBaseMRUList::DetachPopup() {
  if (popup_ == nullptr) return;
  if (tool_button_ != nullptr && tool_button_->DropdownMenu() == popup_)
    tool_button_->SetDropdownMenu(nullptr);
  // In TZKTMRUList this takes off only the list's own popup.
  if (HasButton()) AttachToButton(nullptr);
}

void TZKTBaseMRUList::FillSubMenu(vcl::TMenuItem& parent, bool noneWhenEmpty) {
  if (entries_.Count() == 0) {
    // An empty list without noneWhenEmpty leaves the parent empty.
    if (!noneWhenEmpty) return;
    TZKTMRUItem* none = NewItem(u"(None)", 0);
    none->SetEnabled(false);
    parent.Add(none);
    return;
  }
  for (int i = 0; i < entries_.Count(); ++i) parent.Add(NewEntryItem(i));
  if (!options_.Contains(moSubClearOption)) return;
  parent.Add(NewItem(kSeparator, 0));
  // Tag 65535 lies beyond any entry index, since MaxEntries is at most 255.
  TZKTMRUItem* clear = NewItem(u"Clear List...", kClearListTag);
  clear->SetHint(u"Clear recent files list");
  parent.Add(clear);
}

void TZKTBaseMRUList::BuildBesideMenuItem() {
  vcl::TMenuItem* parent = menu_item_->Parent();
  if (parent == nullptr) return;
  const bool itemIsSeparator = IsVisibleSeparator(*menu_item_);
  if (style_ == msAfterItem) {
    int at = menu_item_->MenuIndex() + 1;
    // Example: a non-separator menu item at index 2 gets a separator at 3 and the entries from 4.
    if (!itemIsSeparator) parent->Insert(at++, NewItem(kSeparator, 0));
    for (int i = 0; i < entries_.Count(); ++i) parent->Insert(at++, NewEntryItem(i));
    // Items after the entries are set apart from them as the menu item is.
    if (at < parent->Count() && !IsVisibleSeparator(*parent->Items(at)))
      parent->Insert(at, NewItem(kSeparator, 0));
    return;
  }
  // Every style other than msAfterItem puts the entries before the menu item.
  int at = menu_item_->MenuIndex();
  // A separator goes before the entries unless they start the menu or a visible separator is
  // already there.
  if (at > 0 && !IsVisibleSeparator(*parent->Items(at - 1)))
    parent->Insert(at++, NewItem(kSeparator, 0));
  for (int i = 0; i < entries_.Count(); ++i) parent->Insert(at++, NewEntryItem(i));
  // A menu item that is itself a separator already sets the entries apart.
  if (!itemIsSeparator) parent->Insert(at, NewItem(kSeparator, 0));
}

void TZKTBaseMRUList::BuildMenuItemEntries() {
  const bool empty = entries_.Count() == 0;
  // A menu item with its own submenu overrides Style.
  if (menu_item_->Count() > 0) {
    // The menu item has a submenu of its own: the entries follow its items.
    if (empty) return;
    menu_item_->Add(NewItem(kSeparator, 0));
    for (int i = 0; i < entries_.Count(); ++i) menu_item_->Add(NewEntryItem(i));
  } else if (style_ == msCreateSubMenu) {
    const bool showNone = options_.Contains(moSubIfEmpty);
    FillSubMenu(*menu_item_, showNone);
    // The list keeps the item usable whenever it has something to show.
    menu_item_->SetEnabled(!empty || showNone);
  } else if (!empty) {
    BuildBesideMenuItem();
  }
}

void TZKTBaseMRUList::RebuildMenus() {
  const vcl::TComponentState state = ComponentState();
  // Loaded, and the setters after loading, rebuild when these states are gone.
  if (state.Contains(vcl::csLoading) || state.Contains(vcl::csDesigning) ||
      state.Contains(vcl::csDestroying) || suspended_ > 0)
    return;
  // May free the popup when no button needs it any more.
  ClearMenu();
  if (menu_item_ != nullptr) BuildMenuItemEntries();
  // The drop-down menu and the change notice follow even when the menu shows no entries, so
  // an emptied list empties them too.
  if (NeedsPopup()) {
    if (popup_ == nullptr) {
      // The list owns the popup; the free notification clears popup_ if it is freed elsewhere.
      popup_ = new vcl::TPopupMenu(this);
      popup_->FreeNotification(this);
    }
    // The popup always gets entries or "(None)", never nothing.
    FillSubMenu(*popup_->Items(), true);
    if (tool_button_ != nullptr) tool_button_->SetDropdownMenu(popup_);
    if (HasButton()) AttachToButton(popup_);
  }
  // OnChange fires only when a menu item or tool button shows the list.
  if (tool_button_ != nullptr || menu_item_ != nullptr) FireEvent(OnChange(), this);
}

// ---- Clicks ----

void TZKTBaseMRUList::ItemClicked(TZKTMRUItem& item) {
  const int tag = static_cast<int>(item.Tag());
  if (tag == kClearListTag) return ClearListClicked(item);
  // Separators carry tag 0, so lines are rejected by kind; tags outside the current entries are
  // ignored.
  if (item.IsLine() || tag < 0 || tag >= entries_.Count()) return;
  // Copied before the handler runs, since the handler may change the list.
  const String value = entries_.Strings(tag);
  bool remove = false;
  // The handler may change the list or free it (and the item with it).
  if (!FireEvent(OnClick, &item, value, remove)) return;
  // A shared list leaves its entries to the program.
  if (shared_) return;
  if (remove)
    Remove(value);
  else
    Add(value);
}

void TZKTBaseMRUList::ClearListClicked(TZKTMRUItem& item) {
  if (!FireEvent(OnClearListClick, &item)) return;
  if (shared_) return;
  // The modal message box runs messages that may free the list, so liveness is checked after it.
  const vcl::TLiveness::TWatch alive = Watch();
  const String title = vcl::Application != nullptr ? vcl::Application->Title() : String();
  const int answer = vcl::MessageBox(u"Really clear recent files list?", title,
                                     vcl::MB_YESNO | vcl::MB_ICONQUESTION);
  // Anything but Yes, or a freed list, leaves the entries alone.
  if (!alive || answer != vcl::IDYES) return;
  entries_.Clear();
  RebuildMenus();
}

// ---- The list with a graphic button ----

VCL_IMPLEMENT_CLASS(TZKTMRUList, TZKTBaseMRUList)

VCL_PUBLISH(TZKTMRUList, p) {
  p.Reference(u"Button", &TZKTMRUList::Button, &TZKTMRUList::SetButton);
}

TZKTMRUList::TZKTMRUList(vcl::TComponent* owner) : TZKTBaseMRUList(owner) {
  // The base made the section from its own class name.
  SetSection(u"");
}

TZKTMRUList::~TZKTMRUList() {
  // The graphic button drops the popup only when it is the list's own, before the base destructor
  // frees it.
  if (button_ != nullptr && PopupMenu() != nullptr && button_->DropDownMenu() == PopupMenu())
    button_->SetDropDownMenu(nullptr);
}

void TZKTMRUList::SetButton(TZKTBaseGraphicButton* value) {
  if (value == button_) return;
  if (button_ != nullptr) {
    // The old button loses the list's popup before it is forgotten.
    AttachToButton(nullptr);
    button_->RemoveFreeNotification(this);
  }
  button_ = value;
  if (button_ != nullptr) button_->FreeNotification(this);
  RebuildMenus();
}

void TZKTMRUList::AttachToButton(vcl::TPopupMenu* menu) {
  if (button_ == nullptr) return;
  // Only the list's own menu is taken off again.
  if (menu == nullptr && button_->DropDownMenu() != PopupMenu()) return;
  button_->SetDropDownMenu(menu);
}

void TZKTMRUList::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTBaseMRUList::Notification(component, operation);
  // A freed button is forgotten, so HasButton turns false and the popup may be freed on the next
  // rebuild.
  if (operation == vcl::opRemove && component == button_) button_ = nullptr;
}

}  // namespace zkt
