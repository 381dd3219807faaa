// The about box and the input dialog through injected keys in their modal loops: what the about
// box shows and how it closes, the input dialog refusing a bad value until it is mended, its
// verdicts by type and range, and its handler's last word.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "controls/zkt_edit.h"
#include "controls/zkt_mask_edit.h"
#include "controls/zkt_scroll_text.h"
#include "controls/zkt_simple_label.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "dialogs/tests/button_dialog_test_support.h"
#include "dialogs/zkt_about_dlg.h"
#include "dialogs/zkt_input_dlg.h"
#include "platform/base/strings.h"
#include "platform/os/shell_execute.h"
#include "platform/os/tests/temp_dir.h"

namespace zkt::testing {
namespace {

// Each step in a WhenIdle list runs while the dialog shows, after the previous step has taken
// effect, which is why the list is set up before Execute.
class AboutInputDlgTest : public ButtonDialogTest {
 protected:
  // The dialog's text lines, top to bottom.
  static std::vector<String> TextsOf(const TZKTBaseDialog& dialog) {
    std::vector<String> texts;
    for (const TZKTDlgText* text : All<TZKTDlgText>(dialog)) texts.push_back(text->Caption());
    return texts;
  }
};

TEST_F(AboutInputDlgTest, AboutShowsItsLinesAndEnterAcceptsWhileEscapeDoesNot) {
  TZKTAboutDlg about(nullptr);
  about.SetProgramName(u"Tidepool");
  about.SetCopyright(u"Copyright 2026 the Tidepool makers");
  about.SetLink(u"www.example.org");
  // Before SetVersion the dialog already has version text of its own.
  EXPECT_FALSE(about.VersionText().empty()) << "the program's own version stands in";
  about.SetVersion(u"2.4");
  WhenIdle({[&] {
    EXPECT_EQ(about.OpenForm()->Caption(), u"About Tidepool");
    EXPECT_EQ(TextsOf(about), (std::vector<String>{u"Tidepool", u"Version 2.4",
                                                   u"Copyright 2026 the Tidepool makers"}));
    EXPECT_EQ(First<TZKTSimpleLabel>(about)->LinkTarget(), u"www.example.org");
    // Cancel is hidden, so only Enter (true) or Escape (false) close the about box, as the two
    // Execute calls show.
    EXPECT_FALSE(ButtonOf(about, u"Cancel")->Visible());
    Input().Key(vcl::VK_RETURN);
  }});
  EXPECT_TRUE(about.Execute());
  WhenIdle({[&] { Input().Key(vcl::VK_ESCAPE); }});
  EXPECT_FALSE(about.Execute());
}

TEST_F(AboutInputDlgTest, AClickOnTheAboutLinkReachesTheOpener) {
  // A stand-in opener that writes the target it gets to a log.
  vcl::testing::TempDir dir;
  // The script writes its first argument to the log. SetShellPrograms puts it in the opener's
  // place, and the old programs are restored after Execute.
  std::ofstream(dir.File("opener"))
      << "#!/bin/sh\nprintf '%s\\n' \"$1\" > " << dir.File("log") << "\n";
  chmod(dir.File("opener").c_str(), 0755);
  const vcl::TShellPrograms previous = vcl::SetShellPrograms({dir.File("opener"), "lp"});
  TZKTAboutDlg about(nullptr);
  about.SetLink(u"www.example.org");
  WhenIdle(
      {[&] { ClickOn(*First<TZKTSimpleLabel>(about)); }, [&] { Input().Key(vcl::VK_ESCAPE); }});
  about.Execute();
  vcl::SetShellPrograms(previous);
  std::string opened;
  // The program runs on its own: wait for it in real time.
  for (int i = 0; i < 500 && opened.empty(); ++i) {
    usleep(10000);
    std::ifstream(dir.File("log")) >> opened;
  }
  EXPECT_EQ(opened, "http://www.example.org");
}

TEST_F(AboutInputDlgTest, AboutCreditsScrollOnlyWhenLongerThanTheirBox) {
  // 3 and 30 lines fall on either side of the six the box shows, and scrolling is active only
  // above six.
  for (const int lines : {3, 30}) {
    TZKTAboutDlg about(nullptr);
    for (int i = 0; i < lines; ++i) about.Credits()->Add(u"Helper " + vcl::IntToStr(i));
    WhenIdle({[&] {
      const TZKTScrollText* credits = First<TZKTScrollText>(about);
      EXPECT_EQ(credits->Lines()->Count(), lines);
      EXPECT_EQ(credits->Active(), lines > 6) << lines;
      Input().Key(vcl::VK_ESCAPE);
    }});
    about.Execute();
  }
}

TEST_F(AboutInputDlgTest, IntegerInputRefusesTwelveAUntilItIsANumber) {
  TZKTInputDlg input(nullptr);
  input.SetPrompt(u"How many copies?");
  input.SetInputType(itInteger);
  input.SetValue(u"1");
  // The typed text replaces the starting "1", as the field shows "12a". Enter is refused while the
  // value is bad. Backspace leaves "12", which clears the warning and enables OK.
  WhenIdle({[&] { TypeText(u"12a"); },
            [&] {
              EXPECT_EQ(First<TZKTEdit>(input)->Text(), u"12a");
              EXPECT_FALSE(ButtonOf(input, u"OK")->Enabled());
              EXPECT_EQ(TextsOf(input).back(), u"Enter a whole number.");
              Input().Key(vcl::VK_RETURN);
            },
            [&] {
              ASSERT_NE(input.OpenForm(), nullptr) << "Enter does not take a refused value";
              Input().Key(vcl::VK_BACK);
            },
            [&] {
              EXPECT_TRUE(ButtonOf(input, u"OK")->Enabled());
              EXPECT_EQ(TextsOf(input).back(), u"");
              Input().Key(vcl::VK_RETURN);
            }});
  EXPECT_TRUE(input.Execute());
  EXPECT_EQ(input.Value(), u"12");
}

TEST_F(AboutInputDlgTest, AMaskInputTypesIntoItsMaskAndARequiredOneWantsSomethingTyped) {
  TZKTInputDlg input(nullptr);
  input.SetInputType(itMask);
  // Two digit places, a literal dash and two more, so the unfilled mask reads "__-__".
  input.SetMask(u"00\\-00");
  input.SetRequired(true);
  EXPECT_EQ(input.Validate(u"__-__"), u"A value is required.") << "the bare mask is empty";
  // One digit is enough for a required mask.
  EXPECT_EQ(input.Validate(u"1_-__"), u"");
  WhenIdle({[&] {
              EXPECT_EQ(First<TZKTMaskEdit>(input)->Text(), u"__-__");
              EXPECT_FALSE(ButtonOf(input, u"OK")->Enabled());
              EXPECT_EQ(TextsOf(input).back(), u"A value is required.");
              TypeText(u"1x2");
            },
            [&] {
              EXPECT_EQ(First<TZKTMaskEdit>(input)->Text(), u"12-__") << "the mask refuses x";
              EXPECT_TRUE(ButtonOf(input, u"OK")->Enabled());
              TypeText(u"34");
              Input().Key(vcl::VK_RETURN);
            }});
  EXPECT_TRUE(input.Execute());
  EXPECT_EQ(input.Value(), u"12-34");
}

TEST_F(AboutInputDlgTest, CancelKeepsTheStartingValue) {
  TZKTInputDlg input(nullptr);
  input.SetValue(u"kept");
  WhenIdle({[&] { TypeText(u"changed"); }, [&] { Input().Key(vcl::VK_ESCAPE); }});
  EXPECT_FALSE(input.Execute());
  EXPECT_EQ(input.Value(), u"kept");
}

TEST_F(AboutInputDlgTest, VerdictsFollowTypeRangeAndRequired) {
  struct Case {
    TZKTInputType type;
    double min, max;
    bool required;
    const char16_t* text;
    const char16_t* reason;
  };
  // A min and max of 0 and 0 apply no range. An empty integer passes when not required, while
  // blanks alone fail a required text.
  const Case cases[] = {
      {itInteger, 0, 0, false, u" 42 ", u""},
      {itInteger, 0, 0, false, u"4.2", u"Enter a whole number."},
      {itInteger, 1, 100, false, u"500", u"Enter a number from 1 to 100."},
      {itInteger, 1, 100, false, u"100", u""},
      {itFloat, 0, 1, false, u"0.5", u""},
      {itFloat, 0, 1, false, u"1.5", u"Enter a number from 0 to 1."},
      {itFloat, 0, 0, false, u"1,5x", u"Enter a number."},
      {itDate, 0, 0, false, u"yesterday", u"Enter a date."},
      {itText, 0, 0, true, u"  ", u"A value is required."},
      {itInteger, 0, 0, false, u"", u""},
      {itPassword, 0, 0, true, u"s3cret", u""},
  };
  for (const Case& c : cases) {
    TZKTInputDlg input(nullptr);
    input.SetInputType(c.type);
    input.SetMinValue(c.min);
    input.SetMaxValue(c.max);
    input.SetRequired(c.required);
    EXPECT_EQ(input.Validate(c.text), String(c.reason)) << vcl::StringToUtf8(c.text);
  }
}

TEST_F(AboutInputDlgTest, TheHandlerHasTheLastWord) {
  TZKTInputDlg input(nullptr);
  input.SetInputType(itInteger);
  // The handler runs after the type check and can reverse it either way.
  input.OnValidate = [](vcl::TObject*, const String& value, bool& valid, String& message) {
    if (value == u"13") {
      valid = false;
      message = u"Not that one.";
    }
    if (value == u"x") valid = true;
  };
  EXPECT_EQ(input.Validate(u"13"), u"Not that one.");
  EXPECT_EQ(input.Validate(u"x"), u"") << "the handler may take what the type refuses";
  EXPECT_EQ(input.Validate(u"12"), u"");
}

TEST_F(AboutInputDlgTest, AHandlerMayFreeTheDialogWhileItShows) {
  // Made with new because the handler deletes it.
  auto* input = new TZKTInputDlg(nullptr);
  input->OnValidate = [&input](vcl::TObject*, const String& value, bool&, String&) {
    if (value != u"x") return;
    // The handler's captures go with the dialog: take them first.
    TZKTInputDlg** const slot = &input;
    delete *slot;
    *slot = nullptr;
  };
  WhenIdle({[&] { TypeText(u"x"); }, [&] { Input().Key(vcl::VK_ESCAPE); }});
  // Execute returns false once the dialog is freed under it, and the null pointer shows the
  // handler ran.
  EXPECT_FALSE(input->Execute());
  EXPECT_EQ(input, nullptr);
}

}  // namespace
}  // namespace zkt::testing
