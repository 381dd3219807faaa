// Any input either loads or raises EInvalidGraphic.
#include <cstddef>
#include <cstdint>

#include "platform/base/exceptions.h"
#include "platform/graphics/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    vcl::TBitmap image;
    image.LoadFromBytes({data, size});
  } catch (const vcl::EInvalidGraphic&) {
  }
  return 0;
}
