#pragma once
// The calculator's arithmetic on long doubles. A step whose result is not a finite number, or
// that raises division by zero, an invalid operation or an overflow, is a fault: the result is
// then empty. The floating-point flags are read, never trapped, and the caller's are kept.

#include <optional>

namespace zkt {

// 10 add, 11 subtract, 12 multiply, 14 divide, 26 power; any other code gives 0.
std::optional<long double> CalcBinary(int code, long double a, long double b);
// The unary keys: 21 square, 22 square root, 23 ln, 24 e^x, 25 percent, 31 reciprocal,
// 32 factorial, 36 sine, 37 cosine, 38 tangent, 39 change sign; any other code gives x.
std::optional<long double> CalcUnary(int code, long double x);
// a + b for the memory register, with the same fault rules.
std::optional<long double> CalcSum(long double a, long double b);

// The largest whole number whose factorial a long double holds.
inline constexpr int kCalcMaxFactorial = 1754;

}  // namespace zkt
