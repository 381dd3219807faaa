/*
 * Implements the streams: the base class builds exact reads and writes, copying and size queries
 * on three virtual primitives, Read, Write and Seek. The memory stream keeps a byte vector and its
 * own position. The file stream wraps a POSIX file descriptor that its constructor opens and its
 * destructor closes. Read and Write return short counts without raising; only ReadBuffer and
 * WriteBuffer turn a short transfer into EReadError or EWriteError.
 */
#include "platform/base/stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/base/exceptions.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TStream, TObject)
VCL_IMPLEMENT_CLASS(TMemoryStream, TStream)
VCL_IMPLEMENT_CLASS(TBytesStream, TMemoryStream)
VCL_IMPLEMENT_CLASS(TStringStream, TBytesStream)
VCL_IMPLEMENT_CLASS(TFileStream, TStream)

namespace {

String SystemErrorText(int error) {
  return Utf8ToString(std::strerror(error));
}

// Turns an offset relative to origin into an absolute position; with size 10, offset -3 from soEnd
// gives 7, while -11 gives -1 and raises, as does a sum that overflows. Targets past the end are
// allowed.
int64_t SeekTarget(int64_t offset, TSeekOrigin origin, int64_t position, int64_t size) {
  int64_t base = 0;
  if (origin == soCurrent) base = position;
  if (origin == soEnd) base = size;
  int64_t target = 0;
  if (__builtin_add_overflow(base, offset, &target) || target < 0) {
    throw EStreamError(u"Seek before the beginning of the stream");
  }
  return target;
}

}  // namespace

// The default size costs three seeks (the Position query, to the end, and back), so it needs a
// seekable stream; the position is restored afterwards.
int64_t TStream::Size() {
  const int64_t position = Position();
  const int64_t size = Seek(0, soEnd);
  SetPosition(position);
  return size;
}

int64_t TStream::Remaining() {
  // Clamped at 0 because a seek may leave the position past the end.
  return std::max<int64_t>(0, Size() - Position());
}

void TStream::ReadBuffer(void* buffer, int64_t count) {
  if (count < 0) throw EReadError(u"Negative read count");
  // A zero count never calls Read, so an empty buffer is never handed to a subclass.
  const int64_t got = count == 0 ? 0 : Read(buffer, count);
  if (got != count) {
    throw EReadError(u"Stream read error: wanted " + IntToStr(count) + u" bytes, got " +
                     IntToStr(got));
  }
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  if (count < 0) throw EWriteError(u"Negative write count");
  const int64_t put = count == 0 ? 0 : Write(buffer, count);
  if (put != count) {
    throw EWriteError(u"Stream write error: wrote " + IntToStr(put) + u" of " + IntToStr(count) +
                      u" bytes");
  }
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  if (count < 0) throw EReadError(u"Negative copy count");
  // Count 0 means the whole source: it is rewound and its full size copied, so the return value is
  // that size.
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  constexpr int64_t kChunk = 64 * 1024;
  // The buffer is at most one 64 KiB chunk; a count of 150000 copies 65536, 65536 and then 18928
  // bytes.
  std::vector<uint8_t> buffer(static_cast<size_t>(std::min(count, kChunk)));
  for (int64_t left = count; left > 0;) {
    const int64_t n = std::min(left, kChunk);
    // Each chunk goes through the exact helpers, so a short source raises EReadError after the
    // earlier chunks were already written.
    source.ReadBuffer(buffer.data(), n);
    WriteBuffer(buffer.data(), n);
    left -= n;
  }
  return count;
}

std::vector<uint8_t> TStream::ReadToEnd() {
  std::vector<uint8_t> bytes(static_cast<size_t>(Remaining()));
  ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  return bytes;
}

// ---- TMemoryStream

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
  const int64_t size = Size();
  // At or past the end, Read returns 0 rather than failing.
  if (count <= 0 || position_ >= size) return 0;
  const int64_t n = std::min(count, size - position_);
  std::memcpy(buffer, data_.data() + position_, static_cast<size_t>(n));
  position_ += n;
  return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  int64_t end = 0;
  // If position plus count overflows, nothing is written and 0 is returned, which WriteBuffer
  // reports as a short write.
  if (__builtin_add_overflow(position_, count, &end)) return 0;
  // Growing through SetSize zero-fills any gap left when the position was past the end.
  if (end > Size()) SetSize(end);
  std::memcpy(data_.data() + position_, buffer, static_cast<size_t>(count));
  position_ = end;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  position_ = SeekTarget(offset, origin, position_, Size());
  return position_;
}

