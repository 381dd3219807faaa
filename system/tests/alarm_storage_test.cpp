// The alarm list in an ini control: a hand-written section read and written back, values that
// cannot be read, a count larger than the section, and saving as the form goes.

#include <gtest/gtest.h>

#include <vector>

#include "core/zkt_application.h"
#include "platform/os/format_settings.h"
#include "platform/os/tests/temp_dir.h"
#include "system/tests/alarm_test_support.h"
#include "system/zkt_alarm_storage.h"
#include "system/zkt_ini_ctrl.h"

namespace zkt {
namespace {

// Copies every string of the list in order, so a stored section can be compared as a whole with
// gtest's vector equality.
std::vector<String> Lines(const vcl::TStrings& strings) {
  std::vector<String> lines;
  for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings.Strings(i));
  return lines;
}

// A section in the exact shape WriteItems gives back: ItemsNum, then for each index the keys
// Ident, Caption, DateTime, RepeatTimes, Repeated, Passed, IntervalMode, Mode, Interval, Priority
// and ExecutedLast in that order. Ident 5000000000 and Repeated 4294967296 do not fit in 32 bits,
// so the round trip shows that 64-bit values survive.
const std::vector<String> kSection = {
    u"[Alarms]",
    u"ItemsNum=2",
    u"Item0Ident=5000000000",
    u"Item0Caption=Tea is ready",
    u"Item0DateTime=6/11/2026 9:30:00 AM",
    u"Item0RepeatTimes=-1",
    u"Item0Repeated=4294967296",
    u"Item0Passed=3",
    u"Item0IntervalMode=2",
    u"Item0Mode=1",
    u"Item0Interval=15",
    u"Item0Priority=-7",
    u"Item0ExecutedLast=6/11/2026 10:15:00 AM",
    u"Item1Ident=2",
    u"Item1Caption=Dentist",
    u"Item1DateTime=7/1/2026 4:00:00 PM",
    u"Item1RepeatTimes=1",
    u"Item1Repeated=0",
    u"Item1Passed=0",
    u"Item1IntervalMode=3",
    u"Item1Mode=0",
    u"Item1Interval=0",
    u"Item1Priority=0",
    u"Item1ExecutedLast=0",
};

// Sends the inherited alarm component through a linked ini control kept in memory, so Store and
// Stored can set and read the whole ini text directly.
class AlarmStorageTest : public testing::AlarmTest {
 protected:
  AlarmStorageTest() {
    ini_.SetIniPrefix(ppFixed);
    ini_.SetIniFile(vcl::Utf8ToString(folder_.File("alarms.ini")));
    ini_.SetTarget(itMemIniFile);
    alarms_.SetIniUse(ioUseLink);
    alarms_.SetIniLink(&ini_);
    alarms_.SetSection(u"Alarms");
  }
  // Replaces the whole in-memory ini text with the given lines.
  void Store(const std::vector<String>& lines) {
    vcl::TStringList strings;
    for (const String& line : lines) strings.Add(line);
    ini_.MemIniFile()->SetStrings(strings);
  }
  // Returns the in-memory ini text as it stands, one entry per line.
  std::vector<String> Stored() {
    vcl::TStringList strings;
    ini_.MemIniFile()->GetStrings(strings);
    return Lines(strings);
  }

