#pragma once
// The compressed payload: a 32-bit total of the bytes that follow, then blocks, each behind
// its 32-bit size. The data is cut into pieces of kLZPieceSize bytes, one block each.

#include <cstdint>
#include <span>
#include <vector>

#include "core/zkt_lz_block.h"
#include "platform/base/stream.h"

namespace zkt {

void LZWritePayload(vcl::TStream& dest, std::span<const uint8_t> data);
// Writes the data unpacked, in stored blocks: a payload every reader takes, five bytes a piece
// longer than the data.
void LZWriteStoredPayload(vcl::TStream& dest, std::span<const uint8_t> data);
// Reads one payload from the stream's position. Raises EZKTCompressError when a total or a
// block size reaches past the bytes present or a block is malformed.
std::vector<uint8_t> LZReadPayload(vcl::TStream& source);

}  // namespace zkt
