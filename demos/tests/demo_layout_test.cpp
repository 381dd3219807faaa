// Every live demo page keeps the bands of the one layout: the title above the showcase, the
// showcase filled and holding its samples inside it, the live part between the showcase and the
// "Try:" line, and nothing off the page.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "demos/demo_forms.h"
#include "demos/demo_layout.h"
#include "demos/tests/demo_test_support.h"

namespace {

// Pages still at their first size, centred in the demo area until they move into the layout.
const std::set<std::u16string_view> kPagesNotYetInLayout = {};

class DemoLayoutTest : public panoshow::testing::DemoTest {
 protected:
  DemoLayoutTest() : DemoTest({800, 600}, {0, 0}) {}

  void ExpectLayout(const vcl::TCustomForm& form) {
    EXPECT_EQ(form.ClientWidth(), panoshow::kPageWidth);
    EXPECT_EQ(form.ClientHeight(), panoshow::kPageHeight);
    const int left = panoshow::kPageMargin, right = panoshow::kPageWidth - panoshow::kPageMargin;
    auto* showcase = Find<vcl::TWinControl>(form, u"showcase");
    ASSERT_NE(showcase, nullptr);
    EXPECT_EQ(showcase->BoundsRect(),
              vcl::Rect(left, panoshow::kShowcaseTop, right,
                        panoshow::kShowcaseTop + panoshow::kShowcaseHeight));
    EXPECT_GE(showcase->ControlCount(), 3) << "a showcase of too few samples";
    for (int i = 0; i < showcase->ControlCount(); ++i) {
      const vcl::TRect r = showcase->Controls(i)->BoundsRect();
      EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= showcase->ClientWidth() &&
                  r.Bottom <= showcase->ClientHeight())
          << vcl::StringToUtf8(showcase->Controls(i)->Name()) << " sticks out of the showcase";
    }
    auto* title = Find<vcl::TControl>(form, u"title");
    auto* trythis = Find<vcl::TControl>(form, u"trythis");
    ASSERT_TRUE(title != nullptr && trythis != nullptr);
    EXPECT_LT(title->BoundsRect().Bottom, panoshow::kShowcaseTop);
    EXPECT_EQ(trythis->Top(), panoshow::kTryTop);
    for (int i = 0; i < form.ControlCount(); ++i) {
      const vcl::TControl* control = form.Controls(i);
      const vcl::String name = control->Name();
      if (name == u"title" || name == u"trythis" || name == u"showcase") continue;
      const vcl::TRect r = control->BoundsRect();
      EXPECT_TRUE(r.Left >= left && r.Right <= right && r.Top >= panoshow::kLiveTop &&
                  r.Bottom <= panoshow::kTryTop)
          << vcl::StringToUtf8(name) << " leaves the live part";
    }
  }
};

TEST_F(DemoLayoutTest, EveryPageKeepsItsBands) {
  int checked = 0;
  for (const vcl::TClassInfo* page : panoshow::RealDemoClasses()) {
    if (kPagesNotYetInLayout.contains(page->Name())) continue;
    SCOPED_TRACE(vcl::StringToUtf8(page->Name()));
    vcl::TCustomForm* form = ShowClass(*page);
    ASSERT_NE(form, nullptr);
    ExpectLayout(*form);
    ++checked;
  }
  EXPECT_GE(checked, 20);
}

}  // namespace
