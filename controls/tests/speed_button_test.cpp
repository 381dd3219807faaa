// The button engine and the speed button through real mouse and key input on the virtual
// clock: groups, repeated clicks, hover colours, drop-down menus and split buttons, the state
// rules, accelerators, lost presses and stored forms.

#include <map>

#include "controls/tests/buttons_test_support.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_speed_button.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/png_image.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/os/clock.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt::testing {
namespace {

using vcl::Bounds;
using vcl::TRect;

class TCountingSpeedButton : public TZKTSpeedButton {
 public:
  using TZKTSpeedButton::TZKTSpeedButton;
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    TZKTSpeedButton::Paint();
  }
};

class SpeedButtonTest : public ButtonsTest {
 protected:
  template <class T = TZKTSpeedButton>
  T* Add(const TRect& bounds, const String& caption = u"") {
    auto* button = new T(form_);
    button->SetParent(form_);
    button->SetBoundsRect(bounds);
    button->SetCaption(caption);
    button->OnClick = [this](vcl::TObject* sender) { ++clicks_[sender]; };
    Pump();
    return button;
  }
  // Three buttons of group 1 like the control center's top row.
  std::vector<TZKTSpeedButton*> TopRow(bool allowAllUp) {
    std::vector<TZKTSpeedButton*> row;
    for (int i = 0; i < 3; ++i) {
      TZKTSpeedButton* b = Add(Bounds(75 * i, 0, 75, 46), u"Page");
      b->SetGroupIndex(1);
      b->SetAllowAllUp(allowAllUp);
      row.push_back(b);
    }
    return row;
  }
  std::map<vcl::TObject*, int> clicks_;
};

TEST_F(SpeedButtonTest, NewButtonsHaveTheDesignsDefaults) {
  TZKTSpeedButton b(nullptr);
  EXPECT_EQ(b.Width(), 23);
  EXPECT_EQ(b.Height(), 22);
  EXPECT_EQ(b.ButtonStyle(), ubsWin40);
  EXPECT_TRUE(b.AllowMouseOver());
  EXPECT_FALSE(b.AllowTransparency());
  EXPECT_FALSE(b.Transparent());
  EXPECT_TRUE(b.CtlXP());
  EXPECT_EQ(b.ThemeMode(), ttmPlatform);
  EXPECT_EQ(b.Color(), vcl::clBtnFace);
  EXPECT_EQ(b.EnterColor(), vcl::clCaptionText);
  EXPECT_EQ(b.RepeatingDelay(), 500);
  EXPECT_EQ(b.RepeatingInterval(), 100);
  EXPECT_EQ(b.DropDownComboWidth(), 12);
  EXPECT_EQ(b.State(), bsUp);
  TZKTBaseGraphicButton engine(nullptr);
  EXPECT_EQ(engine.Width(), 25);
  EXPECT_FALSE(engine.AllowMouseOver());
  EXPECT_TRUE(engine.AllowTransparency());
}

TEST_F(SpeedButtonTest, TheTopRowsGroupKeepsOnePagePressed) {
  const auto row = TopRow(true);
  ClickOn(row[0]);
  EXPECT_TRUE(row[0]->Pressed());
  EXPECT_EQ(row[0]->State(), bsOptionSet);
  ClickOn(row[2]);
  EXPECT_TRUE(row[2]->Pressed());
  EXPECT_FALSE(row[0]->Pressed()) << "pressing btn3 releases btn1";
  EXPECT_EQ(row[0]->State(), bsUp);
  EXPECT_EQ(clicks_[row[0]], 1);
  EXPECT_EQ(clicks_[row[2]], 1);
  // With AllowAllUp a click releases the pressed button.
  ClickOn(row[2]);
  EXPECT_FALSE(row[2]->Pressed());
  EXPECT_EQ(clicks_[row[2]], 2);
}

