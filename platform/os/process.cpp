/*
 * Starts child programs with posix_spawn after resolving the program through PATH, then holds each
 * child by a pidfd opened right after the spawn. Waiting polls that pidfd, and Collect reads the
 * exit with a non-blocking waitid on it, caching the code in exitCode_. When a TProcess is
 * destroyed or overwritten while its child still runs, Release hands the pidfd to one process-wide
 * Reaper. The Reaper's detached thread polls every adopted pidfd and reaps each child as it ends,
 * and an eventfd wakes it so a newly adopted pidfd joins its poll set.
 */
#include "platform/os/process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

extern char** environ;

namespace vcl {
namespace {

// Calls pidfd_open through syscall directly; the result is -1 with errno set on failure, which
// Start checks before using it.
int PidfdOpen(pid_t pid) {
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

// Collects the exit of children whose TProcess went away while they still ran.
class Reaper {
 public:
  static Reaper& Instance() {
    static Reaper* reaper = new Reaper();  // lives as long as the process; its thread never ends
    return *reaper;
  }

  // Takes the pidfd under the mutex, then bumps the eventfd so Run's blocking poll returns and
  // rebuilds its set with this fd; a failed write on the non-blocking eventfd means the counter is
  // already nonzero, so a wake is already pending.
  void Adopt(UniqueFd pidfd) {
    std::lock_guard lock(mutex_);
    adopted_.push_back(std::move(pidfd));
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t ignored = write(wake_.Get(), &one, sizeof one);
  }

 private:
  Reaper() : wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    std::thread([this] { Run(); }).detach();
  }

  void Run() {
    for (;;) {
      // The poll list is rebuilt each round from a copy taken under the lock, and the lock is
      // dropped before poll so Adopt is not blocked while the thread waits.
      std::vector<pollfd> fds{{wake_.Get(), POLLIN, 0}};
      {
        std::lock_guard lock(mutex_);
        for (const UniqueFd& fd : adopted_) fds.push_back({fd.Get(), POLLIN, 0});
      }
      // A failed poll, for example one interrupted by a signal, simply starts the round again.
      if (poll(fds.data(), fds.size(), -1) < 0) continue;
      uint64_t count = 0;
      // Drains the wake counter; the eventfd is non-blocking, so when only a pidfd woke poll this
      // read returns at once.
      [[maybe_unused]] const ssize_t ignored = read(wake_.Get(), &count, sizeof count);
      std::lock_guard lock(mutex_);
      for (auto it = adopted_.begin(); it != adopted_.end();) {
        siginfo_t info{};
        // With WNOHANG, si_pid stays 0 (info starts zeroed) while the child still runs, so only
        // reaped children are dropped; a failing waitid also keeps the entry.
        if (waitid(P_PIDFD, static_cast<id_t>(it->Get()), &info, WEXITED | WNOHANG) == 0 &&
            info.si_pid != 0) {
          it = adopted_.erase(it);
        } else {
          ++it;
        }
      }
    }
  }

  UniqueFd wake_;
  std::mutex mutex_;
  std::vector<UniqueFd> adopted_;
};

// Ties the file actions' init and destroy to scope so every path out of Start, including its
// throws, destroys them exactly once; copying is deleted for that reason.
class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* Get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  // S_ISREG excludes directories, which also carry the execute bit; access checks execute
  // permission for this process's user.
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindExecutable(const std::string& name) {
  if (name.empty()) return std::string();
  if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string();
  const char* path = std::getenv("PATH");
  // Without PATH, a fixed list of common folders is searched.
  const std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  // The <= lets the entry after the last colon be visited; "/usr/bin:" yields "/usr/bin" and then
  // an empty entry, which is skipped rather than taken as the current folder.
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(start, end - start);
    start = end + 1;
    if (folder.empty() || folder[0] != '/') continue;  // relative entries are not trusted
    const std::string candidate = folder + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
  }
  return std::string();
}

TProcess TProcess::Start(const std::vector<std::string>& argv, const std::string& workingFolder) {
  if (argv.empty() || argv[0].empty()) throw EOSErrorCode(u"no program to start", ENOENT);
  const std::string program = FindExecutable(argv[0]);
  if (program.empty()) throw EOSErrorCode(u"program not found: " + Utf8ToString(argv[0]), ENOENT);
  std::vector<char*> arguments;
  // posix_spawn wants a null-terminated char* array; the pointers borrow argv's strings, which
  // outlive the call.
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  SpawnActions actions;
  if (!workingFolder.empty())
    posix_spawn_file_actions_addchdir_np(actions.Get(), workingFolder.c_str());
  pid_t pid = -1;
  const int error =
      posix_spawn(&pid, program.c_str(), actions.Get(), nullptr, arguments.data(), environ);
  if (error != 0) {
    throw EOSErrorCode(
        u"cannot start " + Utf8ToString(argv[0]) + u": " + Utf8ToString(std::strerror(error)),
        error);
  }
  // Until it is waited for, the child's id cannot be reused, so this pidfd is surely ours.
  UniqueFd pidfd(PidfdOpen(pid));
  // Without a pidfd the child could not be held, so it is killed and waited for at once; errno is
  // saved first because kill and waitpid may overwrite it.
  if (!pidfd.Valid()) {
    const int openError = errno;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    throw EOSErrorCode(u"cannot hold the started process", openError);
  }
  return TProcess(pid, std::move(pidfd));
}

TProcess& TProcess::operator=(TProcess&& other) noexcept {
  if (this != &other) {
    // The current child is released first (reaped or handed to the Reaper) before the other's
    // pidfd takes its place.
    Release();
    pid_ = other.pid_;
    pidfd_ = std::move(other.pidfd_);
    exitCode_ = other.exitCode_;
    terminatedWith_ = other.terminatedWith_;
  }
  return *this;
}

TProcess::~TProcess() {
  Release();
}

void TProcess::Release() {
  if (!pidfd_.Valid()) return;
  if (!exitCode_) Collect();
  if (!exitCode_) Reaper::Instance().Adopt(std::move(pidfd_));
  // After a move to the Reaper this leaves pidfd_ empty either way, so a second Release returns at
  // once.
  pidfd_.Reset();
}

void TProcess::Collect() {
  siginfo_t info{};
  if (waitid(P_PIDFD, static_cast<id_t>(pidfd_.Get()), &info, WEXITED | WNOHANG) != 0 ||
      info.si_pid == 0)
    return;
  if (info.si_code == CLD_EXITED) {
    exitCode_ = info.si_status;
  } else {
    // A child ended by a signal reports the code given to Terminate when there was one, else 128
    // plus the signal: SIGTERM (15) gives 143.
    exitCode_ = terminatedWith_ ? *terminatedWith_ : 128 + info.si_status;
  }
}

bool TProcess::WaitFor(int timeoutMs) {
  if (exitCode_) return true;
  // A moved-from or released object has no pidfd and counts as ended.
  if (!pidfd_.Valid()) return true;
  pollfd fd{pidfd_.Get(), POLLIN, 0};
  // Retries only on EINTR; a timeout and readiness both fall through to Collect, which alone
  // decides whether the child has ended.
  while (poll(&fd, 1, timeoutMs) < 0 && errno == EINTR) {
  }
  Collect();
  return exitCode_.has_value();
}

int TProcess::ExitCode() {
  return WaitFor(0) ? exitCode_.value_or(STILL_ACTIVE) : STILL_ACTIVE;
}

bool TProcess::Terminate(int exitCode) {
  if (WaitFor(0) || !pidfd_.Valid()) return false;
  // Set before the signal is sent so Collect maps the kill to this code; reset when sending fails.
  terminatedWith_ = exitCode;
  if (syscall(SYS_pidfd_send_signal, pidfd_.Get(), SIGKILL, nullptr, 0) != 0) {
    terminatedWith_.reset();
    return false;
  }
  // Blocks until the child is reaped, so ExitCode reports the given code as soon as this returns.
  WaitFor(-1);
  return true;
}

}  // namespace vcl
