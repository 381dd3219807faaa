// Windowed bases through real messages: defaults, transparency through the background chain,
// bevel mode changes and theme changes re-creating windows.

#include <memory>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_face_controller_intf.h"
#include "controls/zkt_messages.h"
#include "core/zkt_bevel.h"
#include "core/zkt_effects.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/window_system.h"

namespace zkt::testing {
namespace {

using vcl::Rect;
using vcl::TControlStyle;

// Shared setup for the windowed panel tests. The form and real message pumping drive creation,
// painting and focus.
class PanelTest : public ControlsTest {
 protected:
  // Pointers into the form's controls. The form owns both panels, so the struct owns nothing.
  struct TNestedPanels {
    TZKTSimplePanel* Outer;
    TZKTSimplePanel* Inner;
  };

  // A transparent panel at (20, 20) on the form, 120 x 80, holding a transparent panel at
  // (10, 12), 50 x 40.
  static TNestedPanels AddNestedTransparentPanels(vcl::TForm* form) {
    // On the form, the inner panel covers (30, 32)..(79, 71) and the outer covers (20, 20)..(139,
    // 99). The sample points below are chosen from these rectangles.
    auto* outer = new TZKTSimplePanel(form);
    outer->SetParent(form);
    outer->SetBoundsRect(vcl::Bounds(20, 20, 120, 80));
    outer->SetTransparent(true);
    auto* inner = new TZKTSimplePanel(form);
    inner->SetParent(outer);
    inner->SetBoundsRect(vcl::Bounds(10, 12, 50, 40));
    inner->SetTransparent(true);
    return {outer, inner};
  }
};

TEST_F(PanelTest, NewSimplePanelIsAnOpaqueButtonFacePanelWithoutBevel) {
  // A panel without owner or parent shows the constructor's defaults before any window exists.
  TZKTSimplePanel panel(nullptr);
  EXPECT_EQ(panel.Width(), 100);
  EXPECT_EQ(panel.Height(), 40);
  EXPECT_EQ(panel.Color(), vcl::clBtnFace);
  EXPECT_TRUE(panel.ControlStyle().Contains(vcl::csOpaque));
  EXPECT_FALSE(panel.ControlStyle().Contains(vcl::csParentBackground));
  EXPECT_TRUE(panel.ControlStyle().Contains(vcl::csAcceptsControls));
  EXPECT_FALSE(panel.Transparent());
  EXPECT_EQ(panel.Bevel()->BevelExtend(), 0);
  EXPECT_TRUE(panel.Bevel()->SupportWindowsMode());
  EXPECT_EQ(panel.ThemeMode(), ttmPlatform);
  EXPECT_FALSE(panel.TabStop());
  EXPECT_FALSE(panel.AllowMoving());
  EXPECT_FALSE(panel.AllowSizing());
  EXPECT_EQ(panel.BorderSense(), 4);
  EXPECT_EQ(panel.FaceController(), nullptr);
}

// The inner panel is yellow, so any yellow shows a break in the chain. The points are the inner
// panel's top-left corner, its inside and its bottom-right corner, then a point on the outer panel
// only and the outer panel's bottom-right corner. Each must equal the form's background pixel.
TEST_F(PanelTest, TransparentPanelsInsideEachOtherShowTheFormBackground) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  new TTestBackground(form, 200, 150);
  AddNestedTransparentPanels(form).Inner->SetColor(vcl::clYellow);

  const auto shot = Capture(*form);
  for (const vcl::TPoint p : {vcl::TPoint{30, 32}, vcl::TPoint{31, 40}, vcl::TPoint{79, 71},
                              vcl::TPoint{25, 25}, vcl::TPoint{139, 99}})
    EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(p.Y)[p.X]), TTestBackground::Expected(p.X, p.Y))
        << "at " << p.X << "," << p.Y;
}

// Without a form background, transparent panels fill with their own colours and the blue form
// never shows. (40, 40) falls in the inner panel and (25, 25) on the outer panel only.
TEST_F(PanelTest, TransparentPanelsWithoutFormBackgroundShowTheirOwnColour) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  form->SetColor(vcl::clBlue);
  const TNestedPanels panels = AddNestedTransparentPanels(form);
  panels.Outer->SetColor(vcl::clLime);
  panels.Inner->SetColor(vcl::clYellow);

  const auto shot = Capture(*form);
  EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(40)[40]), vcl::clYellow);
  EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(25)[25]), vcl::clLime);
}

