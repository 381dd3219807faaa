/*
 * Holds one image list on behalf of an owner component. While the list is held, a change link and
 * a free notification for the owner stay registered on it; both are removed when the list is
 * switched and the change link is removed on destruction. Every setter that changes a value, and
 * every change the list reports, ends in the changed_ callback.
 */
#include "controls/zkt_image_list_link.h"

namespace zkt {

TZKTImageListLink::TZKTImageListLink(vcl::TComponent& owner,
                                     std::function<void(vcl::TObject*)> changed)
    : owner_(owner), changed_(std::move(changed)) {
  change_link_.OnChange = [this](vcl::TObject*) {
    // A change reported while no list is held is ignored.
    if (image_list_ != nullptr) changed_(image_list_);
  };
}

TZKTImageListLink::~TZKTImageListLink() {
  // Unregistering keeps the list from calling back into a link that no longer exists.
  if (image_list_ != nullptr) image_list_->UnRegisterChanges(&change_link_);
}

void TZKTImageListLink::SetImageList(vcl::TCustomImageList* value) {
  if (image_list_ == value) return;
  if (image_list_ != nullptr) {
    // Both registrations are removed from the old list before the new one is taken.
    image_list_->UnRegisterChanges(&change_link_);
    image_list_->RemoveFreeNotification(&owner_);
  }
  image_list_ = value;
  if (image_list_ != nullptr) {
    image_list_->RegisterChanges(&change_link_);
    image_list_->FreeNotification(&owner_);
  }
  changed_(&owner_);
}

void TZKTImageListLink::SetImageIndex(int value) {
  if (image_index_ == value) return;
  image_index_ = value;
  changed_(&owner_);
}

void TZKTImageListLink::SetListIndex(int value) {
  if (list_index_ == value) return;
  list_index_ = value;
  changed_(&owner_);
}

void TZKTImageListLink::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  // Only the removal of the list this link holds matters; other components are ignored.
  if (operation != vcl::opRemove || component != image_list_) return;
  // The list is being freed, so no unregistration is attempted, only forgetting.
  image_list_ = nullptr;
  changed_(&owner_);
}

}  // namespace zkt
