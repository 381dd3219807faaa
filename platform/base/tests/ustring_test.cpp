/*
 * Checks the basic string helpers: UTF-8 to UTF-16 conversion and back, with malformed input
 * turned into U+FFFD; integer and float parsing; and case-insensitive comparison, hashing,
 * trimming and replacing.
 */
#include "platform/base/ustring.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/base/exceptions.h"

namespace vcl {
namespace {

TEST(Utf, RoundTripsEveryPlane) {
  const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // A é € 😀
  const String wide = Utf8ToString(text);
  EXPECT_EQ(wide, String(u"A\u00E9\u20AC\U0001F600"));
  EXPECT_EQ(wide.size(), 5u);  // the emoji takes two code units
  EXPECT_EQ(StringToUtf8(wide), text);
}

TEST(Utf, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string input;
    String expected;
  };
  // Each malformed sequence becomes one U+FFFD. A byte that breaks a sequence is not swallowed:
  // the 'x' after the cut three-byte sequence survives.
  const Case cases[] = {
      {"\xFF", u"\uFFFD"},          // invalid lead byte
      {"a\xC3", u"a\uFFFD"},        // truncated sequence
      {"\xC0\xAF", u"\uFFFD"},      // overlong slash
      {"\xED\xA0\x80", u"\uFFFD"},  // encoded surrogate
      {"\xE2\x82x", u"\uFFFDx"},    // broken continuation keeps the next char
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToString(c.input), c.expected) << c.input;
  // The reverse direction replaces too: a lone surrogate has no UTF-8 form, so the replacement
  // character's UTF-8 form is written.
  EXPECT_EQ(StringToUtf8(String(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(Numbers, ParseAndReject) {
  // StrToInt trims spaces, accepts the '$' and '0x' hex prefixes and reaches the full 64-bit range
  // down to INT64_MIN. It raises EConvertError one past that range, on trailing junk and on empty
  // text.
  EXPECT_EQ(StrToInt(u" 42 "), 42);
  EXPECT_EQ(StrToInt(u"-17"), -17);
  EXPECT_EQ(StrToInt(u"$FF"), 255);
  EXPECT_EQ(StrToInt(u"0x10"), 16);
  EXPECT_EQ(StrToInt(u"-9223372036854775808"), INT64_MIN);
  EXPECT_THROW(StrToInt(u"9223372036854775808"), EConvertError);
  EXPECT_THROW(StrToInt(u"12a"), EConvertError);
  EXPECT_THROW(StrToInt(u""), EConvertError);
  EXPECT_EQ(StrToIntDef(u"x", 7), 7);
  double d = 0;
  // TryStrToFloat takes '.' as the decimal point and rejects ','.
  EXPECT_TRUE(TryStrToFloat(u"1.5", d));
  EXPECT_DOUBLE_EQ(d, 1.5);
  EXPECT_FALSE(TryStrToFloat(u"1,5", d));
  EXPECT_EQ(IntToHex(0xAB, 4), u"00AB");
}

TEST(Text, CaseAndTrimming) {
  EXPECT_EQ(UpperCase(u"abc\u00E9"), u"ABC\u00C9");
  EXPECT_EQ(LowerCase(u"ABC\u00C9"), u"abc\u00E9");
  EXPECT_TRUE(SameText(u"Tahoma", u"TAHOMA"));
  EXPECT_LT(CompareText(u"abc", u"ABD"), 0);
  EXPECT_LT(CompareText(u"ab", u"abc"), 0);
  for (const auto& [a, b] : {std::pair<StringView, StringView>{u"Tahoma", u"tAHOMA"},
                             {u"gr\u00F6\u00DFe", u"GR\u00D6\u00DFE"},
                             {u"", u""}}) {
    // Strings that SameText calls equal must hash alike, including ö against Ö.
    EXPECT_EQ(HashText(a), HashText(b)) << StringToUtf8(a) << " hashes as SameText compares";
  }
  EXPECT_EQ(Trim(u"\t x y \r\n"), u"x y");
  EXPECT_EQ(StringReplaceAll(u"a--b--c", u"--", u"+"), u"a+b+c");
}

}  // namespace
}  // namespace vcl
