/*
 * Reads and replaces files with POSIX calls. WriteFileAtomically writes the new bytes to a
 * temporary file in the target's folder, syncs it, renames it over the target and then syncs the
 * folder, so the target holds either the old or the new contents. It prefers an unnamed O_TMPFILE,
 * linked under a random name just before the rename, and falls back to a named mkostemp file. Each
 * temporary stays flock-ed while its writer lives, which lets RemoveStaleTemporaries delete only
 * unlocked leftovers. A process-wide hook set with SetSettingsWriteFault can make the write and
 * sync steps fail with a chosen errno.
 */
#include "platform/os/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/os/unique_fd.h"

namespace vcl {
namespace {

// Reads errno when called, so it must come before any other call that could change errno.
String Describe(const char* what, const std::string& path) {
  return AsciiToString(what) + Utf8ToString(path) + u": " + Utf8ToString(std::strerror(errno));
}

// The umask, read without changing it (umask() would race with other threads).
mode_t CurrentUmask() {
  // If the file is missing, this falls through to 022.
  const std::optional<std::vector<uint8_t>> status = ReadWholeFile("/proc/self/status", 1 << 20);
  if (status) {
    const std::string text(status->begin(), status->end());
    const size_t at = text.find("Umask:");
    if (at != std::string::npos)
      return static_cast<mode_t>(std::strtoul(text.c_str() + at + 6, nullptr, 8));
  }
  return 022;
}

// The running program's file name, for messages.
std::string ExecutablePathName() {
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // The buffer is not NUL-terminated, so only the returned length is used. On failure, messages
  // carry "settings" as the program name.
  if (length <= 0) return "settings";
  const std::string path(buffer, static_cast<size_t>(length));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// For example, "a/b" gives "a", "/x" gives "/", and "x" gives ".".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Null means no step fails on purpose.
std::atomic<TSettingsWriteFault> writeFault{nullptr};

bool Injected(const char* step) {
  const TSettingsWriteFault fault = writeFault.load();
  if (fault == nullptr) return false;
  // The hook receives the step's name, "write" or "sync". A nonzero return becomes errno, and the
  // step reports failure.
  const int error = fault(step);
  if (error == 0) return false;
  errno = error;
  return true;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    if (Injected("write")) return false;
    // Loops because write may store fewer bytes than asked. Interrupted calls are retried.
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write that stores nothing gets an errno, so the thrown message has a cause.
    if (written == 0) errno = ENOSPC;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<size_t>(written));
  }
  return true;
}

bool SyncFile(int fd) {
  if (Injected("sync")) return false;
  return fsync(fd) == 0;
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsTemporarySuffix(std::string_view suffix) {
  // Seven characters: a dot and six letters or digits, the shape of TemporaryName's suffix and of
  // mkostemp's six-character template.
  if (suffix.size() != 7 || suffix[0] != '.') return false;
  for (const char c : suffix.substr(1))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// Removes "<name>.XXXXXX" files of the folder that no writer holds locked.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view entryName(entry->d_name);
    if (entryName.size() != name.size() + 7 || entryName.substr(0, name.size()) != name ||
        !IsTemporarySuffix(entryName.substr(name.size())))
      continue;
    const std::string path = folder + "/" + std::string(entryName);
    // O_NOFOLLOW skips symlinks, and O_NONBLOCK keeps a FIFO of that name from blocking the open.
    UniqueFd file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {
    }, named{};
    if (!file.Valid() || fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
      continue;
    // Only the file that was locked, not one put there under the same name since.
    if (lstat(path.c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
        named.st_dev == opened.st_dev)
      unlink(path.c_str());
  }
  closedir(dir);
}

std::string TemporaryName(const std::string& path) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::atomic<uint64_t> counter{0};
  // Mixes the process id, the clock and a counter shared by all threads, so that names chosen
  // together differ.
  uint64_t seed =
      static_cast<uint64_t>(getpid()) * 0x9E3779B97F4A7C15ULL ^
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      (counter.fetch_add(1) << 32);
  std::string name = path + ".";
  for (int i = 0; i < 6; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // Takes high bits of the seed to pick one of the 62 letters and digits.
    name += kLetters[(seed >> 33) % (sizeof kLetters - 1)];
  }
  return name;
}

// Gives the unnamed file a temporary name beside the target.
bool LinkTemporary(int fd, const std::string& path, std::string& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = TemporaryName(path);
    // Linking an unnamed file by an empty path may need privileges the process lacks. When it
    // fails with ENOENT or EPERM, the next step links the file through its /proc/self/fd entry
    // instead.
    if (linkat(fd, "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno == ENOENT || errno == EPERM) {
      const std::string self = "/proc/self/fd/" + std::to_string(fd);
      if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    }
    // A taken name is retried with a new one, up to 100 times. Any other error stops at once.
    if (errno != EEXIST) break;
  }
  // Cleared on failure, so the caller never unlinks a name this call did not create.
  temporary.clear();
  return false;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, size_t maxSize) {
  // Without O_NONBLOCK a FIFO in place of the file would block the open.
  UniqueFd file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) {
    // Only a missing file or folder gives nullopt. Every other failure throws.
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
    // Checked before appending, so the result never exceeds maxSize, but a file of exactly maxSize
    // is accepted.
    if (bytes.size() + static_cast<size_t>(got) > maxSize)
      throw EFOpenError(u"file too large: " + Utf8ToString(path));
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  return bytes;
}

void WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, unsigned mode) {
  const std::string folder = FolderOf(path);
  // Runs before this call's own temporary exists, so it can only remove files from writers that
  // are gone.
  RemoveStaleTemporaries(folder, BaseName(path));
  std::string temporary;
  UniqueFd file(open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
  const bool unnamed = file.Valid();
  if (!unnamed) {
    // File systems without unnamed files get a named one from the start.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
      throw EFCreateError(Describe("cannot create a file beside ", path));
    temporary = path + ".XXXXXX";
    // mkostemp replaces the X's in place, so temporary ends up holding the real name.
    file.Reset(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.Valid()) throw EFCreateError(Describe("cannot create a file beside ", path));
  }
  // Held until the rename is done: a locked temporary belongs to a living writer.
  flock(file.Get(), LOCK_EX);
  struct stat existing {};
  // An existing target keeps its permission bits. A new one gets mode minus the umask, applied by
  // hand because fchmod does not apply the umask.
  const mode_t permissions = stat(path.c_str(), &existing) == 0
                                 ? existing.st_mode & 07777
                                 : static_cast<mode_t>(mode) & ~CurrentUmask();
  // The file is written, given its permissions and synced before it gets a name. The target's name
  // therefore only ever points at complete data. The && chain stops at the first failing step,
  // with errno left from that step.
  const bool ok = WriteAll(file.Get(), bytes) && fchmod(file.Get(), permissions) == 0 &&
                  SyncFile(file.Get()) &&
                  (!unnamed || LinkTemporary(file.Get(), path, temporary)) &&
                  rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    // unlink may overwrite errno, and Describe must still report the step that failed.
    const int error = errno;
    if (!temporary.empty()) unlink(temporary.c_str());
    errno = error;
    throw EWriteError(Describe("cannot write ", path));
  }
  // Closing the descriptor releases the lock, now that the rename is done.
  file.Reset();
  // The rename itself reaches the disk with the folder.
  UniqueFd folderFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.Get() >= 0) fsync(folderFd.Get());
}

void SetSettingsWriteFault(TSettingsWriteFault fault) {
  // Stored atomically, so it applies to later writes from any thread.
  writeFault.store(fault);
}

void ReportSettingsProblem(std::string_view text) {
  std::string program = ExecutablePathName();
  // The precision form prints exactly the view's characters, since a string_view need not be
  // NUL-terminated.
  std::fprintf(stderr, "%s: %.*s\n", program.c_str(), static_cast<int>(text.size()), text.data());
  std::fflush(stderr);
}

void ForceDirectories(const std::string& path, unsigned mode) {
  if (path.empty()) return;
  // The search starts at 1 so a leading '/' does not give an empty prefix. For example, "/a/b"
  // creates "/a", then "/a/b", and "a/b" creates "a", then "a/b".
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (mkdir(prefix.c_str(), mode) != 0 && errno != EEXIST)
      throw EFCreateError(Describe("cannot create the folder ", prefix));
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  // EEXIST is accepted for every prefix, so this final check rejects a path that exists but is not
  // a folder.
  if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    throw EFCreateError(u"not a folder: " + Utf8ToString(path));
}

}  // namespace vcl
