#include "core/zkt_lz_block.h"

#include <algorithm>
#include <array>

namespace zkt {

namespace {

constexpr size_t kHashSize = 4096;
constexpr size_t kMaxOffset = 4095;
constexpr size_t kMinMatch = 3;
constexpr size_t kMaxMatch = 18;
constexpr size_t kMinRun = 16;
constexpr size_t kMaxRun = 4095;
constexpr size_t kGroupItems = 16;

size_t Hash(const uint8_t* p) {
  const uint32_t key = (uint32_t{p[0]} << 8) ^ (uint32_t{p[1]} << 4) ^ uint32_t { p[2] };
  return ((key * 40543u) >> 4) & (kHashSize - 1);
}

size_t RunLength(std::span<const uint8_t> input, size_t r) {
  size_t length = 1;
  while (r + length < input.size() && input[r + length] == input[r] && length < kMaxRun) ++length;
  return length;
}

size_t MatchLength(std::span<const uint8_t> input, size_t r, size_t candidate) {
  size_t length = 0;
  while (length < kMaxMatch && r + length < input.size() &&
         input[r + length] == input[candidate + length]) {
    ++length;
  }
  return length;
}

void PutWord(std::vector<uint8_t>& out, size_t at, uint16_t word) {
  out[at] = static_cast<uint8_t>(word >> 8);
  out[at + 1] = static_cast<uint8_t>(word & 0xFF);
}

std::vector<uint8_t> Stored(std::span<const uint8_t> input) {
  std::vector<uint8_t> block;
  block.reserve(input.size() + 1);
  block.push_back(kLZMethodStored);
  block.insert(block.end(), input.begin(), input.end());
  return block;
}

[[noreturn]] void Malformed(const char16_t* what) {
  throw EZKTCompressError(vcl::String(u"Malformed compressed block: ") + what);
}

}  // namespace

std::vector<uint8_t> LZCompressBlock(std::span<const uint8_t> input) {
  const size_t n = input.size();
  if (n > kLZPieceSize) throw EZKTCompressError(u"Block input longer than one piece");
  // Positions are kept as signed 16-bit values: one of 32768 or more reads back negative and
  // is never taken as a candidate, which decides the matches a block holds.
  std::array<int16_t, kHashSize> table;
  table.fill(-1);
  // The loop stops once the output passes n; the last item may overshoot by a run item.
  std::vector<uint8_t> out(n + 8);
  out[0] = kLZMethodCompressed;
  size_t control_at = 1;
  size_t w = 3;
  size_t r = 0;
  uint16_t bits = 0;
  size_t k = 0;
  while (r < n && w <= n) {
    if (k == kGroupItems) {
      PutWord(out, control_at, bits);
      control_at = w;
      w += 2;
      k = 0;
    }
    const size_t run = RunLength(input, r);
    if (run >= kMinRun) {
      const size_t v = run - kMinRun;
      out[w] = 0;
      out[w + 1] = static_cast<uint8_t>(v >> 8);
      out[w + 2] = static_cast<uint8_t>(v & 0xFF);
      out[w + 3] = input[r];
      w += 4;
      r += run;
      bits = static_cast<uint16_t>(bits << 1 | 1);
    } else {
      size_t match = 0;
      size_t offset = 0;
      if (n - r >= kMinMatch) {
        const size_t h = Hash(&input[r]);
        const int16_t candidate = table[h];
        table[h] = static_cast<int16_t>(r);
        if (candidate >= 0 && r - static_cast<size_t>(candidate) <= kMaxOffset) {
          offset = r - static_cast<size_t>(candidate);
          match = MatchLength(input, r, static_cast<size_t>(candidate));
        }
      }
      if (match >= kMinMatch) {
        PutWord(out, w, static_cast<uint16_t>(offset << 4 | (match - kMinMatch)));
        w += 2;
        r += match;
        bits = static_cast<uint16_t>(bits << 1 | 1);
      } else {
        out[w] = input[r];
        w += 1;
        r += 1;
        bits = static_cast<uint16_t>(bits << 1);
      }
    }
    ++k;
  }
  PutWord(out, control_at, static_cast<uint16_t>(k == 0 ? 0 : bits << (kGroupItems - k)));
  if (w > n) return Stored(input);
  out.resize(w);
  return out;
}

std::vector<uint8_t> LZDecompressBlock(std::span<const uint8_t> block, size_t max_output) {
  if (block.empty()) Malformed(u"empty");
  const uint8_t method = block[0];
  if (method == kLZMethodStored) {
    if (block.size() - 1 > max_output) Malformed(u"stored data too long");
    return {block.begin() + 1, block.end()};
  }
  if (method != kLZMethodCompressed) Malformed(u"unknown method");

  std::vector<uint8_t> out;
  out.reserve(std::min(max_output, block.size() * 8));
  auto need = [&](size_t at, size_t count) {
    if (block.size() - at < count) Malformed(u"item cut short");
  };
  auto room = [&](size_t count) {
    if (max_output - out.size() < count) Malformed(u"output too long");
  };
  size_t pos = 1;
  while (pos < block.size()) {
    need(pos, 2);
    uint16_t control = static_cast<uint16_t>(block[pos] << 8 | block[pos + 1]);
    pos += 2;
    for (size_t item = 0; item < kGroupItems && pos < block.size(); ++item) {
      const bool coded = (control & 0x8000) != 0;
      control = static_cast<uint16_t>(control << 1);
      if (!coded) {
        room(1);
        out.push_back(block[pos++]);
        continue;
      }
      need(pos, 2);
      const size_t offset = static_cast<size_t>(block[pos]) << 4 | block[pos + 1] >> 4;
      if (offset == 0) {
        need(pos, 4);
        const size_t count =
            ((static_cast<size_t>(block[pos + 1] & 0x0F) << 8) | block[pos + 2]) + kMinRun;
        room(count);
        out.insert(out.end(), count, block[pos + 3]);
        pos += 4;
        continue;
      }
      const size_t count = (block[pos + 1] & 0x0F) + kMinMatch;
      pos += 2;
      if (offset > out.size()) Malformed(u"offset before the start");
      room(count);
      // One byte at a time: a copy may overlap the bytes it writes.
      for (size_t i = 0; i < count; ++i) out.push_back(out[out.size() - offset]);
    }
  }
  return out;
}

}  // namespace zkt
