// Special-date groups without a calendar: adding and changing dates, which group a day belongs
// to, the hint text of a day, the "FDates" form property, and the text of a day cell.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "controls/zkt_calendar_cell.h"
#include "controls/zkt_special_dates.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_streaming.h"
#include "platform/base/published.h"
#include "platform/os/date_time.h"

namespace zkt {

// A component carrying special-date groups as the calendar does.
class TSpecialDatesHolder : public vcl::TComponent {
  VCL_DECLARE_CLASS(TSpecialDatesHolder)
  explicit TSpecialDatesHolder(TComponent* owner) : TComponent(owner) {}
  TZKTSpecialDateGroups* SpecialDates() const { return groups_.get(); }

 private:
  std::unique_ptr<TZKTSpecialDateGroups> groups_ = std::make_unique<TZKTSpecialDateGroups>(this);
};
VCL_IMPLEMENT_CLASS(TSpecialDatesHolder, vcl::TComponent)
VCL_PUBLISH(TSpecialDatesHolder, p) {
  p.Object(u"SpecialDates", &TSpecialDatesHolder::SpecialDates);
}

namespace {

using vcl::String;

vcl::TDateTime Day(int y, int m, int d) {
  return vcl::EncodeDate(y, m, d);
}

std::vector<uint8_t> Utf8(const String& text) {
  const std::string utf8 = vcl::StringToUtf8(text);
  return {utf8.begin(), utf8.end()};
}

// Holidays (shown), a hint-only group without caption, a paint-only group, birthdays.
void FillGroups(TZKTSpecialDateGroups& groups) {
  for (int i = 0; i < 4; ++i) groups.AddGroup();
  groups.Group(0)->SetCaption(u"Holidays");
  groups.AddSpecialDate(0, Day(2014, 12, 25), u"Christmas");
  groups.AddSpecialDate(0, Day(2014, 12, 25) + 0.5, u"Dinner");
  groups.Group(1)->SetVisibleMode(vmHintOnly);
  groups.Group(1)->SetAddTimeToHintText(true);
  groups.AddSpecialDate(1, Day(2014, 12, 25) + 0.75, u"Call home");
  groups.AddSpecialDate(1, Day(2014, 12, 31), u"Party");
  groups.AddSpecialDate(1, Day(2015, 1, 1), u"");
  groups.Group(2)->SetVisibleMode(vmPaintOnly);
  groups.AddSpecialDate(2, Day(2014, 12, 25), u"Not in hints");
  groups.Group(3)->SetCaption(u"Birthdays");
  groups.AddSpecialDate(3, Day(2014, 12, 26), u"Anna");
  groups.AddSpecialDate(3, Day(2014, 12, 31), u"Ben");
  groups.AddSpecialDate(3, std::nan(""), u"damaged");
  groups.AddSpecialDate(3, 1e300, u"damaged too");
}

TEST(SpecialDates, AddedRecordsAndRefusedIndexes) {
  TSpecialDatesHolder holder(nullptr);
  TZKTSpecialDateGroups& groups = *holder.SpecialDates();
  groups.AddSpecialDate(0, 1, u"no group yet");
  EXPECT_EQ(groups.Count(), 0);
  groups.AddGroup();
  groups.AddSpecialDate(1, 1, u"no such group");
  groups.AddSpecialDate(0, 42003.25, String(50, u'z'));
  const TZKTDateList& dates = *groups.Group(0)->Dates();
  ASSERT_EQ(dates.Count(), 1);
  EXPECT_EQ(dates.Items(0).Date, 42003.25);
  EXPECT_EQ(dates.Items(0).Text(), String(40, u'z'));
  EXPECT_TRUE(dates.Items(0).Active);
  EXPECT_FALSE(dates.Items(0).Calculated);

  groups.RemoveSpecialDate(0, 1);
  groups.RemoveSpecialDate(1, 0);
  groups.RemoveSpecialDate(0, -1);
  EXPECT_EQ(dates.Count(), 1);
  groups.SetSpecialDateDescription(0, 0, u"Neujahr");
  groups.SetSpecialDateDT(0, 0, 42005);
  EXPECT_EQ(dates.Items(0).Text(), u"Neujahr");
  EXPECT_EQ(dates.Items(0).Date, 42005);
  EXPECT_THROW(groups.SetSpecialDateDescription(0, 1, u"x"), vcl::EListError);
  EXPECT_THROW(groups.SetSpecialDateDT(0, -1, 1), vcl::EListError);
  EXPECT_THROW(groups.SetSpecialDateDT(1, 0, 1), vcl::EListError);
  groups.RemoveSpecialDate(0, 0);
  EXPECT_EQ(dates.Count(), 0);
}

TEST(SpecialDates, DateInListFindsTheFirstGroupHoldingTheDay) {
  TSpecialDatesHolder holder(nullptr);
  TZKTSpecialDateGroups& groups = *holder.SpecialDates();
  FillGroups(groups);
  const double nan = std::nan("");
  struct Case {
    const char* Name;
    vcl::TDateTime Date;
    TZKTVisibleModes Modes;
    std::pair<int, int> Expected;
  };
  const Case cases[] = {
      {"any group, time ignored", Day(2014, 12, 25) + 0.9, {}, {0, 0}},
      {"hint-only groups", Day(2014, 12, 25), {vmHintOnly}, {1, 0}},
      {"painted groups", Day(2014, 12, 25), {vmDefault, vmPaintOnly}, {0, 0}},
      {"paint-only groups", Day(2014, 12, 25), {vmPaintOnly}, {2, 0}},
      {"hidden groups", Day(2014, 12, 25), {vmHidden}, {-1, -1}},
      // December's dates shown in January's leading cells belong to their own year.
      {"31 December 2014", Day(2014, 12, 31), {vmDefault}, {3, 1}},
      {"31 December 2015", Day(2015, 12, 31), {}, {-1, -1}},
      {"25 December 2013", Day(2013, 12, 25), {}, {-1, -1}},
      {"no day at all", nan, {}, {-1, -1}},
      {"day 0 is no damaged date", 0, {}, {-1, -1}},
  };
  for (const Case& c : cases) EXPECT_EQ(groups.DateInList(c.Date, c.Modes), c.Expected) << c.Name;
}

TEST(SpecialDates, HintTextJoinsCaptionsDescriptionsAndTimes) {
  TSpecialDatesHolder holder(nullptr);
  TZKTSpecialDateGroups& groups = *holder.SpecialDates();
  FillGroups(groups);
  const auto time = [](vcl::TDateTime value) {
    return value - std::floor(value) == 0.75 ? String(u"18:00") : String(u"?");
  };
  struct Case {
    vcl::TDateTime Date;
    const char16_t* Expected;
  };
  const Case cases[] = {
      // A caption line, an empty line, the descriptions; a group without caption after an
      // empty line; the paint-only group stays out.
      {Day(2014, 12, 25), u"Holidays:\r\n\r\nChristmas\r\nDinner\r\n\r\nCall home(18:00)"},
      {Day(2014, 12, 26), u"Birthdays:\r\n\r\nAnna"},
      // A later caption starts after a line feed and a carriage return.
      {Day(2014, 12, 31), u"Party(?)\n\rBirthdays:\r\n\r\nBen"},
      {Day(2015, 1, 1), u"(?)"},
      {Day(2014, 12, 27), u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(groups.HintText(c.Date, time), c.Expected) << vcl::StringToUtf8(c.Expected);
}

TEST(SpecialDates, FDatesKeepsEachGroupsDatesInAFormFile) {
  TSpecialDatesHolder source(nullptr);
  FillGroups(*source.SpecialDates());
  const String text = vcl::ComponentToText(&source);
  EXPECT_NE(text.find(u"FDates"), String::npos);

  TSpecialDatesHolder copy(nullptr);
  vcl::ReadComponentForm(Utf8(text), &copy);
  const TZKTSpecialDateGroups& groups = *copy.SpecialDates();
  ASSERT_EQ(groups.Count(), 4);
  EXPECT_EQ(groups.Group(0)->Caption(), u"Holidays");
  EXPECT_EQ(groups.Group(1)->VisibleMode(), vmHintOnly);
  const TZKTDateList& birthdays = *groups.Group(3)->Dates();
  ASSERT_EQ(birthdays.Count(), 4);
  EXPECT_EQ(birthdays.Items(1).Date, Day(2014, 12, 31));
  EXPECT_EQ(birthdays.Items(1).Text(), u"Ben");
  EXPECT_EQ(birthdays.Items(2).Date, 0);  // a damaged serial is written as 0
  EXPECT_EQ(groups.Group(0)->Dates()->Items(1).Date, Day(2014, 12, 25) + 0.5);

  // A hand-written form: an integer serial, a text cut to 40 characters.
  TSpecialDatesHolder hand(nullptr);
  vcl::ReadComponentForm(Utf8(u"object Holder: TSpecialDatesHolder\n"
                              u"  SpecialDates = <\n"
                              u"    item\n"
                              u"      FDates = (\n"
                              u"        42003\n"
                              u"        '" +
                              String(45, u'w') +
                              u"')\n"
                              u"    end>\n"
                              u"end\n"),
                         &hand);
  ASSERT_EQ(hand.SpecialDates()->Count(), 1);
  const TZKTDateList& dates = *hand.SpecialDates()->Group(0)->Dates();
  ASSERT_EQ(dates.Count(), 1);
  EXPECT_EQ(dates.Items(0).Date, 42003);
  EXPECT_EQ(dates.Items(0).Text(), String(40, u'w'));

  // A pair out of order is a read error.
  TSpecialDatesHolder bad(nullptr);
  EXPECT_THROW(vcl::ReadComponentForm(Utf8(u"object Holder: TSpecialDatesHolder\n"
                                           u"  SpecialDates = <\n"
                                           u"    item\n"
                                           u"      FDates = (\n"
                                           u"        'text first'\n"
                                           u"        42003)\n"
                                           u"    end>\n"
                                           u"end\n"),
                                      &bad),
               vcl::EReadError);
}

TEST(SpecialDates, AssignCopiesTheStyleOnly) {
  TSpecialDatesHolder holder(nullptr);
  TZKTSpecialDateGroups& groups = *holder.SpecialDates();
  FillGroups(groups);
  groups.Group(0)->Style()->SetMask(u"[d]");
  groups.Group(3)->Assign(groups.Group(0));
  EXPECT_EQ(groups.Group(3)->Style()->Mask(), u"[d]");
  EXPECT_EQ(groups.Group(3)->Caption(), u"Birthdays");
  EXPECT_EQ(groups.Group(3)->Dates()->Count(), 4);
  // A list given to a group is the group's to free.
  auto* list = new TZKTDateList;
  list->AddDate(TZKTSpecialDates::MakeRecord(7, u"seven"));
  groups.Group(2)->SetDates(list);
  EXPECT_EQ(groups.Group(2)->Dates(), list);
}

TEST(CalendarCellText, TheFirstFreeDIsTheDay) {
  struct Case {
    const char16_t* Mask;
    int Day;
    const char16_t* Expected;
  };
  const Case cases[] = {
      {u"", 7, u"7"},      {u"d", 31, u"31"}, {u"[d]", 5, u"[5]"},
      {u"/dd", 5, u"/d5"}, {u"/d", 5, u"/5"}, {u"day d", 9, u"9ay d"},
      {u"x", 12, u"12"},   {u"ab", 3, u"a3"}, {u"/d/d", 2, u"/d/2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CalendarCellText(c.Mask, c.Day), c.Expected) << vcl::StringToUtf8(c.Mask);
}

}  // namespace
}  // namespace zkt
