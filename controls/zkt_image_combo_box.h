#pragma once
// TZKTImageComboBox: a combo box whose lines each show a picture of Images before their text;
// the closed combo shows the value's picture left of its text.

#include "controls/zkt_custom_combo_box.h"
#include "controls/zkt_image_list_box.h"

namespace zkt {

class TZKTImageComboBox : public TZKTCustomComboBox {
  VCL_DECLARE_CLASS(TZKTImageComboBox)

  explicit TZKTImageComboBox(vcl::TComponent* owner);

  // The pictures; ListIndex picks the list inside the pack's lists of lists.
  vcl::TCustomImageList* Images() const { return ImageList(); }
  void SetImages(vcl::TCustomImageList* value) { SetImageList(value); }
  // The picture line index shows: its own index unless OnGetImageIndex names another; a
  // picture the list lacks shows nothing.
  int ItemImageIndex(int index);

  TZKTGetImageIndexEvent OnGetImageIndex;

  // The pictures changed: the value's picture takes its width.
  void GetChange(vcl::TObject* sender) override;

 protected:
  void DrawListItem(vcl::TCanvas& canvas, int index, const vcl::TRect& rect,
                    vcl::TOwnerDrawState state) override;
  int ListItemHeight(int index) override;
  int ValuePictureWidth() const override;
  void DrawValuePicture(vcl::TCanvas& canvas, const vcl::TRect& rect) override;

 private:
  // The size of a picture of the list; 0 x 0 without one.
  vcl::TSize PictureSize() const;
  void DrawPicture(vcl::TCanvas& canvas, int image, int left, const vcl::TRect& band);
};

}  // namespace zkt
