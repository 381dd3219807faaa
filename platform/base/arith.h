#pragma once
// Integer helpers with the rounding rules the drawing code depends on.

#include <cmath>
#include <cstdint>

namespace vcl {

// number * numerator / denominator with a 64-bit intermediate; halves round away
// from zero; a zero denominator or a result outside 32 bits yields -1.
inline int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  int64_t product = static_cast<int64_t>(number) * numerator;
  int64_t divisor = denominator;
  if (divisor < 0) {
    product = -product;
    divisor = -divisor;
  }
  const int64_t half = divisor / 2;
  const int64_t result = product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
  if (result > INT32_MAX || result < INT32_MIN) return -1;
  return static_cast<int>(result);
}

// Rounds halves to the even neighbour (banker's rounding).
inline int64_t RoundHalfEven(double value) {
  return static_cast<int64_t>(std::nearbyint(value));
}

inline int64_t Trunc(double value) {
  return static_cast<int64_t>(std::trunc(value));
}

}  // namespace vcl
