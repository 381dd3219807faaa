#include "core/zkt_lz_block.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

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

// The state of one block's decoding: the block, its read position, the output and its length.
struct Decoding {
  const uint8_t* in;
  size_t n;
  size_t pos;
  uint8_t* dest;
  size_t capacity;
  size_t w;
};

// A match is written in 8-byte pieces, up to 32 bytes from its start.
constexpr size_t kPiece = 8;
constexpr size_t kMatchWrite = 4 * kPiece;

// A group is decoded on the quick path while the block holds all sixteen items and the output
// has room for all of them at their longest: then no item needs a bound check of its own.
constexpr size_t kRoomyInput = kGroupItems * 4;
constexpr size_t kRoomyOutput = (kGroupItems - 1) * kMaxMatch + kMatchWrite;

// A pattern of 1 to 7 bytes, read as a little-endian word, is spread over the word by one
// multiplication; `step` is the longest whole number of patterns a word holds.
struct Pattern {
  uint64_t mask;
  uint64_t spread;
  size_t step;
};

constexpr std::array<Pattern, kPiece> kPatterns = [] {
  std::array<Pattern, kPiece> patterns{};
  for (size_t length = 1; length < kPiece; ++length) {
    Pattern& p = patterns[length];
    p.mask = (uint64_t{1} << (8 * length)) - 1;
    for (size_t shift = 0; shift < 64; shift += 8 * length) p.spread |= uint64_t{1} << shift;
    p.step = kPiece / length * length;
  }
  return patterns;
}();