  // Keeps the default format settings in force for the whole test, because the dates in kSection
  // are written and parsed in that format.
  vcl::ScopedFormatSettings settings_{vcl::DefaultFormatSettings()};
  vcl::testing::TempDir folder_;
  TZKTIniCtrl ini_{nullptr};
};

TEST_F(AlarmStorageTest, ReadsAHandWrittenSectionAndWritesItBackAsItWas) {
  Store(kSection);
  alarms_.ReadItems();
  ASSERT_EQ(alarms_.Items()->Count(), 2);
  const TZKTAlarmItem& tea = *alarms_.Items()->Items(0);
  EXPECT_EQ(tea.Ident(), 5'000'000'000);
  EXPECT_EQ(tea.Caption(), u"Tea is ready");
  // TDateTime is a double counted in days, so dates are compared within 1e-9 days, which is under
  // a tenth of a millisecond.
  EXPECT_NEAR(tea.DateTime(), vcl::EncodeDate(2026, 6, 11) + vcl::EncodeTime(9, 30, 0, 0), 1e-9);
  EXPECT_EQ(tea.RepeatTimes(), -1);
  // The key Repeated feeds Executed and the key Passed feeds PassTimes.
  EXPECT_EQ(tea.Executed(), 4'294'967'296);
  EXPECT_EQ(tea.PassTimes(), 3);
  // IntervalMode 2 reads as aiMinutes and Mode 1 as imInterval. The dentist's values 3 and 0 give
  // aiHours and imFixed.
  EXPECT_EQ(tea.IntervalMode(), aiMinutes);
  EXPECT_EQ(tea.Mode(), imInterval);
  EXPECT_EQ(tea.Interval(), 15);
  EXPECT_EQ(tea.Priority(), -7);
  const vcl::TDateTime fired = vcl::EncodeDate(2026, 6, 11) + vcl::EncodeTime(10, 15, 0, 0);
  EXPECT_NEAR(tea.ExecutedLast(), fired, 1e-9);
  // Reading ExecutedLast also sets LastCalc to the same moment.
  EXPECT_NEAR(tea.LastCalc(), fired, 1e-9);
  const TZKTAlarmItem& dentist = *alarms_.Items()->Items(1);
  EXPECT_EQ(dentist.Mode(), imFixed);
  EXPECT_EQ(dentist.IntervalMode(), aiHours);
  EXPECT_EQ(dentist.ExecutedLast(), 0);

  // The section is erased first, so the comparison sees only what WriteItems puts back, line for
  // line and in order.
  ini_.EraseSection(u"Alarms");
  alarms_.WriteItems();
  EXPECT_EQ(Stored(), kSection);
}

TEST_F(AlarmStorageTest, UnreadableValuesKeepTheirDefaultsAndACountBeyondTheSectionAddsNothing) {
  // Three items exist before reading. ReadItems updates existing items and never adds new ones.
  for (int i = 0; i < 3; ++i) Add(u"present", 60 + i);
  const int64_t firstIdent = alarms_.Items()->Items(0)->Ident();
  // The count is far above the items present, the values cannot be parsed, RepeatTimes overflows
  // 64 bits, and index 7 follows a gap of missing indexes.
  Store({u"[Alarms]", u"ItemsNum=100000000", u"Item0Ident=many", u"Item0DateTime=soon",
         u"Item0Mode=9", u"Item0RepeatTimes=99999999999999999999", u"Item0ExecutedLast=never",
         u"Item7Caption=after a gap"});
  alarms_.ReadItems();
  ASSERT_EQ(alarms_.Items()->Count(), 3);
  const TZKTAlarmItem& first = *alarms_.Items()->Items(0);
  // Each unreadable value gives a default. Ident, Mode, RepeatTimes and ExecutedLast match what
  // the item already had, while DateTime becomes the current time, exactly, because the fixture's
  // clock does not move here.
  EXPECT_EQ(first.Ident(), firstIdent);
  EXPECT_DOUBLE_EQ(first.DateTime(), vcl::Now());
  EXPECT_EQ(first.Mode(), imFixed);
  EXPECT_EQ(first.RepeatTimes(), -1);
  EXPECT_EQ(first.ExecutedLast(), 0);
  // The caption stored under index 7 lands on the second item, across the gap of missing indexes.
  EXPECT_EQ(alarms_.Items()->Items(1)->Caption(), u"after a gap");
  EXPECT_EQ(alarms_.Items()->Items(2)->Caption(), u"present");  // beyond the stored items

  // With ItemsNum=1 the caption under index 1 lies beyond the count and is not read.
  Store({u"[Alarms]", u"ItemsNum=1", u"Item1Caption=beyond the count"});
  alarms_.ReadItems();
  EXPECT_EQ(alarms_.Items()->Items(1)->Caption(), u"after a gap");
  alarms_.Items()->Items(0)->SetCaption(u"kept");
  // A negative count reads nothing, so the caption set just before stays.
  Store({u"[Alarms]", u"ItemsNum=-3", u"Item0Caption=ignored"});
  alarms_.ReadItems();
  EXPECT_EQ(alarms_.Items()->Items(0)->Caption(), u"kept");
}

TEST_F(AlarmStorageTest, TheListIsSavedAsTheFormGoesOrAsTheComponentGoesWithTheGlobalIni) {
  const std::string file = folder_.File("saved.ini");
  {
    auto* owner = new vcl::TComponent(nullptr);
    auto* ini = new TZKTIniCtrl(owner);
    ini->SetIniPrefix(ppFixed);
    ini->SetIniFile(vcl::Utf8ToString(file));
    // itIniFile targets the file on disk, so a separate control reading the same file sees what
    // was saved.
    ini->SetTarget(itIniFile);
    auto* alarms = new TZKTAlarmComponent(owner);
    alarms->SetIniUse(ioUseLink);
    alarms->SetIniLink(ini);
    // The ident 9000000000 needs more than 32 bits. No section is set, so the items go under
    // Common.
    alarms->AddItem(u"", u"Walk", vcl::Now(), 9'000'000'000, -1, 1, aiDays, imInterval, 0);
    // Deleting the owner frees both the ini control and the alarm component. The reader below
    // shows that the list was saved during that teardown.
    delete owner;
  }
  TZKTIniCtrl reader(nullptr);
  reader.SetIniPrefix(ppFixed);
  reader.SetIniFile(vcl::Utf8ToString(file));
  reader.SetTarget(itIniFile);
  EXPECT_EQ(reader.ReadString(u"Common", u"ItemsNum", u""), u"1");
  EXPECT_EQ(reader.ReadString(u"Common", u"Item0Ident", u""), u"9000000000");
  EXPECT_EQ(reader.ReadString(u"Common", u"Item0Caption", u""), u"Walk");

  // The application scope provides the ini control that GlobalIniCtrl returns.
  TZKTApplicationScope application;
  TZKTIniCtrl* global = GlobalIniCtrl();
  ASSERT_NE(global, nullptr);
  global->SetIniPrefix(ppFixed);
  global->SetIniFile(vcl::Utf8ToString(folder_.File("global.ini")));
  global->SetTarget(itMemIniFile);
  {
    // An unowned component using the global ini. Leaving the block destroys it, and the global ini
    // then holds its item.
    TZKTAlarmComponent alarms(nullptr);
    alarms.SetIniUse(ioUseGlobal);
    alarms.AddItem(u"", u"Stretch", vcl::Now(), 3, -1, 0, aiHours, imFixed, 0);
  }
  EXPECT_EQ(global->ReadString(u"Common", u"Item0Caption", u""), u"Stretch");
}

}  // namespace
}  // namespace zkt
