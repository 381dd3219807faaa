// Reads arbitrary bytes as the list stream of each list kind: the list either takes the
// items or raises EReadError and keeps what it held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/zkt_bitmap_list.h"
#include "core/zkt_generic_list.h"
#include "core/zkt_image_list.h"
#include "core/zkt_string_list.h"

namespace {

template <typename List>
void ReadAs(const uint8_t* data, size_t size) {
  List list(nullptr);
  list.Add(nullptr);
  vcl::TMemoryStream stream(std::vector<uint8_t>(data, data + size));
  try {
    list.LoadFromStream(stream);
  } catch (const vcl::EReadError&) {
    if (list.Count() != 1) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadAs<zkt::TZKTStringList>(data, size);
  ReadAs<zkt::TZKTGenericList>(data, size);
  ReadAs<zkt::TZKTImageList>(data, size);
  ReadAs<zkt::TZKTBitmapList>(data, size);
  return 0;
}
