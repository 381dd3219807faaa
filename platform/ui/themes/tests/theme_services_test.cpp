/*
 * Tests the shared theme services in both looks: pixel checks on every part, state and check value
 * drawn with DrawElement, the broadcast of WM_THEMECHANGED when the look switches, and
 * DrawParentBackground. The drawing tests paint an element onto a small bitmap filled with
 * kBackground, then compare pixels with that background, with other drawings, or with character
 * grids. The look and the OnThemeChange handler belong to ThemeServices() and persist between
 * tests, so the fixture switches them back off after each one.
 */
#include "platform/ui/themes/theme_services.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/tests/ui_test_support.h"

namespace vcl {
namespace {

using testing::UnchangedOutside;

// An unusual colour, so any pixel still holding it was not touched by the painter.
constexpr TColor kBackground = RGB(1, 2, 3);
// 32 x 24 inside the 48 x 36 bitmap, leaving 8 pixels at the sides and 6 above and below to catch
// drawing that strays out.
const TRect kArea = Rect(8, 6, 40, 30);

// Part-major order with the check value innermost. ThemedLookDiffersFromClassicForEveryPart relies
// on this order when pairing its two passes.
std::vector<TThemedElementDetails> EveryElement() {
  std::vector<TThemedElementDetails> all;
  for (int part = 0; part < kThemedPartCount; ++part)
    for (int state = 0; state < kThemedStateCount; ++state)
      for (TThemedCheck check :
           {TThemedCheck::Unchecked, TThemedCheck::Checked, TThemedCheck::Mixed})
        all.push_back({static_cast<TThemedPart>(part), static_cast<TThemedState>(state), check});
  return all;
}

std::unique_ptr<TBitmap> DrawOnBackground(const TThemedElementDetails& details) {
  auto bitmap = std::make_unique<TBitmap>(48, 36);
  bitmap->Canvas()->Brush()->SetColor(kBackground);
  bitmap->Canvas()->FillRect(Rect(0, 0, 48, 36));
  ThemeServices().DrawElement(*bitmap->Canvas(), details, kArea);
  return bitmap;
}

// Compares raw scanline pixels and assumes both bitmaps have the same size, which holds for every
// pair drawn by DrawOnBackground.
bool SamePixels(const TBitmap& a, const TBitmap& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.ScanLine(y)[x] != b.ScanLine(y)[x]) return false;
  return true;
}

class ThemeServicesTest : public testing::UiTest {
 protected:
  // Clears the handler and the themed look so the next test starts in the classic look, which the
  // first test expects as the default.
  ~ThemeServicesTest() override {
    ThemeServices().OnThemeChange = nullptr;
    ThemeServices().SetEnabled(false);
  }
};

TEST_F(ThemeServicesTest, ClassicIsTheDefaultAndTheThemedRendererIsAlwaysThere) {
  EXPECT_FALSE(ThemeServices().Enabled());
  EXPECT_TRUE(ThemeServices().Available());
}

TEST_F(ThemeServicesTest, EveryElementInEveryStateStaysInsideItsRectangleInBothLooks) {
  for (bool themed : {false, true}) {
    ThemeServices().SetEnabled(themed);
    for (const TThemedElementDetails& d : EveryElement()) {
      const auto bitmap = DrawOnBackground(d);
      // Every part, state and check combination must leave the whole bitmap outside kArea at
      // kBackground, in both looks.
      EXPECT_TRUE(UnchangedOutside(*bitmap, kArea, kBackground))
          << "themed " << themed << " part " << static_cast<int>(d.Part) << " state "
          << static_cast<int>(d.State) << " check " << static_cast<int>(d.Check);
    }
  }
}

TEST_F(ThemeServicesTest, ThemedLookDiffersFromClassicForEveryPart) {
  std::map<int, std::vector<std::unique_ptr<TBitmap>>> classic;
  // The classic pass runs first because the fixture leaves the look off; the images are grouped by
  // part in EveryElement's order.
  for (const TThemedElementDetails& d : EveryElement())
    classic[static_cast<int>(d.Part)].push_back(DrawOnBackground(d));
  ThemeServices().SetEnabled(true);
  std::map<int, bool> differs;
  size_t index = 0;
  int lastPart = -1;
  for (const TThemedElementDetails& d : EveryElement()) {
    const int part = static_cast<int>(d.Part);
    // The index restarts at each new part, so the nth themed drawing of a part is compared with
    // the nth classic one.
    if (part != lastPart) index = 0, lastPart = part;
    if (!SamePixels(*DrawOnBackground(d), *classic[part][index++])) differs[part] = true;
  }
  // differs[part] is default-initialised to false for parts where no drawing differed, so those
  // parts fail here.
  for (int part = 0; part < kThemedPartCount; ++part)
    EXPECT_TRUE(differs[part]) << "part " << part << " looks the same in both looks";
}

TEST_F(ThemeServicesTest, StatesOfAButtonLookDifferent) {
  // A classic button shows hot and disabled only through its text.
  const struct {
    bool Themed;
    std::vector<TThemedState> Differing;
  } cases[] = {
      {false, {TThemedState::Pressed, TThemedState::Focused}},
      {true,
       {TThemedState::Hot, TThemedState::Pressed, TThemedState::Disabled, TThemedState::Focused}},
  };
  for (const auto& c : cases) {
    ThemeServices().SetEnabled(c.Themed);
    // Each listed state must change the button's pixels compared with Normal. The check box must
    // look different when checked and when mixed, in both looks.
    const auto normal = DrawOnBackground({TThemedPart::PushButton, TThemedState::Normal});
    for (TThemedState state : c.Differing)
      EXPECT_FALSE(SamePixels(*normal, *DrawOnBackground({TThemedPart::PushButton, state})))
          << "themed " << c.Themed << " state " << static_cast<int>(state);
    const auto unchecked = DrawOnBackground({TThemedPart::CheckBox});
    for (TThemedCheck check : {TThemedCheck::Checked, TThemedCheck::Mixed})
      EXPECT_FALSE(SamePixels(
          *unchecked, *DrawOnBackground({TThemedPart::CheckBox, TThemedState::Normal, check})));
  }
}

TEST_F(ThemeServicesTest, SwitchingTellsEveryWindowOnceThenFiresTheEvent) {
  TForm* form = ShowForm(Rect(10, 10, 200, 150));
  auto* panel = new testing::TTestPanel(form, form, Rect(5, 5, 50, 50));
  auto* graphic = new testing::TTestGraphic(form, panel, Rect(2, 2, 20, 20));
  Pump();
  std::vector<std::string> log;
  form->AddWindowHook([&](TMessage& m, const TWndMethod& next) {
    if (m.Msg == WM_THEMECHANGED) log.push_back("form");
    next(m);
  });
  panel->AddWindowHook([&](TMessage& m, const TWndMethod& next) {
    if (m.Msg == WM_THEMECHANGED) log.push_back("panel");
    next(m);
  });
  graphic->AddWindowHook([&](TMessage& m, const TWndMethod& next) {
    if (m.Msg == WM_THEMECHANGED) log.push_back("graphic");
    next(m);
  });
  ThemeServices().OnThemeChange = [&](TObject*) {
    log.push_back(ThemeServices().Enabled() ? "event:on" : "event:off");
  };

  // The windowless child hears of it through its parent and is painted again in the new look.
  const int paints = graphic->Paints;
  ThemeServices().SetEnabled(true);
  // The second call with the same value must change nothing: the log below holds a single round.
  ThemeServices().SetEnabled(true);
  // Windows hear the change parent first, down to the windowless child, and the event fires only
  // after every window has been told.
  EXPECT_EQ(log, (std::vector<std::string>{"form", "panel", "graphic", "event:on"}));
  Pump();
  // The repaint happens when messages are pumped, not during SetEnabled itself.
  EXPECT_GT(graphic->Paints, paints);
  log.clear();
  ThemeServices().SetEnabled(false);
  EXPECT_EQ(log, (std::vector<std::string>{"form", "panel", "graphic", "event:off"}));
}

TEST_F(ThemeServicesTest, AWindowlessChildFreedByTheSwitchEndsTheRoundCleanly) {
  TForm* form = ShowForm(Rect(10, 10, 200, 150));
  auto* first = new testing::TTestGraphic(form, form, Rect(2, 2, 20, 20));
  auto* second = new testing::TTestGraphic(form, form, Rect(30, 2, 50, 20));
  int heard = 0;
  first->AddWindowHook([&](TMessage& m, const TWndMethod& next) {
    next(m);
    // next runs first so first handles the message before second is deleted. second is nulled so
    // nothing else reaches it.
    if (m.Msg == WM_THEMECHANGED) delete std::exchange(second, nullptr);
  });
  second->AddWindowHook([&](TMessage& m, const TWndMethod& next) {
    if (m.Msg == WM_THEMECHANGED) ++heard;
    next(m);
  });
  ThemeServices().SetEnabled(true);
  // second was deleted before its turn came, so its hook never ran, and the form is left with one
  // control.
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(form->ControlCount(), 1);
  // Turning the look off here makes the fixture's later SetEnabled(false) a repeat that sends
  // nothing, so no hook runs after heard and second have gone.
  ThemeServices().SetEnabled(false);  // while the hooks' variables live
}

TEST_F(ThemeServicesTest, ParentBackgroundIsDrawnInTheControlsCoordinates) {
  TForm* form = ShowForm(Rect(10, 10, 200, 150));
  form->SetColor(clRed);
  auto* panel = new testing::TTestPanel(form, form, Rect(20, 30, 60, 60));
  Pump();
  // The form marks its client point (22, 31) in its own drawing.
  form->AddWindowHook([](TMessage& m, const TWndMethod& next) {
    if (m.Msg == WM_PRINTCLIENT) {
      // For WM_PRINTCLIENT the canvas being drawn into travels in WParam.
      auto* canvas = reinterpret_cast<TCanvas*>(m.WParam);
      canvas->SetPixel(22, 31, clBlue);
    }
    next(m);
  });
  TBitmap bitmap(40, 30);
  bitmap.Canvas()->Brush()->SetColor(clWhite);
  bitmap.Canvas()->FillRect(Rect(0, 0, 40, 30));
  const TRect limit = Rect(0, 0, 10, 10);
  ThemeServices().DrawParentBackground(*panel, *bitmap.Canvas(), &limit);

  EXPECT_TRUE(
      testing::MatchesGrid(bitmap, 0, 0, {"RRRR", "RRBR", "RRRR"}, {{'R', clRed}, {'B', clBlue}}));
  // The limit passed to DrawParentBackground must clip the copy: pixels outside the 10 x 10 corner
  // stay white.
  EXPECT_TRUE(UnchangedOutside(bitmap, limit, clWhite)) << "drawn beyond the limit";
}

TEST_F(ThemeServicesTest, BlankCaptionButtonsHaveTheFaceWithoutAGlyph) {
  const auto draw = [](TThemedState state, int w, int h) {
    auto bitmap = std::make_unique<TBitmap>(w, h);
    bitmap->Canvas()->Brush()->SetColor(kBackground);
    bitmap->Canvas()->FillRect(Rect(0, 0, w, h));
    ThemeServices().DrawElement(*bitmap->Canvas(), {TThemedPart::CaptionBlankButton, state},
                                Rect(0, 0, w, h));
    return bitmap;
  };
  // Classic: the raised face of a push button, sunken when pressed; hot looks like normal.
  const testing::Legend classic = {{'l', ColorToRGB(cl3DLight)},
                                   {'h', ColorToRGB(clBtnHighlight)},
                                   {'s', ColorToRGB(clBtnShadow)},
                                   {'d', ColorToRGB(cl3DDkShadow)},
                                   {'f', ColorToRGB(clBtnFace)}};
  // A 6 x 5 face: light and highlight on the top and left, shadow and dark shadow on the bottom
  // and right, with the face colour left only in the middle.
  const testing::Grid raised = {"llllld", "lhhhsd", "lhffsd", "lssssd", "dddddd"};
  const testing::Grid sunken = {"sssssh", "sdddlh", "sdfflh", "sllllh", "hhhhhh"};
  for (const TThemedState state : {TThemedState::Normal, TThemedState::Hot})
    EXPECT_TRUE(testing::MatchesGrid(*draw(state, 6, 5), 0, 0, raised, classic));
  EXPECT_TRUE(testing::MatchesGrid(*draw(TThemedState::Pressed, 6, 5), 0, 0, sunken, classic));

  // Themed: an outline on the title bar at rest, the hot and pressed faces otherwise; the
  // middle row is one colour from side to side, so no glyph crosses it.
  ThemeServices().SetEnabled(true);
  const struct {
    TThemedState state;
    TColor border, middle;
  } themed[] = {
      {TThemedState::Normal, RGB(128, 136, 144), kBackground},
      // The hot gradient runs from (236, 250, 241) to (196, 235, 210) over 14 rows: row 7.
      {TThemedState::Hot, RGB(46, 139, 87),
       RGB(236 - 40 * 7 / 13, 250 - 15 * 7 / 13, 241 - 31 * 7 / 13)},
  };
  for (const auto& c : themed) {
    SCOPED_TRACE(static_cast<int>(c.state));
    const auto bitmap = draw(c.state, 16, 14);
    EXPECT_EQ(PixelToRGB(bitmap->ScanLine(7)[0]), c.border);
    EXPECT_EQ(PixelToRGB(bitmap->ScanLine(7)[15]), c.border);
    EXPECT_EQ(PixelToRGB(bitmap->ScanLine(0)[8]), c.border);
    // The middle row must stay one colour between the side borders, which shows the blank button
    // draws no glyph.
    for (int x = 1; x < 15; ++x) EXPECT_EQ(PixelToRGB(bitmap->ScanLine(7)[x]), c.middle) << x;
  }
  ThemeServices().SetEnabled(false);
}

TEST_F(ThemeServicesTest, PointedTrackBarThumbsAndScrollGrippersInBothLooks) {
  const auto draw = [](TThemedPart part, TRect r, int w, int h) {
    auto bitmap = std::make_unique<TBitmap>(w, h);
    bitmap->Canvas()->Brush()->SetColor(kBackground);
    bitmap->Canvas()->FillRect(Rect(0, 0, w, h));
    ThemeServices().DrawElement(*bitmap->Canvas(), {part, TThemedState::Normal}, r);
    return bitmap;
  };
  // A thumb 7 x 9 pointing down: the outline 'o', the face 'f'; the other directions are the
  // same shape turned.
  const testing::Grid down = {"ooooooo", "offfffo", "offfffo", "offfffo", "offfffo",
                              "offfffo", ".offfo.", "..ofo..", "...o..."};
  const testing::Grid right = {"oooooo...", "offfffo..", "offffffo.", "offfffffo",
                               "offffffo.", "offfffo..", "oooooo..."};
  const struct {
    bool themed;
    TColor outline, face;
  } looks[] = {{false, ColorToRGB(cl3DDkShadow), ColorToRGB(clBtnFace)},
               {true, RGB(128, 136, 144), RGB(222, 227, 232)}};
  for (const auto& look : looks) {
    ThemeServices().SetEnabled(look.themed);
    const testing::Legend legend = {{'.', kBackground}, {'o', look.outline}, {'f', look.face}};
    EXPECT_TRUE(testing::MatchesGrid(*draw(TThemedPart::TrackBarThumbDown, Rect(0, 0, 7, 9), 7, 9),
                                     0, 0, down, legend));
    // Reversing the rows turns the downward thumb into the upward one.
    testing::Grid up(down.rbegin(), down.rend());
    EXPECT_TRUE(testing::MatchesGrid(*draw(TThemedPart::TrackBarThumbUp, Rect(0, 0, 7, 9), 7, 9), 0,
                                     0, up, legend));
    EXPECT_TRUE(testing::MatchesGrid(*draw(TThemedPart::TrackBarThumbRight, Rect(0, 0, 9, 7), 9, 7),
                                     0, 0, right, legend));
    testing::Grid left;
    // Reversing each row mirrors the right-pointing thumb into the left-pointing one.
    for (const std::string& row : right) left.emplace_back(row.rbegin(), row.rend());
    EXPECT_TRUE(testing::MatchesGrid(*draw(TThemedPart::TrackBarThumbLeft, Rect(0, 0, 9, 7), 9, 7),
                                     0, 0, left, legend));
  }
  // Grippers in an 8 x 8 square: classic ridges (light then shadow) three pixels apart, themed
  // dots of two pixels across the middle.
  ThemeServices().SetEnabled(false);
  EXPECT_TRUE(testing::MatchesGrid(
      *draw(TThemedPart::ScrollGripperHorz, Rect(0, 0, 8, 8), 8, 8), 0, 0,
      testing::Grid(8, ".ls.ls.l"),
      {{'.', kBackground}, {'l', ColorToRGB(clBtnHighlight)}, {'s', ColorToRGB(clBtnShadow)}}));
  ThemeServices().SetEnabled(true);
  // The dots fall at rows 0, 3 and 6 in columns 3 and 4, two pixels each, with the resting grey
  // ink.
  EXPECT_TRUE(testing::MatchesGrid(*draw(TThemedPart::ScrollGripperVert, Rect(0, 0, 8, 8), 8, 8), 0,
                                   0,
                                   {"...##...", "...##...", "........", "...##...", "...##...",
                                    "........", "...##...", "...##..."},
                                   {{'.', kBackground}, {'#', RGB(110, 118, 126)}}));
  // Switches back to the classic look within the test, before the fixture's reset.
  ThemeServices().SetEnabled(false);
}

}  // namespace
}  // namespace vcl
