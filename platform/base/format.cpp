/*
 * Expands a format text with its arguments: Formatter copies literal runs, turns %% into one
 * percent sign, parses each other conversion into a Conversion, converts the next argument by its
 * type and pads the result to the width. The arguments are consumed through one running index,
 * next_, which an explicit "index:" moves, so later conversions continue from there. FixedText
 * supplies the f conversion's decimal text with its own rounding.
 */
#include "platform/base/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"

namespace vcl {
namespace {

// One parsed conversion; width and precision stay -1 when the format gives none, and type is
// always lower case once parsed.
struct Conversion {
  bool left = false;
  int width = -1;
  int precision = -1;
  char16_t type = 0;
};

// Fixed-point text of value with decimals digits after the point. The value is first taken to
// 15 significant digits, then rounded half away from zero, so 2.675 prints as 2.68 with two
// decimals although its binary value lies just below.
String FixedText(double value, int decimals) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  constexpr int kSignificant = 15;
  char buffer[64];
  // Fifteen significant digits in scientific notation, taken from the magnitude; the sign is added
  // at the end.
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificant - 1, std::fabs(value));
  std::string digits;
  for (const char* c = buffer; *c != 'e'; ++c) {
    if (*c != '.') digits.push_back(*c);
  }
  int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  const int keep = exponent + 1 + decimals;
  // A negative keep means the value lies below every kept decimal place and rounds to zero: 0.0004
  // with two decimals has exponent -4, keep -1, and prints 0.00.
  if (keep < 0) {
    digits.clear();
  } else if (keep < kSignificant) {
    const bool round_up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (round_up) {
      // The carry runs left through nines; when every kept digit was a nine, a new leading 1
      // raises the exponent. For 9.996 with two decimals, keep is 3, "999" becomes "000", then
      // "1000" at exponent 1, printing 10.00. For 0.006, keep is 0, so the carry alone yields "1"
      // at 10^-2, printing 0.01.
      int i = keep - 1;
      while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
        digits[static_cast<size_t>(i--)] = '0';
      if (i >= 0) {
        ++digits[static_cast<size_t>(i)];
      } else {
        digits.insert(digits.begin(), '1');
        ++exponent;
      }
    }
  }
  // digits now hold the value's leading digits, the first at 10^exponent.
  auto digit_at = [&](int power) {
    const int index = exponent - power;
    return index >= 0 && index < static_cast<int>(digits.size())
               ? digits[static_cast<size_t>(index)]
               : '0';
  };
  std::string out;
  // At least the units digit is written, so values below one print a leading 0.
  for (int power = std::max(exponent, 0); power >= 0; --power) out.push_back(digit_at(power));
  if (decimals > 0) out.push_back('.');
  for (int power = -1; power >= -decimals; --power) out.push_back(digit_at(power));
  // A negative value that rounds to all zeros prints without a sign, as 0.00 and never -0.00.
  const bool is_zero = out.find_first_of("123456789") == std::string::npos;
  if (value < 0 && !is_zero) out.insert(out.begin(), '-');
  return AsciiToString(out);
}

class Formatter {
 public:
  Formatter(StringView format, std::initializer_list<FormatArg> args)
      : format_(format), args_(args) {}

  String Run() {
    String out;
    size_t pos = 0;
    while (pos < format_.size()) {
      const size_t percent = format_.find(u'%', pos);
      if (percent == StringView::npos) {
        out.append(format_.substr(pos));
        break;
      }
      out.append(format_.substr(pos, percent - pos));
      pos = percent + 1;
      // A percent sign at the very end of the format text reaches ParseConversion with nothing
      // left and fails there.
      if (pos < format_.size() && format_[pos] == u'%') {
        out.push_back(u'%');
        ++pos;
        continue;
      }
      const Conversion conversion = ParseConversion(pos);
      out += Pad(Convert(conversion), conversion);
    }
    return out;
  }

 private:
  [[noreturn]] void Fail() const {
    throw EConvertError(u"Format '" + String(format_) + u"' invalid or incompatible with argument");
  }

  // Hands out the arguments in order from next_, raising EConvertError once they run out.
  const FormatArg::Value& NextArg() {
    if (next_ >= args_.size()) Fail();
    return (args_.begin() + next_++)->Get();
  }

  // Returns -1 when no digits follow, so callers can tell an absent number from zero. A '*' must
  // take a signed argument from 0 to 4096, so an argument of an unsigned type is refused. Digits
  // beyond 4096 also fail.
  int ReadNumber(size_t& pos) {
    if (pos < format_.size() && format_[pos] == u'*') {
      ++pos;
      const auto* value = std::get_if<int64_t>(&NextArg());
      if (value == nullptr || *value < 0 || *value > 4096) Fail();
      return static_cast<int>(*value);
    }
    int number = -1;
    while (pos < format_.size() && format_[pos] >= u'0' && format_[pos] <= u'9') {
      number = (number < 0 ? 0 : number) * 10 + (format_[pos++] - u'0');
      if (number > 4096) Fail();
    }
    return number;
  }

