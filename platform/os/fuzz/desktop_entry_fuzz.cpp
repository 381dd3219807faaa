// Any bytes must read as a desktop entry or as none, and its Exec line must split or be refused.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/os/desktop_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto entry = vcl::ParseDesktopEntry(text);
  if (!entry) return 0;
  if (entry->Exec.size() > vcl::kDesktopEntryMaxLine) __builtin_trap();
  vcl::SplitDesktopExec(entry->Exec);
  return 0;
}