// Both panels start from a painted background. Later only the outer panel is told of the scroll.
TEST_F(PanelTest, AScrolledTransparentPanelRepaintsItsChildrenFromTheMovedBackground) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  auto* background = new TTestBackground(form, 200, 150);
  TZKTSimplePanel* outer = AddNestedTransparentPanels(form).Outer;
  Capture(*form);

  // The picture under the panels changes without telling them, as a scrolled parent's does.
  vcl::TCanvas& picture = *background->BackBitmap()->Canvas();
  picture.Brush()->SetColor(vcl::clRed);
  picture.FillRect(vcl::Rect(0, 0, 200, 150));
  // The message goes to the outer panel only. It repaints its children from the new picture but
  // does not repaint itself.
  outer->Perform(ZKTM_PARENTSCROLLED);

  const auto shot = Capture(*form);
  EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(40)[40]), vcl::clRed) << "the child repaints";
  EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(25)[25]), TTestBackground::Expected(25, 25))
      << "the scrolled panel itself is left to its parent";
}

TEST_F(PanelTest, BevelModeChangeRecreatesTheWindowUnlessNoHandleUpdate) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  auto* recreated = new TCountingPanel(form, form, vcl::Bounds(10, 10, 80, 60));
  auto* kept = new TCountingPanel(form, form, vcl::Bounds(100, 10, 80, 60));
  kept->SetNoHandleUpdate(true);
  // Pump lets both windows be created first, so the counters only count the re-creations caused by
  // the mode change.
  Pump();
  recreated->Creates = kept->Creates = 0;

  recreated->Bevel()->SetMode(bmWindows);
  kept->Bevel()->SetMode(bmWindows);
  Pump();

  // Only the panel without NoHandleUpdate is re-created, and exactly once.
  EXPECT_EQ(recreated->Creates, 1);
  EXPECT_EQ(kept->Creates, 0);
  const vcl::TWindow* window = vcl::TWindowSystem::Current().Find(recreated->Handle());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->ExStyle() & vcl::WS_EX_CLIENTEDGE);
  // The client edge takes 2 pixels on each side: 80 - 2 * 2 = 76.
  EXPECT_EQ(recreated->ClientWidth(), 76);
}

// A theme change reaching a parent and also each child directly still re-creates each of the three
// nested panels only once.
TEST_F(PanelTest, ThemeChangeRecreatesEachNestedPanelOnce) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 300, 200));
  auto* outer = new TCountingPanel(form, form, vcl::Bounds(10, 10, 260, 160));
  auto* middle = new TCountingPanel(form, outer, vcl::Bounds(10, 10, 200, 120));
  auto* inner = new TCountingPanel(form, middle, vcl::Bounds(10, 10, 100, 60));
  Pump();
  outer->Creates = middle->Creates = inner->Creates = 0;

  ZKTApplication->DoThemeChange();
  Pump();

  EXPECT_EQ(outer->Creates, 1);
  EXPECT_EQ(middle->Creates, 1);
  EXPECT_EQ(inner->Creates, 1);
}

TEST_F(PanelTest, TransparencyChangeRecreatesAShownPanel) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  auto* panel = new TCountingPanel(form, form, vcl::Bounds(10, 10, 80, 60));
  Pump();
  panel->Creates = 0;
  panel->SetTransparent(true);
  // The re-creation happens during SetTransparent, with no Pump in between. csOpaque is dropped
  // along with it.
  EXPECT_EQ(panel->Creates, 1);
  EXPECT_FALSE(panel->ControlStyle().Contains(vcl::csOpaque));
  // Setting the value it already has creates no new window.
  panel->SetTransparent(true);
  EXPECT_EQ(panel->Creates, 1);
}

