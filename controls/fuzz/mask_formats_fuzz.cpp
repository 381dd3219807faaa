// Reads arbitrary bytes as a date or time format and a text to read with it, or as a currency
// text: StrToYMD, StrToHMS and toCur take any text without crashing, and what they read is in
// range or refused.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "controls/zkt_currency_settings.h"
#include "controls/zkt_date_time_format.h"

namespace {

vcl::String Units(const uint8_t* data, size_t size) {
  vcl::String s;
  for (size_t i = 0; i + 1 < size; i += 2) s += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t op = data[0];
  const uint8_t split = data[1];
  data += 2, size -= 2;
  const size_t cut = size == 0 ? 0 : split % (size + 1);
  const vcl::String format = Units(data, cut), text = Units(data + cut, size - cut);
  switch (op % 3) {
    case 0: {
      zkt::TZKTDateFormat f(nullptr);
      f.SetFormat(zkt::dfCustom);
      f.SetFormatStr(format);
      int y = 0, m = 0, d = 0;
      if (f.StrToYMD(text, y, m, d) &&
          (y < 0 || y > 9999 + 100 || m < 0 || m > 99 || d < 0 || d > 99))
        std::abort();
      (void)f.StrToDate(text);
      (void)f.Fields(text);
      (void)f.DateToStr(y, m, d);
      break;
    }
    case 1: {
      zkt::TZKTTimeFormat f(nullptr);
      f.SetFormat(zkt::tfCustom);
      f.SetFormatStr(format);
      int h = 0, m = 0, s = 0;
      if (f.StrToHMS24(text, h, m, s) && (h < 0 || h > 23 || m > 59 || s > 59)) std::abort();
      (void)f.StrToTime(text);
      (void)f.Fields(text);
      (void)f.TimeToStr(h, m, s);
      break;
    }
    case 2: {
      zkt::TZKTCurrencySettings c(nullptr);
      c.SetSystemDefaults(zkt::cmUser);
      c.SetNegativeFormatStr(format);
      bool ok = true;
      const double v = c.toCur(text, &ok);
      if (!std::isfinite(v) || (!ok && v != 0)) std::abort();
      (void)c.toStr(op & 0x80, v);
      break;
    }
  }
  return 0;
}