TEST_F(SpeedButtonTest, WithoutAllowAllUpTheClickOnThePressedButtonIsSwallowed) {
  const auto row = TopRow(false);
  ClickOn(row[1]);
  ClickOn(row[1]);
  EXPECT_TRUE(row[1]->Pressed());
  EXPECT_EQ(row[1]->State(), bsOptionSet);
  EXPECT_EQ(clicks_[row[1]], 1);
  row[1]->SetPressed(false);
  EXPECT_TRUE(row[1]->Pressed()) << "a pressed button cannot be released without AllowAllUp";
}

TEST_F(SpeedButtonTest, AGroupWithMixedAllowAllUpSettlesAfterOnePress) {
  // Settings made before the buttons had a parent, as a form file leaves them, so the group
  // was never told.
  std::vector<TZKTSpeedButton*> row;
  for (int i = 0; i < 3; ++i) {
    auto* b = new TZKTSpeedButton(form_);
    b->SetGroupIndex(1);
    b->SetAllowAllUp(i == 0);
    b->SetBoundsRect(Bounds(75 * i, 0, 75, 46));
    b->SetParent(form_);
    row.push_back(b);
  }
  Pump();
  ASSERT_FALSE(row[1]->AllowAllUp());
  ClickOn(row[0]);
  for (TZKTSpeedButton* b : row) EXPECT_TRUE(b->AllowAllUp());
  // Changing the setting on one button tells the group, too.
  row[2]->SetAllowAllUp(false);
  for (TZKTSpeedButton* b : row) EXPECT_FALSE(b->AllowAllUp());
}

TEST_F(SpeedButtonTest, PressedIsIgnoredWithoutAGroup) {
  TZKTSpeedButton* b = Add(Bounds(10, 10, 40, 30));
  b->SetPressed(true);
  EXPECT_FALSE(b->Pressed());
  EXPECT_EQ(b->State(), bsUp);
}

TEST_F(SpeedButtonTest, RepeatedClicksFollowTheClockWhileHeldInside) {
  TZKTSpeedButton* b = Add(Bounds(10, 10, 40, 30));
  b->SetRepeatedClick(true);
  std::vector<uint32_t> at;
  const uint32_t start = vcl::Clock().TickCount();
  b->OnClick = [&](vcl::TObject*) { at.push_back(vcl::Clock().TickCount() - start); };
  Press(b);
  Wait(499);
  EXPECT_EQ(at, (std::vector<uint32_t>{0}));
  for (int i = 0; i < 3; ++i) Wait(i == 0 ? 1 : 100);
  EXPECT_EQ(at, (std::vector<uint32_t>{0, 500, 600, 700}));
  // Outside the clicks pause; back inside they go on.
  MoveTo(b, 100, 5);
  EXPECT_EQ(b->State(), bsUp);
  Wait(300);
  EXPECT_EQ(at.size(), 4u);
  MoveTo(b, 5, 5);
  EXPECT_EQ(b->State(), bsDown);
  Wait(100);
  EXPECT_EQ(at.size(), 5u);
  Release();
  Wait(500);
  EXPECT_EQ(at.size(), 5u) << "no click on release, none after";
}

TEST_F(SpeedButtonTest, RepeatedClicksAlsoRunOnTheGlobalTimerPool) {
  TZKTSpeedButton* b = Add(Bounds(10, 10, 40, 30));
  b->SetRepeatedClick(true);
  b->SetUseGlobalTimer(true);
  // The pool ticks every 50 ms.
  Press(b);
  for (int i = 0; i < 12; ++i) Wait(50);
  Release();
  for (int i = 0; i < 10; ++i) Wait(50);
  EXPECT_EQ(clicks_[b], 3);
}

