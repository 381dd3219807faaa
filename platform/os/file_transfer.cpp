#include "platform/os/file_transfer.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/os/unique_fd.h"

namespace vcl {
namespace {

[[noreturn]] void Fail(const std::string& path, int error = errno) {
  throw std::system_error(error, std::generic_category(), path);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Copies the data of `in` to `out` in blocks; false when `stop` answered true between two.
bool CopyData(int in, int out, const std::string& source, const TStopQuery& stop) {
  constexpr size_t kBlock = size_t{1} << 20;
  bool kernel_copy = true;
  std::vector<char> buffer;
  for (;;) {
    if (stop && stop()) return false;
    if (kernel_copy) {
      const ssize_t copied = copy_file_range(in, nullptr, out, nullptr, kBlock, 0);
      if (copied == 0) return true;
      if (copied > 0) continue;
      if (errno == EINTR) continue;
      if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP &&
          errno != EPERM)
        Fail(source);
      kernel_copy = false;  // not between these two file systems: the data goes through here
      buffer.resize(kBlock);
    }
    const ssize_t got = read(in, buffer.data(), buffer.size());
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail(source);
    }
    for (ssize_t written = 0; written < got;) {
      const ssize_t put = write(out, buffer.data() + written, got - written);
      if (put < 0) {
        if (errno == EINTR) continue;
        Fail(source);
      }
      written += put;
    }
  }
}

// The hidden temporary file a copy is written to, removed unless it was given its name.
class TTemporaryFile {
 public:
  explicit TTemporaryFile(const std::string& folder) : path_(folder + "/.zkt-copy-XXXXXX") {
    fd_ = UniqueFd(mkostemp(path_.data(), O_CLOEXEC));
    if (!fd_.Valid()) Fail(folder);
  }
  ~TTemporaryFile() {
    if (!named_) unlink(path_.c_str());
  }
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;

  int Fd() const { return fd_.Get(); }
  void Name(const std::string& target, bool replace) {
    if (close(fd_.Release()) != 0) Fail(target);
    const unsigned flags = replace ? 0 : RENAME_NOREPLACE;
    if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), flags) != 0) Fail(target);
    named_ = true;
  }

 private:
  std::string path_;
  UniqueFd fd_;
  bool named_ = false;
};

void SetTimes(int dir_fd, const char* path, const struct stat& from, int flags) {
  const timespec times[2] = {from.st_atim, from.st_mtim};
  if (utimensat(dir_fd, path, times, flags) != 0) Fail(path);
}

}  // namespace

struct stat LinkStatus(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) Fail(path);
  return status;
}

bool Exists(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

bool CopyRegularFile(const std::string& source, const std::string& target, bool replace,
                     const TStopQuery& stop) {
  const UniqueFd in(open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (!in.Valid()) Fail(source);
  struct stat status {};
  if (fstat(in.Get(), &status) != 0) Fail(source);
  if (!replace && Exists(target)) Fail(target, EEXIST);
  TTemporaryFile copy(FolderOf(target));
  if (!CopyData(in.Get(), copy.Fd(), source, stop)) return false;
  if (fchmod(copy.Fd(), status.st_mode & 07777) != 0) Fail(target);
  const timespec times[2] = {status.st_atim, status.st_mtim};
  if (futimens(copy.Fd(), times) != 0) Fail(target);
  copy.Name(target, replace);
  return true;
}

void CopySymbolicLink(const std::string& source, const std::string& target) {
  std::string points_to(PATH_MAX, '\0');
  const ssize_t size = readlink(source.c_str(), points_to.data(), points_to.size());
  if (size < 0) Fail(source);
  points_to.resize(size);
  if (symlink(points_to.c_str(), target.c_str()) != 0) Fail(target);
  SetTimes(AT_FDCWD, target.c_str(), LinkStatus(source), AT_SYMLINK_NOFOLLOW);
}

void CopyModeAndTimes(const struct stat& from, const std::string& target) {
  if (!S_ISLNK(from.st_mode) && chmod(target.c_str(), from.st_mode & 07777) != 0) Fail(target);
  SetTimes(AT_FDCWD, target.c_str(), from, AT_SYMLINK_NOFOLLOW);
}

void CopyTree(const std::string& source, const std::string& target) {
  const struct stat status = LinkStatus(source);
  if (S_ISLNK(status.st_mode)) return CopySymbolicLink(source, target);
  if (!S_ISDIR(status.st_mode)) {
    CopyRegularFile(source, target, false);
    return;
  }
  if (mkdir(target.c_str(), 0700) != 0) Fail(target);
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(source.c_str()), closedir);
  if (!dir) Fail(source);
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    CopyTree(source + "/" + name, target + "/" + name);
  }
  CopyModeAndTimes(status, target);
}

void RemoveTree(const std::string& path) {
  const struct stat status = LinkStatus(path);
  if (S_ISDIR(status.st_mode)) {
    // A folder the user may not list (mode 0) is opened up first, as it was the user's.
    if ((status.st_mode & S_IRWXU) != S_IRWXU) chmod(path.c_str(), status.st_mode | S_IRWXU);
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(path.c_str()), closedir);
    if (!dir) Fail(path);
    while (const dirent* entry = readdir(dir.get())) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      RemoveTree(path + "/" + name);
    }
    if (rmdir(path.c_str()) != 0) Fail(path);
    return;
  }
  if (unlink(path.c_str()) != 0) Fail(path);
}

}  // namespace vcl
