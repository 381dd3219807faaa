// The X server goes away under a running program: the loop raises EDisplayLost at once, from
// whatever wait it is in, and the forms still close in order afterwards (where components save
// their settings); nothing waits on the dead connection.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "platform/backend/x11/x11_backend.h"
#include "platform/backend/x11/x11_session.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"
#include "testing/required_tool.h"
#include "testing/virtual_x_server.h"

namespace vcl {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class X11LostDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    ZKT_REQUIRE_XVFB();
    ASSERT_NE(server_.Connection(), nullptr) << "Xvfb did not accept connections";
    session_ = std::make_unique<TX11Session>(server_.Name().c_str());
    form_ = new TForm(&session_->ApplicationObject());
    form_->SetBounds(100, 80, 400, 300);
    form_->OnDestroy = [this](TObject*) { destroyed_ = true; };
    form_->Show();
    ASSERT_TRUE(WaitUntil(
        [&] {
          session_->ApplicationObject().ProcessMessages();
          session_->Backend().WaitForEvents(20);
          return session_->Backend().SurfaceOf(form_->Handle()) != 0;
        },
        30s));
  }

  // Runs the loop until it raises; the time it took after the server was killed.
  Clock::duration RunUntilLost(std::string& message) {
    const Clock::time_point killed = Clock::now();
    try {
      session_->ApplicationObject().Run();
      ADD_FAILURE() << "the loop ended without raising";
    } catch (const EDisplayLost& error) {
      message = StringToUtf8(error.Message());
    }
    return Clock::now() - killed;
  }

  TVirtualXServer server_;
  std::unique_ptr<TX11Session> session_;
  TForm* form_ = nullptr;
  bool destroyed_ = false;
};

TEST_F(X11LostDisplay, TheLoopRaisesAtOnceWhileIdleAndWhilePainting) {
  // A timer repaints the form all the time, so the loss may meet a put or the wait.
  auto* repaint = new TTimer(form_);
  repaint->SetInterval(10);
  repaint->OnTimer = [&](TObject*) { form_->Invalidate(); };
  repaint->SetEnabled(true);
  session_->ApplicationObject().ProcessMessages();
  ASSERT_TRUE(server_.Kill());
  std::string message;
  EXPECT_LT(RunUntilLost(message), 1s);
  EXPECT_EQ(message, "The connection to the X display " + server_.Name() + " was lost");
  EXPECT_TRUE(session_->Backend().DisplayLost());
  // The forms close in order, as on a normal end.
  session_.reset();
  EXPECT_TRUE(destroyed_);
}

TEST_F(X11LostDisplay, NothingWaitsOnTheDeadConnection) {
  ASSERT_TRUE(server_.Kill());
  std::string message;
  EXPECT_LT(RunUntilLost(message), 1s);
  // The clipboard's bounded wait for another owner ends at once.
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(session_->Backend().ClipboardText(), u"");
  EXPECT_LT(Clock::now() - start, 200ms);
  // While the stack unwinds (forms closing on the way out) a wait returns without raising.
  struct TWaitsOnTheWayOut {
    TBackend& Backend;
    ~TWaitsOnTheWayOut() { Backend.WaitForEvents(5000); }
  };
  const Clock::time_point unwinding = Clock::now();
  EXPECT_THROW(
      {
        TWaitsOnTheWayOut waits{session_->Backend()};
        throw std::runtime_error("leaving");
      },
      std::runtime_error);
  EXPECT_LT(Clock::now() - unwinding, 200ms);
  // Showing, moving and painting windows after the loss do nothing.
  form_->SetBounds(10, 10, 200, 100);
  form_->Invalidate();
  session_->ApplicationObject().ProcessMessages();
  TForm another(&session_->ApplicationObject());
  another.Show();
  session_->ApplicationObject().ProcessMessages();
  EXPECT_THROW(session_->Backend().WaitForEvents(1000), EDisplayLost);
}

}  // namespace
}  // namespace vcl
