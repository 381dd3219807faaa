// The bevelled and shaped hint components: width limits, HTML detection, ShowHint on the
// virtual clock, taking over the application's tooltips, window sizes and the balloon switch.
#include "dialogs/tests/hint_test_support.h"

#include <string>
#include <utility>
#include <vector>

#include "dialogs/zkt_hint_windows.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/drop_shadow_setting.h"
#include "platform/ui/tests/ui_test_support.h"

namespace zkt::testing {
namespace {

using vcl::Rect;

TEST_F(HintTest, RealMaxWidthDividesTheWorkAreaForNegativeValues) {
  TZKTShapeHint hint(nullptr);
  // The new component's default maximum is negative, and the result is the work area divided by
  // its magnitude: 1600 / 4 = 400.
  EXPECT_EQ(hint.RealMaxWidth(), 400);  // -4 on a 1600 pixel work area
  hint.SetMaxWidth(300);
  EXPECT_EQ(hint.RealMaxWidth(), 300);
  // Zero is returned as it is rather than taken as a divisor, while -1 at the next step divides by
  // one and yields the whole 1600 pixel width.
  hint.SetMaxWidth(0);
  EXPECT_EQ(hint.RealMaxWidth(), 0);
  hint.SetMaxWidth(-1);
  EXPECT_EQ(hint.RealMaxWidth(), 1600);
}

TEST_F(HintTest, OnlyALeadingHtmlTagInAnyCaseMakesHtml) {
  TZKTShapeHint hint(nullptr);
  UseBoxFont(hint);
  // CreateCustomWindow hands back a base-class pointer that the test casts to the HTML window
  // type; the test owns it and frees it at the end.
  auto* window = static_cast<TZKTCustomHTMLHintWindow*>(hint.CreateCustomWindow());
  struct Case {
    const char16_t* text;
    bool html;
  };
  for (const Case& c : {Case{u"<HTML><b>bold</b>", true}, Case{u"<html>x", true},
                        Case{u"<HtMl>", true}, Case{u"a <html>x", false}, Case{u"<htm>", false}}) {
    // IsHTML is read only after CalcHintRect, so measuring the text is what sets the flag the loop
    // checks.
    window->CalcHintRect(300, c.text);
    // Only the first five code units are copied into the failure message, and every case text is
    // at least five units long ("<htm>" is exactly five).
    EXPECT_EQ(window->IsHTML(), c.html) << std::string(c.text, c.text + 5);
  }
  // Plain text: 4 characters of 5 by 10 plus the 4 the window adds.
  EXPECT_EQ(window->CalcHintRect(300, u"abcd"), Rect(0, 0, 24, 14));
  // An empty text measures empty and shows nothing.
  EXPECT_TRUE(window->CalcHintRect(300, u"").IsEmpty());
  // With empty text, ActivateHint leaves the window hidden instead of showing a zero-sized
  // rectangle.
  window->ActivateHint(Rect(100, 100, 200, 200), u"");
  EXPECT_FALSE(window->Visible());
  delete window;
  // Deleting the window also takes it out of the component's Windows list, so the list never keeps
  // a pointer to a freed window.
  EXPECT_TRUE(hint.Windows().empty());
}

TEST_F(HintTest, AnHtmlWindowShowsAtTheRectangleItIsGiven) {
  TZKTCustomHTMLHint hint(nullptr);
  UseBoxFont(hint);
  auto* window = static_cast<TZKTCustomHTMLHintWindow*>(hint.CreateCustomWindow());
  // Measuring first, then 4 pixels higher than asked, kept inside the desktop.
  window->ActivateHintExt(Rect(100, 100, 130, 114), u"abcd");
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->HintText(), u"abcd");
  // The asked rectangle is 30 by 14, so the extra 4 pixels make it 30 by 18 with its top-left
  // corner unchanged.
  EXPECT_EQ(window->BoundsRect(), Rect(100, 100, 130, 118));
  window->ActivateHint(Rect(1590, 1190, 1620, 1204), u"abcd");
  // Past the corner, the 30 by 18 window is shifted back: its right edge 1620 becomes 1600 and its
  // bottom 1190 + 18 = 1208 becomes 1200, which gives (1570, 1182).
  EXPECT_EQ(window->BoundsRect(), Rect(1570, 1182, 1600, 1200));
  delete window;
}

TEST_F(HintTest, ShowHintKeepsItsWindowForTheTimeGiven) {
  TZKTHint hint(nullptr);
  UseBoxFont(hint);
  int waited = 0;
  bool shownWhileWaiting = true;
  // The wait hook replaces real sleeping. Each call records whether exactly one visible window
  // exists, then advances the virtual clock by at most 100 ms.
  OnWait = [&](int ms) {
    shownWhileWaiting =
        shownWhileWaiting && hint.Windows().size() == 1 && hint.Windows()[0]->Visible();
    const int step = std::min(ms, 100);
    waited += step;
    clock_.Advance(static_cast<uint32_t>(step));
  };
  hint.ShowHint(u"Hello", 300, 300, 500);
  EXPECT_TRUE(shownWhileWaiting);
  // With steps of at most 100 ms, waiting until more than 500 ms have passed ends after a total
  // between 501 and 600.
  EXPECT_GT(waited, 500);
  EXPECT_LE(waited, 600);
  EXPECT_TRUE(hint.Windows().empty());

  waited = 0;
  // A duration of zero must neither wait nor leave a window behind.
  hint.ShowHint(u"Hello", 300, 300, 0);
  EXPECT_EQ(waited, 0);
  EXPECT_TRUE(hint.Windows().empty());
}

TEST_F(HintTest, ShowHintSurvivesItsComponentGoingAwayWhileItWaits) {
  auto* hint = new TZKTShapeHint(nullptr);
  UseBoxFont(*hint);
  int closes = 0;
  hint->OnCloseHintWindow = [&](vcl::TObject*) { ++closes; };
  // The hook frees the component inside ShowHint and pushes the clock past the duration, so
  // ShowHint must stop using the component once the wait returns.
  OnWait = [&](int) {
    delete hint;
    hint = nullptr;
    clock_.Advance(1000);
  };
  hint->ShowHint(u"Going", 300, 300, 500);
  EXPECT_EQ(hint, nullptr);
  // The close notification still fires exactly once, and the freed component no longer counts as
  // the installed one.
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(TZKTBaseHint::Installed(), nullptr);
}

TEST_F(HintTest, ShowControlHintUsesTheControlsCentreAndItsOwnHint) {
  vcl::TForm* form = ShowForm(Rect(100, 100, 400, 300));
  auto* panel = new vcl::testing::TTestPanel(form, form, Rect(10, 20, 110, 60));
  panel->SetHint(u"Own hint");
  TZKTHint hint(nullptr);
  UseBoxFont(hint);
  std::vector<std::pair<vcl::TPoint, vcl::String>> shown;
  hint.OnShow = [&](TZKTBaseHintWindow* window) {
    shown.emplace_back(window->Origin(),
                       static_cast<TZKTCustomHTMLHintWindow*>(window)->HintText());
  };
  // Empty text falls back to the control's own Hint, and the origin is the panel's centre: (10 +
  // 110) / 2 = 60 and (20 + 60) / 2 = 40 in form client coordinates, converted to screen
  // coordinates.
  hint.ShowControlHint(u"", panel, 0);
  hint.ShowControlHint(u"Given", panel, 0);
  const vcl::TPoint centre = form->ClientToScreen({60, 40});
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, centre);
  EXPECT_EQ(shown[0].second, u"Own hint");
  EXPECT_EQ(shown[1].second, u"Given");

