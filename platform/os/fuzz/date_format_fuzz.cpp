// Any pattern with any date-time value: FormatDateTime gives a text, or raises EConvertError for
// a value outside the calendar. The first eight bytes are the value, the rest the pattern, as a
// form file stores a pane's or a clock's format.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/base/ustring.h"
#include "platform/os/date_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vcl;
  double value = 0;
  if (size >= sizeof value) {
    std::memcpy(&value, data, sizeof value);
    data += sizeof value;
    size -= sizeof value;
  }
  const String pattern = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    FormatDateTime(pattern, value);
  } catch (const EConvertError&) {
  }
  return 0;
}
