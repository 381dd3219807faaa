#pragma once
// TZKTImageListBox: the extended list box with a picture of Images in front of each line. A
// line shows the picture of its own index unless OnGetImageIndex names another; a picture the
// list lacks (-1 for one) leaves the room empty, so the texts stay in one column. Lines are at
// least as high as the pictures.

#include <functional>

#include "controls/zkt_ext_list_box.h"
#include "controls/zkt_image_list_link.h"

namespace zkt {

// Asks for the picture of line index; imageIndex comes in as the line's own index.
using TZKTGetImageIndexEvent =
    std::function<void(vcl::TObject* sender, int index, int& imageIndex)>;

// The size of a picture of list, of its listIndex-th list for the pack's lists of lists; 0 x 0
// without a list.
vcl::TSize ListPictureSize(const vcl::TCustomImageList* list, int listIndex);

class TZKTImageListBox : public TZKTExtListBox {
  VCL_DECLARE_CLASS(TZKTImageListBox)

  explicit TZKTImageListBox(vcl::TComponent* owner);

  // The pictures; ListIndex picks the list inside the pack's lists of lists.
  vcl::TCustomImageList* Images() const { return image_link_.ImageList(); }
  void SetImages(vcl::TCustomImageList* value) { image_link_.SetImageList(value); }
  int ListIndex() const { return image_link_.ListIndex(); }
  void SetListIndex(int value) { image_link_.SetListIndex(value); }
  // The picture line index shows.
  int ItemImageIndex(int index);
  // The size of a picture of the list; 0 x 0 without one.
  vcl::TSize PictureSize() const;

  TZKTGetImageIndexEvent OnGetImageIndex;

 protected:
  void DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  void Dispatch(vcl::TMessage& message) override;
  void Loaded() override;

 private:
  // Raises the item height to hold a picture and the room around it.
  void FitPictures();

  TZKTImageListLink image_link_;
};

}  // namespace zkt
