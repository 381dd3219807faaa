#include "core/zkt_lz_payload.h"

#include <algorithm>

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

}  // namespace

void LZWritePayload(vcl::TStream& dest, std::span<const uint8_t> data) {
  std::vector<uint8_t> body;
  for (size_t at = 0; at < data.size(); at += kLZPieceSize) {
    const std::vector<uint8_t> block =
        LZCompressBlock(data.subspan(at, std::min(kLZPieceSize, data.size() - at)));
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
  if (total > static_cast<uint64_t>(source.Remaining())) {
    throw EZKTCompressError(u"Compressed data size exceeds the data present");
  }
  std::vector<uint8_t> body(total);
  source.ReadBuffer(body.data(), total);

  std::vector<uint8_t> out;
  std::span<const uint8_t> rest(body);
  while (!rest.empty()) {
    if (rest.size() < 4) throw EZKTCompressError(u"Compressed block size cut short");
    const uint32_t size = ReadUInt32(rest);
    rest = rest.subspan(4);
    if (size == 0 || size > rest.size()) {
      throw EZKTCompressError(u"Compressed block size exceeds the data present");
    }
    const size_t at = out.size();
    out.resize(at + kLZPieceSize);
    out.resize(at + LZDecompressBlockInto(rest.first(size), out.data() + at, kLZPieceSize));
    rest = rest.subspan(size);
  }
  return out;
}

}  // namespace zkt
