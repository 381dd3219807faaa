// The application control: one per program, settings that are the application's, events told
// when the application's state changes and chained before the application's own handlers, and
// handlers that free the control.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/graphics/bitmap.h"
#include "platform/ui/frame/window_frame.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"
#include "system/zkt_application_ctrl.h"

namespace zkt {
namespace {

using vcl::Application;

// Returns the raw pointer of the icon a window's frame shows, or nullptr when the frame has none.
const vcl::TBitmap* FrameIcon(vcl::HWND window) {
  return vcl::WindowIcon(window).get();
}

class ApplicationCtrlTest : public vcl::testing::UiTest {
 protected:
  // One idle moment of the loop.
  void Idle() {
    // Pump and then one HandleMessage make one idle moment. In each one the control reports
    // pending state changes and calls OnIdle.
    Pump();
    Application->HandleMessage();
  }
  std::vector<std::string> log_;
  // Points the event at a handler that appends the name to log_, so a test can compare the order
  // in which events fire.
  void Log(vcl::TNotifyEvent& event, const std::string& name) {
    event = [this, name](vcl::TObject*) { log_.push_back(name); };
  }
};

TEST_F(ApplicationCtrlTest, ASecondControlIsRefused) {
  // Only one control may exist at a time. Making a second one throws EComponentError with
  // kSecondApplicationCtrlText.
  TZKTApplicationCtrl first(nullptr);
  try {
    TZKTApplicationCtrl second(nullptr);
    FAIL() << "a second control was made";
  } catch (const vcl::EComponentError& e) {
    EXPECT_EQ(e.Message(), kSecondApplicationCtrlText);
  }
  // A refused control does not take the first one's place, so a further attempt still throws.
  EXPECT_THROW(TZKTApplicationCtrl(nullptr), vcl::EComponentError);  // the first keeps its place
}

TEST_F(ApplicationCtrlTest, OnceTheFirstIsGoneAnotherMayCome) {
  { TZKTApplicationCtrl first(nullptr); }
  EXPECT_NO_THROW(TZKTApplicationCtrl(nullptr));
}

TEST_F(ApplicationCtrlTest, SettingsAreTheApplications) {
  // Each setter writes straight through to the matching property of Application.
  TZKTApplicationCtrl ctrl(nullptr);
  ctrl.SetTitle(u"Panoshow tools");
  ctrl.SetHintColor(vcl::clYellow);
  ctrl.SetHintPause(900);
  ctrl.SetHintShortPause(20);
  ctrl.SetHintHidePause(6000);
  ctrl.SetShowHint(false);
  EXPECT_EQ(Application->Title(), u"Panoshow tools");
  EXPECT_EQ(Application->HintColor(), vcl::clYellow);
  EXPECT_EQ(Application->HintPause(), 900);
  EXPECT_EQ(Application->HintShortPause(), 20);
  EXPECT_EQ(Application->HintHidePause(), 6000);
  EXPECT_FALSE(Application->ShowHint());
}

TEST_F(ApplicationCtrlTest, TheIconGoesToEveryFormWithoutItsOwnAndBackWithTheControl) {
  vcl::TForm* shown = ShowForm(vcl::Rect(10, 10, 210, 110));
  vcl::TForm* own = ShowForm(vcl::Rect(10, 200, 210, 300));
  const auto ownPicture = std::make_shared<vcl::TBitmap>(8, 8);
  // This form has an icon of its own, which the control must leave alone both when it is set and
  // when the control goes.
  vcl::SetWindowIcon(own->Handle(), ownPicture);
  vcl::TBitmap picture(16, 16);
  auto* ctrl = new TZKTApplicationCtrl(nullptr);
  ctrl->SetIcon(&picture);
  ASSERT_NE(ctrl->Icon(), nullptr);
  EXPECT_EQ(ctrl->Icon()->Width(), 16);
  EXPECT_EQ(FrameIcon(shown->Handle()), ctrl->Icon());
  EXPECT_EQ(FrameIcon(own->Handle()), ownPicture.get());
  // A form shown later has it at once, also one that made its window anew while another form
  // was active.
  vcl::TForm* later = ShowForm(vcl::Rect(300, 10, 500, 110));
  // Changing the border style makes the form create its window anew. The assertion checks that
  // this happens while another form is active, so the icon must reach recreated windows too.
  shown->SetBorderStyle(vcl::bsDialog);
  ASSERT_NE(shown->Handle(), vcl::TWindowSystem::Current().ActiveWindow());
  EXPECT_EQ(FrameIcon(later->Handle()), ctrl->Icon());
  EXPECT_EQ(FrameIcon(shown->Handle()), ctrl->Icon());
  // Deleting the control removes its icon from forms that had none and leaves the form's own icon
  // in place.
  delete ctrl;
  EXPECT_EQ(FrameIcon(shown->Handle()), nullptr);
  EXPECT_EQ(FrameIcon(own->Handle()), ownPicture.get());
}

TEST_F(ApplicationCtrlTest, StateChangesAreToldAtTheNextIdleMoment) {
  vcl::TForm* form = ShowForm(vcl::Rect(10, 10, 210, 110));
  TZKTApplicationCtrl ctrl(nullptr);
  Log(ctrl.OnActivate, "activate");
  Log(ctrl.OnDeactivate, "deactivate");
  Log(ctrl.OnMinimize, "minimize");
  Log(ctrl.OnRestore, "restore");
  int idles = 0;
  // The control passes itself as sender, and done is already true when the handler runs.
  ctrl.OnIdle = [&](vcl::TObject* sender, bool& done) {
    EXPECT_EQ(sender, &ctrl);
    EXPECT_TRUE(done);
    ++idles;
  };
  // The first idle reports nothing, because nothing has changed since the control was made.
  Idle();
  EXPECT_TRUE(log_.empty());  // nothing changed since the control came
  vcl::TWindowSystem::Current().SetActiveWindow(0);
  Idle();
  vcl::TWindowSystem::Current().SetActiveWindow(form->Handle());
  Idle();
  // Minimising logs deactivate before minimize.
  form->SetWindowState(vcl::wsMinimized);
  Idle();
  form->SetWindowState(vcl::wsNormal);
  Idle();
  // The second idle after restoring adds no event.
  Idle();
  // Minimising the main form also takes the activation away.
  EXPECT_EQ(log_, (std::vector<std::string>{"deactivate", "activate", "deactivate", "minimize",
                                            "restore"}));
  // Six Idle calls give one OnIdle each, whether or not a state change was reported.
  EXPECT_EQ(idles, 6);
}

TEST_F(ApplicationCtrlTest, HandlersRunBeforeTheApplicationsOwn) {
  std::vector<std::string> order;
  Application->OnIdle = [&](vcl::TObject*, bool&) { order.push_back("application idle"); };
  Application->OnException = [&](vcl::TObject*, const std::exception&) {
    order.push_back("application exception");
  };
  {
    TZKTApplicationCtrl ctrl(nullptr);
    ctrl.OnIdle = [&](vcl::TObject*, bool&) { order.push_back("control idle"); };
    ctrl.OnException = [&](vcl::TObject*, const std::exception& e) {
      order.push_back(std::string("control exception: ") + e.what());
    };
    // In one idle moment the control's handler runs before the application's.
    Idle();
    try {
      throw std::runtime_error("disk full");
    } catch (...) {
      // HandleException is called while the exception is in flight. The control's handler gets the
      // exception's text first, then the application's handler runs.
      Application->HandleException(nullptr);
    }
  }
  // A freed control falls silent; the application's handlers stay.
  Idle();
  EXPECT_EQ(order, (std::vector<std::string>{"control idle", "application idle",
                                             "control exception: disk full",
                                             "application exception", "application idle"}));
  // The handlers are reset so that later tests do not call lambdas that capture the destroyed
  // order vector.
  Application->OnIdle = nullptr;
  Application->OnException = nullptr;
}

TEST_F(ApplicationCtrlTest, ExceptionsAreShownWithoutAnyHandler) {
  const auto raise = [] {
    try {
      throw std::runtime_error("disk full");
    } catch (...) {
      Application->HandleException(nullptr);
    }
  };
  // The title becomes the prefix of the text written to stderr when no exception handler is set.
  Application->SetTitle(u"Notes");
  {
    TZKTApplicationCtrl ctrl(nullptr);
    ::testing::internal::CaptureStderr();
    raise();
    // With no OnException handler set, the exception is written to stderr as the title, a colon
    // and the message.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Notes: disk full\n");
  }
  ::testing::internal::CaptureStderr();
  raise();  // the control is gone
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Notes: disk full\n");
  Application->OnException = nullptr;
  Application->OnIdle = nullptr;
}

TEST_F(ApplicationCtrlTest, AHandlerMayFreeTheControl) {
  vcl::TForm* form = ShowForm(vcl::Rect(10, 10, 210, 110));
  auto* ctrl = new TZKTApplicationCtrl(nullptr);
  int idles = 0;
  ctrl->OnIdle = [&](vcl::TObject*, bool&) { ++idles; };
  // OnMinimize frees the control. OnRestore must then never run, and the freed control must stop
  // calling OnIdle.
  ctrl->OnMinimize = [](vcl::TObject* sender) { delete sender; };
  ctrl->OnRestore = [](vcl::TObject*) { FAIL() << "told after it was freed"; };
  // The first idle takes in whatever state the control notices at the start, so counting begins
  // after it.
  Idle();  // the control settles
  idles = 0;
  form->SetWindowState(vcl::wsMinimized);
  Idle();
  form->SetWindowState(vcl::wsNormal);
  Idle();
  // Zero shows that the state change is reported before OnIdle in the same idle moment, and a
  // control freed meanwhile skips its OnIdle.
  EXPECT_EQ(idles, 0);
  // A control freed by its own handler frees its place too.
  EXPECT_NO_THROW(TZKTApplicationCtrl(nullptr));  // its place is free again
}

}  // namespace
}  // namespace zkt
