// The mask language and the date, time and currency formats on their own: which characters a
// mask position takes, templates of odd masks, dates and times written and read in German, US
// and Japanese settings, and the sixteen negative currency formats both ways.

#include <gtest/gtest.h>

#include <cmath>

#include "controls/zkt_currency_settings.h"
#include "controls/zkt_date_time_format.h"
#include "controls/zkt_mask_language.h"
#include "platform/os/clock.h"
#include "platform/os/format_settings.h"
#include "platform/os/tests/format_fixtures.h"

namespace zkt::testing {
namespace {

using vcl::String;

// Returns the platform defaults untouched, so every US expectation below holds only while those
// defaults keep the formats named beside it.
vcl::TFormatSettings UsSettings() {
  return vcl::DefaultFormatSettings();  // m/d/yyyy, h:mm AMPM, "$"
}

// Starts from the defaults and overrides only the date, time and currency fields set here; any
// other field keeps its default value.
vcl::TFormatSettings JapaneseStyleSettings() {
  vcl::TFormatSettings s = vcl::DefaultFormatSettings();
  s.DateSeparator = u'/';
  s.ShortDateFormat = u"yyyy/mm/dd";
  // Each double-quoted run is a literal written as it stands between the year, month and day
  // fields, so the long date below is the numbers 2026, 3 and 31, each followed by its literal.
  s.LongDateFormat = u"yyyy\"\u5e74\"m\"\u6708\"d\"\u65e5\"";
  s.ShortTimeFormat = u"H:nn";
  s.LongTimeFormat = u"H:nn:ss";
  s.CurrencyString = u"\u00a5";
  // The currency fields are set, but the only test that uses these settings checks dates alone.
  s.CurrencyFormat = 0;
  s.NegCurrFormat = 1;
  s.CurrencyDecimals = 0;
  return s;
}

TEST(MaskLanguage, EachRuleTakesItsCharacters) {
  struct Case {
    char16_t Rule;
    const char16_t* Takes;
    const char16_t* Refuses;
  };
  // Digit rules differ at zero and signs: '9' takes 1 to 9 but refuses 0, '8' also takes a space,
  // '#' takes signs and digits, '*' takes signs and 1 to 9, and 'v' takes signs only.
  const Case cases[] = {
      {u'a', u"az\u00e9\u0436", u"AZ09 -_"},
      {u'A', u"AZ\u00c9\u0416", u"az09 -_"},
      {u'b', u"aZ\u00e9\u0416\u4e2d", u"09 -+_"},
      {u'c', u"aZ09\u0663", u" -+_."},
      {u'0', u"0123456789", u"a +-\u0663"},
      {u'9', u"19", u"0a "},
      {u'1', u"01", u"2a "},
      {u'8', u" 09", u"a-+"},
      {u'#', u"+-09", u"a "},
      {u'*', u"+-19", u"0a "},
      {u'v', u"+-", u"0a "},
      {u'r', u"", u"a0+"},   // only the user rule decides
      {u'x', u"", u"x0a "},  // an unknown character takes nothing
  };
  // Both lists are null-terminated, so an empty Takes list runs no acceptance checks and only the
  // refusals are tested.
  for (const Case& c : cases) {
    for (const char16_t* t = c.Takes; *t; ++t)
      EXPECT_TRUE(MaskRuleAccepts(c.Rule, *t)) << char(c.Rule) << " " << int(*t);
    for (const char16_t* r = c.Refuses; *r; ++r)
      EXPECT_FALSE(MaskRuleAccepts(c.Rule, *r)) << char(c.Rule) << " " << int(*r);
  }
  // Control characters and lone surrogates are no letters or digits.
  for (char16_t bad : {u'\0', u'\x1b', u'\r', u'\xd800', u'\xdc00'})
    for (char16_t rule : {u'a', u'A', u'b', u'c', u'0', u'8', u'#'})
      EXPECT_FALSE(MaskRuleAccepts(rule, bad)) << int(bad);
}

// In the template, each literal shows as itself and every other position shows the blank
// character; "!" adds no position, as "0!0" giving two blanks shows.
TEST(MaskLanguage, TemplatesOfPlainAndHostileMasks) {
  struct Case {
    const char16_t* Mask;
    const char16_t* Template;
    int Literals;
  };
  const Case cases[] = {
      {u"\\(000\\)\\ 000\\-0000", u"(___) ___-____", 4},
      // Without backslashes the space and the hyphen are positions that take nothing.
      {u"\\(000\\) 000-0000", u"(___)_________", 2},
      {u"", u"", 0},
      {u"\\a\\b\\c", u"abc", 3},
      {u"!!!", u"", 0},
      {u"0!0", u"__", 0},
      {u"00\\", u"___", 0},  // a trailing backslash is a position that takes nothing
      {u"\\\\0", u"\\_", 1},
  };
  for (const Case& c : cases) {
    // Literal is summed as a number, so the count is the positions parsed as escaped characters;
    // "\\\\0" is an escaped backslash followed by a digit, giving one literal and one blank.
    const std::vector<TZKTMaskPos> positions = ParseMask(c.Mask);
    EXPECT_EQ(MaskTemplate(positions, u'_'), c.Template) << vcl::StringToUtf8(c.Mask);
    int literals = 0;
    for (const TZKTMaskPos& p : positions) literals += p.Literal;
    EXPECT_EQ(literals, c.Literals);
  }
  // A trailing backslash still yields a position, and none of the sampled characters, the
  // backslash included, fits its rule.
  const std::vector<TZKTMaskPos> trailing = ParseMask(u"0\\");
  ASSERT_EQ(trailing.size(), 2u);
  for (char16_t c : {u'\\', u'0', u'a', u' '}) EXPECT_FALSE(MaskRuleAccepts(trailing[1].Rule, c));
}

// The text fills blank positions left to right and skips literals; a zero fill character keeps the
// unfilled blanks as '_', while a space replaces them. UnMaskedText drops the literals and any
// blanks left over.
TEST(MaskLanguage, FormattingByTheMaskAndTakingItOffAgain) {
  const String templ = u"(___) ___-____";
  EXPECT_EQ(FormatTextByMask(templ, u'_', u"0301234567", 0), u"(030) 123-4567");
  EXPECT_EQ(FormatTextByMask(templ, u'_', u"0301", 0), u"(030) 1__-____");
  EXPECT_EQ(FormatTextByMask(templ, u'_', u"0301", u' '), u"(030) 1  -    ");
  EXPECT_EQ(FormatTextByMask(templ, u'_', u"", 0), templ);
  EXPECT_EQ(UnMaskedText(templ, u"(030) 123-4567"), u"0301234567");
  EXPECT_EQ(UnMaskedText(templ, u"(030) 1__-____"), u"0301");
  EXPECT_EQ(UnMaskedText(templ, templ), u"");
}

// clock_ is declared before scoped_, so it exists when scoped_ binds to it and outlives it on
// destruction; the time is set in the constructor body, after both are built.
class DateTimeFormatTest : public ::testing::Test {
 protected:
  // A fixed day for the two-digit-year window: 13 December 2026, noon.
  DateTimeFormatTest() { clock_.SetNowMicroseconds(1797163200000000); }
  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_{clock_};
};

// Each locale writes 31 March 2026 and must read its own text back. Packing y * 10000 + m * 100 +
// d gives one comparison: 2026, 3, 31 gives 20260331.
TEST_F(DateTimeFormatTest, DatesWrittenAndReadInThreeLocales) {
  struct Case {
    const char* Locale;
    vcl::TFormatSettings Settings;
    TZKTDateFormats Format;
    const char16_t* Written;
  };
  const Case cases[] = {
      {"German short", vcl::testing::GermanStyleSettings(), dfShortSystem, u"31.03.2026"},
      {"German long", vcl::testing::GermanStyleSettings(), dfLongSystem,
       u"Dienstag, 31. M\u00e4rz 2026"},
      {"US short", UsSettings(), dfShortSystem, u"3/31/2026"},
      {"US long", UsSettings(), dfLongSystem, u"Tuesday, March 31, 2026"},
      {"Japanese short", JapaneseStyleSettings(), dfShortSystem, u"2026/03/31"},
      {"Japanese long", JapaneseStyleSettings(), dfLongSystem, u"2026\u5e743\u670831\u65e5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Locale);
    // The settings are installed before the format object is built and are restored at the end of
    // each iteration, so no locale leaks into the next case.
    vcl::ScopedFormatSettings settings(c.Settings);
    TZKTDateFormat format(nullptr);
    format.SetFormat(c.Format);
    EXPECT_EQ(format.DateToStr(2026, 3, 31), c.Written);
    int y = 0, m = 0, d = 0;
    ASSERT_TRUE(format.StrToYMD(c.Written, y, m, d));
    EXPECT_EQ(y * 10000 + m * 100 + d, 20260331);
  }
}

// The '/' in a custom format is written as the locale's date separator, so "d/m/yy" gives
// "5.3.26"; runs of three or five Y write nothing at all.
TEST_F(DateTimeFormatTest, CustomDateFormatsRunsAndTwoDigitYears) {
  vcl::ScopedFormatSettings settings(vcl::testing::GermanStyleSettings());
  TZKTDateFormat format(nullptr);
  format.SetFormat(dfCustom);
  struct Case {
    const char16_t* Format;
    int Y, M, D;
    const char16_t* Written;
  };
  const Case cases[] = {
      {u"d/m/yy", 2026, 3, 5, u"5.3.26"},
      {u"dd/mm/y", 2026, 3, 5, u"05.03.2026"},
      {u"yyy-mm", 2026, 3, 5, u"-03"},  // three Y write nothing
      {u"ddd dd mmm yyyy", 2026, 3, 31, u"Tue 31 Mar 2026"},
      {u"d/m/yyyyy", 2026, 3, 5, u"5.3."},
      {u"d 'de' mmmm 'de' yyyy", 2026, 3, 5, u"5 de M\u00e4rz de 2026"},  // quoted letters
  };
  for (const Case& c : cases) {
    format.SetFormatStr(c.Format);
    EXPECT_EQ(format.DateToStr(c.Y, c.M, c.D), c.Written) << vcl::StringToUtf8(c.Format);
  }
  int qy = 0, qm = 0, qd = 0;
  format.SetFormatStr(u"d 'de' mmmm 'de' yyyy");
  ASSERT_TRUE(format.StrToYMD(u"5 de M\u00e4rz de 2026", qy, qm, qd));
  EXPECT_EQ(qy * 10000 + qm * 100 + qd, 20260305);
  // Two-digit years: up to the delta in this century, beyond it in the last.
  format.SetFormatStr(u"d/m/yy");
  // With a delta of 30 and the clock in 2026, "30" reads as 2030 and "31" falls back a century to
  // 1931.
  format.SetYearDelta(30);
  int y = 0, m = 0, d = 0;
  ASSERT_TRUE(format.StrToYMD(u"1.1.30", y, m, d));
  EXPECT_EQ(y, 2030);
  ASSERT_TRUE(format.StrToYMD(u"1.1.31", y, m, d));
  EXPECT_EQ(y, 1931);
  // Without a delta, the locale's window of 50 years before this one (1976 to 2075).
  format.SetYearDelta(-1);
  EXPECT_EQ(format.GetYearDelta(), 75);
  ASSERT_TRUE(format.StrToYMD(u"1.1.76", y, m, d));
  EXPECT_EQ(y, 1976);
}

// The failing texts are: empty, a leading letter, an empty month, digits from another script in
// either field, and a missing year.
TEST_F(DateTimeFormatTest, TextsThatDoNotReadAsDates) {
  vcl::ScopedFormatSettings settings(vcl::testing::GermanStyleSettings());
  TZKTDateFormat format(nullptr);
  int y = 0, m = 0, d = 0;
  for (const char16_t* text : {u"", u"x1.03.2026", u"31..2026", u"\u0663\u0661.03.2026",
                               u"31.\u0660\u0663.2026", u"31.03."})
    EXPECT_FALSE(format.StrToYMD(text, y, m, d)) << vcl::StringToUtf8(text);
  // 30 and 31 February are the month's last day; other days that do not exist give 0.
  EXPECT_EQ(format.StrToDate(u"31.02.2024"), format.StrToDate(u"29.02.2024"));
  EXPECT_EQ(format.StrToDate(u"29.02.2025"), 0);
  EXPECT_EQ(format.StrToDate(u"32.01.2025"), 0);
}

// Field starts read as one-based: the month's first digit sits at zero-based index 3, and Start is
// 4.
TEST_F(DateTimeFormatTest, FieldsAndCaretPositions) {
  vcl::ScopedFormatSettings settings(vcl::testing::GermanStyleSettings());
  TZKTDateFormat format(nullptr);
  const String text = u"31.03.2026";
  const std::vector<TZKTTextField> fields = format.Fields(text);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[1].Type, kPatMonth + 1);
  EXPECT_EQ(fields[1].Start, 4);
  EXPECT_EQ(fields[2].Length, 4);
  EXPECT_EQ(format.NextEditPos(2, text), 4);
  EXPECT_EQ(format.PrevEditPos(8, text), 4);
  EXPECT_EQ(format.NearEditPos(3, text), 3);  // the end of the day field
  // Asking for the pattern at 9 makes the year field current, so CurrentStart then gives its
  // one-based start, 7.
  EXPECT_EQ(format.GetPattern(9, text), kPatYear + 3);
  EXPECT_EQ(format.CurrentStart(), 7);
  // Only the date part of a text with a time after it is counted.
  EXPECT_EQ(format.DateLength(u"31.03.2026 12:00"), 10);
  // A format without fields offers no positions: the caret stays where it is.
  format.SetFormat(dfCustom);
  format.SetFormatStr(u"---");
  EXPECT_TRUE(format.Fields(u"---").empty());
  EXPECT_EQ(format.NearEditPos(2, u"---"), 2);
  EXPECT_EQ(format.NextEditPos(2, u"---"), 2);
  EXPECT_EQ(format.PrevEditPos(2, u"---"), 2);
}

// The AM and PM signs are set by hand so the results do not depend on the default signs. Hour 0 is
// written as 12 AM and hour 13 as 1 PM; StrToHMS24 reads them back as 24-hour values.
TEST_F(DateTimeFormatTest, TimesInTwelveAndTwentyFourHours) {
  vcl::ScopedFormatSettings settings(UsSettings());
  TZKTTimeFormat format(nullptr);
  EXPECT_TRUE(format.Is12Hour());  // h:mm AMPM
  format.SetAMSign(u"AM");
  format.SetPMSign(u"PM");
  EXPECT_EQ(format.TimeToStr(0, 5, 0), u"12:05 AM");
  EXPECT_EQ(format.TimeToStr(13, 45, 0), u"1:45 PM");
  int h = 0, m = 0, s = 0;
  ASSERT_TRUE(format.StrToHMS24(u"1:45 PM", h, m, s));
  EXPECT_EQ(h * 100 + m, 1345);
  ASSERT_TRUE(format.StrToHMS24(u"12:05 am", h, m, s));
  EXPECT_EQ(h * 100 + m, 5);
  EXPECT_EQ(format.RemoveAMPM(u"1:45 PM"), u"1:45");
  // A 12-hour format without a marker gets the sign appended.
  format.SetFormat(tfCustom);
  format.SetFormatStr(u"hh:mm:ss");
  EXPECT_EQ(format.TimeToStr(23, 5, 9), u"11:05:09 PM");
  ASSERT_TRUE(format.StrToHMS24(u"11:05:09 PM", h, m, s));
  EXPECT_EQ(h * 10000 + m * 100 + s, 230509);
  // 24 hours, "AMPM" in any case is the marker, written only in 12-hour mode.
  format.SetFormatStr(u"HH:mm ampm");
  EXPECT_FALSE(format.Is12Hour());
  EXPECT_EQ(format.TimeToStr(7, 3, 0), u"07:03 ");
  // Refused: an hour of 24, a minute of 60, empty text, digits from another script, and letters.
  for (const char16_t* bad : {u"24:00", u"12:60", u"", u"\u0661\u0662:00", u"ab:cd"})
    EXPECT_FALSE(format.StrToHMS24(bad, h, m, s)) << vcl::StringToUtf8(bad);
  // This nests inside the US settings, so the German settings apply until both are destroyed in
  // reverse order.
  vcl::ScopedFormatSettings german(vcl::testing::GermanStyleSettings());
  format.SetFormat(tfLongSystem);
  EXPECT_EQ(format.TimeToStr(9, 8, 7), u"09:08:07");
}

// Index i of the table is the text CurrencyNegativeFormat(i) must give for -1234.5. Every format
// must also read back, count as negative, and leave the positive round trip intact.
TEST(CurrencySettings, SixteenNegativeFormatsBothWays) {
  const char16_t* const expected[] = {
      u"($1,234.50)", u"-$1,234.50",  u"$-1,234.50",   u"$1,234.50-",
      u"(1,234.50$)", u"-1,234.50$",  u"1,234.50-$",   u"1,234.50$-",
      u"-1,234.50 $", u"-$ 1,234.50", u"1,234.50 $-",  u"$ 1,234.50-",
      u"$ -1,234.50", u"1,234.50- $", u"($ 1,234.50)", u"(1,234.50 $)"};
  vcl::ScopedFormatSettings settings(UsSettings());
  TZKTCurrencySettings c(nullptr);
  // Under cmUser the formats set by hand below stay in force, as the last test shows for the
  // symbol.
  c.SetSystemDefaults(cmUser);
  for (int i = 0; i < 16; ++i) {
    c.SetNegativeFormatStr(CurrencyNegativeFormat(i));
    EXPECT_EQ(c.toStr(false, -1234.5), expected[i]) << i;
    // An exact comparison works here because -1234.5 and 1234.5 are exactly representable as
    // doubles.
    EXPECT_EQ(c.toCur(expected[i]), -1234.5) << i;
    EXPECT_TRUE(c.IsNegative(expected[i])) << i;
    EXPECT_EQ(c.toCur(c.toStr(false, 1234.5)), 1234.5) << i;
  }
  // Minus picks the negative format for zero.
  c.SetNegativeFormatStr(CurrencyNegativeFormat(0));
  // With the minus flag set, zero takes negative format 0, giving parentheses; without it, zero is
  // written as positive.
  EXPECT_EQ(c.toStr(true, 0), u"($0.00)");
  EXPECT_EQ(c.toStr(false, 0), u"$0.00");
  // Positive formats 0 to 3 place the symbol before or after the number, without and then with a
  // space.
  const char16_t* const positive[] = {u"$7.25", u"7.25$", u"$ 7.25", u"7.25 $"};
  for (int i = 0; i < 4; ++i) {
    c.SetPositiveFormatStr(CurrencyPositiveFormat(i));
    EXPECT_EQ(c.toStr(false, 7.25), positive[i]);
  }
}

// The German defaults group by '.', use ',' for decimals and put the locale's symbol after a
// space. Writing rounds to two decimals (891 gives 89), while reading keeps four (12,34567 gives
// 12.3457).
TEST(CurrencySettings, LocaleDefaultsRoundingAndTextsThatDoNotRead) {
  vcl::ScopedFormatSettings settings(vcl::testing::GermanStyleSettings());
  TZKTCurrencySettings c(nullptr);
  EXPECT_EQ(c.toStr(false, 1234567.891), u"1.234.567,89 \u20ac");
  EXPECT_EQ(c.toStr(false, -3), u"-3,00 \u20ac");
  EXPECT_EQ(c.toCur(u"12,34567 \u20ac"), 12.3457);
  // The result is one-based: the '3' after the minus sign is at zero-based index 1.
  EXPECT_EQ(TZKTCurrencySettings::firstDigitPos(u"-3,00 \u20ac"), 2);
  struct Bad {
    const char16_t* Text;
  };
  // Each of these texts returns 0 and clears ok: foreign-script digits, two decimal commas, and a
  // lone foreign digit.
  for (const char16_t* text : {u"\u0661\u0662,00 \u20ac", u"1,2,3", u"\u0967"}) {
    bool ok = true;
    EXPECT_EQ(c.toCur(text, &ok), 0);
    EXPECT_FALSE(ok) << vcl::StringToUtf8(text);
  }
  bool ok = true;
  // Four hundred nines overflow the double range and are refused, while empty text reads as 0 with
  // ok still true.
  EXPECT_EQ(c.toCur(String(400, u'9'), &ok), 0);  // beyond a double
  EXPECT_FALSE(ok);
  EXPECT_EQ(c.toCur(u"", &ok), 0);
  EXPECT_TRUE(ok);
  // The user's settings stay until the locale's are asked for again.
  c.SetSystemDefaults(cmUser);
  c.SetSymbol(u"EUR");
  EXPECT_EQ(c.toStr(false, 1), u"1,00 EUR");
  c.SetSystemDefaults(cmSystem);
  EXPECT_EQ(c.Symbol(), u"\u20ac");
}

}  // namespace
}  // namespace zkt::testing
