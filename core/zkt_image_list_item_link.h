#pragma once
// A component's hold on one item of a pack image list: the list, held through its change link
// and a free notification, and the item's index. Every change of the list, of the index or of
// the list's presence is told through the handler given.

#include <functional>

#include "platform/graphics/image_list.h"

namespace zkt {

class TZKTImageList;
class TZKTImageListItem;

class TZKTImageListItemLink {
 public:
  TZKTImageListItemLink(vcl::TComponent& holder, std::function<void()> changed);
  TZKTImageListItemLink(const TZKTImageListItemLink&) = delete;
  TZKTImageListItemLink& operator=(const TZKTImageListItemLink&) = delete;

  TZKTImageList* ImageList() const { return image_list_; }
  void SetImageList(TZKTImageList* value);
  int ListIndex() const { return list_index_; }
  void SetListIndex(int value);
  // To be called from the holder's Notification: a list freed first leaves the link empty.
  void Notification(vcl::TComponent* component, vcl::TOperation operation);
  // The linked item, or nullptr.
  TZKTImageListItem* Item() const;

 private:
  vcl::TComponent& holder_;
  std::function<void()> changed_;
  TZKTImageList* image_list_ = nullptr;
  int list_index_ = 0;
  vcl::TChangeLink change_link_;
};

}  // namespace zkt
