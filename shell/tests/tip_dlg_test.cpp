// The tips dialog through injected clicks and keys in its modal loop: the order of the tips and
// the walk through those shown, the form it builds, the ways it ends and when it does not show.

#include "shell/zkt_tip_dlg.h"

#include <algorithm>
#include <random>
#include <set>

#include "controls/zkt_check_box.h"
#include "controls/zkt_label.h"
#include "controls/zkt_simple_panel.h"
#include "dialogs/tests/button_dialog_test_support.h"
#include "platform/base/exceptions.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/graphics/text/text_engine.h"
#include "platform/ui/application.h"
#include "platform/ui/frame/window_frame.h"
#include "platform/ui/screen.h"
#include "platform/ui/std_controls/message_box.h"

namespace zkt::testing {
namespace {

using vcl::Bounds;

// Each test starts from a dialog holding five tips, Tip 0 to Tip 4, in list order with random
// order off; a test that wants random order or more tips sets them itself before it calls Execute.
class TipDlgTest : public ButtonDialogTest {
 protected:
  void SetUp() override {
    dialog_.SetShowRandom(false);
    for (int i = 0; i < 5; ++i) dialog_.Tips()->Add(u"Tip " + vcl::IntToStr(i));
  }

  // Looks a part up by name on the dialog's open form. When no form is open, or no component has
  // that name and type, it records a failure without stopping the test and returns null.
  template <typename T>
  T* Part(const char16_t* name) {
    vcl::TCustomForm* form = dialog_.OpenForm();
    if (form == nullptr) {
      ADD_FAILURE() << "the dialog does not show";
      return nullptr;
    }
    auto* part = dynamic_cast<T*>(form->FindComponent(name));
    if (part == nullptr) ADD_FAILURE() << "no such part on the dialog";
    return part;
  }
  // The number of the tip shown ("Tip 3" is 3).
  int Shown() {
    const String tip = Part<TZKTLabel>(u"tip")->Caption();
    // Only the last character counts, so this reads tips 0 to 9 alone, which is why no test goes
    // past nine tips; "Tip 3" gives u'3' - u'0' = 3, and an empty caption gives -1.
    return tip.empty() ? -1 : tip.back() - u'0';
  }
  // Clicks the button times and answers the tips shown after each click.
  std::vector<int> Walk(const char16_t* button, int times) {
    // The tip shown before the first click is not in the result: the first entry is what the first
    // click led to.
    std::vector<int> shown;
    for (int i = 0; i < times; ++i) {
      Press(button);
      shown.push_back(Shown());
    }
    return shown;
  }
  void Press(const char16_t* button) {
    // The click goes in as real input, and the pump lets the dialog handle it before the tip or
    // the buttons are read.
    ClickOn(*Part<TZKTButton>(button));
    Pump();
  }
  // Alt is held down around a key typed with its character, so the button's accelerator sees both,
  // as when typed.
  void PressAlt(uint16_t key, char16_t character) {
    Input().KeyDown(vcl::VK_MENU);
    Input().Type(key, character);
    Input().KeyUp(vcl::VK_MENU);
    Pump();
  }
  bool Enabled(const char16_t* button) { return Part<TZKTButton>(button)->Enabled(); }