  // Missing, hidden and parentless controls show nothing.
  shown.clear();
  hint.ShowControlHint(u"x", nullptr, 0);
  panel->SetVisible(false);
  hint.ShowControlHint(u"x", panel, 0);
  // This panel has neither owner nor parent and lives on the stack, so the form does not free it.
  vcl::testing::TTestPanel orphan(nullptr, nullptr, Rect(0, 0, 10, 10));
  hint.ShowControlHint(u"x", &orphan, 0);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(hint.Windows().empty());
  delete form;
}

TEST_F(HintTest, EnablingASecondHintDisablesTheFirstAndTooltipsFollow) {
  vcl::TForm* form = ShowForm(Rect(100, 100, 400, 300));
  auto* panel = new vcl::testing::TTestPanel(form, form, Rect(10, 10, 110, 60));
  panel->SetHint(u"Panel hint");
  panel->SetShowHint(true);
  // Moving away and letting 1000 ms pass closes any earlier tooltip; resting over the panel for
  // 600 ms then opens a fresh one, so each hover reads the current tooltip class.
  auto hover = [&] {
    Input().MouseMove(300, 300);
    Pump();
    clock_.Advance(1000);
    Pump();
    Input().MouseMove(150, 130);
    Pump();
    clock_.Advance(600);
    Pump();
    // The class of the application's hint window shows which component, if any, now draws
    // tooltips.
    return vcl::Application->HintWindow();
  };

  auto* first = new TZKTHint(form);
  EXPECT_EQ(TZKTBaseHint::Installed(), first);
  vcl::THintWindow* tip = hover();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->Is<TZKTHintWindow>());
  EXPECT_TRUE(tip->Visible());

  // Creating a second component installs it and disables the first, so only one component is
  // installed at any time.
  auto* second = new TZKTShapeHint(form);
  EXPECT_EQ(TZKTBaseHint::Installed(), second);
  EXPECT_FALSE(first->Enabled());
  EXPECT_FALSE(first->IsInstalled());
  tip = hover();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->Is<TZKTShapeHintWindow>());
  EXPECT_FALSE(tip->Is<TZKTHintWindow>());

  second->SetEnabled(false);
  EXPECT_EQ(TZKTBaseHint::Installed(), nullptr);
  // With no component installed, the application goes back to the stock THintWindow.
  tip = hover();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->ClassName(), u"THintWindow");

  // Freeing an installed component hands the tooltips back too.
  second->SetEnabled(true);
  // The component is re-enabled first, so this checks that freeing an installed component gives
  // the tooltips back.
  delete second;
  EXPECT_EQ(TZKTBaseHint::Installed(), nullptr);
  tip = hover();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->ClassName(), u"THintWindow");
  delete form;
}

