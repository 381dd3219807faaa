// The tray icon in the X display's system tray, on a private Xvfb with a stand-in tray: the
// dock request, the picture painted into the window the tray gives, the user's presses as
// events, a tray that comes late or goes, and minimising to the tray. With no tray at all the
// icon says so and minimising hides nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/os/main_thread_queue.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/timer.h"
#include "system/tests/scoped_environment.h"
#include "system/zkt_tray_icon.h"
#include "testing/stand_in_tray.h"
#include "testing/x11_form_test.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace zkt {
namespace {

class TrayIconX11 : public vcl::TX11FormTest<> {
 protected:
  void SetUp() override {
    TX11FormTest::SetUp();
    if (!Ready()) return;
    icon_ = new TZKTTrayIcon(form_);
    icon_->OnHostChange = [this](vcl::TObject*, bool available) { hosts_.push_back(available); };
    vcl::TBitmap red(16, 16);
    red.Fill(vcl::MakePixel(255, 0, 0));
    icon_->SetIcon(&red);
  }

  std::unique_ptr<vcl::TStandInTray> StartTray() {
    return std::make_unique<vcl::TStandInTray>(server_.Name(), kTrayOrigin);
  }

  // The colour the screen shows at p, as 0xRRGGBB.
  unsigned long ScreenColour(vcl::TPoint p) {
    Display* display = server_.Connection();
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), p.X, p.Y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = image != nullptr ? XGetPixel(image, 0, 0) & 0xFFFFFF : 0;
    if (image != nullptr) XDestroyImage(image);
    return pixel;
  }

  void Press(vcl::TPoint screen, unsigned button) {
    Display* display = server_.Connection();
    XTestFakeMotionEvent(display, -1, screen.X, screen.Y, CurrentTime);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
  }

  // The desktop's bus is no part of these tests: the display's tray is.
  testing::TScopedEnvironment no_bus_{"DBUS_SESSION_BUS_ADDRESS", "disabled:"};
  static constexpr vcl::TPoint kTrayOrigin{20, 900};
  static constexpr vcl::TPoint kOnIcon{36, 916};
  TZKTTrayIcon* icon_ = nullptr;
  std::vector<bool> hosts_;
};

TEST_F(TrayIconX11, DocksInTheTrayPaintsItsPictureAndTellsThePresses) {
  if (!Ready()) return;
  const auto tray = StartTray();
  std::vector<std::string> log;
  icon_->OnClick = [&](vcl::TObject*) { log.push_back("click"); };
  icon_->OnDblClick = [&](vcl::TObject*) { log.push_back("double"); };
  icon_->OnMiddleClick = [&](vcl::TObject*) { log.push_back("middle"); };
  icon_->OnScroll = [&](vcl::TObject*, int delta, bool horizontal) {
    log.push_back("scroll " + std::to_string(delta) + (horizontal ? " across" : ""));
  };
  icon_->SetHint(u"Panoshow");
  icon_->SetVisible(true);
  EXPECT_TRUE(icon_->HostAvailable());
  EXPECT_EQ(hosts_, std::vector<bool>{true});
  ASSERT_TRUE(Pump([&] { return tray->Serve(); }, 10));
  EXPECT_EQ(tray->Icons().size(), 1u);
  // The 16-pixel picture fills the 32-pixel window the tray gave; the panel shows around it.
  EXPECT_TRUE(Pump([&] { return ScreenColour(kOnIcon) == 0xFF0000; }, 10));
  EXPECT_EQ(ScreenColour({kTrayOrigin.X + 60, kTrayOrigin.Y + 16}),
            vcl::TStandInTray::kPanelColour);

  Press(kOnIcon, 1);
  ASSERT_TRUE(Pump([&] { return log.size() == 1; }, 10));
  Press(kOnIcon, 1);
  Press(kOnIcon, 2);
  Press(kOnIcon, 4);
  Press(kOnIcon, 7);
  ASSERT_TRUE(Pump([&] { return log.size() == 5; }, 10));
  EXPECT_EQ(log,
            (std::vector<std::string>{"click", "double", "middle", "scroll 1", "scroll 1 across"}));
}

TEST_F(TrayIconX11, ATrayThatComesLaterIsDockedInAndOneThatGoesIsTold) {
  if (!Ready()) return;
  icon_->SetVisible(true);
  EXPECT_FALSE(icon_->HostAvailable());
  EXPECT_EQ(hosts_, std::vector<bool>{false});

  auto tray = StartTray();
  ASSERT_TRUE(Pump([&] { return tray->Serve() && icon_->HostAvailable(); }, 10));
  tray.reset();
  ASSERT_TRUE(Pump([&] { return !icon_->HostAvailable(); }, 10));
  // The next tray takes the icon again.
  tray = StartTray();
  ASSERT_TRUE(Pump([&] { return tray->Serve() && icon_->HostAvailable(); }, 10));
  EXPECT_EQ(hosts_, (std::vector<bool>{false, true, false, true}));
  EXPECT_TRUE(Pump([&] { return ScreenColour(kOnIcon) == 0xFF0000; }, 10));
}

