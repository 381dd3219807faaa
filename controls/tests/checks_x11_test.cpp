// The check box and the radio group on a private X server, driven by real pointer and key
// events: a click checks, the space bar toggles, arrow keys move the group's choice.

#include <gtest/gtest.h>

#include <memory>

#include "controls/zkt_check_box.h"
#include "controls/zkt_radio_group.h"
#include "core/zkt_application.h"
#include "platform/backend/x11/x11_backend.h"
#include "platform/backend/x11/x11_session.h"
#include "platform/base/strings.h"
#include "platform/ui/form.h"
#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zkt {
namespace {

using vcl::TPoint;

class ChecksOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!vcl::TVirtualXServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_NE(server_.Connection(), nullptr) << "Xvfb did not accept connections";
    session_ = std::make_unique<vcl::TX11Session>(server_.Name().c_str());
    application_ = std::make_unique<TZKTApplicationScope>();
    form_ = new vcl::TForm(&session_->ApplicationObject());
    form_->SetBounds(100, 80, 400, 300);
    box_ = new TZKTCheckBox(form_);
    box_->SetParent(form_);
    box_->SetBounds(20, 20, 120, 17);
    box_->SetCaption(u"Check me");
    group_ = new TZKTRadioGroup(form_);
    group_->SetParent(form_);
    group_->SetBounds(20, 60, 200, 120);
    group_->SetCaption(u"Choose");
    for (const char16_t* item : {u"One", u"Two", u"Three"}) group_->Items()->Add(item);
    form_->Show();
    ASSERT_TRUE(Pump([&] { return session_->Backend().SurfaceOf(form_->Handle()) != 0; }));
  }

  void TearDown() override {
    delete form_;
    application_.reset();
    session_.reset();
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

  void ClickAt(const vcl::TControl* control, TPoint p) {
    const TPoint screen = control->ClientToScreen(p);
    Display* display = server_.Connection();
    XTestFakeMotionEvent(display, -1, screen.X, screen.Y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
  }

  void Key(KeySym keySym) {
    Display* display = server_.Connection();
    const KeyCode code = XKeysymToKeycode(display, keySym);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
  }

  vcl::TVirtualXServer server_;
  std::unique_ptr<vcl::TX11Session> session_;
  std::unique_ptr<TZKTApplicationScope> application_;
  vcl::TForm* form_ = nullptr;
  TZKTCheckBox* box_ = nullptr;
  TZKTRadioGroup* group_ = nullptr;
};

TEST_F(ChecksOnX11, AClickChecksAndTheSpaceBarToggles) {
  ClickAt(box_, {6, 8});
  ASSERT_TRUE(Pump([&] { return box_->Checked(); }));
  EXPECT_TRUE(box_->Focused());
  Key(XK_space);
  ASSERT_TRUE(Pump([&] { return !box_->Checked(); }));
}

TEST_F(ChecksOnX11, ArrowKeysMoveTheGroupsChoice) {
  std::vector<int> changes;
  group_->OnChange = [&](vcl::TObject*, int index) { changes.push_back(index); };
  TZKTButtonControl* second = group_->Buttons()[1];
  ClickAt(second, {6, second->Height() / 2});
  ASSERT_TRUE(Pump([&] { return group_->ItemIndex() == 1; }));
  Key(XK_Down);
  ASSERT_TRUE(Pump([&] { return group_->ItemIndex() == 2; }));
  EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace zkt