TEST_F(SpeedButtonTest, TheCaptionTurnsToTheEnterColourOnHoverAndWhilePressed) {
  TZKTSpeedButton* b = Add(Bounds(10, 10, 60, 30), u"Go");
  b->Font()->SetName(u"ZKT Box Test");
  b->Font()->SetColor(vcl::clBlack);
  b->SetEnterColorChange(true);
  b->SetEnterColor(vcl::clNavy);
  MoveAway();
  const TRect area = b->BoundsRect();
  EXPECT_GT(CountColor(area, vcl::clBlack), 0);
  EXPECT_EQ(CountColor(area, vcl::clNavy), 0);
  MoveTo(b, 30, 15);
  EXPECT_EQ(b->State(), bsMouseOver);
  EXPECT_GT(CountColor(area, vcl::clNavy), 0);
  Input().MouseDown();
  Pump();
  EXPECT_EQ(b->State(), bsDown);
  EXPECT_GT(CountColor(area, vcl::clNavy), 0);
  Release();
  MoveAway();
  EXPECT_EQ(CountColor(area, vcl::clNavy), 0);
}

TEST_F(SpeedButtonTest, AMenuButtonOpensItsMenuBelowOrBeside) {
  std::vector<std::string> chosen;
  auto menu = MakeMenu(chosen);
  TZKTSpeedButton* b = Add(Bounds(10, 10, 60, 30), u"Menu");
  b->SetDropDownMenu(menu.get());
  b->SetDropDownIndent(4);
  int opened = 0;
  TZKTButtonState whileOpen = bsUp;
  CloseMenuWhenOpen(*menu, opened, [&] { whileOpen = b->State(); });
  Press(b);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(whileOpen, bsDropDownOpen);
  EXPECT_EQ(menu->PopupPoint(), b->ClientToScreen({4, 30}));
  EXPECT_EQ(b->State(), bsMouseOver);
  EXPECT_FALSE(b->MouseHeld());
  Release();
  EXPECT_EQ(clicks_[b], 0);
  b->SetDropDownRight(true);
  Press(b);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(menu->PopupPoint(), b->ClientToScreen({60, 4}));
  Release();
}

TEST_F(SpeedButtonTest, TheArrowPartOfASplitButtonOpensTheMenuAndTheRestClicks) {
  std::vector<std::string> chosen;
  auto menu = MakeMenu(chosen);
  TZKTSpeedButton* b = Add(Bounds(10, 10, 60, 30), u"Split");
  b->SetDropDownMenu(menu.get());
  b->SetDropDownCombo(true);
  int opened = 0;
  CloseMenuWhenOpen(*menu, opened);
  ClickOn(b, 60 - 12, 15);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(clicks_[b], 0);
  ClickOn(b, 60 - 13, 15);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(clicks_[b], 1);
}

TEST_F(SpeedButtonTest, TheComboStyleShowsOnlyItsArrow) {
  TZKTSpeedButton* b = Add(Bounds(10, 10, 21, 20), u"Hidden");
  b->Font()->SetName(u"ZKT Box Test");
  b->Font()->SetColor(vcl::clRed);
  b->SetThemeMode(ttmNone);
  b->SetButtonStyle(ubsCombo);
  MoveAway();
  const auto shot = Capture(*form_);
  // Inside the 2-pixel frame, content 17 x 16 at (12, 12): an arrow 7 wide, 4 high, centred.
  const vcl::testing::Legend legend = {{'.', vcl::RGB(212, 208, 200)}, {'#', vcl::clBlack}};
  EXPECT_TRUE(vcl::testing::MatchesGrid(*shot, 12 + 5, 12 + 6,
                                        {"#######", ".#####.", "..###..", "...#..."}, legend));
  EXPECT_EQ(CountColor(b->BoundsRect(), vcl::clRed), 0) << "no caption";
}

// Whoever fills the face, the look's frame or the button itself, an opaque unthemed button
// shows its own colour there and never the form beneath.
TEST_F(SpeedButtonTest, AnOpaqueButtonShowsItsColourInTheFaceInEveryLook) {
  form_->SetColor(vcl::clYellow);
  TZKTSpeedButton* b = Add(Bounds(10, 10, 24, 24));
  b->SetThemeMode(ttmNone);
  b->SetColor(vcl::clTeal);
  MoveAway();
  for (int style = ubsWin31; style <= ubsWin40Ext; ++style) {
    b->SetButtonStyle(static_cast<TZKTUserButtonStyle>(style));
    b->SetTransparent(false);
    const auto shot = Capture(*form_);
    EXPECT_TRUE(vcl::testing::MatchesGrid(*shot, 15, 15, {"##", "##"}, {{'#', vcl::clTeal}}))
        << "style " << style;
  }
}

