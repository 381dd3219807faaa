#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/zkt_lz_block.h"
#include "core/zkt_lz_payload.h"

namespace zkt {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Ascii(const char* text) {
  return Bytes(text, text + std::char_traits<char>::length(text));
}

Bytes Random(size_t size, unsigned seed) {
  std::mt19937 engine(seed);
  Bytes bytes(size);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(engine());
  return bytes;
}

// Text with repeats at many distances, like the catalog's descriptions.
Bytes Wordy(size_t size) {
  static const char* const kWords[] = {"panel ",    "button ", "draws ", "the ", "caption ",
                                       "gradient ", "list ",   "with ",  "a ",   "border "};
  Bytes bytes;
  std::mt19937 engine(7);
  while (bytes.size() < size) {
    const char* word = kWords[engine() % 10];
    bytes.insert(bytes.end(), word, word + std::char_traits<char>::length(word));
  }
  bytes.resize(size);
  return bytes;
}

TEST(LZBlock, CompressesSmallInputsToTheBytesWorkedOutByHand) {
  struct Case {
    const char* name;
    Bytes input;
    Bytes block;
  };
  const Case cases[] = {
      // Nothing to do: the stored method byte alone.
      {"empty", {}, {0x80}},
      // Fewer than three bytes left are always literals; the result does not shrink.
      {"two bytes", Ascii("ab"), {0x80, 'a', 'b'}},
      // 20 equal bytes: one run item, 20 - 16 = 4, its control bit first.
      {"run of 20", Bytes(20, 'a'), {0x40, 0x80, 0x00, 0x00, 0x00, 0x04, 'a'}},
      // Three literals, then "abcabc" found 3 back: code 3 * 16 + (6 - 3).
      {"repeat at 3", Ascii("abcabcabc"), {0x40, 0x10, 0x00, 'a', 'b', 'c', 0x00, 0x33}},
      // The match overlaps the bytes it copies: offset 2, 6 bytes.
      {"overlapping", Ascii("abababab"), {0x40, 0x20, 0x00, 'a', 'b', 0x00, 0x23}},
      // 4096 equal bytes: a run of 4095 (v = 4079 = $FEF), then one literal.
      {"run of 4096", Bytes(4096, 7), {0x40, 0x80, 0x00, 0x00, 0x0F, 0xEF, 7, 7}},
      // 4095 equal bytes: exactly one run item.
      {"run of 4095", Bytes(4095, 7), {0x40, 0x80, 0x00, 0x00, 0x0F, 0xEF, 7}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LZCompressBlock(c.input), c.block) << c.name;
    EXPECT_EQ(LZDecompressBlock(c.block), c.input) << c.name;
  }
}

TEST(LZBlock, IgnoresCandidatesAtPosition32768AndBeyond) {
  // 32768 zeros: eight runs of 4095, a literal zero, then the last seven zeros found one
  // back. "XYZ" first appears at 32768, a position the table cannot hold, so its repeats
  // stay literals; the seventeenth item opens a second group.
  Bytes input(32768, 0);
  const Bytes tail = Ascii("XYZXYZXYZXYZX");
  input.insert(input.end(), tail.begin(), tail.end());
  ASSERT_EQ(input.size(), kLZPieceSize);

  Bytes expected = {0x40, 0xFF, 0x40};
  for (int i = 0; i < 8; ++i) expected.insert(expected.end(), {0x00, 0x0F, 0xEF, 0x00});
  expected.insert(expected.end(), {0x00, 0x00, 0x14, 'X', 'Y', 'Z', 'X', 'Y', 'Z', 0x00, 0x00, 'X',
                                   'Y', 'Z', 'X', 'Y', 'Z', 'X'});
  EXPECT_EQ(LZCompressBlock(input), expected);

  // Eight bytes earlier the same text is found three back.
  Bytes earlier(32760, 0);
  earlier.insert(earlier.end(), tail.begin(), tail.end());
  const Bytes block = LZCompressBlock(earlier);
  EXPECT_LT(block.size(), expected.size() - 8);
  EXPECT_EQ(LZDecompressBlock(block), earlier);
}

TEST(LZBlock, StoresIncompressibleDataOneByteLonger) {
  const Bytes input = Random(kLZPieceSize, 1);
  const Bytes block = LZCompressBlock(input);
  ASSERT_EQ(block.size(), input.size() + 1);
  EXPECT_EQ(block[0], kLZMethodStored);
  EXPECT_EQ(LZDecompressBlock(block), input);
}

TEST(LZBlock, RefusesInputLongerThanAPiece) {
  EXPECT_THROW(LZCompressBlock(Bytes(kLZPieceSize + 1)), EZKTCompressError);
}

TEST(LZBlock, RejectsMalformedBlocks) {
  struct Case {
    const char* name;
    Bytes block;
  };
  const Case cases[] = {
      {"empty", {}},
      {"unknown method", {0x41, 0x00, 0x00, 'a'}},
      {"control word cut", {0x40, 0x80}},
      {"code cut", {0x40, 0x80, 0x00, 0x00}},
      {"run cut", {0x40, 0x80, 0x00, 0x00, 0x00, 0x04}},
      {"offset before start", {0x40, 0x40, 0x00, 'a', 0x00, 0x20}},
      {"offset at start", {0x40, 0x80, 0x00, 0x00, 0x10}},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(LZDecompressBlock(c.block), EZKTCompressError) << c.name;
  }
}

TEST(LZBlock, NeverWritesPastTheLimit) {
  // Two run items of 4111 bytes each: fine for a piece, too much for a limit of 5000.
  const Bytes block = {0x40, 0xC0, 0x00, 0x00, 0x0F, 0xFF, 1, 0x00, 0x0F, 0xFF, 2};
  EXPECT_EQ(LZDecompressBlock(block).size(), 8222u);
  Bytes out(5000);
  EXPECT_THROW(LZDecompressBlockInto(block, out.data(), out.size()), EZKTCompressError);
  EXPECT_THROW(LZDecompressBlockInto(Bytes{0x80, 1, 2, 3}, out.data(), 2), EZKTCompressError);

  // Nine such runs, each group checked at once: more than one piece can hold.
  Bytes runs = {0x40, 0xFF, 0x80};
  for (int i = 0; i < 9; ++i) runs.insert(runs.end(), {0x00, 0x0F, 0xFF, 7});
  runs.resize(runs.size() + 64, 'x');
  EXPECT_THROW(LZDecompressBlock(runs), EZKTCompressError);
}

TEST(LZBlock, ChecksOffsetsInsideLongGroups) {
  // A group with room for all sixteen items whose third item points before the start.
  Bytes block = {0x40, 0x20, 0x00, 'a', 'b', 0x00, 0x30};
  block.resize(block.size() + 80, 0);
  EXPECT_THROW(LZDecompressBlock(block), EZKTCompressError);
  // The same item pointing at the first byte repeats "ab" overlapping itself: "ab" + "aba".
  block[5] = 0x00;
  block[6] = 0x20;
  const Bytes out = LZDecompressBlock(block);
  ASSERT_GE(out.size(), 5u);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 5), Ascii("ababa"));
}

