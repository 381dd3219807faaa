/*
 * Checks the built-in default settings, settings read from a C library locale, the translation of
 * strftime patterns into this library's date-format codes, and that ScopedFormatSettings puts the
 * process-wide settings back when it ends.
 */
#include "platform/os/format_settings.h"

#include <gtest/gtest.h>

#include "platform/os/tests/format_fixtures.h"

namespace vcl {
namespace {

// The default table is fixed in code: month-first dates, 12-hour times with AMPM, and a
// two-digit-year window of 50.
TEST(FormatSettings, ProjectTable) {
  const TFormatSettings s = DefaultFormatSettings();
  EXPECT_EQ(s.DecimalSeparator, u'.');
  EXPECT_EQ(s.ThousandSeparator, u',');
  EXPECT_EQ(s.DateSeparator, u'/');
  EXPECT_EQ(s.TimeSeparator, u':');
  EXPECT_EQ(s.ShortDateFormat, u"m/d/yyyy");
  EXPECT_EQ(s.LongDateFormat, u"dddd, mmmm d, yyyy");
  EXPECT_EQ(s.ShortTimeFormat, u"h:mm AMPM");
  EXPECT_EQ(s.LongTimeFormat, u"h:mm:ss AMPM");
  EXPECT_EQ(s.LongMonthNames[0], u"January");
  EXPECT_EQ(s.ShortMonthNames[11], u"Dec");
  EXPECT_EQ(s.LongDayNames[0], u"Sunday");
  EXPECT_EQ(s.ShortDayNames[6], u"Sat");
  EXPECT_EQ(s.TimeAMString, u"AM");
  EXPECT_EQ(s.TimePMString, u"PM");
  EXPECT_EQ(s.CurrencyString, u"$");
  EXPECT_EQ((std::tuple{s.CurrencyFormat, s.NegCurrFormat, s.CurrencyDecimals}),
            (std::tuple{0, 0, 2}));
  EXPECT_EQ(s.TwoDigitYearCenturyWindow, 50);
}

TEST(FormatSettings, FilledFromTheCLibraryLocale) {
  TFormatSettings s;
  // Unlike the defaults, the C locale gives a two-digit-year short date and 24-hour times with nn
  // for minutes.
  ASSERT_TRUE(FormatSettingsFromLocale("C.UTF-8", s));
  EXPECT_EQ(s.DecimalSeparator, u'.');
  EXPECT_EQ(s.ThousandSeparator, u',');
  EXPECT_EQ(s.ShortDateFormat, u"mm/dd/yy");
  EXPECT_EQ(s.DateSeparator, u'/');
  EXPECT_EQ(s.LongDateFormat, u"dddd, mmmm d, yyyy");
  EXPECT_EQ(s.LongTimeFormat, u"hh:nn:ss");
  EXPECT_EQ(s.ShortTimeFormat, u"hh:nn");
  EXPECT_EQ(s.LongMonthNames[1], u"February");
  EXPECT_EQ(s.ShortDayNames[1], u"Mon");
  EXPECT_EQ(s.TimeAMString, u"AM");
  EXPECT_EQ(s.CurrencyDecimals, 2);
  // A locale that cannot be loaded returns false and leaves the target as it was; the fixture's
  // comma separator shows that it was not overwritten.
  TFormatSettings untouched = testing::GermanStyleSettings();
  EXPECT_FALSE(FormatSettingsFromLocale("xx_NOWHERE.UTF-8", untouched));
  EXPECT_EQ(untouched.DecimalSeparator, u',');
}

TEST(FormatSettings, StrftimePatternsBecomeDateFormats) {
  // Minutes become nn and %p becomes AMPM; literal text, even a single h, is wrapped in double
  // quotes; %e and %-d give the unpadded d; the E modifier is dropped; %Z yields nothing; %%
  // yields %; and a lone % yields nothing.
  const std::pair<const char*, const char16_t*> cases[] = {
      {"%d.%m.%Y", u"dd.mm.yyyy"},
      {"%Y-%m-%d", u"yyyy-mm-dd"},
      {"%I:%M:%S %p", u"hh:nn:ss AMPM"},
      {"%e de %B", u"d\" de \"mmmm"},
      {"%-d/%-m/%y", u"d/m/yy"},
      {"%Hh%M", u"hh\"h\"nn"},
      {"%a %b %Ey", u"ddd mmm yy"},
      {"%T %Z", u"hh:nn:ss "},
      {"100%%", u"100%"},
      {"%", u""},
  };
  for (const auto& [pattern, expected] : cases) {
    EXPECT_EQ(StrftimeToDateFormat(pattern), expected) << pattern;
  }
}

TEST(FormatSettings, ScopedSettingsAreRestored) {
  const TFormatSettings before = FormatSettings();
  {
    // The scope swaps in the comma settings, and the checks after the block show that the earlier
    // values are back.
    ScopedFormatSettings scoped(testing::GermanStyleSettings());
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
  }
  EXPECT_EQ(FormatSettings().DecimalSeparator, before.DecimalSeparator);
  EXPECT_EQ(FormatSettings().ShortDateFormat, before.ShortDateFormat);
}

}  // namespace
}  // namespace vcl
