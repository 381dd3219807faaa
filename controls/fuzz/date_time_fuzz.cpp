// Reads arbitrary bytes as an ISO 8601 or RFC 822 date text for the date-time object: a text
// either sets a serial of the years 1 to 9999 or raises EConvertError and keeps the value, and
// the ISO form of what was set reads back to the same second.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "controls/zkt_date_list.h"
#include "controls/zkt_date_time.h"
#include "platform/base/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool rfc = data[0] & 1;
  vcl::String text;
  // Bytes as Latin-1 keep the digits, blanks and letters the readers look for.
  for (size_t i = 1; i < size; ++i) text += static_cast<char16_t>(data[i]);
  zkt::TZKTDateTime dt(nullptr);
  const vcl::TDateTime before = dt.DateTimeValue();
  try {
    if (rfc)
      dt.SetDateRFC822(text);
    else
      dt.SetDateISO8601(text);
  } catch (const vcl::EConvertError&) {
    if (dt.DateTimeValue() != before) std::abort();
    return 0;
  }
  int64_t day = 0;
  if (!zkt::ValidSerialDay(dt.DateTimeValue(), day)) std::abort();
  zkt::TZKTDateTime back(nullptr);
  back.SetDateISO8601(dt.DateISO8601());
  if (back.DateTimeValue() != dt.DateTimeValue()) std::abort();
  return 0;
}
