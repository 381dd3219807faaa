// Any bytes must read as a uri list whose paths are absolute and hold no NUL byte, and each
// path must come back from its own file URI.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/os/uri_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string& path : vcl::LocalPathsOfUriList(text)) {
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos) __builtin_trap();
    if (vcl::LocalPathOfUri(vcl::FileUriOfPath(path)) != path) __builtin_trap();
  }
  return 0;
}
