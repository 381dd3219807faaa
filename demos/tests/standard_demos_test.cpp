// The standard section's demos: each is read from its form file and its controls change the
// component they show, driven by real clicks.

#include <gtest/gtest.h>

#include <vector>

#include "catalog/d_component_data.h"
#include "controls/zkt_button.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_check_group.h"
#include "controls/zkt_draw_edge.h"
#include "controls/zkt_fill_control.h"
#include "controls/zkt_group_box.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_html_label.h"
#include "controls/zkt_label.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_panel_caption.h"
#include "controls/zkt_panel_fill.h"
#include "controls/zkt_radio_button.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_scroll_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/container/list_viewers.h"
#include "demos/demo_registry.h"
#include "demos/extended/container_demos.h"
#include "demos/extended/fill_demos.h"
#include "demos/extended/menu_splitter_demos.h"
#include "demos/standard/standard_demos.h"
#include "demos/system/system_demos.h"
#include "demos/tests/demo_test_support.h"
#include "forms/zkt_form_display.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/pixel.h"
#include "system/zkt_stop_watch.h"

namespace {

using vcl::TPoint;

// Fixture for the standard pages; it adds a way to locate a label's link on screen by its colour
// rather than by its layout.
class StandardDemosTest : public panoshow::testing::DemoTest {
 protected:
  // The first pixel of the label in its link colour, or (-1, -1).
  TPoint FindLinkPixel(zkt::TZKTHTMLLabel& label) {
    // The parent's window is captured, and the label's Left and Top, which are offsets within that
    // parent, place its pixel (x, y) at (Left + x, Top + y) in the shot. Rows are scanned top to
    // bottom, so the first match is the topmost, then leftmost, pixel in exactly the link colour.
    const std::unique_ptr<vcl::TBitmap> shot =
        session_.Backend().CaptureWindow(label.Parent()->Handle());
    for (int y = 0; y < label.Height(); ++y)
      for (int x = 0; x < label.Width(); ++x)
        if (vcl::PixelToRGB(shot->ScanLine(label.Top() + y)[label.Left() + x]) == label.LinkColor())
          return {x, y};
    // No pixel matched; the caller asserts X is at least 0, so this fails the test with its
    // message.
    return {-1, -1};
  }
};

TEST_F(StandardDemosTest, EveryDemoIsARealDemoReadFromItsFormFile) {
  for (const char16_t* name :
       {u"TfrmTZKTSimpleLabel", u"TfrmTZKTLabel", u"TfrmTZKTSpeedButton", u"TfrmTZKTButton",
        u"TfrmTZKTSimplePanel", u"TfrmTZKTCheckBox", u"TfrmTZKTRadioGroup"})
    EXPECT_TRUE(panoshow::IsRealDemo(name)) << vcl::StringToUtf8(name);
  // The static-text page is expected not to be a real demo, unlike every page listed above.
  EXPECT_FALSE(panoshow::IsRealDemo(u"TfrmTZKTStaticText"));
}

// Item indices count from 0 in each group: the fourth effect is the shadow, the third alignment is
// bottom right.
TEST_F(StandardDemosTest, SimpleLabelTakesTheChosenEffectAndAlignment) {
  auto* form = Show<TfrmTZKTSimpleLabel>();
  ClickItem(*form, u"effect", 3);
  EXPECT_EQ(form->demo->Font3D()->Style(), zkt::tdShadow);
  ClickItem(*form, u"alignment", 2);
  EXPECT_EQ(form->demo->Alignment(), zkt::agBottomRight);
}

TEST_F(StandardDemosTest, LabelGoesTransparentAndChangesItsBevel) {
  auto* form = Show<TfrmTZKTLabel>();
  Tick(*form, u"transparent");
  EXPECT_TRUE(form->demo->Transparent());
  ClickItem(*form, u"bevel", 2);
  EXPECT_EQ(form->demo->Bevel()->StandardStyle(), zkt::lsRaised);
  ClickItem(*form, u"style3d", 3);
  EXPECT_EQ(form->demo->FontFX()->Style(), zkt::tdShadow);
}

TEST_F(StandardDemosTest, HTMLLabelReportsItsLinksAndTakesItsOptions) {
  auto* form = Show<TfrmTZKTHTMLLabel>();
  zkt::TZKTHTMLLabel& label = *form->demo;
  // The link is the only blue text, so its place is found on the label's own picture.
  const TPoint link = FindLinkPixel(label);
  ASSERT_GE(link.X, 0) << "the demo shows a link";
  Click(label, link);
  // The check takes the first 14 characters, exactly the length of "Link clicked: ", so the text
  // after it is not pinned.
  EXPECT_EQ(Caption(*form, u"status").substr(0, 14), u"Link clicked: ");

  ClickItem(*form, u"align", 2);
  EXPECT_EQ(label.Alignment(), zkt::taRightJustify);
  ClickItem(*form, u"layout", 1);
  EXPECT_EQ(label.Layout(), zkt::tlCenter);
  Tick(*form, u"enabled");
  EXPECT_FALSE(label.Enabled());
  // The designed bounds are kept before AutoSize is turned on: turning it on must change them, and
  // turning it off again must bring back exactly these bounds, not the fitted size.
  const vcl::TRect designed = label.BoundsRect();
  Tick(*form, u"autosize");
  EXPECT_TRUE(label.AutoSize());
  EXPECT_NE(label.BoundsRect(), designed);
  Tick(*form, u"autosize");
  EXPECT_EQ(label.BoundsRect(), designed);
}

TEST_F(StandardDemosTest, SpeedButtonsReportPressesAndGroup) {
  auto* form = Show<TfrmTZKTSpeedButton>();
  // Button(n) counts the demo's buttons from 1, as the loop below does; Button(2) is the one whose
  // press reports Save.
  zkt::TZKTSpeedButton* save = form->Button(2);
  Click(*save, {save->Width() / 2, save->Height() / 2});
  EXPECT_EQ(Caption(*form, u"clicked"), u"Pressed: Save");
  Tick(*form, u"grouped");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(form->Button(n)->GroupIndex(), 1);
  ClickItem(*form, u"style", 1);
  EXPECT_EQ(form->Button(1)->ButtonStyle(), zkt::ubsFlat);
}

TEST_F(StandardDemosTest, ButtonCountsAndCanBeSwitchedOff) {
  auto* form = Show<TfrmTZKTButton>();
  // Two presses at the same inner point give the count; after the button is switched off, a third
  // press must leave Presses at 2.
  Click(*form->demo, {20, 20});
  Click(*form->demo, {20, 20});
  EXPECT_EQ(Caption(*form, u"count"), u"Pressed 2 times");
  Tick(*form, u"enabled");
  EXPECT_FALSE(form->demo->Enabled());
  Click(*form->demo, {20, 20});
  EXPECT_EQ(form->Presses, 2);
}

TEST_F(StandardDemosTest, PanelBorderAndColourFollowTheGroups) {
  auto* form = Show<TfrmTZKTSimplePanel>();
  ClickItem(*form, u"border", 4);
  EXPECT_EQ(form->demo->Bevel()->StandardStyle(), zkt::lsSingle);
  ClickItem(*form, u"colour", 1);
  EXPECT_EQ(form->demo->Color(), vcl::TColor(0x00E1FFFF));
}

TEST_F(StandardDemosTest, CheckBoxShowsItsState) {
  auto* form = Show<TfrmTZKTCheckBox>();
  Tick(*form, u"demo");
  EXPECT_EQ(Caption(*form, u"state"), u"State: checked");
}

TEST_F(StandardDemosTest, RadioGroupNamesTheChoiceAndTakesColumns) {
  auto* form = Show<TfrmTZKTRadioGroup>();
  ClickItem(*form, u"demo", 3);
  EXPECT_EQ(Caption(*form, u"chosen"), u"Chosen: Download");
  ClickItem(*form, u"columns", 2);
  EXPECT_EQ(form->demo->Columns(), 3);
}

TEST_F(StandardDemosTest, CheckGroupSumsItsTickedEntries) {
  auto* form = Show<TfrmTZKTCheckGroup>();
  ClickItem(*form, u"demo", 0);
  ClickItem(*form, u"demo", 2);
  // Ticking entries 0 and 2 must give a non-zero value, and the caption must show that same value,
  // whatever the entries' weights are.
  EXPECT_EQ(Caption(*form, u"value"), u"Value: " + vcl::IntToStr(form->demo->Value()));
  EXPECT_NE(form->demo->Value(), 0);
}

TEST_F(StandardDemosTest, EdgesAndFillsFollowTheirGroups) {
  auto* edge = Show<TfrmTZKTDrawEdge>();
  ClickItem(*edge, u"kind", 1);
  EXPECT_EQ(edge->demo->Style(), zkt::esDiagonal);
  auto* fill = Show<TfrmTZKTFill>();
  EXPECT_FALSE(fill->demo->Caption()->Caption().empty());
  // Index 9 of the gradient group is the top-right diagonal; fill item 0 then removes the fill
  // altogether.
  ClickItem(*fill, u"gradient", 9);
  EXPECT_EQ(fill->demo->FillObject()->Gradient()->Style(), zkt::gstTopRightDiagonal);
  ClickItem(*fill, u"fill", 0);
  EXPECT_EQ(fill->demo->FillObject()->Style(), zkt::sfNone);
  auto* panel = Show<TfrmTZKTPanelFill>();
  ClickItem(*panel, u"gradient", 1);
  EXPECT_EQ(panel->demo->FillObject()->Gradient()->Style(), zkt::gstVertical);
  auto* group = Show<TfrmTZKTGroupBox>();
  ClickItem(*group, u"align", 2);
  EXPECT_EQ(group->demo->Alignment(), zkt::gcaTopRight);
  ClickItem(*group, u"align", 11);
  EXPECT_EQ(group->demo->Alignment(), zkt::gcaRightBottom);
}

TEST_F(StandardDemosTest, ScrollBoxReportsWhereItScrolledAndTakesItsBevel) {
  auto* form = Show<TfrmTZKTScrollBox>();
  // The instant check box starts in step with the scroll box's own InstantUpdate setting.
  EXPECT_EQ(Find<zkt::TZKTCheckBox>(*form, u"instant")->Checked(), form->demo->InstantUpdate());
  // The down arrow of the vertical bar, right of the client area at its bottom.
  const TPoint arrow =
      form->demo->ClientToScreen({form->demo->ClientWidth() + 8, form->demo->ClientHeight() - 8});
  // The arrow sits 8 pixels right of the client area and 8 above its bottom, inside the vertical
  // scroll bar; the click goes through the session's raw input, so Pump lets the scroll and the
  // caption update before they are checked.
  session_.Input().Click(arrow.X, arrow.Y);
  Pump();
  EXPECT_GT(form->demo->VertScrollBar()->Position(), 0);
  EXPECT_EQ(Caption(*form, u"position"),
            u"Scrolled to 0, " + vcl::IntToStr(form->demo->VertScrollBar()->Position()));
  ClickItem(*form, u"bevel", 3);
  EXPECT_EQ(form->demo->Bevel()->StandardStyle(), zkt::lsFrameInset);
}

TEST_F(StandardDemosTest, StopWatchShowsWhatItMeasuredAndVersionsAreListed) {
  auto* watch = Show<TfrmTZKTStopWatch>();
  auto* start = Find<vcl::TControl>(*watch, u"btnStart");
  auto* stop = Find<vcl::TControl>(*watch, u"btnStop");
  Click(*start, {10, 10});
  EXPECT_TRUE(watch->watch->Active());
  Click(*stop, {10, 10});
  EXPECT_FALSE(watch->watch->Active());
  // After Stop the page shows exactly the watch's own display caption of what it measured.
  EXPECT_EQ(Caption(*watch, u"shown"), watch->watch->DisplayCaption());

  auto* versions = Show<TfrmTZKTVersionInfo>();
  // Each of the six value labels, value1 to value6, must hold some text.
  for (int i = 1; i <= 6; ++i)
    EXPECT_FALSE(Caption(*versions, u"value" + vcl::IntToStr(i)).empty());
}

TEST_F(StandardDemosTest, RadioButtonsListsAndPicturesFollowTheirControls) {
  auto* radios = Show<TfrmTZKTRadioButton>();
  auto* large = Find<vcl::TControl>(*radios, u"choice3");
  // The click lands 8 pixels from the left edge at half height; the page then names the Large
  // choice.
  Click(*large, {8, large->Height() / 2});
  EXPECT_EQ(Caption(*radios, u"chosen"), u"Size: Large");

  auto* list = Show<TfrmTZKTListBox>();
  Tick(*list, u"header");
  EXPECT_FALSE(list->demo->HeaderVisible());
  ClickItem(*list, u"grid", 1);
  EXPECT_EQ(list->demo->GridLines(), zkt::glHorizontal);

  auto* picture = Show<TfrmTZKTLImage>();
  ClickItem(*picture, u"style", 2);
  EXPECT_EQ(picture->demo->Style(), zkt::sbTile);
  ClickItem(*picture, u"picture", 1);
  EXPECT_EQ(picture->demo->ImageIndex(), 1);
}

TEST_F(StandardDemosTest, ContainersShowAndHideTheirContents) {
  auto* header = Show<TfrmTZKTHeaderPanel>();
  auto* close = Find<vcl::TControl>(*header, u"btnClose");
  Click(*close, {10, 10});
  EXPECT_FALSE(header->panel->Visible());
  EXPECT_EQ(Caption(*header, u"state"), u"The panel is closed.");
  auto* pin = Find<vcl::TControl>(*header, u"btnPin");
  Click(*pin, {10, 10});
  EXPECT_TRUE(header->panel->Visible());

  auto* display = Show<TfrmTZKTFormDisplay>();
  ASSERT_NE(display->display->ActiveForm(), nullptr);
  EXPECT_EQ(display->display->ActiveForm()->ClassName(), u"TfrmSignIn");
  ClickItem(*display, u"which", 2);
  EXPECT_EQ(display->display->ActiveForm()->ClassName(), u"TfrmPrintSettings");
  // Switching to another form replaces the hosted one, so the display still holds a single form.
  EXPECT_EQ(display->display->FormCount(), 1);
  ClickItem(*display, u"place", 2);
  EXPECT_EQ(display->display->Position(), zkt::fdpClient);
  // The hosted form fills the display and its fields and buttons keep to its right edge.
  vcl::TCustomForm& shown = *display->display->ActiveForm();
  // With client placement the hosted form's bounds equal the display's client rectangle, and the
  // caption reports it at 0, 0 with its own size.
  EXPECT_EQ(shown.BoundsRect(), display->display->ClientRect());
  EXPECT_EQ(Caption(*display, u"shown"), u"TfrmPrintSettings at 0, 0, " +
                                             vcl::IntToStr(shown.Width()) + u" x " +
                                             vcl::IntToStr(shown.Height()) + u" pixels");
  for (int i = 0; i < shown.ControlCount(); ++i) {
    const vcl::TControl& control = *shown.Controls(i);
    // Only unaligned controls anchored right are checked; each must end 8 pixels inside the hosted
    // form's client width, keeping that margin after the form was sized to the display.
    if (control.Align() == vcl::alNone && control.Anchors().Contains(vcl::akRight)) {
      EXPECT_EQ(control.BoundsRect().Right, shown.ClientWidth() - 8);
    }
  }
}

TEST_F(StandardDemosTest, ListViewersShowTheChosenCatalogEntry) {
  auto* strings = Show<TfrmSLLViewer>();
  // The list holds one entry per string of the catalog's ms list.
  ASSERT_EQ(strings->entries->Items()->Count(), d_cdata->ms->Count());
  strings->entries->SetItemIndex(1);
  // The select handler is called directly after the index is set, so the check below sees what the
  // handler put in the lines list.
  strings->entriesSelect(strings->entries);
  EXPECT_EQ(strings->lines->Items()->Strings(0), u"TZKTPageControl");
  auto* images = Show<TfrmIMLViewer>();
  images->entries->SetItemIndex(2);
  // Entry 2 of the image viewer must select index 2 of its strip.
  images->entriesSelect(images->entries);
  EXPECT_EQ(images->strip->ListIndex(), 2);
}

TEST_F(StandardDemosTest, ButtonBarNamesTheClickedItem) {
  auto* form = Show<TfrmTZKTButtonBar>();
  zkt::TZKTButtonBar& bar = *form->demo;
  TPoint at{-1, -1};
  // Items are found by asking the bar which item lies at each height down its middle, two pixels
  // at a time; the loop stops at the first point over item 1, whose click names Labels: Label.
  for (int y = 1; y < bar.Height() && at.X < 0; y += 2)
    if (bar.ItemAt({bar.Width() / 2, y}) == 1) at = {bar.Width() / 2, y};
  ASSERT_GE(at.X, 0);
  Click(bar, at);
  EXPECT_EQ(Caption(*form, u"clicked"), u"Labels: Label");
}

}  // namespace

