#include "testing/virtual_x_server.h"

#include <csignal>
#include <filesystem>
#include <thread>

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>

namespace vcl {

bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

TProcessGuard::~TProcessGuard() {
  if (process_.Running()) kill(process_.Pid(), SIGTERM);
  if (!process_.WaitFor(5000)) process_.Terminate();
}

bool TVirtualXServer::Installed() {
  return !FindExecutable("Xvfb").empty();
}

TVirtualXServer::TVirtualXServer() {
  if (!Installed()) return;
  for (int number = 70; number < 86 && !display_; ++number) {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
    if (std::filesystem::exists(socket) || std::filesystem::exists(lock)) continue;
    name_ = ":" + std::to_string(number);
    server_.emplace(
        TProcess::Start({"Xvfb", name_, "-nolisten", "tcp", "-screen", "0", "1280x1024x24"}));
    WaitUntil([&] { return !(*server_)->Running() || (display_ = XOpenDisplay(name_.c_str())); },
              std::chrono::seconds(60));
    if (!display_) server_.reset();  // taken meanwhile, or failed
  }
}

TVirtualXServer::~TVirtualXServer() {
  if (display_) XCloseDisplay(display_);
}

}  // namespace vcl
