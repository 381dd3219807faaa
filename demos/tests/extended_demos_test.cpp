// The demos of the face controller, the button bar's popup menu, the splitter panel and the
// form backgrounds: each is read from its form file, driven by real input, and freed while in
// use, as the control center does when another item is chosen.

#include <gtest/gtest.h>

#include <vector>

#include "controls/zkt_button_bar.h"
#include "controls/zkt_button_bar_popup_menu.h"
#include "controls/zkt_button_bar_sections.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_face_controller.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_splitter_panel.h"
#include "core/zkt_fill.h"
#include "demos/demo_registry.h"
#include "demos/extended/container_demos.h"
#include "demos/extended/menu_splitter_demos.h"
#include "demos/forms/form_background_demos.h"
#include "demos/standard/face_controller_demo.h"
#include "demos/tests/demo_test_support.h"
#include "forms/zkt_back.h"
#include "forms/zkt_form_display.h"
#include "forms/zkt_form_fill.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pixel.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/messages.h"

namespace {

using vcl::TPoint;

class ExtendedDemosTest : public panoshow::testing::DemoTest {
 protected:
  // A menu watcher left behind would look at the test's own variables after they are gone.
  ~ExtendedDemosTest() override { session_.Backend().OnWait = nullptr; }

  // The demo hosted as a child of a display on a host window, as in the control center.
  template <typename T>
  T* Host() {
    auto* host = new vcl::TForm(nullptr);
    owned_.reset(host);
    host->SetBorderStyle(vcl::bsNone);
    host->SetBounds(0, 0, 760, 560);
    display_ = new zkt::TZKTFormDisplay(host);
    display_->SetParent(host);
    display_->SetBounds(0, 0, 760, 560);
    host->Show();
    T* form = vcl::CreateForm<T>(display_);
    display_->SetPosition(zkt::fdpCenter);
    display_->AddForm(form, true);
    Pump();
    return form;
  }
  // The colour of a pixel of the control, read from what the shown demo's window shows.
  vcl::TColor PixelOf(vcl::TControl& control, TPoint p) {
    Pump();
    const TPoint at = owned_->ScreenToClient(control.ClientToScreen(p));
    const auto shot = session_.Backend().CaptureWindow(owned_->Handle());
    return vcl::PixelToRGB(shot->ScanLine(at.Y)[at.X]);
  }
  // The screen pixel at a point of the host window (the hosted demo shows through it).
  vcl::TColor HostPixel(vcl::TControl& demo, TPoint p) {
    Pump();
    vcl::TWinControl& host = *display_->Parent();
    const TPoint at = host.ScreenToClient(demo.ClientToScreen(p));
    const auto shot = session_.Backend().CaptureWindow(host.Handle());
    return vcl::PixelToRGB(shot->ScanLine(at.Y)[at.X]);
  }
  // The captions of the menu each time it opens; onOpen runs while it is open, then Escape
  // closes it unless onOpen already ended it.
  void WatchMenu(std::vector<std::vector<vcl::String>>& seen, std::function<void()> onOpen = {}) {
    session_.Backend().OnWait = [this, &seen, onOpen](int) {
      vcl::TMenuTracker* tracker = vcl::TMenuTracker::Active();
      if (++waits_ > 1000) throw std::runtime_error("the menu never closed");
      if (tracker == nullptr || closing_) return;
      std::vector<vcl::String> captions;
      const vcl::TMenuItem& root = tracker->Root();
      for (int i = 0; i < root.Count(); ++i) captions.push_back(root.Items(i)->Caption());
      seen.push_back(captions);
      closing_ = true;
      if (onOpen)
        onOpen();
      else
        session_.Input().Key(vcl::VK_ESCAPE);
    };
  }
  void RightClick(vcl::TControl& control, TPoint p) {
    const TPoint at = control.ClientToScreen(p);
    closing_ = false;
    session_.Input().MouseMove(at.X, at.Y);
    session_.Input().MouseDown(vcl::TPointerButton::Right);
    session_.Input().MouseUp(vcl::TPointerButton::Right);
    Pump();
  }

