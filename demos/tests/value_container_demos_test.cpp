// The stack, queue and list pages driven by clicks: values typed in go in converted, a word
// is turned away with a message, a full container refuses or drops its oldest value as
// chosen, and taking from an empty one says so.

#include <gtest/gtest.h>

#include "controls/zkt_edit.h"
#include "controls/zkt_list_box.h"
#include "core/zkt_list_component.h"
#include "core/zkt_stack_queue.h"
#include "demos/container/value_container_demos.h"
#include "demos/tests/demo_test_support.h"

namespace panoshow::testing {
namespace {

using ValueContainerDemosTest = DemoTest;

vcl::String Lines(const TfrmValueContainerPage& page) {
  vcl::TStrings& lines = *page.entries->Items();
  vcl::String all;
  for (int i = 0; i < lines.Count(); ++i) all += (i > 0 ? u"," : u"") + lines.Get(i);
  return all;
}

TEST_F(ValueContainerDemosTest, TheStackTakesConvertedValuesAndSaysWhenItIsEmpty) {
  auto* page = Show<TfrmTZKTStackComponent>();
  ASSERT_NE(page->stack, nullptr);
  EXPECT_EQ(Lines(*page), u"15,8,4");  // stored with the page, top first
  page->value->SetText(u"007");
  ClickButton(*page, u"push");
  EXPECT_EQ(page->Said(), u"Pushed 7");
  page->value->SetText(u"seven");
  ClickButton(*page, u"push");
  EXPECT_EQ(page->Said(), u"'seven' is not a whole number");
  EXPECT_EQ(Lines(*page), u"7,15,8,4");
  for (int i = 0; i < 4; ++i) ClickButton(*page, u"pop");
  EXPECT_EQ(page->Said(), u"Popped 4");
  ClickButton(*page, u"pop");
  EXPECT_EQ(page->Said(), u"stack is empty");
  EXPECT_EQ(Lines(*page), u"");
}

TEST_F(ValueContainerDemosTest, AFullQueueRefusesOrDropsItsOldestAsChosen) {
  auto* page = Show<TfrmTZKTQueueComponent>();
  ASSERT_NE(page->queue, nullptr);
  for (const char16_t* v : {u"1", u"2", u"3"}) {
    page->value->SetText(v);
    ClickButton(*page, u"enqueue");
  }
  EXPECT_EQ(Lines(*page), u"16,23,42,1,2,3");
  page->value->SetText(u"4");
  ClickButton(*page, u"enqueue");
  EXPECT_EQ(page->Said(), u"Refused: the queue holds 6 values");
  ClickItem(*page, u"overflow", 1);
  ClickButton(*page, u"enqueue");
  EXPECT_EQ(Lines(*page), u"23,42,1,2,3,4");
  ClickButton(*page, u"dequeue");
  EXPECT_EQ(page->Said(), u"Dequeued 23");
}

TEST_F(ValueContainerDemosTest, TheListSortsNumbersBySizeAndLeavesOutAnEqualValue) {
  auto* page = Show<TfrmTZKTListComponent>();
  ASSERT_NE(page->list, nullptr);
  EXPECT_EQ(Lines(*page), u"10,9,100");
  Tick(*page, u"sorted");
  EXPECT_EQ(Lines(*page), u"9,10,100");
  page->value->SetText(u"9");
  ClickButton(*page, u"add");
  EXPECT_EQ(page->Said(), u"Already there at 1, left out");
  ClickItem(*page, u"duplicates", 2);
  ClickButton(*page, u"add");
  EXPECT_EQ(page->Said(), u"The list already holds 9");
  page->value->SetText(u"50");
  ClickButton(*page, u"find");
  EXPECT_EQ(page->Said(), u"Not there; it would go at 3");
  ClickItem(*page, u"valueType", 0);  // text: the values stay, now compared as text
  EXPECT_EQ(page->list->ValueType(), zkt::vtString);
}

}  // namespace
}  // namespace panoshow::testing
