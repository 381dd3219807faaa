#pragma once
// A platform image list mirroring one item of a pack image list, for controls that take only
// the platform's lists. It is read-only: its pictures follow the connected item, and any
// other change is undone and raises EZKTImageListError "The images belong to the connected
// list".

#include "platform/graphics/image_list.h"

namespace zkt {

class TZKTImageList;
class TZKTImageListItem;

class TZKTImageListVCLConnector : public vcl::TCustomImageList {
  VCL_DECLARE_CLASS(TZKTImageListVCLConnector)

  explicit TZKTImageListVCLConnector(vcl::TComponent* owner);
  ~TZKTImageListVCLConnector() override;

  // The connected list, held through its change link and a free notification; a list freed
  // first leaves the mirror empty.
  TZKTImageList* ImageList() const { return image_list_; }
  void SetImageList(TZKTImageList* value);
  // Which item of the connected list is mirrored.
  int ListIndex() const { return list_index_; }
  void SetListIndex(int value);

 protected:
  void Change() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  // The mirrored item, or nullptr.
  const TZKTImageListItem* Item() const;
  // Whether the pictures, their transparent pixels and the size are the item's.
  bool MatchesItem() const;
  // Copies the connected item's pictures, masks and size.
  void Mirror();

  TZKTImageList* image_list_ = nullptr;
  int list_index_ = 0;
  bool mirroring_ = false;
  vcl::TChangeLink change_link_;
};

}  // namespace zkt
