#pragma once
// A control without a window showing one picture of a platform image list, at its own size or
// stretched, proportional and centred as asked.

#include "controls/zkt_base_graphic_control.h"

namespace zkt {

// Where a picture of pictureWidth x pictureHeight goes in client. Stretch fills client;
// Proportional keeps the picture's shape, scaling it down to fit (and up too when stretching);
// Center centres the result, else it sits at the top left.
vcl::TRect NImagePictureRect(const vcl::TRect& client, int pictureWidth, int pictureHeight,
                             bool stretch, bool center, bool proportional);

class TZKTNImage : public TZKTBaseGraphicControl {
  VCL_DECLARE_CLASS(TZKTNImage)

  explicit TZKTNImage(vcl::TComponent* owner);

  // The list; a list freed first leaves the control empty.
  vcl::TCustomImageList* Images() const { return ImageList(); }
  void SetImages(vcl::TCustomImageList* value) { SetImageList(value); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  bool Center() const { return center_; }
  void SetCenter(bool value);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool value);

 protected:
  void Paint() override;

 private:
  void SetOption(bool& option, bool value);

  bool stretch_ = false;
  bool center_ = false;
  bool proportional_ = false;
};

}  // namespace zkt
