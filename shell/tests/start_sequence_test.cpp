#include "shell/start_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "catalog/d_component_data.h"
#include "catalog/d_global_data.h"
#include "controls/zkt_limage.h"
#include "core/zkt_application.h"
#include "core/zkt_graphic_list.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/form_streaming.h"
#include "platform/os/clock.h"
#include "platform/ui/form_loader.h"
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
  // The picture control's bounds while it shows a picture; empty without one.
  TRect SplashPicture;
  // Pixels of the splash picture shown in another colour than the picture's own, such as its
  // corner colour left out: -1 before the picture is shown.
  int SplashPixelsAmiss;
  bool DataModulesMade;
};

// Forms read the form files stored for their classes while it lasts, as in the program.
class FormFiles {
 public:
  FormFiles()
      : previous_(
            SetFormResourceLoader([](TComponent& root) { return ReadFormResourceOfClass(root); })) {
  }
  ~FormFiles() { SetFormResourceLoader(std::move(previous_)); }

 private:
  TFormResourceLoader previous_;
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
    Observation seen{clock_.TickCount(), false, {}, {}, {}, -1, d_cdata != nullptr};
    if (Tfrmsplash* splash = Splash()) {
      seen.SplashShowing = splash->Visible();
      seen.SplashBounds = splash->BoundsRect();
      seen.SplashClient = splash->ClientRect();
      if (splash->ZKTLImage1 != nullptr && splash->ZKTLImage1->HasPicture()) {
        seen.SplashPicture = splash->ZKTLImage1->BoundsRect();
        seen.SplashPixelsAmiss = PixelsAmiss(*splash);
      }
    }
    return seen;
  }

  // Compares the shown picture, inside its bevel of 2, with the list's picture.
  int PixelsAmiss(Tfrmsplash& splash) {
    const auto shot = session_.Backend().CaptureWindow(splash.Handle());
    const zkt::TZKTGraphicList& list = *splash.ZKTGraphicList1;
    const TPoint at = splash.ScreenToClient(splash.ZKTLImage1->ClientToScreen(Point(2, 2)));
    int amiss = 0;
    for (int y = 0; y < list.Dimensions(0, 1); ++y) {
      for (int x = 0; x < list.Dimensions(0, 0); ++x) {
        if (PixelToRGB(shot->ScanLine(at.Y + y)[at.X + x]) != list.GetColorAtPoint({x, y}, 0, 0))
          ++amiss;
      }
    }
    return amiss;
  }

  static Tfrmsplash* Splash() {
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (auto* splash = dynamic_cast<Tfrmsplash*>(Screen->Forms(i))) return splash;
    return nullptr;
  }

  VirtualClock clock_{1000};
  ScopedClock scoped_clock_{clock_};
  // As in the program: the pack's services outlive the forms the session's application frees.
  zkt::TZKTApplicationScope pack_services_;
  FormFiles form_files_;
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
  // The 441 x 202 picture in its lowered bevel.
  EXPECT_EQ(first.SplashPicture, Rect(6, 6, 6 + 445, 6 + 206));
  // The picture is opaque: all of it shows, also where it has its corner colour.
  EXPECT_EQ(first.SplashPixelsAmiss, 0);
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

// A click on the picture or on the panel around it only hides the splash: the start sequence
// still holds it and frees it, once, when the main window is made.
class SplashClickTest : public StartSequenceTest, public ::testing::WithParamInterface<TPoint> {};

TEST_P(SplashClickTest, HidesTheSplashEarlyAndTheSequenceFreesIt) {
  bool clicked = false;
  bool kept_hidden = false;
  session_.Backend().OnWait = [&](int timeoutMs) {
    if (Tfrmsplash* splash = Splash()) {
      if (clicked) kept_hidden = !splash->Visible();
      if (!clicked && splash->Visible()) {
        clicked = true;
        const TPoint at = splash->ClientToScreen(GetParam());
        session_.Input().Click(at.X, at.Y);
      }
    }
    if (timeoutMs > 0) clock_.Advance(static_cast<uint32_t>(std::min(timeoutMs, 100)));
  };
  StartPanoshow(session_.ApplicationObject());
  EXPECT_TRUE(kept_hidden) << "the click freed the splash or left it showing";
  EXPECT_EQ(Splash(), nullptr) << "the splash was not freed";
  EXPECT_NE(d_cdata, nullptr);
}

INSTANTIATE_TEST_SUITE_P(PictureAndPanel, SplashClickTest,
                         ::testing::Values(TPoint{200, 100}, TPoint{3, 240}));

TEST_F(StartSequenceTest, ClosingTheMainWindowEndsTheLoop) {
  TApplication& application = session_.ApplicationObject();
  StartPanoshow(application).Close();
  application.ProcessMessages();
  EXPECT_TRUE(application.Terminated());
}

}  // namespace
}  // namespace panoshow
