#pragma once
// Little-endian fields and data blocks of the list and item streams. Every read is bounded
// by the bytes present and raises EReadError when the data is cut short.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/stream.h"

namespace zkt {

void WriteUInt8(vcl::TStream& stream, uint8_t value);
void WriteUInt32(vcl::TStream& stream, uint32_t value);
uint8_t ReadUInt8(vcl::TStream& stream);
uint32_t ReadUInt32(vcl::TStream& stream);
// A count of things that take at least min_bytes each: raises EReadError when the stream
// cannot hold that many.
uint32_t ReadCount(vcl::TStream& stream, uint32_t min_bytes);

// A length byte and the text in the ANSI code page; longer text is cut to 255 bytes.
void WriteShortString(vcl::TStream& stream, const vcl::String& text);
vcl::String ReadShortString(vcl::TStream& stream);

// Item data: a compressed payload, or a 32-bit byte count and the bytes.
void WriteData(vcl::TStream& stream, const std::vector<uint8_t>& data, bool compressed);
std::vector<uint8_t> ReadData(vcl::TStream& stream, bool compressed);

// The whole contents of a memory stream, and replacing them (the position goes to 0).
std::vector<uint8_t> StreamBytes(vcl::TMemoryStream& stream);
void SetStreamBytes(vcl::TMemoryStream& stream, std::span<const uint8_t> bytes);

}  // namespace zkt
