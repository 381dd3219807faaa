// Typing through the X input method on a private virtual X server: a dead key composes with
// the next letter, a keysym beyond the basic plane types one character in two UTF-16 units, a
// new keyboard layout is read at once, and the input method learns where the caret stands.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/x11/x11_backend.h"
#include "platform/backend/x11/x11_session.h"
#include "platform/ui/desktop/caret.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "testing/required_tool.h"
#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace vcl {
namespace {

// Sets an environment variable for a scope (unset for nullopt) and restores it after.
class TScopedEnvironment {
 public:
  TScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ~TScopedEnvironment() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// XMODIFIERS as the desktop left it: none, or a server that is not running (Xlib's own
// compose serves then too).
class X11TextInput : public ::testing::TestWithParam<std::optional<std::string>> {
 protected:
  void SetUp() override {
    ZKT_REQUIRE_XVFB();
    ASSERT_NE(server_.Connection(), nullptr) << "Xvfb did not accept connections";
    modifiers_.emplace("XMODIFIERS", GetParam());
    session_ = std::make_unique<TX11Session>(server_.Name().c_str());
    form_ = new TForm(&session_->ApplicationObject());
    form_->SetBounds(100, 80, 400, 300);
    form_->OnKeyPress = [this](TObject*, char16_t& key) { typed_ += key; };
    form_->Show();
    ASSERT_TRUE(Pump([&] { return Viewable(); }));
    const TPoint inside = form_->ClientToScreen({10, 10});
    XTestFakeMotionEvent(server_.Connection(), -1, inside.X, inside.Y, CurrentTime);
  }

  void TearDown() override {
    delete form_;
    session_.reset();
  }

  bool Pump(const std::function<bool()>& done) {
    return WaitUntil(
        [&] {
          XSync(server_.Connection(), False);
          session_->ApplicationObject().ProcessMessages();
          session_->Backend().WaitForEvents(20);
          return done();
        },
        std::chrono::seconds(30));
  }

  bool Viewable() {
    XWindowAttributes attributes;
    const Window surface = session_->Backend().SurfaceOf(form_->Handle());
    return surface && XGetWindowAttributes(server_.Connection(), surface, &attributes) &&
           attributes.map_state == IsViewable;
  }

  // Gives a key no symbol has the keysym (as a keyboard layout would) and answers its code.
  KeyCode MapSpareKey(KeySym keySym) {
    Display* display = server_.Connection();
    int first = 0, last = 0, perCode = 0;
    XDisplayKeycodes(display, &first, &last);
    KeySym* map =
        XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
    KeyCode spare = 0;
    for (int code = last; code >= first && !spare; --code) {
      bool empty = true;
      for (int i = 0; i < perCode; ++i) empty = empty && map[(code - first) * perCode + i] == 0;
      if (empty) spare = static_cast<KeyCode>(code);
    }
    XFree(map);
    if (spare) XChangeKeyboardMapping(display, spare, 1, &keySym, 1);
    XSync(display, False);
    return spare;
  }

  void Press(KeyCode code) {
    XTestFakeKeyEvent(server_.Connection(), code, True, CurrentTime);
    XTestFakeKeyEvent(server_.Connection(), code, False, CurrentTime);
    XFlush(server_.Connection());
  }

  TVirtualXServer server_;
  std::optional<TScopedEnvironment> modifiers_;
  std::unique_ptr<TX11Session> session_;
  TForm* form_ = nullptr;
  std::u16string typed_;
};

TEST_P(X11TextInput, DeadKeysComposeAndKeysBeyondTheBasicPlaneTypeOneCharacter) {
  Display* display = server_.Connection();
  // A first key reads the keyboard as it is now.
  Press(XKeysymToKeycode(display, XK_q));
  ASSERT_TRUE(Pump([&] { return typed_ == u"q"; })) << StringToUtf8(typed_);

  // The layout changes under the running program: the new keys type at once.
  const KeyCode deadAcute = MapSpareKey(XK_dead_acute);
  ASSERT_NE(deadAcute, 0);
  const KeyCode grinning = MapSpareKey(0x0100'0000 + 0x1F600);
  ASSERT_NE(grinning, 0);
  // A few rounds of the loop let the layout change arrive.
  int rounds = 0;
  Pump([&] { return ++rounds == 10; });
  typed_.clear();
  Press(deadAcute);
  Press(XKeysymToKeycode(display, XK_e));
  Press(grinning);
  Press(XKeysymToKeycode(display, XK_a));
  ASSERT_TRUE(Pump([&] { return typed_.size() >= 4; })) << StringToUtf8(typed_);
  // One message per UTF-16 unit: "é", the two halves of U+1F600, "a".
  EXPECT_EQ(typed_, u"\u00e9\U0001F600a");
}

// Each window composes on its own: a dead key pressed in one waits there while another window
// types plain letters, and composes when its window has the focus again.
TEST_P(X11TextInput, EachWindowComposesOnItsOwn) {
  Display* display = server_.Connection();
  const KeyCode deadAcute = MapSpareKey(XK_dead_acute);
  ASSERT_NE(deadAcute, 0);
  std::u16string other;
  auto* second = new TForm(&session_->ApplicationObject());
  second->SetBounds(600, 80, 300, 200);
  second->OnKeyPress = [&](TObject*, char16_t& key) { other += key; };
  const auto focusedSurface = [&] {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus;
  };
  const auto focusOn = [&](TForm* form) {
    const TPoint inside = form->ClientToScreen({10, 10});
    XTestFakeMotionEvent(display, -1, inside.X, inside.Y, CurrentTime);
    return Pump([&] {
      return focusedSurface() == session_->Backend().SurfaceOf(form->Handle()) &&
             Screen->ActiveForm() == form;
    });
  };
  ASSERT_TRUE(focusOn(form_));
  Press(deadAcute);
  second->Show();
  ASSERT_TRUE(focusOn(second));
  Press(XKeysymToKeycode(display, XK_e));
  ASSERT_TRUE(Pump([&] { return !other.empty(); }));
  form_->SetFocus();
  ASSERT_TRUE(focusOn(form_));
  Press(XKeysymToKeycode(display, XK_e));
  ASSERT_TRUE(Pump([&] { return !typed_.empty(); }));
  EXPECT_EQ(other, u"e");
  EXPECT_EQ(typed_, u"\u00e9");
  delete second;
}

TEST_P(X11TextInput, TheInputMethodIsToldWhereTheCaretStands) {
  ASSERT_TRUE(CreateCaret(form_->Handle(), nullptr, 2, 14));
  ASSERT_TRUE(SetCaretPos(30, 40));
  ShowCaret(form_->Handle());
  // The spot is the caret's foot: 14 pixels below its top.
  const TPoint screen = form_->ClientToScreen({30, 54});
  const TPoint expected{screen.X - form_->Left(), screen.Y - form_->Top()};
  ASSERT_TRUE(Pump([&] { return session_->Backend().InputSpot(form_->Handle()) == expected; }))
      << session_->Backend().InputSpot(form_->Handle()).X;
  SetCaretPos(50, 40);
  EXPECT_TRUE(Pump([&] {
    return session_->Backend().InputSpot(form_->Handle()) == TPoint{expected.X + 20, expected.Y};
  }));
  DestroyCaret();
}

INSTANTIATE_TEST_SUITE_P(Modifiers, X11TextInput,
                         ::testing::Values(std::nullopt, std::string("@im=absent")),
                         [](const auto& info) {
                           return info.param ? std::string("ServerNotRunning")
                                             : std::string("NoModifiers");
                         });

}  // namespace
}  // namespace vcl
