/*
 * Tests TKeyInjector: its error when no X display can be opened, the mapping of virtual-key codes
 * to X keysyms, and, on a virtual X server, that injected presses and releases change the key
 * state another client sees.
 */
#include "platform/os/key_injection.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/os/process.h"
#include "testing/required_tool.h"
#include "testing/virtual_x_server.h"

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
  // Letters map to lowercase keysyms, F-keys and numpad keys map by offset, and an unmapped code
  // gives 0.
  EXPECT_EQ(VirtualKeyToKeySym('A'), static_cast<unsigned long>(XK_a));
  EXPECT_EQ(VirtualKeyToKeySym('7'), static_cast<unsigned long>(XK_7));
  EXPECT_EQ(VirtualKeyToKeySym(VK_F1 + 11), static_cast<unsigned long>(XK_F12));
  EXPECT_EQ(VirtualKeyToKeySym(VK_RETURN), static_cast<unsigned long>(XK_Return));
  EXPECT_EQ(VirtualKeyToKeySym(VK_NUMPAD0 + 5), static_cast<unsigned long>(XK_KP_5));
  EXPECT_EQ(VirtualKeyToKeySym(0xFF), 0u);
}

// XQueryKeymap fills 32 bytes with one bit per keycode; keycode 38, for example, is bit 6 of byte
// 4.
bool KeyIsDown(Display* display, unsigned code) {
  char keys[32] = {};
  XQueryKeymap(display, keys);
  return (keys[code / 8] >> (code % 8)) & 1;
}

TEST(KeyInjection, KeysReachTheXServer) {
  ZKT_REQUIRE_XVFB();
  TVirtualXServer server;
  ASSERT_NE(server.Connection(), nullptr);
  std::optional<TKeyInjector> injector;
  // Connection attempts repeat while the constructor throws, up to 500 times with 20 ms between
  // them.
  for (int i = 0; i < 500 && !injector; ++i) {
    try {
      injector.emplace(server.Name().c_str());
    } catch (const EKeyInjectionError&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ASSERT_TRUE(injector);
  // A second connection observes the key state apart from the injector's own.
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
  // Pressing an unmapped code throws.
  EXPECT_THROW(injector->Press(0xFF), EKeyInjectionError);
  XCloseDisplay(observer);
}

}  // namespace
}  // namespace vcl
