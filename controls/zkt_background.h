#pragma once
// The background interface: a control or a form's background component that can hand its
// background to transparent children. A chain of transparent containers reaches up to the
// background component of the form.

#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace vcl {
class TBitmap;
class TCanvas;
class TControl;
}  // namespace vcl

namespace zkt {

class IZKTBackground {
 public:
  virtual ~IZKTBackground() = default;

  // The bitmap that holds the background, or nullptr.
  virtual vcl::TBitmap* BackBitmap() = 0;
  // A background bitmap is available.
  virtual bool BackBitmapCheck() = 0;
  // Copies the background under src (this object's coordinates) into dest of canvas; true when
  // done.
  virtual bool BackDrawArea(vcl::TCanvas& canvas, vcl::TRect& dest, vcl::TPoint& src,
                            unsigned flags) = 0;
  // The object shows the background of its parent.
  virtual bool isTransparentSet() = 0;
  // Maps a point of this object to the background bitmap's coordinates.
  virtual vcl::TPoint BackMapPoint(vcl::TPoint value) = 0;
  // The background bitmap's colour table; empty for true-colour backgrounds.
  virtual std::vector<vcl::TColor> BackBitmapPalette() = 0;
  // The background changed: repaint the objects that show it.
  virtual void BackUpdate() = 0;
  // The children that may show this background.
  virtual vcl::TControl* BackControl(int index) = 0;
  virtual int BackControlCount() = 0;
};

}  // namespace zkt
