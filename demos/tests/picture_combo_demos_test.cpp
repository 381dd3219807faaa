// The picture combo pages used as a user would: lines chosen with clicks and keys, the options
// switched, a custom colour of the page's own, fonts and sizes that a sample text follows, and
// a typed size refused.

#include <functional>
#include <vector>

#include "controls/zkt_check_box.h"
#include "controls/zkt_color_combo_box.h"
#include "controls/zkt_custom_edit.h"
#include "controls/zkt_font_combo_box.h"
#include "controls/zkt_font_size_combo_box.h"
#include "controls/zkt_image_combo_box.h"
#include "controls/zkt_simple_panel.h"
#include "demos/list/picture_combo_demos.h"
#include "demos/tests/demo_test_support.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"

namespace panoshow::testing {
namespace {

using vcl::String;

// The lines of a list, one string each.
std::vector<String> Lines(const vcl::TStrings& items) {
  std::vector<String> lines;
  for (int i = 0; i < items.Count(); ++i) lines.push_back(items.Strings(i));
  return lines;
}

class PictureComboDemosTest : public DemoTest {
 protected:
  // Families of our own, so the pages show the same lines on every machine.
  PictureComboDemosTest()
      : previous_faces_(zkt::SetFontFaceSource([] {
          // Each face gives a family name, three flags and a list of sizes; only Cedar Fixed has
          // sizes, and the size page later offers two strikes for it.
          return std::vector<vcl::TInstalledFontFace>{
              {u"Alder Sans", false, true, true, {}},
              {u"Birch Mono", true, true, true, {}},
              {u"Cedar Fixed", true, false, true, {13.0, 16.0}},
          };
        })) {}
  // The page is freed before the previous face source goes back, so the source is swapped only
  // once the pages built from the test's faces are gone.
  ~PictureComboDemosTest() override {
    Free();
    zkt::SetFontFaceSource(std::move(previous_faces_));
  }

