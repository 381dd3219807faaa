/*
 * Evaluates calculator keys as they arrive. Digits extend the text of the current number, the top
 * of values_. Binary operators may first reduce the top pending operator, then push onto operands_
 * with a fresh value slot; Equals and Close reduce down to the nearest open parenthesis. Functions
 * replace the current number in place. ShowValue writes value, display and stack top together, and
 * a false answer from Work or Calculated makes the engine return false at once.
 */
#include "controls/zkt_calculator_engine.h"

#include <cmath>

#include "controls/zkt_calculator_keys.h"
#include "controls/zkt_calculator_math.h"
#include "platform/os/format_settings.h"

namespace zkt {

namespace {

constexpr long double kPi = 3.1415926535897932385L;

char16_t DecimalSeparator() {
  return vcl::FormatSettings().DecimalSeparator;
}

bool IsAdditiveOrMultiplicative(int code) {
  return code >= 10 && code <= 15;
}
bool IsMultiplicative(int code) {
  return code >= 12 && code <= 15;
}
// Codes 21 to 25, 27 to 32 and 36 to 39; ccPower (26) between them is an operator, and 33 to 35
// are the decimal key and the parentheses.
bool IsFunction(int code) {
  return (code >= ccSquare && code <= ccPercent) ||
         (code >= ccMemoryStore && code <= ccFactorial) || (code >= ccSin && code <= ccChangeSign);
}
bool IsOperator(int code) {
  return code == ccAdd || code == ccSubtract || code == ccMultiply || code == ccDivide ||
         code == ccEquals || code == ccPower || code == ccOpen || code == ccClose;
}

// The work line of an operation on a value written as v (empty after a reduction).
String WorkLine(int code, const String& v, long double x) {
  switch (code) {
    case ccAdd:
      return v + u" +";
    case ccSubtract:
      return v + u" -";
    case ccMultiply:
      return v + u" *";
    case ccDivide:
      return v + u" /";
    case ccPower:
      return v + u" ^";
    case ccEquals:
      return v + u" = ";
    case ccOpen:
      return u"(";
    case ccClose:
      return v + u")";
    case ccSquare:
      return v + kCalcSquareMark;
    case ccSqrt:
      return u"SQRT(" + v + u")";
    case ccLn:
      return u"LN(" + v + u")";
    case ccExp:
      return u"EXP(" + v + u")";
    case ccSin:
      return u"SIN(" + v + u")";
    case ccCos:
      return u"COS(" + v + u")";
    case ccTan:
      return u"TAN(" + v + u")";
    case ccPercent:
      return v + u" / 100";
    case ccReciprocal:
      return u"1 / " + v;
    case ccChangeSign:
      return v + u"* (-1)";
    case ccFactorial:
      // A fraction is written as its whole part, since Factorial uses only that: 3.7 writes
      // trunc(3)!.
      if (std::trunc(x) != x && std::isfinite(x))
        return u"trunc(" + CalcGeneralText(std::trunc(x)) + u")!";
      return v + u"!";
    default:
      return v;
  }
}

}  // namespace

TZKTCalculatorEngine::TZKTCalculatorEngine(TSink sink) : sink_(std::move(sink)) {}

bool TZKTCalculatorEngine::ProcessKey(int code) {
  if (code >= 0 && code <= 9) {
    EnterDigit(code);
  } else if (code == ccClear) {
    Clear();
  } else if (code == ccBackspace) {
    Backspace();
  } else if (code == ccE) {
    ShowValue(std::exp(1.0L));
  } else if (code == ccPi) {
    ShowValue(kPi);
  } else if (IsFunction(code)) {
    return ApplyFunction(code);
  } else if (code == ccDecimal) {
    // Ignored for whole numbers; otherwise frac_ is set and the value shown again, so 12 reappears
    // with the separator, as "12.".
    if (format_.EditType != ntInteger) {
      frac_ = true;
      ShowValue(Current());
    }
  } else if (IsOperator(code)) {
    return ApplyOperator(code);
  }
  return true;
}

void TZKTCalculatorEngine::ShowValue(long double x) {
  value_ = x;
  // A value shown anew is no longer the result of a reduction: the next work line writes it.
  del_ = false;
  String text = CalcDisplayText(x, format_);
  const char16_t separator = DecimalSeparator();
  // frac_ and last_zero_ restore what the number's text drops while typing: after 1, separator, 5,
  // 0 the value is 1.5 and one '0' is appended back.
  if (frac_ && text.find(separator) == String::npos) text += separator;
  text.append(last_zero_, u'0');
  sink_.Show(text);
  values_.back() = x;
}

// A number in scientific notation (or no number at all) is no text to extend: entry then
// starts from 0, so a digit after 5E+20 begins a new number instead of making it 5E+203.
String TZKTCalculatorEngine::EntryText() const {
  String text = CalcGeneralText(Current());
  if (text.find(u'E') != String::npos) text = u"0";
  if (frac_) {
    const char16_t separator = DecimalSeparator();
    if (text.find(separator) == String::npos) text += separator;
    text.append(last_zero_, u'0');
  }
  return text;
}

void TZKTCalculatorEngine::CountTrailingZeros(const String& text) {
  last_zero_ = 0;
  if (!frac_) return;
  // Zeros count only in a fraction: "1.0500" gives 2, while the 0 of "120" stays in the number
  // itself.
  for (auto it = text.rbegin(); it != text.rend() && *it == u'0'; ++it) ++last_zero_;
}

void TZKTCalculatorEngine::EnterDigit(int digit) {
  const String text = EntryText() + static_cast<char16_t>(u'0' + digit);
  CountTrailingZeros(text);
  long double x = 0;
  if (!CalcEntryValue(text, x)) return ShowError();
  ShowValue(x);
}

void TZKTCalculatorEngine::Backspace() {
  String text = EntryText();
  if (!text.empty()) text.pop_back();
  // Removing the separator leaves fraction mode: "1." becomes "1"; an emptied text reads as 0, so
  // backspacing a single 5 shows 0.
  if (text.find(DecimalSeparator()) == String::npos) frac_ = false;
  CountTrailingZeros(text);
  if (text.empty()) text = u"0";
  long double x = 0;
  if (!CalcEntryValue(text, x)) return ShowError();
  ShowValue(x);
}

void TZKTCalculatorEngine::Clear() {
  frac_ = false;
  last_zero_ = 0;
  EmptyStacks();
  ShowValue(0);
}

void TZKTCalculatorEngine::EmptyStacks() {
  values_.assign(1, 0.0L);
  operands_.clear();
}

// The display says "error" and the current value becomes 0; Value keeps the last value shown.
void TZKTCalculatorEngine::ShowError() {
  frac_ = false;
  last_zero_ = 0;
  sink_.Show(u"error");
  values_.back() = 0;
}

bool TZKTCalculatorEngine::ReportWork(int code) {
  if (!sink_.Work) return true;
  const String v = del_ ? String() : CalcGeneralText(Current());
  return sink_.Work(WorkLine(code, v, Current()));
}

bool TZKTCalculatorEngine::ApplyOperator(int op) {
  frac_ = false;
  last_zero_ = 0;
  // The work line goes out before any state changes; when the owner is gone the engine returns at
  // once.
  if (!ReportWork(op)) return false;
  del_ = false;
  if (!operands_.empty()) {
    // Example: 2 + 3 * 4 = holds values 2, 3, 4 and operators +, *; * reduces to 12, then + to 14.
    if (op == ccEquals || op == ccClose) {
      while (!operands_.empty() && operands_.back() != ccOpen) Reduce();
      if (!operands_.empty()) operands_.pop_back();
    } else if (op == ccAdd || op == ccSubtract) {
      // At most one pending operator is reduced: 2 * 3 + reduces to 6 before + is pushed.
      if (IsAdditiveOrMultiplicative(operands_.back())) Reduce();
    } else if (IsMultiplicative(op)) {
      if (IsMultiplicative(operands_.back())) Reduce();
    }
  }
  if (op != ccEquals && op != ccClose) {
    operands_.push_back(static_cast<uint8_t>(op));
    // An open parenthesis adds no slot, so the numbers inside keep using the current one; other
    // operators add a 0 slot, which the next digit extends.
    if (op != ccOpen) {
      del_ = false;
      values_.push_back(0);
    }
  }
  if (op == ccEquals) {
    if (sink_.Work && !sink_.Work(CalcGeneralText(Current()))) return false;
    if (sink_.Calculated && !sink_.Calculated()) return false;
  }
  return true;
}

void TZKTCalculatorEngine::Reduce() {
  if (operands_.empty() || values_.size() < 2) return;
  const long double b = values_.back();
  values_.pop_back();
  const long double a = values_.back();
  const int op = operands_.back();
  operands_.pop_back();
  const std::optional<long double> result = CalcBinary(op, a, b);
  if (!result) {
    sink_.Show(u"error");
    // On a fault the stacks are emptied, which also stops the reducing loop in ApplyOperator.
    EmptyStacks();
    return;
  }
  // ShowValue clears del_, so it is set again after.
  ShowValue(*result);
  del_ = true;
}

bool TZKTCalculatorEngine::ApplyFunction(int code) {
  frac_ = false;
  last_zero_ = 0;
  // Cleared before ReportWork so a function's work line always writes the current value, even one
  // a reduction produced.
  del_ = false;
  if (!ReportWork(code)) return false;
  const long double x = Current();
  std::optional<long double> result = x;
  switch (code) {
    case ccMemoryStore:
      memory_ = x;
      break;
    case ccMemoryRecall:
      result = memory_;
      break;
    case ccMemoryAdd:
    case ccMemorySubtract: {
      // M- adds the negated value; an overflowing sum leaves the memory as it was and shows error.
      const std::optional<long double> sum = CalcSum(memory_, code == ccMemoryAdd ? x : -x);
      if (sum)
        memory_ = *sum;
      else
        result.reset();
      break;
    }
    default:
      result = CalcUnary(code, x);
  }
  if (!result) {
    ShowError();
    return true;
  }
  ShowValue(*result);
  return true;
}

}  // namespace zkt
