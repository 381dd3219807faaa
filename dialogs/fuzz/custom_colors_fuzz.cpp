// Any text must read as sixteen custom colours, each a value or no colour (−1); written out
// with "%.6x" they read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dialogs/zkt_custom_colors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vcl::TStringList list;
  list.SetText(vcl::Utf8ToString(std::string(reinterpret_cast<const char*>(data), size)));
  const zkt::TZKTCustomColorValues colors = zkt::ReadCustomColors(list);
  vcl::TStringList written;
  zkt::WriteCustomColors(written, colors);
  if (written.Count() != 16) __builtin_trap();
  if (zkt::ReadCustomColors(written) != colors) __builtin_trap();
  zkt::WriteCustomColors(list, colors);
  if (zkt::ReadCustomColors(list) != colors) __builtin_trap();
  return 0;
}
