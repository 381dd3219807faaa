// The standard section's demos: each is read from its form file and its controls change the
// component they show, driven by real clicks.

#include <gtest/gtest.h>

#include "controls/zkt_button.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_check_group.h"
#include "controls/zkt_draw_edge.h"
#include "controls/zkt_fill_control.h"
#include "controls/zkt_group_box.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_label.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_panel_fill.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/container/list_viewers.h"
#include "demos/demo_registry.h"
#include "demos/extended/container_demos.h"
#include "demos/extended/fill_demos.h"
#include "demos/standard/standard_demos.h"
#include "demos/system/system_demos.h"
#include "forms/zkt_form_display.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/form_streaming.h"
#include "platform/ui/form_loader.h"
#include "shell/d_component_data.h"
#include "shell/d_global_data.h"
#include "system/zkt_stop_watch.h"

namespace {

using vcl::TPoint;

class StandardDemosTest : public ::testing::Test {
 protected:
  StandardDemosTest() {
    panoshow::RegisterDemoForms();
    previous_ = vcl::SetFormResourceLoader(
        [](vcl::TComponent& root) { return vcl::ReadFormResourceOfClass(root); });
    // The demos take their glyphs from the program's pictures, as in Panoshow.
    session_.ApplicationObject().CreateForm(d_cdata);
    session_.ApplicationObject().CreateForm(globaldata);
  }
  ~StandardDemosTest() override { vcl::SetFormResourceLoader(std::move(previous_)); }

