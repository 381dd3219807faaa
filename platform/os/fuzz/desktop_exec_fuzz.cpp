// Any bytes as an Exec value split into a command with a program name, or are refused; no
// argument is longer than the value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/os/desktop_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view exec(reinterpret_cast<const char*>(data), size);
  const auto argv = vcl::SplitDesktopExec(exec);
  if (!argv) return 0;
  if (argv->empty() || argv->front().empty()) __builtin_trap();
  for (const auto& argument : *argv)
    if (argument.size() > size) __builtin_trap();
  return 0;
}