TEST_F(TrayIconX11, TheContextPressOpensThePopupMenuThereAndAHandlerMayFreeTheIcon) {
  if (!Ready()) return;
  const auto tray = StartTray();
  auto* menu = new vcl::TPopupMenu(form_);
  auto* item = new vcl::TMenuItem(menu);
  item->SetCaption(u"Restore");
  menu->Items()->Add(item);
  bool shown = false;
  // Closes the menu once its loop runs.
  std::function<void()> cancelOnceOpen = [&] {
    if (vcl::TMenuTracker* tracker = vcl::TMenuTracker::Active()) {
      shown = true;
      tracker->Cancel();
    } else {
      vcl::MainThreadQueue::Instance().Post(cancelOnceOpen);
    }
  };
  menu->OnPopup = [&](vcl::TObject*) { vcl::MainThreadQueue::Instance().Post(cancelOnceOpen); };
  icon_->SetPopupMenu(menu);
  icon_->SetVisible(true);
  ASSERT_TRUE(Pump([&] { return tray->Serve(); }, 10));
  Press(kOnIcon, 3);
  ASSERT_TRUE(Pump([&] { return shown; }, 10));
  EXPECT_EQ(menu->PopupPoint(), kOnIcon);

  icon_->OnClick = [&](vcl::TObject* sender) {
    delete sender;
    icon_ = nullptr;
  };
  Press(kOnIcon, 1);
  EXPECT_TRUE(Pump([&] { return icon_ == nullptr; }, 10));
}

TEST_F(TrayIconX11, MinimisingHidesTheMainFormOnlyWhileATrayShowsTheIcon) {
  if (!Ready()) return;
  vcl::TApplication& application = session_->ApplicationObject();
  vcl::TForm* main = nullptr;
  application.CreateForm(main);
  ASSERT_EQ(application.MainForm(), main);
  main->SetBounds(300, 200, 300, 200);
  main->Show();
  icon_->SetMinimizeToTray(true);
  icon_->SetVisible(true);
  // The minimised form is seen at idle moments; a ticking timer keeps each one short.
  vcl::TTimer ticking(nullptr);
  ticking.SetInterval(30);
  ticking.SetEnabled(true);
  const auto idleUntil = [&](const std::function<bool()>& done) {
    return Pump([&] {
      application.ProcessMessages();
      application.HandleMessage();
      return done();
    });
  };

  // No tray: minimised, the form stays within reach.
  main->SetWindowState(vcl::wsMinimized);
  int idles = 0;
  idleUntil([&] { return ++idles == 5; });
  EXPECT_TRUE(main->Visible());
  main->SetWindowState(vcl::wsNormal);

  auto tray = StartTray();
  ASSERT_TRUE(Pump([&] { return tray->Serve() && icon_->HostAvailable(); }, 10));
  main->SetWindowState(vcl::wsMinimized);
  ASSERT_TRUE(idleUntil([&] { return !main->Visible(); }));
  // A click on the icon brings it back.
  Press(kOnIcon, 1);
  ASSERT_TRUE(Pump([&] { return main->Visible(); }, 10));
  EXPECT_EQ(main->WindowState(), vcl::wsNormal);
  // Hidden again, it comes back when the tray goes.
  main->SetWindowState(vcl::wsMinimized);
  ASSERT_TRUE(idleUntil([&] { return !main->Visible(); }));
  tray.reset();
  ASSERT_TRUE(Pump([&] { return main->Visible(); }, 10));
  delete icon_;
  icon_ = nullptr;

  // An icon the main form owns goes with the form it hid.
  tray = StartTray();
  auto* owned = new TZKTTrayIcon(main);
  owned->SetMinimizeToTray(true);
  owned->SetVisible(true);
  ASSERT_TRUE(Pump([&] { return tray->Serve() && owned->HostAvailable(); }, 10));
  main->SetWindowState(vcl::wsMinimized);
  ASSERT_TRUE(idleUntil([&] { return !main->Visible(); }));
  delete main;
}

// With no bus and no window system's tray (the virtual screen).
class TrayIconWithoutHost : public vcl::testing::UiTest {
 protected:
  testing::TScopedEnvironment no_bus_{"DBUS_SESSION_BUS_ADDRESS", "disabled:"};
};

TEST_F(TrayIconWithoutHost, SaysSoAndMinimisingHidesNothing) {
  vcl::TForm* form = ShowForm(vcl::Rect(10, 10, 210, 110));
  TZKTTrayIcon icon(nullptr);
  std::vector<bool> hosts;
  icon.OnHostChange = [&](vcl::TObject*, bool available) { hosts.push_back(available); };
  icon.SetMinimizeToTray(true);
  icon.SetVisible(true);
  EXPECT_EQ(hosts, std::vector<bool>{false});
  form->SetWindowState(vcl::wsMinimized);
  Pump();
  vcl::Application->HandleMessage();
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(vcl::Application->MainForm(), form);
  // A balloon still reaches the user, and goes with the icon.
  icon.ShowBalloonHint(u"Backup", u"The backup is complete", bkInfo, 2000);
}

}  // namespace
}  // namespace zkt
