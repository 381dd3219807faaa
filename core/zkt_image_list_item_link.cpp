/*
 * Keeps a pointer to a TZKTImageList for a holder component. It registers the change link and a
 * free notification on the list, and calls the handler when the list changes, the list or index is
 * set, or the list is removed. Item looks the index up on every call.
 */
#include "core/zkt_image_list_item_link.h"

#include <utility>

#include "core/zkt_image_list.h"

namespace zkt {

TZKTImageListItemLink::TZKTImageListItemLink(vcl::TComponent& holder, std::function<void()> changed)
    : holder_(holder), changed_(std::move(changed)) {
  change_link_.OnChange = [this](vcl::TObject*) { changed_(); };
}

void TZKTImageListItemLink::SetImageList(TZKTImageList* value) {
  if (image_list_ == value) return;
  // The old list is unhooked first, so it no longer notifies this link or the holder.
  if (image_list_ != nullptr) {
    image_list_->UnRegisterChanges(&change_link_);
    image_list_->RemoveFreeNotification(&holder_);
  }
  image_list_ = value;
  if (image_list_ != nullptr) {
    image_list_->RegisterChanges(&change_link_);
    image_list_->FreeNotification(&holder_);
  }
  // Fires even when the new list is nullptr.
  changed_();
}

void TZKTImageListItemLink::SetListIndex(int value) {
  if (list_index_ == value) return;
  list_index_ = value;
  changed_();
}

void TZKTImageListItemLink::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  if (operation != vcl::opRemove || component != image_list_) return;
  // The list is being removed, so the pointer is only dropped.
  image_list_ = nullptr;
  changed_();
}

TZKTImageListItem* TZKTImageListItemLink::Item() const {
  // Checked against the current Count on every call: with 3 items, an index of 3 or -1 gives
  // nullptr.
  if (image_list_ == nullptr || list_index_ < 0 || list_index_ >= image_list_->Count())
    return nullptr;
  return image_list_->GetArrayItem(list_index_);
}

}  // namespace zkt
