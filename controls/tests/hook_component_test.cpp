// The hook component's Messages: only the listed messages reach its events, the others reach
// the control untouched, and a list with a part that is no number is refused whole.

#include <gtest/gtest.h>

#include <vector>

#include "controls/zkt_hook_component.h"
#include "controls/zkt_shape_control.h"

namespace zkt {
namespace {

TEST(HookComponent, MessagesLimitWhatTheEventsReport) {
  TZKTShapeControl control(nullptr);
  TZKTHookComponent hook(nullptr);
  hook.SetControl(&control);
  std::vector<vcl::UINT> before, after;
  hook.OnBeforeMessage = [&](vcl::TObject*, vcl::TMessage& m, bool&) { before.push_back(m.Msg); };
  hook.OnAfterMessage = [&](vcl::TObject*, vcl::TMessage& m, bool&) { after.push_back(m.Msg); };
  const vcl::UINT sent[] = {vcl::WM_MOUSEMOVE, vcl::WM_LBUTTONDOWN, vcl::WM_LBUTTONUP};
  for (const vcl::UINT msg : sent) control.Perform(msg);
  EXPECT_EQ(before.size(), 3u);  // no list: every message

  before.clear();
  after.clear();
  hook.SetMessages(u"$0201, 514");
  for (const vcl::UINT msg : sent) control.Perform(msg);
  const std::vector<vcl::UINT> listed{vcl::WM_LBUTTONDOWN, vcl::WM_LBUTTONUP};
  EXPECT_EQ(before, listed);
  EXPECT_EQ(after, listed);

  EXPECT_THROW(hook.SetMessages(u"$0201, click"), vcl::EConvertError);
  EXPECT_THROW(hook.SetMessages(u"-1"), vcl::EConvertError);
  EXPECT_EQ(hook.Messages(), u"$0201, 514");
}

}  // namespace
}  // namespace zkt
