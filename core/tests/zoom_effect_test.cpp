/*
 * Tests the zoom effect. The pure step functions move a rectangle in 40 frames from the cursor to
 * a target. ZoomRectEffect draws those frames on a top-level overlay window on the headless window
 * system and waits the dialog effect delay between frames.
 */
#include "core/zkt_zoom_effect.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/tests/core_test_support.h"
#include "core/zkt_application.h"
#include "platform/ui/form.h"
#include "platform/ui/window_system.h"

namespace zkt {
namespace {

using vcl::Rect;
using vcl::TRect;

TEST(ZoomRectSteps, FortyFramesFromTheCursorToTheTarget) {
  const std::vector<TRect> steps = ZoomRectSteps({0, 0}, Rect(40, 80, 440, 480));
  ASSERT_EQ(steps.size(), 40u);
  // With the cursor at the origin, step k is the target scaled by k/40; step 1 is 40/40, 80/40,
  // 440/40 and 480/40, that is 1, 2, 11 and 12.
  EXPECT_EQ(steps[0], Rect(1, 2, 11, 12));
  EXPECT_EQ(steps[19], Rect(20, 40, 220, 240));
  EXPECT_EQ(steps.back(), Rect(40, 80, 440, 480));
}

TEST(ZoomRectSteps, TheTwoStageWayPassesASmallFrameHalfwayDown) {
  const std::vector<TRect> steps = ZoomRectStepsEx({100, 100}, Rect(300, 200, 500, 400));
  ASSERT_EQ(steps.size(), 40u);
  EXPECT_EQ(steps[19], vcl::Bounds(200, 250, 10, 20));
  EXPECT_EQ(steps.back(), Rect(300, 200, 500, 400));
}

class ZoomEffectTest : public testing::HeadlessClockTest {
 protected:
  TZKTApplicationScope application_;
};

TEST_F(ZoomEffectTest, AnimatesOnAnOverlayOneStepPerDelayAndLeavesNothingBehind) {
  vcl::TForm form(nullptr);
  form.SetBorderStyle(vcl::bsNone);
  form.SetBounds(300, 200, 200, 100);
  form.Show();
  vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
  system.SetCursorPos({100, 100});
  ZKTApplication->SetDlgEffectDelay(5);
  const size_t windows_before = system.TopLevels().size();

  std::vector<TRect> overlay_frames;
  // Each wait records the front top-level window when it is visible and belongs to no control,
  // then advances the clock by the wait's timeout.
  session_.Backend().OnWait = [&](int timeout) {
    const vcl::TWindow* top = system.TopLevels().front();
    if (top->Visible() && top->Control() == nullptr) overlay_frames.push_back(top->Bounds());
    clock_.Advance(static_cast<uint32_t>(timeout));
  };
  const uint32_t start = clock_.TickCount();
  ZoomRectEffect(&form);

  ASSERT_EQ(overlay_frames.size(), 40u);
  // The last frame matches the form's bounds: 200 by 100 at 300, 200.
  EXPECT_EQ(overlay_frames.back(), Rect(300, 200, 500, 300));
  // Forty delays of 5 ms take at least 200 ms; the upper bound allows up to 7 ms per frame.
  EXPECT_GE(clock_.TickCount() - start, 40u * 5u);
  EXPECT_LE(clock_.TickCount() - start, 40u * 7u);
  // The overlay window is gone again afterwards.
  EXPECT_EQ(system.TopLevels().size(), windows_before);
}

}  // namespace
}  // namespace zkt
