/*
 * Checks the Unicode text helpers against hand-picked cases: grapheme cluster stepping in both
 * directions and from arbitrary indexes, reading code points, character classes, full and
 * locale-specific case mapping, one-for-one folding and upper-casing, and which environment
 * variable names the user's locale. The cluster tests compare the boundaries that a forward walk
 * and a backward walk find with an expected list, then ask IsGraphemeBoundary at every index, so
 * the three calls must agree. The locale test changes process environment variables and restores
 * the saved values at its end.
 */
#include "platform/base/unicode_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace vcl {
namespace {

// Every boundary found stepping forward from 0, and stepping back from the end.
std::vector<int> ForwardSteps(StringView text) {
  // Starts at 0 and appends each next boundary until the size is reached, so the end is included
  // and an empty text yields just {0}. The loop ends only because each step returns a larger
  // index.
  std::vector<int> steps{0};
  for (int at = 0; at < static_cast<int>(text.size());)
    steps.push_back(at = NextGraphemeBoundary(text, at));
  return steps;
}

std::vector<int> BackwardSteps(StringView text) {
  // Starts at the size and prepends each previous boundary down to 0, so both walks produce
  // ascending lists that compare directly.
  std::vector<int> steps{static_cast<int>(text.size())};
  for (int at = static_cast<int>(text.size()); at > 0;)
    steps.insert(steps.begin(), at = PreviousGraphemeBoundary(text, at));
  return steps;
}

TEST(GraphemeBoundaries, StepOverWholeClusters) {
  // Indexes are UTF-16 units, so a character beyond the BMP spans two. The skin-tone emoji is two
  // pairs, 4 units, and each flag is two regional indicators, also 4. In "a\r\nb\n\r" CR LF is one
  // cluster, but LF then CR are two.
  const struct {
    const char* name;
    StringView text;
    std::vector<int> boundaries;
  } cases[] = {
      {"plain", u"abc", {0, 1, 2, 3}},
      {"e and a combining acute", u"xe\u0301y", {0, 1, 3, 4}},
      {"two marks on one letter", u"a\u0308\u0323", {0, 3}},
      {"an emoji beyond the BMP", u"a\U0001F600b", {0, 1, 3, 4}},
      {"an emoji with a skin tone", u"\U0001F44D\U0001F3FD!", {0, 4, 5}},
      {"two flags side by side", u"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", {0, 4, 8}},
      {"a ZWJ family", u"\U0001F468\u200D\U0001F469\u200D\U0001F467.", {0, 8, 9}},
      {"CR LF is one", u"a\r\nb\n\r", {0, 1, 3, 4, 5, 6}},
      {"Hangul jamo make one syllable", u"\u1100\u1161\u11A8\uAC00", {0, 3, 4}},
      {"lone surrogates stand alone",
       u"a\xD800"
       u"b\xDC00",
       {0, 1, 2, 3, 4}},
      {"empty", u"", {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ForwardSteps(c.text), c.boundaries);
    EXPECT_EQ(BackwardSteps(c.text), c.boundaries);
    // Every index from 0 through the size is checked, both ends included.
    for (int i = 0; i <= static_cast<int>(c.text.size()); ++i) {
      const bool listed =
          std::find(c.boundaries.begin(), c.boundaries.end(), i) != c.boundaries.end();
      EXPECT_EQ(IsGraphemeBoundary(c.text, i), listed) << "at " << i;
    }
  }
}

TEST(GraphemeBoundaries, FromInsideAClusterAndOutsideTheText) {
  const StringView family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467";  // 8 units
  // From index 3, inside the family, Next jumps to its end and Previous to its start; index 1 lies
  // between the surrogates of the first emoji.
  EXPECT_EQ(NextGraphemeBoundary(family, 3), 8);
  EXPECT_EQ(PreviousGraphemeBoundary(family, 3), 0);
  EXPECT_EQ(NextGraphemeBoundary(family, 1), 8);  // between the surrogates
  // Indexes below 0 or past the size are clamped: -5 steps like 0, and 99 gives the size for Next
  // and 0 for Previous, since the whole text is one cluster.
  EXPECT_EQ(NextGraphemeBoundary(family, -5), 8);
  EXPECT_EQ(NextGraphemeBoundary(family, 8), 8);
  EXPECT_EQ(NextGraphemeBoundary(family, 99), 8);
  EXPECT_EQ(PreviousGraphemeBoundary(family, 99), 0);
  EXPECT_EQ(PreviousGraphemeBoundary(family, 0), 0);
  EXPECT_EQ(PreviousGraphemeBoundary(family, -1), 0);
  // Positions outside the text count as boundaries.
  EXPECT_TRUE(IsGraphemeBoundary(family, -1));
  EXPECT_TRUE(IsGraphemeBoundary(family, 99));
}

TEST(CodePoints, PairsAreReadWholeAndLoneSurrogatesAsThemselves) {
  // Index 1 starts a pair and reads it whole. Index 2 is that pair's trailing half, read alone.
  // Index 3 is a lone trailing surrogate.
  const StringView text = u"a\U0001F600\xDC00";
  EXPECT_EQ(CodePointAt(text, 0), U'a');
  EXPECT_EQ(CodePointAt(text, 1), U'\U0001F600');
  EXPECT_EQ(CodePointAt(text, 2), char32_t{0xDE00});  // the pair's second half, alone
  EXPECT_EQ(CodePointAt(text, 3), char32_t{0xDC00});
  // Index 4 equals the size, so it reads 0, as -1 does.
  EXPECT_EQ(CodePointAt(text, 4), char32_t{0});
  EXPECT_EQ(CodePointAt(text, -1), char32_t{0});
}

TEST(CharacterClasses, WhiteSpaceLettersAndDigitsOfEveryScript) {
  // Superscript two and the Roman numeral are numbers but not decimal digits. The combining accent
  // and the emoji are none of the three. The surrogate 0xD800 and 0x110000, past the last code
  // point, answer false to every test.
  const struct {
    char32_t c;
    bool space, letter, digit;
  } cases[] = {
      {U' ', true, false, false},      {U'\t', true, false, false},
      {U'\n', true, false, false},     {0x00A0, true, false, false},   // no-break space
      {0x2003, true, false, false},    {0x3000, true, false, false},   // em, ideographic
      {0x2028, true, false, false},    {0x200B, false, false, false},  // zero width: no space
      {U'_', false, false, false},     {U'.', false, false, false},
      {U'a', false, true, false},      {U'7', false, false, true},
      {0x00E9, false, true, false},    {0x0416, false, true, false},   // é, Ж
      {0x05D0, false, true, false},    {0x4E2D, false, true, false},   // א, 中
      {0x0663, false, false, true},    {0x0967, false, false, true},   // Arabic-Indic, Devanagari
      {0x00B2, false, false, false},   {0x2167, false, false, false},  // ², Ⅷ: numbers, no digits
      {0x0301, false, false, false},   {0x1F600, false, false, false},
      {0x1D400, false, true, false},   {0xD800, false, false, false},
      {0x110000, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<uint32_t>(c.c));
    EXPECT_EQ(IsUnicodeWhiteSpace(c.c), c.space);
    EXPECT_EQ(IsLetter(c.c), c.letter);
    EXPECT_EQ(IsDecimalDigit(c.c), c.digit);
    // IsLetterOrDigit must equal the OR of the other two tests for every row.
    EXPECT_EQ(IsLetterOrDigit(c.c), c.letter || c.digit);
  }
}

TEST(CaseMapping, BeyondLatin1AndChangingLength) {
  const struct {
    StringView text, upper, lower;
  } cases[] = {
      {u"abc XYZ 123", u"ABC XYZ 123", u"abc xyz 123"},
      {u"\u00E9t\u00E9", u"\u00C9T\u00C9", u"\u00E9t\u00E9"},
      {u"stra\u00DFe", u"STRASSE", u"stra\u00DFe"},
      {u"\u0416\u0443\u043A", u"\u0416\u0423\u041A", u"\u0436\u0443\u043A"},
      {u"\u03A3\u0391\u03A3", u"\u03A3\u0391\u03A3", u"\u03C3\u03B1\u03C2"},  // final sigma
      {u"\u0131i", u"II", u"\u0131i"},                // the root rules, not Turkish ones
      {u"\uFB03", u"FFI", u"\uFB03"},                 // a ligature grows to three letters
      {u"\U00010428", u"\U00010400", u"\U00010428"},  // Deseret, beyond the BMP
      {u"\xD800x", u"\xD800X", u"\xD800x"},           // a lone surrogate passes through
      {u"", u"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnicodeUpperCase(c.text), String(c.upper));
    EXPECT_EQ(UnicodeLowerCase(c.text), String(c.lower));
  }
  // A long text keeps every character (the result buffer grows when it must).
  const String many(5000, u'\u00DF');
  // Each ß becomes two S, so the first pass, into a buffer of the input's length, cannot hold the
  // 10000 units.
  EXPECT_EQ(UnicodeUpperCase(many), String(10000, u'S'));
}

TEST(CaseMapping, ALocalesOwnRules) {
  // Only the part before '.' or '@' matters: tr and az use dotted and dotless i, and el drops the
  // accent in upper case. C, the empty name and the malformed name give the root rules.
  const struct {
    std::string_view locale;
    StringView text, upper, lower;
  } cases[] = {
      {"tr_TR.UTF-8", u"i\u0131", u"\u0130I", u"i\u0131"},
      {"tr", u"I\u0130", u"I\u0130", u"\u0131i"},
      {"az_AZ", u"i", u"\u0130", u"i"},
      {"el_GR.UTF-8@euro", u"\u03ac", u"\u0391", u"\u03ac"},  // Greek drops the accent
      {"C", u"i", u"I", u"i"},
      {"", u"\u00df", u"SS", u"\u00df"},
      {"de_DE;rm -rf", u"i", u"I", u"i"},  // not a locale name: the root rules
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.locale));
    EXPECT_EQ(UnicodeUpperCase(c.text, c.locale), String(c.upper));
    EXPECT_EQ(UnicodeLowerCase(c.text, c.locale), String(c.lower));
  }
}

TEST(CaseMapping, FoldingKeepsEveryPosition) {
  // Folding maps each code point to one of the same UTF-16 length, so ß and İ, which have no such
  // one-character folding, stay. Every sigma form, final sigma included, folds to σ.
  const struct {
    StringView text, folded;
  } cases[] = {
      {u"Stra\u00dfe STRASSE", u"stra\u00dfe strasse"},              // ß stays one character
      {u"\u03a3\u0391\u03a3 \u03c2", u"\u03c3\u03b1\u03c3 \u03c3"},  // every sigma alike
      {u"\u041f\u0420\u0418\u0412\u0415\u0422", u"\u043f\u0440\u0438\u0432\u0435\u0442"},
      {u"\u0130I", u"\u0130i"},          // İ has no one-character folding: kept
      {u"\U00010400x", u"\U00010428x"},  // Deseret, beyond the BMP
      {u"\xDC00"
       u"A\xD800",
       u"\xDC00"
       u"a\xD800"},  // lone surrogates stay
      {u"", u""},
  };
  for (const auto& c : cases) {
    const String folded = UnicodeFoldCase(c.text);
    EXPECT_EQ(folded, String(c.folded));
    // The size check is the point of this test: positions in the folded text index the same
    // characters as in the original.
    EXPECT_EQ(folded.size(), c.text.size());
  }
  // Capitals one for one: ß and the ligature stay, everything else rises.
  EXPECT_EQ(
      UnicodeSimpleUpperCase(u"stra\u00dfe \u043f\u0440\u0438 \u03c2\u03b1 \ufb03 \U00010428"),
      u"STRA\u00dfE \u041f\u0420\u0418 \u03a3\u0391 \ufb03 \U00010400");
}

TEST(CaseMapping, TheUsersLocaleComesFromTheEnvironmentInOrder) {
  // Saves each variable's value, or the fact that it was unset, so that the end of the test can
  // restore it exactly.
  const auto keep = [](const char* name) -> std::optional<std::string> {
    if (const char* value = std::getenv(name)) return value;
    return std::nullopt;
  };
  const auto all = keep("LC_ALL"), ctype = keep("LC_CTYPE"), lang = keep("LANG");
  const auto put = [](const char* name, const char* value) {
    // A null value unsets the variable; the 1 tells setenv to overwrite an existing value.
    value ? setenv(name, value, 1) : unsetenv(name);
  };
  put("LC_ALL", nullptr);
  put("LC_CTYPE", nullptr);
  put("LANG", nullptr);
  // With all three unset, the result is empty.
  EXPECT_EQ(UserTextLocale(), "");
  // Each variable set in turn outranks the ones before it: LANG, then LC_CTYPE, then LC_ALL.
  put("LANG", "de_DE.UTF-8");
  EXPECT_EQ(UserTextLocale(), "de_DE.UTF-8");
  put("LC_CTYPE", "tr_TR.UTF-8");
  EXPECT_EQ(UserTextLocale(), "tr_TR.UTF-8");
  put("LC_ALL", "");
  EXPECT_EQ(UserTextLocale(), "tr_TR.UTF-8") << "an empty setting counts as none";
  put("LC_ALL", "el_GR.UTF-8");
  EXPECT_EQ(UserTextLocale(), "el_GR.UTF-8");
  // Restores the values saved at the start; the test uses only EXPECT checks, which do not return
  // early, so a failed check does not skip this.
  put("LC_ALL", all ? all->c_str() : nullptr);
  put("LC_CTYPE", ctype ? ctype->c_str() : nullptr);
  put("LANG", lang ? lang->c_str() : nullptr);
}

}  // namespace
}  // namespace vcl
