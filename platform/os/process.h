#pragma once
// Child processes started with an argument vector (never through a shell). A process is held
// by a pidfd, so waiting on it or terminating it can never reach an unrelated process that
// later got the same process id. Every child is reaped: a TProcess destroyed while its child
// still runs hands the child to a background reaper, and the child keeps running.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/os/unique_fd.h"

namespace vcl {

// The exit code reported while a process runs, as the classic interface does.
constexpr int STILL_ACTIVE = 259;

class TProcess {
 public:
  // Starts argv[0] (looked up in PATH when it has no '/') in `workingFolder` (empty: the
  // current one). Raises EOSError carrying the system's error number when it cannot start.
  static TProcess Start(const std::vector<std::string>& argv,
                        const std::string& workingFolder = "");

  TProcess(TProcess&&) noexcept = default;
  TProcess& operator=(TProcess&& other) noexcept;
  ~TProcess();

  pid_t Pid() const { return pid_; }
  // True once the process has ended; waits at most `timeoutMs` (negative: without limit).
  bool WaitFor(int timeoutMs);
  bool Running() { return !WaitFor(0); }
  // The exit status, STILL_ACTIVE while running; 128 + signal for a process a signal ended,
  // or the code given to Terminate.
  int ExitCode();
  // Ends the process at once (SIGKILL); its exit code becomes `exitCode`. False when it had
  // already ended.
  bool Terminate(int exitCode = 1);

 private:
  TProcess(pid_t pid, UniqueFd pidfd) : pid_(pid), pidfd_(std::move(pidfd)) {}
  void Collect();
  void Release();

  pid_t pid_ = -1;
  UniqueFd pidfd_;
  std::optional<int> exitCode_;
  std::optional<int> terminatedWith_;
};

// An EOSError that knows the system error number behind it.
class EOSErrorCode : public EOSError {
 public:
  EOSErrorCode(String message, int errorNumber)
      : EOSError(std::move(message)), error_(errorNumber) {}
  int ErrorCode() const { return error_; }

 private:
  int error_;
};

// The full path of an executable found through PATH (or the name itself when it has a '/'
// and is executable); empty when there is none.
std::string FindExecutable(const std::string& name);

}  // namespace vcl
