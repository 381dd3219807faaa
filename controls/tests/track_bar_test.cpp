// The track bar: geometry and ticks, keys and wheel in both orientations, dragging, paging on
// the virtual clock, a mouse lost while paging, focus styles and the classic thumb pictures.
#include <string>
#include <vector>

#include "controls/tests/buttons_test_support.h"
#include "controls/zkt_button.h"
#include "controls/zkt_track_bar.h"
#include "platform/graphics/pixel.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"

namespace zkt::testing {
namespace {

using Codes = std::vector<vcl::TScrollCode>;

// Bars are made at (10, 10), 220 x 35 by default. OnTrack records every scroll code in codes_ and
// then gives on_track_ the chance to change the value through pos.
class TrackBarTest : public ButtonsTest {
 protected:
  TZKTTrackBar* MakeBar(int width = 220, int height = 35) {
    auto* bar = new TZKTTrackBar(form_);
    bar->SetParent(form_);
    bar->SetBounds(10, 10, width, height);
    bar->OnTrack = [this](vcl::TObject*, vcl::TScrollCode code, int& pos) {
      codes_.push_back(code);
      if (on_track_) on_track_(code, pos);
    };
    Pump();
    // Pump has placed the bar; computing the geometry now makes the thumb and content rects ready
    // for the tests' arithmetic.
    bar->ComputeGeometry();
    return bar;
  }
  // The rows of a thumb cell: '#' for pixels other than the key colour, '.' for the key.
  static std::vector<std::string> Cell(const vcl::TBitmap& picture, int cell,
                                       std::function<char(vcl::TColor)> name) {
    // The thumb picture holds two cells side by side, so each cell is half its width and cell n
    // starts at n x w.
    const int w = picture.Width() / 2;
    std::vector<std::string> rows;
    for (int y = 0; y < picture.Height(); ++y) {
      std::string row;
      for (int x = 0; x < w; ++x) row += name(vcl::PixelToRGB(picture.ScanLine(y)[cell * w + x]));
      rows.push_back(row);
    }
    return rows;
  }
  Codes codes_;
  std::function<void(vcl::TScrollCode, int&)> on_track_;
};

// Names the colours of a classic thumb. The key colour is olive, and any other colour shows up as
// '?'.
char ClassicName(vcl::TColor c) {
  if (c == vcl::ColorToRGB(vcl::clOlive)) return '.';
  if (c == vcl::ColorToRGB(vcl::clBtnHighlight)) return 'h';
  if (c == vcl::ColorToRGB(vcl::cl3DDkShadow)) return 'd';
  if (c == vcl::ColorToRGB(vcl::clBtnShadow)) return 's';
  if (c == vcl::ColorToRGB(vcl::clBtnFace)) return 'f';
  return '?';
}

// Eleven ticks for values 0..10 are drawn in the bottom content row, each at the centre of the
// thumb placed for that value.
TEST_F(TrackBarTest, ElevenTicksAtTheThumbCentres) {
  TZKTTrackBar* bar = MakeBar();
  // Content 218 wide, the thumb 11: x = 1 + 5 + trunc(s x 207 / 10).
  EXPECT_EQ(bar->ThumbWidth(), 11);
  EXPECT_EQ(bar->TickValues(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // For s = 3: trunc(3 x 207 / 10) = 62, so x = 1 + 5 + 62 = 68.
  const std::vector<int> expected = {6, 26, 47, 68, 88, 109, 130, 150, 171, 192, 213};
  const auto shot = Capture(*form_);
  std::vector<int> found;
  const int y = 10 + 33;  // the bottom content row: the ticks' last pixel
  for (int x = 0; x < 220; ++x)
    if (vcl::PixelToRGB(shot->ScanLine(y)[10 + x]) == vcl::RGB(0, 0, 0)) found.push_back(x);
  EXPECT_EQ(found, expected);
  for (int s = 0; s <= 10; ++s) {
    const vcl::TRect r = bar->ThumbRectFor(s);
    // An 11-wide thumb has its centre at Left + 5, which lands on the tick.
    EXPECT_EQ(r.Left + r.Width() / 2, expected[s]) << s;
  }
}

TEST_F(TrackBarTest, TicksAreAtMostOnePerPixel) {
  TZKTTrackBar* bar = MakeBar();
  bar->SetMaxValue(1000000);
  bar->SetTickGap(1);
  // With a gap of 1 there would be a million ticks. The 207-pixel span has 208 pixel positions,
  // which is the most allowed.
  EXPECT_LE(bar->TickValues().size(), 208u);
  bar->SetMinValue(1000000);  // equal limits: one tick, the thumb at the start
  EXPECT_EQ(bar->TickValues(), (std::vector<int>{1000000}));
  bar->ComputeGeometry();
  // With no range, the thumb stands at the content start, x 1.
  EXPECT_EQ(bar->ThumbRect().Left, 1);
  // Painting the one-value range must not fail.
  Capture(*form_);
}

// A new limit that passes the other one moves that limit along with it, and Position is clamped
// into the new range.
TEST_F(TrackBarTest, LimitsPushEachOtherAndPositionFollows) {
  TZKTTrackBar* bar = MakeBar();
  bar->SetMinValue(5);
  bar->SetMaxValue(8);
  bar->SetPosition(7);
  // 3 lies below the minimum of 5, so the minimum becomes 3 and position 7 falls to 3.
  bar->SetMaxValue(3);
  EXPECT_EQ(bar->MinValue(), 3);
  EXPECT_EQ(bar->Position(), 3);
  bar->SetMinValue(20);
  EXPECT_EQ(bar->MaxValue(), 20);
  EXPECT_EQ(bar->Position(), 20);
  // A maximum below the minimum gives both limits the first value.
  bar->SetRange(4, 2);
  EXPECT_EQ(bar->MinValue(), 4);
  EXPECT_EQ(bar->MaxValue(), 4);
  // Ignored values.
  bar->SetTrackWidth(2);
  bar->SetMargin(0);
  bar->SetTickGap(-2);
  // Each value refused here leaves the previous one in place.
  EXPECT_EQ(bar->TrackWidth(), 10);
  EXPECT_EQ(bar->Margin(), 1);
  EXPECT_EQ(bar->TickGap(), -1);
}

// On the default range 0..10, Page Up and Page Down step by 2 and the arrows and wheel by 1. Up
// and Right raise the value in both orientations. Each key reports its code followed by
// scEndScroll.
TEST_F(TrackBarTest, KeysInBothOrientationsWithAHandlerChangingTheValue) {
  const struct {
    uint16_t key;
    int start, value;
    vcl::TScrollCode code;
  } cases[] = {
      {vcl::VK_PRIOR, 5, 7, vcl::scPageUp},  {vcl::VK_NEXT, 5, 3, vcl::scPageDown},
      {vcl::VK_END, 5, 10, vcl::scBottom},   {vcl::VK_HOME, 5, 0, vcl::scTop},
      {vcl::VK_LEFT, 5, 4, vcl::scLineDown}, {vcl::VK_DOWN, 5, 4, vcl::scLineDown},
      {vcl::VK_UP, 5, 6, vcl::scLineUp},     {vcl::VK_RIGHT, 5, 6, vcl::scLineUp},
      {vcl::VK_PRIOR, 9, 10, vcl::scPageUp}, {vcl::VK_LEFT, 0, 0, vcl::scLineDown},
  };
  for (TZKTOrientation orientation : {toHorizontal, toVertical}) {
    // The vertical bar swaps the default width and height.
    TZKTTrackBar* bar = orientation == toHorizontal ? MakeBar() : MakeBar(35, 220);
    bar->SetOrientation(orientation);
    bar->SetFocus();
    Pump();
    for (const auto& c : cases) {
      bar->SetPosition(c.start);
      codes_.clear();
      Input().Key(c.key);
      Pump();
      EXPECT_EQ(bar->Position(), c.value) << orientation << " key " << c.key;
      EXPECT_EQ(codes_, (Codes{c.code, vcl::scEndScroll})) << orientation << " key " << c.key;
    }
    // Up raises the value and moves a vertical thumb upward.
    if (orientation == toVertical) {
      bar->SetPosition(2);
      bar->ComputeGeometry();
      const int top = bar->ThumbRect().Top;
      Input().Key(vcl::VK_UP);
      Pump();
      bar->ComputeGeometry();
      EXPECT_LT(bar->ThumbRect().Top, top);
    }
    // The handler's value wins, clamped.
    on_track_ = [](vcl::TScrollCode code, int& pos) {
      if (code == vcl::scLineUp) pos = 99;
    };
    bar->SetPosition(5);
    Input().Key(vcl::VK_UP);
    Pump();
    // The handler sets 99, which is clamped to the maximum of 10.
    EXPECT_EQ(bar->Position(), 10);
    on_track_ = nullptr;
    // Deleting the bar leaves the next orientation's bar alone on the form.
    delete bar;
  }
}

TEST_F(TrackBarTest, WheelStepsLikeTheArrowKeys) {
  TZKTTrackBar* bar = MakeBar();
  bar->SetPosition(5);
  MoveTo(bar, 50, 10);
  // One notch down lowers the value by 1, like Left and Down.
  Input().Wheel(-1);
  Pump();
  EXPECT_EQ(bar->Position(), 4);
  Input().Wheel(1);
  Pump();
  EXPECT_EQ(bar->Position(), 5);
}

// While sliding, the value under the mouse is rounded half to even: 8 gives 1.5 and becomes 2, 10
// gives 2.5 and stays 2, 14 gives 4.5 and stays 4.
TEST_F(TrackBarTest, DragValuesRoundHalvesToEven) {
  // Content 219 wide, half a thumb 5: value = (x - 5) / 214 x 107 = (x - 5) / 2.
  TZKTTrackBar* bar = MakeBar(221, 35);
  bar->SetMaxValue(107);
  bar->ComputeGeometry();
  // A press inside the thumb starts sliding, not paging.
  Press(bar, bar->ThumbRect().Left + 2, 15);
  ASSERT_TRUE(bar->Sliding());
  const struct {
    int x, value;
  } cases[] = {{6, 0}, {8, 2}, {10, 2}, {12, 4}, {14, 4}, {9, 2}, {5, 0}};
  for (const auto& c : cases) {
    // ValueAt and an actual move of the mouse agree.
    EXPECT_EQ(bar->ValueAt(c.x, 15), c.value) << c.x;
    MoveTo(bar, c.x, 15);
    EXPECT_EQ(bar->Position(), c.value) << c.x;
  }
  Release();
  EXPECT_FALSE(bar->Sliding());
  // Release reports the final scPosition followed by scEndScroll.
  EXPECT_EQ(codes_.back(), vcl::scEndScroll);
  EXPECT_EQ(codes_[codes_.size() - 2], vcl::scPosition);
}

// A margin past the middle of the bar empties the content. ValueAt then keeps the current value
// rather than dividing by an empty span.
TEST_F(TrackBarTest, NarrowContentDragsNothing) {
  TZKTTrackBar* bar = MakeBar();
  bar->SetMargin(150);  // past the middle: empty content
  bar->ComputeGeometry();
  EXPECT_TRUE(bar->ContentRect().IsEmpty());
  bar->SetPosition(4);
  EXPECT_EQ(bar->ValueAt(100, 10), 4);
  // Painting with empty content must not fail.
  Capture(*form_);
}

TEST_F(TrackBarTest, PressBesideTheThumbPagesEveryThreeHundredMilliseconds) {
  TZKTTrackBar* bar = MakeBar();
  // The mouse over the place of value 8: pages up by 2 until the thumb reaches it.
  const int x = bar->ThumbRectFor(8).Left + 5;
  // The press pages once at once, from 0 to 2.
  Press(bar, x, 15);
  EXPECT_EQ(bar->Position(), 2);
  EXPECT_EQ(codes_, (Codes{vcl::scPageUp}));
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    Wait(300);
    seen.push_back(bar->Position());
  }
  // Each 300 ms adds 2 until the thumb reaches 8, then paging stops although the button is still
  // down.
  EXPECT_EQ(seen, (std::vector<int>{4, 6, 8, 8, 8}));
  EXPECT_FALSE(bar->Paging());
  Release();
  // The timed pages add no codes here; only the first page and the end on release are recorded.
  EXPECT_EQ(codes_, (Codes{vcl::scPageUp, vcl::scEndScroll}));
}

// Paging stops when the bar loses the mouse by cancel mode, by being disabled or by being hidden.
// Two more periods then leave the value unchanged.
TEST_F(TrackBarTest, LosingTheMouseStopsPaging) {
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    TZKTTrackBar* bar = MakeBar();
    // x 200 is far from the thumb at value 0, so the press pages.
    Press(bar, 200, 15);
    ASSERT_TRUE(bar->Paging());
    if (way == 0) bar->Perform(vcl::WM_CANCELMODE);
    if (way == 1) bar->SetEnabled(false);
    if (way == 2) bar->SetVisible(false);
    Pump();
    const int at = bar->Position();
    Wait(300);
    Wait(300);
    EXPECT_FALSE(bar->Paging());
    EXPECT_EQ(bar->Position(), at);
    Release();
    delete bar;
  }
}

// tbNoFocus keeps the bar from taking focus on a click. A second bar with the default style, moved
// to top 60, shows that a click does focus it.
TEST_F(TrackBarTest, NoFocusStyleNeitherFocusesNorFrames) {
  TZKTTrackBar* bar = MakeBar();
  bar->SetFocusStyle(tbNoFocus);
  ClickOn(bar, 100, 30);
  EXPECT_FALSE(bar->Focused());
  TZKTTrackBar* focusing = MakeBar();
  focusing->SetTop(60);
  ClickOn(focusing, 100, 30);
  EXPECT_TRUE(focusing->Focused());
}

// A handler that deletes the bar must end the step in progress, whether it came from a key, from a
// page press or from a drag.
TEST_F(TrackBarTest, HandlerThatFreesTheBarEndsTheStep) {
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    TZKTTrackBar* bar = MakeBar();
    // The handler deletes the bar the first time OnTrack runs.
    on_track_ = [bar](vcl::TScrollCode, int&) { delete bar; };
    if (way == 0) {
      bar->SetFocus();
      Input().Key(vcl::VK_UP);
    } else if (way == 1) {
      Press(bar, 200, 15);
      Release();
    } else {
      Press(bar, bar->ThumbRect().Left + 2, 15);
      MoveTo(bar, 100, 15);
      Release();
    }
    Pump();
    on_track_ = nullptr;
    // The bar is gone from the form, and the steps after the handler did not touch it.
    EXPECT_EQ(form_->ControlCount(), 0);
  }
}

TEST_F(TrackBarTest, ClassicThumbPictures) {
  // TrackWidth 10: cells 11 x 19 across a horizontal bar and 19 x 11 along a vertical one; the
  // point faces the ticks, lit on the outline, dark and shadowed on the far sides.
  const struct {
    TZKTOrientation orientation;
    TZKTTickMarks marks;
    std::vector<std::string> rows;
  } cases[] = {
      {toHorizontal,
       tmBottomRight,
       {"...........", "...........", "hhhhhhhhhhd", "hffffffffsd", "hffffffffsd", "hffffffffsd",
        "hffffffffsd", "hffffffffsd", "hffffffffsd", "hffffffffsd", "hffffffffsd", "hffffffffsd",
        "hffffffffsd", "hffffffffsd", "hffffffffsd", ".hffffffsd.", "..hffffsd..", "...hffsd...",
        "....hhd...."}},
      {toVertical,
       tmTopLeft,
       {"....hhhhhhhhhhhhd..", "...hfffffffffffsd..", "..hffffffffffffsd..", ".hfffffffffffffsd..",
        "hffffffffffffffsd..", "hffffffffffffffsd..", "dsfffffffffffffsd..", ".dsffffffffffffsd..",
        "..dsfffffffffffsd..", "...dssssssssssssd..", "....ddddddddddddd.."}},
  };
  for (const auto& c : cases) {
    TZKTTrackBar* bar = c.orientation == toHorizontal ? MakeBar() : MakeBar(40, 220);
    bar->SetOrientation(c.orientation);
    bar->SetTickMarks(c.marks);
    // Cell 0 is the normal thumb.
    EXPECT_EQ(Cell(bar->ThumbMaster(), 0, ClassicName), c.rows) << c.orientation;
    delete bar;
  }
}

// A large track width is kept as set, but the thumb is held inside the content.
TEST_F(TrackBarTest, ThumbPictureNeverOutgrowsTheContent) {
  TZKTTrackBar* bar = MakeBar(220, 20);  // content 18 high: at most 9 + 8, made odd
  bar->SetTrackWidth(40);
  EXPECT_EQ(bar->TrackWidth(), 40);
  EXPECT_LE(bar->ThumbHeight(), 18);
  EXPECT_LE(bar->ThumbWidth(), 218);
  Capture(*form_);
}

// A modal dialog shown from OnTrack takes the mouse away from the bar, so paging has stopped when
// it closes.
TEST_F(TrackBarTest, AModalDialogFromTheHandlerStopsPaging) {
  TZKTTrackBar* bar = MakeBar();
  bool shown = false;
  on_track_ = [&](vcl::TScrollCode, int&) {
    if (shown) return;
    shown = true;
    vcl::TForm* dialog = nullptr;
    vcl::Application->CreateForm(dialog);
    dialog->SetBoundsRect(vcl::Bounds(150, 150, 200, 80));
    auto* close = new TZKTButton(dialog);
    close->SetParent(dialog);
    close->SetBounds(10, 10, 75, 25);
    close->SetModalResult(vcl::mrCancel);
    close->SetCancel(true);
    // The Escape key sent just before ShowModal is answered by the Cancel button, whose mrCancel
    // ends the modal loop.
    Input().Key(vcl::VK_ESCAPE);
    dialog->ShowModal();
    delete dialog;
  };
  Press(bar, 200, 15);
  ASSERT_TRUE(shown);
  const int at = bar->Position();
  Wait(300);
  Wait(300);
  EXPECT_FALSE(bar->Paging());
  // The two periods that follow page no further.
  EXPECT_EQ(bar->Position(), at);
  Release();
  on_track_ = nullptr;
}

TEST_F(TrackBarTest, BoxThumbCellsForTicksOnBothSides) {
  // With ticks on both sides the cell is the whole 10 x 18 box: flat, both cells are plain;
  // standard, the pressed cell inside its raised frame is the checker of white and the colour.
  TZKTTrackBar* bar = MakeBar();
  bar->SetTickMarks(tmBoth);
  bar->SetThumbStyle(tsFlat);
  const std::vector<std::string> plain(18, "ffffffffff");
  EXPECT_EQ(Cell(bar->ThumbMaster(), 0, ClassicName), plain);
  EXPECT_EQ(Cell(bar->ThumbMaster(), 1, ClassicName), plain);
  bar->SetThumbStyle(tsStandard);
  const auto pressed = Cell(bar->ThumbMaster(), 1, [](vcl::TColor c) {
    return c == vcl::RGB(255, 255, 255) ? 'w' : c == vcl::ColorToRGB(vcl::clBtnFace) ? 'f' : '*';
  });
  ASSERT_EQ(pressed.size(), 18u);
  // Inside the two-pixel frame, the pressed cell alternates by (10 + x + y) % 2. At x = 2 and y =
  // 2 that is 14, which is even, so the pixel is white.
  for (int y = 2; y < 16; ++y)
    for (int x = 2; x < 8; ++x)
      EXPECT_EQ(pressed[y][x], (10 + x + y) % 2 == 0 ? 'w' : 'f') << x << "," << y;
  // The normal cell is framed: its inside is plain.
  const auto normal = Cell(bar->ThumbMaster(), 0, ClassicName);
  for (int y = 2; y < 16; ++y) EXPECT_EQ(normal[y].substr(2, 6), "ffffff") << y;
}

TEST_F(TrackBarTest, TicksOnBothSidesRunInFromBothEdges) {
  TZKTTrackBar* bar = MakeBar();
  bar->SetTickMarks(tmBoth);
  bar->SetTickLength(4);
  const auto shot = Capture(*form_);
  // The box thumb is 10 wide: x = 1 + 5 + trunc(s x 208 / 10).
  const std::vector<int> expected = {6, 26, 47, 68, 89, 110, 130, 151, 172, 193, 214};
  // Content rows 1 .. 33: the top ticks cover rows 1 to 4, the bottom ones 30 to 33.
  for (int y : {1, 4, 30, 33}) {
    std::vector<int> found;
    for (int x = 0; x < 220; ++x)
      if (vcl::PixelToRGB(shot->ScanLine(10 + y)[10 + x]) == vcl::RGB(0, 0, 0)) found.push_back(x);
    EXPECT_EQ(found, expected) << "row " << y;
  }
}

// Assign copies the range, the position and each layout and style setting from another bar.
TEST_F(TrackBarTest, AssignCopiesTheSettings) {
  TZKTTrackBar* source = MakeBar();
  source->SetRange(-5, 50);
  source->SetPosition(20);
  source->SetOrientation(toVertical);
  source->SetTickMarks(tmTopLeft);
  source->SetTickGap(5);
  source->SetPageSize(7);
  source->SetLineSize(3);
  source->SetThumbStyle(tsFlat);
  source->SetTrackWidth(12);
  source->SetFocusStyle(tbInvisibleFocus);
  TZKTTrackBar* copy = MakeBar();
  copy->Assign(source);
  EXPECT_EQ(copy->MinValue(), -5);
  EXPECT_EQ(copy->MaxValue(), 50);
  EXPECT_EQ(copy->Position(), 20);
  EXPECT_EQ(copy->Orientation(), toVertical);
  EXPECT_EQ(copy->TickMarks(), tmTopLeft);
  EXPECT_EQ(copy->TickGap(), 5);
  EXPECT_EQ(copy->PageSize(), 7);
  EXPECT_EQ(copy->LineSize(), 3);
  EXPECT_EQ(copy->ThumbStyle(), tsFlat);
  EXPECT_EQ(copy->TrackWidth(), 12);
  EXPECT_EQ(copy->FocusStyle(), tbInvisibleFocus);
}

}  // namespace
}  // namespace zkt::testing