// A button follows its parent's theme mode, which themes only while the theme service is on.
TEST_F(SpeedButtonTest, TheParentsThemeModeThemesOnlyWhileTheThemeServiceIsOn) {
  auto* panel = new TZKTSimplePanel(form_);
  panel->SetParent(form_);
  panel->SetThemeMode(ttmNative);
  auto* b = new TZKTSpeedButton(form_);
  b->SetParent(panel);
  b->SetThemeMode(ttmNone);
  const bool wasOn = vcl::ThemeServices().Enabled();
  vcl::ThemeServices().SetEnabled(true);
  EXPECT_EQ(b->UsedThemeMode(), ttmNative);
  vcl::ThemeServices().SetEnabled(false);
  EXPECT_EQ(b->UsedThemeMode(), ttmNone);
  vcl::ThemeServices().SetEnabled(wasOn);
}

TEST_F(SpeedButtonTest, SetStateRepaintsOnlyWhenTheLookChanges) {
  const struct {
    const char* Name;
    TZKTUserButtonStyle Style;
    int NumGlyphs;
    bool EnterColorChange;
    TZKTButtonState From, To;
    bool Repaints;
    TZKTButtonState Previous;
  } cases[] = {
      {"up to hover, plain look", ubsWin40, 1, false, bsUp, bsMouseOver, false, bsUp},
      {"hover to up, plain look", ubsWin40, 1, false, bsMouseOver, bsUp, false, bsMouseOver},
      {"up to hover, hover frame", ubsFlat, 1, false, bsUp, bsMouseOver, true, bsUp},
      {"up to hover, uncoloured glyph", ubsExplorer, 1, false, bsUp, bsMouseOver, true, bsUp},
      {"up to hover, three glyphs", ubsWin40, 3, false, bsUp, bsMouseOver, true, bsUp},
      {"up to hover, enter colour", ubsWin40, 1, true, bsUp, bsMouseOver, true, bsUp},
      {"option set to hover keeps option set", ubsFlat, 1, false, bsOptionSet, bsMouseOver, false,
       bsOptionSet},
      {"hover to option set", ubsFlat, 2, false, bsMouseOver, bsOptionSet, false, bsMouseOver},
      {"hover to option set, three glyphs", ubsFlat, 3, false, bsMouseOver, bsOptionSet, true,
       bsMouseOver},
      {"down to hover: previous becomes up", ubsWin40, 1, false, bsDown, bsMouseOver, true, bsUp},
      {"up to down", ubsWin40, 1, false, bsUp, bsDown, true, bsUp},
  };
  for (const auto& c : cases) {
    auto* b = Add<TCountingSpeedButton>(Bounds(10, 10, 40, 30));
    b->SetThemeMode(ttmNone);
    b->SetButtonStyle(c.Style);
    b->SetEnterColorChange(c.EnterColorChange);
    auto glyph = std::make_unique<vcl::TBitmap>(8 * c.NumGlyphs, 8);
    b->SetGlyphBitmap(glyph.get());
    b->SetNumGlyphs(c.NumGlyphs);
    b->SetState(c.From);
    Pump();
    b->Paints = 0;
    b->SetState(c.To);
    EXPECT_EQ(b->Paints > 0, c.Repaints) << c.Name;
    EXPECT_EQ(b->PreviousState(), c.Previous) << c.Name;
    b->SetState(c.To);
    b->Paints = 0;
    b->SetState(c.To);
    EXPECT_EQ(b->Paints, 0) << c.Name << ": the same state again does nothing";
    b->SetState(c.To, true);
    if (c.To != bsUp && c.To != bsMouseOver) {
      EXPECT_GT(b->Paints, 0) << c.Name << ": forced";
    }
    delete b;
  }
}

