/*
 * Checks how windows are placed on screen. KeepInside moves a point so that a window of the given
 * size stays within a monitor's own rectangle, not just within its size. PlaceInRect picks one of
 * nine grid positions in a rectangle. The fixture runs real forms in a headless session, with a
 * virtual clock installed for each test's lifetime.
 */
#include <gtest/gtest.h>

#include "core/zkt_placement.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/os/clock.h"

namespace zkt {
namespace {

using vcl::Rect;
using vcl::TPoint;

TEST(KeepInside, ClampsToTheMonitorsRectangleNotJustItsSize) {
  // The monitor spans x 1280..2560 and y 0..1024, so a 400 x 400 window can go no further right
  // than 2160 and no lower than 624.
  const TRect second_monitor = Rect(1280, 0, 2560, 1024);  // right of the first
  struct Case {
    TPoint at;
    TPoint expected;
  };
  const Case cases[] = {
      {{1300, 10}, {1300, 10}},    // inside
      {{100, 10}, {1280, 10}},     // left of the monitor: pulled onto it
      {{2500, 10}, {2160, 10}},    // past the right edge
      {{1400, 900}, {1400, 624}},  // past the bottom
      {{1400, -50}, {1400, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeepInside(c.at, 400, 400, second_monitor), c.expected) << c.at.X << "," << c.at.Y;
  }
  // A window larger than the monitor ends up at the monitor's top-left corner.
  EXPECT_EQ(KeepInside({50, 50}, 2000, 2000, second_monitor), (TPoint{1280, 0}));
}

TEST(PlaceInRect, NinePositions) {
  // Free space is 81 x 161. Columns sit at 10, 10 + 81 div 2 = 50 and 10 + 81 = 91; rows at 20,
  // 100 and 181. Positions 0 and 1 both give top-left, and positions outside 0..9 give (0, 0).
  const TRect r = Rect(10, 20, 111, 221);  // 101 x 201, window 20 x 40: free 81 x 161
  struct Case {
    int position;
    TPoint expected;
  };
  const Case cases[] = {{0, {10, 20}},  {1, {10, 20}},  {2, {50, 20}},  {3, {91, 20}},
                        {4, {10, 100}}, {5, {50, 100}}, {6, {91, 100}}, {7, {10, 181}},
                        {8, {50, 181}}, {9, {91, 181}}, {10, {0, 0}},   {-1, {0, 0}}};
  for (const auto& c : cases)
    EXPECT_EQ(PlaceInRect(r, 20, 40, c.position), c.expected) << c.position;
}

class PlacementTest : public ::testing::Test {
 protected:
  vcl::VirtualClock clock_;
  // Declared after clock_ because it holds it, so it is built after the clock and destroyed before
  // it.
  vcl::ScopedClock scoped_clock_{clock_};
  vcl::THeadlessSession session_;
};

TEST_F(PlacementTest, FormsAreCentredAndKeptOnTheScreen) {
  auto* owner = new vcl::TForm(vcl::Application);
  owner->SetBounds(1000, 100, 200, 100);
  auto* form = new vcl::TForm(vcl::Application);
  form->SetBounds(0, 0, 400, 300);
  EXPECT_EQ(CenterFormOver(owner, form, false), vcl::mrNone);
  EXPECT_EQ(form->BoundsRect(), vcl::Bounds(880, 0, 400, 300));  // 900 pulled in, -50 up to 0
  CenterFormOnMonitor(form);
  // (1280 - 400) div 2 = 440 and (1024 - 300) div 2 = 362 on a 1280 x 1024 screen.
  EXPECT_EQ(form->BoundsRect(), vcl::Bounds(440, 362, 400, 300));
  PositionWindowOnMonitor(form, 1);  // (1024 - 300) div 3 = 241
  EXPECT_EQ(form->BoundsRect(), vcl::Bounds(440, 241, 400, 300));
  PositionWindowInRect(form, Rect(1000, 900, 1200, 1000), 9);
  // The free space here is negative (200 - 400 and 100 - 300), so position 9 puts the window 200
  // left of and 200 above the rectangle.
  EXPECT_EQ(form->BoundsRect(), vcl::Bounds(800, 700, 400, 300));  // bottom-right, overhanging
  EXPECT_EQ(AreaRect(0), Rect(0, 0, 1280, 1024));
  EXPECT_EQ(AreaRect(3), Rect(0, 0, 1280, 1024));  // no active form
}

}  // namespace
}  // namespace zkt
