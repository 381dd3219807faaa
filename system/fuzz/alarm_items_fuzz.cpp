// Reads arbitrary text as the alarm list's section of an in-memory ini file: the read adds no
// more items than the section names, and what is read is written and read back unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/backend/headless/headless_session.h"
#include "platform/base/strings.h"
#include "platform/ui/application.h"
#include "system/zkt_alarm_component.h"
#include "system/zkt_alarm_storage.h"
#include "system/zkt_ini_ctrl.h"

namespace {

// Built once per process and reused by every input. Each run replaces the memory file's lines, so
// the reads work on the current input's text rather than on anything left from an earlier run.
struct Fixture {
  vcl::THeadlessSession session;
  // The control is created with the application as its owner, and the fixture never deletes it.
  zkt::TZKTIniCtrl* ini = new zkt::TZKTIniCtrl(vcl::Application);
  Fixture() {
    ini->SetIniPrefix(zkt::ppFixed);
    ini->SetIniFile(u"/nonexistent-zkt-fuzz/alarms.ini");
    ini->SetTarget(zkt::itMemIniFile);
  }
};

// Checks every field the read sets. The date-time tolerance is one second expressed in days: 1.0 /
// 86400 is about 1.157e-5.
bool Same(const zkt::TZKTAlarmItem& a, const zkt::TZKTAlarmItem& b) {
  // A date-time is stored to the second.
  return a.Ident() == b.Ident() && a.Caption() == b.Caption() &&
         std::abs(a.DateTime() - b.DateTime()) < 1.0 / 86400 &&
         a.RepeatTimes() == b.RepeatTimes() && a.Interval() == b.Interval() &&
         a.IntervalMode() == b.IntervalMode() && a.Mode() == b.Mode() &&
         a.Priority() == b.Priority() && a.Executed() == b.Executed() &&
         a.PassTimes() == b.PassTimes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  zkt::TZKTIniCtrl& ini = *fixture.ini;
  vcl::TStringList lines;
  // The bytes are taken as UTF-8 and split into lines, which then become the whole in-memory file.
  lines.SetText(vcl::Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size)));
  ini.MemIniFile()->SetStrings(lines);

  zkt::TZKTAlarmComponent first(nullptr);
  zkt::ReadAlarmItems(ini, u"Alarms", *first.Items());
  vcl::TStringList keys;
  ini.ReadSection(u"Alarms", keys);
  // The reader may skip keys it cannot use but may not invent items. For example, a section with
  // three keys that reads as four items aborts.
  if (first.Items()->Count() > keys.Count()) std::abort();

  // The section is erased first, so input keys the writer does not produce cannot reach the second
  // read, which then sees only what WriteAlarmItems wrote.
  ini.EraseSection(u"Alarms");
  zkt::WriteAlarmItems(ini, u"Alarms", *first.Items());
  zkt::TZKTAlarmComponent second(nullptr);
  zkt::ReadAlarmItems(ini, u"Alarms", *second.Items());
  // Items are compared index by index, so writing and reading back must also keep their order.
  if (second.Items()->Count() != first.Items()->Count()) std::abort();
  for (int i = 0; i < first.Items()->Count(); ++i) {
    const zkt::TZKTAlarmItem& a = *first.Items()->Items(i);
    const zkt::TZKTAlarmItem& b = *second.Items()->Items(i);
    if (!Same(a, b)) std::abort();
  }
  return 0;
}
