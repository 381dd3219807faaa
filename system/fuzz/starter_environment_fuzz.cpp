// Puts variables into arbitrary text: with no variable set the text comes back as it is, and
// values, which hold references of their own, are never expanded again.
//
// Input: the text as UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "system/zkt_starter_environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vcl::String text =
      vcl::Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto none = [](const vcl::String&) -> std::optional<vcl::String> { return std::nullopt; };
  if (zkt::ExpandEnvironment(text, none) != text) std::abort();
  // Every value is a reference to a variable that is set: expanding again would grow it.
  const auto loop = [](const vcl::String& name) -> std::optional<vcl::String> {
    return u"$" + name + u"%" + name + u"%";
  };
  const vcl::String once = zkt::ExpandEnvironment(text, loop);
  if (once.size() > text.size() * 3 + 2) std::abort();
  return 0;
}
