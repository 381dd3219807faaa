// Dates against a table made once with another calendar library (data/calendar_dates.txt), the
// date-time object's parts and text forms (zones through TZ), and the date list's stored records.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "controls/zkt_calendar_layout.h"
#include "controls/zkt_date_list.h"
#include "controls/zkt_date_time.h"
#include "platform/base/exceptions.h"
#include "platform/base/stream.h"
#include "platform/os/date_time.h"

namespace zkt::testing {
namespace {

using vcl::String;

// One row of the table: a date, its day serial, its weekday number and the length of its month, in
// file order.
struct TableRow {
  int Year, Month, Day, Serial, Weekday, MonthDays;
};

// Reads from ZKT_SOURCE_DIR, or the working directory when that is unset, and skips blank lines
// and lines starting with '#'. A missing file gives no rows, which the count check catches. Fields
// a short line lacks stay zero from TableRow{}.
std::vector<TableRow> DateTable() {
  const char* source = std::getenv("ZKT_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/controls/tests/data/calendar_dates.txt");
  std::vector<TableRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    TableRow r{};
    fields >> r.Year >> r.Month >> r.Day >> r.Serial >> r.Weekday >> r.MonthDays;
    rows.push_back(r);
  }
  return rows;
}

// A linear search that returns the first matching row, or null when the date is absent.
const TableRow* Find(const std::vector<TableRow>& rows, int y, int m, int d) {
  for (const TableRow& r : rows)
    if (r.Year == y && r.Month == m && r.Day == d) return &r;
  return nullptr;
}

// Sets TZ for one scope.
class ZoneScope {
 public:
  // Remembers TZ if it was set, overwrites it and calls tzset so the C library rereads the zone.
  // The destructor restores or unsets TZ and calls tzset again, so no zone outlives its scope.
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (had_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::string old_;
  bool had_ = false;
};

// ComposeDateTime joins the date serial and the time. Before 30 December 1899 the time counts away
// from zero: 29 December 1899 at 06:00 is -1.25, where a plain sum of -1 and 0.25 would give
// -0.75.
vcl::TDateTime At(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
  return vcl::ComposeDateTime(vcl::EncodeDate(y, m, d), vcl::EncodeTime(h, n, s, 0));
}

TEST(DateTable, SerialsWeekdaysAndMonthLengthsMatchTheIndependentTable) {
  const std::vector<TableRow> rows = DateTable();
  // Every first of a month from 1600 to 2400, every day of 1752 and the ends of the range.
  ASSERT_EQ(rows.size(), 801u * 12 + 366 - 12 + 8);
  // With serial 0 on 30 December 1899, 28 February 1900 is 60 and 1 March is 61, so no 29 February
  // 1900 lies between them.
  for (const auto& [y, m, d, serial] : {std::tuple{1, 1, 1, -693593},
                                        {9999, 12, 31, 2958465},
                                        {1899, 12, 30, 0},
                                        {1900, 2, 28, 60},
                                        {1900, 3, 1, 61}}) {
    const TableRow* r = Find(rows, y, m, d);
    ASSERT_NE(r, nullptr) << y << "-" << m << "-" << d;
    EXPECT_EQ(r->Serial, serial);
  }
  ASSERT_NE(Find(rows, 1752, 9, 3), nullptr);  // no days are missing from 1752
  for (const TableRow& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.Year << "-" << r.Month << "-" << r.Day);
    EXPECT_EQ(vcl::EncodeDate(r.Year, r.Month, r.Day), r.Serial);
    EXPECT_EQ(vcl::DayOfWeek(r.Serial), r.Weekday);
    EXPECT_EQ(vcl::DaysInMonth(r.Year, r.Month), r.MonthDays);
    // A fresh object for each row. Serial -1 is set as -1.5, which must read back as 29 December
    // 1899 at hour 12.
    TZKTDateTime dt(nullptr);
    // Noon; before 30 December 1899 the time of day counts away from zero.
    dt.SetDateTimeValue(r.Serial < 0 ? r.Serial - 0.5 : r.Serial + 0.5);
    EXPECT_EQ(dt.Year(), r.Year);
    EXPECT_EQ(dt.Month(), r.Month);
    EXPECT_EQ(dt.Day(), r.Day);
    EXPECT_EQ(dt.Hour(), 12);
  }
}

TEST(DateTable, GridOffsetsAndWeekLinesFollowTheTablesWeekdays) {
  for (const TableRow& r : DateTable()) {
    if (r.Day != 1) continue;
    for (int start = 1; start <= 7; ++start) {
      TZKTCalendarGridSettings s;
      s.Area = vcl::Rect(0, 0, 140, 140);
      s.Year = r.Year, s.Month = r.Month, s.StartDay = start, s.FixedDimens = false;
      const TZKTCalendarGrid grid(s);
      // Blank cells before day 1 for a week that starts on weekday start. For example, a month
      // beginning on weekday 3 with start 5 gives (3 - 5 + 7) % 7 = 5.
      const int offset = (r.Weekday - start + 7) % 7;
      ASSERT_EQ(grid.Offset(), offset) << r.Year << "-" << r.Month << " start " << start;
      ASSERT_EQ(grid.DaysInMonth(), r.MonthDays);
      // Whole weeks the month touches, counted by walking its days.
      int lines = 1;
      // A line begins at each day whose cell index offset + day - 1 is a multiple of 7. With
      // offset 5 and 31 days, days 3, 10, 17, 24 and 31 begin lines, so there are 6.
      for (int day = 2; day <= r.MonthDays; ++day)
        if ((offset + day - 1) % 7 == 0) ++lines;
      ASSERT_EQ(grid.Weeks(), lines) << r.Year << "-" << r.Month << " start " << start;
    }
  }
}

TEST(DateTimeObject, StartsOnFirstJanuary1990AndPartSettersKeepTheOtherParts) {
  TZKTDateTime dt(nullptr);
  EXPECT_EQ(dt.DateTimeValue(), At(1990, 1, 1));
  EXPECT_EQ(dt.Day(), 1);
  EXPECT_EQ(dt.Month(), 1);
  EXPECT_EQ(dt.Year(), 1990);
  int changes = 0;
  dt.SetOnChange([&](vcl::TObject*) { ++changes; });

  // A date part drops the milliseconds; a time part keeps them.
  dt.SetDateTimeValue(At(2003, 6, 10, 4, 5, 6) + 789.0 / vcl::kMillisecondsPerDay);
  // SetHour keeps the 789 ms, while the SetDay below drops them; the value then equals the
  // whole-second At(...).
  dt.SetHour(7);
  int h, n, s, ms;
  vcl::DecodeTime(dt.DateTimeValue(), h, n, s, ms);
  EXPECT_EQ((std::tuple{h, n, s, ms}), (std::tuple{7, 5, 6, 789}));
  dt.SetDay(11);
  EXPECT_EQ(dt.DateTimeValue(), At(2003, 6, 11, 7, 5, 6));
  // Three changes: the value set, the hour and the day.
  EXPECT_EQ(changes, 3);
  dt.SetDay(11);  // unchanged: no change reported
  EXPECT_EQ(changes, 3);

  // Each case starts from From and must throw EConvertError, leaving both the value and the change
  // count untouched.
  struct Refused {
    const char* Name;
    vcl::TDateTime From;
    void (*Set)(TZKTDateTime&);
  };
  const Refused refused[] = {
      {"31 April", At(2003, 4, 10), [](TZKTDateTime& d) { d.SetDay(31); }},
      {"29 February to 1900", At(2000, 2, 29), [](TZKTDateTime& d) { d.SetYear(1900); }},
      {"month 13", At(2003, 4, 10), [](TZKTDateTime& d) { d.SetMonth(13); }},
      {"year 0", At(2003, 4, 10), [](TZKTDateTime& d) { d.SetYear(0); }},
      {"year 10000", At(2003, 4, 10), [](TZKTDateTime& d) { d.SetYear(10000); }},
      {"hour 24", At(2003, 4, 10, 5), [](TZKTDateTime& d) { d.SetHour(24); }},
      {"second 60", At(2003, 4, 10, 5), [](TZKTDateTime& d) { d.SetSecond(60); }},
      {"NaN", At(2003, 4, 10), [](TZKTDateTime& d) { d.SetDateTimeValue(std::nan("")); }},
      {"after 9999", At(2003, 4, 10), [](TZKTDateTime& d) { d.SetDateTimeValue(2958466.0); }},
      {"before 0001", At(2003, 4, 10), [](TZKTDateTime& d) { d.SetDateTimeValue(-693594.0); }},
  };
  for (const Refused& c : refused) {
    SCOPED_TRACE(c.Name);
    // Setting From itself fires OnChange, so the count is reset after it.
    dt.SetDateTimeValue(c.From);
    changes = 0;
    EXPECT_THROW(c.Set(dt), vcl::EConvertError);
    EXPECT_EQ(dt.DateTimeValue(), c.From);
    EXPECT_EQ(changes, 0);
  }
  // The last moment of 31 December 9999 and a time before 1900 are fine.
  dt.SetDateTimeValue(2958465.9);
  EXPECT_EQ(dt.Year(), 9999);
  dt.SetDateTimeValue(-1.25);
  EXPECT_EQ((std::tuple{dt.Year(), dt.Month(), dt.Day(), dt.Hour()}),
            (std::tuple{1899, uint8_t{12}, uint8_t{29}, uint8_t{6}}));
}

TEST(DateTimeObject, AssignCopiesTheValue) {
  TZKTDateTime a(nullptr), b(nullptr);
  a.SetDateTimeValue(At(2003, 6, 10, 4));
  b.Assign(&a);
  EXPECT_EQ(b.DateTimeValue(), a.DateTimeValue());
}

TEST(DateTimeObject, Iso8601TextIsReadFieldByField) {
  struct Case {
    const char16_t* Text;
    vcl::TDateTime Expected;
  };
  // Offsets and Z are read past but not applied: +05:30 still yields 04:05:06. A date alone gives
  // midnight.
  const Case cases[] = {
      {u"2003-06-10T04:00:00", At(2003, 6, 10, 4)},
      {u"2003-06-10T04:00", At(2003, 6, 10, 4)},  // the missing seconds read 0
      {u"2003-06-10T04:05:06+05:30", At(2003, 6, 10, 4, 5, 6)},
      {u"2003-06-10T04:05:06Z", At(2003, 6, 10, 4, 5, 6)},
      {u"2003-06-10", At(2003, 6, 10)},
      {u"0001-01-01T00:00:00", At(1, 1, 1)},
      {u"9999-12-31T23:59:59", At(9999, 12, 31, 23, 59, 59)},
      {u"1900-02-28T12:00:00", 60.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vcl::StringToUtf8(c.Text));
    TZKTDateTime dt(nullptr);
    dt.SetDateISO8601(c.Text);
    EXPECT_EQ(dt.DateTimeValue(), c.Expected);
  }
  // Days that do not exist, fields that stop early and digit runs that overflow are refused.
  for (const char16_t* bad : {u"2003-02-29T00:00:00", u"1900-02-29", u"2003/06/10", u"", u"T04:00",
                              u"2003-13-01", u"2003-06-10T24:00:00", u"99999999999999999999-06-10",
                              u"2003-06-10T04:00:4294967356", u"10000-01-01"}) {
    SCOPED_TRACE(vcl::StringToUtf8(bad));
    TZKTDateTime dt(nullptr);
    // A known value that every refused text must leave unchanged.
    dt.SetDateTimeValue(At(1999, 1, 2, 3));
    EXPECT_THROW(dt.SetDateISO8601(bad), vcl::EConvertError);
    EXPECT_EQ(dt.DateTimeValue(), At(1999, 1, 2, 3));
  }
}

TEST(DateTimeObject, Iso8601TextCarriesTheStandardOffsetOfTheLocalZone) {
  struct Case {
    const char* Zone;
    const char16_t* Expected;
  };
  // Only the standard offset is written: CET in June still gives +01:00.
  const Case cases[] = {
      {"IST-5:30", u"2003-06-10T04:00:00+05:30"},
      // Newfoundland keeps its standard offset in summer too.
      {"NST3:30NDT,M3.2.0,M11.1.0", u"2003-06-10T04:00:00-03:30"},
      {"UTC0", u"2003-06-10T04:00:00+00:00"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", u"2003-06-10T04:00:00+01:00"},
  };
  TZKTDateTime dt(nullptr);
  dt.SetDateTimeValue(At(2003, 6, 10, 4));
  // The ZoneScope ends with each iteration, so every case starts from the test's own TZ.
  for (const Case& c : cases) {
    ZoneScope zone(c.Zone);
    EXPECT_EQ(dt.DateISO8601(), c.Expected) << c.Zone;
  }
  // Years below 1000 keep four digits, and a negative serial writes its time counted away from
  // zero.
  ZoneScope zone("UTC0");
  dt.SetDateTimeValue(At(1, 1, 1, 0, 0, 1));
  EXPECT_EQ(dt.DateISO8601(), u"0001-01-01T00:00:01+00:00");
  dt.SetDateTimeValue(-1.25);
  EXPECT_EQ(dt.DateISO8601(), u"1899-12-29T06:00:00+00:00");
  // What is written reads back.
  TZKTDateTime back(nullptr);
  // Reading ignores the written offset, and the UTC0 offset is zero anyway, so the value comes
  // back exactly.
  back.SetDateISO8601(dt.DateISO8601());
  EXPECT_EQ(back.DateTimeValue(), dt.DateTimeValue());
}

TEST(DateTimeObject, Rfc822TextReadsDayMonthWordYearAndTime) {
  struct Case {
    const char16_t* Text;
    vcl::TDateTime Expected;
  };
  // Month names match on their first three letters in any case. Zone names and numeric offsets do
  // not shift the time, runs of spaces and tabs separate fields, and seconds or the whole time may
  // be absent.
  const Case cases[] = {
      {u"Tue, 10 Jun 2003 04:00:00 GMT", At(2003, 6, 10, 4)},
      {u"Tue, 10 June 2003 04:00:00 GMT", At(2003, 6, 10, 4)},  // the first three letters
      {u"Tue, 10 JUN 2003 04:00:00 +0530", At(2003, 6, 10, 4)},
      {u"10 Dec 1999 23:59:58 EST", At(1999, 12, 10, 23, 59, 58)},  // no weekday
      {u"Sat,   1\tJan  2000 00:00:01", At(2000, 1, 1, 0, 0, 1)},
      {u"Tue, 10 Jun 2003", At(2003, 6, 10)},
      {u"Tue, 10 Jun 2003 04:07", At(2003, 6, 10, 4, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vcl::StringToUtf8(c.Text));
    TZKTDateTime dt(nullptr);
    dt.SetDateRFC822(c.Text);
    EXPECT_EQ(dt.DateTimeValue(), c.Expected);
  }
  for (const char16_t* bad :
       {u"Tue, 10 Foo 2003 04:00:00 GMT", u"Tue, 10 Ju 2003", u"Tue, 31 Jun 2003 04:00:00",
        u"Tue, 10 Jun 2003 25:00:00", u"", u"Tue,", u"Tue, 99999999999999 Jun 2003",
        u"Tue, 10 Jun 2003 04:00:99999999999"}) {
    SCOPED_TRACE(vcl::StringToUtf8(bad));
    TZKTDateTime dt(nullptr);
    dt.SetDateTimeValue(At(1999, 1, 2, 3));
    EXPECT_THROW(dt.SetDateRFC822(bad), vcl::EConvertError);
    EXPECT_EQ(dt.DateTimeValue(), At(1999, 1, 2, 3));
  }
  // A fresh object's RFC 822 text is empty, although its value starts at 1 January 1990.
  EXPECT_EQ(TZKTDateTime(nullptr).DateRFC822(), u"");
}

// One stored record, byte by byte: Datefg, Date, a length byte and 40 characters, Active,
// Calculated and five bytes of padding.
std::vector<uint8_t> RecordBytes(double date, const char* text, uint8_t length, uint8_t active,
                                 uint8_t calculated) {
  // 64 zero bytes with these offsets: 0-7 Datefg left zero, 8-15 the double, 16 the length, 17-56
  // up to 40 characters, 57 Active, 58 Calculated, 59-63 padding. The length byte is written as
  // given rather than taken from text, so damaged records can be built.
  std::vector<uint8_t> bytes(64, 0);
  std::memcpy(bytes.data() + 8, &date, 8);
  bytes[16] = length;
  std::memcpy(bytes.data() + 17, text, std::min<size_t>(std::strlen(text), 40));
  bytes[57] = active;
  bytes[58] = calculated;
  return bytes;
}

// Writes the version byte 1, the records, then extra bytes of 0x41 as a damaged tail. It rewinds
// so LoadFromStream starts at the version byte.
void Fill(vcl::TMemoryStream& stream, const std::vector<std::vector<uint8_t>>& records,
          size_t extra = 0) {
  const uint8_t version = 1;
  stream.WriteBuffer(&version, 1);
  for (const auto& r : records) stream.WriteBuffer(r.data(), static_cast<int64_t>(r.size()));
  const std::vector<uint8_t> tail(extra, 0x41);
  if (extra) stream.WriteBuffer(tail.data(), static_cast<int64_t>(extra));
  stream.SetPosition(0);
}

TEST(DateList, StoredRecordsReadAndWriteByteForByte) {
  // Record 0 is active with a text; record 1 is calculated, with an empty text and a negative
  // serial.
  const std::vector<std::vector<uint8_t>> records = {RecordBytes(37782.5, "Hallo", 5, 1, 0),
                                                     RecordBytes(-1.25, "", 0, 0, 1)};
  vcl::TMemoryStream in;
  Fill(in, records);
  TZKTDateList list;
  list.LoadFromStream(in);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items(0).Date, 37782.5);
  EXPECT_EQ(list.Items(0).Text(), u"Hallo");
  EXPECT_TRUE(list.Items(0).Active);
  EXPECT_FALSE(list.Items(0).Calculated);
  EXPECT_TRUE(list.Items(1).Calculated);

  vcl::TMemoryStream out;
  list.SaveToStream(out);
  // The saved stream is the version byte followed by each record's 64 bytes unchanged, padding
  // included.
  std::vector<uint8_t> expected{1};
  for (const auto& r : records) expected.insert(expected.end(), r.begin(), r.end());
  ASSERT_EQ(out.Size(), static_cast<int64_t>(expected.size()));
  std::vector<uint8_t> written(expected.size());
  out.SetPosition(0);
  out.ReadBuffer(written.data(), static_cast<int64_t>(written.size()));
  EXPECT_EQ(written, expected);
}

TEST(DateList, DamagedStreamsLoadWhatIsWhole) {
  {  // a partial last record is dropped
    vcl::TMemoryStream in;
    // The 63 tail bytes are one short of a whole record, so only the first record loads.
    Fill(in, {RecordBytes(1, "a", 1, 1, 0)}, 63);
    TZKTDateList list;
    list.LoadFromStream(in);
    EXPECT_EQ(list.Count(), 1);
  }
  {  // a length byte above 40 is cut; any non-zero flag byte counts as set
    vcl::TMemoryStream in;
    // Of the 45 characters only 40 are copied, and the length byte 255 is cut to 40 on load.
    Fill(in, {RecordBytes(1, std::string(45, 'x').c_str(), 255, 7, 200)});
    TZKTDateList list;
    list.LoadFromStream(in);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0).Text(), String(40, u'x'));
    EXPECT_TRUE(list.Items(0).Active);
    EXPECT_TRUE(list.Items(0).Calculated);
  }
  // With no whole record to read, a list that held one entry ends empty, so loading replaces the
  // entries instead of appending.
  for (size_t size : {0u, 1u}) {  // empty, or the version byte only
    vcl::TMemoryStream in;
    const uint8_t version = 1;
    if (size) in.WriteBuffer(&version, 1);
    in.SetPosition(0);
    TZKTDateList list;
    list.AddDate({});
    list.LoadFromStream(in);
    EXPECT_EQ(list.Count(), 0);
  }
}

