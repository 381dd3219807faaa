// The scroll bar and the track bar on a private X server, driven by real pointer events: a
// press held on the track pages, and a release outside the window stops the paging.

#include <gtest/gtest.h>

#include "controls/zkt_scroll_bar.h"
#include "controls/zkt_track_bar.h"
#include "core/zkt_application.h"

// Brings in Xlib, whose macros (None, Bool, Status …) clash with names in other headers: last.
#include "testing/x11_form_test.h"

namespace zkt {
namespace {

using vcl::TPoint;

class BarsOnX11 : public vcl::TX11FormTest<TZKTApplicationScope> {
 protected:
  void SetUp() override {
    TX11FormTest::SetUp();
    if (!Ready()) return;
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
    ASSERT_TRUE(Pump([&] { return Surface() != 0; }));
  }

  // Holds a press at p of control until it pages, releases it far outside the form, and
  // answers whether the paging stopped there.
  template <typename Bar>
  void ReleaseOutsideStopsPaging(Bar* bar, TPoint p) {
    MovePointerTo(bar->ClientToScreen(p));
    ButtonDown();
    ASSERT_TRUE(Pump([&] { return bar->Paging() && bar->Position() > 0; }));
    MovePointerTo({5, 590});
    ButtonUp();
    ASSERT_TRUE(Pump([&] { return !bar->Paging(); }));
    const int at = bar->Position();
    Pump([] { return false; }, 1);
    EXPECT_EQ(bar->Position(), at);
  }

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
