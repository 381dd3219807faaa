#pragma once
// JPEG pictures (through libjpeg-turbo).

#include "platform/graphics/raster_image.h"

namespace vcl {

class TJPEGImage : public TRasterImage {
  VCL_DECLARE_CLASS(TJPEGImage)

  void LoadFromBytes(std::span<const uint8_t> data) override;
  std::vector<uint8_t> SaveToBytes() const override;

  // 1 .. 100, used when saving.
  int CompressionQuality() const { return quality_; }
  void SetCompressionQuality(int quality);

 private:
  int quality_ = 90;
};

}  // namespace vcl
