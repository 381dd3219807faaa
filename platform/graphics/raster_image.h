#pragma once
// Base of the compressed picture kinds (PNG, JPEG): the decoded pixels live in a TBitmap.

#include "platform/graphics/bitmap.h"

namespace vcl {

class TRasterImage : public TGraphic {
  VCL_DECLARE_CLASS(TRasterImage)

  TRasterImage();
  ~TRasterImage() override;

  int Width() const override { return bitmap_.Width(); }
  int Height() const override { return bitmap_.Height(); }
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  bool Empty() const override { return bitmap_.Empty(); }
  void Draw(TCanvas& canvas, const TRect& rect) const override;

  // The decoded picture; changing it changes this graphic.
  TBitmap& Bitmap() { return bitmap_; }
  const TBitmap& Bitmap() const { return bitmap_; }

  // Takes the pixels of any bitmap or raster image.
  void Assign(const TPersistent* source) override;

 protected:
  void AssignTo(TPersistent* dest) const override;

 private:
  TBitmap bitmap_;
};

}  // namespace vcl
