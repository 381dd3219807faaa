// Any bytes must read as an icon theme index or as none, and no folder it names may leave the
// theme's folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/os/icon_theme_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto index = vcl::ParseIconThemeIndex(text);
  if (!index) return 0;
  for (const vcl::TIconThemeDirectory& directory : index->Directories) {
    if (directory.Name.empty() || directory.Name.front() == '/' || directory.Size <= 0)
      __builtin_trap();
    if (directory.Name == ".." || directory.Name.find("../") != std::string::npos) __builtin_trap();
    vcl::DirectoryMatchesSize(directory, 48);
  }
  return 0;
}
