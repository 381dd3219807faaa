/*
 * Wraps a non-owning byte span in offset-based readers. Every read goes through Require first, and
 * any failure throws EInvalidGraphic whose message starts with the label given at construction.
 */
#pragma once
// Little-endian reads from a byte buffer, each checked against its end.

#include <cstdint>
#include <span>

#include "platform/base/exceptions.h"

namespace vcl::codecs {

class ByteReader {
 public:
  ByteReader(std::span<const uint8_t> data, const char16_t* what) : data_(data), what_(what) {}

  size_t Size() const { return data_.size(); }
  // Raises EInvalidGraphic unless count bytes from offset lie inside the data.
  void Require(uint64_t offset, uint64_t count) const {
    // Compares count with the room left instead of adding offset + count, which could wrap: with
    // 10 bytes, offset 8 and count 4 fail because 4 > 2.
    if (offset > data_.size() || count > data_.size() - offset) Fail(u"data is truncated");
  }
  uint8_t U8(uint64_t offset) const {
    Require(offset, 1);
    return data_[offset];
  }
  uint16_t U16(uint64_t offset) const {
    Require(offset, 2);
    return static_cast<uint16_t>(data_[offset] | data_[offset + 1] << 8);
  }
  uint32_t U32(uint64_t offset) const {
    Require(offset, 4);
    return static_cast<uint32_t>(data_[offset]) | static_cast<uint32_t>(data_[offset + 1]) << 8 |
           static_cast<uint32_t>(data_[offset + 2]) << 16 |
           static_cast<uint32_t>(data_[offset + 3]) << 24;
  }
  int32_t I32(uint64_t offset) const { return static_cast<int32_t>(U32(offset)); }
  const uint8_t* At(uint64_t offset, uint64_t count) const {
    Require(offset, count);
    return data_.data() + offset;
  }

  [[noreturn]] void Fail(const char16_t* why) const {
    throw EInvalidGraphic(String(what_) + u": " + why);
  }

 private:
  std::span<const uint8_t> data_;
  // Kept as a pointer, so the label must outlive the reader.
  const char16_t* what_;
};

}  // namespace vcl::codecs
