// Panoshow on a private X server, driven by real pointer input through the server: the Demos
// button, then each section's button and its first item. After each item what the server shows
// of the bar and the page equals what the same clicks draw on the virtual screen in this process,
// on 24-bit, 16-bit and 30-bit screens alike (each channel as far as its bits go).

#include <gtest/gtest.h>

#include <string>

#include "catalog/demo_table.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_button_bar_sections.h"
#include "controls/zkt_header.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_speed_button.h"
#include "forms/zkt_form_display.h"
#include "shell/control_center.h"
#include "shell/tests/xvfb_twin.h"
#include "testing/required_tool.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace panoshow {
namespace {

using vcl::TPoint;

// The screen's depth.
class XvfbClickThroughTest : public ::testing::TestWithParam<int> {
 protected:
  template <typename Test>
  static TPoint FindScreenPoint(vcl::TControl& control, Test test) {
    for (int y = 1; y < control.Height() - 1; ++y)
      if (test(TPoint{control.Width() / 2, y}))
        return control.ClientToScreen({control.Width() / 2, y});
    return {-1, -1};
  }
};

TEST_P(XvfbClickThroughTest, EachSectionsFirstItemLooksTheSameOnTheXServer) {
  ZKT_REQUIRE_XVFB();
  TPanoshowTwin twin(GetParam());
  ASSERT_TRUE(twin.Started());
  TfrmControlCenter& center = twin.Center();

  zkt::TZKTSpeedButton& demos = *center.btnView;
  twin.Click(demos.ClientToScreen({demos.Width() / 2, demos.Height() / 2}));
  zkt::TZKTButtonBar& bar = *center.buttonbar;
  const auto sections = BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
    SCOPED_TRACE(ItemPath(s, 0));
    if (bar.Open() != s) {
      const TPoint button =
          FindScreenPoint(bar, [&](TPoint p) { return bar.SectionButtonAt(p) == s; });
      ASSERT_GE(button.X, 0);
      twin.Click(button);
      ASSERT_EQ(bar.Open(), s);
    }
    const TPoint item = FindScreenPoint(bar, [&](TPoint p) {
      const vcl::TRect area = bar.OpenSection()->ClientRect();
      return bar.ItemAt(p) == 0 && p.Y >= area.Top + 6 && p.Y < area.Bottom - 6;
    });
    ASSERT_GE(item.X, 0);
    twin.Click(item);
    twin.RestPointer();
    if (LookUpTarget(s, sections[s].Items[0]).What == TDemoTarget::Kind::Form) {
      ASSERT_EQ(center.info->Caption(), sections[s].Items[0].Caption);
    }
    // The bar, the header and the hosted page.
    zkt::TZKTFormDisplay& display_area = *center.FormDisplay;
    const TPoint top_left = center.ZKTHeader->ClientToScreen({0, 0});
    const TPoint bottom_right =
        display_area.ClientToScreen({display_area.Width(), display_area.Height()});
    const vcl::TRect area =
        vcl::Rect(bar.ClientToScreen({0, 0}).X, top_left.Y, bottom_right.X, bottom_right.Y);
    std::string first;
    EXPECT_TRUE(twin.SameOnScreen(area, first)) << "first difference " << first;
  }
  // Ends cleanly: the Exit button closes the program.
  zkt::TZKTSpeedButton& exit = *center.TopButton(999);
  const TPoint at = exit.ClientToScreen({exit.Width() / 2, exit.Height() / 2});
  Display* display = twin.Server();
  XTestFakeMotionEvent(display, -1, at.X, at.Y, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
  ASSERT_TRUE(twin.Program().WaitFor(60000)) << "Exit did not end panoshow";
  EXPECT_EQ(twin.Program().ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Depths, XvfbClickThroughTest, ::testing::Values(24, 16, 30));

}  // namespace
}  // namespace panoshow
