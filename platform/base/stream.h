#pragma once
// Byte streams: an abstract stream with exact-transfer helpers, and streams over memory,
// files and text.

#include <cstdint>
#include <vector>

#include "platform/base/encoding.h"
#include "platform/base/object.h"

namespace vcl {

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
  VCL_DECLARE_CLASS(TStream)

  // Transfer up to count bytes and return how many moved; never raise on a short transfer.
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  // Returns the new position. Seeking past the end is allowed; writing there fills the gap
  // with zero bytes.
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

  int64_t Position() { return Seek(0, soCurrent); }
  void SetPosition(int64_t position) { Seek(position, soBeginning); }
  virtual int64_t Size();
  virtual void SetSize(int64_t size) = 0;
  // Bytes between the position and the end (0 when positioned past the end).
  int64_t Remaining();

  // Exact transfers: raise EReadError / EWriteError when fewer than count bytes move.
  void ReadBuffer(void* buffer, int64_t count);
  void WriteBuffer(const void* buffer, int64_t count);
  // Copies count bytes from source's position; count 0 copies the whole source from its
  // beginning. Raises EReadError when source holds fewer bytes. Returns the bytes copied.
  int64_t CopyFrom(TStream& source, int64_t count);
  // Everything from the position to the end.
  std::vector<uint8_t> ReadToEnd();
};

// A stream over a growable block of memory.
class TMemoryStream : public TStream {
  VCL_DECLARE_CLASS(TMemoryStream)

  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return static_cast<int64_t>(data_.size()); }
  void SetSize(int64_t size) override;

  const uint8_t* Memory() const { return data_.data(); }
  uint8_t* Memory() { return data_.data(); }
  void Clear();
  void LoadFromStream(TStream& source);
  void SaveToStream(TStream& dest) const;
  void LoadFromFile(const String& file_name);
  void SaveToFile(const String& file_name) const;

 protected:
  const std::vector<uint8_t>& Data() const { return data_; }

 private:
  std::vector<uint8_t> data_;
  int64_t position_ = 0;
};

// A memory stream whose contents are handed in and out as a byte vector.
class TBytesStream : public TMemoryStream {
  VCL_DECLARE_CLASS(TBytesStream)

  TBytesStream() = default;
  explicit TBytesStream(std::vector<uint8_t> bytes) : TMemoryStream(std::move(bytes)) {}
  const std::vector<uint8_t>& Bytes() const { return Data(); }
};

// A memory stream holding text in one encoding (UTF-8 without a byte-order mark by default).
class TStringStream : public TBytesStream {
  VCL_DECLARE_CLASS(TStringStream)

  explicit TStringStream(StringView text = {}, const TEncoding& encoding = TEncoding::UTF8NoBOM());
  // The whole contents decoded, whatever the position.
  String DataString() const { return encoding_->GetString(Bytes()); }
  // Writes text, encoded, at the position.
  void WriteString(StringView text);
  const TEncoding& Encoding() const { return *encoding_; }

 private:
  const TEncoding* encoding_;
};

// File open modes: one access mode, optionally or-ed with one share mode. Share modes are
// accepted for compatibility; files are not locked.
constexpr unsigned fmCreate = 0xFF00;
constexpr unsigned fmOpenRead = 0x0000;
constexpr unsigned fmOpenWrite = 0x0001;
constexpr unsigned fmOpenReadWrite = 0x0002;
constexpr unsigned fmShareCompat = 0x0000;
constexpr unsigned fmShareExclusive = 0x0010;
constexpr unsigned fmShareDenyWrite = 0x0020;
constexpr unsigned fmShareDenyRead = 0x0030;
constexpr unsigned fmShareDenyNone = 0x0040;

// A stream over a file. fmCreate creates or truncates the file and opens it for reading and
// writing (raises EFCreateError); the open modes need an existing file (raise EFOpenError).
class TFileStream : public TStream {
  VCL_DECLARE_CLASS(TFileStream)

  TFileStream(const String& file_name, unsigned mode);
  ~TFileStream() override;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override;
  void SetSize(int64_t size) override;

  const String& FileName() const { return file_name_; }

 private:
  String file_name_;
  int fd_ = -1;
};

}  // namespace vcl
