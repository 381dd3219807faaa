// The single-line edit on a private X server, driven by real key and pointer events: typing,
// Shift selection, the CLIPBOARD keys, the primary selection under a middle click, and undo.

#include <gtest/gtest.h>

#include <memory>

#include "controls/zkt_edit.h"
#include "core/zkt_application.h"
#include "platform/backend/x11/x11_backend.h"
#include "platform/backend/x11/x11_session.h"
#include "platform/base/strings.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/form.h"
#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zkt {
namespace {

using vcl::String;
using vcl::TPoint;

class EditOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!vcl::TVirtualXServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_NE(server_.Connection(), nullptr) << "Xvfb did not accept connections";
    session_ = std::make_unique<vcl::TX11Session>(server_.Name().c_str());
    application_ = std::make_unique<TZKTApplicationScope>();
    form_ = new vcl::TForm(&session_->ApplicationObject());
    form_->SetBounds(100, 80, 400, 200);
    first_ = Make(20);
    second_ = Make(60);
    form_->Show();
    ASSERT_TRUE(Pump([&] { return session_->Backend().SurfaceOf(form_->Handle()) != 0; }));
  }

  void TearDown() override {
    delete form_;
    application_.reset();
    session_.reset();
  }

  TZKTEdit* Make(int top) {
    auto* edit = new TZKTEdit(form_);
    edit->SetParent(form_);
    edit->SetBounds(20, top, 200, 21);
    return edit;
  }

  bool Pump(const std::function<bool()>& done) {
    return vcl::WaitUntil(
        [&] {
          XSync(server_.Connection(), False);
          session_->ApplicationObject().ProcessMessages();
          session_->Backend().WaitForEvents(20);
          return done();
        },
        std::chrono::seconds(30));
  }

  void ClickAt(const vcl::TControl* control, TPoint p, unsigned button = 1) {
    const TPoint screen = control->ClientToScreen(p);
    Display* display = server_.Connection();
    XTestFakeMotionEvent(display, -1, screen.X, screen.Y, CurrentTime);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
  }

  // A key with modifiers held around it.
  void Key(KeySym keySym, std::initializer_list<KeySym> held = {}) {
    Display* display = server_.Connection();
    for (KeySym modifier : held)
      XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier), True, CurrentTime);
    const KeyCode code = XKeysymToKeycode(display, keySym);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    for (KeySym modifier : held)
      XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier), False, CurrentTime);
    XFlush(display);
  }

  vcl::TVirtualXServer server_;
  std::unique_ptr<vcl::TX11Session> session_;
  std::unique_ptr<TZKTApplicationScope> application_;
  vcl::TForm* form_ = nullptr;
  TZKTEdit* first_ = nullptr;
  TZKTEdit* second_ = nullptr;
};

TEST_F(EditOnX11, TypingSelectingCopyingPastingAndUndoing) {
  ClickAt(first_, {10, 10});
  ASSERT_TRUE(Pump([&] { return first_->Focused(); }));
  for (KeySym key : {XK_h, XK_e, XK_l, XK_l, XK_o}) Key(key);
  ASSERT_TRUE(Pump([&] { return first_->Text() == u"hello"; }));
  Key(XK_Left, {XK_Shift_L});
  Key(XK_Left, {XK_Shift_L});
  ASSERT_TRUE(Pump([&] { return first_->SelText() == u"lo"; }));
  // The selection is the primary selection: a middle click pastes it where it lands.
  ClickAt(second_, {10, 10}, 2);
  ASSERT_TRUE(Pump([&] { return second_->Text() == u"lo"; }));
  // Ctrl+C and Ctrl+V go through CLIPBOARD.
  ClickAt(first_, {10, 10});
  ASSERT_TRUE(Pump([&] { return first_->Focused(); }));
  Key(XK_a, {XK_Control_L});
  Key(XK_c, {XK_Control_L});
  ASSERT_TRUE(Pump([&] { return vcl::Clipboard()->AsText() == u"hello"; }));
  ClickAt(second_, {150, 10});
  ASSERT_TRUE(Pump([&] { return second_->Focused(); }));
  Key(XK_End);
  Key(XK_v, {XK_Control_L});
  ASSERT_TRUE(Pump([&] { return second_->Text() == u"lohello"; }));
  Key(XK_z, {XK_Control_L});
  ASSERT_TRUE(Pump([&] { return second_->Text() == u"lo"; }));
  Key(XK_z, {XK_Control_L, XK_Shift_L});
  ASSERT_TRUE(Pump([&] { return second_->Text() == u"lohello"; }));
}

}  // namespace
}  // namespace zkt
