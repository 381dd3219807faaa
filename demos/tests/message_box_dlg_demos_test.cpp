// The message dialog and glyph label pages, driven by clicks: the message opens with the kind,
// buttons and options chosen, and what it answered shows on the page; the label takes the
// side, picture and lines chosen.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_glyph_label.h"
#include "core/zkt_glyph_layout.h"
#include "demos/demo_registry.h"
#include "demos/dialogs/message_box_dlg_demo.h"
#include "demos/standard/glyph_label_demo.h"
#include "demos/tests/demo_test_support.h"
#include "dialogs/zkt_message_box_dlg.h"
#include "platform/ui/messages.h"
#include "testing/modal_steps.h"

namespace panoshow::testing {
namespace {

using vcl::String;

// Fixture for the message dialog and glyph label pages. modal_steps_ can use session_ because the
// base DemoTest is fully constructed before this member.
class MessageBoxDlgDemoTest : public DemoTest {
 protected:
  // Runs the steps one at a time whenever the dialog's modal loop waits for input.
  void WhenIdle(std::vector<std::function<void()>> steps) {
    modal_steps_.WhenIdle(std::move(steps));
  }
  // Clicks the control x pixels in from its left edge, halfway down. Client coordinates are turned
  // into screen coordinates because the session's input takes screen positions.
  void Queue(const vcl::TControl& control, int x) {
    const vcl::TPoint p = control.ClientToScreen({x, control.Height() / 2});
    session_.Input().Click(p.X, p.Y);
  }
  template <typename T>
  static std::vector<T*> On(const vcl::TForm& form) {
    std::vector<T*> found;
    for (int i = 0; i < form.ComponentCount(); ++i)
      if (auto* c = dynamic_cast<T*>(form.Components(i))) found.push_back(c);
    return found;
  }
  static std::vector<String> Captions(const vcl::TForm& form) {
    // Buttons are sorted by their left edge, so the expected list follows the on-screen order left
    // to right.
    std::vector<zkt::TZKTButton*> buttons = On<zkt::TZKTButton>(form);
    std::sort(buttons.begin(), buttons.end(),
              [](const auto* a, const auto* b) { return a->Left() < b->Left(); });
    std::vector<String> captions;
    for (const auto* b : buttons) captions.push_back(b->Caption());
    return captions;
  }
  // Returns the first button whose caption matches exactly, ampersand included, or null if none
  // does. The callers dereference the result without checking.
  static zkt::TZKTButton* Button(const vcl::TForm& form, const String& caption) {
    for (zkt::TZKTButton* b : On<zkt::TZKTButton>(form))
      if (b->Caption() == caption) return b;
    return nullptr;
  }

  vcl::testing::TModalSteps modal_steps_{session_.Backend()};
};

TEST_F(MessageBoxDlgDemoTest, TheMessageOpensAsChosenAndItsAnswerShows) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTMessageBoxDlg"));
  auto* page = Show<TfrmTZKTMessageBoxDlg>();
  zkt::TZKTMessageBoxDlg* dialog = page->demo;
  ASSERT_NE(dialog, nullptr);
  int chimes = 0;
  vcl::TSoundOutput player;
  player.Find = [](const std::string& name) { return "/opt/" + name; };
  // The fake player counts each run and calls finished at once, returning true, so nothing is
  // played and the dialog never waits on sound.
  player.Run = [&](const std::vector<std::string>&, std::function<void()> finished) {
    ++chimes;
    finished();
    return true;
  };
  dialog->SetSoundOutput(player);

  ClickItem(*page, u"kind", 1);     // warning
  ClickItem(*page, u"buttons", 2);  // yes, no
  Tick(*page, u"again");
  Tick(*page, u"titles");
  Tick(*page, u"chime");
  // The first step checks the open form, then clicks its first check box 8 pixels in; the later
  // showagain caption shows this set ShowAgain to false. The second step's Escape gives the Cancel
  // (2) answer.
  WhenIdle({[&] {
              const vcl::TForm& form = *dialog->OpenForm();
              EXPECT_EQ(form.Caption(), u"Panoshow");
              EXPECT_EQ(Captions(form), (std::vector<String>{u"&Keep", u"&Discard"}));
              Queue(*On<zkt::TZKTCheckBox>(form)[0], 8);
            },
            [&] { session_.Input().Key(vcl::VK_ESCAPE); }});
  ClickButton(*page, u"open");
  // Exactly one chime, since the chime box was ticked for this one opening.
  EXPECT_EQ(chimes, 1);
  EXPECT_EQ(Caption(*page, u"result"), u"The answer was Cancel (2)");
  EXPECT_EQ(Caption(*page, u"showagain"),
            u"ShowAgain is false: the user asked not to see it again");

  ClickItem(*page, u"buttons", 6);  // OK and Help
  // Pressing Help leaves the dialog open, so the second step runs on the same form. By then the
  // page's help caption has already changed, and pressing Fine answers OK (1).
  WhenIdle({[&] { Queue(*Button(*dialog->OpenForm(), u"&Help"), 20); },
            [&] {
              EXPECT_EQ(Caption(*page, u"help"), u"The Help button was pressed");
              Queue(*Button(*dialog->OpenForm(), u"Fine"), 20);
            }});
  ClickButton(*page, u"open");
  EXPECT_EQ(Caption(*page, u"result"), u"The answer was OK (1)");
}

TEST_F(MessageBoxDlgDemoTest, TheGlyphLabelTakesTheSidePictureAndLinesChosen) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTGlyphLabel"));
  auto* page = Show<TfrmTZKTGlyphLabel>();
  zkt::TZKTGlyphLabel* label = page->demo;
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->HasGlyph());
  // Keeps the side-by-side width so the bottom arrangement can be checked as narrower.
  const int wide = label->Width();
  EXPECT_EQ(Caption(*page, u"size"), u"The label takes " + vcl::IntToStr(wide) + u" x " +
                                         vcl::IntToStr(label->Height()) + u" pixels");
  ClickItem(*page, u"arrange", 3);
  EXPECT_EQ(label->Layout()->AlignText2Glyph(), zkt::taBottom);
  EXPECT_LT(label->Width(), wide) << "the picture stands over the caption";
  // Keeps the single-line height so that ticking lines can be checked to make the label taller.
  const int one_line = label->Height();
  Tick(*page, u"lines");
  EXPECT_GT(label->Height(), one_line);
  ClickItem(*page, u"picture", 4);
  EXPECT_FALSE(label->HasGlyph());
}

}  // namespace
}  // namespace panoshow::testing