  template <typename T>
  T* Show() {
    T* form = vcl::CreateForm<T>(nullptr);
    owned_.reset(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(20, 20, form->Width(), form->Height());
    form->Show();
    Pump();
    return form;
  }
  void Pump() { session_.ApplicationObject().ProcessMessages(); }
  template <typename T>
  T* Find(const vcl::TComponent& root, const char16_t* name) {
    auto* found = dynamic_cast<T*>(root.FindComponent(name));
    EXPECT_NE(found, nullptr) << vcl::StringToUtf8(name);
    return found;
  }
  void Click(vcl::TControl& control, TPoint p) {
    const TPoint at = control.ClientToScreen(p);
    session_.Input().Click(at.X, at.Y);
    Pump();
  }
  // Clicks the radio button of item index in a group of count items, one column.
  void ClickItem(zkt::TZKTRadioGroup& group, int index, int count) {
    const int band = (group.Height() - 16) / count;
    Click(group, {16, 14 + band * index + band / 2});
  }

  zkt::TZKTApplicationScope pack_services_;
  vcl::THeadlessSession session_;
  vcl::TFormResourceLoader previous_;
  std::unique_ptr<vcl::TCustomForm> owned_;
};

TEST_F(StandardDemosTest, EveryDemoIsARealDemoReadFromItsFormFile) {
  for (const char16_t* name :
       {u"TfrmTZKTSimpleLabel", u"TfrmTZKTLabel", u"TfrmTZKTSpeedButton", u"TfrmTZKTButton",
        u"TfrmTZKTSimplePanel", u"TfrmTZKTCheckBox", u"TfrmTZKTRadioGroup"})
    EXPECT_TRUE(panoshow::IsRealDemo(name)) << vcl::StringToUtf8(name);
  EXPECT_FALSE(panoshow::IsRealDemo(u"TfrmTZKTProgress"));
}

TEST_F(StandardDemosTest, SimpleLabelTakesTheChosenEffectAndAlignment) {
  auto* form = Show<TfrmTZKTSimpleLabel>();
  ClickItem(*Find<zkt::TZKTRadioGroup>(*form, u"effect"), 3, 5);
  EXPECT_EQ(form->demo->Font3D()->Style(), zkt::tdShadow);
  ClickItem(*Find<zkt::TZKTRadioGroup>(*form, u"alignment"), 2, 3);
  EXPECT_EQ(form->demo->Alignment(), zkt::agBottomRight);
}

TEST_F(StandardDemosTest, LabelGoesTransparentAndChangesItsBevel) {
  auto* form = Show<TfrmTZKTLabel>();
  auto* box = Find<zkt::TZKTCheckBox>(*form, u"transparent");
  Click(*box, {8, box->Height() / 2});
  EXPECT_TRUE(form->demo->Transparent());
  ClickItem(*Find<zkt::TZKTRadioGroup>(*form, u"bevel"), 2, 4);
  EXPECT_EQ(form->demo->Bevel()->StandardStyle(), zkt::lsRaised);
}

TEST_F(StandardDemosTest, SpeedButtonsReportPressesAndGroup) {
  auto* form = Show<TfrmTZKTSpeedButton>();
  zkt::TZKTSpeedButton* save = form->Button(2);
  Click(*save, {save->Width() / 2, save->Height() / 2});
  EXPECT_EQ(Find<zkt::TZKTSimpleLabel>(*form, u"clicked")->Caption(), u"Pressed: Save");
  auto* grouped = Find<zkt::TZKTCheckBox>(*form, u"grouped");
  Click(*grouped, {8, grouped->Height() / 2});
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(form->Button(n)->GroupIndex(), 1);
  ClickItem(*Find<zkt::TZKTRadioGroup>(*form, u"style"), 1, 4);
  EXPECT_EQ(form->Button(1)->ButtonStyle(), zkt::ubsFlat);
}

TEST_F(StandardDemosTest, ButtonCountsAndCanBeSwitchedOff) {
  auto* form = Show<TfrmTZKTButton>();
  Click(*form->demo, {20, 20});
  Click(*form->demo, {20, 20});
  EXPECT_EQ(Find<zkt::TZKTSimpleLabel>(*form, u"count")->Caption(), u"Pressed 2 times");
  auto* enabled = Find<zkt::TZKTCheckBox>(*form, u"enabled");
  Click(*enabled, {8, enabled->Height() / 2});
  EXPECT_FALSE(form->demo->Enabled());
  Click(*form->demo, {20, 20});
  EXPECT_EQ(form->Presses, 2);
}

TEST_F(StandardDemosTest, PanelBorderAndColourFollowTheGroups) {
  auto* form = Show<TfrmTZKTSimplePanel>();
  ClickItem(*Find<zkt::TZKTRadioGroup>(*form, u"border"), 4, 5);
  EXPECT_EQ(form->demo->Bevel()->StandardStyle(), zkt::lsSingle);
  ClickItem(*Find<zkt::TZKTRadioGroup>(*form, u"colour"), 1, 3);
  EXPECT_EQ(form->demo->Color(), vcl::TColor(0x00E1FFFF));
}

TEST_F(StandardDemosTest, CheckBoxShowsItsState) {
  auto* form = Show<TfrmTZKTCheckBox>();
  Click(*form->demo, {8, form->demo->Height() / 2});
  EXPECT_EQ(Find<zkt::TZKTSimpleLabel>(*form, u"state")->Caption(), u"State: checked");
}

TEST_F(StandardDemosTest, RadioGroupNamesTheChoiceAndTakesColumns) {
  auto* form = Show<TfrmTZKTRadioGroup>();
  ClickItem(*form->demo, 3, 6);
  EXPECT_EQ(Find<zkt::TZKTSimpleLabel>(*form, u"chosen")->Caption(), u"Chosen: Download");
  ClickItem(*Find<zkt::TZKTRadioGroup>(*form, u"columns"), 2, 3);
  EXPECT_EQ(form->demo->Columns(), 3);
}

TEST_F(StandardDemosTest, CheckGroupSumsItsTickedEntries) {
  auto* form = Show<TfrmTZKTCheckGroup>();
  const int band = (form->demo->Height() - 16) / 4;
  Click(*form->demo, {16, 14 + band / 2});
  Click(*form->demo, {16, 14 + band * 2 + band / 2});
  EXPECT_EQ(Find<zkt::TZKTSimpleLabel>(*form, u"value")->Caption(),
            u"Value: " + vcl::IntToStr(form->demo->Value()));
  EXPECT_NE(form->demo->Value(), 0);
}

TEST_F(StandardDemosTest, EdgesAndFillsFollowTheirGroups) {
  auto* edge = Show<TfrmTZKTDrawEdge>();
  ClickItem(*Find<zkt::TZKTRadioGroup>(*edge, u"kind"), 1, 3);
  EXPECT_EQ(edge->demo->Style(), zkt::esDiagonal);
  auto* fill = Show<TfrmTZKTFill>();
  ClickItem(*Find<zkt::TZKTRadioGroup>(*fill, u"fill"), 0, 3);
  EXPECT_EQ(fill->demo->FillObject()->Style(), zkt::sfNone);
  auto* panel = Show<TfrmTZKTPanelFill>();
  ClickItem(*Find<zkt::TZKTRadioGroup>(*panel, u"gradient"), 1, 5);
  EXPECT_EQ(panel->demo->FillObject()->Gradient()->Style(), zkt::gstVertical);
  auto* group = Show<TfrmTZKTGroupBox>();
  ClickItem(*Find<zkt::TZKTRadioGroup>(*group, u"align"), 2, 3);
  EXPECT_EQ(group->demo->Alignment(), zkt::gcaTopRight);
}

TEST_F(StandardDemosTest, StopWatchShowsWhatItMeasuredAndVersionsAreListed) {
  auto* watch = Show<TfrmTZKTStopWatch>();
  auto* start = Find<vcl::TControl>(*watch, u"btnStart");
  auto* stop = Find<vcl::TControl>(*watch, u"btnStop");
  Click(*start, {10, 10});
  EXPECT_TRUE(watch->watch->Active());
  Click(*stop, {10, 10});
  EXPECT_FALSE(watch->watch->Active());
  EXPECT_EQ(Find<zkt::TZKTSimpleLabel>(*watch, u"shown")->Caption(),
            watch->watch->DisplayCaption());

  auto* versions = Show<TfrmTZKTVersionInfo>();
  for (int i = 1; i <= 6; ++i)
    EXPECT_FALSE(Find<zkt::TZKTSimpleLabel>(*versions, (u"value" + vcl::IntToStr(i)).c_str())
                     ->Caption()
                     .empty());
}

TEST_F(StandardDemosTest, RadioButtonsListsAndPicturesFollowTheirControls) {
  auto* radios = Show<TfrmTZKTRadioButton>();
  auto* large = Find<vcl::TControl>(*radios, u"choice3");
  Click(*large, {8, large->Height() / 2});
  EXPECT_EQ(Find<zkt::TZKTSimpleLabel>(*radios, u"chosen")->Caption(), u"Size: Large");

  auto* list = Show<TfrmTZKTListBox>();
  auto* header = Find<zkt::TZKTCheckBox>(*list, u"header");
  Click(*header, {8, header->Height() / 2});
  EXPECT_FALSE(list->demo->HeaderVisible());
  ClickItem(*Find<zkt::TZKTRadioGroup>(*list, u"grid"), 1, 4);
  EXPECT_EQ(list->demo->GridLines(), zkt::glHorizontal);

  auto* picture = Show<TfrmTZKTLImage>();
  ClickItem(*Find<zkt::TZKTRadioGroup>(*picture, u"style"), 2, 3);
  EXPECT_EQ(picture->demo->Style(), zkt::sbTile);
  ClickItem(*Find<zkt::TZKTRadioGroup>(*picture, u"picture"), 1, 3);
  EXPECT_EQ(picture->demo->ImageIndex(), 1);
}

TEST_F(StandardDemosTest, ContainersShowAndHideTheirContents) {
  auto* header = Show<TfrmTZKTHeaderPanel>();
  auto* close = Find<vcl::TControl>(*header, u"btnClose");
  Click(*close, {10, 10});
  EXPECT_FALSE(header->panel->Visible());
  EXPECT_EQ(Find<zkt::TZKTSimpleLabel>(*header, u"state")->Caption(), u"The panel is closed.");
  auto* pin = Find<vcl::TControl>(*header, u"btnPin");
  Click(*pin, {10, 10});
  EXPECT_TRUE(header->panel->Visible());

  auto* display = Show<TfrmTZKTFormDisplay>();
  ASSERT_NE(display->display->ActiveForm(), nullptr);
  EXPECT_EQ(display->display->ActiveForm()->ClassName(), u"TfrmTZKTPanelFill");
  ClickItem(*Find<zkt::TZKTRadioGroup>(*display, u"which"), 2, 3);
  EXPECT_EQ(display->display->ActiveForm()->ClassName(), u"TfrmTZKTSimpleLabel");
  EXPECT_EQ(display->display->FormCount(), 1);
  ClickItem(*Find<zkt::TZKTRadioGroup>(*display, u"place"), 2, 3);
  EXPECT_EQ(display->display->Position(), zkt::fdpClient);
}

TEST_F(StandardDemosTest, ListViewersShowTheChosenCatalogEntry) {
  auto* strings = Show<TfrmSLLViewer>();
  ASSERT_EQ(strings->entries->Items()->Count(), d_cdata->ms->Count());
  strings->entries->SetItemIndex(1);
  strings->entriesSelect(strings->entries);
  EXPECT_EQ(strings->lines->Items()->Strings(0), u"TZKTPageControl");
  auto* images = Show<TfrmIMLViewer>();
  images->entries->SetItemIndex(2);
  images->entriesSelect(images->entries);
  EXPECT_EQ(images->strip->ListIndex(), 2);
}

TEST_F(StandardDemosTest, ButtonBarNamesTheClickedItem) {
  auto* form = Show<TfrmTZKTButtonBar>();
  zkt::TZKTButtonBar& bar = *form->demo;
  TPoint at{-1, -1};
  for (int y = 1; y < bar.Height() && at.X < 0; y += 2)
    if (bar.ItemAt({bar.Width() / 2, y}) == 1) at = {bar.Width() / 2, y};
  ASSERT_GE(at.X, 0);
  Click(bar, at);
  EXPECT_EQ(Find<zkt::TZKTSimpleLabel>(*form, u"clicked")->Caption(), u"Labels: Label");
}

}  // namespace
