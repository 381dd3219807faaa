#pragma once
// A stand-in for a form's background component: a picture, painted by a function of the pixel
// position, that transparent controls on the form copy their background from.

#include <functional>
#include <vector>

#include "controls/zkt_background.h"
#include "platform/base/component.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace zkt::testing {

class TBitmapBackground : public vcl::TComponent, public IZKTBackground {
 public:
  TBitmapBackground(vcl::TComponent* form, int width, int height,
                    const std::function<vcl::TColor(int x, int y)>& colorAt)
      : TComponent(form), bitmap_(width, height) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) bitmap_.Canvas()->SetPixel(x, y, colorAt(x, y));
  }

  vcl::TBitmap* BackBitmap() override { return &bitmap_; }
  bool BackBitmapCheck() override { return true; }
  bool BackDrawArea(vcl::TCanvas& canvas, vcl::TRect& dest, vcl::TPoint& src, unsigned) override {
    canvas.CopyRect(dest, *bitmap_.Canvas(),
                    vcl::Bounds(src.X, src.Y, dest.Width(), dest.Height()));
    return true;
  }
  bool isTransparentSet() override { return false; }
  vcl::TPoint BackMapPoint(vcl::TPoint value) override { return value; }
  std::vector<vcl::TColor> BackBitmapPalette() override { return {}; }
  void BackUpdate() override {}
  vcl::TControl* BackControl(int) override { return nullptr; }
  int BackControlCount() override { return 0; }

 private:
  vcl::TBitmap bitmap_;
};

}  // namespace zkt::testing