TEST_F(SpeedButtonTest, WhatAReleaseLeaves) {
  const struct {
    const char* Name;
    int Group;
    bool PressedBefore, AllowAllUp, Inside, AllowMouseOver;
    int NumGlyphs;
    TZKTButtonState State;
    bool PressedAfter;
    int Clicks;
  } cases[] = {
      {"plain, inside, hover on", 0, false, false, true, true, 1, bsMouseOver, false, 1},
      {"plain, inside, hover off", 0, false, false, true, false, 1, bsUp, false, 1},
      {"plain, outside", 0, false, false, false, true, 1, bsUp, false, 0},
      {"plain, inside, three glyphs", 0, false, false, true, true, 3, bsMouseOver, false, 1},
      {"plain, inside, three glyphs, hover off", 0, false, false, true, false, 3, bsUp, false, 1},
      {"grouped, inside", 1, false, false, true, true, 1, bsOptionSet, true, 1},
      {"grouped, inside, hover off", 1, false, false, true, false, 1, bsOptionSet, true, 1},
      {"grouped, outside", 1, false, false, false, true, 1, bsUp, false, 0},
      {"grouped pressed, inside, no all-up", 1, true, false, true, true, 1, bsOptionSet, true, 0},
      {"grouped pressed, inside, all-up", 1, true, true, true, true, 1, bsUp, false, 1},
      {"grouped pressed, outside", 1, true, true, false, true, 1, bsOptionSet, true, 0},
      {"grouped pressed, inside, all-up, three glyphs", 1, true, true, true, true, 3, bsMouseOver,
       false, 1},
  };
  for (const auto& c : cases) {
    clicks_.clear();
    TZKTSpeedButton* b = Add(Bounds(10, 10, 40, 30));
    b->SetGroupIndex(c.Group);
    b->SetAllowAllUp(true);
    b->SetPressed(c.PressedBefore);
    b->SetAllowAllUp(c.AllowAllUp);
    b->SetAllowMouseOver(c.AllowMouseOver);
    auto glyph = std::make_unique<vcl::TBitmap>(8 * c.NumGlyphs, 8);
    b->SetGlyphBitmap(glyph.get());
    b->SetNumGlyphs(c.NumGlyphs);
    Press(b);
    if (!c.Inside) MoveAway();
    Release();
    EXPECT_EQ(b->State(), c.State) << c.Name;
    EXPECT_EQ(b->Pressed(), c.PressedAfter) << c.Name;
    EXPECT_EQ(clicks_[b], c.Clicks) << c.Name;
    EXPECT_FALSE(b->MouseHeld()) << c.Name;
    MoveAway();
    delete b;
  }
}

TEST_F(SpeedButtonTest, TheAcceleratorPressesTheButton) {
  TZKTSpeedButton* welcome = Add(Bounds(10, 10, 75, 46), u"&Welcome");
  welcome->SetGroupIndex(1);
  TZKTSpeedButton* plain = Add(Bounds(100, 10, 75, 46), u"&Go");
  Input().KeyDown(vcl::VK_MENU);
  Input().Type('W', u'w');
  Input().KeyUp(vcl::VK_MENU);
  Pump();
  EXPECT_TRUE(welcome->Pressed());
  EXPECT_EQ(clicks_[welcome], 1);
  Input().Type('G', u'g');
  Pump();
  EXPECT_EQ(clicks_[plain], 1);
  plain->SetEnabled(false);
  Input().Type('G', u'g');
  Pump();
  EXPECT_EQ(clicks_[plain], 1) << "a disabled button ignores its accelerator";
}

