// The scroll bar: layout, setters, the scroll codes of keys, arrows, track and thumb, paging on
// the virtual clock, a mouse lost in the middle of a step, the dither and the focus caret.
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "controls/tests/buttons_test_support.h"
#include "controls/zkt_button.h"
#include "controls/zkt_caret.h"
#include "controls/zkt_scroll_bar.h"
#include "controls/zkt_spin_button.h"
#include "core/zkt_bevel.h"
#include "core/zkt_fill.h"
#include "platform/graphics/pixel.h"
#include "platform/ui/control_capture.h"
#include "platform/ui/desktop/caret.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"

namespace zkt::testing {
namespace {

using Codes = std::vector<vcl::TScrollCode>;

// The fixture shows a form at 100,100 sized 400 × 300. MakeBar records every OnScroll code and
// position before passing them to on_scroll_. A test can use on_scroll_ to change the position or
// act from inside the handler.
class ScrollBarTest : public ButtonsTest {
 protected:
  void SetUp() override { form_ = ShowForm(vcl::Bounds(100, 100, 400, 300)); }
  TZKTScrollBar* MakeBar(TZKTScrollBarKind kind, int width, int height) {
    auto* bar = new TZKTScrollBar(form_);
    bar->SetParent(form_);
    bar->SetKind(kind);
    bar->SetBounds(10, 10, width, height);
    // pos is passed by reference, so a handler may replace the position the bar is about to take.
    bar->OnScroll = [this](vcl::TObject*, vcl::TScrollCode code, int& pos) {
      codes_.push_back(code);
      positions_.push_back(pos);
      if (on_scroll_) on_scroll_(code, pos);
    };
    Pump();
    return bar;
  }
  Codes codes_;
  std::vector<int> positions_;
  std::function<void(vcl::TScrollCode, int&)> on_scroll_;
};

TEST_F(ScrollBarTest, LayoutOfBarsAndThumbs) {
  struct Case {
    TZKTScrollBarKind kind;
    int w, h, buttonWidth;
    TZKTThumbMode mode;
    int max;
    vcl::TRect paint, button1, button2, thumb;
    int trackLength;
  };
  // In the first case, a height of 217 less a 1-pixel border gives 1..216. The buttons take 1..16
  // and 201..216, leaving a 185-pixel track from 16 to 201. In the short bar the two buttons
  // overlap and the track is 0.
  const Case cases[] = {
      // The tall vertical bar: P 14 x 215, buttons 15 high, a 16-pixel thumb at the top.
      {skVertical, 16, 217, 16, tmFixed, 100, vcl::Rect(1, 1, 15, 216), vcl::Rect(1, 1, 15, 16),
       vcl::Rect(1, 201, 15, 216), vcl::Rect(1, 16, 15, 32), 185},
      // Horizontal: buttons one pixel higher than P when not themed.
      {skHorizontal, 200, 16, 16, tmFixed, 100, vcl::Rect(1, 1, 199, 15), vcl::Rect(1, 1, 17, 16),
       vcl::Rect(183, 1, 199, 16), vcl::Rect(17, 1, 33, 15), 166},
      // tmAuto: trunc(185 x 215 / (215 + 100)) = 126.
      {skVertical, 16, 217, 16, tmAuto, 100, vcl::Rect(1, 1, 15, 216), vcl::Rect(1, 1, 15, 16),
       vcl::Rect(1, 201, 15, 216), vcl::Rect(1, 16, 15, 142), 185},
      // tmAuto with range 0: the thumb fills the track.
      {skVertical, 16, 217, 16, tmAuto, 0, vcl::Rect(1, 1, 15, 216), vcl::Rect(1, 1, 15, 16),
       vcl::Rect(1, 201, 15, 216), vcl::Rect(1, 16, 15, 201), 185},
      // A bar shorter than its buttons: no track, an empty thumb at the start.
      {skVertical, 16, 20, 16, tmFixed, 100, vcl::Rect(1, 1, 15, 19), vcl::Rect(1, 1, 15, 16),
       vcl::Rect(1, 4, 15, 19), vcl::Rect(1, 16, 15, 16), 0},
      // Wide buttons leave a track shorter than tmAuto's 16.
      {skHorizontal, 60, 16, 25, tmAuto, 100, vcl::Rect(1, 1, 59, 15), vcl::Rect(1, 1, 26, 16),
       vcl::Rect(34, 1, 59, 16), vcl::Rect(26, 1, 34, 15), 8},
  };
  // Each case builds a fresh bar and deletes it afterwards, so no setting carries over to the next
  // case.
  for (const Case& c : cases) {
    TZKTScrollBar* bar = MakeBar(c.kind, c.w, c.h);
    bar->SetButtonWidth(c.buttonWidth);
    bar->SetMax(c.max);
    bar->SetThumbMode(c.mode);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(bar->PaintRect(), c.paint);
    EXPECT_EQ(bar->Button1()->BoundsRect(), c.button1);
    EXPECT_EQ(bar->Button2()->BoundsRect(), c.button2);
    EXPECT_EQ(bar->Thumb()->BoundsRect(), c.thumb);
    EXPECT_EQ(bar->TrackLength(), c.trackLength);
    delete bar;
  }
}

// The room is track 166 less the 16-pixel thumb, which is 150. Left = 17 + 150 × (pos − min) /
// (max − min). For example, 50 of 100 gives 17 + 75 = 92. The full int span gives the same result
// without overflow, and a zero-width range puts the thumb at 17.
TEST_F(ScrollBarTest, ThumbFollowsPositionAcrossTheWholeIntegerRange) {
  TZKTScrollBar* bar = MakeBar(skHorizontal, 200, 16);  // track 166, room 150
  const struct {
    int min, max, position, thumbLeft;
  } cases[] = {
      {0, 100, 0, 17},
      {0, 100, 100, 167},
      {0, 100, 50, 92},
      {INT_MIN, INT_MAX, INT_MIN, 17},
      {INT_MIN, INT_MAX, INT_MAX, 167},
      {INT_MIN, INT_MAX, 0, 92},
      {5, 5, 5, 17},
  };
  for (const auto& c : cases) {
    // Min is lowered first so that the new Max is not raised to the previous case's Min; Min is
    // set to its target afterwards.
    bar->SetMin(INT_MIN);
    bar->SetMax(c.max);
    bar->SetMin(c.min);
    bar->SetPosition(c.position);
    EXPECT_EQ(bar->Position(), c.position);
    EXPECT_EQ(bar->Thumb()->Left(), c.thumbLeft) << c.min << ".." << c.max << " at " << c.position;
  }
}

TEST_F(ScrollBarTest, SettersClampAndFireNothing) {
  TZKTScrollBar* bar = MakeBar(skHorizontal, 200, 16);
  bar->SetPosition(80);
  bar->SetMax(50);  // below Position: Position follows
  EXPECT_EQ(bar->Position(), 50);
  bar->SetMax(-10);  // below Min: Max becomes Min
  // Min is 0 here, so Max cannot go below it.
  EXPECT_EQ(bar->Max(), 0);
  EXPECT_EQ(bar->Position(), 0);
  bar->SetMax(100);
  bar->SetMin(200);  // above Max: Min becomes Max
  EXPECT_EQ(bar->Min(), 100);
  EXPECT_EQ(bar->Position(), 100);
  bar->SetMin(0);
  bar->SetPosition(-5);
  EXPECT_EQ(bar->Position(), 0);
  bar->SetPosition(500);
  EXPECT_EQ(bar->Position(), 100);
  bar->SetThumbMode(tmAuto);
  const int autoLength = bar->ThumbLength();
  bar->SetThumbLength(60);  // ignored in tmAuto
  EXPECT_EQ(bar->ThumbLength(), autoLength);
  // No setter has called OnScroll, even when it moved Position.
  EXPECT_TRUE(codes_.empty());
}

TEST_F(ScrollBarTest, ArrowClicksStepAndReportPairs) {
  TZKTScrollBar* bar = MakeBar(skHorizontal, 200, 16);
  ClickOn(bar->Button1(), 4, 4);  // at Min: nothing
  EXPECT_TRUE(codes_.empty());
  EXPECT_EQ(bar->Position(), 0);
  ClickOn(bar->Button2(), 4, 4);
  EXPECT_EQ(bar->Position(), 1);
  // A line step is reported as the pair scEndScroll then scLineDown. Clicking the arrow also gives
  // the bar focus.
  EXPECT_EQ(codes_, (Codes{vcl::scEndScroll, vcl::scLineDown}));
  EXPECT_TRUE(bar->Focused());
  // Reaching an end also reports the end, once.
  codes_.clear();
  bar->SetPosition(99);
  ClickOn(bar->Button2(), 4, 4);
  // Reaching Max appends a second pair, scEndScroll and scBottom, and that pair appears only once.
  EXPECT_EQ(codes_, (Codes{vcl::scEndScroll, vcl::scLineDown, vcl::scEndScroll, vcl::scBottom}));
  codes_.clear();
  ClickOn(bar->Button2(), 4, 4);
  // At Max a further click changes nothing and reports nothing.
  EXPECT_TRUE(codes_.empty());
}

// The press steps at once. After 300 ms there is still no repeat; by 400 ms it has started, and
// then it steps once every 100 ms until release.
TEST_F(ScrollBarTest, HeldArrowRepeatsAfterTheDelay) {
  TZKTScrollBar* bar = MakeBar(skHorizontal, 200, 16);
  Press(bar->Button2(), 4, 4);
  EXPECT_EQ(bar->Position(), 1);
  Wait(300);
  EXPECT_EQ(bar->Position(), 1);
  Wait(100);  // the delay is over
  EXPECT_EQ(bar->Position(), 2);
  Wait(100);
  Wait(100);
  EXPECT_EQ(bar->Position(), 4);
  Release();
  Wait(500);
  EXPECT_EQ(bar->Position(), 4);
}

// Page keys move by 10 and report their code alone. Arrow keys move by 1 after an scEndScroll.
// Hitting an end appends scEndScroll and scTop or scBottom. Left and Right also step a vertical
// bar.
TEST_F(ScrollBarTest, KeysStepWithTheirCodes) {
  TZKTScrollBar* bar = MakeBar(skVertical, 16, 217);
  bar->SetFocus();
  Pump();
  const struct {
    uint16_t key;
    int start, position;
    Codes codes;
  } cases[] = {
      {vcl::VK_NEXT, 0, 10, {vcl::scPageDown}},
      {vcl::VK_PRIOR, 20, 10, {vcl::scPageUp}},
      {vcl::VK_PRIOR, 5, 0, {vcl::scPageUp, vcl::scEndScroll, vcl::scTop}},
      {vcl::VK_NEXT, 95, 100, {vcl::scPageDown, vcl::scEndScroll, vcl::scBottom}},
      {vcl::VK_DOWN, 5, 6, {vcl::scEndScroll, vcl::scLineDown}},
      {vcl::VK_RIGHT, 5, 6, {vcl::scEndScroll, vcl::scLineDown}},
      {vcl::VK_UP, 5, 4, {vcl::scEndScroll, vcl::scLineUp}},
      {vcl::VK_LEFT, 1, 0, {vcl::scEndScroll, vcl::scLineUp, vcl::scEndScroll, vcl::scTop}},
      {vcl::VK_UP, 0, 0, {}},
  };
  for (const auto& c : cases) {
    bar->SetPosition(c.start);
    codes_.clear();
    Input().Key(c.key);
    Pump();
    EXPECT_EQ(bar->Position(), c.position) << "key " << c.key << " from " << c.start;
    EXPECT_EQ(codes_, c.codes) << "key " << c.key << " from " << c.start;
  }
}

// A handler's 1000 is clamped to Max 100, and its −7 to Min 0.
TEST_F(ScrollBarTest, HandlerPositionsAreClamped) {
  TZKTScrollBar* bar = MakeBar(skHorizontal, 200, 16);
  on_scroll_ = [](vcl::TScrollCode, int& pos) { pos = 1000; };
  ClickOn(bar->Button2(), 4, 4);
  EXPECT_EQ(bar->Position(), 100);
  on_scroll_ = [](vcl::TScrollCode, int& pos) { pos = -7; };
  bar->SetFocus();
  Input().Key(vcl::VK_NEXT);
  Pump();
  EXPECT_EQ(bar->Position(), 0);
}

// The room is 169 and the range is 100. At position 50 the thumb top is 16 + 84 = 100, covering
// 100..116. At 60 it is 16 + 101 = 117, covering 117..133, which holds 120. So paging stops at 60
// and Paging turns false.
TEST_F(ScrollBarTest, TrackPressPagesEveryHundredMillisecondsUntilTheThumbCoversTheMouse) {
  TZKTScrollBar* bar = MakeBar(skVertical, 16, 217);  // track 185, room 169
  // The mouse at y = 120: the thumb (16 high) covers it from position 54 or so.
  Press(bar, 8, 120);
  EXPECT_EQ(bar->Position(), 10);
  EXPECT_EQ(codes_, (Codes{vcl::scEndScroll, vcl::scPageDown}));
  EXPECT_TRUE(bar->Paging());
  std::vector<int> seen;
  for (int i = 0; i < 8; ++i) {
    Wait(100);
    seen.push_back(bar->Position());
  }
  EXPECT_EQ(seen, (std::vector<int>{20, 30, 40, 50, 60, 60, 60, 60}));
  EXPECT_FALSE(bar->Paging());
  const vcl::TRect thumb = bar->Thumb()->BoundsRect();
  EXPECT_TRUE(thumb.Top <= 120 && 120 < thumb.Bottom);
  Release();
}

TEST_F(ScrollBarTest, PagingStopsAtTheEndOfTheRange) {
  TZKTScrollBar* bar = MakeBar(skVertical, 16, 217);
  // With Max 25, the pages go 10, 20, 25 and then stop, because the range is used up.
  bar->SetMax(25);
  Press(bar, 8, 199);  // the last track pixel, below any thumb place
  for (int i = 0; i < 6; ++i) Wait(100);
  EXPECT_EQ(bar->Position(), 25);
  EXPECT_FALSE(bar->Paging());
  EXPECT_EQ(std::count(codes_.begin(), codes_.end(), vcl::scBottom), 1);
  Release();
}

// Each case takes the mouse away mid-page in a different way. Afterwards, two timer periods must
// neither move the bar nor leave Paging set.
TEST_F(ScrollBarTest, LosingTheMouseStopsPagingAndDragging) {
  const struct {
    const char* name;
    std::function<void(TZKTScrollBar*)> lose;
  } cases[] = {
      {"cancel mode", [](TZKTScrollBar* bar) { bar->Perform(vcl::WM_CANCELMODE); }},
      {"disabled", [](TZKTScrollBar* bar) { bar->SetEnabled(false); }},
      {"hidden", [](TZKTScrollBar* bar) { bar->SetVisible(false); }},
      {"capture taken",
       [this](TZKTScrollBar*) {
         // A second control takes mouse capture from the bar.
         auto* other = new TZKTSimplePanel(form_);
         other->SetParent(form_);
         other->SetBounds(300, 100, 20, 20);
         Pump();
         other->SetMouseCapture(true);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TZKTScrollBar* bar = MakeBar(skVertical, 16, 217);
    Press(bar, 8, 190);
    ASSERT_TRUE(bar->Paging());
    c.lose(bar);
    Pump();
    const int at = bar->Position();
    Wait(100);
    Wait(100);
    EXPECT_FALSE(bar->Paging());
    EXPECT_EQ(bar->Position(), at);
    Release();
    // Capture is cleared so that the next case starts with no capture holder.
    vcl::SetCaptureControl(nullptr);
    delete bar;
  }
}

// The thumb press starts Dragging without reporting anything. Each move reports scTrack. The end
// of the range and the release add their scEndScroll pairs.
TEST_F(ScrollBarTest, ThumbDragReportsTrackAndPosition) {
  TZKTScrollBar* bar = MakeBar(skHorizontal, 200, 16);  // track 166, room 150: 2/3 per pixel
  const vcl::TPoint start = {bar->Thumb()->Left() + 8, 8};
  Press(bar, start.X, start.Y);
  EXPECT_TRUE(bar->Dragging());
  EXPECT_TRUE(codes_.empty());
  MoveTo(bar, start.X + 3, 8);  // trunc(100 / 150 * 3) = 2
  EXPECT_EQ(bar->Position(), 2);
  EXPECT_EQ(bar->Delta(), 2);
  MoveTo(bar, bar->Thumb()->Left() + 8 + 300, 8);  // far right: clamped to Max
  EXPECT_EQ(bar->Position(), 100);
  Release();
  EXPECT_EQ(codes_, (Codes{vcl::scTrack, vcl::scTrack, vcl::scEndScroll, vcl::scBottom,
                           vcl::scEndScroll, vcl::scPosition}));
  EXPECT_FALSE(bar->Dragging());
}

// Each case deletes the bar from inside OnScroll during a different kind of step. The form must
// then be left with no controls.
TEST_F(ScrollBarTest, HandlerThatFreesTheBarEndsTheStep) {
  const struct {
    const char* name;
    std::function<void(TZKTScrollBar*)> act;
  } cases[] = {
      {"arrow", [this](TZKTScrollBar* bar) { ClickOn(bar->Button2(), 4, 4); }},
      {"track",
       [this](TZKTScrollBar* bar) {
         Press(bar, 8, 190);
         Wait(100);
         Release();
       }},
      {"key",
       [this](TZKTScrollBar* bar) {
         bar->SetFocus();
         Input().Key(vcl::VK_NEXT);
         Pump();
       }},
      {"thumb",
       [this](TZKTScrollBar* bar) {
         const int y = bar->Thumb()->Top() + 4;
         Press(bar, 8, y);
         MoveTo(bar, 8, y + 20);
         Release();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TZKTScrollBar* bar = MakeBar(skVertical, 16, 217);
    // The handler captures the bar pointer, and the handler is cleared after the act so no later
    // code reaches it.
    on_scroll_ = [bar](vcl::TScrollCode, int&) { delete bar; };
    c.act(bar);
    Pump();
    on_scroll_ = nullptr;
    EXPECT_EQ(form_->ControlCount(), 0);
  }
}

// The pattern is an 8 × 8 checkerboard of white and clBtnFace, with white at the top-left corner.
TEST_F(ScrollBarTest, DitherPatternAlternatesWhiteAndTheColour) {
  TZKTScrollBar* bar = MakeBar(skHorizontal, 200, 16);
  const char* expected[] = {"W.W.W.W.", ".W.W.W.W", "W.W.W.W.", ".W.W.W.W",
                            "W.W.W.W.", ".W.W.W.W", "W.W.W.W.", ".W.W.W.W"};
  const vcl::TBitmap& pattern = bar->Pattern();
  ASSERT_EQ(pattern.Width(), 8);
  ASSERT_EQ(pattern.Height(), 8);
  for (int y = 0; y < 8; ++y) {
    std::string row;
    for (int x = 0; x < 8; ++x) {
      const vcl::TColor c = vcl::PixelToRGB(pattern.ScanLine(y)[x]);
      // Any other colour shows as '?' in the row string, so a mismatch points at its pixel.
      row += c == vcl::RGB(255, 255, 255) ? 'W' : c == vcl::ColorToRGB(vcl::clBtnFace) ? '.' : '?';
    }
    EXPECT_EQ(row, expected[y]) << "row " << y;
  }
}

TEST_F(ScrollBarTest, FocusShowsTheCaretOnTheThumbAndRestoresTheBlinkTime) {
  // A known system blink time is set so its restoration can be checked later.
  vcl::SetCaretBlinkTime(530);
  TZKTScrollBar* bar = MakeBar(skVertical, 16, 217);
  bar->Caret()->SetBlinkRate(250);
  bar->SetFocus();
  Pump();
  EXPECT_EQ(vcl::CaretWindow(), bar->Thumb()->Handle());
  EXPECT_EQ(bar->Caret()->CaretSize(), (vcl::TSize{11, 13}));  // the 14 x 16 thumb less 3
  EXPECT_EQ(vcl::GetCaretPos(), (vcl::TPoint{1, 1}));
  // While the bar has focus, the system blink time is the caret's own rate.
  EXPECT_EQ(vcl::GetCaretBlinkTime(), 250u);
  form_->SetFocus();
  Pump();
  EXPECT_EQ(vcl::CaretWindow(), vcl::HWND{0});
  EXPECT_EQ(vcl::GetCaretBlinkTime(), 530u);
  // HideFocus: no caret at all.
  bar->SetHideFocus(true);
  bar->SetFocus();
  Pump();
  EXPECT_EQ(vcl::CaretWindow(), vcl::HWND{0});
}

// Settings are set on one object, copied by Assign, and then applied by AssignToScrollBar. For a
// horizontal bar, BarWidth becomes the bar's Height.
TEST_F(ScrollBarTest, SettingsObjectCarriesTheLook) {
  TZKTScrollBarObject settings(nullptr);
  settings.SetButtonWidth(20);
  settings.SetLargeChange(25);
  settings.SetSmallChange(3);
  settings.SetThumbColor(vcl::clRed);
  settings.SetBackStyle(bsUser);
  settings.SetBarWidth(20);
  settings.SetAllowMousePos(false);
  settings.Bevel()->SetStandardStyle(lsSingleRaised);
  TZKTScrollBarObject copy(nullptr);
  copy.Assign(&settings);
  TZKTScrollBar* bar = MakeBar(skHorizontal, 200, 16);
  copy.AssignToScrollBar(bar);
  EXPECT_EQ(bar->ButtonWidth(), 20);
  EXPECT_EQ(bar->LargeChange(), 25);
  EXPECT_EQ(bar->SmallChange(), 3);
  EXPECT_EQ(bar->ThumbColor(), vcl::clRed);
  EXPECT_EQ(bar->BackStyle(), bsUser);
  EXPECT_EQ(bar->Height(), 20);
  EXPECT_FALSE(bar->AllowMousePos());
  EXPECT_EQ(bar->Bevel()->StandardStyle(), lsSingleRaised);
}

TEST_F(ScrollBarTest, AModalDialogFromTheHandlerStopsPaging) {
  TZKTScrollBar* bar = MakeBar(skVertical, 16, 217);
  bool shown = false;
  on_scroll_ = [&](vcl::TScrollCode, int&) {
    // The flag makes only the first OnScroll open a dialog, so the modal loop is not entered
    // again.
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
    // Escape is sent before ShowModal. The button with SetCancel and mrCancel ends the modal loop
    // on that key.
    Input().Key(vcl::VK_ESCAPE);
    dialog->ShowModal();
    delete dialog;
  };
  Press(bar, 8, 190);
  ASSERT_TRUE(shown);
  const int at = bar->Position();
  Wait(100);
  Wait(100);
  // The modal loop interrupted the press, so no further pages follow.
  EXPECT_FALSE(bar->Paging());
  EXPECT_EQ(bar->Position(), at);
  Release();
  on_scroll_ = nullptr;
}

// Default is 1 wide by the row height. Block styles use width × height, and Under and Over are 1
// high. A bitmap caret takes the picture's 4 × 3 only in cbBmpSize; tile and stretch use the
// caret's 6 × 9.
TEST_F(ScrollBarTest, CaretStylesSizesAndBlinkTime) {
  vcl::SetCaretBlinkTime(530);
  auto* panel = new TZKTSimplePanel(form_);
  panel->SetParent(form_);
  panel->SetBounds(10, 10, 100, 40);
  Pump();
  auto caret = std::make_unique<TZKTCaret>(panel);
  caret->SetWidth(6);
  caret->SetHeight(9);
  caret->SetRowHeight(14);
  vcl::TBitmap picture(4, 3);
  caret->SetBitmap(&picture);
  const struct {
    TZKTCaretStyles style;
    TZKTCaretBitmap mode;
    vcl::TSize size;
  } cases[] = {
      {csDefault, cbBmpSize, {1, 14}},   {csBlock, cbBmpSize, {6, 9}},
      {csUnderBlock, cbBmpSize, {6, 9}}, {csUnder, cbBmpSize, {6, 1}},
      {csOver, cbBmpSize, {6, 1}},       {csBitmap, cbBmpSize, {4, 3}},
      {csBitmap, cbTile, {6, 9}},        {csBitmap, cbStretch, {6, 9}},
  };
  for (const auto& c : cases) {
    caret->SetStyle(c.style);
    caret->SetCaretBmpMode(c.mode);
    EXPECT_EQ(caret->CaretSize(), c.size) << c.style << " " << c.mode;
  }
  // The caret's rate applies on Enable. The earlier 530 comes back on Disable, on
  // SetCanEnable(false) and on destruction.
  caret->SetBlinkRate(200);
  caret->Enable();
  EXPECT_EQ(vcl::CaretWindow(), panel->Handle());
  EXPECT_EQ(vcl::GetCaretBlinkTime(), 200u);
  caret->Disable();
  EXPECT_EQ(vcl::GetCaretBlinkTime(), 530u);
  caret->Enable();
  caret->SetCanEnable(false);  // disables at once
  EXPECT_EQ(vcl::GetCaretBlinkTime(), 530u);
  caret->SetCanEnable(true);
  caret->Enable();
  caret.reset();  // destruction gives the blink time back too
  EXPECT_EQ(vcl::GetCaretBlinkTime(), 530u);
  EXPECT_EQ(vcl::CaretWindow(), vcl::HWND{0});
}

}  // namespace
}  // namespace zkt::testing