TEST(DateList, IndexesOutsideTheListAreRefused) {
  TZKTDateList list;
  TZKTDateListRecord r;
  r.Date = 5;
  r.SetText(u"five");
  // AddDate returns the new entry's index, 0 for the first.
  EXPECT_EQ(list.AddDate(r), 0);
  TZKTDateListRecord got;
  got.Date = -9;
  // An index outside the list gives false and leaves the record passed in as it was, still at -9.
  EXPECT_FALSE(list.GetDate(1, got));
  EXPECT_FALSE(list.GetDate(-1, got));
  EXPECT_EQ(got.Date, -9);
  EXPECT_TRUE(list.GetDate(0, got));
  EXPECT_EQ(got.Date, 5);
  EXPECT_EQ(got.Text(), u"five");
  // PutDate and DeleteDate throw EListError on a bad index instead of returning false.
  EXPECT_THROW(list.PutDate(1, r), vcl::EListError);
  EXPECT_THROW(list.DeleteDate(-1), vcl::EListError);
  list.DeleteDate(0);
  EXPECT_EQ(list.Count(), 0);
}

TEST(DateList, DescriptionsAreAnsiTextsOfAtMost40Characters) {
  TZKTDateListRecord r;
  r.SetText(u"Grüße zum Fest, 5 €");
  // DateString[0] holds the count of 19 one-byte characters, so the last of them sits at index 19.
  EXPECT_EQ(r.DateString[0], 19);
  EXPECT_EQ(r.DateString[19], 0x80);  // the euro sign of the ANSI code page
  EXPECT_EQ(r.Text(), u"Grüße zum Fest, 5 €");
  // 50 characters are cut to 40.
  r.SetText(String(50, u'y'));
  EXPECT_EQ(r.Text(), String(40, u'y'));
}

TEST(DateList, OnlyFiniteSerialsOfTheYears1To9999HaveADay) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double Value;
    bool Valid;
    int64_t Day;
  };
  // The fraction is dropped toward the day: 37782.75 gives 37782 and -1.25 gives -1. The valid
  // range ends at -693593 and 2958465, and the next whole day beyond either end is refused.
  const Case cases[] = {{0, true, 0},
                        {37782.75, true, 37782},
                        {-1.25, true, -1},  // 29 December 1899, 06:00
                        {-693593.5, true, -693593},
                        {2958465.5, true, 2958465},
                        {-693594.0, false, 0},
                        {2958466.0, false, 0},
                        {std::nan(""), false, 0},
                        {inf, false, 0},
                        {-inf, false, 0},
                        {1e300, false, 0}};
  for (const Case& c : cases) {
    // Starts at 12345 so an unwritten result would show; for refused values only the returned flag
    // is checked.
    int64_t day = 12345;
    EXPECT_EQ(ValidSerialDay(c.Value, day), c.Valid) << c.Value;
    if (c.Valid) {
      EXPECT_EQ(day, c.Day) << c.Value;
    }
  }
}

}  // namespace
}  // namespace zkt::testing
