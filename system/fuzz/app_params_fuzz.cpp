// Reads arbitrary bytes as a parameter block handed over by a later copy: the block either
// reads as lines (as many units as it announced) or is refused with EReadError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/ui/form.h"
#include "system/zkt_one_instance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static vcl::TForm owner(nullptr);
  static zkt::TZKTOneInstance one(&owner);
  vcl::TMemoryStream stream(std::vector<uint8_t>(data, data + size));
  vcl::TStringList lines;
  try {
    one.ReadAppParams(stream, lines);
  } catch (const vcl::EReadError&) {
    return 0;
  }
  const int64_t announced = size >= 4 ? (data[0] | data[1] << 8 | data[2] << 16) : -1;
  if (announced < 0 || stream.Position() != 4 + 2 * announced) std::abort();
  return 0;
}