TEST_F(SpeedButtonTest, APressEndsWithoutAClickWhenTheMouseIsTakenAway) {
  TZKTSpeedButton* b = Add(Bounds(10, 10, 40, 30));
  b->SetRepeatedClick(true);
  auto* other = new vcl::testing::TTestPanel(form_, form_, Bounds(200, 10, 40, 30));
  Press(b);
  ASSERT_EQ(clicks_[b], 1);  // the repeated click's first
  // A window of its own takes the mouse, as a modal loop would.
  session_.Windows().SetCapture(other->Handle());
  Pump();
  EXPECT_FALSE(b->MouseHeld());
  EXPECT_EQ(b->State(), bsUp);
  Wait(1000);
  EXPECT_EQ(clicks_[b], 1) << "the repeat timer stopped";
  session_.Windows().ReleaseCapture();
  Release();
  EXPECT_EQ(clicks_[b], 1);

  // So does another control taking the mouse.
  Press(b);
  other->SetMouseCapture(true);
  EXPECT_FALSE(b->MouseHeld());
  other->SetMouseCapture(false);
  Release();
  EXPECT_EQ(clicks_[b], 2);
}

TEST_F(SpeedButtonTest, AButtonDisabledOrHiddenWhileHeldDoesNotClick) {
  TZKTSpeedButton* b = Add(Bounds(10, 10, 40, 30));
  Press(b);
  b->SetEnabled(false);
  EXPECT_FALSE(b->MouseHeld());
  EXPECT_EQ(b->State(), bsDisabledUp);
  b->SetEnabled(true);
  Release();
  EXPECT_EQ(clicks_[b], 0);
  EXPECT_EQ(b->State(), bsUp);

  Press(b);
  b->Hide();
  Release();
  EXPECT_FALSE(b->MouseHeld());
  EXPECT_EQ(clicks_[b], 0);
}

TEST_F(SpeedButtonTest, TheHoverWatchNoticesTheCursorLeavingUntold) {
  TZKTSpeedButton* b = Add(Bounds(10, 10, 40, 30));
  MoveTo(b, 5, 5);
  ASSERT_EQ(b->State(), bsMouseOver);
  // The cursor moves on without the button hearing of it.
  session_.Windows().SetCursorPos(form_->ClientToScreen({300, 150}));
  Wait(100);
  EXPECT_EQ(b->State(), bsUp);
}

