// The colour dialog page, run from its button: the card beside the dialog's controls takes each
// colour the user points at while the dialog runs, OK brings the colour and the custom colours
// back to the page, Escape leaves them.

#include <gtest/gtest.h>

#include "controls/zkt_glyph_label.h"
#include "controls/zkt_simple_panel.h"
#include "demos/dialogs/color_dialog_demo.h"
#include "demos/tests/demo_test_support.h"
#include "dialogs/common/zkt_color_dialog.h"
#include "dialogs/common/zkt_color_dialog_parts.h"
#include "dialogs/zkt_form_color_dialog.h"
#include "platform/ui/messages.h"
#include "testing/modal_steps.h"

namespace panoshow::testing {
namespace {

using vcl::String;

class ColorDialogDemoTest : public DemoTest {
 protected:
  // Clicks a swatch of the running dialog's basic colours.
  void ClickBasic(zkt::TZKTFormColorDialog& dialog, int index) {
    // The basic colour grid is looked up by its control id in the live dialog window, so this
    // helper only works while the dialog is showing, that is, from inside a queued step.
    auto* grid = static_cast<zkt::TZKTColorGrid*>(
        zkt::FindDlgControl(dialog.DialogHandle(), zkt::COLOR_BOX1));
    // Clicks the centre of the cell: a cell spanning 0 to 16 across and down is hit at (8, 8). The
    // point is then converted to the screen because the input session clicks in screen
    // coordinates.
    const vcl::TRect cell = grid->CellRect(index);
    const vcl::TPoint at =
        grid->ClientToScreen({(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
    session_.Input().Click(at.X, at.Y);
  }

  // Holds steps that run while the dialog's modal loop is idle. They are queued before the run
  // button is pressed because the press does not return until a step closes the dialog. The
  // session_ it is built from belongs to the base class, so it is ready before this member is
  // initialised.
  vcl::testing::TModalSteps modal_steps_{session_.Backend()};
};

TEST_F(ColorDialogDemoTest, TheCardFollowsTheDialogAndTheChoiceComesBack) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTFormColorDialog"));
  auto* page = Show<TfrmTZKTFormColorDialog>();
  zkt::TZKTFormColorDialog* dialog = page->demo;
  ASSERT_NE(dialog, nullptr);
  auto* card = Find<zkt::TZKTSimplePanel>(*page->host, u"card");
  ASSERT_NE(card, nullptr);
  // Kept so the Escape run can show that cancelling leaves the dialog's colour as it was.
  const vcl::TColor start = dialog->Color();

  modal_steps_.WhenIdle({[&] {
                           ASSERT_TRUE(dialog->DialogShowing());
                           EXPECT_TRUE(page->host->Visible()) << "the card shows in the dialog";
                           ClickBasic(*dialog, 10);
                         },
                         [&] {
                           // The card must already show swatch 10 while the dialog is still open,
                           // not only after OK.
                           EXPECT_EQ(card->Color(), zkt::BasicColor(10)) << "while it runs";
                           // Only the first character is compared: the count of changes seen
                           // begins with 1.
                           EXPECT_EQ(Caption(*page->host, u"changes").substr(0, 1), u"1");
                           session_.Input().Key(vcl::VK_ESCAPE);
                         }});
  ClickButton(*page, u"run");
  EXPECT_EQ(dialog->Color(), start);
  // Only the caption's opening is compared, so the rest of the wording can change.
  EXPECT_EQ(Caption(*page, u"result").substr(0, 31), u"Execute answered false: the col");

  modal_steps_.WhenIdle(
      {[&] { ClickBasic(*dialog, 20); }, [&] { session_.Input().Key(vcl::VK_RETURN); }});
  ClickButton(*page, u"run");
  EXPECT_EQ(dialog->Color(), zkt::BasicColor(20));
  EXPECT_EQ(Caption(*page, u"result").substr(0, 22), u"Execute answered true:");
  EXPECT_EQ(Find<zkt::TZKTSimplePanel>(*page, u"chosen")->Color(), zkt::BasicColor(20));
  // Custom colours come back as name=value pairs; the test reads single entries by name.
  EXPECT_EQ(dialog->CustomColors()->Values(u"ColorA"), u"5078f0");
  EXPECT_EQ(dialog->CustomColors()->Values(u"ColorC"), u"ffffffff") << "the malformed one";
  EXPECT_NE(Find<zkt::TZKTGlyphLabel>(*page, u"kept")->Caption().find(u"ColorP=ffffffff"),
            String::npos);
}

}  // namespace
}  // namespace panoshow::testing