TEST_F(PanelTest, PanelReadsItsPropertiesAndTheOlderThemeSwitchFromAForm) {
  TZKTSimplePanel panel(nullptr);
  // CtlXP = False is an older switch that maps to ThemeMode ttmNone. Bevel.WidthOuter 3 with a
  // raised outer style gives a bevel extent of 3.
  const std::string text =
      "object Panel1: TZKTSimplePanel\n"
      "  Width = 120\n"
      "  Transparent = True\n"
      "  Bevel.StyleOuter = bvRaised\n"
      "  Bevel.WidthOuter = 3\n"
      "  CtlXP = False\n"
      "end\n";
  vcl::ReadComponentForm({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, &panel);
  EXPECT_EQ(panel.Width(), 120);
  EXPECT_TRUE(panel.Transparent());
  EXPECT_EQ(panel.Bevel()->BevelExtend(), 3);
  EXPECT_EQ(panel.ThemeMode(), ttmNone);
  // Writing the panel back stores the mapped ThemeMode and never writes CtlXP.
  const String written = vcl::ComponentToText(&panel);
  EXPECT_EQ(written.find(u"CtlXP"), String::npos) << "the older switch is only read";
  EXPECT_NE(written.find(u"ThemeMode = ttmNone"), String::npos);
}

TEST_F(PanelTest, FocusChangesFireTheAfterEventsOnceTheChangeIsDone) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  auto* first = new TCountingPanel(form, form, vcl::Bounds(10, 10, 50, 40));
  auto* second = new TCountingPanel(form, form, vcl::Bounds(80, 10, 50, 40));
  first->SetTabStop(true);
  second->SetTabStop(true);
  std::vector<std::string> log;
  // The after-events are posted, not called directly. The log fills only when Pump delivers them,
  // and always in the order of the focus changes.
  first->OnAfterEnter = [&](vcl::TObject*) { log.push_back("enter"); };
  first->OnAfterExit = [&](vcl::TObject*) { log.push_back("exit"); };
  first->SetFocus();
  EXPECT_TRUE(log.empty()) << "posted, not sent";
  EXPECT_TRUE(first->IsFocused());
  Pump();
  second->SetFocus();
  // The focus has moved at once, even though the exit event for the first panel is still waiting
  // for Pump.
  EXPECT_FALSE(first->IsFocused());
  Pump();
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(PanelTest, UnderAThemeAWindowsBevelBecomesAOnePixelThemedFrame) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  auto* panel = new TCountingPanel(form, form, vcl::Bounds(10, 10, 80, 60));
  panel->SetThemeMode(ttmNative);
  panel->Bevel()->SetMode(bmWindows);
  Pump();
  // Without a theme, a Windows-mode bevel is a sunken client edge of 2 pixels per side: 80 - 4 =
  // 76.
  EXPECT_EQ(panel->ClientWidth(), 76) << "a sunken client edge without a theme";
  panel->Creates = 0;

  // The destructor switches the theme off even when an ASSERT below ends the test early, so later
  // tests start without a theme.
  struct ThemeOn {
    ThemeOn() { vcl::ThemeServices().SetEnabled(true); }
    ~ThemeOn() { vcl::ThemeServices().SetEnabled(false); }
  } themeOn;
  Pump();
  EXPECT_TRUE(panel->IsThemed());
  EXPECT_EQ(panel->Creates, 1);
  // Under the theme, the window is re-created once and the frame narrows to 1 pixel per side: 80 -
  // 2 = 78. The client edge style is dropped.
  EXPECT_EQ(panel->ClientWidth(), 78);
  const vcl::TWindow* window = vcl::TWindowSystem::Current().Find(panel->Handle());
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->ExStyle() & vcl::WS_EX_CLIENTEDGE);
}

TEST_F(PanelTest, BackgroundEffectAppliesToTheBackgroundShownThrough) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  new TTestBackground(form, 200, 150);
  auto* panel = new TZKTSimplePanel(form);
  panel->SetParent(form);
  panel->SetBoundsRect(vcl::Bounds(20, 20, 100, 80));
  panel->SetTransparent(true);
  panel->BackFX()->SetInvert(true);
  const auto shot = Capture(*form);
  // (50, 60) lies inside the panel, which covers form (20..119, 20..99), so the background there
  // is seen through the inverting effect.
  const vcl::TColor expected = TTestBackground::Expected(50, 60);
  EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(60)[50]),
            vcl::RGB(255 - vcl::GetRValue(expected), 255 - vcl::GetGValue(expected),
                     255 - vcl::GetBValue(expected)));
}

// (20, 20) is the panel's top-left corner pixel, where a raised bevel draws its light colour.
TEST_F(PanelTest, FlatPanelShowsItsBevelOnlyWhileTheMouseIsAbove) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  form->SetColor(vcl::clBlue);
  auto* panel = new TZKTSimplePanel(form);
  panel->SetParent(form);
  panel->SetBoundsRect(vcl::Bounds(20, 20, 100, 80));
  panel->SetColor(vcl::clYellow);
  panel->Bevel()->SetStyleOuter(bvRaised);
  panel->SetFlat(true);
  const auto corner = [&] { return vcl::PixelToRGB(Capture(*form)->ScanLine(20)[20]); };
  EXPECT_EQ(corner(), vcl::clYellow);
  // Screen (150, 150) lies over the panel, which sits at form (20, 20) on a form at screen (100,
  // 100). Screen (300, 300) lies past the form.
  Input().MouseMove(150, 150);
  Pump();
  EXPECT_EQ(corner(), vcl::ColorToRGB(vcl::clBtnHighlight));
  Input().MouseMove(300, 300);
  Pump();
  EXPECT_EQ(corner(), vcl::clYellow);
}

TEST_F(PanelTest, AnAssignedBevelOfAnotherModeRecreatesTheWindowOnce) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  auto* panel = new TCountingPanel(form, form, vcl::Bounds(10, 10, 80, 60));
  Pump();
  panel->Creates = 0;
  // A stack bevel in Windows mode is handed to SetBevel. The panel's own bevel changes mode and
  // re-creates the window once, giving the same 76-pixel client width as setting the mode
  // directly.
  TZKTBevel windows(nullptr);
  windows.SetMode(bmWindows);
  panel->SetBevel(&windows);
  Pump();
  EXPECT_EQ(panel->Creates, 1);
  EXPECT_EQ(panel->ClientWidth(), 76);
}

