// Reads arbitrary bytes as a calculator's display format and decimal separator, then a string
// of typed characters, clicked keys and values given to it: nothing may crash, hang or leak,
// and after every step the calculator keeps one number more than it has binary operators
// pending and shows some text.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "controls/fuzz/edit_fuzz_input.h"
#include "controls/zkt_calculator.h"
#include "controls/zkt_label.h"
#include "controls/zkt_speed_button.h"
#include "platform/os/format_settings.h"

namespace {

constexpr long double kValues[] = {0,
                                   -1,
                                   2.5L,
                                   1e300L,
                                   -1e4000L,
                                   1754,
                                   9.3e18L,
                                   std::numeric_limits<long double>::max(),
                                   std::numeric_limits<long double>::denorm_min(),
                                   std::numeric_limits<long double>::infinity(),
                                   std::numeric_limits<long double>::quiet_NaN()};

void CheckStacks(const zkt::TZKTCustomCalculator& calculator) {
  const zkt::TZKTCalculatorEngine& engine = calculator.Engine();
  const auto binary = std::count_if(engine.Operands().begin(), engine.Operands().end(),
                                    [](uint8_t op) { return op != zkt::ccOpen; });
  if (static_cast<long>(engine.Values().size()) != binary + 1) std::abort();
  if (calculator.DisplayLabel()->Caption().empty()) std::abort();
}

}  // namespace

// The first byte: display format (low 3 bits), comma separator (bit 3), precision and decimals
// (the next byte). Then each byte: below 0x80 a typed character; 0x80 to 0xA7 a click on the
// key of that code less 0x80 (codes without a key do nothing); above, a value from kValues.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* host = new zkt::fuzz::TEditHost(160, 240);
  zkt::fuzz::TInputBytes bytes(data, size);
  const uint8_t setup = bytes.Next();
  vcl::TFormatSettings settings = vcl::DefaultFormatSettings();
  if (setup & 8) {
    settings.DecimalSeparator = u',';
    settings.ThousandSeparator = u'.';
  }
  const vcl::ScopedFormatSettings locale(settings);
  auto* calculator = new zkt::TZKTCalculator(host->form);
  calculator->SetParent(host->form);
  calculator->SetEditType(static_cast<zkt::TZKTNumberType>(setup % 5));
  const uint8_t format = bytes.Next();
  calculator->SetPrecision(format % 21);
  calculator->SetDecimals(format / 21);
  int steps = 0;
  while (bytes.More() && steps++ < 400) {
    const uint8_t b = bytes.Next();
    if (b < 0x80) {
      calculator->DoKey(static_cast<char16_t>(b));
    } else if (b < 0xA8) {
      if (zkt::TZKTSpeedButton* key = calculator->KeyButton(b - 0x80)) key->Click();
    } else {
      calculator->SetValue(kValues[b % std::size(kValues)]);
    }
    CheckStacks(*calculator);
  }
  delete calculator;
  return 0;
}
