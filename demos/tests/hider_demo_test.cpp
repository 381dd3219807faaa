// The hider's page: the form view of its samples loses the non-visual ones while the hider is
// active, keeps the one Exclude names, and the page's own form file tab does the same.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "demos/system/hider_demo.h"
#include "demos/tests/demo_test_support.h"
#include "platform/os/atomic_file.h"
#include "system/zkt_hide_non_vc.h"

namespace panoshow::testing {
namespace {

using HiderDemoTest = DemoTest;

TEST_F(HiderDemoTest, TheViewLosesNonVisualSamplesWhileTheHiderIsActive) {
  auto* page = Show<TfrmTZKTHideNonVC>();
  ASSERT_NE(page->demo, nullptr);
  EXPECT_EQ(Caption(*page, u"state"), u"4 non-visual components hidden");
  EXPECT_EQ(Caption(*page, u"view").find(u"swBuild"), vcl::String::npos);
  EXPECT_NE(Caption(*page, u"view").find(u"object btnSave: TZKTButton"), vcl::String::npos);

  Tick(*page, u"keep");
  EXPECT_EQ(Caption(*page, u"state"), u"3 non-visual components hidden");
  EXPECT_NE(Caption(*page, u"view").find(u"object osSettings"), vcl::String::npos);
  Tick(*page, u"active");
  EXPECT_EQ(Caption(*page, u"state"), u"Nothing hidden");
  EXPECT_NE(Caption(*page, u"view").find(u"object swBuild"), vcl::String::npos);

  const char* root = std::getenv("ZKT_SOURCE_DIR");
  ASSERT_NE(root, nullptr);
  const auto own = vcl::ReadWholeFile(std::string(root) + "/demos/system/TfrmTZKTHideNonVC.txt");
  ASSERT_TRUE(own.has_value());
  const std::string text(own->begin(), own->end());
  EXPECT_EQ(zkt::HideNonVisualObjects(vcl::Utf8ToString(text)).Hidden, 4)
      << "the page's own form file tab hides its four non-visual samples";
}

}  // namespace
}  // namespace panoshow::testing
