// The demos of the shapes, the shape and picture buttons, the button panel and the face
// controller: each is read from its form file and driven by real clicks on its options and its
// live instance, and what the page says or shows follows.

#include <gtest/gtest.h>

#include "controls/zkt_3d_effect_button.h"
#include "controls/zkt_button_panel.h"
#include "controls/zkt_mm_button.h"
#include "controls/zkt_mm_button_face_controller.h"
#include "controls/zkt_repeated_shape.h"
#include "controls/zkt_shape_button.h"
#include "controls/zkt_shape_control.h"
#include "controls/zkt_track_bar.h"
#include "demos/container/mm_face_controller_demo.h"
#include "demos/demo_registry.h"
#include "demos/extended/button_panel_demo.h"
#include "demos/forms/picture_button_demos.h"
#include "demos/forms/shape_demos.h"
#include "demos/tests/demo_test_support.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pixel.h"
#include "platform/graphics/system_colors.h"

namespace {

using vcl::TPoint;

class SpecialDemosTest : public panoshow::testing::DemoTest {
 protected:
  // The colour of a pixel of the control as the shown page's window shows it.
  vcl::TColor PixelOf(vcl::TControl& control, TPoint p) {
    Pump();
    const TPoint at = owned_->ScreenToClient(control.ClientToScreen(p));
    const auto shot = session_.Backend().CaptureWindow(owned_->Handle());
    return vcl::PixelToRGB(shot->ScanLine(at.Y)[at.X]);
  }
  // One page up or down on a track bar: a click beside the thumb at its right or left end.
  void PageTrack(const vcl::TComponent& root, const vcl::String& name, bool up) {
    auto* bar = Find<zkt::TZKTTrackBar>(root, name);
    Click(*bar, {up ? bar->Width() - 6 : 6, bar->Height() / 2});
  }
};

TEST_F(SpecialDemosTest, EveryPageIsARealDemo) {
  for (const char16_t* name :
       {u"TfrmTZKTButtonPanel", u"TfrmTZKTShapeControl", u"TfrmTZKTShapeButton",
        u"TfrmTZKTRepeatedShape", u"TfrmTZKTMMButton", u"TfrmTZKT3DEffectButton",
        u"TfrmTZKTMMButtonFaceController"})
    EXPECT_TRUE(panoshow::IsRealDemo(name)) << vcl::StringToUtf8(name);
}

// ---- Shape control

TEST_F(SpecialDemosTest, ShapeOptionsChangeTheLiveShapeAndWhatItSays) {
  auto* form = Show<TfrmTZKTShapeControl>();
  zkt::TZKTShapeControl& demo = *form->demo;
  EXPECT_EQ(Caption(*form, u"info"), u"Star: 10 points on its outline");
  ClickItem(*form, u"shape", 7);
  EXPECT_EQ(demo.Shape(), zkt::stDiamond);
  EXPECT_EQ(Caption(*form, u"info"), u"Diamond: 4 points on its outline");
  // The teeth keep the fill chosen; the gradient then fills the toothed outline.
  ClickItem(*form, u"fill", 2);
  ClickItem(*form, u"shape", 11);
  EXPECT_EQ(demo.Mode(), zkt::scmTeethFill);
  EXPECT_TRUE(Caption(*form, u"info").starts_with(u"Teeth: "));
  ClickItem(*form, u"fill", 0);
  EXPECT_EQ(demo.Mode(), zkt::scmTeethFast);
  ClickItem(*form, u"shape", 0);
  EXPECT_EQ(demo.Mode(), zkt::scmShapeFast);

  // The page's ground shows outside an ellipse's outline, its brush inside.
  const vcl::TColor ground = PixelOf(demo, {2, 2});
  EXPECT_NE(PixelOf(demo, {demo.Width() / 2, demo.Height() / 2}), ground);
  ClickItem(*form, u"shadow", 0);
  ClickItem(*form, u"outline", 1);
  EXPECT_EQ(demo.Shadow()->Style(), zkt::hssNone);
  EXPECT_EQ(demo.Bevel()->Style(), zkt::sbInset);
  Tick(*form, u"square");
  EXPECT_TRUE(demo.Square());

  PageTrack(*form, u"depth", true);
  EXPECT_EQ(demo.Shadow()->Depth(), 11);
  EXPECT_EQ(Caption(*form, u"depthlabel"), u"Shadow depth: 11");
  PageTrack(*form, u"width", false);
  EXPECT_EQ(demo.Bevel()->Width(), 1);
  EXPECT_EQ(Caption(*form, u"widthlabel"), u"Outline width: 1");
}

// ---- Shape button

TEST_F(SpecialDemosTest, OnlyClicksInsideTheButtonsOutlineCount) {
  auto* form = Show<TfrmTZKTShapeButton>();
  zkt::TZKTShapeButton& demo = *form->demo;
  Click(demo, {demo.Width() / 2, demo.Height() / 2});
  EXPECT_EQ(Caption(*form, u"clicked"), u"Clicked 1 time");
  // The corner of the box lies outside the ellipse.
  Click(demo, {3, 3});
  EXPECT_EQ(form->Clicks(), 1);
  // As a rectangle the corner is the button's own.
  ClickItem(*form, u"shape", 1);
  Click(demo, {3, 3});
  EXPECT_EQ(Caption(*form, u"clicked"), u"Clicked 2 times");

  Tick(*form, u"grouped");
  Click(demo, {demo.Width() / 2, demo.Height() / 2});
  EXPECT_TRUE(demo.Pressed());
  EXPECT_EQ(Caption(*form, u"clicked"), u"Clicked 3 times; it stays down");
  Click(demo, {demo.Width() / 2, demo.Height() / 2});
  EXPECT_FALSE(demo.Pressed());
  EXPECT_EQ(Caption(*form, u"clicked"), u"Clicked 4 times; it is up again");

  Tick(*form, u"enabled");
  Click(demo, {demo.Width() / 2, demo.Height() / 2});
  EXPECT_EQ(form->Clicks(), 4);
}

TEST_F(SpecialDemosTest, ShapeButtonColoursFollowTheSchemeAndTheHoverSwitch) {
  auto* form = Show<TfrmTZKTShapeButton>();
  zkt::TZKTShapeButton& demo = *form->demo;
  const TPoint middle{demo.Width() / 2, demo.Height() / 2 + 20};
  const vcl::TColor sky = PixelOf(demo, middle);
  ClickItem(*form, u"colours", 1);
  EXPECT_NE(PixelOf(demo, middle), sky);
  EXPECT_NE(demo.Colors()->MouseOver(), demo.Colors()->Up());
  Tick(*form, u"hover");
  EXPECT_EQ(demo.Colors()->MouseOver(), demo.Colors()->Up());
  ClickItem(*form, u"style", 1);
  EXPECT_EQ(demo.Style(), zkt::sbs3D);
}

// ---- Repeated shape

TEST_F(SpecialDemosTest, TheGridSaysHowManyCellsItHas) {
  auto* form = Show<TfrmTZKTRepeatedShape>();
  zkt::TZKTRepeatedShape& demo = *form->demo;
  EXPECT_TRUE(Caption(*form, u"cells").starts_with(u"25 cells of "));
  PageTrack(*form, u"across", true);
  EXPECT_EQ(demo.HorCount(), 6);
  EXPECT_TRUE(Caption(*form, u"cells").starts_with(u"30 cells of "));
  EXPECT_EQ(Caption(*form, u"acrosslabel"), u"Across: 6");
  // Cells of a given size: as many as the control holds.
  ClickItem(*form, u"layout", 1);
  EXPECT_FALSE(demo.SetPerCount());
  EXPECT_EQ(Caption(*form, u"cells"), u"104 cells of 20 x 20 pixels");
  PageTrack(*form, u"cell", true);
  EXPECT_EQ(Caption(*form, u"cells"), u"77 cells of 24 x 24 pixels");
  ClickItem(*form, u"shape", 3);
  EXPECT_EQ(demo.Shape(), zkt::stOctagon);
}

// ---- Multimedia button

TEST_F(SpecialDemosTest, TheTransportButtonsRunThePlayer) {
  auto* form = Show<TfrmTZKTMMButton>();
  EXPECT_EQ(Caption(*form, u"status"), u"Stopped");
  ClickButton(*form, u"demo");
  EXPECT_EQ(Caption(*form, u"status"), u"Playing");
  ClickButton(*form, u"next");
  ClickButton(*form, u"next");
  EXPECT_EQ(Caption(*form, u"track"), u"Track 3 of 8:  Slow river");
  ClickButton(*form, u"previous");
  ClickButton(*form, u"previous");
  ClickButton(*form, u"previous");
  EXPECT_EQ(Caption(*form, u"track"), u"Track 8 of 8:  Last ferry");
  ClickButton(*form, u"pause");
  EXPECT_EQ(Caption(*form, u"status"), u"Paused");
  // A press on the key colour around the round face is no press.
  auto* stop = Find<zkt::TZKTMMButton>(*form, u"stop");
  Click(*stop, {2, 2});
  EXPECT_EQ(Caption(*form, u"status"), u"Paused");
  ClickButton(*form, u"stop");
  EXPECT_EQ(Caption(*form, u"status"), u"Stopped");
  Tick(*form, u"recordable");
  ClickButton(*form, u"record");
  EXPECT_EQ(Caption(*form, u"status"), u"Stopped");
  Tick(*form, u"recordable");
  ClickButton(*form, u"record");
  EXPECT_EQ(Caption(*form, u"status"), u"Recording");
}

TEST_F(SpecialDemosTest, MultimediaOptionsChangeTheFaces) {
  auto* form = Show<TfrmTZKTMMButton>();
  zkt::TZKTMMButton& play = *form->demo;
  // The face is centred in a 56-pixel button: its corner shows the page, not the key colour.
  const TPoint corner{9, 9}, face{28, 40};
  EXPECT_NE(PixelOf(play, corner), panoshow::kFaceKey);
  Tick(*form, u"keyed");
  EXPECT_EQ(PixelOf(play, corner), panoshow::kFaceKey);
  Tick(*form, u"keyed");

  const vcl::TColor blue = PixelOf(play, face);
  zkt::TZKTMMButton* look = nullptr;  // a button of the looks beside the player
  for (int i = 0; i < form->ComponentCount() && look == nullptr; ++i)
    if (auto* b = dynamic_cast<zkt::TZKTMMButton*>(form->Components(i)); b && b->Name().empty())
      look = b;
  ASSERT_NE(look, nullptr);
  const vcl::TColor lookFace = PixelOf(*look, {22, 33});
  ClickItem(*form, u"colours", 2);
  EXPECT_NE(PixelOf(play, face), blue);
  ClickItem(*form, u"colours", 1);  // the faces of the first change go; the looks keep theirs
  look->Invalidate();
  EXPECT_EQ(PixelOf(*look, {22, 33}), lookFace);

  ClickItem(*form, u"facestyle", 2);
  EXPECT_EQ(play.ButtonFaceStyle(), zkt::sbStretch);
  EXPECT_EQ(play.FaceRect(), play.ClientRect());
  // Without its own hover picture the button shows its up picture under the mouse.
  EXPECT_NE(play.ButtonFaceIndex(zkt::bsMouseOver), play.ButtonFaceIndex(zkt::bsUp));
  Tick(*form, u"hover");
  EXPECT_EQ(play.ButtonFaceIndex(zkt::bsMouseOver), play.ButtonFaceIndex(zkt::bsUp));

  PageTrack(*form, u"size", true);
  EXPECT_EQ(play.Width(), 64);
  EXPECT_EQ(Caption(*form, u"sizelabel"), u"Button size: 64 pixels");
}

// ---- 3D-effect button

TEST_F(SpecialDemosTest, ThePadMovesTheMarker) {
  auto* form = Show<TfrmTZKT3DEffectButton>();
  auto* marker = Find<vcl::TControl>(*form, u"marker");
  const TPoint home{marker->Left(), marker->Top()};
  ClickButton(*form, u"right");
  ClickButton(*form, u"right");
  ClickButton(*form, u"up");
  EXPECT_EQ(form->Position(), (TPoint{2, -1}));
  EXPECT_EQ(marker->Left(), home.X + 24);
  EXPECT_EQ(marker->Top(), home.Y - 12);
  EXPECT_EQ(Caption(*form, u"report"), u"Moved up: the marker stands at 2, 1.");
  // The corner of the round OK key lies outside its mask.
  Click(*form->demo, {2, 2});
  EXPECT_EQ(form->Position(), (TPoint{2, -1}));
  ClickButton(*form, u"demo");
  EXPECT_EQ(form->Position(), (TPoint{0, 0}));
  EXPECT_EQ(marker->Left(), home.X);

  Tick(*form, u"padenabled");
  ClickButton(*form, u"left");
  EXPECT_EQ(form->Position(), (TPoint{0, 0}));
  EXPECT_FALSE(form->demo->Enabled());
}

TEST_F(SpecialDemosTest, TheKeysAreRedrawnForTheirColourAndBevel) {
  auto* form = Show<TfrmTZKT3DEffectButton>();
  zkt::TZKT3DEffectButton& ok = *form->demo;
  const TPoint middle{ok.Width() / 2, ok.Height() - 12};
  const vcl::TColor steel = PixelOf(ok, middle);
  ClickItem(*form, u"colours", 2);
  EXPECT_NE(PixelOf(ok, middle), steel);

  // A wider bevel shades more of the lower edge.
  const TPoint nearEdge{ok.Width() / 2, ok.Height() - 6};
  const vcl::TColor before = PixelOf(ok, nearEdge);
  PageTrack(*form, u"bevel", true);
  EXPECT_EQ(ok.BevelWidth(), 3);
  PageTrack(*form, u"bevel", true);
  PageTrack(*form, u"bevel", true);
  EXPECT_EQ(Caption(*form, u"bevellabel"), u"Bevel width: 5");
  EXPECT_NE(PixelOf(ok, nearEdge), before);

  Tick(*form, u"okstays");
  ClickButton(*form, u"demo");
  EXPECT_TRUE(ok.Pressed());
}

// Pictures drawn before are used again only for the very same look: each lighting shades the
// lower edge its own way, and going back to a colour or a lighting shows the first pictures.
TEST_F(SpecialDemosTest, TheKeysComeBackAsTheyWereForALookShownBefore) {
  auto* form = Show<TfrmTZKT3DEffectButton>();
  zkt::TZKT3DEffectButton& ok = *form->demo;
  const TPoint middle{ok.Width() / 2, ok.Height() - 12}, shade{ok.Width() / 2, ok.Height() - 4};
  const vcl::TColor face = PixelOf(ok, middle), soft = PixelOf(ok, shade);
  ClickItem(*form, u"lighting", 1);
  const vcl::TColor strong = PixelOf(ok, shade);
  EXPECT_NE(strong, soft);
  ClickItem(*form, u"colours", 2);
  EXPECT_NE(PixelOf(ok, middle), face);
  EXPECT_EQ(PixelOf(ok, shade), strong);
  ClickItem(*form, u"colours", 0);
  ClickItem(*form, u"lighting", 0);
  EXPECT_EQ(PixelOf(ok, middle), face);
  EXPECT_EQ(PixelOf(ok, shade), soft);

  // Soft lighting shades in the system's button shadow colour, as it is when the page opens.
  struct RestoreColours {
    ~RestoreColours() { vcl::SetSystemColors(vcl::ClassicSystemColors()); }
  } restore;
  constexpr vcl::TColor kShadow = vcl::TColor(0x00103070);
  vcl::TSystemColorTable table = vcl::ClassicSystemColors();
  table[vcl::SystemColorIndex(vcl::clBtnShadow)] = kShadow;
  vcl::SetSystemColors(table);
  auto* again = Show<TfrmTZKT3DEffectButton>();
  EXPECT_EQ(PixelOf(*again->demo, shade), kShadow);
}

// ---- Button panel

TEST_F(SpecialDemosTest, TheToolbarFormatsTheParagraph) {
  auto* form = Show<TfrmTZKTButtonPanel>();
  zkt::TZKTButtonPanel& panel = *form->demo;
  auto* sample = Find<zkt::TZKTSimpleLabel>(*form, u"sample");
  ASSERT_EQ(panel.Buttons()->Count(), 10);
  const auto press = [&](int index) {
    zkt::TZKTSpeedButton* button = panel.Buttons()->Items(index)->Btn();
    Click(*button, {button->Width() / 2, button->Height() / 2});
  };
  press(0);
  EXPECT_TRUE(sample->Font()->Style().Contains(vcl::fsBold));
  EXPECT_EQ(Caption(*form, u"clicked"), u"Last command: Bold on");
  press(2);
  press(0);
  EXPECT_FALSE(sample->Font()->Style().Contains(vcl::fsBold));
  EXPECT_TRUE(sample->Font()->Style().Contains(vcl::fsUnderline));
  EXPECT_EQ(Caption(*form, u"clicked"), u"Last command: Bold off");
  press(5);
  EXPECT_EQ(sample->Alignment(), zkt::agTopCenter);
  EXPECT_TRUE(panel.Buttons()->Items(5)->Pressed());
  EXPECT_FALSE(panel.Buttons()->Items(4)->Pressed());
  press(8);
  EXPECT_TRUE(sample->Caption().starts_with(u"\u2022 "));
  press(8);
  EXPECT_FALSE(sample->Caption().starts_with(u"\u2022 "));
  press(9);
  EXPECT_EQ(sample->Font()->Color(), vcl::clNavy);
  EXPECT_EQ(Caption(*form, u"clicked"), u"Last command: Text colour: navy");
}

TEST_F(SpecialDemosTest, ThePanelLaysItsButtonsOutAgain) {
  auto* form = Show<TfrmTZKTButtonPanel>();
  zkt::TZKTButtonPanel& panel = *form->demo;
  const int oneRow = panel.Height();
  ClickItem(*form, u"rows", 1);
  EXPECT_EQ(panel.Height(), oneRow + 26);
  zkt::TZKTSpeedButton* sixth = panel.Buttons()->Items(5)->Btn();
  EXPECT_EQ(sixth->Top(), panel.Buttons()->Items(0)->Btn()->Top() + 26);
  PageTrack(*form, u"size", true);
  EXPECT_EQ(sixth->Width(), 28);
  EXPECT_EQ(Caption(*form, u"sizelabel"), u"Button size: 28");
  ClickItem(*form, u"style", 2);
  EXPECT_EQ(panel.ButtonStyle(), zkt::ubsOffice);
  EXPECT_EQ(sixth->ButtonStyle(), zkt::ubsOffice);
  Tick(*form, u"themed");
  EXPECT_TRUE(panel.ButtonParentCtlXP());
}

// ---- Face controller

TEST_F(SpecialDemosTest, TheKeypadDialsAndSharesItsFaces) {
  auto* form = Show<TfrmTZKTMMButtonFaceController>();
  EXPECT_EQ(form->demo->ClientCount(), 12);
  EXPECT_EQ(Caption(*form, u"linked"), u"12 keys share the controller's faces");
  for (const char16_t* key : {u"key5", u"key5", u"key0", u"keyhash"}) ClickButton(*form, key);
  EXPECT_EQ(Caption(*form, u"number"), u"550#");
  ClickButton(*form, u"clear");
  EXPECT_EQ(Caption(*form, u"number"), u"Dial a number");

  // One change on the controller reaches every key.
  auto* one = Find<zkt::TZKTMMButton>(*form, u"key1");
  auto* star = Find<zkt::TZKTMMButton>(*form, u"keystar");
  const TPoint rim{24, 7};
  const vcl::TColor blueOne = PixelOf(*one, rim), blueStar = PixelOf(*star, rim);
  ClickItem(*form, u"faces", 1);
  EXPECT_NE(PixelOf(*one, rim), blueOne);
  EXPECT_NE(PixelOf(*star, rim), blueStar);
  EXPECT_EQ(PixelOf(*one, rim), PixelOf(*star, rim));

  // Two keys with faces of their own no longer follow the controller.
  Tick(*form, u"ownfaces");
  EXPECT_EQ(form->demo->ClientCount(), 10);
  EXPECT_EQ(Caption(*form, u"linked"), u"10 keys share the controller's faces");
  ClickItem(*form, u"faces", 2);
  EXPECT_NE(PixelOf(*one, rim), PixelOf(*star, rim));
  Tick(*form, u"ownfaces");
  EXPECT_EQ(form->demo->ClientCount(), 12);
  EXPECT_EQ(PixelOf(*one, rim), PixelOf(*star, rim));
}

}  // namespace
