#pragma once
// Plain values in the pack's setting streams: numbers as the machine stores them, texts as a
// 32-bit length and UTF-16 units. Reading checks every length against the data present and
// names the data (`what`) in its error.

#include <cstdint>

#include "platform/base/exceptions.h"
#include "platform/base/stream.h"
#include "platform/base/ustring.h"

namespace zkt::stream_values {

template <typename T>
void Put(vcl::TStream& s, T value) {
  s.WriteBuffer(&value, sizeof value);
}

inline void PutString(vcl::TStream& s, const vcl::String& text) {
  Put(s, static_cast<uint32_t>(text.size()));
  if (!text.empty())
    s.WriteBuffer(text.data(), static_cast<int64_t>(text.size() * sizeof(char16_t)));
}

template <typename T>
T Get(vcl::TStream& s, const vcl::String& what) {
  if (s.Remaining() < static_cast<int64_t>(sizeof(T)))
    throw vcl::EReadError(what + u" ends inside a value");
  T value;
  s.ReadBuffer(&value, sizeof value);
  return value;
}

inline vcl::String GetString(vcl::TStream& s, const vcl::String& what) {
  const uint32_t length = Get<uint32_t>(s, what);
  if (static_cast<int64_t>(length) * 2 > s.Remaining())
    throw vcl::EReadError(what + u" holds a text longer than the data");
  vcl::String text(length, u'\0');
  if (length > 0) s.ReadBuffer(text.data(), static_cast<int64_t>(length) * 2);
  return text;
}

}  // namespace zkt::stream_values
