#pragma once
// A private Xvfb for one test: a true-colour screen (1280 x 1024 at 24 bits unless asked) on a
// free display number, accepting connections, asked to end (so that it removes its socket) when
// the object goes, or killed outright to take the display away from a program.
// Processes a test starts here end with the test even when it dies without unwinding, so none
// is left holding the test runner's output pipe.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/process.h"

struct _XDisplay;

namespace vcl {

// Polls `done` every 50 ms for at most `limit`.
bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit);

// A process started for the test: killed when the test process dies, and at the end of the
// scope unless it ended by itself (asked first, then forced).
class TProcessGuard {
 public:
  explicit TProcessGuard(const std::vector<std::string>& argv);
  ~TProcessGuard();
  TProcessGuard(const TProcessGuard&) = delete;
  TProcessGuard& operator=(const TProcessGuard&) = delete;
  TProcess* operator->() { return &process_; }

 private:
  TProcess process_;
};

class TVirtualXServer {
 public:
  explicit TVirtualXServer(int width = 1280, int height = 1024, int depth = 24);
  ~TVirtualXServer();
  TVirtualXServer(const TVirtualXServer&) = delete;
  TVirtualXServer& operator=(const TVirtualXServer&) = delete;

  static bool Installed();
  // A connection of the test's own; nullptr when the server did not start.
  _XDisplay* Connection() const { return display_; }
  const std::string& Name() const { return name_; }
  // The root window's children as the server stacks them, bottom first; empty when it cannot say.
  std::vector<unsigned long> StackingOrder() const;
  // `argv` run by env on this server: DISPLAY names it, and XDG_RUNTIME_DIR a private folder of
  // the server's, so that programs started by tests running side by side never take each
  // other for an earlier copy of themselves.
  std::vector<std::string> Command(const std::vector<std::string>& argv) const;
  // Ends the server at once (SIGKILL), closing the test's own connection first; true once it
  // has gone.
  bool Kill();

 private:
  std::optional<TProcessGuard> server_;
  std::string name_;
  std::string runtimeFolder_;
  _XDisplay* display_ = nullptr;
};

}  // namespace vcl