TEST_F(HintTest, AControlsTooltipIsDrawnByThePack) {
  vcl::TForm* form = ShowForm(Rect(100, 100, 400, 300));
  auto* panel = new vcl::testing::TTestPanel(form, form, Rect(10, 10, 110, 60));
  panel->SetHint(u"Tip");
  panel->SetShowHint(true);
  auto* hint = new TZKTHint(form);
  UseBoxFont(*hint);
  Input().MouseMove(150, 130);
  Pump();
  clock_.Advance(600);
  Pump();
  vcl::THintWindow* tip = vcl::Application->HintWindow();
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->Visible());
  // Pixel checks run on a captured copy of the tooltip, taken while it is visible.
  const auto pixels = Capture(*tip);
  // The lowered bevel: shadow on the top-left edge, light on the bottom-right; the hint colour
  // inside.
  const vcl::TColor shadow = vcl::ColorToRGB(vcl::clBtnShadow);
  const vcl::TColor light = vcl::ColorToRGB(vcl::clBtnHighlight);
  const int w = pixels->Width(), h = pixels->Height();
  EXPECT_EQ(pixels->Canvas()->Pixel(0, h / 2), shadow);
  EXPECT_EQ(pixels->Canvas()->Pixel(w / 2, 0), shadow);
  EXPECT_EQ(pixels->Canvas()->Pixel(w - 1, h / 2), light);
  EXPECT_EQ(pixels->Canvas()->Pixel(w / 2, h - 1), light);
  EXPECT_EQ(pixels->Canvas()->Pixel(1, 1), vcl::ColorToRGB(vcl::clInfoBk));
  // Three characters of 5 by 10: the text's frames are drawn in the hint's text colour.
  int inkRows = 0;
  for (int y = 0; y < h; ++y) {
    bool ink = false;
    // Columns 0, 1, w - 2 and w - 1 are skipped so that bevel pixels are not counted. Ten inked
    // rows means a single line of the 10 pixel high glyphs.
    for (int x = 2; x < w - 2; ++x)
      ink = ink || pixels->Canvas()->Pixel(x, y) == vcl::ColorToRGB(vcl::clInfoText);
    inkRows += ink ? 1 : 0;
  }
  EXPECT_EQ(inkRows, 10);

  // Leaving the control hides the tooltip, which tells OnCloseHintWindow.
  int closes = 0;
  hint->OnCloseHintWindow = [&](vcl::TObject* sender) {
    // The sender is the tooltip window itself, not the component.
    EXPECT_EQ(sender, tip);
    ++closes;
  };
  // (390, 290) lies outside the panel, so the application hides the tooltip.
  Input().MouseMove(390, 290);
  Pump();
  EXPECT_FALSE(tip->Visible());
  EXPECT_EQ(closes, 1);
  delete form;
}

