// The font and colour list pages used by mouse and keys: a family and a size picked, the
// sample text and the report following them, the filters keeping the choice; colours picked,
// the styles switched, and the "Custom…" line taking the colour typed beside it or refusing
// text that is none.

#include <gtest/gtest.h>

#include "controls/zkt_color_list_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_font_list_box.h"
#include "controls/zkt_font_size_list_box.h"
#include "controls/zkt_simple_panel.h"
#include "demos/list/font_color_list_demos.h"
#include "demos/tests/demo_test_support.h"

namespace {

using vcl::String;

class FontColorListDemosTest : public panoshow::testing::DemoTest {
 protected:
  // Clicks the middle of the line with that text.
  void ClickLine(vcl::TCustomListBox& list, const String& text) {
    const int index = list.Items()->IndexOf(text);
    ASSERT_GE(index, 0) << vcl::StringToUtf8(text);
    list.MakeVisible(index);
    const vcl::TRect r = list.ItemRect(index);
    Click(list, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
};

TEST_F(FontColorListDemosTest, TheSampleFollowsTheFamilyAndSizePicked) {
  auto* page = Show<TfrmTZKTFontListBox>();
  auto* sample = Find<zkt::TZKTSimpleLabel>(*page, u"sample");
  ASSERT_TRUE(page->demo && page->sizes && sample);
  EXPECT_EQ(page->sizes->FontList(), page->demo);
  EXPECT_EQ(Caption(*page, u"report"), u"DejaVu Sans, 16 points");

  ClickLine(*page->demo, u"DejaVu Sans Mono");
  EXPECT_EQ(Caption(*page, u"report"), u"DejaVu Sans Mono, 16 points");
  EXPECT_EQ(sample->Font()->Name(), u"DejaVu Sans Mono");
  ClickLine(*page->sizes, u"10");
  EXPECT_EQ(Caption(*page, u"report"), u"DejaVu Sans Mono, 10 points");
  EXPECT_EQ(sample->Font()->Size(), 10);

  // Only fixed pitch families: the choice stays; a proportional one is gone.
  Tick(*page, u"fixedOnly");
  EXPECT_EQ(page->demo->FontName(), u"DejaVu Sans Mono");
  EXPECT_EQ(page->demo->Items()->IndexOf(u"DejaVu Sans"), -1);
  EXPECT_EQ(Caption(*page, u"report"), u"DejaVu Sans Mono, 10 points");

  // The first family by key; the size list keeps 10.
  page->demo->SetFocus();
  session_.Input().Key(vcl::VK_HOME);
  Pump();
  const String first = page->demo->Items()->Strings(0);
  EXPECT_EQ(Caption(*page, u"report"), first + u", 10 points");
  EXPECT_EQ(sample->Font()->Name(), first);
  Tick(*page, u"drawInFont");
  EXPECT_TRUE(page->demo->FontOptions().Contains(zkt::foDrawInFont));
}

TEST_F(FontColorListDemosTest, ColoursPickedStylesSwitchedAndACustomColourTyped) {
  auto* page = Show<TfrmTZKTColorListBox>();
  auto* chosen = Find<zkt::TZKTSimplePanel>(*page, u"chosen");
  auto* typed = Find<zkt::TZKTEdit>(*page, u"customValue");
  ASSERT_TRUE(page->demo && chosen && typed);
  EXPECT_EQ(Caption(*page, u"report"), u"Chosen: Navy, #000080");

  ClickLine(*page->demo, u"Red");
  EXPECT_EQ(Caption(*page, u"report"), u"Chosen: Red, #FF0000");
  EXPECT_EQ(chosen->Color(), vcl::clRed);

  Tick(*page, u"styleSystem");
  EXPECT_GE(page->demo->Items()->IndexOf(u"Button face"), 0);
  EXPECT_EQ(page->demo->Selected(), vcl::clRed);

  typed->SetText(u"#123456");
  ClickLine(*page->demo, u"Custom\u2026");
  EXPECT_EQ(page->demo->Selected(), vcl::RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(Caption(*page, u"report"), u"Chosen: Custom\u2026, #123456");
  EXPECT_EQ(chosen->Color(), vcl::RGB(0x12, 0x34, 0x56));

  ClickLine(*page->demo, u"None");
  typed->SetText(u"sea blue");
  ClickLine(*page->demo, u"Custom\u2026");
  EXPECT_EQ(page->demo->Selected(), vcl::clNone);
  EXPECT_EQ(Caption(*page, u"report"), u"\u201Csea blue\u201D is not a colour; type #RRGGBB");

  // Without the "Custom…" line its colour has no line left.
  ClickLine(*page->demo, u"Custom\u2026");  // still the refused text: nothing changes
  Tick(*page, u"styleNone");
  EXPECT_EQ(page->demo->Items()->IndexOf(u"None"), -1);
  EXPECT_EQ(Caption(*page, u"report"), u"No colour chosen");
}

}  // namespace
