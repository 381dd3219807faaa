#include "platform/ui/desktop/clipboard.h"

#include <gtest/gtest.h>

#include "platform/backend/headless/headless_session.h"

namespace vcl {
namespace {

// The headless display keeps no clipboard: the program's own holds the text, with or without
// a display open.
TEST(ClipboardTest, WithoutADisplayClipboardTheProgramKeepsTheText) {
  Clipboard()->SetAsText(u"before any display");
  {
    THeadlessSession session;
    EXPECT_EQ(Clipboard()->AsText(), u"before any display");
    Clipboard()->SetAsText(u"line one\r\nline two \u2713");
    EXPECT_EQ(Clipboard()->AsText(), u"line one\r\nline two \u2713");
  }
  EXPECT_TRUE(Clipboard()->HasText());
  Clipboard()->Clear();
  EXPECT_FALSE(Clipboard()->HasText());
}

}  // namespace
}  // namespace vcl