  // One dialog with no owner serves the whole test, across every Execute the test makes.
  TZKTTipDlg dialog_{nullptr};
};

TEST_F(TipDlgTest, ListOrderWalksBackAndForthThroughTheTipsShown) {
  dialog_.SetFirstHintNumber(2);
  WhenIdle({[&] {
    EXPECT_EQ(Shown(), 2);
    EXPECT_FALSE(Enabled(u"previous"));
    // From tip 2, Next follows the list and skips 2, which was already shown; after four steps all
    // five have been shown and Next is disabled.
    EXPECT_EQ(Walk(u"next", 4), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_FALSE(Enabled(u"next")) << "every tip has been shown";
    // Previous walks the history back, 3, 1, 0, and ends on 2, the first tip, where Previous is
    // disabled.
    EXPECT_EQ(Walk(u"previous", 4), (std::vector<int>{3, 1, 0, 2}));
    EXPECT_FALSE(Enabled(u"previous"));
    // Going forward again replays the history instead of drawing new tips, so it stays five long
    // with the position at its last entry.
    EXPECT_EQ(Walk(u"next", 4), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(dialog_.History(), (std::vector<int>{2, 0, 1, 3, 4}));
    EXPECT_EQ(dialog_.ActualPos(), 4);
    EXPECT_FALSE(Enabled(u"next"));
    // The accelerator of the spent button steps nowhere.
    PressAlt('N', u'n');
    EXPECT_EQ(dialog_.History().size(), 5u);
    EXPECT_EQ(Shown(), 4);
    ClickOn(*Part<TZKTButton>(u"ok"));
  }});
  // OK answers true, and once Execute returns the history is empty again.
  EXPECT_TRUE(dialog_.Execute());
  EXPECT_TRUE(dialog_.History().empty()) << "the history lives while the dialog shows";
}

TEST_F(TipDlgTest, AFirstNumberOutsideTheTipsIsIgnored) {
  // 7 and 5 are past the last tip (4) and -1 is before the first, so each falls back to tip 0;
  // Enter ends each run.
  for (const int first : {7, 5, -1}) {
    dialog_.SetFirstHintNumber(first);
    WhenIdle({[&] {
      EXPECT_EQ(Shown(), 0) << first;
      Input().Key(vcl::VK_RETURN);
    }});
    EXPECT_TRUE(dialog_.Execute());
  }
}

TEST_F(TipDlgTest, RandomOrderNeverRepeatsATip) {
  dialog_.SetShowRandom(true);
  for (int i = 5; i < 9; ++i) dialog_.Tips()->Add(u"Tip " + vcl::IntToStr(i));
  // A fixed seed makes the draws the same on every run; the source is handed how many tips remain
  // to choose from and answers an index below that count.
  std::mt19937 engine(54);
  dialog_.SetRandomSource(
      [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine); });
  WhenIdle({[&] {
    std::vector<int> shown{Shown()};
    for (const int tip : Walk(u"next", 8)) shown.push_back(tip);
    // Nine distinct numbers among nine tips shown means none came twice.
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 9u);
    EXPECT_EQ(dialog_.History(), shown);
    EXPECT_FALSE(Enabled(u"next"));
    EXPECT_NE(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "not in list order";
    ClickOn(*Part<TZKTButton>(u"ok"));
  }});
  EXPECT_TRUE(dialog_.Execute());

  // A draw that always answers the same still gives a new tip each time.
  dialog_.SetRandomSource([](int count) { return count - 1; });
  WhenIdle({[&] {
    // A draw that always answers count - 1 still gives 7, 6 and 5 in turn, a different tip each
    // time and none shown before.
    EXPECT_EQ(Walk(u"next", 3), (std::vector<int>{7, 6, 5}));
    Input().Key(vcl::VK_ESCAPE);
  }});
  EXPECT_TRUE(dialog_.Execute());
}

TEST_F(TipDlgTest, TipsTakenAwayInOnCustomizeLeaveNothingToStepTo) {
  dialog_.SetShowRandom(true);
  dialog_.SetFirstHintNumber(4);
  for (const int left : {0, 2}) {
    // The handler runs when the dialog opens and deletes from the end until left tips remain, so
    // the first number 4 then lies outside them.
    dialog_.OnCustomize = [&](vcl::TObject*) {
      while (dialog_.Tips()->Count() > left) dialog_.Tips()->Delete(dialog_.Tips()->Count() - 1);
    };
    WhenIdle({[&] {
      // With two tips left one is shown at once, with none left none is; the + 0u makes the
      // expected value unsigned like size().
      EXPECT_EQ(dialog_.History().size(), std::min(left, 1) + 0u) << left;
      for (int i = 0; i < 3; ++i) PressAlt('N', u'n');
      // Three presses of Alt+N add at most the tips that are left, so the history stops at left
      // entries.
      EXPECT_EQ(static_cast<int>(dialog_.History().size()), left);
      EXPECT_FALSE(Enabled(u"next"));
      // A program may click the greyed buttons itself.
      Part<TZKTButton>(u"next")->Click();
      EXPECT_EQ(static_cast<int>(dialog_.History().size()), left) << "no tip is left to show";
      for (int i = 0; i < 3; ++i) PressAlt('P', u'p');
      Part<TZKTButton>(u"previous")->Click();
      EXPECT_EQ(dialog_.ActualPos(), 0) << "never before the first tip";
      ClickOn(*Part<TZKTButton>(u"ok"));
    }});
    EXPECT_TRUE(dialog_.Execute());
    // OnCustomize shrank the dialog's own list, so the five tips are put back before the next
    // round.
    dialog_.Tips()->SetText(u"Tip 0\nTip 1\nTip 2\nTip 3\nTip 4");
  }
}

TEST_F(TipDlgTest, OkAndEscapeAnswerTrueTheCloseBoxFalse) {
  const struct {
    const char* how;
    std::function<void()> end;
    bool answer;
  } cases[] = {
      {"OK", [&] { ClickOn(*Part<TZKTButton>(u"ok")); }, true},
      {"Escape", [&] { Input().Key(vcl::VK_ESCAPE); }, true},
      {"Enter", [&] { Input().Key(vcl::VK_RETURN); }, true},
      {"close box",
       [&] {
         vcl::TCustomForm& form = *dialog_.OpenForm();
         const vcl::TRect close = vcl::CaptionButtonRect(form.Handle(), vcl::HTCLOSE);
         ASSERT_FALSE(close.IsEmpty());
         // The click lands 3 pixels inside the close button, whose rect is relative to the form,
         // so the form's position turns it into screen coordinates.
         Input().Click(form.Left() + close.Left + 3, form.Top() + close.Top + 3);
       },
       false},
  };
  for (const auto& c : cases) {
    WhenIdle({c.end});
    EXPECT_EQ(dialog_.Execute(), c.answer) << c.how;
  }
}

TEST_F(TipDlgTest, StartModeShowsOnlyWithShowAtStart) {
  // No steps: a dialog that showed would wait for them and fail the test.
  EXPECT_FALSE(dialog_.ExecuteEnh(nullptr, moStart));
  EXPECT_EQ(dialog_.Mode(), moNormal);

  dialog_.SetShowAtStart(true);
  WhenIdle({[&] {
    EXPECT_TRUE(Part<TZKTCheckBox>(u"showatstart")->Checked());
    // Clearing the check box before Enter writes false back to ShowAtStart, so the later Execute,
    // still in start mode, does not show.
    ClickOn(*Part<TZKTCheckBox>(u"showatstart"));
    Input().Key(vcl::VK_RETURN);
  }});
  EXPECT_TRUE(dialog_.ExecuteEnh(nullptr, moStart));
  EXPECT_EQ(dialog_.Mode(), moStart);
  EXPECT_FALSE(dialog_.ShowAtStart()) << "the check box was cleared";
  EXPECT_FALSE(dialog_.Execute()) << "Execute runs in the mode last given";
}

TEST_F(TipDlgTest, WithoutTheCheckBoxShowAtStartStaysAsItWas) {
  dialog_.SetShowAtStart(true);
  dialog_.SetHideShowAtStart(true);
  WhenIdle({[&] {
    // Without the check box the client ends at 202 instead of 226.
    EXPECT_EQ(dialog_.OpenForm()->ClientHeight(), 202);
    auto* check = Part<TZKTCheckBox>(u"showatstart");
    EXPECT_FALSE(check->Visible());
    // Unchecking the hidden box is not carried back, so ShowAtStart stays true.
    check->SetChecked(false);
    Input().Key(vcl::VK_RETURN);
  }});
  EXPECT_TRUE(dialog_.Execute());
  EXPECT_TRUE(dialog_.ShowAtStart());
}

// The box's text is painted, so the box is compared with one asked for that text directly.
TEST_F(TipDlgTest, NoTipsGiveAWarningInsteadOfTheDialog) {
  const auto capture_box = [&](std::unique_ptr<vcl::TBitmap>& shown) {
    // While the warning is up, the active form is the message box and the dialog has no form open;
    // the pump paints the box before it is captured.
    WhenIdle({[&] {
      auto* box = dynamic_cast<vcl::TForm*>(vcl::Screen->ActiveForm());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(dialog_.OpenForm(), nullptr);
      Pump();
      shown = session_.Backend().CaptureWindow(box->Handle());
      Input().Key(vcl::VK_RETURN);
    }});
  };
  std::unique_ptr<vcl::TBitmap> warning, expected;
  // With no tips, Execute shows the warning and answers false.
  dialog_.Tips()->Clear();
  capture_box(warning);
  EXPECT_FALSE(dialog_.Execute());
  capture_box(expected);
  // The same text with the application's title and a warning icon, asked for directly, gives the
  // picture the warning must match row by row.
  vcl::MessageBox(u"No Items available - Dialog will not be displayed...",
                  vcl::Application->Title(), vcl::MB_OK | vcl::MB_ICONWARNING);
  ASSERT_TRUE(warning && expected);
  ASSERT_EQ(warning->Width(), expected->Width());
  ASSERT_EQ(warning->Height(), expected->Height());
  for (int y = 0; y < warning->Height(); ++y)
    ASSERT_TRUE(std::equal(warning->ScanLine(y), warning->ScanLine(y) + warning->Width(),
                           expected->ScanLine(y)))
        << "row " << y;
}

TEST_F(TipDlgTest, BlankLinesDisappearFromTheTipsAtEveryChange) {
  const struct {
    const char16_t* text;
    std::vector<String> kept;
  } cases[] = {
      {u"One\n   \nTwo\n\t\n", {u"One", u"Two"}},
      {u"\x01\x1F \n  Indented stays  \n", {u"  Indented stays  "}},
      {u" \n\n", {}},
  };
  for (const auto& c : cases) {
    vcl::TStringList source;
    source.SetText(c.text);
    dialog_.SetTips(&source);
    std::vector<String> kept;
    for (int i = 0; i < dialog_.Tips()->Count(); ++i) kept.push_back(dialog_.Tips()->Strings(i));
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(dialog_.TipsCount(), static_cast<int>(c.kept.size()));
  }
  // The cleaning runs on every change to the list, not only in SetTips, so a blank line added
  // later is gone at once.
  dialog_.Tips()->Add(u"  ");
  EXPECT_EQ(dialog_.TipsCount(), 0);
}

TEST_F(TipDlgTest, TheCleaningListensAgainAfterItFailed) {
  auto& tips = dynamic_cast<vcl::TStringList&>(*dialog_.Tips());
  int changes = 0;
  // The first change goes through; the cleaning's own delete fails.
  tips.OnChanging = [&](vcl::TObject*) {
    // Setting the text is the first change and goes through; the second is the cleaning deleting
    // the blank line, and the throw comes out of SetText.
    if (++changes == 2) throw vcl::EListError(u"The list is busy");
  };
  EXPECT_THROW(dialog_.Tips()->SetText(u"One\n \nTwo"), vcl::EListError);
  tips.OnChanging = nullptr;
  // With the handler gone, this change makes the cleaning run again: it drops both the " " line
  // left by the failed delete and the tab, leaving One and Two.
  dialog_.Tips()->Add(u"\t");
  EXPECT_EQ(dialog_.TipsCount(), 2);
}

// Button width, button column and client size for two fonts, with and without the check box.
TEST_F(TipDlgTest, TheFormIsLaidOutFromTheButtonWidth) {
  for (const int height : {-11, -24}) {
    for (const bool hide : {false, true}) {
      dialog_.Font()->SetHeight(height);
      dialog_.SetHideShowAtStart(hide);
      // The buttons are as wide as the wider caption plus 6, and never narrower than 80.
      const int w = std::max({80, vcl::TextWidth(*dialog_.Font(), u"&Next Tip") + 6,
                              vcl::TextWidth(*dialog_.Font(), u"&Previous Tip") + 6});
      if (height == -11) {
        EXPECT_EQ(w, 80);
      } else {
        EXPECT_GT(w, 80) << "the captions are wider than 80";
      }
      WhenIdle({[&] {
        // The buttons end at 417, 7 pixels short of the 424 client width; at the small font w is
        // 80, giving left 337, a panel 325 wide and a tip label 257 wide.
        const int left = 417 - w;
        EXPECT_EQ(Part<TZKTButton>(u"ok")->BoundsRect(), Bounds(left, 9, w, 24));
        EXPECT_EQ(Part<TZKTButton>(u"next")->BoundsRect(), Bounds(left, 42, w, 24));
        EXPECT_EQ(Part<TZKTButton>(u"previous")->BoundsRect(), Bounds(left, 69, w, 24));
        EXPECT_EQ(Part<TZKTButton>(u"custom")->BoundsRect(), Bounds(left, 104, w, 24));
        EXPECT_EQ(Part<TZKTButton>(u"help")->BoundsRect(), Bounds(left, 171, w, 24));
        // The panel ends at 410 - w, leaving 7 pixels before the button column.
        EXPECT_EQ(Part<TZKTSimplePanel>(u"panel")->BoundsRect(), Bounds(5, 8, 405 - w, 187));
        EXPECT_EQ(Part<TZKTLabel>(u"tip")->BoundsRect(), Bounds(38, 49, 405 - w - 68, 134));
        EXPECT_EQ(Part<TZKTCheckBox>(u"showatstart")->BoundsRect(), Bounds(5, 202, 300, 18));
        EXPECT_EQ(dialog_.OpenForm()->ClientWidth(), 424);
        EXPECT_EQ(dialog_.OpenForm()->ClientHeight(), hide ? 202 : 226);
        Input().Key(vcl::VK_RETURN);
      }});
      EXPECT_TRUE(dialog_.Execute());
    }
  }
}

TEST_F(TipDlgTest, TheShowRoutineTitlesAndHintsTheFormAndTheHelpButtonAsks) {
  vcl::Application->SetTitle(u"Harbour Log");
  dialog_.SetHelpContext(12);
  dialog_.SetCustomButton(u"Print it");
  dialog_.Hints()->SetText(u"close\nprint\nnext one\nback\nhelp\nevery start");
  int asked = 0;
  dialog_.OnHelp = [&](vcl::TObject*, int context) { asked = context; };
  WhenIdle({[&] {
    // The caption is "Tips&Tricks ", the application's title and "...".
    EXPECT_EQ(dialog_.OpenForm()->Caption(), u"Tips&Tricks Harbour Log...");
    EXPECT_EQ(Part<TZKTLabel>(u"title")->Caption(), u"Tip...");
    EXPECT_TRUE(Part<TZKTButton>(u"custom")->Visible());
    EXPECT_EQ(Part<TZKTButton>(u"custom")->Caption(), u"Print it");
    EXPECT_EQ(Part<TZKTButton>(u"help")->Caption(), u"&Help");
    // The hint lines go in order to OK, the custom button, Next, Previous and Help; the sixth goes
    // to the check box.
    const std::pair<const char16_t*, const char16_t*> hints[] = {{u"ok", u"close"},
                                                                 {u"custom", u"print"},
                                                                 {u"next", u"next one"},
                                                                 {u"previous", u"back"},
                                                                 {u"help", u"help"}};
    for (const auto& [name, hint] : hints) EXPECT_EQ(Part<vcl::TControl>(name)->Hint(), hint);
    EXPECT_EQ(Part<vcl::TControl>(u"showatstart")->Hint(), u"every start");
    EXPECT_EQ(vcl::Screen->ActiveControl(), Part<TZKTButton>(u"ok"));
    Press(u"help");
    // The Help button hands the dialog's help context to OnHelp.
    EXPECT_EQ(asked, 12);
    Input().Key(vcl::VK_ESCAPE);
  }});
  EXPECT_TRUE(dialog_.Execute());
  // The title belongs to the global application, so it is cleared for the tests after this one.
  vcl::Application->SetTitle(String());
}

// The panel's top-left corner: the lowered bevel two pixels wide, the light yellow and the bulb
// at 5, 7 with its red ground left out.
TEST_F(TipDlgTest, TheTipPanelShowsTheBulbOnLightYellowInALoweredBevel) {
  // Rows from the panel's top-left pixel, 24 wide: two rows and two columns of bevel shadow, then
  // light yellow, with the bulb's black outline, yellow glass and white highlight coming in from
  // the right.
  const std::vector<std::string> corner = {
      "SSSSSSSSSSSSSSSSSSSSSSSS",  // the bevel
      "SSSSSSSSSSSSSSSSSSSSSSSS", "SS::::::::::::::::::::::", "SS::::::::::::::::::::::",
      "SS::::::::::::::::::::::", "SS::::::::::::::::::::::", "SS::::::::::::::::::::::",
      "SS::::::::::::::::::::::",  // the bulb's first row
      "SS::::::::::::::::::::::",
      "SS:::::::::::::::kkkkkk:",  // the top of the glass
      "SS:::::::::::::kkyyyyyyk", "SS:::::::::::kkyyyyyyyyy", "SS::::::::::kyyywwyyyyyy",
      "SS:::::::::kyyywwyyyyyyy", "SS::::::::kyyywyyyyyyyyy", "SS::::::::kyywyyyyyyyyyy",
      "SS:::::::kyyywyyyyyyyyyy", "SS:::::::kyywyyyyyyyyyyy", "SS::::::kyyywyyyyyyyyyyy",
      "SS::::::kyywyyyyyyyyyyyy",
  };

  const vcl::testing::Legend legend{{'S', vcl::ColorToRGB(vcl::clBtnShadow)},
                                    {':', vcl::TColor(0x00DFFFFF)},
                                    {'k', vcl::clBlack},
                                    {'y', vcl::clYellow},
                                    {'w', vcl::clWhite}};
  WhenIdle({[&] {
    // The pump paints the panel before its window is captured, so the grid is matched against what
    // was drawn.
    Pump();
    const auto shown = session_.Backend().CaptureWindow(Part<TZKTSimplePanel>(u"panel")->Handle());
    EXPECT_TRUE(vcl::testing::MatchesGrid(*shown, 0, 0, corner, legend));
    Input().Key(vcl::VK_RETURN);
  }});
  EXPECT_TRUE(dialog_.Execute());
}

}  // namespace
}  // namespace zkt::testing
