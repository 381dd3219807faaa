// The stop watch on the virtual clock: the time shown in a control, stopping twice, starting
// again while running, controls without a caption and thousands separators.

#include <gtest/gtest.h>

#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "platform/os/format_settings.h"
#include "platform/os/tests/format_fixtures.h"
#include "platform/ui/screen.h"
#include "platform/ui/tests/ui_test_support.h"
#include "system/zkt_stop_watch.h"

namespace zkt {
namespace {

using vcl::String;

// A control whose published Caption is a property object, not a text.
class TObjectCaptionControl : public vcl::TGraphicControl {
  VCL_DECLARE_CLASS(TObjectCaptionControl)
 public:
  using TGraphicControl::TGraphicControl;
  // Hands out a mutable pointer from a const getter so the publish table can expose caption_ as an
  // object-valued "Caption" property; with no text Caption to write, the stop watch leaves the
  // control's caption empty in the third test.
  vcl::TPersistent* CaptionObject() const { return const_cast<vcl::TFont*>(&caption_); }

 private:
  vcl::TFont caption_;
};
VCL_IMPLEMENT_CLASS(TObjectCaptionControl, TGraphicControl)
VCL_PUBLISH(TObjectCaptionControl, p) {
  // Publishes Caption as an object rather than a string; this is what makes the stop watch only
  // disable and enable this control.
  p.Object(u"Caption", &TObjectCaptionControl::CaptionObject);
}

class StopWatchTest : public vcl::testing::UiTest {
 protected:
  // Each test starts with a shown 200 by 100 form and a label captioned "idle" attached to the
  // watch, so any "Time: " caption proves the watch wrote it.
  StopWatchTest() {
    form_ = ShowForm(vcl::Rect(0, 0, 200, 100));
    label_ = new vcl::TGraphicControl(form_);
    label_->SetParent(form_);
    label_->SetCaption(u"idle");
    watch_.SetControl(label_);
  }
  // Advances the virtual clock instead of sleeping, so elapsed times are exact: Wait(1500) makes
  // Stop return 1.5 seconds.
  void Wait(uint32_t ms) { clock_.Advance(ms); }

  vcl::TForm* form_ = nullptr;
  vcl::TGraphicControl* label_ = nullptr;
  TZKTStopWatch watch_{nullptr};
};

TEST_F(StopWatchTest, ShowsTheTimeInItsControlAndEnablesItAgain) {
  watch_.SetSuffix(u" s");
  watch_.SetWaitCursor(true);
  watch_.Start();
  EXPECT_TRUE(watch_.Active());
  EXPECT_EQ(label_->Caption(), u"Time: ");
  EXPECT_FALSE(label_->Enabled());
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crHourGlass);
  Wait(1500);
  EXPECT_DOUBLE_EQ(watch_.Stop(), 1.5);
  // Two decimals plus the suffix: 1.5 seconds shows as "1.50" and becomes "Time: 1.50 s".
  EXPECT_EQ(label_->Caption(), u"Time: 1.50 s");
  EXPECT_TRUE(label_->Enabled());
  EXPECT_EQ(vcl::Screen->Cursor(), vcl::crDefault);

  Wait(700);
  // A second Stop returns 0 and keeps Result and the caption from the first run; the 700 ms after
  // it are not counted.
  EXPECT_EQ(watch_.Stop(), 0);
  EXPECT_EQ(watch_.Result(), 1.5);
  EXPECT_EQ(label_->Caption(), u"Time: 1.50 s");
}

TEST_F(StopWatchTest, StartingWhileRunningClosesTheFirstRun) {
  watch_.SetActive(true);
  Wait(250);
  watch_.Start();
  // Starting again resets Result and the caption, so the 250 ms of the first run are not added to
  // the second.
  EXPECT_EQ(watch_.Result(), 0);
  EXPECT_EQ(label_->Caption(), u"Time: ");
  Wait(125);
  watch_.SetActive(false);
  EXPECT_DOUBLE_EQ(watch_.Result(), 0.125);
  // 125 ms is 0.125 seconds, which two digits round to 0.13; no suffix was set in this test.
  EXPECT_EQ(label_->Caption(), u"Time: 0.13");
}

TEST_F(StopWatchTest, AControlWithoutACaptionIsOnlyDisabledAndEnabled) {
  auto* plain = new TObjectCaptionControl(form_);
  plain->SetParent(form_);
  watch_.SetControl(plain);
  watch_.Start();
  EXPECT_EQ(plain->Caption(), u"");
  EXPECT_FALSE(plain->Enabled());
  Wait(10);
  watch_.Stop();
  EXPECT_TRUE(plain->Enabled());
  delete plain;
  // Freeing the control clears the watch's pointer, so the Start and Stop after it must not touch
  // the freed control.
  EXPECT_EQ(watch_.Control(), nullptr);
  watch_.Start();
  watch_.Stop();
}

TEST_F(StopWatchTest, LongRunsGroupThousandsAfterTheLocale) {
  watch_.SetDigits(1);
  watch_.Start();
  // 1,234,560,000 microseconds is 1234.56 seconds; with one digit it rounds to 1234.6 and the
  // default settings group it as "1,234.6".
  clock_.AdvanceMicroseconds(1'234'560'000);
  watch_.Stop();
  EXPECT_EQ(watch_.TimeString(), u"1,234.6");
  // German-style settings swap both separators, so the same time reads "1.234,6"; DisplayCaption
  // uses the settings in force when it is called.
  vcl::ScopedFormatSettings german(vcl::testing::GermanStyleSettings());
  EXPECT_EQ(watch_.DisplayCaption(), u"Time: 1.234,6");
}

}  // namespace
}  // namespace zkt
