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

// Copies the data of `in` (`size` bytes by its status; a size of 0 is read to its end) to `out`
// in blocks; false when `stop` answered true after one of them.
bool CopyData(int in, int out, off_t size, const std::string& source, const TStopQuery& stop) {
  constexpr size_t kBlock = size_t{1} << 20;
  bool kernel_copy = true;
  std::vector<char> buffer;
  off_t copied = 0;
  for (;;) {
    ssize_t got = 0;
    if (kernel_copy) {
      got = copy_file_range(in, nullptr, out, nullptr, kBlock, 0);
      if (got < 0 && errno != EINTR) {
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP &&
            errno != EPERM)
          Fail(source);
        kernel_copy = false;  // not between these two file systems: the data goes through here
        buffer.resize(kBlock);
      }
    } else {
      got = read(in, buffer.data(), buffer.size());
      if (got < 0 && errno != EINTR) Fail(source);
      for (ssize_t written = 0; written < got;) {
        const ssize_t put = write(out, buffer.data() + written, got - written);
        if (put < 0 && errno != EINTR) Fail(source);
        if (put > 0) written += put;
      }
    }
    if (got == 0) return true;
    if (got < 0) continue;
    copied += got;
    // A file known to be complete needs no further call to find its end.
    if (size > 0 && copied >= size) return true;
    if (stop && stop()) return false;
  }
}

// The file a copy is written to before it is named. For a new name, an unnamed file in the
// target's folder where the file system makes one: nothing of it stays after a failure or a
// crash, and naming it is a single link. Otherwise (it replaces a file, which a link never does)
// a hidden temporary file there, removed unless it was given its name.
class TTemporaryFile {
 public:
  TTemporaryFile(const std::string& folder, bool replace) {
    if (!replace) {
      fd_ = UniqueFd(open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
      if (fd_.Valid()) return;
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) Fail(folder);
    }
    path_ = folder + "/.zkt-copy-XXXXXX";
    fd_ = UniqueFd(mkostemp(path_.data(), O_CLOEXEC));
    if (!fd_.Valid()) Fail(folder);
  }
  ~TTemporaryFile() {
    if (!path_.empty()) unlink(path_.c_str());
  }
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;

  int Fd() const { return fd_.Get(); }
  void Name(const std::string& target, bool replace) {
    if (path_.empty()) {
      const std::string self = "/proc/self/fd/" + std::to_string(fd_.Get());
      if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) != 0)
        Fail(target);
      if (close(fd_.Release()) != 0) Fail(target);
      return;
    }
    if (close(fd_.Release()) != 0) Fail(target);
    const unsigned flags = replace ? 0 : RENAME_NOREPLACE;
    if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), flags) != 0) Fail(target);
    path_.clear();
  }

 private:
  std::string path_;  // the hidden file's name while it has one
  UniqueFd fd_;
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
  TTemporaryFile copy(FolderOf(target), replace);
  if (!CopyData(in.Get(), copy.Fd(), status.st_size, source, stop)) return false;
  if (fchmod(copy.Fd(), status.st_mode & 07777) != 0) Fail(target);
  const timespec times[2] = {status.st_atim, status.st_mtim};
  if (futimens(copy.Fd(), times) != 0) Fail(target);
  // The last word before the copy is seen: a stop now still leaves nothing.
  if (stop && stop()) return false;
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
