#pragma once
// The base of the pack's non-visual components that show a picture of an image list (the
// run-time dialogs' backgrounds): the list, held through a free notification, the list inside
// it for the pack's lists of lists, and the image.

#include "core/zkt_custom_component.h"

namespace vcl {
class TCustomImageList;
}

namespace zkt {

class TZKTContainerComponent : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTContainerComponent)

  explicit TZKTContainerComponent(TComponent* owner) : TZKTCustomComponent(owner) {}

  vcl::TCustomImageList* ImageList() const { return image_list_; }
  void SetImageList(vcl::TCustomImageList* value);
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value) { image_index_ = value; }
  int ListIndex() const { return list_index_; }
  void SetListIndex(int value) { list_index_ = value; }

 protected:
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  vcl::TCustomImageList* image_list_ = nullptr;
  int image_index_ = 0;
  int list_index_ = 0;
};

}  // namespace zkt
