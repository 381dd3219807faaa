#pragma once
// The calculator's operation codes, its keypad and the characters typed for its keys.

#include <cstdint>
#include <optional>
#include <span>

#include "core/zkt_button_styles.h"
#include "platform/base/ustring.h"

namespace zkt {

// Every key has an operation code; a key button carries it in its Tag. Codes 13 and 15 are
// unassigned: 10 to 15 are the additive and multiplicative operators, 12 to 15 the
// multiplicative ones.
enum TZKTCalcCode : uint8_t {
  ccAdd = 10,
  ccSubtract = 11,
  ccMultiply = 12,
  ccDivide = 14,
  ccEquals = 16,
  ccClear = 17,
  ccBackspace = 18,
  ccE = 19,
  ccPi = 20,
  ccSquare = 21,
  ccSqrt = 22,
  ccLn = 23,
  ccExp = 24,
  ccPercent = 25,
  ccPower = 26,
  ccMemoryStore = 27,
  ccMemoryRecall = 28,
  ccMemoryAdd = 29,
  ccMemorySubtract = 30,
  ccReciprocal = 31,
  ccFactorial = 32,
  ccDecimal = 33,
  ccOpen = 34,
  ccClose = 35,
  ccSin = 36,
  ccCos = 37,
  ccTan = 38,
  ccChangeSign = 39,
};

inline constexpr int kCalcKeyCount = 38;
inline constexpr int kCalcCell = 22;
inline constexpr int kCalcPadLeft = 8;
inline constexpr int kCalcPadTop = 32;

// The mark after "x" on the square key and at the end of its work line.
inline constexpr char16_t kCalcSquareMark = u'\u00B2';
// The typed character that squares: "q", on every Latin keyboard; the mark itself, on the
// keyboards that have it, squares too.
inline constexpr char16_t kCalcSquareChar = u'q';

struct TZKTCalcKey {
  int Code;
  int Column;
  int Row;
  // Empty for the decimal key, whose caption is the locale's separator.
  const char16_t* Caption;
};

// The 38 keys in creation order: digits 0 to 9 first, then the operators and functions.
std::span<const TZKTCalcKey> CalculatorKeys();
// Where a key sits on the pad, in the calculator's client coordinates; "=" is two rows high.
struct TZKTCalcKeyBounds {
  int Left, Top, Width, Height;
};
TZKTCalcKeyBounds CalculatorKeyBounds(const TZKTCalcKey& key);
vcl::String CalculatorKeyCaption(const TZKTCalcKey& key, char16_t decimalSeparator);

// The face a key takes in the calculator's key style. A combo-style button draws its drop-down
// arrow alone, so keys in ubsCombo take the integrated face: the same frame, with the caption.
TZKTUserButtonStyle CalculatorKeyStyle(TZKTUserButtonStyle style);

// The operation a typed character selects; "," and "." only as the locale's separator.
std::optional<int> CalculatorCodeForChar(char16_t key, char16_t decimalSeparator);

}  // namespace zkt
