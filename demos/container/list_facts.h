#pragma once
// Sizes the container demos report: what an item or a whole list takes once stored, and byte
// counts written for reading.

#include <cstdint>

#include "core/zkt_item_list.h"

namespace panoshow {

// The length of the item's stream (its flags, name, number and data as stored).
int64_t StoredBytes(const zkt::TZKTListItem& item);
// The length of the list's stream (a count, then every item's stream).
int64_t StoredBytes(const zkt::TZKTItemList& list);
// "12,345".
vcl::String GroupedDigits(int64_t value);
// "1 byte", "12,345 bytes".
vcl::String ByteCount(int64_t bytes);

}  // namespace panoshow