  zkt::TZKTFormDisplay* display_ = nullptr;
  int waits_ = 0;
  bool closing_ = false;
};

bool Contains(const std::vector<vcl::String>& list, const char16_t* caption) {
  return std::find(list.begin(), list.end(), vcl::String(caption)) != list.end();
}

TEST_F(ExtendedDemosTest, EveryDemoIsARealDemo) {
  for (const char16_t* name : {u"TfrmTZKTFaceController", u"TfrmTZKTButtonBarPopupMenu",
                               u"TfrmTZKTSplitterPanel", u"TfrmTZKTBack", u"TfrmTZKTFormFill"})
    EXPECT_TRUE(panoshow::IsRealDemo(name)) << vcl::StringToUtf8(name);
}

// ---- Face controller

TEST_F(ExtendedDemosTest, BoundControlsChangeTogetherWithTheFace) {
  auto* form = Show<TfrmTZKTFaceController>();
  auto* panel = Find<zkt::TZKTSimplePanel>(*form, u"plainpanel");
  auto* check = Find<zkt::TZKTCheckBox>(*form, u"check");
  const TPoint inPanel{panel->Width() - 8, panel->Height() / 2};
  const TPoint inCheck{check->Width() - 4, check->Height() / 2};
  const vcl::TColor sand = vcl::RGB(0xF0, 0xE6, 0xC8), mint = vcl::RGB(0xC8, 0xF0, 0xD7);
  EXPECT_EQ(PixelOf(*panel, inPanel), sand);
  EXPECT_EQ(PixelOf(*check, inCheck), sand);
  EXPECT_EQ(form->face->ControlCount(), 6);

  auto* fillPanel = Find<vcl::TControl>(*form, u"fillpanel");
  const TPoint nearBottom{fillPanel->Width() / 2, fillPanel->Height() - 4};
  const vcl::TColor sandFill = PixelOf(*fillPanel, nearBottom);

  ClickItem(*form, u"colours", 1);
  EXPECT_EQ(PixelOf(*panel, inPanel), mint);
  EXPECT_NE(PixelOf(*fillPanel, nearBottom), sandFill);
  EXPECT_EQ(PixelOf(*check, inCheck), mint);
  ClickItem(*form, u"fonts", 1);
  EXPECT_TRUE(form->face->GetFont(check)->Style().Contains(vcl::fsBold));

  // The hot face follows the mouse onto a bound control and off it again.
  const TPoint over = panel->ClientToScreen(inPanel);
  session_.Input().MouseMove(over.X, over.Y);
  Pump();
  EXPECT_EQ(PixelOf(*panel, inPanel), vcl::RGB(0x90, 0xE8, 0xA0));
  session_.Input().MouseMove(5, 5);
  Pump();
  EXPECT_EQ(PixelOf(*panel, inPanel), mint);

  Tick(*form, u"bound");
  EXPECT_EQ(form->face->ControlCount(), 0);
  EXPECT_EQ(PixelOf(*panel, inPanel), vcl::ColorToRGB(vcl::clBtnFace));
  Tick(*form, u"bound");
  EXPECT_EQ(PixelOf(*check, inCheck), mint);
}

// The showcase's cards each wear a face of their own: four grounds at once, and changing the
// page's face leaves them as they are.
TEST_F(ExtendedDemosTest, ShowcaseCardsWearFourFacesAtOnce) {
  auto* form = Show<TfrmTZKTFaceController>();
  auto* showcase = Find<vcl::TWinControl>(*form, u"showcase");
  std::vector<zkt::TZKTSimplePanel*> cards;
  for (int i = 0; i < showcase->ControlCount(); ++i)
    if (auto* card = dynamic_cast<zkt::TZKTSimplePanel*>(showcase->Controls(i)))
      cards.push_back(card);
  ASSERT_EQ(cards.size(), 4u);
  const vcl::TColor grounds[] = {vcl::RGB(0xF0, 0xE6, 0xC8), vcl::RGB(0xC8, 0xF0, 0xD7),
                                 vcl::RGB(0xC8, 0xD7, 0xEB), vcl::RGB(0xEB, 0xD2, 0xEB)};
  auto ground = [&](zkt::TZKTSimplePanel& card) {
    return PixelOf(card, {card.Width() - 4, card.Height() - 6});
  };
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(ground(*cards[i]), grounds[i]) << i;
    // Everything on a card wears the card's face.
    for (int c = 0; c < cards[i]->ControlCount(); ++c) {
      auto* control = dynamic_cast<zkt::TZKTCustomControl*>(cards[i]->Controls(c));
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->FaceController(), cards[i]->FaceController());
    }
  }
  ClickItem(*form, u"colours", 3);
  for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(ground(*cards[i]), grounds[i]) << i;
}

// ---- The button bar

