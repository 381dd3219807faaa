// Looks for a text in arbitrary bytes, read in chunks of every size, and checks the answer
// against a plain scan of the whole: both encodings decoded at once, folded when case does not
// matter, and compared at every position.
//
// Input: a flags byte (bit 0: mind case; the rest: the chunk size less one), a byte counting
// the text's UTF-16 units, the units (little-endian), then the file's bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "system/zkt_content_pattern.h"
#include "system/zkt_file_content.h"

namespace {

bool PlainScan(const std::u32string& text, std::u32string points, bool caseSensitive) {
  if (!caseSensitive)
    for (char32_t& c : points) c = zkt::FoldCodePoint(c);
  for (size_t at = 0; at + text.size() <= points.size(); ++at)
    if (std::equal(text.begin(), text.end(), points.begin() + at)) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const bool caseSensitive = (data[0] & 1) != 0;
  const size_t chunk = (data[0] >> 1) + 1;
  const size_t units = std::min<size_t>(data[1], (size - 2) / 2);
  std::u16string text;
  for (size_t i = 0; i < units; ++i)
    text.push_back(static_cast<char16_t>(data[2 + 2 * i] | (data[3 + 2 * i] << 8)));
  const std::span<const uint8_t> file(data + 2 + 2 * units, size - 2 - 2 * units);

  const zkt::TZKTContentPattern pattern(text, caseSensitive);
  const bool expected = pattern.Findable() && !pattern.Points().empty() &&
                        (PlainScan(pattern.Points(), zkt::DecodeUtf8(file), caseSensitive) ||
                         PlainScan(pattern.Points(), zkt::DecodeUtf16Le(file, 0), caseSensitive));
  if (pattern.FoundIn(file, 0) != expected) std::abort();
  size_t at = 0;
  const auto read = [&](std::span<uint8_t> into) -> std::ptrdiff_t {
    const size_t n = std::min({chunk, into.size(), file.size() - at});
    std::copy_n(file.begin() + at, n, into.begin());
    at += n;
    return static_cast<std::ptrdiff_t>(n);
  };
  const bool found = zkt::SearchChunks(pattern, read, chunk) == zkt::TZKTContentResult::Found;
  if (found != expected) std::abort();
  return 0;
}