// One item of a compressed block, written by hand.
struct Item {
  enum Kind { kLiteral, kMatch, kRun } kind;
  uint8_t byte;   // the literal, or the run's value
  size_t offset;  // how far back a match starts
  size_t length;  // a match's or a run's length
};

Item Lit(uint8_t byte) {
  return {Item::kLiteral, byte, 0, 1};
}
Item Match(size_t offset, size_t length) {
  return {Item::kMatch, 0, offset, length};
}
Item Repeat(uint8_t byte, size_t length) {
  return {Item::kRun, byte, 0, length};
}

std::vector<Item> Literals(const char* text) {
  std::vector<Item> items;
  for (const uint8_t byte : Ascii(text)) items.push_back(Lit(byte));
  return items;
}

std::vector<Item> Joined(std::initializer_list<std::vector<Item>> parts) {
  std::vector<Item> items;
  for (const std::vector<Item>& part : parts) items.insert(items.end(), part.begin(), part.end());
  return items;
}

// The items in the block format: a control word before each sixteen, its high bit first.
Bytes BlockOf(const std::vector<Item>& items) {
  Bytes block = {kLZMethodCompressed};
  size_t control_at = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i % 16 == 0) {
      control_at = block.size();
      block.insert(block.end(), {0, 0});
    }
    const Item& item = items[i];
    if (item.kind == Item::kLiteral) {
      block.push_back(item.byte);
      continue;
    }
    block[control_at + (i % 16) / 8] |= static_cast<uint8_t>(0x80 >> (i % 8));
    if (item.kind == Item::kMatch) {
      block.push_back(static_cast<uint8_t>(item.offset >> 4));
      block.push_back(static_cast<uint8_t>((item.offset & 0x0F) << 4 | (item.length - 3)));
    } else {
      const size_t v = item.length - 16;
      block.insert(block.end(),
                   {0, static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), item.byte});
    }
  }
  return block;
}