TEST_F(ExtendedDemosTest, ButtonBarOptionsReachTheBarAndTheShowcaseIconsAreMasked) {
  auto* form = Show<TfrmTZKTButtonBar>();
  zkt::TZKTButtonBar& bar = *form->demo;
  TPoint button{-1, -1};
  for (int y = 1; y < bar.Height() && button.X < 0; ++y)
    if (bar.SectionButtonAt({bar.Width() / 2, y}) == 1) button = {bar.Width() / 2, y};
  ASSERT_GE(button.X, 0);
  Tick(*form, u"soft");
  EXPECT_FALSE(bar.SoftScroll());
  Click(bar, button);
  EXPECT_EQ(bar.Open(), 1);
  EXPECT_EQ(Caption(*form, u"opened"), u"Open section: Buttons");
  Tick(*form, u"fillSelected");
  EXPECT_FALSE(bar.FillSelectedItem());
  Tick(*form, u"small");
  EXPECT_TRUE(bar.Sections()->Items(2)->UseSmallImages());
  ClickItem(*form, u"focus", 1);
  EXPECT_EQ(bar.FocusStyle(), zkt::bfText);
  ClickItem(*form, u"buttons", 1);
  EXPECT_EQ(bar.Orientation(), zkt::bbVertical);

  // The icons of our own are drawn on magenta that their lists mask out: none shows, and the
  // inbox arrow's green does.
  auto* showcase = Find<vcl::TControl>(*form, u"showcase");
  Pump();
  const auto shot = session_.Backend().CaptureWindow(form->Handle());
  const TPoint origin = form->ScreenToClient(showcase->ClientToScreen({0, 0}));
  int magenta = 0, green = 0;
  for (int y = 0; y < showcase->Height(); ++y)
    for (int x = 0; x < showcase->Width(); ++x) {
      const vcl::TColor c = vcl::PixelToRGB(shot->ScanLine(origin.Y + y)[origin.X + x]);
      magenta += c == vcl::clFuchsia;
      green += c == vcl::TColor(0x0030A030);
    }
  EXPECT_EQ(magenta, 0);
  EXPECT_GT(green, 10);
}

// ---- The button bar's popup menu

TEST_F(ExtendedDemosTest, RightClickOpensTheBarMenuWithTheChosenEntries) {
  auto* form = Show<TfrmTZKTButtonBarPopupMenu>();
  zkt::TZKTButtonBar& bar = *form->bar;
  std::vector<std::vector<vcl::String>> seen;
  WatchMenu(seen);
  RightClick(bar, {bar.Width() / 2, bar.Height() / 2});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].front(), u"&Count sections and items");
  for (const char16_t* entry : {u"&Small icons", u"Add Sect&ion", u"&Rename Item"})
    EXPECT_TRUE(Contains(seen[0], entry)) << vcl::StringToUtf8(entry);
  EXPECT_EQ(Caption(*form, u"opened"), u"The menu was opened on the bar.");

  Tick(*form, u"sectionEntries");
  Tick(*form, u"iconSize");
  RightClick(bar, {bar.Width() / 2, bar.Height() / 2});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(Contains(seen[1], u"Add Sect&ion"));
  EXPECT_FALSE(Contains(seen[1], u"&Small icons"));
  EXPECT_TRUE(Contains(seen[1], u"&Add Item"));

  // Choosing an entry by its letter acts on the bar.
  WatchMenu(seen, [this] { session_.Input().Char(u'a'); });
  RightClick(bar, {bar.Width() / 2, bar.Height() / 2});
  WatchMenu(seen, [this] { session_.Input().Char(u'c'); });
  RightClick(bar, {bar.Width() / 2, bar.Height() / 2});
  EXPECT_EQ(Caption(*form, u"contents"), u"The bar holds 2 sections and 5 items.");
}

TEST_F(ExtendedDemosTest, FreeingTheBarDemoClosesItsOpenMenu) {
  auto* form = Host<TfrmTZKTButtonBarPopupMenu>();
  zkt::TZKTButtonBar& bar = *form->bar;
  std::vector<std::vector<vcl::String>> seen;
  WatchMenu(seen, [this, form] { display_->RemoveForm(form, true); });
  RightClick(bar, {bar.Width() / 2, bar.Height() / 2});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(vcl::TMenuTracker::Active(), nullptr);
  EXPECT_EQ(display_->FormCount(), 0);
}

