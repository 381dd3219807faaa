// Key sequences through typed characters and clicks on the keys, under a point and a comma
// decimal separator: precedence and parentheses, number entry with its kept zeros, faults,
// memory, and the entry cases that once went wrong.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "controls/tests/calculator_test_support.h"
#include "platform/os/tests/format_fixtures.h"

namespace zkt::testing {
namespace {

struct KeyCase {
  const char* keys;
  // The display after each of the last keys ("." stands for the decimal separator).
  const char* shown;
  TZKTNumberType type = ntFloat;
};

const KeyCase kCases[] = {
    // Precedence: one reduction per operator, power only by "=" or ")".
    {"2 * 3 + 4 =", "10"},
    {"2 + 3 * 4 =", "14"},
    {"2 * ( 3 + 4 ) =", "7 14"},
    {"1 - 2 * 3 + 4 =", "6 4 -9"},
    {"2 x^y 3 + 1 =", "16"},
    {"2 * ( 3 + 4 = =", "7 14"},
    {"1 + 2 )", "3"},
    {"8 / 2 / 2 =", "4 2 2"},
    // Entry: the separator and the zeros after it stay visible.
    {"1 . 0 5", "1 1. 1.0 1.05"},
    {"1 . 0 0 <- <- <- 7", "1.0 1. 1 17"},
    {"5 = 1", "5 51"},
    {"1 2 + 3", "12 3"},
    {"0 . 0 0 1", "0. 0.0 0.00 0.001"},
    // Zeros kept for the entry end with it.
    {"1 . 0 = sqrt", "1.0 1.0 1"},
    {"1 . 0 * =", "1.0 1.0 0"},
    // A digit after a result in scientific form starts a new number.
    {"1 0 0 0 0 0 0 0 0 x² x² 3", "1E+16 1E+32 3"},
    {"1 0 0 0 0 0 0 0 0 x² x² . 5", "1E+32 1E+32. 0.5"},
    // Backspace on a one-digit negative number leaves 0, and entry goes on.
    {"5 +/- <- 7", "-5 0 7"},
    // Functions.
    {"0 1/x", "error"},
    {"1 +/- sqrt", "error"},
    {"0 ln", "error"},
    {"1 e^x ln", "2.71828182845905 1"},
    {"0 x^y 0 =", "1"},
    {"0 x^y 2 =", "0"},
    {"2 +/- x^y 2 =", "error"},
    {"5 0 %", "0.5"},
    {"9 sqrt x²", "3 9"},
    {"0 sin C cos C tan", "0 0 1 0 0"},
    {"e pi", "2.71828182845905 3.14159265358979"},
    {"4 1/x", "0.25"},
    {"3 . 5 x!", "6"},
    {"3 +/- x!", "1"},
    {"1 7 5 4 x!", "1.97926189010501E+4930"},
    {"1 7 5 5 x!", "error"},
    // A factorial beyond 32 bits is refused at once.
    {"1 0 x^y 1 0 = x!", "10000000000 error"},
    // A fault in a function keeps the pending operator; one in a binary step ends it all.
    {"2 + 0 1/x 3 =", "error 3 5"},
    {"1 + 2 / 0 = + 4 =", "error error 4 4"},
    // Memory survives "C".
    {"7 >M C M>", "0 7"},
    {"2 M+ M+ M> C 1 M- M>", "4 0 1 1 3"},
    // Whole numbers: the display truncates, a value beyond 64 bits shows in general form.
    {"7 / 2 =", "3", ntInteger},
    {"7 . 5", "7 75", ntInteger},
    {"1 0 x^y 2 0 =", "1E+20", ntInteger},
    {"2 +/- / 3 =", "0", ntInteger},
    {"2 . 5", "2.5", ntFloatFixed},
};

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

class CalculatorKeysTest : public CalculatorTest,
                           public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(CalculatorKeysTest, SequencesShowWhatTheyShould) {
  const auto [comma, clicked] = GetParam();
  const vcl::ScopedFormatSettings locale(comma ? vcl::testing::GermanStyleSettings()
                                               : vcl::DefaultFormatSettings());
  for (const KeyCase& c : kCases) {
    Make(c.type);
    const std::vector<std::string> shown = Run(c.keys, clicked ? Way::Clicked : Way::Typed);
    std::vector<std::string> expected = Words(Localized(c.shown));
    ASSERT_LE(expected.size(), shown.size()) << c.keys;
    const std::vector<std::string> last(shown.end() - expected.size(), shown.end());
    EXPECT_EQ(last, expected) << c.keys;
    delete calculator_;
  }
}

INSTANTIATE_TEST_SUITE_P(CommaAndPointTypedAndClicked, CalculatorKeysTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

}  // namespace
}  // namespace zkt::testing
