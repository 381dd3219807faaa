// The mask edit demo, driven by real clicks and keys: its showcase, typing into the telephone
// mask, switching the field's type and stepping a date field.

#include <gtest/gtest.h>

#include "controls/zkt_mask_edit.h"
#include "demos/demo_registry.h"
#include "demos/edit/mask_edit_demo.h"
#include "demos/tests/demo_test_support.h"
#include "platform/os/date_time.h"

namespace panoshow::testing {
namespace {

using vcl::String;

class MaskEditDemoTest : public DemoTest {
 protected:
  MaskEditDemoTest() {
    page_ = Show<TfrmTZKTMaskEdit>();
    demo_ = Find<zkt::TZKTMaskEdit>(*page_, u"demo");
  }
  void Type(const String& text) {
    session_.Input().CommitText(text);
    Pump();
  }
  void Key(uint16_t key) {
    session_.Input().Key(key);
    Pump();
  }
  void FocusDemo() {
    Click(*demo_, {4, demo_->Height() / 2});
    demo_->SetSelection(1, 0);
    Pump();
  }

  TfrmTZKTMaskEdit* page_ = nullptr;
  zkt::TZKTMaskEdit* demo_ = nullptr;
};

TEST_F(MaskEditDemoTest, IsARealDemoWithItsShowcase) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTMaskEdit"));
  int samples = 0;
  for (int i = 0; i < page_->ComponentCount(); ++i)
    if (auto* edit = dynamic_cast<zkt::TZKTMaskEdit*>(page_->Components(i));
        edit && edit->Parent() == Find<vcl::TWinControl>(*page_, u"showcase"))
      ++samples;
  EXPECT_EQ(samples, 12);
}

TEST_F(MaskEditDemoTest, TheTelephoneMaskTakesDigitsOnly) {
  EXPECT_EQ(demo_->Text(), u"(___) ___-____");
  FocusDemo();
  Type(u"0a30 12");
  EXPECT_EQ(demo_->Text(), u"(030) 12_-____");
  EXPECT_EQ(Caption(*page_, u"value"), u"Digits typed: 03012");
}

TEST_F(MaskEditDemoTest, TheTypeChangesAndADateFieldSteps) {
  ClickItem(*page_, u"kind", 2);  // base 16
  FocusDemo();
  Type(u"ff");
  EXPECT_EQ(demo_->Text(), u"FF");
  EXPECT_EQ(Caption(*page_, u"value"), u"As a whole number: 255");
  ClickItem(*page_, u"kind", 5);  // date
  demo_->SetAsDate(vcl::EncodeDate(2026, 1, 31));
  FocusDemo();
  Key(vcl::VK_UP);  // the first field of the day-month-year or month-day-year order
  EXPECT_NE(demo_->GetAsDate(), vcl::EncodeDate(2026, 1, 31));
  EXPECT_NE(Caption(*page_, u"value").find(u"As a date-time serial"), String::npos);
}

}  // namespace
}  // namespace panoshow::testing
