/*
 * Publishes the component's properties and ties its image-list pointer to a free notification, so
 * that removing the list reaches Notification and clears the pointer.
 */
#include "core/zkt_container_component.h"

#include "platform/base/published.h"
#include "platform/graphics/image_list.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTContainerComponent, TZKTCustomComponent)

VCL_PUBLISH(TZKTContainerComponent, p) {
  using C = TZKTContainerComponent;
  p.Str(u"About", &C::About, &C::SetAbout);
  p.Reference(u"ImageList", &C::ImageList, &C::SetImageList);
  p.Int(u"ImageIndex", &C::ImageIndex, &C::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &C::ListIndex, &C::SetListIndex).Default(0);
}

void TZKTContainerComponent::SetImageList(vcl::TCustomImageList* value) {
  // For the same list nothing is re-registered.
  if (image_list_ == value) return;
  if (image_list_ != nullptr) image_list_->RemoveFreeNotification(this);
  image_list_ = value;
  if (image_list_ != nullptr) image_list_->FreeNotification(this);
}

void TZKTContainerComponent::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTCustomComponent::Notification(component, operation);
  // The base class runs first. Only removal of the held list clears the pointer; removal of any
  // other component leaves it alone.
  if (operation == vcl::opRemove && component == image_list_) image_list_ = nullptr;
}

}  // namespace zkt
