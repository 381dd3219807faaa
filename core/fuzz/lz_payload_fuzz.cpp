// Decodes arbitrary bytes as a compressed payload: either data comes back, which then
// survives a round trip, or EZKTCompressError is raised.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/zkt_lz_payload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    vcl::TMemoryStream input(std::vector<uint8_t>(data, data + size));
    const std::vector<uint8_t> decoded = zkt::LZReadPayload(input);
    vcl::TMemoryStream again;
    zkt::LZWritePayload(again, decoded);
    again.SetPosition(0);
    if (zkt::LZReadPayload(again) != decoded) std::abort();
  } catch (const zkt::EZKTCompressError&) {
  }
  return 0;
}
