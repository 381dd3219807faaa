#pragma once
// What the calculator computes: a stack of numbers and a stack of pending operators, evaluated
// with precedence and parentheses as keys arrive, a memory register, and the text of each
// number as the display and the work lines show it. The numbers are 80-bit long doubles.

#include <cstdint>
#include <functional>
#include <vector>

#include "controls/zkt_calculator_text.h"

namespace zkt {

class TZKTCalculatorEngine {
 public:
  // Calls out to the owner. Work and Calculated answer false when the owner was freed by a
  // handler, and the engine then takes no further step.
  struct TSink {
    std::function<void(const String& text)> Show;
    std::function<bool(const String& line)> Work;
    std::function<bool()> Calculated;
  };

  explicit TZKTCalculatorEngine(TSink sink);

  // One key's operation (see TZKTCalcCode); unknown codes are ignored. False when the owner
  // was freed meanwhile.
  bool ProcessKey(int code);
  // The value shown: the stack's top is replaced and the display follows.
  void ShowValue(long double x);

  // The last value shown, which a fault does not change.
  long double Value() const { return value_; }
  long double Current() const { return values_.back(); }
  long double Memory() const { return memory_; }
  const std::vector<long double>& Values() const { return values_; }
  const std::vector<uint8_t>& Operands() const { return operands_; }
  bool Frac() const { return frac_; }
  int LastZero() const { return last_zero_; }

  TZKTCalcFormat& Format() { return format_; }
  const TZKTCalcFormat& Format() const { return format_; }

 private:
  String EntryText() const;
  void CountTrailingZeros(const String& text);
  void EnterDigit(int digit);
  void Backspace();
  void Clear();
  bool ReportWork(int code);
  bool ApplyOperator(int op);
  void Reduce();
  bool ApplyFunction(int code);
  void EmptyStacks();
  void ShowError();

  TSink sink_;
  TZKTCalcFormat format_;
  std::vector<long double> values_{0.0L};
  std::vector<uint8_t> operands_;
  long double memory_ = 0;
  long double value_ = 0;
  int last_zero_ = 0;
  bool frac_ = false;
  bool del_ = false;
};

}  // namespace zkt