void TMemoryStream::SetSize(int64_t size) {
  if (size < 0) throw EStreamError(u"Negative stream size");
  data_.resize(static_cast<size_t>(size));
  // Shrinking pulls the position back to the new end; growing leaves it where it was.
  position_ = std::min(position_, size);
}

void TMemoryStream::Clear() {
  data_.clear();
  position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source) {
  // Loads the whole source from its beginning whatever its position; the old contents are replaced
  // only after the read succeeds.
  source.SetPosition(0);
  const int64_t size = source.Size();
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  source.ReadBuffer(bytes.data(), size);
  data_ = std::move(bytes);
  position_ = 0;
}

void TMemoryStream::SaveToStream(TStream& dest) const {
  dest.WriteBuffer(data_.data(), static_cast<int64_t>(data_.size()));
}

void TMemoryStream::LoadFromFile(const String& file_name) {
  TFileStream file(file_name, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file);
}

void TMemoryStream::SaveToFile(const String& file_name) const {
  TFileStream file(file_name, fmCreate);
  SaveToStream(file);
}

// ---- TStringStream

TStringStream::TStringStream(StringView text, const TEncoding& encoding)
    : TBytesStream(encoding.GetBytes(text)), encoding_(&encoding) {}

void TStringStream::WriteString(StringView text) {
  const std::vector<uint8_t> bytes = encoding_->GetBytes(text);
  WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

// ---- TFileStream

TFileStream::TFileStream(const String& file_name, unsigned mode) : file_name_(file_name) {
  const std::string path = StringToUtf8(file_name);
  // fmCreate fills the whole high byte, so create is recognized only when those bits equal 0xFF00;
  // the low access bits are then ignored.
  if ((mode & 0xFF00) == fmCreate) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      throw EFCreateError(u"Cannot create file \"" + file_name + u"\": " + SystemErrorText(errno));
    }
    return;
  }
  int flags = O_RDONLY;
  // Only the low two bits choose the access; the share bits (0x10 to 0x40) play no part.
  if ((mode & 3) == fmOpenWrite) flags = O_WRONLY;
  if ((mode & 3) == fmOpenReadWrite) flags = O_RDWR;
  fd_ = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd_ < 0) {
    throw EFOpenError(u"Cannot open file \"" + file_name + u"\": " + SystemErrorText(errno));
  }
  // Opening a directory read-only can succeed, so the descriptor is checked and closed before
  // raising.
  struct stat info {};
  if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd_);
    throw EFOpenError(u"Cannot open file \"" + file_name + u"\": it is a directory");
  }
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) ::close(fd_);
}

int64_t TFileStream::Read(void* buffer, int64_t count) {
  auto* bytes = static_cast<uint8_t*>(buffer);
  int64_t total = 0;
  // Loops until count bytes are read, retrying calls interrupted by a signal and stopping at end
  // of file (0) or an error, so a smaller total means one of those.
  while (total < count) {
    const ssize_t n = ::read(fd_, bytes + total, static_cast<size_t>(count - total));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  return total;
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  int64_t total = 0;
  while (total < count) {
    const ssize_t n = ::write(fd_, bytes + total, static_cast<size_t>(count - total));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  return total;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  // Maps the origins onto lseek; positions past the end are allowed, and a negative result raises.
  const int whence = origin == soBeginning ? SEEK_SET : (origin == soCurrent ? SEEK_CUR : SEEK_END);
  const off_t result = ::lseek(fd_, static_cast<off_t>(offset), whence);
  if (result < 0) throw EStreamError(u"Seek error in \"" + file_name_ + u"\"");
  return result;
}

int64_t TFileStream::Size() {
  struct stat info {};
  if (::fstat(fd_, &info) != 0)
    throw EStreamError(u"Cannot read the size of \"" + file_name_ + u"\"");
  return info.st_size;
}

void TFileStream::SetSize(int64_t size) {
  if (size < 0 || ::ftruncate(fd_, static_cast<off_t>(size)) != 0) {
    throw EStreamError(u"Cannot set the size of \"" + file_name_ + u"\"");
  }
  // Truncating below the position moves it to the new end, as the memory stream does.
  if (Position() > size) SetPosition(size);
}

}  // namespace vcl
