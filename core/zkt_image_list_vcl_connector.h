#pragma once
// A platform image list mirroring one item of a pack image list, for controls that take only
// the platform's lists. It is read-only: its pictures follow the connected item, and any
// other change is undone and raises EZKTImageListError "The images belong to the connected
// list".

#include "core/zkt_image_list_item_link.h"
#include "platform/graphics/image_list.h"

namespace zkt {

class TZKTImageListVCLConnector : public vcl::TCustomImageList {
  VCL_DECLARE_CLASS(TZKTImageListVCLConnector)

  explicit TZKTImageListVCLConnector(vcl::TComponent* owner);

  // The connected list, held through its change link and a free notification; a list freed
  // first leaves the mirror empty.
  TZKTImageList* ImageList() const { return link_.ImageList(); }
  void SetImageList(TZKTImageList* value) { link_.SetImageList(value); }
  // Which item of the connected list is mirrored.
  int ListIndex() const { return link_.ListIndex(); }
  void SetListIndex(int value) { link_.SetListIndex(value); }

 protected:
  void Change() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  // The mirrored item, or nullptr.
  const TZKTImageListItem* Item() const { return link_.Item(); }
  // Whether the pictures, their transparent pixels and the size are the item's.
  bool MatchesItem() const;
  // Copies the connected item's pictures, masks and size.
  void Mirror();

  bool mirroring_ = false;
  TZKTImageListItemLink link_{*this, [this] { Mirror(); }};
};

}  // namespace zkt
