// The send-keys page, clicked through: it types its key string into its own memo on the
// virtual screen's keyboard and reports a bad key when asked to.

#include <gtest/gtest.h>

#include "controls/zkt_edit.h"
#include "controls/zkt_memo.h"
#include "controls/zkt_simple_label.h"
#include "demos/system/send_keys_demo.h"
#include "demos/tests/demo_test_support.h"
#include "system/zkt_send_keys.h"

namespace {

using vcl::String;

class SendKeysDemoTest : public panoshow::testing::DemoTest {
 protected:
  // Sets the key string, clicks Send and pumps so the sent keys reach the memo before the caller
  // checks it.
  void Send(TfrmTZKTSendKeys& page, const String& keys) {
    Find<zkt::TZKTEdit>(page, u"keystring")->SetText(keys);
    ClickButton(page, u"btnSend");
    Pump();
  }
};

TEST_F(SendKeysDemoTest, SendTypesTheKeyStringIntoTheMemo) {
  auto* page = Show<TfrmTZKTSendKeys>();
  // Sending without setting a key string types the page's own text, and the status counts 69
  // characters.
  ClickButton(*page, u"btnSend");
  Pump();
  EXPECT_EQ(page->target->Lines()->Text(),
            u"Dear Ann,\r\n\r\nThank you for the notes!\r\nSee you on Monday.\r\n");
  EXPECT_EQ(Caption(*page, u"status"), u"Sent 69 characters of keys to the memo.");
  ClickButton(*page, u"btnClear");
  EXPECT_EQ(page->target->Lines()->Text(), u"");
  // The shift group, the plain letter and the repeat count give ABcXXX in the memo.
  Send(*page, u"+(ab)c{x 3}");
  EXPECT_EQ(page->target->Lines()->Text(), u"ABcXXX");
}

TEST_F(SendKeysDemoTest, TheBoxMakesABadCountAnError) {
  auto* page = Show<TfrmTZKTSendKeys>();
  // With raising off, the bad count still leaves okA; once raise is ticked the same kind of key
  // string stops after ok and the status shows the error.
  Send(*page, u"ok{a x}");
  EXPECT_EQ(page->target->Lines()->Text(), u"okA");
  ClickButton(*page, u"btnClear");
  Tick(*page, u"raise");
  EXPECT_TRUE(page->sender->RaiseException());
  Send(*page, u"ok{a x}no");
  EXPECT_EQ(page->target->Lines()->Text(), u"ok");
  EXPECT_EQ(Caption(*page, u"status"), u"Stopped: Invalid Integer identifier!");
}

}  // namespace