uint64_t LoadLittle(const uint8_t* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

void StoreLittle(uint8_t* at, uint64_t word) {
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  std::memcpy(at, &word, sizeof word);
}

// Copies a match of at most kMaxMatch bytes from offset bytes back. From 8 back, the first
// min(offset, 16) bytes of the pattern are read as a head and a tail piece from the bytes before
// the match and stored, and stored once more when the match is longer than that: one path for
// every such offset, and no read waits for the match's own writes. Only the rare match longer
// than 16 bytes reads some back. Closer, the pattern is built in a word and stored over the
// match.
inline void CopyMatch(uint8_t* to, size_t offset, size_t length) {
  const uint8_t* const from = to - offset;
  if (offset >= kPiece) [[likely]] {
    const size_t period = std::min(offset, 2 * kPiece);
    const uint64_t head = LoadLittle(from);
    const uint64_t tail = LoadLittle(from + period - kPiece);
    StoreLittle(to, head);
    StoreLittle(to + period - kPiece, tail);
    if (length > period) {
      StoreLittle(to + period, head);
      StoreLittle(to + 2 * period - kPiece, tail);
    }
    if (length > 2 * kPiece) [[unlikely]] {
      StoreLittle(to + 2 * kPiece, LoadLittle(from + 2 * kPiece));
    }
  } else {
    const Pattern& p = kPatterns[offset];
    const uint64_t word = (LoadLittle(from) & p.mask) * p.spread;
    StoreLittle(to, word);
    StoreLittle(to + p.step, word);
    StoreLittle(to + 2 * p.step, word);
  }
}

// Decodes the items of one group while both buffers hold room for all of them, with a check
// only for what the data decides (an offset before the start, a run's length); answers the
// number of items decoded, fewer than sixteen when a run leaves too little room.
size_t DecodeRoomyItems(Decoding& d, uint32_t control) {
  if (d.n - d.pos < kRoomyInput || d.capacity - d.w < kRoomyOutput) return 0;
  // Local copies: the stores into the output may alias any byte, so members would be re-read.
  const uint8_t* const in = d.in;
  uint8_t* const dest = d.dest;
  size_t pos = d.pos;
  size_t w = d.w;
  size_t item = 0;
  while (item < kGroupItems) {
    const bool match = (control & 0x8000) != 0;
    ++item;
    control <<= 1;
    if (!match) {
      dest[w++] = in[pos++];
      continue;
    }
    const size_t offset = size_t{in[pos]} << 4 | in[pos + 1] >> 4;
    if (offset == 0) {
      const size_t count = (size_t{in[pos + 1] & 0x0Fu} << 8 | in[pos + 2]) + kMinRun;
      if (d.capacity - w < count) Malformed(u"output too long");
      std::memset(dest + w, in[pos + 3], count);
      w += count;
      pos += 4;
      if (d.capacity - w < kRoomyOutput) break;
      continue;
    }
    if (offset > w) Malformed(u"offset before the start");
    const size_t length = (in[pos + 1] & 0x0Fu) + kMinMatch;
    CopyMatch(dest + w, offset, length);
    w += length;
    pos += 2;
  }
  d.pos = pos;
  d.w = w;
  return item;
}

// Decodes the given items one at a time, checking each against both ends.
void DecodeItemsNearTheEnds(Decoding& d, uint32_t control, size_t items) {
  const uint8_t* const in = d.in;
  const size_t n = d.n;
  uint8_t* const dest = d.dest;
  const size_t capacity = d.capacity;
  size_t pos = d.pos;
  size_t w = d.w;
  for (size_t item = 0; item < items && pos < n; ++item, control <<= 1) {
    if ((control & 0x8000) == 0) {
      if (w == capacity) Malformed(u"output too long");
      dest[w++] = in[pos++];
      continue;
    }
    if (n - pos < 2) Malformed(u"item cut short");
    const size_t offset = size_t{in[pos]} << 4 | in[pos + 1] >> 4;
    if (offset == 0) {
      if (n - pos < 4) Malformed(u"item cut short");
      const size_t count = (size_t{in[pos + 1] & 0x0Fu} << 8 | in[pos + 2]) + kMinRun;
      if (capacity - w < count) Malformed(u"output too long");
      std::memset(dest + w, in[pos + 3], count);
      w += count;
      pos += 4;
      continue;
    }
    const size_t count = (in[pos + 1] & 0x0Fu) + kMinMatch;
    pos += 2;
    if (offset > w) Malformed(u"offset before the start");
    if (capacity - w < count) Malformed(u"output too long");
    uint8_t* const to = dest + w;
    const uint8_t* const from = to - offset;
    // Byte by byte: the copy may overlap the bytes it writes, repeating the pattern.
    for (size_t i = 0; i < count; ++i) to[i] = from[i];
    w += count;
  }
  d.pos = pos;
  d.w = w;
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

size_t LZDecompressBlockInto(std::span<const uint8_t> block, uint8_t* dest, size_t capacity) {
  if (block.empty()) Malformed(u"empty");
  const uint8_t method = block[0];
  if (method == kLZMethodStored) {
    if (block.size() - 1 > capacity) Malformed(u"stored data too long");
    std::memcpy(dest, block.data() + 1, block.size() - 1);
    return block.size() - 1;
  }
  if (method != kLZMethodCompressed) Malformed(u"unknown method");

  Decoding d{block.data(), block.size(), 1, dest, capacity, 0};
  while (d.pos < d.n) {
    if (d.n - d.pos < 2) Malformed(u"item cut short");
    uint32_t control = uint32_t{d.in[d.pos]} << 8 | d.in[d.pos + 1];
    d.pos += 2;
    const size_t done = DecodeRoomyItems(d, control);
    DecodeItemsNearTheEnds(d, control << done, kGroupItems - done);
  }
  return d.w;
}

size_t LZDecodedSizeBound(std::span<const uint8_t> block) {
  if (block.empty()) return 0;
  if (block[0] == kLZMethodStored) return std::min(block.size() - 1, kLZPieceSize);
  // No item makes more bytes per byte it takes than the longest run.
  constexpr size_t kMostPerByte = (kMaxRun + kMinRun + 3) / 4;
  return std::min((block.size() - 1) * kMostPerByte, kLZPieceSize);
}

std::vector<uint8_t> LZDecompressBlock(std::span<const uint8_t> block) {
  std::vector<uint8_t> out(kLZPieceSize);
  out.resize(LZDecompressBlockInto(block, out.data(), out.size()));
  return out;
}

}  // namespace zkt