TEST_F(SpeedButtonTest, OlderFormFilesReadTheirStyleNames) {
  TZKTSpeedButton b(nullptr);
  b.SetThemeMode(ttmNone);
  const std::string text =
      "object Button1: TZKTSpeedButton\n"
      "  Style = ubsWinXPTool\n"
      "  GroupIndex = 2\n"
      "  Pressed = True\n"
      "end\n";
  vcl::ReadComponentForm({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, &b);
  EXPECT_EQ(b.ButtonStyle(), ubsExplorer);
  EXPECT_TRUE(b.CtlXP());
  EXPECT_TRUE(b.Transparent());
  EXPECT_TRUE(b.Pressed());
  EXPECT_EQ(b.State(), bsOptionSet);
  const String written = vcl::ComponentToText(&b);
  EXPECT_EQ(written.find(u"Style = ubsWinXPTool"), String::npos) << "older names are only read";
  EXPECT_NE(written.find(u"ButtonStyle = ubsExplorer"), String::npos);

  TZKTSpeedButton again(nullptr);
  const std::string utf8 = vcl::StringToUtf8(written);
  vcl::ReadComponentForm({reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()}, &again);
  EXPECT_EQ(again.ButtonStyle(), ubsExplorer);
  EXPECT_TRUE(again.Pressed());
}

TEST_F(SpeedButtonTest, StylesDecideTransparencyAndTheUncolouredGlyph) {
  TZKTSpeedButton* b = Add(Bounds(10, 10, 40, 30));
  b->SetButtonStyle(ubsExplorerColored);
  EXPECT_TRUE(b->Transparent());
  EXPECT_EQ(b->Glyph()->Style(), gsStandard);
  b->SetButtonStyle(ubsExplorer);
  EXPECT_EQ(b->Glyph()->Style(), gsExplorer);
  b->SetButtonStyle(ubsWin40);
  EXPECT_FALSE(b->Transparent());
  EXPECT_EQ(b->Glyph()->Style(), gsStandard);
  b->SetButtonStyle(ubsNavigator);
  b->SetUnColorMain(false);
  EXPECT_EQ(b->Glyph()->Style(), gsStandard);
}

TEST_F(SpeedButtonTest, ContentSitsInsideTheStylesInsetAndShiftsWhenPressed) {
  const struct {
    TZKTUserButtonStyle Style;
    int Inset;
  } cases[] = {{ubsWin31, 3}, {ubsWin40, 2}, {ubsIntegrated, 2}, {ubsFlat, 1}, {ubsOffice, 1}};
  for (const auto& c : cases) {
    TZKTSpeedButton* b = Add(Bounds(10, 10, 40, 30));
    b->SetThemeMode(ttmNone);
    b->SetButtonStyle(c.Style);
    b->SetGroupIndex(1);
    b->SetAllowAllUp(true);
    b->ButtonLayout()->SetSpacing(0);
    b->ButtonLayout()->SetAlignment(agTopLeft);
    auto glyph = std::make_unique<vcl::TBitmap>(4, 4);
    b->SetGlyphBitmap(glyph.get());
    Pump();
    EXPECT_EQ(b->GlyphRect().TopLeft(), (vcl::TPoint{c.Inset, c.Inset})) << int(c.Style);
    b->SetPressed(true);
    Pump();
    EXPECT_EQ(b->GlyphRect().TopLeft(), (vcl::TPoint{c.Inset + 1, c.Inset + 1})) << int(c.Style);
    delete b;
  }
}

TEST_F(SpeedButtonTest, PredefinedGlyphsAndImageListsTakeTurns) {
  TZKTSpeedButton* b = Add(Bounds(10, 10, 40, 30));
  b->SetGlyphKind(gkSearch);
  Pump();
  EXPECT_EQ(b->GlyphRect().Width(), kPredefinedGlyphWidth);
  EXPECT_EQ(b->GlyphRect().Height(), kPredefinedGlyphHeight);
  auto own = std::make_unique<vcl::TBitmap>(6, 6);
  b->SetGlyphBitmap(own.get());
  EXPECT_EQ(b->GlyphKind(), gkCustom) << "a picture of its own replaces the predefined one";
  b->SetGlyphKind(gkFont);
  EXPECT_TRUE(b->GlyphBitmap()->Empty());

  vcl::TCustomImageList list(nullptr);
  list.SetSize(8, 8);
  vcl::TBitmap lime(8, 8);
  lime.Fill(vcl::RGBToPixel(vcl::clLime));
  list.Add(&lime, nullptr);
  b->SetImageList(&list);
  EXPECT_EQ(b->GlyphKind(), gkCustom);
  MoveAway();
  EXPECT_EQ(CountColor(b->BoundsRect(), vcl::clLime), 64);
  b->SetMultiLine(true);  // other settings leave the list's picture alone
  Pump();
  EXPECT_EQ(CountColor(b->BoundsRect(), vcl::clLime), 64);
  b->SetImageList(nullptr);
}

TEST_F(SpeedButtonTest, AnAutoSizeWidthTheLayoutRefusesIsNotAskedForAgain) {
  TZKTSpeedButton* b = Add(Bounds(10, 10, 20, 30), u"A long caption");
  b->Font()->SetName(u"ZKT Box Test");
  int asked = 0;
  b->OnCanResize = [&](vcl::TObject*, int&, int&, bool& resize) {
    ++asked;
    resize = false;
  };
  b->SetAutoSize(true);
  b->Invalidate();
  Pump();
  const int afterFirst = asked;
  EXPECT_GE(afterFirst, 1);
  for (int i = 0; i < 3; ++i) {
    b->Invalidate();
    Pump();
  }
  EXPECT_EQ(asked, afterFirst);
  EXPECT_EQ(b->Width(), 20);
}

TEST_F(SpeedButtonTest, AnArrowPartWiderThanTheButtonLeavesNoContent) {
  std::vector<std::string> chosen;
  auto menu = MakeMenu(chosen);
  TZKTSpeedButton* b = Add(Bounds(10, 10, 30, 22), u"Split");
  b->Font()->SetName(u"ZKT Box Test");
  b->Font()->SetColor(vcl::clRed);
  b->SetDropDownMenu(menu.get());
  b->SetDropDownCombo(true);
  b->SetDropDownComboWidth(100);
  b->SetButtonStyle(ubsWin31);
  MoveAway();
  EXPECT_EQ(CountColor(form_->ClientRect(), vcl::clRed), 0);
  b->SetDropDownComboWidth(12);
  Pump();
  EXPECT_GT(CountColor(b->BoundsRect(), vcl::clRed), 0);
}

TEST_F(SpeedButtonTest, ADoubleClickOnAPressedButtonFiresOnDblClick) {
  TZKTSpeedButton* b = Add(Bounds(10, 10, 40, 30));
  b->SetGroupIndex(3);
  int doubles = 0;
  b->OnDblClick = [&](vcl::TObject*) { ++doubles; };
  ClickOn(b);
  ASSERT_TRUE(b->Pressed());
  ClickOn(b);
  EXPECT_EQ(doubles, 1);
  // An unpressed button takes the second press of a double click as a click.
  TZKTSpeedButton* plain = Add(Bounds(100, 10, 40, 30));
  plain->OnDblClick = b->OnDblClick;
  Wait(1000);
  ClickOn(plain);
  ClickOn(plain);
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(clicks_[plain], 2);
}

TEST_F(SpeedButtonTest, APngGlyphTakesThePlaceOfTheBitmap) {
  TZKTSpeedButton* b = Add(Bounds(10, 10, 60, 40));
  b->ButtonLayout()->SetAlignment(agTopLeft);
  b->ButtonLayout()->SetSpacing(0);
  auto bitmap = std::make_unique<vcl::TBitmap>(6, 6);
  b->SetGlyphBitmap(bitmap.get());
  vcl::TPngImage png;
  png.Bitmap().SetSize(10, 12);
  b->SetPngGlyph(&png);
  b->SetUsePngGlyph(true);
  Pump();
  EXPECT_EQ(b->GlyphRect().Width(), 10);
  EXPECT_EQ(b->GlyphRect().Height(), 12);
  EXPECT_GE(b->GetNeededSizeRect().Height(), 12);
  b->SetUsePngGlyph(false);
  Pump();
  EXPECT_EQ(b->GlyphRect().Width(), 6);
}

TEST_F(SpeedButtonTest, AThemedButtonShowsItsParentWhereTheElementLeavesRoom) {
  vcl::ThemeServices().SetEnabled(true);
  form_->SetColor(vcl::clBlue);
  TZKTSpeedButton* b = Add(Bounds(10, 10, 40, 30));
  b->SetButtonStyle(ubsFlat);
  b->SetAllowMouseOver(false);
  MoveAway();
  const vcl::TPoint centre{30, 25};
  EXPECT_EQ(CountColor(vcl::Bounds(centre.X, centre.Y, 1, 1), vcl::clBlue), 1);
  b->SetState(bsMouseOver);
  Pump();
  EXPECT_EQ(CountColor(vcl::Bounds(centre.X, centre.Y, 1, 1), vcl::clBlue), 0)
      << "the hot element has a face of its own";
  vcl::ThemeServices().SetEnabled(false);
  Pump();
  b->SetState(bsUp);
  Pump();
  EXPECT_EQ(CountColor(vcl::Bounds(centre.X, centre.Y, 1, 1), vcl::clBtnFace), 1)
      << "the classic look fills the button again";
}

}  // namespace
}  // namespace zkt::testing