// Box font text "abcd" (a 26 by 16 block with its 3D margin); title "Ti" (12 by 12).
TEST_F(HintTest, WindowSizesForEveryStyleAndDecoration) {
  struct Case {
    TZKTHintStyle style;
    TZKTHintOptions options;
    vcl::TSize size;
  };
  const TZKTHintOptions all{hoShowTitle, hoShowIcon, hoShowCloseButton};
  const Case cases[] = {
      {hsRect, {}, {36, 22}},
      {hsRect, {hoShowTitle}, {36, 35}},
      {hsRect, {hoShowIcon}, {54, 22}},
      {hsRect, {hoShowCloseButton}, {56, 22}},
      {hsRect, all, {74, 35}},
      {hsRoundRect, {}, {41, 26}},
      {hsRoundRect, all, {79, 39}},
      {hsEllipse, {}, {40, 27}},
      {hsEllipse, {hoShowTitle}, {40, 44}},
      {hsNoseEllipse, {}, {70, 55}},
      {hsNoseRect, {}, {83, 56}},
      {hsNoseRoundRect, {hoShowTitle}, {83, 69}},
      {hsNoseRoundRect, all, {121, 69}},
  };
  for (const Case& c : cases) {
    TZKTShapeHint hint(nullptr);
    // Disabled, the component does not install itself as the application's tooltip source, so only
    // the window created here is measured.
    hint.SetEnabled(false);
    UseBoxFont(hint);
    hint.TitleFont()->SetName(kBoxFont);
    hint.TitleFont()->SetHeight(10);
    hint.SetDefaultTitle(u"Ti");
    hint.SetCloseBtnType(hcbCustom);
    hint.SetStyle(c.style);
    hint.SetOptions(c.options);
    auto* window = hint.CreateCustomWindow();
    // The origin and the rectangle's top-left are both placed at (800, 600).
    window->SetOrigin({800, 600});
    window->ActivateHint(Rect(800, 600, 900, 700), u"abcd");
    // For hsRect, the 26 by 16 block grows by 10 and 6 to 36 by 22. The icon adds 18 pixels of
    // width, the close button 20 and the title 13 of height, so all three give 36 + 18 + 20 by 22
    // + 13 = 74 by 35. The rounded and nose rows add the same amounts.
    EXPECT_EQ(window->Width(), c.size.cx) << c.style << " options " << c.options.Bits();
    EXPECT_EQ(window->Height(), c.size.cy) << c.style << " options " << c.options.Bits();
  }
}

