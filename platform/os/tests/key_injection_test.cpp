#include "platform/os/key_injection.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/os/process.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace vcl {
namespace {

TEST(KeyInjection, WithoutADisplayTheErrorSaysSo) {
  try {
    TKeyInjector injector(":zkt-no-such-display");
    FAIL();
  } catch (const EKeyInjectionError& error) {
    EXPECT_NE(error.Message().find(u"no X display"), String::npos);
  }
}

TEST(KeyInjection, VirtualKeysMapToKeySyms) {
  EXPECT_EQ(VirtualKeyToKeySym('A'), static_cast<unsigned long>(XK_a));
  EXPECT_EQ(VirtualKeyToKeySym('7'), static_cast<unsigned long>(XK_7));
  EXPECT_EQ(VirtualKeyToKeySym(VK_F1 + 11), static_cast<unsigned long>(XK_F12));
  EXPECT_EQ(VirtualKeyToKeySym(VK_RETURN), static_cast<unsigned long>(XK_Return));
  EXPECT_EQ(VirtualKeyToKeySym(VK_NUMPAD0 + 5), static_cast<unsigned long>(XK_KP_5));
  EXPECT_EQ(VirtualKeyToKeySym(0xFF), 0u);
}

// Starts a private virtual X server for one test, when one is installed.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (FindExecutable("Xvfb").empty()) return;
    for (int number = 87; number < 97 && !server_; ++number) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      if (std::filesystem::exists(socket)) continue;
      name_ = ":" + std::to_string(number);
      server_ = TProcess::Start({"Xvfb", name_, "-nolisten", "tcp", "-screen", "0", "320x240x24"});
      for (int i = 0; i < 1000 && !std::filesystem::exists(socket) && server_->Running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (!std::filesystem::exists(socket)) {  // taken meanwhile, or failed
        server_->Terminate();
        server_.reset();
      }
    }
  }
  ~VirtualDisplay() {
    if (server_) server_->Terminate();
  }
  bool Available() const { return server_.has_value(); }
  const std::string& Name() const { return name_; }

 private:
  std::optional<TProcess> server_;
  std::string name_;
};

bool KeyIsDown(Display* display, unsigned code) {
  char keys[32] = {};
  XQueryKeymap(display, keys);
  return (keys[code / 8] >> (code % 8)) & 1;
}

TEST(KeyInjection, KeysReachTheXServer) {
  VirtualDisplay server;
  if (!server.Available()) GTEST_SKIP() << "Xvfb is not installed";
  std::optional<TKeyInjector> injector;
  for (int i = 0; i < 500 && !injector; ++i) {
    try {
      injector.emplace(server.Name().c_str());
    } catch (const EKeyInjectionError&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ASSERT_TRUE(injector);
  Display* observer = XOpenDisplay(server.Name().c_str());
  ASSERT_NE(observer, nullptr);
  const unsigned code = injector->KeyCodeOf('Q');
  ASSERT_NE(code, 0u);
  injector->KeyDown('Q');
  injector->Flush();
  EXPECT_TRUE(KeyIsDown(observer, code));
  injector->KeyUp('Q');
  injector->Flush();
  EXPECT_FALSE(KeyIsDown(observer, code));
  EXPECT_THROW(injector->Press(0xFF), EKeyInjectionError);
  XCloseDisplay(observer);
}

}  // namespace
}  // namespace vcl
