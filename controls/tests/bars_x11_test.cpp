// The scroll bar and the track bar on a private X server, driven by real pointer events: a
// press held on the track pages, and a release outside the window stops the paging.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "controls/zkt_scroll_bar.h"
#include "controls/zkt_track_bar.h"
#include "core/zkt_application.h"
#include "platform/backend/x11/x11_backend.h"
#include "platform/backend/x11/x11_session.h"
#include "platform/ui/form.h"
#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zkt {
namespace {

using vcl::TPoint;

class BarsOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!vcl::TVirtualXServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_NE(server_.Connection(), nullptr) << "Xvfb did not accept connections";
    session_ = std::make_unique<vcl::TX11Session>(server_.Name().c_str());
    application_ = std::make_unique<TZKTApplicationScope>();
    form_ = new vcl::TForm(&session_->ApplicationObject());
    form_->SetBounds(100, 80, 400, 300);
    bar_ = new TZKTScrollBar(form_);
    bar_->SetParent(form_);
    bar_->SetKind(skVertical);
    bar_->SetBounds(20, 20, 17, 250);
    bar_->SetMax(100000);
    bar_->SetLargeChange(1);
    track_ = new TZKTTrackBar(form_);
    track_->SetParent(form_);
    track_->SetBounds(80, 20, 300, 35);
    track_->SetMaxValue(100000);
    track_->SetPageSize(1);
    form_->Show();
    ASSERT_TRUE(Pump([&] { return session_->Backend().SurfaceOf(form_->Handle()) != 0; }));
  }

  void TearDown() override {
    delete form_;
    application_.reset();
    session_.reset();
  }

  bool Pump(const std::function<bool()>& done, int seconds = 30) {
    return vcl::WaitUntil(
        [&] {
          XSync(server_.Connection(), False);
          session_->ApplicationObject().ProcessMessages();
          session_->Backend().WaitForEvents(20);
          return done();
        },
        std::chrono::seconds(seconds));
  }
  void Move(TPoint screen) {
    XTestFakeMotionEvent(server_.Connection(), -1, screen.X, screen.Y, CurrentTime);
    XFlush(server_.Connection());
  }
  void Button(bool down) {
    XTestFakeButtonEvent(server_.Connection(), 1, down ? True : False, CurrentTime);
    XFlush(server_.Connection());
  }

  // Holds a press at p of control until it pages, releases it far outside the form, and
  // answers whether the paging stopped there.
  template <typename Bar>
  void ReleaseOutsideStopsPaging(Bar* bar, TPoint p) {
    Move(bar->ClientToScreen(p));
    Button(true);
    ASSERT_TRUE(Pump([&] { return bar->Paging() && bar->Position() > 0; }));
    Move({5, 590});
    Button(false);
    ASSERT_TRUE(Pump([&] { return !bar->Paging(); }));
    const int at = bar->Position();
    Pump([] { return false; }, 1);
    EXPECT_EQ(bar->Position(), at);
  }

  vcl::TVirtualXServer server_;
  std::unique_ptr<vcl::TX11Session> session_;
  std::unique_ptr<TZKTApplicationScope> application_;
  vcl::TForm* form_ = nullptr;
  TZKTScrollBar* bar_ = nullptr;
  TZKTTrackBar* track_ = nullptr;
};

TEST_F(BarsOnX11, AReleaseOutsideTheWindowStopsTheScrollBarsPaging) {
  ReleaseOutsideStopsPaging(bar_, {8, 200});
}

TEST_F(BarsOnX11, AReleaseOutsideTheWindowStopsTheTrackBarsPaging) {
  ReleaseOutsideStopsPaging(track_, {280, 15});
}

}  // namespace
}  // namespace zkt
