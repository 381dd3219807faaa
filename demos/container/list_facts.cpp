/*
 * Measures items and lists by saving each to a memory stream and taking the stream's length, and
 * writes counts with thousands separators.
 */
#include "demos/container/list_facts.h"

namespace panoshow {

int64_t StoredBytes(const zkt::TZKTListItem& item) {
  vcl::TMemoryStream stream;
  item.SaveToStream(stream);
  return stream.Size();
}

int64_t StoredBytes(const zkt::TZKTItemList& list) {
  vcl::TMemoryStream stream;
  list.SaveToStream(stream);
  return stream.Size();
}

vcl::String GroupedDigits(int64_t value) {
  vcl::String digits = vcl::IntToStr(value);
  const int sign = value < 0 ? 1 : 0;
  // Commas go in from the right every three digits and stop before a minus sign: 1234567 gives
  // 1,234,567, while -123 stays -123.
  for (int at = static_cast<int>(digits.size()) - 3; at > sign; at -= 3) digits.insert(at, u",");
  return digits;
}

vcl::String ByteCount(int64_t bytes) {
  return GroupedDigits(bytes) + (bytes == 1 ? u" byte" : u" bytes");
}

}  // namespace panoshow