  Conversion ParseConversion(size_t& pos) {
    Conversion conversion;
    // Looks ahead for digits followed by ':'. Only then are the digits an argument index;
    // otherwise they are read again below as the width. "%1:s" takes argument 1, and the next
    // conversion continues with argument 2.
    size_t digits_end = pos;
    while (digits_end < format_.size() && format_[digits_end] >= u'0' &&
           format_[digits_end] <= u'9') {
      ++digits_end;
    }
    if (digits_end > pos && digits_end < format_.size() && format_[digits_end] == u':') {
      next_ = static_cast<size_t>(ReadNumber(pos));
      ++pos;
    }
    if (pos < format_.size() && format_[pos] == u'-') {
      conversion.left = true;
      ++pos;
    }
    conversion.width = ReadNumber(pos);
    if (pos < format_.size() && format_[pos] == u'.') {
      ++pos;
      // A bare point, as in "%.s", gives precision 0, which empties an s conversion.
      conversion.precision = std::max(ReadNumber(pos), 0);
    }
    if (pos >= format_.size()) Fail();
    conversion.type = format_[pos++];
    // Upper-case type letters are folded by their ASCII offset, so %D behaves as %d.
    if (conversion.type >= u'A' && conversion.type <= u'Z')
      conversion.type = static_cast<char16_t>(conversion.type + 32);
    return conversion;
  }

  // A signed value in the 32-bit range prints as its 32-bit pattern for u and x.
  uint64_t UnsignedOf(const FormatArg::Value& value) {
    if (const auto* u = std::get_if<uint64_t>(&value)) return *u;
    const auto* s = std::get_if<int64_t>(&value);
    if (s == nullptr) Fail();
    // -1 gives 4294967295, which x prints as FFFFFFFF; values below the 32-bit range keep their
    // 64-bit pattern.
    if (*s < 0 && *s >= std::numeric_limits<int32_t>::min()) {
      return static_cast<uint32_t>(static_cast<int32_t>(*s));
    }
    return static_cast<uint64_t>(*s);
  }

  // Puts zeros before the digits to reach precision; precision -1 or one no longer than the digits
  // leaves them unchanged.
  static String ZeroPadded(String digits, int precision) {
    if (precision > static_cast<int>(digits.size())) {
      digits.insert(0, static_cast<size_t>(precision) - digits.size(), u'0');
    }
    return digits;
  }

  String Convert(const Conversion& conversion) {
    const FormatArg::Value& value = NextArg();
    char buffer[32];
    switch (conversion.type) {
      case u'd': {
        if (const auto* u = std::get_if<uint64_t>(&value)) {
          return ZeroPadded(AsciiToString(std::to_string(*u)), conversion.precision);
        }
        const auto* s = std::get_if<int64_t>(&value);
        if (s == nullptr) Fail();
        // The magnitude is negated in unsigned arithmetic, so the smallest int64_t does not
        // overflow. The zeros go between the sign and the digits: -5 with "%.3d" gives -005.
        const uint64_t magnitude =
            *s < 0 ? 0 - static_cast<uint64_t>(*s) : static_cast<uint64_t>(*s);
        const String digits =
            ZeroPadded(AsciiToString(std::to_string(magnitude)), conversion.precision);
        return *s < 0 ? u"-" + digits : digits;
      }
      case u'u':
        return ZeroPadded(AsciiToString(std::to_string(UnsignedOf(value))), conversion.precision);
      case u'x':
        std::snprintf(buffer, sizeof buffer, "%llX",
                      static_cast<unsigned long long>(UnsignedOf(value)));
        return ZeroPadded(AsciiToString(buffer), conversion.precision);
      case u'f': {
        double number = 0;
        if (const auto* d = std::get_if<double>(&value)) {
          number = *d;
        } else if (const auto* s = std::get_if<int64_t>(&value)) {
          number = static_cast<double>(*s);
        } else if (const auto* u = std::get_if<uint64_t>(&value)) {
          number = static_cast<double>(*u);
        } else {
          Fail();
        }
        // Precision is capped at 18 decimals, and absent precision means 2.
        return FixedText(number, conversion.precision < 0 ? 2 : std::min(conversion.precision, 18));
      }
      case u's': {
        StringView text;
        if (const auto* c = std::get_if<char16_t>(&value)) {
          // The single character is viewed inside the argument itself, which outlives this Format
          // call's result building.
          text = StringView(c, 1);
        } else if (const auto* view = std::get_if<StringView>(&value)) {
          text = *view;
        } else {
          Fail();
        }
        if (conversion.precision >= 0)
          text = text.substr(0, static_cast<size_t>(conversion.precision));
        return String(text);
      }
      case u'p': {
        const auto* pointer = std::get_if<const void*>(&value);
        if (pointer == nullptr) Fail();
        // Two hexadecimal digits per byte of a pointer, so 16 on a 64-bit build.
        return IntToHex(reinterpret_cast<uintptr_t>(*pointer), static_cast<int>(sizeof(void*) * 2));
      }
      default:
        Fail();
    }
  }

  static String Pad(String text, const Conversion& conversion) {
    // Absent width (-1) and widths no wider than the text leave it as is; padding is always
    // spaces, with zeros coming only from precision.
    if (conversion.width <= static_cast<int>(text.size())) return text;
    const size_t fill = static_cast<size_t>(conversion.width) - text.size();
    if (conversion.left) return text + String(fill, u' ');
    return String(fill, u' ') + text;
  }

  StringView format_;
  std::initializer_list<FormatArg> args_;
  size_t next_ = 0;
};

}  // namespace

// Each call uses a fresh Formatter, so the argument index starts at 0.
String Format(StringView format, std::initializer_list<FormatArg> args) {
  return Formatter(format, args).Run();
}

}  // namespace vcl
