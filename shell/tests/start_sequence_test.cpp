#include "shell/start_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "catalog/d_component_data.h"
#include "catalog/d_global_data.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/os/clock.h"
#include "platform/ui/screen.h"
#include "shell/splash_form.h"

namespace panoshow {
namespace {

using namespace vcl;

// What the screen held each time the loop waited during the start.
struct Observation {
  uint32_t Tick;
  bool SplashShowing;
  TRect SplashBounds;
  TRect SplashClient;
  bool DataModulesMade;
};

class StartSequenceTest : public ::testing::Test {
 protected:
  StartSequenceTest() {
    session_.Backend().OnWait = [this](int timeoutMs) {
      observations_.push_back(Look());
      if (timeoutMs > 0) clock_.Advance(static_cast<uint32_t>(timeoutMs));
    };
  }

  Observation Look() {
    Observation seen{clock_.TickCount(), false, {}, {}, d_cdata != nullptr};
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (auto* splash = dynamic_cast<Tfrmsplash*>(Screen->Forms(i))) {
        seen.SplashShowing = splash->Visible();
        seen.SplashBounds = splash->BoundsRect();
        seen.SplashClient = splash->ClientRect();
      }
    return seen;
  }

  VirtualClock clock_{1000};
  ScopedClock scoped_clock_{clock_};
  // As in the program: the pack's services outlive the forms the session's application frees.
  zkt::TZKTApplicationScope pack_services_;
  THeadlessSession session_;
  std::vector<Observation> observations_;
};

TEST_F(StartSequenceTest, SplashWaitsTwoSecondsThenDataModulesAndMainWindow) {
  TApplication& application = session_.ApplicationObject();
  TCustomForm& main_window = StartPanoshow(application);

  EXPECT_EQ(application.Title(), u"ZKT-Tools 2020 Panoshow");
  ASSERT_FALSE(observations_.empty());
  const Observation& first = observations_.front();
  EXPECT_TRUE(first.SplashShowing);
  EXPECT_FALSE(first.DataModulesMade);
  EXPECT_EQ(first.SplashClient, Rect(0, 0, 456, 246));
  const TRect screen = Rect(0, 0, 1280, 1024);
  EXPECT_EQ(first.SplashBounds.Left, (screen.Width() - first.SplashBounds.Width()) / 2);
  EXPECT_EQ(first.SplashBounds.Top, (screen.Height() - first.SplashBounds.Height()) / 2);
  for (const Observation& seen : observations_) EXPECT_FALSE(seen.DataModulesMade);
  EXPECT_GT(clock_.TickCount() - 1000, kSplashMilliseconds);

  ASSERT_NE(d_cdata, nullptr);
  ASSERT_NE(globaldata, nullptr);
  EXPECT_EQ(d_cdata->Owner(), &application);
  EXPECT_EQ(globaldata->Owner(), &application);
  EXPECT_EQ(application.MainForm(), &main_window);
  EXPECT_TRUE(main_window.Visible());
  for (int i = 0; i < Screen->FormCount(); ++i)
    EXPECT_EQ(dynamic_cast<Tfrmsplash*>(Screen->Forms(i)), nullptr) << "the splash was not freed";
}

TEST_F(StartSequenceTest, ClickOnTheSplashHidesItEarly) {
  bool clicked = false;
  session_.Backend().OnWait = [&](int timeoutMs) {
    if (!clicked && Screen->FormCount() > 0) {
      clicked = true;
      const TRect r = Screen->Forms(0)->BoundsRect();
      session_.Input().Click(r.Left + 10, r.Top + 10);
    }
    observations_.push_back(Look());
    if (timeoutMs > 0) clock_.Advance(static_cast<uint32_t>(std::min(timeoutMs, 100)));
  };
  StartPanoshow(session_.ApplicationObject());
  ASSERT_GE(observations_.size(), 2u);
  EXPECT_FALSE(observations_.back().SplashShowing);
}

TEST_F(StartSequenceTest, ClosingTheMainWindowEndsTheLoop) {
  TApplication& application = session_.ApplicationObject();
  StartPanoshow(application).Close();
  application.ProcessMessages();
  EXPECT_TRUE(application.Terminated());
}

}  // namespace
}  // namespace panoshow
