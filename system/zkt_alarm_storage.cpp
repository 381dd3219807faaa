/*
 * Stores an alarm collection in an ini control under numbered keys and reads it back. Reading
 * lists the section's keys to find which item numbers below ItemsNum hold values, then fills
 * existing items in number order and adds missing ones, inside one collection update. Text that
 * does not parse falls back to a default. Writing runs inside one ini update that is aborted on
 * error.
 */
#include "system/zkt_alarm_storage.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/strings.h"
#include "system/zkt_ini_ctrl.h"

namespace zkt {

namespace {

// A key belongs to an item only when its suffix is one of these.
constexpr const char16_t* kSuffixes[] = {u"Ident",    u"Caption",  u"DateTime",     u"RepeatTimes",
                                         u"Repeated", u"Passed",   u"IntervalMode", u"Mode",
                                         u"Interval", u"Priority", u"ExecutedLast"};

String Key(int item, const char16_t* suffix) {
  return u"Item" + vcl::IntToStr(item) + suffix;
}

// The item number of a key "Item<n><suffix>", or -1.
int64_t ItemOfKey(const String& key) {
  // "Item12Caption" yields 12 and "Item0Ident" yields 0, while "Item01Ident" and "ItemX" yield -1;
  // digits stop at 100000000, leaving the rest in the suffix, which then matches nothing.
  if (key.size() < 5 || key.compare(0, 4, u"Item") != 0) return -1;
  size_t end = 4;
  int64_t number = 0;
  while (end < key.size() && key[end] >= u'0' && key[end] <= u'9' && number < 100'000'000)
    number = number * 10 + (key[end++] - u'0');
  if (end == 4 || (key[4] == u'0' && end > 5)) return -1;
  const String suffix = key.substr(end);
  for (const char16_t* known : kSuffixes)
    if (suffix == known) return number;
  return -1;
}

int64_t ReadInt64(TZKTIniCtrl& ini, const String& section, const String& key, int64_t fallback) {
  int64_t value = 0;
  // Trimmed text that does not parse as an integer gives the fallback: " 42 " reads 42, "abc" the
  // fallback.
  return vcl::TryStrToInt(vcl::Trim(ini.ReadString(section, key, vcl::IntToStr(fallback))), value)
             ? value
             : fallback;
}

bool IsDateTime(vcl::TDateTime value) {
  // Rejects NaN, infinities and values outside years 1 to 9999.
  return std::isfinite(value) && value > vcl::EncodeDate(1, 1, 1) - 1 &&
         value < vcl::EncodeDate(9999, 12, 31) + 1;
}

vcl::TDateTime ReadDateTime(TZKTIniCtrl& ini, const String& section, const String& key,
                            vcl::TDateTime fallback) {
  try {
    const vcl::TDateTime value = ini.ReadDateTime(section, key, fallback);
    return IsDateTime(value) ? value : fallback;
  } catch (const vcl::EConvertError&) {
    return fallback;
  }
}

template <typename Enum, Enum Last>
Enum ReadOrdinal(TZKTIniCtrl& ini, const String& section, const String& key) {
  const int64_t ordinal = ReadInt64(ini, section, key, 0);
  // Unparsable or out-of-range ordinals become the first enumerator: IntervalMode 9 reads as
  // aiCustomInterval, Mode -1 as imFixed.
  return ordinal >= 0 && ordinal <= Last ? static_cast<Enum>(ordinal) : static_cast<Enum>(0);
}

void ReadItem(TZKTIniCtrl& ini, const String& section, int n, TZKTAlarmItem& item) {
  item.SetIdent(ReadInt64(ini, section, Key(n, u"Ident"), item.Ident()));
  item.SetCaption(ini.ReadString(section, Key(n, u"Caption"), u""));
  // SetDateTime zeroes the execution counter and last execution, so counters and ExecutedLast are
  // read after it; a missing DateTime becomes now.
  item.SetDateTime(ReadDateTime(ini, section, Key(n, u"DateTime"), vcl::Now()));
  item.SetRepeatTimes(ReadInt64(ini, section, Key(n, u"RepeatTimes"), -1));
  item.SetIntervalMode(
      ReadOrdinal<TZKTAlarmInterval, aiYears>(ini, section, Key(n, u"IntervalMode")));
  item.SetMode(ReadOrdinal<TZKTAlarmItemMode, imInterval>(ini, section, Key(n, u"Mode")));
  item.SetInterval(ReadInt64(ini, section, Key(n, u"Interval"), 0));
  item.SetPriority(ReadInt64(ini, section, Key(n, u"Priority"), 0));
  item.SetCounters(ReadInt64(ini, section, Key(n, u"Repeated"), 0),
                   ReadInt64(ini, section, Key(n, u"Passed"), 0));
  // The text "0" marks an alarm never executed and leaves both at 0; otherwise the last execution
  // also becomes the last computed occurrence.
  if (vcl::Trim(ini.ReadString(section, Key(n, u"ExecutedLast"), u"0")) != u"0") {
    const vcl::TDateTime last = ReadDateTime(ini, section, Key(n, u"ExecutedLast"), 0);
    item.SetExecutedLast(last);
    item.SetLastCalc(last);
  }
}

}  // namespace

void ReadAlarmItems(TZKTIniCtrl& ini, const String& section, TZKTAlarmItems& items) {
  const int64_t declared = ReadInt64(ini, section, u"ItemsNum", 0);
  if (declared <= 0) return;
  vcl::TStringList keys;
  ini.ReadSection(section, keys);
  std::vector<int> stored;
  for (int i = 0; i < keys.Count(); ++i) {
    const int64_t item = ItemOfKey(keys.Strings(i));
    // Only numbers below ItemsNum count, so keys of items beyond it are ignored.
    if (item >= 0 && item < declared) stored.push_back(static_cast<int>(item));
  }
  std::sort(stored.begin(), stored.end());
  // Sorted and made unique, since each item has several keys: keys of items 0 and 2 give [0, 2],
  // read into positions 0 and 1.
  stored.erase(std::unique(stored.begin(), stored.end()), stored.end());
  items.BeginUpdate();
  try {
    // The stored items in their order; a gap in the numbering closes instead of being filled
    // with made-up items.
    for (size_t k = 0; k < stored.size(); ++k) {
      const int index = static_cast<int>(k);
      TZKTAlarmItem& item = index < items.Count() ? *items.Items(index) : *items.Add();
      ReadItem(ini, section, stored[k], item);
    }
  } catch (...) {
    // Ends the update before rethrowing, so a failed read does not leave the collection in update.
    items.EndUpdate();
    throw;
  }
  items.EndUpdate();
}

void WriteAlarmItems(TZKTIniCtrl& ini, const String& section, const TZKTAlarmItems& items) {
  ini.BeginUpdate();
  try {
    ini.WriteInteger(section, u"ItemsNum", items.Count());
    for (int n = 0; n < items.Count(); ++n) {
      const TZKTAlarmItem& item = *items.Items(n);
      const auto write = [&](const char16_t* suffix, int64_t value) {
        ini.WriteString(section, Key(n, suffix), vcl::IntToStr(value));
      };
      write(u"Ident", item.Ident());
      ini.WriteString(section, Key(n, u"Caption"), item.Caption());
      ini.WriteDateTime(section, Key(n, u"DateTime"), item.DateTime());
      write(u"RepeatTimes", item.RepeatTimes());
      write(u"Repeated", item.Executed());
      write(u"Passed", item.PassTimes());
      // Enumerations go out as ordinals, which ReadOrdinal range-checks on the way back.
      write(u"IntervalMode", item.IntervalMode());
      write(u"Mode", item.Mode());
      write(u"Interval", item.Interval());
      write(u"Priority", item.Priority());
      // A zero last execution is written as the text "0", which ReadItem takes as never executed.
      if (item.ExecutedLast() != 0)
        ini.WriteDateTime(section, Key(n, u"ExecutedLast"), item.ExecutedLast());
      else
        write(u"ExecutedLast", 0);
    }
  } catch (...) {
    ini.AbortUpdate();
    throw;
  }
  ini.EndUpdate();
}

}  // namespace zkt
