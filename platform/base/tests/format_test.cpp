/*
 * Table-driven tests of Format: conversions, widths, precisions, index specifiers and '*' widths,
 * plus the errors raised for bad format strings or arguments.
 */
#include "platform/base/format.h"

#include <gtest/gtest.h>

#include "platform/base/exceptions.h"

namespace vcl {
namespace {

TEST(Format, ConversionsWidthsAndPrecisions) {
  struct Case {
    const char16_t* format;
    std::initializer_list<FormatArg> args;
    const char16_t* expected;
  };
  const String name = u"Panel1";
  // Among the cases: %u of -1 gives 4294967295 (read as 32-bit unsigned), %x prints upper case,
  // halves round away from zero (2.5 gives 3), and 2.675 prints 2.68 even though the double
  // nearest it lies just below. "%1:s" picks an argument by index, and the plain %s after it takes
  // the next one, b.
  const Case cases[] = {
      {u"%d items", {42}, u"42 items"},
      {u"[%5d|%-5d|%.4d]", {-7, 7, -7}, u"[   -7|7    |-0007]"},
      {u"%u %u", {3000000000u, -1}, u"3000000000 4294967295"},
      {u"%x %.4x %x", {255, 10, -2}, u"FF 000A FFFFFFFE"},
      {u"%f|%.1f|%.0f|%8.3f", {1.0, 2.25, 2.5, -3.14159}, u"1.00|2.3|3|  -3.142"},
      {u"%.2f|%.2f|%.1f|%.0f", {2.675, -0.001, 9.96, 0.4}, u"2.68|0.00|10.0|0"},
      {u"%.3f|%f|%.2f", {1234567.0005, 5, 0.000001}, u"1234567.001|5.00|0.00"},
      {u"%s is %s", {name, u"visible"}, u"Panel1 is visible"},
      {u"[%-8s][%8s][%.3s]", {u"ab", u"cd", u"abcdef"}, u"[ab      ][      cd][abc]"},
      {u"100%% of %*d", {4, 5}, u"100% of    5"},
      {u"%1:s %0:s %s", {u"a", u"b"}, u"b a b"},
      {u"%D%S", {1, u"x"}, u"1x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format(c.format, c.args), c.expected) << StringToUtf8(c.format);
  }
}

TEST(Format, PointerPrintsAllDigits) {
  const void* p = reinterpret_cast<const void*>(uintptr_t{0xBEEF});
  // Pads to two hex digits per pointer byte: on a 64-bit build that is 12 zeros before BEEF.
  EXPECT_EQ(Format(u"%p", {p}), String(sizeof(void*) * 2 - 4, u'0') + u"BEEF");
}

TEST(Format, MismatchedOrMissingArgumentsRaise) {
  EXPECT_THROW(Format(u"%d", {u"text"}), EConvertError);
  EXPECT_THROW(Format(u"%s", {5}), EConvertError);
  EXPECT_THROW(Format(u"%d %d", {5}), EConvertError);
  EXPECT_THROW(Format(u"%d", {1.5}), EConvertError);
  EXPECT_THROW(Format(u"%q", {1}), EConvertError);
  EXPECT_THROW(Format(u"trailing %", {}), EConvertError);
  // A width this large is refused rather than padded.
  EXPECT_THROW(Format(u"%99999d", {1}), EConvertError);
  try {
    Format(u"%d", {});
  } catch (const EConvertError& e) {
    // The message quotes the offending specifier.
    EXPECT_NE(e.Message().find(u"'%d'"), String::npos);
  }
}

}  // namespace
}  // namespace vcl
