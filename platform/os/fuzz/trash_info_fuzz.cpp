// Any bytes must read as a Trash description or as nothing; a description read has an absolute
// path without NUL and a date of the one shape, and reads back the same once written.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/os/trash_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<vcl::TTrashInfo> info = vcl::ParseTrashInfo(text);
  if (!info) return 0;
  if (info->Path.empty() || info->Path.front() != '/') __builtin_trap();
  if (info->Path.find('\0') != std::string::npos) __builtin_trap();
  if (info->DeletionDate.size() != 19) __builtin_trap();
  const std::optional<vcl::TTrashInfo> again = vcl::ParseTrashInfo(vcl::FormatTrashInfo(*info));
  if (!again || again->Path != info->Path || again->DeletionDate != info->DeletionDate)
    __builtin_trap();
  return 0;
}
