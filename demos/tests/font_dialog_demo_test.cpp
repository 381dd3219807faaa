// The font dialog page, run from its button: the dialog opens with the page's preview built in,
// the preview follows a family chosen in the dialog, Apply letters the poster at once, and what
// Execute gave shows on the page.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/zkt_font_combo_box.h"
#include "controls/zkt_font_sources.h"
#include "controls/zkt_glyph_label.h"
#include "controls/zkt_simple_label.h"
#include "demos/dialogs/font_dialog_demo.h"
#include "demos/tests/demo_test_support.h"
#include "dialogs/common/zkt_font_commdlg.h"
#include "dialogs/zkt_form_font_dialog.h"
#include "platform/graphics/font.h"
#include "platform/ui/list_box.h"
#include "testing/modal_steps.h"

namespace panoshow::testing {
namespace {

using vcl::String;

// Fixture for the font dialog page, where every run of the dialog is driven by steps queued
// beforehand. The constructor replaces the font face source with two families, Georgia and Lumen
// Sans, and the destructor clears it again. WhenIdle hands a list of steps to modal_steps_, and
// the next click on "run" opens the dialog those steps then work through. Item finds a dialog
// control by its id. ChooseFamily and ClickMiddle click controls inside the open dialog.
class FontDialogDemoTest : public DemoTest {
 protected:
  FontDialogDemoTest() {
    // Set before any page is shown, so the dialog's family list holds only these two faces.
    zkt::SetFontFaceSource([] {
      return std::vector<vcl::TInstalledFontFace>{{u"Georgia", false, true, true, {}},
                                                  {u"Lumen Sans", false, true, true, {}}};
    });
  }
  // Clearing the source keeps the two fake faces from reaching any later test.
  ~FontDialogDemoTest() override { zkt::SetFontFaceSource(nullptr); }

  void WhenIdle(std::vector<std::function<void()>> steps) {
    modal_steps_.WhenIdle(std::move(steps));
  }
  vcl::TControl& Item(zkt::TZKTFormFontDialog& dialog, int id) {
    return *zkt::FindDlgControl(dialog.DialogHandle(), id);
  }
  void ClickMiddle(vcl::TControl& control) {
    Click(control, {control.Width() / 2, control.Height() / 2});
  }
  // Clicks a family in the dialog's list of fonts.
  void ChooseFamily(zkt::TZKTFormFontDialog& dialog, const String& family) {
    // The family list is the dialog's cmb1 control, cast here to the font combo box so its list
    // part can be reached.
    auto& faces = static_cast<zkt::TZKTFontComboBox&>(Item(dialog, zkt::cmb1));
    vcl::TCustomListBox& list = *faces.ListPart();
    const vcl::TRect r = list.ItemRect(faces.Items()->IndexOf(family));
    // Clicks 8 pixels in from the line's left edge, at its vertical middle.
    Click(list, {r.Left + 8, (r.Top + r.Bottom) / 2});
  }
  String Described(const TfrmTZKTFormFontDialog& page) {
    return Find<vcl::TControl>(*page.host, u"described")->Caption();
  }

  // Built on the session's backend, which the base fixture has already set up.
  vcl::testing::TModalSteps modal_steps_{session_.Backend()};
};

TEST_F(FontDialogDemoTest, ThePreviewFollowsTheChoiceAndApplyLettersThePoster) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTFormFontDialog"));
  auto* page = Show<TfrmTZKTFormFontDialog>();
  zkt::TZKTFormFontDialog* dialog = page->demo;
  ASSERT_NE(dialog, nullptr);
  auto* poster = Find<zkt::TZKTSimpleLabel>(*page, u"poster");
  EXPECT_EQ(dialog->Font()->Name(), u"Georgia") << "the dialog starts from the poster's font";

  // Three steps in turn while the dialog shows: pick Lumen Sans, press Apply (psh3), then OK.
  WhenIdle({[&] {
              ASSERT_TRUE(dialog->DialogShowing());
              EXPECT_TRUE(page->host->Visible()) << "the preview shows inside the dialog";
              EXPECT_EQ(Described(*page), u"Georgia, 24 points");
              ChooseFamily(*dialog, u"Lumen Sans");
            },
            [&] {
              EXPECT_EQ(page->preview->Font()->Name(), u"Lumen Sans");
              EXPECT_EQ(Described(*page), u"Lumen Sans, 24 points");
              EXPECT_EQ(poster->Font()->Name(), u"Georgia") << "the poster waits for Apply";
              ClickMiddle(Item(*dialog, zkt::psh3));
            },
            [&] {
              EXPECT_EQ(poster->Font()->Name(), u"Lumen Sans");
              EXPECT_EQ(Caption(*page, u"result"), u"Apply tried Lumen Sans, 24 points");
              ClickMiddle(Item(*dialog, zkt::IDOK));
            }});
  // The result is read after this click, once the queued steps have closed the dialog with OK.
  ClickButton(*page, u"run");
  EXPECT_EQ(Caption(*page, u"result"), u"Execute answered true: Lumen Sans, 24 points");

  // Second run: Georgia is picked and then cancelled, so the poster and the dialog's font both
  // stay Lumen Sans.
  WhenIdle({[&] { ChooseFamily(*dialog, u"Georgia"); },
            [&] { ClickMiddle(Item(*dialog, zkt::IDCANCEL)); }});
  ClickButton(*page, u"run");
  EXPECT_EQ(Caption(*page, u"result"), u"Execute answered false: the poster keeps its lettering");
  EXPECT_EQ(poster->Font()->Name(), u"Lumen Sans");
  EXPECT_EQ(dialog->Font()->Name(), u"Lumen Sans") << "the next run starts from the poster";
}

}  // namespace
}  // namespace panoshow::testing
