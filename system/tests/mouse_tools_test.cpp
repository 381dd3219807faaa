// The mouse positioner and the mouse fencer on the headless display, whose pointer they warp
// and confine, driven by injected input on the virtual clock.

#include <gtest/gtest.h>

#include "controls/zkt_button.h"
#include "platform/ui/tests/ui_test_support.h"
#include "system/zkt_mouse_fencer.h"
#include "system/zkt_mouse_positioner.h"

namespace zkt {
namespace {

using vcl::TPoint;

// A form at (100, 100) sized 200 x 150, with a default button at (20, 30) sized 60 x 20 in
// it, and a second form to take the activation away.
class MouseToolsTest : public vcl::testing::UiTest {
 protected:
  MouseToolsTest() {
    Input().MouseMove(5, 5);
    other_ = ShowForm(vcl::Rect(600, 600, 700, 700));
    form_ = ShowForm(vcl::Rect(100, 100, 300, 250));
    form_->Hide();
    button_ = new TZKTButton(form_);
    button_->SetParent(form_);
    button_->SetBounds(20, 30, 60, 20);
    button_->SetDefault(true);
    Pump();
  }

  void ShowMain() {
    form_->Show();
    form_->SetFocus();
    Pump();
  }
  void Activate(vcl::TForm* form) {
    form->SetFocus();
    Pump();
  }
  TPoint Pointer() { return Input().Position(); }

  vcl::TForm* form_ = nullptr;
  vcl::TForm* other_ = nullptr;
  TZKTButton* button_ = nullptr;
};

TEST_F(MouseToolsTest, ThePositionerPutsThePointerOnTheDefaultButtonByMode) {
  const TPoint centre{100 + 20 + 30, 100 + 30 + 10};
  struct Case {
    TZKTMousePositionMode Mode;
    bool AgainAtReactivation;
  };
  for (const Case c : {Case{mpFirstShow, false}, Case{mpEachActivation, true}}) {
    auto* positioner = new TZKTMousePositioner(form_);
    positioner->SetMode(c.Mode);
    ShowMain();
    EXPECT_EQ(Pointer(), centre);
    EXPECT_EQ(vcl::TWindowSystem::Current().CursorPos(), centre);  // the move was posted
    Activate(other_);
    Input().MouseMove(400, 400);
    Activate(form_);
    EXPECT_EQ(Pointer(), (c.AgainAtReactivation ? centre : TPoint{400, 400})) << c.Mode;
    form_->Hide();
    delete positioner;
  }
}

TEST_F(MouseToolsTest, ThePositionerGlidesOnTheClockAndPutsThePointerBackOnClosing) {
  auto* target = new TZKTButton(form_);
  target->SetParent(form_);
  target->SetBounds(100, 50, 40, 40);  // centre (220, 170)
  TZKTMousePositioner positioner(form_);
  positioner.SetControl(target);
  positioner.SetAnimate(true);
  positioner.SetAnimationTime(100);
  positioner.SetRestoreOnClose(true);
  Input().MouseMove(20, 10);
  Pump();
  ShowMain();
  EXPECT_TRUE(positioner.Gliding());
  EXPECT_EQ(Pointer(), (TPoint{20, 10}));
  clock_.Advance(50);
  Pump();
  EXPECT_EQ(Pointer(), (TPoint{120, 90}));  // half way
  clock_.Advance(60);
  Pump();
  EXPECT_EQ(Pointer(), (TPoint{220, 170}));
  EXPECT_FALSE(positioner.Gliding());

  form_->Hide();
  Pump();
  EXPECT_EQ(Pointer(), (TPoint{20, 10}));
  // A freed control leaves the default button as the target.
  delete target;
  EXPECT_EQ(positioner.TargetPoint(), std::nullopt);  // the form is hidden
  ShowMain();
  EXPECT_EQ(positioner.TargetPoint(), (TPoint{150, 140}));
}

TEST_F(MouseToolsTest, TheFenceHoldsThePointerWhileTheFormIsActive) {
  TZKTMouseFencer fencer(form_);
  fencer.SetControl(button_);  // screen (120, 130) to (180, 150)
  std::vector<std::string> log;
  fencer.OnRelease = [&](vcl::TObject*) { log.push_back("release"); };
  ShowMain();
  ASSERT_TRUE(fencer.Fenced());
  EXPECT_EQ(Pointer(), (TPoint{120, 130}));  // pulled in from (5, 5)
  const struct {
    TPoint To, Held;
  } moves[] = {{{150, 140}, {150, 140}}, {{500, 140}, {179, 140}}, {{0, 900}, {120, 149}}};
  for (const auto& m : moves) {
    Input().MouseMove(m.To.X, m.To.Y);
    Pump();
    EXPECT_EQ(Pointer(), m.Held);
    EXPECT_EQ(vcl::TWindowSystem::Current().CursorPos(), m.Held);
  }

  Activate(other_);  // deactivation lets go
  EXPECT_FALSE(fencer.Fenced());
  EXPECT_EQ(log, std::vector<std::string>{"release"});
  Input().MouseMove(500, 500);
  EXPECT_EQ(Pointer(), (TPoint{500, 500}));

  fencer.SetControl(nullptr);
  fencer.SetFenceRect(vcl::Rect(10, 10, 50, 50));  // screen (110, 110) to (150, 150)
  Activate(form_);
  EXPECT_EQ(Pointer(), (TPoint{149, 149}));
  Input().Key(vcl::VK_ESCAPE);  // Escape lets go
  Pump();
  EXPECT_FALSE(fencer.Fenced());
  EXPECT_EQ(log.size(), 2u);
  Input().MouseMove(500, 500);
  EXPECT_EQ(Pointer(), (TPoint{500, 500}));
}

TEST_F(MouseToolsTest, AFencerFreedByItsReleaseHandlerLetsThePointerGo) {
  auto* fencer = new TZKTMouseFencer(form_);
  fencer->OnRelease = [&fencer](vcl::TObject*) {
    delete fencer;
    fencer = nullptr;
  };
  ShowMain();
  Input().Key(vcl::VK_ESCAPE);
  Pump();
  EXPECT_EQ(fencer, nullptr);
  Input().MouseMove(900, 900);
  EXPECT_EQ(Pointer(), (TPoint{900, 900}));
  Activate(other_);
  Activate(form_);
}

}  // namespace
}  // namespace zkt
