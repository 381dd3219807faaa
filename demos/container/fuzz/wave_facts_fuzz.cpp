// Any bytes, read as a wave file, either give its facts, whose samples can then be walked
// without reading past the bytes, or give nothing.
#include <cstddef>
#include <cstdint>
#include <span>

#include "demos/container/wave_facts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  if (const auto facts = panoshow::ReadWaveFacts(bytes)) {
    facts->Seconds();
    panoshow::WavePeaks(bytes, *facts, 37);
  }
  return 0;
}
