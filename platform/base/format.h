#pragma once
// Formatting of texts with arguments, as the pack's messages are written:
//   %[index:][-][width][.precision]type   with type d u x s f p, and %% for a percent sign.
// width and precision may be '*' (taken from the next argument). d pads with zeros up to the
// precision; x prints upper-case hexadecimal; f prints precision decimals (default 2); s
// truncates to the precision; p prints the pointer as hexadecimal digits. u and x print a
// negative 32-bit value as its unsigned 32-bit pattern. A missing argument or one of the
// wrong kind raises EConvertError naming the format text.

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <variant>

#include "platform/base/ustring.h"

namespace vcl {

class FormatArg {
 public:
  template <typename T>
  requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)&&(!std::is_same_v<T, char16_t>)
      FormatArg(T value) {  // NOLINT(google-explicit-constructor): arguments convert implicitly
    if constexpr (std::is_signed_v<T>) {
      value_ = static_cast<int64_t>(value);
    } else {
      value_ = static_cast<uint64_t>(value);
    }
  }
  FormatArg(bool value) : value_(static_cast<int64_t>(value)) {}  // NOLINT
  FormatArg(double value) : value_(value) {}                      // NOLINT
  FormatArg(char16_t c) : value_(c) {}                            // NOLINT
  FormatArg(const char16_t* text) : value_(StringView(text)) {}   // NOLINT
  FormatArg(StringView text) : value_(text) {}                    // NOLINT
  FormatArg(const String& text) : value_(StringView(text)) {}     // NOLINT
  FormatArg(const void* pointer) : value_(pointer) {}             // NOLINT

  // Texts are viewed, not copied: an argument list lives only for the Format call.
  using Value = std::variant<int64_t, uint64_t, double, StringView, char16_t, const void*>;
  const Value& Get() const { return value_; }

 private:
  Value value_;
};

String Format(StringView format, std::initializer_list<FormatArg> args);

}  // namespace vcl
