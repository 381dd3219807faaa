/*
 * Reads and writes the little-endian integers, length-prefixed ANSI strings and data blocks of the
 * list and item streams, and moves whole byte buffers in and out of memory streams. Counts are
 * checked against the bytes left before anything is allocated for them. Compressed data goes
 * through the LZ payload coder, whose errors come out as EReadError like the other reads here.
 */
#include "core/zkt_list_io.h"

#include "core/zkt_lz_payload.h"
#include "platform/base/encoding.h"

namespace zkt {

void WriteUInt8(vcl::TStream& stream, uint8_t value) {
  stream.WriteBuffer(&value, 1);
}

void WriteUInt32(vcl::TStream& stream, uint32_t value) {
  // Lowest byte first: 0x12345678 goes out as 78 56 34 12, and ReadUInt32 puts the bytes back in
  // the same order.
  const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  stream.WriteBuffer(bytes, 4);
}

uint8_t ReadUInt8(vcl::TStream& stream) {
  uint8_t value = 0;
  stream.ReadBuffer(&value, 1);
  return value;
}

uint32_t ReadUInt32(vcl::TStream& stream) {
  uint8_t b[4];
  stream.ReadBuffer(b, 4);
  return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}

uint32_t ReadCount(vcl::TStream& stream, uint32_t min_bytes) {
  const uint32_t count = ReadUInt32(stream);
  // The product is taken in 64 bits so it cannot wrap: 0x40000001 entries of 4 bytes need
  // 0x100000004 bytes, which a 32-bit product would cut to 4 and let through.
  if (static_cast<uint64_t>(count) * min_bytes > static_cast<uint64_t>(stream.Remaining())) {
    throw vcl::EReadError(u"List data holds fewer entries than its count");
  }
  return count;
}

void WriteShortString(vcl::TStream& stream, const vcl::String& text) {
  std::vector<uint8_t> bytes = vcl::TEncoding::ANSI().GetBytes(text);
  // Cut so the length fits its one byte; a text of 300 bytes is saved as its first 255.
  if (bytes.size() > 255) bytes.resize(255);
  WriteUInt8(stream, static_cast<uint8_t>(bytes.size()));
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

vcl::String ReadShortString(vcl::TStream& stream) {
  std::vector<uint8_t> bytes(ReadUInt8(stream));
  stream.ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  return vcl::TEncoding::ANSI().GetString(bytes);
}

void WriteData(vcl::TStream& stream, const std::vector<uint8_t>& data, bool compressed) {
  if (compressed) {
    LZWritePayload(stream, data);
    return;
  }
  WriteUInt32(stream, static_cast<uint32_t>(data.size()));
  stream.WriteBuffer(data.data(), static_cast<int64_t>(data.size()));
}

std::vector<uint8_t> ReadData(vcl::TStream& stream, bool compressed) {
  if (compressed) {
    try {
      return LZReadPayload(stream);
    } catch (const EZKTCompressError& e) {
      // Coder errors become EReadError so callers of the list streams catch one kind of error for
      // any damaged data.
      throw vcl::EReadError(e.Message());
    }
  }
  // With one byte per entry as the minimum, the stored length can never ask for more bytes than
  // the stream still holds.
  std::vector<uint8_t> data(ReadCount(stream, 1));
  stream.ReadBuffer(data.data(), static_cast<int64_t>(data.size()));
  return data;
}

std::vector<uint8_t> StreamBytes(vcl::TMemoryStream& stream) {
  // Copies the whole buffer from its start, whatever the current position.
  return {stream.Memory(), stream.Memory() + stream.Size()};
}

void SetStreamBytes(vcl::TMemoryStream& stream, std::span<const uint8_t> bytes) {
  stream.Clear();
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  // Rewound so the next read starts at the first of the new bytes.
  stream.SetPosition(0);
}

}  // namespace zkt
