// Any bytes must read as a globs2 file whose match for a name is nothing or a type it names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/mime_globs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view database(reinterpret_cast<const char*>(data), size);
  const vcl::TMimeGlobs globs(database);
  for (const std::string name : {"notes.txt", "Makefile", "README", "a.tar.gz", "x", ""}) {
    const std::string_view type = globs.TypeOf(name);
    if (!type.empty() && database.find(type) == database.npos) __builtin_trap();
  }
  return 0;
}