// What the items stand for, copied one byte at a time.
Bytes Expanded(const std::vector<Item>& items) {
  Bytes out;
  for (const Item& item : items) {
    for (size_t i = 0; i < item.length; ++i) {
      out.push_back(item.kind == Item::kMatch ? out[out.size() - item.offset] : item.byte);
    }
  }
  return out;
}

TEST(LZBlock, CopiesMatchesOfEveryNearOffsetAndLength) {
  // Each match amid literals and amid matches of other offsets and lengths, where the whole group
  // has room, and as the last item.
  const std::vector<Item> lead = Literals("0123456789abcdefghijklmnopqrstuvwxyz=+-*/.,;!?#%");
  std::vector<Item> trail;
  for (int i = 0; i < 6; ++i) trail = Joined({trail, lead});
  const std::vector<Item> others = {Match(7, 3), Match(33, 18), Match(2, 9), Match(16, 16)};
  for (size_t offset = 1; offset <= 34; ++offset) {
    for (size_t length = 3; length <= 18; ++length) {
      const std::vector<Item> match = {Match(offset, length)};
      std::vector<Item> matches;
      for (int i = 0; i < 8; ++i) matches = Joined({matches, match, {others[i % 4]}});
      const std::pair<const char*, std::vector<Item>> cases[] = {
          {"amid literals", Joined({lead, match, trail, match, trail})},
          {"amid matches", Joined({lead, matches, matches, match, matches, trail})},
          {"last", Joined({lead, match})},
      };
      for (const auto& [where, items] : cases) {
        EXPECT_EQ(LZDecompressBlock(BlockOf(items)), Expanded(items))
            << "offset " << offset << ", length " << length << ", " << where;
      }
    }
  }
}

TEST(LZBlock, FillsTheOutputToItsLastByte) {
  // Long enough that most groups have room to spare; each ends on a different kind of item.
  std::vector<Item> body = Literals("a gradient panel draws the caption ");
  for (int i = 0; i < 40; ++i) {
    body.insert(body.end(), {Match(35, 18), Lit('x'), Match(3, 5), Repeat('=', 20), Match(17, 9)});
  }
  struct Case {
    const char* name;
    std::vector<Item> items;
  };
  const Case cases[] = {
      {"match", Joined({body, {Match(18, 18)}})},
      {"near match", Joined({body, {Match(2, 17)}})},
      {"literal", Joined({body, Literals("end")})},
      {"run", Joined({body, {Repeat('-', 300)}})},
  };
  for (const Case& c : cases) {
    const Bytes block = BlockOf(c.items);
    const Bytes expected = Expanded(c.items);
    // Buffers of exactly the given size, so that a write past the end is caught.
    Bytes exact(expected.size());
    EXPECT_EQ(LZDecompressBlockInto(block, exact.data(), exact.size()), expected.size()) << c.name;
    EXPECT_EQ(exact, expected) << c.name;
    Bytes short_by_one(expected.size() - 1);
    EXPECT_THROW(LZDecompressBlockInto(block, short_by_one.data(), short_by_one.size()),
                 EZKTCompressError)
        << c.name;
  }
}