TEST_F(ExtendedDemosTest, FreeingTheBarDemoWhileASectionIsRenamedLeavesNothingBehind) {
  auto* form = Host<TfrmTZKTButtonBarPopupMenu>();
  zkt::TZKTButtonBar& bar = *form->bar;
  std::vector<std::vector<vcl::String>> seen;
  WatchMenu(seen, [this] { session_.Input().Char(u'n'); });
  RightClick(bar, {bar.Width() / 2, bar.Height() / 2});
  ASSERT_TRUE(bar.Renaming());
  session_.Input().Char(u'x');
  Pump();
  display_->RemoveForm(form, true);
  Pump();
  EXPECT_EQ(display_->FormCount(), 0);
}

// ---- Splitter panel

TEST_F(ExtendedDemosTest, DraggingTheBarMovesItAndTheGroupsReshapeThePanel) {
  auto* form = Show<TfrmTZKTSplitterPanel>();
  zkt::TZKTSplitterPanel& panel = *form->demo;
  ASSERT_EQ(panel.VisiblePaneCount(), 3);
  const vcl::TRect bar = panel.GetBarRect(0);
  const int before = panel.Bars()->Items(0)->Position();
  const TPoint from = panel.ClientToScreen({(bar.Left + bar.Right) / 2, bar.Top + 40});
  session_.Input().MouseMove(from.X, from.Y);
  session_.Input().MouseDown();
  session_.Input().MouseMove(from.X + 20, from.Y);
  session_.Input().MouseMove(from.X + 40, from.Y);
  session_.Input().MouseUp();
  Pump();
  EXPECT_EQ(panel.Bars()->Items(0)->Position(), before + 40);
  EXPECT_EQ(panel.GetPane(0)->Width(), before + 40);
  EXPECT_EQ(Caption(*form, u"place").substr(0, 16), u"Bar 1 now sits a");

  ClickItem(*form, u"orientation", 1);
  EXPECT_EQ(panel.Orientation(), zkt::spHorzDown);
  ClickItem(*form, u"orientation", 2);
  EXPECT_EQ(panel.Orientation(), zkt::spCross);
  EXPECT_TRUE(Find<zkt::TZKTCheckBox>(*form, u"fourth")->Checked());
  ClickItem(*form, u"barStyle", 2);
  for (int i = 0; i < panel.BarsInUse(); ++i)
    EXPECT_EQ(panel.Bars()->Items(i)->ResizeButtonStyle(), zkt::rbsGripWithArrows);
  // Hiding a pane undoes the cross, and the group says so.
  Tick(*form, u"fourth");
  EXPECT_NE(panel.Orientation(), zkt::spCross);
  EXPECT_NE(Find<zkt::TZKTRadioGroup>(*form, u"orientation")->ItemIndex(), 2);
}

TEST_F(ExtendedDemosTest, FreeingTheSplitterDemoInTheMiddleOfADragLeavesNothingBehind) {
  auto* form = Host<TfrmTZKTSplitterPanel>();
  const vcl::TRect bar = form->demo->GetBarRect(0);
  const TPoint from = form->demo->ClientToScreen({(bar.Left + bar.Right) / 2, bar.Top + 40});
  session_.Input().MouseMove(from.X, from.Y);
  session_.Input().MouseDown();
  session_.Input().MouseMove(from.X + 30, from.Y);
  Pump();
  display_->RemoveForm(form, true);
  Pump();
  session_.Input().MouseMove(from.X + 50, from.Y);
  session_.Input().MouseUp();
  Pump();
  EXPECT_EQ(display_->FormCount(), 0);
}

// ---- Form backgrounds, hosted as in the control center

TEST_F(ExtendedDemosTest, TiledPictureCoversTheHostedPageAndLeavesWithIt) {
  auto* form = Host<TfrmTZKTBack>();
  ASSERT_TRUE(form->back->IsHooked());
  // Bricks 24 x 24 from the client origin: joints on rows 0 and 12.
  EXPECT_EQ(HostPixel(*form, {150, 250}), vcl::RGB(230, 196, 178));
  EXPECT_EQ(HostPixel(*form, {150, 264}), vcl::RGB(246, 240, 230));
  ClickItem(*form, u"picture", 1);
  EXPECT_EQ(HostPixel(*form, {150, 250}), vcl::RGB(226, 236, 250));
  EXPECT_EQ(HostPixel(*form, {162, 250}), vcl::RGB(196, 212, 240));
  // The page paints 16-pixel bands itself; row 250 lies in the sixteenth.
  ClickItem(*form, u"mode", 1);
  EXPECT_EQ(HostPixel(*form, {150, 250}), vcl::RGB(240, 218, 190));
  Tick(*form, u"enabled");
  EXPECT_FALSE(form->back->IsHooked());
  EXPECT_EQ(HostPixel(*form, {150, 250}), vcl::RGB(242, 242, 242));
  Tick(*form, u"enabled");
  display_->RemoveForm(form, true);
  Pump();
  EXPECT_EQ(display_->FormCount(), 0);
}