using StandardDemoShowcaseTest = panoshow::testing::DemoTest;

// Radio buttons turn off the other buttons of their parent: the showcase's "on" samples stay
// on because each sits apart, and a click on an "off" sample leaves the others as they were.
TEST_F(StandardDemoShowcaseTest, RadioShowcaseKeepsEverySampleInItsState) {
  auto* form = Show<TfrmTZKTRadioButton>();
  std::vector<zkt::TZKTRadioButton*> radios;
  // Only radios whose parent's parent is named showcase are samples; the null checks skip radios
  // placed straight on the form or one level down.
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (auto* radio = dynamic_cast<zkt::TZKTRadioButton*>(form->Components(i));
        radio != nullptr && radio->Parent() != nullptr && radio->Parent()->Parent() != nullptr &&
        radio->Parent()->Parent()->Name() == u"showcase")
      radios.push_back(radio);
  ASSERT_EQ(radios.size(), 16u);
  // Checked() is a bool, so adding it counts 1 for each radio that is on.
  auto checked = [&] {
    int n = 0;
    for (auto* radio : radios) n += radio->Checked();
    return n;
  };
  // Half of the 16 samples start on.
  EXPECT_EQ(checked(), 8);
  // radios[0] starts off, since one more is on after its click; the eight samples already on stay
  // on, as each sits apart from it.
  Click(*radios[0], {8, radios[0]->Height() / 2});
  EXPECT_TRUE(radios[0]->Checked());
  EXPECT_EQ(checked(), 9);
}
