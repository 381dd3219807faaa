#include "testing/virtual_x_server.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <thread>

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>

namespace vcl {
namespace {

// A test's own queries race with the program under test (a window may vanish between listing
// and asking about it); the default handler would end the test without cleaning up.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

// The argument vector that starts `argv` with the parent-death signal set, so the process goes
// with the test. Without setpriv it is started as it is.
std::vector<std::string> TiedToThisProcess(const std::vector<std::string>& argv) {
  if (FindExecutable("setpriv").empty()) return argv;
  std::vector<std::string> tied{"setpriv", "--pdeathsig", "KILL", "--"};
  tied.insert(tied.end(), argv.begin(), argv.end());
  return tied;
}

// The process id written in the lock file of a display, 0 when there is none.
pid_t LockHolder(int number) {
  std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
  long pid = 0;
  lock >> pid;
  return static_cast<pid_t>(pid);
}

bool DisplayTaken(int number) {
  const pid_t holder = LockHolder(number);
  return holder > 0 && (kill(holder, 0) == 0 || errno == EPERM);
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

TProcessGuard::TProcessGuard(const std::vector<std::string>& argv)
    : process_(TProcess::Start(TiedToThisProcess(argv))) {}

TProcessGuard::~TProcessGuard() {
  if (process_.Running()) kill(process_.Pid(), SIGTERM);
  if (!process_.WaitFor(5000)) process_.Terminate();
}

bool TVirtualXServer::Installed() {
  return !FindExecutable("Xvfb").empty();
}

TVirtualXServer::TVirtualXServer() {
  if (!Installed()) return;
  XSetErrorHandler(IgnoreXError);
  for (int number = 70; number < 86 && !display_; ++number) {
    if (DisplayTaken(number)) continue;
    name_ = ":" + std::to_string(number);
    server_.emplace(std::vector<std::string>{"Xvfb", name_, "-nolisten", "tcp", "-screen", "0",
                                             "1280x1024x24"});
    WaitUntil([&] { return !(*server_)->Running() || (display_ = XOpenDisplay(name_.c_str())); },
              std::chrono::seconds(60));
    // Another test's server may have taken the number meanwhile: its lock names another process.
    if (display_ && LockHolder(number) != (*server_)->Pid()) {
      XCloseDisplay(display_);
      display_ = nullptr;
    }
    if (!display_) server_.reset();
  }
}

TVirtualXServer::~TVirtualXServer() {
  if (display_) XCloseDisplay(display_);
}

}  // namespace vcl