TEST(LZBlock, DecodesACutBlockToAPrefixOrRejectsIt) {
  std::vector<Item> items = Literals("panel button draws the caption ");
  for (int i = 0; i < 12; ++i) {
    items.insert(items.end(),
                 {Match(7, 6), Lit('#'), Repeat('~', 16 + i), Match(1, 3), Match(40, 18)});
  }
  const Bytes block = BlockOf(items);
  const Bytes whole = Expanded(items);
  ASSERT_EQ(LZDecompressBlock(block), whole);
  for (size_t cut = 1; cut < block.size(); ++cut) {
    // A copy of exactly the cut length, so that a read past its end is caught.
    const Bytes head(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(cut));
    try {
      const Bytes out = LZDecompressBlock(head);
      ASSERT_LE(out.size(), whole.size()) << "cut at " << cut;
      EXPECT_TRUE(std::equal(out.begin(), out.end(), whole.begin())) << "cut at " << cut;
    } catch (const EZKTCompressError&) {
    }
  }
}

TEST(LZBlock, BoundsWhatABlockCanDecodeTo) {
  const Bytes longest_run = BlockOf({Repeat(1, 4111)});
  const Bytes literals = BlockOf(Literals("caption"));
  EXPECT_EQ(LZDecodedSizeBound({}), 0u);
  EXPECT_EQ(LZDecodedSizeBound(Bytes{kLZMethodStored, 1, 2, 3}), 3u);
  EXPECT_GE(LZDecodedSizeBound(longest_run), LZDecompressBlock(longest_run).size());
  EXPECT_GE(LZDecodedSizeBound(literals), 7u);
  EXPECT_LT(LZDecodedSizeBound(literals), kLZPieceSize);
  EXPECT_EQ(LZDecodedSizeBound(LZCompressBlock(Wordy(kLZPieceSize))), kLZPieceSize);
}

Bytes PayloadOf(const Bytes& data) {
  vcl::TMemoryStream stream;
  LZWritePayload(stream, data);
  return {stream.Memory(), stream.Memory() + stream.Size()};
}

Bytes ReadBack(const Bytes& payload) {
  vcl::TMemoryStream stream(payload);
  Bytes data = LZReadPayload(stream);
  EXPECT_EQ(stream.Position(), stream.Size());
  return data;
}

TEST(LZPayload, RoundTripsEveryKindOfData) {
  struct Case {
    const char* name;
    Bytes data;
  };
  const Case cases[] = {
      {"empty", {}},
      {"one byte", {42}},
      {"all equal", Bytes(100000, 0xAA)},
      {"incompressible", Random(70000, 2)},
      {"words", Wordy(200000)},
      {"one piece", Wordy(kLZPieceSize)},
      {"one piece and a byte", Wordy(kLZPieceSize + 1)},
      {"two pieces less a byte", Random(2 * kLZPieceSize - 1, 3)},
      // The last block, one run item, decodes to far more than its own length.
      {"a piece and a long run",
       [] {
         Bytes bytes = Wordy(kLZPieceSize);
         bytes.resize(kLZPieceSize + 4000, 0);
         return bytes;
       }()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadBack(PayloadOf(c.data)), c.data) << c.name;
  }
}

