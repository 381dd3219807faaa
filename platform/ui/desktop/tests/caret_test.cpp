/*
 * Checks the caret on a headless display. A white 8 x 6 panel gets a 2 x 3 inverting caret at (3,
 * 1), and the captured panel pixels are compared with grids where '.' is white and '#' is black.
 * Advancing the test clock by the blink time and pumping messages steps the blink.
 */
#include "platform/ui/desktop/caret.h"

#include <gtest/gtest.h>

#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

using testing::MatchesGrid;

// A white 8 x 6 panel with a 2 x 3 caret at (3, 1).
class CaretTest : public testing::UiTest {
 protected:
  CaretTest() {
    form_ = ShowForm(Rect(100, 100, 200, 160));
    panel_ = new testing::TTestPanel(form_, form_, Rect(10, 10, 18, 16));
    panel_->SetColor(clWhite);
    Pump();
    // The caret is made after the first Pump, once the panel has painted white.
    EXPECT_TRUE(CreateCaret(panel_->Handle(), nullptr, 2, 3));
    SetCaretPos(3, 1);
  }
  ~CaretTest() override { DestroyCaret(); }

  ::testing::AssertionResult PanelShows(const testing::Grid& grid) {
    return MatchesGrid(*session_.Backend().CaptureWindow(panel_->Handle()), 0, 0, grid,
                       {{'.', clWhite}, {'#', clBlack}});
  }

  TForm* form_ = nullptr;
  testing::TTestPanel* panel_ = nullptr;
};

// Position (3, 1) and size 2 x 3 cover columns 3-4 and rows 1-3.
const testing::Grid kWithCaret = {"........", "...##...", "...##...",
                                  "...##...", "........", "........"};
const testing::Grid kWithout = {"........", "........", "........",
                                "........", "........", "........"};

TEST_F(CaretTest, HiddenUntilShownThenBlinksOnTheClock) {
  EXPECT_TRUE(PanelShows(kWithout));
  ShowCaret(panel_->Handle());
  Pump();
  EXPECT_TRUE(PanelShows(kWithCaret));
  // Each period flips the phase: off, on, off.
  for (const auto* expected : {&kWithout, &kWithCaret, &kWithout}) {
    clock_.Advance(GetCaretBlinkTime());
    Pump();
    EXPECT_TRUE(PanelShows(*expected));
  }
}

TEST_F(CaretTest, RepaintingUnderTheCaretLeavesExactlyOneCaret) {
  ShowCaret(panel_->Handle());
  Pump();
  // Only part of the caret is repainted, with and without erasing.
  const TRect part = Rect(4, 2, 8, 6);
  for (bool erase : {true, false}) {
    TWindow* window = TWindowSystem::Current().Find(panel_->Handle());
    TWindowSystem::Current().Painter().Invalidate(*window, &part, erase);
    Pump();
    EXPECT_TRUE(PanelShows(kWithCaret)) << "erase " << erase;
  }
  // Moving takes it from the old place.
  SetCaretPos(0, 3);
  Pump();
  // At (0, 3) the caret covers columns 0-1 and rows 3-5, and the old place is white again.
  EXPECT_TRUE(PanelShows({"........", "........", "........", "##......", "##......", "##......"}));
}

TEST_F(CaretTest, HidesNestAndOnlyTheOwnerShowsIt) {
  ShowCaret(panel_->Handle());
  // 0 matches the owner. Two hides need two shows: after the first show below the count is still
  // 1.
  HideCaret(0);
  HideCaret(panel_->Handle());
  // A window that does not own the caret leaves the count alone.
  EXPECT_FALSE(ShowCaret(form_->Handle())) << "the form does not own the caret";
  ShowCaret(panel_->Handle());
  Pump();
  EXPECT_TRUE(PanelShows(kWithout));
  ShowCaret(panel_->Handle());
  Pump();
  EXPECT_TRUE(PanelShows(kWithCaret));
}

TEST_F(CaretTest, ABitmapCaretCombinesItsPixels) {
  TBitmap shape(2, 2);
  shape.Canvas()->Brush()->SetColor(clBlack);
  shape.Canvas()->FillRect(Rect(0, 0, 2, 2));
  shape.Canvas()->SetPixel(0, 0, clWhite);  // white inverts, black leaves alone
  shape.Canvas()->SetPixel(1, 1, clWhite);
  // The widths 0, 0 give way to the bitmap's 2 x 2; its white diagonal at (1, 1) lands on panel
  // pixels (1, 1) and (2, 2).
  ASSERT_TRUE(CreateCaret(panel_->Handle(), &shape, 0, 0));
  SetCaretPos(1, 1);
  ShowCaret(0);
  Pump();
  EXPECT_TRUE(PanelShows({"........", ".#......", "..#.....", "........"}));
}

TEST_F(CaretTest, DestroyingTheOwnersWindowTakesTheCaret) {
  ShowCaret(panel_->Handle());
  Pump();
  EXPECT_TRUE(CaretDrawn());
  // Destroying the panel's window sends WM_DESTROY, which drops the caret.
  panel_->SetParent(nullptr);  // its window goes
  EXPECT_EQ(CaretWindow(), HWND{0});
  EXPECT_FALSE(SetCaretPos(1, 1));
  clock_.Advance(GetCaretBlinkTime() * 2);
  Pump();  // no blink timer is left to touch a window that went
}

}  // namespace
}  // namespace vcl