// hsRect, 36 by 22 with a 6 pixel shadow: body (1, 1, 29, 16) outlined in black, shadow
// (6, 6, 36, 21) in the shadow colour where the body does not cover it.
TEST_F(HintTest, ASolidShadowAndTheOutlineArePainted) {
  TZKTShapeHint hint(nullptr);
  hint.SetEnabled(false);
  // Theme mode none keeps the expected colours to the plain outline, fill and shadow colour.
  hint.SetThemeMode(ttmNone);
  UseBoxFont(hint);
  hint.SetStyle(hsRect);
  auto* window = hint.CreateCustomWindow();
  window->SetOrigin({800, 600});
  window->ActivateHint(Rect(800, 600, 900, 700), u"abcd");
  ASSERT_EQ(window->Width(), 36);
  ASSERT_EQ(window->Height(), 22);
  const auto pixels = Capture(*window);
  const vcl::TCanvas& canvas = *pixels->Canvas();
  const vcl::TColor shadow = vcl::ColorToRGB(vcl::clBtnShadow);
  // (1, 8), (28, 8) and (14, 15) lie on the body's left, right and bottom outline, while (27, 14)
  // lies just inside it.
  EXPECT_EQ(canvas.Pixel(1, 8), vcl::clBlack);
  EXPECT_EQ(canvas.Pixel(28, 8), vcl::clBlack);
  EXPECT_EQ(canvas.Pixel(14, 15), vcl::clBlack);
  EXPECT_EQ(canvas.Pixel(27, 14), vcl::ColorToRGB(vcl::clInfoBk));
  // (29, 8) and (6, 16) lie just right of and just below the body, and (35, 20) is the shadow's
  // last pixel.
  EXPECT_EQ(canvas.Pixel(29, 8), shadow);
  EXPECT_EQ(canvas.Pixel(35, 20), shadow);
  EXPECT_EQ(canvas.Pixel(6, 16), shadow);
  // The window system's shape region is the union of body and shadow, so the two corners that
  // neither covers are cut out.
  const auto& shape = vcl::TWindowSystem::Current().Find(window->Handle())->Shape();
  ASSERT_TRUE(shape.has_value());
  EXPECT_FALSE(shape->PtInRegion(33, 3));  // right of the body, above the shadow
  EXPECT_FALSE(shape->PtInRegion(2, 18));  // below the body, left of the shadow
  EXPECT_TRUE(shape->PtInRegion(35, 20));
}

TEST_F(HintTest, TheSystemShadowReplacesThePacksShadowWhenTheDesktopAllowsIt) {
  TZKTShapeHint hint(nullptr);
  hint.SetEnabled(false);
  EXPECT_EQ(hint.ShadowOffset(), 6);
  hint.SetUseSystemShadow(true);
  EXPECT_TRUE(hint.SystemShadowActive());
  // An active system shadow sets the component's own offset to zero, and the 6 pixels return once
  // the desktop turns drop shadows off.
  EXPECT_EQ(hint.ShadowOffset(), 0);
  vcl::SetDropShadowEnabled(false);
  EXPECT_FALSE(hint.SystemShadowActive());
  EXPECT_EQ(hint.ShadowOffset(), 6);
  vcl::SetDropShadowEnabled(true);
  hint.SetUseSystemShadow(false);
  hint.Shadow()->SetStyle(hssNone);
  EXPECT_EQ(hint.ShadowOffset(), 0);
  // Without a shadow of its own the window is the body alone: W - D is the full width.
  hint.SetStyle(hsNoseRect);
  auto* window = hint.CreateCustomWindow();
  window->SetOrigin({800, 600});
  window->ActivateHint(Rect(800, 600, 900, 700), u"no shadow");
  // For hsNoseRect the body's right edge is W - D - 1 and the apex lies at H - D when the nose
  // points down, so W - 1 and H here mean the window held no shadow.
  const TZKTHintShape body =
      BodyShape(hsNoseRect, hpAboveRight, window->Width(), window->Height(), TZKTHintMetrics{});
  EXPECT_EQ(body.Body.Right, window->Width() - 1);
  EXPECT_EQ(body.Apex.Y, window->Height());
}

