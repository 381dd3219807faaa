#pragma once
// One compressed block of the pack's LZ coder: 12-bit offsets, 4-bit lengths, run items and
// 16-item control words. A block holds at most kLZPieceSize input bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/exceptions.h"

namespace zkt {

using vcl::Exception;
VCL_DECLARE_EXCEPTION(EZKTCompressError, Exception);

// The largest input of one block; longer data is cut into pieces of this size.
constexpr size_t kLZPieceSize = 32781;
constexpr uint8_t kLZMethodCompressed = 0x40;
constexpr uint8_t kLZMethodStored = 0x80;

// Compresses up to kLZPieceSize bytes. The result is never more than one byte longer than
// the input: data that does not shrink is stored as it is behind the stored method byte.
std::vector<uint8_t> LZCompressBlock(std::span<const uint8_t> input);

// Decodes one block into dest and answers the number of bytes written. Raises
// EZKTCompressError for an unknown method, an item cut short, an offset reaching before the
// start of the output, or output beyond capacity bytes.
size_t LZDecompressBlockInto(std::span<const uint8_t> block, uint8_t* dest, size_t capacity);

// The most bytes the block can decode to, at most kLZPieceSize: its data when stored, else the
// longest output items of its length can make.
size_t LZDecodedSizeBound(std::span<const uint8_t> block);

// Decodes one block of at most kLZPieceSize bytes, with the errors of LZDecompressBlockInto.
std::vector<uint8_t> LZDecompressBlock(std::span<const uint8_t> block);

}  // namespace zkt
