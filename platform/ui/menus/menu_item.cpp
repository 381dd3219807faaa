/*
 * Keeps a tree of menu items. Each item holds raw pointers to its items and one pointer to its
 * parent, and Insert and Remove update both sides together. Setters return early on an unchanged
 * value; otherwise they store it and call Changed. Changed repaints or closes an active tracker
 * that shows this tree, then notifies the owning menu. Radio checks and the default flag are kept
 * unique among siblings.
 */
#include "platform/ui/menus/menu_item.h"

#include <algorithm>

#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/ui/menus/menu.h"
#include "platform/ui/menus/menu_tracker.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TMenuItem, TComponent)
VCL_PUBLISH(TMenuItem, p) {
  p.Bool(u"AutoCheck", &TMenuItem::AutoCheck, &TMenuItem::SetAutoCheck).Default(false);
  p.Str(u"Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
  p.Bool(u"Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).Default(false);
  p.Bool(u"Default", &TMenuItem::Default, &TMenuItem::SetDefault).Default(false);
  p.Bool(u"Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(true);
  p.Int(u"GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Default(0);
  p.Str(u"Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
  p.Int(u"ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex).Default(-1);
  p.Bool(u"RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Default(false);
  p.Int(u"ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut).Default(0);
  p.Bool(u"Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(true);
  p.Event(u"OnClick", &TMenuItem::OnClick);
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

// During Clear, each child's destructor removes itself from items_. Unlinking from our own parent
// afterwards leaves the parent no pointer to freed memory.
TMenuItem::~TMenuItem() {
  Clear();
  if (parent_) parent_->Remove(this);
}

void TMenuItem::SetCaption(const String& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Changed();
}

void TMenuItem::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  if (checked && radioItem_) UncheckRadioSiblings();
  Changed();
}

void TMenuItem::SetRadioItem(bool radio) {
  if (radio == radioItem_) return;
  radioItem_ = radio;
  if (radio && checked_) UncheckRadioSiblings();
  Changed();
}

void TMenuItem::SetGroupIndex(uint8_t group) {
  if (group == groupIndex_) return;
  groupIndex_ = group;
  if (radioItem_ && checked_) UncheckRadioSiblings();
  Changed();
}

// Writes checked_ directly, so siblings do not recurse back into this method. Only the same
// parent's radio items in the same group count: with A and B as radio items in group 1 and C in
// group 2, checking B unchecks A but not C.
void TMenuItem::UncheckRadioSiblings() {
  if (!parent_) return;
  for (TMenuItem* sibling : parent_->items_)
    if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_ &&
        sibling->checked_) {
      sibling->checked_ = false;
      sibling->Changed();
    }
}

void TMenuItem::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed();
}

void TMenuItem::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed();
}

// Clears default_ on every sibling, this item included, and the single Changed below stands for
// them all. Clearing one's own default leaves the siblings untouched.
void TMenuItem::SetDefault(bool value) {
  if (value == default_) return;
  if (value && parent_)
    for (TMenuItem* sibling : parent_->items_) sibling->default_ = false;
  default_ = value;
  Changed();
}

void TMenuItem::SetImageIndex(int index) {
  if (index == imageIndex_) return;
  imageIndex_ = index;
  Changed();
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
  if (shortCut == shortCut_) return;
  shortCut_ = shortCut;
  Changed();
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EListError(u"Menu item index out of range (" + IntToStr(index) + u")");
  return items_[static_cast<size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) {
  Insert(Count(), item);
}

// Rejects an item that is this one or one of its ancestors, since that would make a cycle. The
// item leaves its old parent before the clamp. So moving the first of 3 items to index 2 sees
// Count 2 and lands at the end, and index -5 becomes 0.
void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  for (const TMenuItem* p = this; p; p = p->parent_)
    if (p == item) throw EInvalidOperation(u"A menu item cannot contain itself");
  if (item->parent_) item->parent_->Remove(item);
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  Changed(true);
}

void TMenuItem::Remove(TMenuItem* item) {
  const auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  item->parent_ = nullptr;
  Changed(true);
}

void TMenuItem::Delete(int index) {
  delete Items(index);
}

// The loop ends because each deleted child takes itself out of items_ in its destructor.
void TMenuItem::Clear() {
  while (!items_.empty()) delete items_.back();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  const auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// Both captions lose their '&' marks and are compared without regard to case, so "&File" finds
// "file". The first match in order wins.
TMenuItem* TMenuItem::Find(StringView caption) const {
  for (TMenuItem* item : items_)
    if (SameText(StripHotkey(item->caption_), StripHotkey(caption))) return item;
  return nullptr;
}

TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* root = this;
  while (root->parent_) root = root->parent_;
  return root->menu_;
}

// Separators do not count. An item whose items are all separators or hidden therefore opens no
// submenu and can be chosen.
bool TMenuItem::HasVisibleItems() const {
  return std::any_of(items_.begin(), items_.end(),
                     [](const TMenuItem* item) { return item->visible_ && !item->IsLine(); });
}

TComponent* TMenuItem::GetParentComponent() const {
  if (parent_ && !parent_->parent_ && parent_->menu_) return parent_->menu_;
  return parent_;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (auto* menu = dynamic_cast<TMenu*>(parent))
    menu->Items()->Add(this);
  else if (auto* item = dynamic_cast<TMenuItem*>(parent))
    item->Add(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
  // An item another component owns (the recent-files list puts its entries here at run time)
  // is that component's to store, if at all.
  for (TMenuItem* item : items_)
    if (item->Owner() == root || item->Owner() == nullptr) proc(item);
}

// A radio item is set, never toggled, so clicking a checked one keeps it checked. The check
// changes before OnClick, so the handler sees the new state.
void TMenuItem::Click() {
  if (autoCheck_) SetChecked(radioItem_ ? true : !checked_);
  if (OnClick) OnClick(this);
}

// Skipped during destruction. A structure change cancels the tracker, closing all its windows with
// nothing chosen; other changes only repaint. The menu hears of the change only if the tree
// belongs to one.
void TMenuItem::Changed(bool structure) {
  if (ComponentState().Contains(csDestroying)) return;
  const TMenuItem* root = this;
  while (root->parent_) root = root->parent_;
  // An open menu never shows an item that is gone.
  if (TMenuTracker* tracker = TMenuTracker::Active(); tracker && &tracker->Root() == root)
    structure ? tracker->Cancel() : tracker->Repaint();
  if (TMenu* menu = GetParentMenu()) menu->MenuChanged(this);
}

// Each '&' is dropped and the character after it is kept as is: "Sa&ve" gives "Save", "&&" gives
// "&", and a caption ending in '&' just loses that mark.
String StripHotkey(StringView caption) {
  String result;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') {
      if (++i == caption.size()) break;  // a trailing mark shows nothing
    }
    result += caption[i];
  }
  return result;
}

}  // namespace vcl
