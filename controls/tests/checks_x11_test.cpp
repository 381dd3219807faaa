// The check box and the radio group on a private X server, driven by real pointer and key
// events: a click checks, the space bar toggles, arrow keys move the group's choice.

#include <gtest/gtest.h>

#include "controls/zkt_check_box.h"
#include "controls/zkt_radio_group.h"
#include "core/zkt_application.h"
#include "platform/base/strings.h"

// Brings in Xlib, whose macros (None, Bool, Status …) clash with names in other headers: last.
#include "testing/x11_form_test.h"

#include <X11/keysym.h>

namespace zkt {
namespace {

using vcl::TPoint;

class ChecksOnX11 : public vcl::TX11FormTest<TZKTApplicationScope> {
 protected:
  void SetUp() override {
    TX11FormTest::SetUp();
    if (!Ready()) return;
    box_ = new TZKTCheckBox(form_);
    box_->SetParent(form_);
    box_->SetBounds(20, 20, 120, 17);
    box_->SetCaption(u"Check me");
    group_ = new TZKTRadioGroup(form_);
    group_->SetParent(form_);
    group_->SetBounds(20, 60, 200, 120);
    group_->SetCaption(u"Choose");
    for (const char16_t* item : {u"One", u"Two", u"Three"}) group_->Items()->Add(item);
    form_->Show();
    ASSERT_TRUE(Pump([&] { return Surface() != 0; }));
  }

  TZKTCheckBox* box_ = nullptr;
  TZKTRadioGroup* group_ = nullptr;
};

TEST_F(ChecksOnX11, AClickChecksAndTheSpaceBarToggles) {
  ClickAt(box_, {6, 8});
  ASSERT_TRUE(Pump([&] { return box_->Checked(); }));
  EXPECT_TRUE(box_->Focused());
  Key(XK_space);
  ASSERT_TRUE(Pump([&] { return !box_->Checked(); }));
}

TEST_F(ChecksOnX11, ArrowKeysMoveTheGroupsChoice) {
  std::vector<int> changes;
  group_->OnChange = [&](vcl::TObject*, int index) { changes.push_back(index); };
  TZKTButtonControl* second = group_->Buttons()[1];
  ClickAt(second, {6, second->Height() / 2});
  ASSERT_TRUE(Pump([&] { return group_->ItemIndex() == 1; }));
  Key(XK_Down);
  ASSERT_TRUE(Pump([&] { return group_->ItemIndex() == 2; }));
  EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace zkt
