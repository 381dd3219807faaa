/*
 * Frames LZ blocks into one payload: a 32-bit little-endian byte count of the body, then for each
 * input piece of up to kLZPieceSize bytes a 32-bit block size and the block. Writing builds the
 * whole body in memory so its size can lead it. Reading checks that size against the stream, then
 * walks the blocks once to bound the output and again to decode into it, copying stored blocks
 * across.
 */
#include "core/zkt_lz_payload.h"

#include <algorithm>
#include <memory>

namespace zkt {

namespace {

void WriteUInt32(vcl::TStream& dest, uint32_t value) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  dest.WriteBuffer(bytes, 4);
}

uint32_t ReadUInt32(std::span<const uint8_t> bytes) {
  return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
         uint32_t{bytes[3]} << 24;
}

// The most the blocks can decode to, so that the output is allocated once: exact for stored
// blocks and whole pieces, and never more than blocks of these lengths can make.
size_t DecodedSizeBound(std::span<const uint8_t> body) {
  size_t bound = 0;
  while (body.size() >= 4) {
    const uint32_t size = ReadUInt32(body);
    body = body.subspan(4);
    // A zero or overlong size ends the estimate; DecodeBlocks meets the same size and raises.
    if (size == 0 || size > body.size()) break;
    bound += LZDecodedSizeBound(body.first(size));
    body = body.subspan(size);
  }
  return bound;
}

std::vector<uint8_t> DecodeBlocks(std::span<const uint8_t> body) {
  std::vector<uint8_t> out;
  out.reserve(DecodedSizeBound(body));
  while (!body.empty()) {
    if (body.size() < 4) throw EZKTCompressError(u"Compressed block size cut short");
    const uint32_t size = ReadUInt32(body);
    body = body.subspan(4);
    if (size == 0 || size > body.size()) {
      throw EZKTCompressError(u"Compressed block size exceeds the data present");
    }
    const std::span<const uint8_t> block = body.first(size);
    const size_t bound = LZDecodedSizeBound(block);
    // The bound of a stored block is its data length cut to kLZPieceSize, so equality means the
    // data fits one piece: a 32782-byte block adds 32781 bytes, and a longer one goes to the
    // decoder, which rejects it.
    if (block[0] == kLZMethodStored && size - 1 == bound) {
      out.insert(out.end(), block.begin() + 1, block.end());
    } else {
      const size_t at = out.size();
      // Grown by the bound, then cut back to the bytes the block really decoded.
      out.resize(at + bound);
      out.resize(at + LZDecompressBlockInto(block, out.data() + at, bound));
    }
    body = body.subspan(size);
  }
  return out;
}

}  // namespace

void LZWritePayload(vcl::TStream& dest, std::span<const uint8_t> data) {
  std::vector<uint8_t> body;
  // Empty input writes no block and a total of 0, which reads back as empty data.
  for (size_t at = 0; at < data.size(); at += kLZPieceSize) {
    const std::vector<uint8_t> block =
        LZCompressBlock(data.subspan(at, std::min(kLZPieceSize, data.size() - at)));
    // A block is at most one byte longer than its piece, so its size fits 32 bits.
    const auto size = static_cast<uint32_t>(block.size());
    body.insert(body.end(), {static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8),
                             static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 24)});
    body.insert(body.end(), block.begin(), block.end());
  }
  WriteUInt32(dest, static_cast<uint32_t>(body.size()));
  dest.WriteBuffer(body.data(), static_cast<int64_t>(body.size()));
}

void LZWriteStoredPayload(vcl::TStream& dest, std::span<const uint8_t> data) {
  const size_t pieces = (data.size() + kLZPieceSize - 1) / kLZPieceSize;
  // Each piece adds a 4-byte size and the method byte: 40000 bytes make pieces of 32781 and 7219
  // and a total of 40010.
  WriteUInt32(dest, static_cast<uint32_t>(data.size() + 5 * pieces));
  for (size_t at = 0; at < data.size(); at += kLZPieceSize) {
    const size_t size = std::min(kLZPieceSize, data.size() - at);
    WriteUInt32(dest, static_cast<uint32_t>(size + 1));
    dest.WriteBuffer(&kLZMethodStored, 1);
    dest.WriteBuffer(data.data() + at, static_cast<int64_t>(size));
  }
}

std::vector<uint8_t> LZReadPayload(vcl::TStream& source) {
  uint8_t head[4];
  if (source.Read(head, 4) != 4) throw EZKTCompressError(u"Compressed data cut short");
  const uint32_t total = ReadUInt32(head);
  // Checked before anything is allocated, so the count cannot ask for more memory than the stream
  // holds.
  if (total > static_cast<uint64_t>(source.Remaining())) {
    throw EZKTCompressError(u"Compressed data size exceeds the data present");
  }
  // A payload already in memory is decoded where it lies; from any other stream it is read
  // whole first. Either way the stream stands after it before any block is decoded.
  if (auto* const memory = dynamic_cast<vcl::TMemoryStream*>(&source)) {
    const std::span<const uint8_t> body(memory->Memory() + memory->Position(), total);
    memory->Seek(total, vcl::soCurrent);
    return DecodeBlocks(body);
  }
  // Left uninitialized because ReadBuffer fills all of it.
  const auto body = std::make_unique_for_overwrite<uint8_t[]>(total);
  source.ReadBuffer(body.get(), total);
  return DecodeBlocks(std::span(body.get(), total));
}

}  // namespace zkt
