#pragma once
// PNG pictures (through libpng), alpha channel included.

#include "platform/graphics/raster_image.h"

namespace vcl {

class TPngImage : public TRasterImage {
  VCL_DECLARE_CLASS(TPngImage)

  // Pictures with an alpha channel draw blended (the bitmap's AlphaFormat is afDefined).
  void LoadFromBytes(std::span<const uint8_t> data) override;
  std::vector<uint8_t> SaveToBytes() const override;
};

}  // namespace vcl
