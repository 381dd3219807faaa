// Any bytes, read as a version block or as a Windows executable, either parse or raise the
// reader's exception.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/os/version_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vcl;
  const std::span<const uint8_t> bytes(data, size);
  try {
    const TVersionInfo info = ParseVersionResource(bytes);
    info.FileVersionText();
    info.Value(u"FileVersion");
  } catch (const EVersionInfoError&) {
  }
  try {
    if (const auto resource = FindVersionResourceInPE(bytes)) ParseVersionResource(*resource);
  } catch (const EVersionInfoError&) {
  }
  return 0;
}