// Notes which theme messages reach it.
class TThemeListener : public vcl::TWinControl {
 public:
  // The listener has no owner. The test detaches it by hand before it goes out of scope.
  explicit TThemeListener(vcl::TWinControl* parent) : TWinControl(nullptr) { SetParent(parent); }
  std::vector<vcl::UINT> Seen;

 protected:
  // Both theme messages are recorded before the normal dispatch, so the test sees which one
  // reached the child.
  void Dispatch(vcl::TMessage& message) override {
    if (message.Msg == vcl::WM_THEMECHANGED || message.Msg == ZKTM_THEMECHANGED)
      Seen.push_back(message.Msg);
    TWinControl::Dispatch(message);
  }
};

TEST_F(PanelTest, ABevelPanelPassesAThemeChangeOnAsThePlatformsMessage) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  auto* bevel_panel = new TCountingPanel(form, form, vcl::Bounds(10, 10, 80, 60));
  TThemeListener child(bevel_panel);
  // The panel turns its own theme message into the platform's. The child receives only
  // WM_THEMECHANGED, once.
  bevel_panel->Perform(ZKTM_THEMECHANGED);
  EXPECT_EQ(child.Seen, std::vector<vcl::UINT>{vcl::WM_THEMECHANGED});
  // The listener lives on the stack, so it leaves the panel before it is destroyed at the end of
  // the test.
  child.SetParent(nullptr);
}

// A panel that can be held down, as buttons are.
class TPressablePanel : public TZKTSimplePanel, public IZKTFaceControllerPressable {
 public:
  using TZKTSimplePanel::TZKTSimplePanel;
  // The themed border reads the pressed state through this interface, and the test sets Pressed
  // directly.
  bool IsPressed() const override { return Pressed; }
  // Exposes the protected themed border painting, so it can draw into a test bitmap.
  void Border(vcl::TCanvas& canvas, const vcl::TRect& r) { PaintThemedBorder(canvas, r); }
  bool Pressed = false;
};

// The panel is focused and under the mouse, so it is hot. Pressed must win over hot, and disabled
// must win over pressed.
TEST_F(PanelTest, TheThemedBorderShowsPressedBeforeHotAndFocused) {
  vcl::TForm* form = ShowForm(vcl::Bounds(100, 100, 200, 150));
  auto* panel = new TPressablePanel(form);
  panel->SetParent(form);
  panel->SetBoundsRect(vcl::Bounds(10, 10, 40, 30));
  panel->SetTabStop(true);
  panel->SetFocus();
  const vcl::TPoint inside = panel->ClientToScreen({5, 5});
  Input().MouseMove(inside.X, inside.Y);
  Pump();
  ASSERT_TRUE(panel->MouseAbove());
  // Reference pictures come from the theme's own EditFrame part at the same 40 x 30 size as the
  // panel's drawing.
  const auto element = [](vcl::TThemedState state) {
    auto picture = std::make_unique<vcl::TBitmap>(40, 30);
    vcl::ThemeServices().DrawElement(*picture->Canvas(), {vcl::TThemedPart::EditFrame, state},
                                     vcl::Rect(0, 0, 40, 30));
    return picture;
  };
  const auto drawn = [&] {
    auto picture = std::make_unique<vcl::TBitmap>(40, 30);
    panel->Border(*picture->Canvas(), vcl::Rect(0, 0, 40, 30));
    return picture;
  };
  // Compares pixel by pixel and assumes both bitmaps have the same size, which holds for the 40 x
  // 30 pictures made here.
  const auto same = [](const vcl::TBitmap& a, const vcl::TBitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (a.ScanLine(y)[x] != b.ScanLine(y)[x]) return false;
    return true;
  };
  vcl::ThemeServices().SetEnabled(true);
  // The states must look different for the test to see which one was drawn.
  ASSERT_FALSE(same(*element(vcl::TThemedState::Pressed), *element(vcl::TThemedState::Hot)));
  EXPECT_TRUE(same(*drawn(), *element(vcl::TThemedState::Hot)));
  panel->Pressed = true;
  EXPECT_TRUE(same(*drawn(), *element(vcl::TThemedState::Pressed)));
  panel->SetEnabled(false);
  EXPECT_TRUE(same(*drawn(), *element(vcl::TThemedState::Disabled)));
  vcl::ThemeServices().SetEnabled(false);
}

}  // namespace
}  // namespace zkt::testing