// The showcase's thumbnails are forms of their own, each with its own background component,
// which go on painting whatever the page's own one does.
std::vector<vcl::TCustomForm*> ThumbnailForms(const vcl::TComponent& page) {
  std::vector<vcl::TCustomForm*> forms;
  auto* showcase = dynamic_cast<vcl::TWinControl*>(page.FindComponent(u"showcase"));
  for (int i = 0; showcase != nullptr && i < showcase->ControlCount(); ++i)
    if (auto* display = dynamic_cast<zkt::TZKTFormDisplay*>(showcase->Controls(i)))
      forms.push_back(display->ActiveForm());
  return forms;
}

TEST_F(ExtendedDemosTest, TiledPictureThumbnailsPaintTheirOwnBackgrounds) {
  auto* form = Show<TfrmTZKTBack>();
  const std::vector<vcl::TCustomForm*> thumbs = ThumbnailForms(*form);
  ASSERT_EQ(thumbs.size(), 4u);
  // At (5, 5) of each: a brick, a light check, a dark stripe, the first of the drawn bands.
  const vcl::TColor expected[] = {vcl::RGB(230, 196, 178), vcl::RGB(226, 236, 250),
                                  vcl::RGB(176, 220, 180), vcl::RGB(250, 236, 214)};
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < thumbs.size(); ++i)
      EXPECT_EQ(PixelOf(*thumbs[i], {5, 5}), expected[i]) << "thumbnail " << i;
    ClickItem(*form, u"mode", 2);
  }
}

TEST_F(ExtendedDemosTest, FormFillThumbnailsShowEachFill) {
  auto* form = Show<TfrmTZKTFormFill>();
  const std::vector<vcl::TCustomForm*> thumbs = ThumbnailForms(*form);
  ASSERT_EQ(thumbs.size(), 4u);
  const int w = thumbs[0]->ClientWidth(), h = thumbs[0]->ClientHeight();
  // Across, downwards, from the centre out, and the checks tiled.
  EXPECT_NE(PixelOf(*thumbs[0], {2, h - 3}), PixelOf(*thumbs[0], {w - 3, h - 3}));
  EXPECT_EQ(PixelOf(*thumbs[0], {w - 3, h - 3}), PixelOf(*thumbs[0], {w - 3, 2}));
  EXPECT_NE(PixelOf(*thumbs[1], {2, 2}), PixelOf(*thumbs[1], {2, h - 3}));
  EXPECT_EQ(PixelOf(*thumbs[1], {2, 2}), PixelOf(*thumbs[1], {w - 3, 2}));
  EXPECT_NE(PixelOf(*thumbs[2], {w / 2, h / 2}), PixelOf(*thumbs[2], {2, h / 2}));
  EXPECT_EQ(PixelOf(*thumbs[3], {5, 5}), vcl::RGB(226, 236, 250));
  EXPECT_EQ(PixelOf(*thumbs[3], {17, 5}), vcl::RGB(196, 212, 240));
}

TEST_F(ExtendedDemosTest, FormFillPaintsTheHostedPageInTheChosenStyle) {
  auto* form = Host<TfrmTZKTFormFill>();
  const vcl::TColor left = HostPixel(*form, {4, 250}), right = HostPixel(*form, {296, 250});
  EXPECT_NE(left, right);
  EXPECT_NE(left, vcl::RGB(242, 242, 242));
  ClickItem(*form, u"kind", 1);
  EXPECT_EQ(HostPixel(*form, {150, 250}), vcl::RGB(0xFF, 0xE8, 0xD0));
  ClickItem(*form, u"colours", 1);
  EXPECT_EQ(HostPixel(*form, {150, 250}), vcl::RGB(0xD8, 0xF0, 0xFF));
  // Sea tiles the checks.
  ClickItem(*form, u"kind", 2);
  EXPECT_EQ(HostPixel(*form, {150, 250}), vcl::RGB(226, 236, 250));
  ClickItem(*form, u"kind", 3);
  EXPECT_EQ(HostPixel(*form, {150, 250}), vcl::RGB(242, 242, 242));
  display_->RemoveForm(form, true);
  Pump();
  EXPECT_EQ(display_->FormCount(), 0);
}

}  // namespace