  // Opens the list with a click on the button and clicks line index.
  void ClickLine(zkt::TZKTCustomComboBox& combo, int index) {
    const vcl::TRect button = combo.ButtonRect();
    Click(combo, {(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2});
    ASSERT_TRUE(combo.DroppedDown());
    // The line is scrolled into view and painted before ItemRect is read, so the click coordinates
    // fall on a visible line.
    combo.ListPart()->MakeVisible(index);
    Pump();
    const vcl::TRect line = combo.ListPart()->ItemRect(index);
    // Clicks five pixels in from the line's left edge, halfway down it; choosing the line must
    // close the drop-down.
    Click(*combo.ListPart(), {line.Left + 5, (line.Top + line.Bottom) / 2});
    EXPECT_FALSE(combo.DroppedDown());
  }
  // Counts the page's components of type T whose parent is the control named showcase; that
  // control is looked up again for each component.
  template <typename T>
  int ShowcaseSamples(const vcl::TForm& page) {
    int samples = 0;
    for (int i = 0; i < page.ComponentCount(); ++i)
      if (auto* control = dynamic_cast<T*>(page.Components(i));
          control && control->Parent() == Find<vcl::TWinControl>(page, u"showcase"))
        ++samples;
    return samples;
  }

  zkt::TZKTFontFaceSource previous_faces_;
};

TEST_F(PictureComboDemosTest, TheImageComboPageChoosesAndSwitchesItsLooks) {
  auto* page = Show<TfrmTZKTImageComboBox>();
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTImageComboBox"));
  EXPECT_EQ(ShowcaseSamples<zkt::TZKTImageComboBox>(*page), 6);
  auto* demo = page->demo;
  ASSERT_NE(demo, nullptr);
  EXPECT_EQ(Caption(*page, u"report"), u"Chosen: Information, picture 0");
  ClickLine(*demo, 2);
  EXPECT_EQ(Caption(*page, u"report"), u"Chosen: Error, picture 2");
  // With the list closed, typing one letter moves the choice to the line starting with it.
  Type(u"m");
  EXPECT_EQ(demo->Text(), u"Mail");
  ClickItem(*page, u"size", 1);
  EXPECT_EQ(demo->Images()->Width(), 24);
  EXPECT_GE(demo->Height(), 30);
  // Ticking the pictures box takes the image list away from the combo.
  Tick(*page, u"pictures");
  EXPECT_EQ(demo->Images(), nullptr);
  ClickItem(*page, u"style", 2);
  EXPECT_EQ(demo->Style(), zkt::csSimple);
  Click(*demo->ListPart(), {10, demo->ListPart()->ItemRect(3).Top + 4});
  EXPECT_EQ(Caption(*page, u"report"), u"Chosen: Question, picture 3");
}

TEST_F(PictureComboDemosTest, TheColourPageFollowsTheChoiceAndPicksItsOwnCustomColours) {
  auto* page = Show<TfrmTZKTColorComboBox>();
  EXPECT_EQ(ShowcaseSamples<zkt::TZKTColorComboBox>(*page), 7);
  auto* demo = page->demo;
  ASSERT_NE(demo, nullptr);
  auto* sample = Find<zkt::TZKTSimplePanel>(*page, u"sample");
  EXPECT_EQ(demo->Selected(), vcl::clTeal);
  demo->SetFocus();
  // Down on the focused combo moves to the next colour; the sample panel and the report follow it.
  Key(vcl::VK_DOWN);
  EXPECT_NE(demo->Selected(), vcl::clTeal);
  EXPECT_EQ(sample->Color(), demo->Selected());
  EXPECT_EQ(Caption(*page, u"report"),
            u"Selected: " + demo->Text() + u" (" + zkt::ColorLineName(demo->Selected()) + u")");
  // "Custom…" leads the lines: the page answers with its first tint, then its second.
  ClickLine(*demo, 0);
  const vcl::TColor first = demo->Selected();
  // The custom line is answered with the page's own first tint, and the same line chosen again
  // gives its second.
  EXPECT_EQ(first, vcl::RGB(0xC8, 0x64, 0x3C));
  EXPECT_EQ(sample->Color(), first);
  ClickLine(*demo, 0);
  EXPECT_EQ(demo->Selected(), vcl::RGB(0x3C, 0x8C, 0x6E));
  EXPECT_EQ(Caption(*page, u"custom").substr(0, 15), u"The page picked");
  // Without the standard colours and the custom line, the lines are gone and so is the value.
  Tick(*page, u"styleStandard");
  Tick(*page, u"styleCustom");
  EXPECT_EQ(demo->Items()->Count(), 0);
  EXPECT_EQ(Caption(*page, u"report"), u"No colour chosen");
  Tick(*page, u"styleExtended");
  // Ticking the extended colours then brings four lines back.
  EXPECT_EQ(demo->Items()->Count(), 4);
}

TEST_F(PictureComboDemosTest, TheFontPageShowsTheChosenFontAndTheRecentOnes) {
  auto* page = Show<TfrmTZKTFontComboBox>();
  EXPECT_EQ(ShowcaseSamples<zkt::TZKTFontComboBox>(*page), 4);
  auto* demo = page->demo;
  ASSERT_NE(demo, nullptr);
  auto* sample = Find<zkt::TZKTSimpleLabel>(*page, u"sample");
  // The first family from the test's face source starts as the choice.
  EXPECT_EQ(demo->FontName(), u"Alder Sans");
  ClickLine(*demo, 1);
  EXPECT_EQ(sample->Font()->Name(), u"Birch Mono");
  EXPECT_EQ(Caption(*page, u"recent"), u"Recent: Birch Mono");
  demo->EditPart()->SetFocus();
  Pump();
  demo->EditPart()->SelectAll();
  // The typed start completes to Cedar Fixed on Return; it goes to the head of the recent names
  // and to the list's first line.
  Type(u"ced");
  Key(vcl::VK_RETURN);
  EXPECT_EQ(Caption(*page, u"report"), u"Font: Cedar Fixed");
  EXPECT_EQ(Caption(*page, u"recent"), u"Recent: Cedar Fixed, Birch Mono");
  EXPECT_EQ(demo->Items()->Strings(0), u"Cedar Fixed");
  Tick(*page, u"fixedOnly");
  // The two recent names come first, followed by the faces left by fixedOnly: Alder Sans, the one
  // face with its first flag false, is missing, and the recent names are repeated.
  EXPECT_EQ(Lines(*demo->Items()),
            (std::vector<String>{u"Cedar Fixed", u"Birch Mono", u"Birch Mono", u"Cedar Fixed"}));
  ClickItem(*page, u"mru", 2);
  // Mode 2 drops the recent names and leaves only the families themselves.
  EXPECT_EQ(Lines(*demo->Items()), (std::vector<String>{u"Birch Mono", u"Cedar Fixed"}));
}

TEST_F(PictureComboDemosTest, TheSizePageFollowsFontAndSizeAndRefusesText) {
  auto* page = Show<TfrmTZKTFontSizeComboBox>();
  EXPECT_EQ(ShowcaseSamples<zkt::TZKTFontSizeComboBox>(*page), 4);
  auto* demo = page->demo;
  ASSERT_TRUE(demo != nullptr && page->fonts != nullptr);
  auto* sample = Find<zkt::TZKTSimpleLabel>(*page, u"sample");
  EXPECT_EQ(demo->FontCombo(), page->fonts);
  // Focuses the edit part, pumps so the focus is taken, clears the whole text with Delete, then
  // types and confirms with Return.
  const auto retype = [&](const String& text) {
    demo->EditPart()->SetFocus();
    Pump();
    demo->EditPart()->SelectAll();
    Key(vcl::VK_DELETE);
    Type(text);
    Key(vcl::VK_RETURN);
  };
  retype(u"13.3");
  // The typed 13.3 is taken as 13.5, and the sample's font gets a negative height of 18.
  EXPECT_EQ(demo->FontSize(), 13.5);
  EXPECT_EQ(sample->Font()->Height(), -18);
  // Text is refused: the size and the edit text stay 13.5 and the page names the range it accepts.
  retype(u"abc");
  EXPECT_EQ(demo->FontSize(), 13.5);
  EXPECT_EQ(demo->Text(), u"13.5");
  EXPECT_EQ(Caption(*page, u"refused"),
            u"\"abc\" is not a font size from 1 to 1638 points; the size stays 13.5");
  ClickLine(*page->fonts, 2);  // the bitmap family offers its two strikes
  EXPECT_EQ(sample->Font()->Name(), u"Cedar Fixed");
  // The size list now holds only the two strikes of the chosen family.
  EXPECT_EQ(Lines(*demo->Items()), (std::vector<String>{u"10", u"12"}));
  EXPECT_EQ(Caption(*page, u"report"), u"Cedar Fixed, 13.5 points; 2 sizes offered");
  demo->SetFocus();
  Pump();
  // Up on the focused combo steps to 12, one of the offered strikes, and clears the refusal line.
  Key(vcl::VK_UP);
  EXPECT_EQ(demo->FontSize(), 12);
  EXPECT_EQ(Caption(*page, u"refused"), u"");
}

}  // namespace
}  // namespace panoshow::testing
