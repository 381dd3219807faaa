// Any bytes must parse as a user-dirs.dirs file, giving either nothing or an absolute path.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/os/user_dirs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  for (const std::string_view key : {"XDG_DOCUMENTS_DIR", "XDG_DESKTOP_DIR"}) {
    const auto folder = vcl::ParseUserDir(content, key, "/home/u");
    if (folder && (folder->empty() || folder->front() != '/')) __builtin_trap();
  }
  return 0;
}
