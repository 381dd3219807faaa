#pragma once
// One item of a pack image list handed to controls as a list of its own: a control given the
// connector as its image list picks only ImageIndex, whatever list index it asks for.

#include "core/zkt_custom_image_list.h"
#include "core/zkt_image_list_item_link.h"

namespace zkt {

class TZKTImageListConnector : public TZKTCustomImageList {
  VCL_DECLARE_CLASS(TZKTImageListConnector)

  explicit TZKTImageListConnector(TComponent* owner);

  // The connected list, held through its change link and a free notification; its changes
  // are passed on to the connector's users, and a list freed first leaves the connector empty.
  TZKTImageList* ImageList() const { return link_.ImageList(); }
  void SetImageList(TZKTImageList* value) { link_.SetImageList(value); }
  // Which item of the connected list the connector shows.
  int ListIndex() const { return link_.ListIndex(); }
  void SetListIndex(int value) { link_.SetListIndex(value); }

  TCanvas* BmpCanvas(int list_index) override;
  int Dimensions(int list_index, int tp) const override;
  // -1 without a connected item.
  int ItemCount(int list_index) const override;
  bool IsValidItem(int list_index, int index) const override;
  bool Masked(int list_index) const override;
  void Draw(TCanvas& canvas, int x, int y, int list_index, int index) const override;

 protected:
  bool Cell(int list_index, int index, TZKTPictureCell& cell) const override;
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  TZKTImageListItem* Item() const { return link_.Item(); }

  TZKTImageListItemLink link_{*this, [this] { Change(); }};
};

}  // namespace zkt
