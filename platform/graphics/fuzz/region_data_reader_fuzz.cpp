// Any input either gives a region in band order or raises EInvalidGraphic.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/region.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const vcl::TRegion region = vcl::TRegion::FromData({data, size});
    if (!(vcl::TRegion::FromData(region.Data()) == region)) std::abort();
  } catch (const vcl::EInvalidGraphic&) {
  }
  return 0;
}
