/*
 * Defines the calculator's 38 keys as a fixed table of code, grid column, grid row and caption.
 * From it come each key's pixel bounds and caption, the face keys take in a given button style,
 * and the code a typed character selects.
 */
#include "controls/zkt_calculator_keys.h"

namespace zkt {

namespace {

constexpr char16_t kSquareCaption[] = {u'x', kCalcSquareMark, 0};

// Digits sit at indices 0 to 9 with codes equal to their index; "=" at column 4, row 6 also covers
// row 7.
constexpr TZKTCalcKey kKeys[kCalcKeyCount] = {
    {0, 1, 7, u"0"},
    {1, 1, 6, u"1"},
    {2, 2, 6, u"2"},
    {3, 3, 6, u"3"},
    {4, 1, 5, u"4"},
    {5, 2, 5, u"5"},
    {6, 3, 5, u"6"},
    {7, 1, 4, u"7"},
    {8, 2, 4, u"8"},
    {9, 3, 4, u"9"},
    {ccAdd, 4, 5, u"+"},
    {ccSubtract, 4, 4, u"-"},
    {ccMultiply, 4, 3, u"*"},
    {ccDivide, 4, 2, u"/"},
    {ccPercent, 1, 3, u"%"},
    {ccSin, 1, 1, u"sin"},
    {ccCos, 2, 1, u"cos"},
    {ccTan, 3, 1, u"tan"},
    {ccE, 0, 2, u"e"},
    {ccPi, 0, 3, u"pi"},
    {ccSqrt, 2, 0, u"sqrt"},
    {ccSquare, 1, 0, kSquareCaption},
    {ccPower, 4, 1, u"x^y"},
    {ccBackspace, 3, 0, u"<-"},
    {ccClear, 4, 0, u"C"},
    {ccExp, 1, 2, u"e^x"},
    {ccLn, 3, 2, u"ln"},
    {ccMemoryStore, 0, 4, u">M"},
    {ccMemoryAdd, 0, 6, u"M+"},
    {ccMemorySubtract, 0, 7, u"M-"},
    {ccMemoryRecall, 0, 5, u"M>"},
    {ccFactorial, 0, 1, u"x!"},
    {ccDecimal, 2, 7, u""},
    {ccReciprocal, 0, 0, u"1/x"},
    {ccChangeSign, 3, 7, u"+/-"},
    {ccOpen, 2, 3, u"("},
    {ccClose, 3, 3, u")"},
    {ccEquals, 4, 6, u"="},
};

}  // namespace

std::span<const TZKTCalcKey> CalculatorKeys() {
  return kKeys;
}

TZKTCalcKeyBounds CalculatorKeyBounds(const TZKTCalcKey& key) {
  // Each cell is 22 pixels after the 8 and 32 pixel padding: key 5, at column 2 row 5, starts at
  // 52, 142; "=" is 44 high.
  return {kCalcPadLeft + kCalcCell * key.Column, kCalcPadTop + kCalcCell * key.Row, kCalcCell,
          key.Code == ccEquals ? 2 * kCalcCell : kCalcCell};
}

vcl::String CalculatorKeyCaption(const TZKTCalcKey& key, char16_t decimalSeparator) {
  // The decimal caption is built on each call from the separator passed.
  return key.Code == ccDecimal ? vcl::String(1, decimalSeparator) : vcl::String(key.Caption);
}

TZKTUserButtonStyle CalculatorKeyStyle(TZKTUserButtonStyle style) {
  return style == ubsCombo ? ubsIntegrated : style;
}

std::optional<int> CalculatorCodeForChar(char16_t key, char16_t decimalSeparator) {
  // Digit characters map to codes 0 to 9, which are the digit codes.
  if (key >= u'0' && key <= u'9') return key - u'0';
  switch (key) {
    case u'\b':
      return ccBackspace;
    case u'\r':
    case u'=':
      return ccEquals;
    case u'!':
      return ccFactorial;
    case u'%':
      return ccPercent;
    case u'(':
      return ccOpen;
    case u')':
      return ccClose;
    case u'*':
      return ccMultiply;
    case u'+':
      return ccAdd;
    case u'-':
      return ccSubtract;
    case u'/':
      return ccDivide;
    case u'^':
      return ccPower;
    case kCalcSquareChar:
    case kCalcSquareMark:
      return ccSquare;
    case u',':
    case u'.':
      // With ',' as separator, '.' selects nothing.
      if (key == decimalSeparator) return ccDecimal;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace zkt
