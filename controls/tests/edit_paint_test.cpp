// The single-line edit's pixels, written by hand from the box test font (each character a
// 4 x 8 frame): the text, the selection band, the caret's place and the cue banner.

#include "controls/tests/edit_test_support.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/desktop/caret.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt::testing {
namespace {

using vcl::testing::Grid;
using vcl::testing::Legend;
using EditPaintTest = EditTest;

Legend Colours() {
  return {{'.', vcl::ColorToRGB(vcl::clWindow)},
          {'#', vcl::ColorToRGB(vcl::clWindowText)},
          {'o', vcl::ColorToRGB(vcl::clHighlight)},
          {'w', vcl::ColorToRGB(vcl::clHighlightText)},
          {'g', vcl::ColorToRGB(vcl::clGray)}};
}

// Where the text row starts in the edit's window.
vcl::TPoint TextOrigin(TZKTEdit& edit) {
  const vcl::TRect r = edit.TextRect();
  return {r.Left, r.Top + (r.Height() - 8) / 2};
}

TEST_F(EditPaintTest, TheSelectionIsDrawnInItsOwnColours) {
  Start(u"abc", 1);
  edit_->SetSelection(2, 1);
  Pump();
  vcl::HideCaret(edit_->Handle());  // the caret is no part of the painting
  const auto bitmap = Capture(*edit_);
  const vcl::TPoint o = TextOrigin(*edit_);
  // "a" plain, "b" selected, "c" plain, then the background.
  const Grid expected = {
      "####wwww####..", "#..#woow#..#..", "#..#woow#..#..", "#..#woow#..#..",
      "#..#woow#..#..", "#..#woow#..#..", "#..#woow#..#..", "####wwww####..",
  };
  EXPECT_TRUE(vcl::testing::MatchesGrid(*bitmap, o.X, o.Y, expected, Colours()));
  // The band fills the text rectangle's height.
  EXPECT_TRUE(
      vcl::testing::MatchesGrid(*bitmap, o.X, edit_->TextRect().Top, {"????oooo????"}, Colours()));
}

TEST_F(EditPaintTest, WithoutFocusAHiddenSelectionIsPlainText) {
  Start(u"ab", 1);
  edit_->SetSelection(1, 2);
  auto* other = Make(vcl::Rect(10, 60, 130, 81));
  other->SetFocus();
  const auto bitmap = Capture(*edit_);
  const vcl::TPoint o = TextOrigin(*edit_);
  const Grid expected = {"########.", "#..##..#.", "#..##..#.", "#..##..#.",
                         "#..##..#.", "#..##..#.", "#..##..#.", "########."};
  EXPECT_TRUE(vcl::testing::MatchesGrid(*bitmap, o.X, o.Y, expected, Colours()));
}

TEST_F(EditPaintTest, TheCaretStandsBeforeItsCharacter) {
  Start(u"abcd", 3);
  const vcl::TPoint o = TextOrigin(*edit_);
  EXPECT_EQ(vcl::GetCaretPos(), (vcl::TPoint{o.X + 2 * kCharWidth, o.Y}));
  Key(vcl::VK_END);
  EXPECT_EQ(vcl::GetCaretPos(), (vcl::TPoint{o.X + 4 * kCharWidth, o.Y}));
}

TEST_F(EditPaintTest, TheCueBannerShowsOnlyInAnEmptyUnfocusedEdit) {
  Start(u"", 1);
  edit_->SetCueBanner(u"cue");
  auto* other = Make(vcl::Rect(10, 60, 130, 81));
  other->SetFocus();
  const vcl::TPoint o = TextOrigin(*edit_);
  const Grid banner = {".gggggggggggg.", ".g..gg..gg..g.", ".g..gg..gg..g.", ".g..gg..gg..g.",
                       ".g..gg..gg..g.", ".g..gg..gg..g.", ".g..gg..gg..g.", ".gggggggggggg."};
  EXPECT_TRUE(vcl::testing::MatchesGrid(*Capture(*edit_), o.X, o.Y, banner, Colours()));
  edit_->SetFocus();
  const Grid empty(8, "?.............");  // the caret may blink in the first column
  EXPECT_TRUE(vcl::testing::MatchesGrid(*Capture(*edit_), o.X, o.Y, empty, Colours()));
}

TEST_F(EditPaintTest, UnderAThemeTheTextMovesAPixelAndTheFrameIsTheThemes) {
  Start(u"ab", 1);
  const vcl::TRect classic = edit_->TextRect();
  vcl::ThemeServices().SetEnabled(true);
  Pump();
  EXPECT_EQ(edit_->TextRect(), vcl::OffsetRect(classic, 1, 1));
  vcl::TThemedElementDetails frame;
  frame.Part = vcl::TThemedPart::EditFrame;
  frame.State = vcl::TThemedState::Focused;
  vcl::TBitmap expected(edit_->Width(), edit_->Height());
  vcl::ThemeServices().DrawElement(*expected.Canvas(), frame, edit_->ClientRect());
  const auto bitmap = Capture(*edit_);
  // The corner pixels are the theme's frame.
  for (const vcl::TPoint p : {vcl::TPoint{0, 0}, vcl::TPoint{edit_->Width() - 1, 0},
                              vcl::TPoint{0, edit_->Height() - 1}}) {
    EXPECT_EQ(bitmap->ScanLine(p.Y)[p.X], expected.ScanLine(p.Y)[p.X]) << p.X << "," << p.Y;
  }
  // Inside the frame the field keeps its own colour, not the form's face behind it.
  const vcl::TRect text = edit_->TextRect();
  EXPECT_TRUE(vcl::testing::MatchesGrid(*bitmap, text.Right - 3, text.Top, {"..."}, Colours()));
  vcl::ThemeServices().SetEnabled(false);
  Pump();
  EXPECT_EQ(edit_->TextRect(), classic);
}

}  // namespace
}  // namespace zkt::testing
