/*
 * Checks the integer arithmetic, rounding, rectangle and set helpers against fixed expected
 * values; each test stands alone and shares no state with the others.
 */
#include "platform/base/arith.h"

#include <gtest/gtest.h>

#include "platform/base/geometry.h"
#include "platform/base/set.h"

namespace vcl {
namespace {

// MulDiv rounds an exact half away from zero, so 255*1/2 = 127.5 gives 128 and -1*1/2 gives -1. A
// zero denominator, or a result outside the int range such as 2^30*8/4 = 2^31, gives -1, while
// 2^30*6/4 = 3*2^29 still fits.
TEST(MulDiv, RoundsHalvesAwayFromZero) {
  struct Case {
    int number, numerator, denominator, expected;
  };
  const Case cases[] = {
      {1, 1, 2, 1},        {-1, 1, 2, -1},           {3, 1, 2, 2},   {255, 1, 2, 128},
      {5, 2, 3, 3},        {-5, 2, 3, -3},           {1, -1, 2, -1}, {7, 1, 0, -1},
      {1 << 30, 8, 1, -1},  // result outside 32 bits
      {1 << 30, 8, 4, -1}, {1 << 30, 6, 4, 3 << 29},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << "*" << c.numerator << "/" << c.denominator;
  }
  EXPECT_EQ(MulDiv(0x7FFFFFFF, 2, 2), 0x7FFFFFFF);  // intermediate wider than 32 bits
}

// RoundHalfEven sends an exact half to the even neighbour, so 2.5 and -2.5 go to 2 and -2, while
// Trunc drops the fraction toward zero.
TEST(Rounding, HalfToEvenAndTruncation) {
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(Trunc(-2.7), -2);
}

// The right and bottom edges lie outside the rectangle, so rectangles that only touch intersect in
// an empty one, and the empty rectangle adds nothing to a union.
TEST(Rect, ExclusiveEdgesAndHelpers) {
  const TRect r = Rect(0, 0, 10, 5);
  EXPECT_TRUE(r.Contains({9, 4}));
  EXPECT_FALSE(r.Contains({10, 4}));
  EXPECT_EQ(InflateRect(r, -2, -1), Rect(2, 1, 8, 4));
  EXPECT_EQ(IntersectRect(r, Rect(10, 0, 20, 5)), TRect{});
  EXPECT_EQ(UnionRect(TRect{}, Rect(1, 1, 2, 2)), Rect(1, 1, 2, 2));
  EXPECT_EQ(OffsetRect(r, 3, 4), Rect(3, 4, 13, 9));
}

enum TFruit { frApple, frPear, frPlum };

// << adds a member, >> removes one, and * keeps only the members both sets share.
TEST(Set, MemberNIsBitN) {
  Set<TFruit> s{frApple, frPlum};
  EXPECT_EQ(s.Bits(), 0b101u);
  s << frPear;
  s >> frApple;
  EXPECT_TRUE(s.Contains(frPear));
  EXPECT_FALSE(s.Contains(frApple));
  EXPECT_EQ((s * Set<TFruit>{frPlum}).Bits(), 0b100u);
}

}  // namespace
}  // namespace vcl
