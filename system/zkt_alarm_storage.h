#pragma once
// The alarm list in an ini control: "ItemsNum" and, for each item n, the values "Item<n>Ident",
// "Item<n>Caption", "Item<n>DateTime" and so on.

#include "system/zkt_alarm_item.h"

namespace zkt {

class TZKTIniCtrl;

// Reads "ItemsNum" items over the present ones, adding those missing; items beyond stay. Only
// items the section holds values for are read, in the order of their numbers: a count larger
// than the section adds nothing. A value that cannot be read leaves its default.
void ReadAlarmItems(TZKTIniCtrl& ini, const String& section, TZKTAlarmItems& items);
// Writes every item; 64-bit values are written whole.
void WriteAlarmItems(TZKTIniCtrl& ini, const String& section, const TZKTAlarmItems& items);

}  // namespace zkt