TEST(LZPayload, FramesEachPieceBehindItsSize) {
  EXPECT_EQ(PayloadOf({}), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(PayloadOf({'a'}), (Bytes{6, 0, 0, 0, 2, 0, 0, 0, 0x80, 'a'}));

  const Bytes data = Wordy(kLZPieceSize + 3);
  const Bytes payload = PayloadOf(data);
  const Bytes first = LZCompressBlock(std::span(data).first(kLZPieceSize));
  const size_t second_at = 8 + first.size();
  ASSERT_GT(payload.size(), second_at + 4);
  EXPECT_EQ(payload[4] | payload[5] << 8, static_cast<int>(first.size()));
  EXPECT_EQ(payload[second_at], 4);  // the last three bytes, stored
  EXPECT_EQ(payload[second_at + 4], kLZMethodStored);
  EXPECT_EQ(payload.size(), second_at + 8);
}

// A stream over bytes that is not a memory stream: the payload comes through Read alone.
class TPlainStream : public vcl::TStream {
 public:
  explicit TPlainStream(const Bytes& bytes) : bytes_(bytes) {}
  int64_t Read(void* buffer, int64_t count) override { return bytes_.Read(buffer, count); }
  int64_t Write(const void* buffer, int64_t count) override { return bytes_.Write(buffer, count); }
  int64_t Seek(int64_t offset, vcl::TSeekOrigin origin) override {
    return bytes_.Seek(offset, origin);
  }
  void SetSize(int64_t size) override { bytes_.SetSize(size); }

 private:
  vcl::TMemoryStream bytes_;
};

TEST(LZPayload, ReadsFromAnyStreamAndStopsAfterThePayload) {
  const Bytes data = Wordy(kLZPieceSize + 500);
  Bytes stream_bytes = {'<'};
  const Bytes payload = PayloadOf(data);
  stream_bytes.insert(stream_bytes.end(), payload.begin(), payload.end());
  stream_bytes.push_back('>');
  // The same payload with its second block's first item pointing before the start.
  Bytes damaged = stream_bytes;
  const size_t second_block = 1 + 8 + (payload[4] | payload[5] << 8 | payload[6] << 16);
  ASSERT_EQ(damaged[second_block + 4], kLZMethodCompressed);
  damaged[second_block + 5] = 0x80;
  damaged[second_block + 7] = 0xFF;

  vcl::TMemoryStream in_memory(stream_bytes);
  TPlainStream plain(stream_bytes);
  vcl::TMemoryStream damaged_in_memory(damaged);
  TPlainStream damaged_plain(damaged);
  for (vcl::TStream* stream :
       {static_cast<vcl::TStream*>(&in_memory), static_cast<vcl::TStream*>(&plain)}) {
    stream->SetPosition(1);
    EXPECT_EQ(LZReadPayload(*stream), data);
    EXPECT_EQ(stream->Position(), static_cast<int64_t>(stream_bytes.size() - 1));
  }
  for (vcl::TStream* stream : {static_cast<vcl::TStream*>(&damaged_in_memory),
                               static_cast<vcl::TStream*>(&damaged_plain)}) {
    stream->SetPosition(1);
    EXPECT_THROW(LZReadPayload(*stream), EZKTCompressError);
    EXPECT_EQ(stream->Position(), static_cast<int64_t>(stream_bytes.size() - 1));
  }
}

TEST(LZPayload, RejectsSizesBeyondTheData) {
  struct Case {
    const char* name;
    Bytes payload;
  };
  const Case cases[] = {
      {"no total", {1, 0}},
      {"total past the end", {9, 0, 0, 0, 2, 0, 0, 0, 0x80, 'a'}},
      {"block size cut", {2, 0, 0, 0, 1, 0}},
      {"block past the total", {6, 0, 0, 0, 3, 0, 0, 0, 0x80, 'a'}},
      {"empty block", {4, 0, 0, 0, 0, 0, 0, 0}},
      {"huge total", {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(ReadBack(c.payload), EZKTCompressError) << c.name;
  }
}

}  // namespace
}  // namespace zkt
