#include "testing/virtual_x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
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
// with the test (strictly, with the thread that starts it: the test's own). Without setpriv it
// is started as it is.
std::vector<std::string> TiedToThisProcess(const std::vector<std::string>& argv) {
  if (FindExecutable("setpriv").empty()) return argv;
  std::vector<std::string> tied{"setpriv", "--pdeathsig", "KILL", "--"};
  tied.insert(tied.end(), argv.begin(), argv.end());
  return tied;
}

// The display number the server writes to `pipe` once it accepts connections; empty when it
// ends or says nothing for a minute.
std::optional<int> ReadDisplayNumber(const UniqueFd& pipe) {
  std::string text;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (text.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    pollfd ready{pipe.Get(), POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return {};
    char chunk[16];
    const ssize_t got = read(pipe.Get(), chunk, sizeof chunk);
    if (got <= 0) return {};
    text.append(chunk, static_cast<size_t>(got));
  }
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return {};
  }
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

// The server picks a free display number itself and reports it through an inherited pipe,
// so servers of tests running side by side never race for one.
TVirtualXServer::TVirtualXServer(int width, int height, int depth) {
  if (!Installed()) return;
  std::string folder = (std::filesystem::temp_directory_path() / "zkt-runtime-XXXXXX").string();
  if (mkdtemp(folder.data())) runtimeFolder_ = folder;  // made closed to others
  XSetErrorHandler(IgnoreXError);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  const UniqueFd reading(ends[0]);
  UniqueFd writing(ends[1]);
  fcntl(writing.Get(), F_SETFD, 0);
  server_.emplace(std::vector<std::string>{
      "Xvfb", "-displayfd", std::to_string(writing.Get()), "-nolisten", "tcp", "-screen", "0",
      std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth)});
  writing.Reset();
  if (const std::optional<int> number = ReadDisplayNumber(reading)) {
    name_ = ":" + std::to_string(*number);
    display_ = XOpenDisplay(name_.c_str());
  }
  if (!display_) server_.reset();
}

TVirtualXServer::~TVirtualXServer() {
  if (display_) XCloseDisplay(display_);
  server_.reset();
  std::error_code ignored;
  if (!runtimeFolder_.empty()) std::filesystem::remove_all(runtimeFolder_, ignored);
}

std::vector<std::string> TVirtualXServer::Command(const std::vector<std::string>& argv) const {
  std::vector<std::string> command{"env", "DISPLAY=" + name_};
  if (!runtimeFolder_.empty()) command.push_back("XDG_RUNTIME_DIR=" + runtimeFolder_);
  command.insert(command.end(), argv.begin(), argv.end());
  return command;
}

bool TVirtualXServer::Kill() {
  if (display_) XCloseDisplay(display_);
  display_ = nullptr;
  if (!server_) return false;
  TProcessGuard& server = *server_;
  server->Terminate();
  return server->WaitFor(5000);
}

std::vector<unsigned long> TVirtualXServer::StackingOrder() const {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!display_ ||
      !XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
    return {};
  std::vector<unsigned long> order(children, children + count);
  if (children) XFree(children);
  return order;
}

}  // namespace vcl
