/*
 * Computes the calculator's binary, unary and memory arithmetic in long double, each step run by
 * Guarded. Guarded holds the floating-point environment, tests the divide-by-zero, invalid and
 * overflow flags after the step and restores the caller's environment before answering. A raised
 * flag or a non-finite result gives no value.
 */
#include "controls/zkt_calculator_math.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "controls/zkt_calculator_keys.h"

namespace zkt {

namespace {

// Runs a step with the flags cleared and traps off, and restores the caller's environment.
template <typename Step>
std::optional<long double> Guarded(Step step) {
  std::fenv_t saved;
  std::feholdexcept(&saved);
  // Volatile keeps the result computed before the flags are tested.
  const volatile long double result = step();
  // Underflow and inexact are not tested, so 1 / 3 and tiny results pass.
  const bool fault = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW) != 0;
  std::fesetenv(&saved);
  // The finiteness test catches values returned without a flag, such as the infinity Factorial
  // answers above kCalcMaxFactorial.
  if (fault || !std::isfinite(result)) return std::nullopt;
  return result;
}

long double Power(long double a, long double b) {
  if (b == 0) return 1;
  // Zero to a positive power is answered directly, as log(0) would raise divide-by-zero.
  if (a == 0 && b > 0) return 0;
  return std::exp(b * std::log(a));
}

// n! for the whole part of x; a whole part beyond 32 bits or above kCalcMaxFactorial has no
// finite factorial and is refused before any multiplication.
long double Factorial(long double x) {
  const long double whole = std::trunc(x);
  // Written as a negated range test so NaN also fails it.
  if (!(whole >= std::numeric_limits<int32_t>::min() &&
        whole <= std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<long double>::quiet_NaN();
  const auto n = static_cast<int32_t>(whole);
  if (n > kCalcMaxFactorial) return std::numeric_limits<long double>::infinity();
  long double product = 1;
  // 4.9 gives 4 * 3 * 2 = 24; a whole part below 2 skips the loop and gives 1.
  for (int32_t i = 2; i <= n; ++i) product *= i;
  return product;
}

}  // namespace

std::optional<long double> CalcBinary(int code, long double a, long double b) {
  return Guarded([&]() -> long double {
    switch (code) {
      case ccAdd:
        return a + b;
      case ccSubtract:
        return a - b;
      case ccMultiply:
        return a * b;
      case ccDivide:
        return a / b;
      case ccPower:
        return Power(a, b);
      default:
        return 0;
    }
  });
}

std::optional<long double> CalcUnary(int code, long double x) {
  return Guarded([&]() -> long double {
    switch (code) {
      case ccSquare:
        return x * x;
      case ccSqrt:
        return std::sqrt(x);
      case ccLn:
        return std::log(x);
      case ccExp:
        return std::exp(x);
      case ccPercent:
        return x / 100;
      case ccReciprocal:
        return 1 / x;
      case ccFactorial:
        return Factorial(x);
      case ccSin:
        return std::sin(x);
      case ccCos:
        return std::cos(x);
      case ccTan:
        return std::sin(x) / std::cos(x);
      case ccChangeSign:
        return x * -1;
      default:
        return x;
    }
  });
}

std::optional<long double> CalcSum(long double a, long double b) {
  return Guarded([&]() -> long double { return a + b; });
}

}  // namespace zkt