// The bevelled hint with box font "abcd" (a 26 by 16 block), title "Ti" (12 by 12), the 16 by 16
// icon and a 16 by 16 close button inside a one-pixel lowered bevel: the window makes room for
// every decoration, and the text, the icon and the button all lie inside the bevel.
TEST_F(HintTest, TheBevelledHintHoldsItsIconCloseButtonAndText) {
  struct Case {
    TZKTHintOptions options;
    vcl::TSize size;
  };
  const Case cases[] = {
      {{}, {25, 14}},
      {{hoShowIcon}, {45, 20}},
      {{hoShowCloseButton}, {45, 20}},
      {{hoShowIcon, hoShowTitle}, {45, 27}},
      {{hoShowIcon, hoShowTitle, hoShowCloseButton}, {61, 33}},
  };
  const vcl::TColor ink = vcl::ColorToRGB(vcl::clInfoText);
  const vcl::TColor light = vcl::ColorToRGB(vcl::clBtnHighlight);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.Bits());
    TZKTHint hint(nullptr);
    hint.SetEnabled(false);
    hint.SetThemeMode(ttmNone);
    UseBoxFont(hint);
    hint.TitleFont()->SetName(kBoxFont);
    hint.TitleFont()->SetHeight(10);
    hint.SetDefaultTitle(u"Ti");
    hint.SetCloseBtnType(hcbCustom);
    // The options are added to the component's existing set rather than replacing it.
    hint.SetOptions(hint.Options() + c.options);
    auto* window = static_cast<TZKTHintWindow*>(hint.CreateCustomWindow());
    window->SetOrigin({800, 600});
    window->ActivateHint(Rect(800, 600, 900, 700), u"abcd");
    const int w = window->Width(), h = window->Height();
    EXPECT_EQ(w, c.size.cx);
    EXPECT_EQ(h, c.size.cy);
    // Only pixels inside the one-pixel bevel are counted as inner.
    const TRect inner = Rect(1, 1, w - 1, h - 1);
    if (c.options.Contains(hoShowIcon)) {
      const TPoint at = window->IconPosition();
      EXPECT_TRUE(inner.Contains(at));
      // The icon is 16 by 16, so its last pixel is 15 past its top-left corner.
      EXPECT_TRUE(inner.Contains({at.X + 15, at.Y + 15}));
    }
    // Text columns end at the bevel, or at the button's left edge when a button is shown, so the
    // button's own pixels are never counted as text ink.
    int textEnd = w - 1;
    if (c.options.Contains(hoShowCloseButton)) {
      const TRect button = window->CloseButtonRect();
      EXPECT_TRUE(inner.Contains(button.TopLeft()));
      EXPECT_TRUE(inner.Contains({button.Right - 1, button.Bottom - 1}));
      textEnd = button.Left;
    }
    const auto pixels = Capture(*window);
    const vcl::TCanvas& canvas = *pixels->Canvas();
    // The four 5 pixel wide letters leave ink in 20 columns right of the icon.
    int inkColumns = 0;
    for (int x = window->TextRect().Left; x < textEnd; ++x) {
      bool inked = false;
      for (int y = window->TextRect().Top; y < h - 1; ++y)
        inked = inked || canvas.Pixel(x, y) == ink;
      inkColumns += inked ? 1 : 0;
    }
    EXPECT_EQ(inkColumns, 20);
    // Nothing is drawn over the light side of the bevel.
    for (int y = 1; y < h; ++y) EXPECT_EQ(canvas.Pixel(w - 1, y), light) << "row " << y;
    for (int x = 1; x < w; ++x) EXPECT_EQ(canvas.Pixel(x, h - 1), light) << "column " << x;
  }
}

TEST_F(HintTest, SwitchingTheBalloonOffRemovesTheOutlineOfAShowingHint) {
  TZKTHint hint(nullptr);
  UseBoxFont(hint);
  hint.SetIsBalloon(true);
  // Turning the balloon on switches the style to the rounded rectangle with a nose.
  EXPECT_EQ(hint.Style(), hsNoseRoundRect);
  auto* window = hint.CreateCustomWindow();
  window->SetOrigin({800, 600});
  window->ActivateHint(Rect(800, 600, 900, 700), u"Balloon");
  // Pumping lets the window become visible and receive its shape before it is checked.
  Pump();
  ASSERT_TRUE(window->Visible());
  EXPECT_TRUE(IsShaped(*window));
  // Turning the balloon off resets style and position and removes the shape from a window that is
  // already showing, without activating it again.
  hint.SetIsBalloon(false);
  EXPECT_EQ(hint.Style(), hsRect);
  EXPECT_EQ(hint.Position(), hpAboveRight);
  EXPECT_FALSE(IsShaped(*window));
}

}  // namespace
}  // namespace zkt::testing
