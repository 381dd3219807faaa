/*
 * Keeps a menu's tree of items under an owned root item, links an optional image list, and finds
 * and runs items by shortcut. Shortcuts are searched depth first over the whole tree, and
 * DispatchShortCut runs only a found item that has no sub-items and whose chain up to the root is
 * enabled and visible. Changes to the image list, or its removal, reach subclasses through
 * MenuChanged with no item.
 */
#include "platform/ui/menus/menu.h"

#include "platform/base/published.h"
#include "platform/ui/menus/menu_tracker.h"

namespace vcl {
namespace {

TMenuItem* FindShortCut(const TMenuItem& parent, TShortCut shortCut) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem* item = parent.Items(i);
    // Depth first in item order: the first match returns even when it is unreachable, and a later
    // item with the same shortcut is then never run.
    if (item->ShortCut() == shortCut) return item;
    if (TMenuItem* found = FindShortCut(*item, shortCut)) return found;
  }
  return nullptr;
}

// The item and every parent up to the root are enabled and visible.
bool Reachable(const TMenuItem* item) {
  // The loop stops at the root, which has no parent, so the root's own flags are not checked.
  for (; item && item->Parent(); item = item->Parent())
    if (!item->Enabled() || !item->Visible()) return false;
  return true;
}

}  // namespace

VCL_IMPLEMENT_CLASS(TMenu, TComponent)
VCL_PUBLISH(TMenu, p) {
  p.Reference(u"Images", &TMenu::Images, &TMenu::SetImages);
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr)) {
  // Lets items find their menu; cleared again in the destructor.
  items_->menu_ = this;
  imageLink_.OnChange = [this](TObject*) { MenuChanged(nullptr); };
}

TMenu::~TMenu() {
  // An open menu session on this tree is cancelled before the items go away.
  if (TMenuTracker* tracker = TMenuTracker::Active(); tracker && &tracker->Root() == items_.get())
    tracker->Cancel();
  if (images_) images_->UnRegisterChanges(&imageLink_);
  items_->menu_ = nullptr;
}

void TMenu::SetImages(TCustomImageList* images) {
  if (images == images_) return;
  if (images_) {
    images_->UnRegisterChanges(&imageLink_);
    images_->RemoveFreeNotification(this);
  }
  images_ = images;
  if (images_) {
    images_->RegisterChanges(&imageLink_);
    images_->FreeNotification(this);
  }
  MenuChanged(nullptr);
}

TMenuItem* TMenu::FindItemByShortCut(TShortCut shortCut) const {
  // scNone stands for no shortcut, so it never matches the items that have none.
  return shortCut == scNone ? nullptr : FindShortCut(*items_, shortCut);
}

bool TMenu::DispatchShortCut(TShortCut shortCut) {
  TMenuItem* item = FindItemByShortCut(shortCut);
  // An item with sub-items opens a menu and is not run by a shortcut.
  if (!item || !Reachable(item) || item->Count() > 0) return false;
  item->Click();
  return true;
}

void TMenu::MenuChanged(TMenuItem*) {}

void TMenu::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
  items_->GetChildren(proc, root);
}

void TMenu::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == images_) {
    images_ = nullptr;
    MenuChanged(nullptr);
  }
}

TFont& MenuFont() {
  // One font shared by every menu, made on first use.
  static TFont font;
  return font;
}

}  // namespace vcl
