#include "system/zkt_file_content.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/os/unique_fd.h"

namespace zkt {

TZKTContentResult SearchChunks(const TZKTContentPattern& pattern, const TZKTReadBytes& read,
                               size_t chunkSize, const TZKTStopQuery& stop) {
  // The bytes kept from one chunk for the next: an occurrence ending in the new chunk starts
  // at most this far back.
  const size_t keep = pattern.MaxSpan() > 0 ? pattern.MaxSpan() - 1 : 0;
  const size_t capacity = keep + std::max<size_t>(chunkSize, 1);
  const std::unique_ptr<uint8_t[]> buffer(new uint8_t[capacity]);
  size_t filled = 0;
  uint64_t offset = 0;  // the file offset of buffer[0]
  while (true) {
    if (stop && stop()) return TZKTContentResult::NotFound;
    const std::ptrdiff_t got = read(std::span(buffer.get() + filled, capacity - filled));
    if (got < 0) return TZKTContentResult::Unreadable;
    if (got == 0) return TZKTContentResult::NotFound;
    filled += static_cast<size_t>(got);
    if (pattern.FoundIn(std::span(buffer.get(), filled), offset)) return TZKTContentResult::Found;
    if (filled > keep) {
      const size_t drop = filled - keep;
      std::memmove(buffer.get(), buffer.get() + drop, keep);
      offset += drop;
      filled = keep;
    }
  }
}

TZKTContentResult SearchFile(const std::string& path, const TZKTContentPattern& pattern,
                             const TZKTStopQuery& stop) {
  // Without following a link, and without waiting on a FIFO that took the file's place.
  const vcl::UniqueFd file(
      open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.Valid())
    return errno == ELOOP ? TZKTContentResult::NotRegular : TZKTContentResult::Unreadable;
  struct stat info {};
  if (fstat(file.Get(), &info) != 0) return TZKTContentResult::Unreadable;
  if (!S_ISREG(info.st_mode)) return TZKTContentResult::NotRegular;
  const auto read = [&file](std::span<uint8_t> into) -> std::ptrdiff_t {
    while (true) {
      const ssize_t got = ::read(file.Get(), into.data(), into.size());
      if (got >= 0 || errno != EINTR) return got;
    }
  };
  // A small file is read whole in one chunk, without a buffer larger than itself.
  const size_t chunk = static_cast<size_t>(std::clamp<off_t>(info.st_size, 1, kContentChunk));
  return SearchChunks(pattern, read, chunk, stop);
}

}  // namespace zkt
