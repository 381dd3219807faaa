#include "platform/os/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/os/unique_fd.h"

namespace vcl {
namespace {

String Describe(const char* what, const std::string& path) {
  return AsciiToString(what) + Utf8ToString(path) + u": " + Utf8ToString(std::strerror(errno));
}

// The umask, read without changing it (umask() would race with other threads).
mode_t CurrentUmask() {
  const std::optional<std::vector<uint8_t>> status = ReadWholeFile("/proc/self/status", 1 << 20);
  if (status) {
    const std::string text(status->begin(), status->end());
    const size_t at = text.find("Umask:");
    if (at != std::string::npos)
      return static_cast<mode_t>(std::strtoul(text.c_str() + at + 6, nullptr, 8));
  }
  return 022;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, size_t maxSize) {
  // Without O_NONBLOCK a FIFO in place of the file would block the open.
  UniqueFd file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw EFOpenError(Describe("cannot open ", path));
  }
  struct stat info {};
  if (fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
    throw EFOpenError(Describe("not a regular file: ", path));
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  for (;;) {
    const ssize_t got = read(file.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw EFOpenError(Describe("cannot read ", path));
    if (got == 0) break;
    if (bytes.size() + static_cast<size_t>(got) > maxSize)
      throw EFOpenError(u"file too large: " + Utf8ToString(path));
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  return bytes;
}

void WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, unsigned mode) {
  std::string temporary = path + ".XXXXXX";
  UniqueFd file(mkostemp(temporary.data(), O_CLOEXEC));
  if (file.Get() < 0) throw EFCreateError(Describe("cannot create a file beside ", path));
  struct stat existing {};
  const mode_t permissions = stat(path.c_str(), &existing) == 0
                                 ? existing.st_mode & 07777
                                 : static_cast<mode_t>(mode) & ~CurrentUmask();
  const bool ok = WriteAll(file.Get(), bytes) && fchmod(file.Get(), permissions) == 0 &&
                  fsync(file.Get()) == 0 && close(file.Release()) == 0 &&
                  rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    const int error = errno;
    unlink(temporary.c_str());
    errno = error;
    throw EWriteError(Describe("cannot write ", path));
  }
  // The rename itself reaches the disk with the folder.
  UniqueFd folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() >= 0) fsync(folder.Get());
}

void ForceDirectories(const std::string& path, unsigned mode) {
  if (path.empty()) return;
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (mkdir(prefix.c_str(), mode) != 0 && errno != EEXIST)
      throw EFCreateError(Describe("cannot create the folder ", prefix));
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    throw EFCreateError(u"not a folder: " + Utf8ToString(path));
}

}  // namespace vcl
