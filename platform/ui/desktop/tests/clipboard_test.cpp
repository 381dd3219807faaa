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

// The primary selection stands beside the clipboard: setting one leaves the other alone, and an
// empty text gives the primary selection up.
TEST(ClipboardTest, ThePrimarySelectionIsKeptApartFromTheClipboard) {
  THeadlessSession session;
  Clipboard()->SetAsText(u"copied");
  EXPECT_FALSE(Clipboard()->OwnsPrimary());
  Clipboard()->SetPrimaryText(u"selected \U0001F600");
  EXPECT_TRUE(Clipboard()->OwnsPrimary());
  EXPECT_EQ(Clipboard()->PrimaryText(), u"selected \U0001F600");
  EXPECT_EQ(Clipboard()->AsText(), u"copied");
  Clipboard()->Clear();
  EXPECT_EQ(Clipboard()->PrimaryText(), u"selected \U0001F600");
  Clipboard()->SetPrimaryText(u"");
  EXPECT_FALSE(Clipboard()->OwnsPrimary());
  EXPECT_EQ(Clipboard()->PrimaryText(), u"");
}

}  // namespace
}  // namespace vcl
