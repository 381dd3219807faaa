#pragma once
// The picture a control takes from an image list: the list, held through its change link and
// a free notification, the image in it and, for the pack's lists of lists, the list inside it.

#include <functional>

#include "platform/graphics/image_list.h"

namespace zkt {

class TZKTImageListLink {
 public:
  // changed(sender) runs after each setter (sender: the owner) and when the list reports a
  // change (sender: the list).
  TZKTImageListLink(vcl::TComponent& owner, std::function<void(vcl::TObject*)> changed);
  ~TZKTImageListLink();
  TZKTImageListLink(const TZKTImageListLink&) = delete;
  TZKTImageListLink& operator=(const TZKTImageListLink&) = delete;

  vcl::TCustomImageList* ImageList() const { return image_list_; }
  void SetImageList(vcl::TCustomImageList* value);
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value);
  int ListIndex() const { return list_index_; }
  void SetListIndex(int value);

  // The owner passes on its removal notifications; a removed list is forgotten.
  void Notification(vcl::TComponent* component, vcl::TOperation operation);

 private:
  vcl::TComponent& owner_;
  std::function<void(vcl::TObject*)> changed_;
  vcl::TCustomImageList* image_list_ = nullptr;
  int image_index_ = 0;
  int list_index_ = 0;
  vcl::TChangeLink change_link_;
};

}  // namespace zkt
