#include <gtest/gtest.h>

#include <random>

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
