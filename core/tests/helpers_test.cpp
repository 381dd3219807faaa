/*
 * Tests the core helpers: font checks, the one-instance error messages and per-owner check,
 * disabling of child controls, ini sections as name=value lists, line-break normalization and
 * clipboard text. Tests that need a form, controls or the clipboard run under the
 * HeadlessClockTest fixture; the others need no screen.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/tests/core_test_support.h"
#include "core/zkt_helpers.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/data_module.h"

namespace zkt {
namespace {

TEST(Helpers, FontChecks) {
  vcl::TFont font;
  font.SetName(u"Tahoma");
  font.SetHeight(-12);
  EXPECT_TRUE(IsTrueTypeFont(font));
  EXPECT_GE(FontTextHeight(font), 12);
  // A second face name must also give a positive text height, not only Tahoma.
  font.SetName(u"ZKT Box Test");
  EXPECT_GT(FontTextHeight(font), 0);
}

TEST(Helpers, OneInstanceMessagesAndCheck) {
  // The number picks the message: 0 for a wrong owner or a second instance on a form, 1 for a
  // second instance in the project.
  EXPECT_EQ(EZKTOneInstError(u"TZKTFormFill", 0).Message(),
            u"TZKTFormFill:\r\nInvalid owner (<>TForm) or second instance on a form");
  EXPECT_EQ(EZKTOneInstError(u"TZKTFormFill", 1).Message(),
            u"TZKTFormFill:\r\nAlready one TZKTFormFill control in this project!");
}

class HelpersOnScreen : public testing::HeadlessClockTest {};

TEST_F(HelpersOnScreen, OneInstancePerFormAndChildEnabling) {
  auto* form = new vcl::TForm(vcl::Application);
  auto* first = new vcl::TComponent(form);
  EXPECT_TRUE(IsSingleInstanceOn(form, first, false));
  auto* second = new vcl::TComponent(form);
  // A second component on the same form fails the check that the first passed.
  EXPECT_FALSE(IsSingleInstanceOn(form, second, false));
  vcl::TDataModule module(nullptr);
  auto* in_module = new vcl::TComponent(&module);
  // With a data module as owner, the check fails unless its last argument is true.
  EXPECT_FALSE(IsSingleInstanceOn(&module, in_module, false));
  EXPECT_TRUE(IsSingleInstanceOn(&module, in_module, true));

  auto* panel = new vcl::TCustomControl(form);
  panel->SetParent(form);
  // csAcceptsControls lets the panel take inner as a child, so the disabling below reaches two
  // levels down.
  panel->SetControlStyle(panel->ControlStyle() + vcl::TControlStyle{vcl::csAcceptsControls});
  auto* inner = new vcl::TCustomControl(form);
  inner->SetParent(panel);
  EnableChildControls(form, false);
  EXPECT_FALSE(panel->Enabled());
  EXPECT_FALSE(inner->Enabled());
  // Only the form's children are disabled, not the form itself.
  EXPECT_TRUE(form->Enabled());
}

TEST(Helpers, IniSectionsAsNameValueLists) {
  const auto dir = std::filesystem::temp_directory_path() / "zkt-helpers-ini";
  std::filesystem::create_directories(dir);
  const vcl::String path = vcl::Utf8ToString((dir / "settings.ini").string());
  {
    vcl::TIniFile ini(path);
    vcl::TStringList lines;
    lines.Add(u"Width=10");
    // Written and read back, the line without '=' is gone while "Height=" survives with its empty
    // value.
    lines.Add(u"no equals sign");
    lines.Add(u"Height=");
    WriteIniSection(&ini, u"Window", lines);
    vcl::TStringList read;
    // The stale entry is absent from the result, so reading clears the target list first.
    read.Add(u"stale");
    ReadIniSection(&ini, u"Window", read);
    EXPECT_EQ(read.Text(), u"Width=10\r\nHeight=\r\n");
  }
  vcl::TMemIniFile memory(path);
  vcl::TStringList untouched;
  untouched.Add(u"kept");
  ReadIniSection(&memory, u"Window", untouched);  // not a file store: nothing happens
  EXPECT_EQ(untouched.Count(), 1);
  std::filesystem::remove_all(dir);
}

TEST(Helpers, LoneLineBreaksBecomePairs) {
  // "\n\r" is two lone breaks, so it becomes two pairs rather than being kept as one.
  const struct {
    const char16_t* text;
    const char16_t* normalized;
  } cases[] = {{u"a\nb", u"a\r\nb"},   {u"a\rb", u"a\r\nb"},   {u"a\r\nb", u"a\r\nb"},
               {u"\n\r", u"\r\n\r\n"}, {u"end\r", u"end\r\n"}, {u"", u""}};
  for (const auto& c : cases) EXPECT_EQ(NormalizeLineBreaks(c.text), c.normalized);
}

TEST_F(HelpersOnScreen, ClipboardTextKeepsOrNormalizesItsLineBreaks) {
  // With false the text goes in as given; with true its lone breaks become pairs.
  SetClipboardText(u"one\ntwo", false);
  EXPECT_EQ(GetClipboardText(), u"one\ntwo");
  SetClipboardText(u"one\ntwo", true);
  EXPECT_EQ(GetClipboardText(), u"one\r\ntwo");
}

}  // namespace
}  // namespace zkt
