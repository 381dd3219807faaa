// The text displays: the scroller engine's steps, the scrolling text on the virtual clock, the
// information label's fade and close button, and the graphic label's cells from a picture
// strip. With the box test font at height 4 every character is a solid block of 2 x 4 pixels.

#include <gtest/gtest.h>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_graphic_label.h"
#include "controls/zkt_information_label.h"
#include "controls/zkt_label_fill.h"
#include "controls/zkt_scroll_text.h"
#include "controls/zkt_static_text.h"
#include "controls/zkt_text_scroller.h"
#include "core/zkt_graph_text3d.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls/edit.h"

namespace zkt::testing {
namespace {

using vcl::String;
using vcl::testing::MatchesGrid;

// ---- The scroller engine ----

TEST(TextScroller, TicksAndTheWheelStepByModeWrapWithLoopAndStandWithout) {
  // Each case starts a new scroller and applies the ticks, then the wheel notches, then checks the
  // position and how many calls reported a finished round.
  struct Case {
    TZKTScrollMode mode;
    bool loop;
    int ticks;
    int wheel;  // notches after the ticks
    int position;
    int rounds;  // rounds ended
  };
  // Text of 50 pixels, gap 10, view 20, lines of 5 pixels, speed 3.
  const Case cases[] = {
      {smSmooth, true, 10, 0, 30, 0},  {smSmooth, true, 20, 0, 0, 1},
      {smSmooth, true, 21, 0, 3, 1},   {smLine, true, 13, 0, 5, 1},
      {smPage, true, 3, 0, 0, 1},      {smSmooth, false, 25, 0, 60, 1},
      {smSmooth, false, 25, 2, 50, 1}, {smLine, true, 0, 1, 55, 0},
      {smLine, true, 0, -13, 5, 1},    {smPage, false, 1, 5, 0, 0},
  };
  for (const Case& c : cases) {
    TZKTTextScroller scroller;
    scroller.SetLoop(c.loop);
    scroller.SetMode(c.mode);
    scroller.SetSpeed(3);
    scroller.SetGap(10);
    scroller.SetExtents(50, 20, 5);
    int rounds = 0;
    for (int i = 0; i < c.ticks; ++i) rounds += scroller.Tick() ? 1 : 0;
    if (c.wheel != 0) rounds += scroller.Wheel(c.wheel) ? 1 : 0;
    EXPECT_EQ(scroller.Position(), c.position) << c.mode << c.loop << c.ticks << c.wheel;
    EXPECT_EQ(rounds, c.rounds) << c.mode << c.loop << c.ticks << c.wheel;
  }
}

// Text of 30 pixels with a gap of 5 repeats every 35. After ten ticks the first copy sits at -10,
// the next two at 25 and 60, and a copy at 95 would fall outside the 70-pixel view. Down mirrors
// the offsets. Without loop only the text itself is drawn. A zero extent empties the scroller, so
// nothing moves.
TEST(TextScroller, CopiesFillTheViewInEveryDirectionAndNothingScrollsWhenEmpty) {
  TZKTTextScroller scroller;
  scroller.SetExtents(30, 70, 5);
  scroller.SetGap(5);
  for (int i = 0; i < 10; ++i) scroller.Tick();
  EXPECT_EQ(scroller.CopyOffsets(), (std::vector<int>{-10, 25, 60}));
  scroller.SetDirection(tsdDown);
  EXPECT_EQ(scroller.CopyOffsets(), (std::vector<int>{10, -25}));
  scroller.SetLoop(false);
  EXPECT_EQ(scroller.CopyOffsets(), (std::vector<int>{10}));
  scroller.SetExtents(0, 70, 5);
  EXPECT_TRUE(scroller.Empty());
  EXPECT_FALSE(scroller.Tick());
  EXPECT_TRUE(scroller.CopyOffsets().empty());
}

// Fixture with a 120 x 60 form in white, so the pixels the tests leave unpainted read as '.'.
class TextDisplaysTest : public ControlsTest {
 protected:
  void SetUp() override {
    form_ = ShowForm(vcl::Bounds(100, 100, 120, 60));
    form_->SetColor(vcl::clWhite);
  }
  // Every control gets the box test font at height 4, so each character is a 2 x 4 black block the
  // pixel grids can match.
  template <typename Control>
  Control* Make(const vcl::TRect& bounds) {
    auto* control = new Control(form_);
    control->Font()->SetName(u"ZKT Box Test");
    control->Font()->SetHeight(4);
    control->Font()->SetColor(vcl::clBlack);
    control->SetBoundsRect(bounds);
    control->SetParent(form_);
    Pump();
    return control;
  }
  // Advances the clock by ms a step, steps times.
  void Ticks(int steps, int ms) {
    for (int i = 0; i < steps; ++i) {
      clock_.Advance(ms);
      Pump();
    }
  }
  // Input takes screen coordinates, so the client point is converted first.
  void MoveTo(vcl::TControl& control, int x, int y) {
    const vcl::TPoint at = control.ClientToScreen({x, y});
    Input().MouseMove(at.X, at.Y);
    Pump();
  }

  // Writes the form to text and reads it back into a new form.
  std::unique_ptr<vcl::TForm> RoundTrip() {
    form_->SetName(u"Stored");
    const std::string text = vcl::StringToUtf8(vcl::ComponentToText(form_));
    auto loaded = std::make_unique<vcl::TForm>(nullptr);
    vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                           loaded.get());
    return loaded;
  }

  const vcl::testing::Legend legend_{
      {'.', vcl::clWhite}, {'#', vcl::clBlack}, {'r', vcl::clRed}, {'b', vcl::clBlue}};
  vcl::TForm* form_ = nullptr;
};

// ---- The scrolling text ----

TEST_F(TextDisplaysTest, ASmoothScrollMovesAPixelATickPausesUnderTheMouseAndEndsOnceARound) {
  auto* text = Make<TZKTScrollText>(vcl::Bounds(0, 0, 40, 20));
  text->SetInterval(10);
  text->SetPauseOnHover(true);
  int ends = 0;
  text->OnEndOfText = [&](vcl::TObject*) { ++ends; };
  for (int i = 0; i < 40; ++i) text->Lines()->Add(u"ab");
  // A rectangle that is wide but of zero height is measured for one line of text in the control's
  // 3D font, giving the line height. One round is 40 such lines at one pixel per tick.
  vcl::TRect line = vcl::Rect(0, 0, 32767, 0);
  Calc3DTextRect(u"Ag", text->Font3D(), line, 0, 0, false, false, *text->Font());
  const int round = 40 * line.Height();
  // The first 100 ticks must not finish a round, or the count of ends below would be off.
  ASSERT_GT(round, 100);
  // The pointer starts away from the text, so the pause on hover does not stop the timer.
  MoveTo(*form_, 100, 50);
  ASSERT_TRUE(text->Running());
  Ticks(100, 10);
  EXPECT_EQ(text->Position(), 100);
  MoveTo(*text, 5, 5);
  EXPECT_FALSE(text->Running());
  Ticks(20, 10);
  EXPECT_EQ(text->Position(), 100) << "paused under the mouse";
  MoveTo(*form_, 100, 50);
  // After 100 ticks, round - 101 more leave the position at round - 1, one short of the end. The
  // next tick ends the round and wraps to 0.
  Ticks(round - 101, 10);
  EXPECT_EQ(ends, 0);
  Ticks(1, 10);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(text->Position(), 0);
  Ticks(round, 10);
  EXPECT_EQ(ends, 2);
}

// The wheel goes to the window under the pointer, which is the form's: the text still hears a
// turn made over it, and none made beside it.
TEST_F(TextDisplaysTest, TheWheelStepsTheTextOnlyOverIt) {
  // Inactive, so only the wheel can change the position.
  auto* text = Make<TZKTScrollText>(vcl::Bounds(0, 0, 40, 20));
  text->SetActive(false);
  for (int i = 0; i < 40; ++i) text->Lines()->Add(u"ab");
  MoveTo(*form_, 100, 50);
  Input().Wheel(-1);
  Pump();
  EXPECT_EQ(text->Position(), 0);
  MoveTo(*text, 5, 5);
  Input().Wheel(-1);
  Pump();
  EXPECT_GT(text->Position(), 0);
}

TEST_F(TextDisplaysTest, TheFirstLineScrollsUpOutOfTheView) {
  // One 'a' is a 2 x 4 block at the top left. The gap of 100 keeps any second copy out of the 6 x
  // 6 view, and two ticks move the block up 2 pixels, leaving 2 rows showing.
  auto* text = Make<TZKTScrollText>(vcl::Bounds(0, 0, 6, 6));
  text->SetInterval(10);
  text->SetGap(100);
  text->Lines()->Add(u"a");
  EXPECT_TRUE(MatchesGrid(*Capture(*form_), 0, 0,
                          {"##....", "##....", "##....", "##....", "......"}, legend_));
  Ticks(2, 10);
  EXPECT_TRUE(
      MatchesGrid(*Capture(*form_), 0, 0, {"##....", "##....", "......", "......"}, legend_));
}

TEST_F(TextDisplaysTest, AnEmptyOrFinishedScrollerStopsItsTimerAndAHandlerMayFreeIt) {
  auto* text = Make<TZKTScrollText>(vcl::Bounds(0, 0, 40, 20));
  text->SetInterval(10);
  // The timer runs only while there are lines; clearing the lines stops it again.
  EXPECT_FALSE(text->Running()) << "no lines";
  text->Lines()->Add(u"ab");
  EXPECT_TRUE(text->Running());
  text->Lines()->Clear();
  EXPECT_FALSE(text->Running());
  text->Lines()->Add(u"ab");
  text->SetLoop(false);
  int ends = 0;
  text->OnEndOfText = [&](vcl::TObject*) { ++ends; };
  // Without loop, the single end stops the timer and clears Active. Reactivating starts again from
  // position 0.
  Ticks(100, 10);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(text->Running());
  EXPECT_FALSE(text->Active());
  text->SetActive(true);
  EXPECT_EQ(text->Position(), 0) << "started again from the top";
  text->SetLoop(true);
  // With loop, the end handler frees the control from inside its own timer event, and the form
  // must then be left with no controls.
  text->OnEndOfText = [&](vcl::TObject* sender) { delete sender; };
  Ticks(100, 10);
  EXPECT_EQ(form_->ControlCount(), 0);
}

TEST_F(TextDisplaysTest, ScrollTextSurvivesAFormFileRoundTrip) {
  auto* text = Make<TZKTScrollText>(vcl::Bounds(0, 0, 40, 20));
  text->SetName(u"Ticker");
  text->Lines()->Add(u"first");
  text->Lines()->Add(u"second");
  text->SetDirection(tsdLeft);
  text->SetScrollMode(smLine);
  text->SetSpeed(3);
  text->SetGap(7);
  text->SetLoop(false);
  text->SetPauseOnHover(true);
  const auto loaded = RoundTrip();
  // The copy is found by its name; dynamic_cast gives null if the streamed class differs, and the
  // ASSERT catches that.
  auto* copy = dynamic_cast<TZKTScrollText*>(loaded->FindComponent(u"Ticker"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Lines()->Text(), text->Lines()->Text());
  EXPECT_EQ(copy->Direction(), tsdLeft);
  EXPECT_EQ(copy->ScrollMode(), smLine);
  EXPECT_EQ(copy->Speed(), 3);
  EXPECT_EQ(copy->Gap(), 7);
  EXPECT_FALSE(copy->Loop());
  EXPECT_TRUE(copy->PauseOnHover());
}

// ---- The information label ----

TEST_F(TextDisplaysTest, AnInformationLabelFadesIntoTheParentInItsStepsThenCloses) {
  auto* label = Make<TZKTInformationLabel>(vcl::Bounds(0, 0, 100, 24));
  // The label fades 1000 ms after the message: at 999 ms it is still at step 0, and at 1000 ms it
  // reaches step 1. Each kFadeInterval then moves one step, and the green channel follows
  // face-to-white interpolation out of 10 within 2. After step 9, the next interval closes and
  // hides it once; later ticks must not close it again.
  label->SetFadeAfter(1000);
  int closes = 0;
  label->OnClose = [&](vcl::TObject*) { ++closes; };
  label->ShowMessage(ikWarning, u"ab");
  const vcl::TColor face = InformationBackColor(ikWarning);
  EXPECT_EQ(Capture(*form_)->Canvas()->Pixel(2, 2), face);
  Ticks(1, 999);
  EXPECT_EQ(label->FadeStep(), 0);
  Ticks(1, 1);
  std::vector<int> greens;
  for (int step = 1; step <= 9; ++step) {
    EXPECT_EQ(label->FadeStep(), step);
    greens.push_back(vcl::GetGValue(Capture(*form_)->Canvas()->Pixel(2, 2)));
    const int expected = vcl::GetGValue(InterpolateColor(face, vcl::clWhite, step, 10));
    EXPECT_NEAR(greens.back(), expected, 2) << step;
    Ticks(1, TZKTInformationLabel::kFadeInterval);
  }
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(label->Visible());
  EXPECT_EQ(Capture(*form_)->Canvas()->Pixel(2, 2), vcl::clWhite);
  Ticks(20, TZKTInformationLabel::kFadeInterval);
  EXPECT_EQ(closes, 1);
}

TEST_F(TextDisplaysTest, TheCloseButtonClosesAndTheHandlerMayFreeTheLabel) {
  auto* label = Make<TZKTInformationLabel>(vcl::Bounds(0, 0, 100, 24));
  label->ShowMessage(ikSuccess, u"ab");
  label->OnClose = [](vcl::TObject* sender) { delete sender; };
  const vcl::TRect close = label->CloseButtonRect();
  ASSERT_FALSE(close.IsEmpty());
  // Clicks 4 pixels inside the close button's top-left corner. The handler deletes the label from
  // within its own click.
  const vcl::TPoint at = label->ClientToScreen({close.Left + 4, close.Top + 4});
  Input().Click(at.X, at.Y);
  Pump();
  EXPECT_EQ(form_->ControlCount(), 0);
}

// ---- The graphic label ----

TEST(GraphicLabelCells, EachCharacterTakesItsCellTheUnknownOneOrABlank) {
  struct Case {
    const char16_t* text;
    const char16_t* unknown;
    std::vector<int> cells;
  };
  // The set "0125:" puts '0' at 0, '1' at 1, '2' at 2, '5' at 3 and ':' at 4. A character outside
  // the set takes the unknown character's cell, or -1 if that is empty or also outside the set.
  // Empty text gives no cells.
  const Case cases[] = {
      {u"12:05", u"", {1, 2, 4, 0, 3}}, {u"1x2", u":", {1, 4, 2}}, {u"1x2", u"", {1, -1, 2}},
      {u"1x2", u"y", {1, -1, 2}},       {u"", u":", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GraphicLabelCells(c.text, u"0125:", c.unknown), c.cells) << vcl::StringToUtf8(c.text);
  // With an empty set even the unknown 'a' has no cell, so both characters give -1.
  EXPECT_EQ(GraphicLabelCells(u"ab", u"", u"a"), (std::vector<int>{-1, -1}));
}

// A strip of 2 x 2 cells for "0125:", painted from a grid of legend letters.
void PaintStrip(vcl::TBitmap& strip, const std::vector<std::string>& rows) {
  // The bitmap is sized from the first row's length and the row count. 'r' paints red, 'b' blue
  // and any other letter white.
  strip.SetSize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) {
      const char c = rows[y][x];
      const vcl::TColor color = c == 'r' ? vcl::clRed : c == 'b' ? vcl::clBlue : vcl::clWhite;
      strip.Canvas()->SetPixel(static_cast<int>(x), static_cast<int>(y), color);
    }
}

TEST_F(TextDisplaysTest, TwelveOhFiveComesFromAFiveCellStripSpacedAndSized) {
  auto* label = Make<TZKTGraphicLabel>(vcl::Bounds(1, 1, 5, 5));
  vcl::TBitmap strip;
  // The cells of 0, 1, 2, 5 and ":".
  PaintStrip(strip, {"r..bbbrbb.", ".r.brrbrb."});
  label->SetCharSet(u"0125:");
  label->SetCharWidth(2);
  label->SetSpacing(1);
  label->SetPicture(&strip);
  label->SetCaption(u"12:05");
  // Five cells of 2 plus four gaps of 1 make 14 pixels; the height is the strip's 2.
  EXPECT_EQ(label->BoundsRect(), vcl::Bounds(1, 1, 5 * 2 + 4, 2));
  EXPECT_TRUE(MatchesGrid(
      *Capture(*form_), 0, 0,
      {"................", "..b.bb.b..r..rb.", "..b.rr.b...r.br.", "................"}, legend_));
  // The caption is set before the unknown character, so setting the unknown character must repaint
  // the '?' with the cell of '2'.
  label->SetCaption(u"1?");
  label->SetUnknownChar(u"2");
  EXPECT_TRUE(MatchesGrid(*Capture(*form_), 0, 0, {"......", "..b.bb", "..b.rr"}, legend_));
}

TEST_F(TextDisplaysTest, GraphicLabelSurvivesAFormFileRoundTrip) {
  auto* label = Make<TZKTGraphicLabel>(vcl::Bounds(1, 1, 5, 5));
  vcl::TBitmap strip;
  PaintStrip(strip, {"r..bbbrbb.", ".r.brrbrb."});
  label->SetName(u"Digits");
  label->SetCharSet(u"0125:");
  label->SetCharWidth(2);
  label->SetSpacing(1);
  label->SetUnknownChar(u":");
  label->SetPicture(&strip);
  label->SetCaption(u"21");
  const auto loaded = RoundTrip();
  auto* copy = dynamic_cast<TZKTGraphicLabel*>(loaded->FindComponent(u"Digits"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->CharSet(), u"0125:");
  EXPECT_EQ(copy->CharWidth(), 2);
  EXPECT_EQ(copy->Spacing(), 1);
  EXPECT_EQ(copy->UnknownChar(), u":");
  EXPECT_EQ(copy->Caption(), u"21");
  EXPECT_EQ(copy->Picture()->Width(), 10);
  // Two cells of 2 plus one gap give 5. Width 10 shows that the picture itself was streamed.
  EXPECT_EQ(copy->Width(), 5);
}

// ---- The fill label ----

TEST_F(TextDisplaysTest, FillLabelLettersShowTheFillInsideTheirOutlineAndCastAShadow) {
  // The two letters are 2 x 4 blocks, 4 x 4 together. The one-pixel outline makes the bounds 6 x
  // 6, and the stretched "rb" strip fills the left half of the text red and the right half blue.
  auto* label = Make<TZKTLabelFill>(vcl::Bounds(0, 0, 10, 10));
  vcl::TBitmap halves;
  PaintStrip(halves, {"rb"});
  label->FillObject()->SetBitmap(&halves);
  label->FillObject()->SetTileMode(tmStretch);
  label->FillObject()->SetStyle(sfBitmap);
  label->SetOutline(vcl::clBlack);
  label->SetCaption(u"ab");
  EXPECT_EQ(label->BoundsRect(), vcl::Bounds(0, 0, 4 + 2, 4 + 2));
  EXPECT_TRUE(MatchesGrid(
      *Capture(*form_), 0, 0,
      {"######.", "#rrbb#.", "#rrbb#.", "#rrbb#.", "#rrbb#.", "######.", "......."}, legend_));
  // Without a fill the letters take the font's colour; the shadow stands behind them.
  label->FillObject()->SetStyle(sfNone);
  // With no outline the letters start at (1, 1), and the blue shadow, offset by 1, shows only on
  // the right and below them.
  label->SetOutline(vcl::clNone);
  label->SetShadow(vcl::clBlue);
  label->SetShadowOffset(1);
  EXPECT_TRUE(MatchesGrid(
      *Capture(*form_), 0, 0,
      {".......", ".####..", ".####b.", ".####b.", ".####b.", "..bbbb.", "......."}, legend_));
}

TEST_F(TextDisplaysTest, InformationFillAndStaticTextSurviveAFormFileRoundTrip) {
  auto* info = Make<TZKTInformationLabel>(vcl::Bounds(0, 0, 100, 24));
  info->SetName(u"Note");
  info->SetKind(ikError);
  info->SetText(u"Disk full");
  info->SetCloseButton(false);
  info->SetFadeAfter(1500);
  info->SetFadeSteps(4);
  auto* fill = Make<TZKTLabelFill>(vcl::Bounds(0, 30, 10, 10));
  fill->SetName(u"Heading");
  fill->SetCaption(u"ab");
  fill->FillObject()->SetStyle(sfGradient);
  fill->SetOutline(vcl::clNavy);
  fill->SetShadow(vcl::clGray);
  fill->SetShadowOffset(3);
  auto* text = Make<TZKTStaticText>(vcl::Bounds(0, 40, 30, 10));
  text->SetName(u"Office");
  text->SetBorderStyle(sbsSunken);
  text->SetEllipsisPosition(epPathEllipsis);
  text->SetWordWrap(true);
  const auto loaded = RoundTrip();
  auto* info_copy = dynamic_cast<TZKTInformationLabel*>(loaded->FindComponent(u"Note"));
  auto* fill_copy = dynamic_cast<TZKTLabelFill*>(loaded->FindComponent(u"Heading"));
  auto* text_copy = dynamic_cast<TZKTStaticText*>(loaded->FindComponent(u"Office"));
  ASSERT_TRUE(info_copy && fill_copy && text_copy);
  EXPECT_EQ(info_copy->Kind(), ikError);
  EXPECT_EQ(info_copy->Text(), u"Disk full");
  EXPECT_FALSE(info_copy->CloseButton());
  EXPECT_EQ(info_copy->FadeAfter(), 1500);
  EXPECT_EQ(info_copy->FadeSteps(), 4);
  EXPECT_EQ(fill_copy->FillObject()->Style(), sfGradient);
  EXPECT_EQ(fill_copy->Outline(), vcl::clNavy);
  EXPECT_EQ(fill_copy->Shadow(), vcl::clGray);
  EXPECT_EQ(fill_copy->ShadowOffset(), 3);
  EXPECT_EQ(fill_copy->BoundsRect(), fill->BoundsRect());
  EXPECT_EQ(text_copy->BorderStyle(), sbsSunken);
  EXPECT_EQ(text_copy->EllipsisPosition(), epPathEllipsis);
  EXPECT_TRUE(text_copy->WordWrap());
}

// ---- The static text ----

TEST_F(TextDisplaysTest, StaticTextFramesItsCaptionAndItsAcceleratorFocusesTheFocusControl) {
  auto* text = Make<TZKTStaticText>(vcl::Bounds(0, 0, 8, 6));
  text->SetColor(vcl::clWhite);
  text->SetCaption(u"&N");
  text->SetBorderStyle(sbsSingle);
  text->Font()->SetColor(vcl::clBlack);
  const vcl::testing::Legend legend{
      {'.', vcl::clWhite}, {'#', vcl::clBlack}, {'f', vcl::ColorToRGB(vcl::clWindowFrame)}};
  // The single border is drawn in the window-frame colour; the ampersand itself is not drawn, so
  // 'N' is one 2 x 4 block at (2, 1).
  EXPECT_TRUE(MatchesGrid(*Capture(*form_), 0, 0,
                          {"ffffffff", "f.##...f", "f.##...f", "f.##...f", "f.##...f", "ffffffff"},
                          legend));
  auto* edit = new vcl::TEdit(form_);
  edit->SetParent(form_);
  edit->SetBounds(20, 10, 30, 8);
  auto* other = new vcl::TEdit(form_);
  other->SetParent(form_);
  other->SetBounds(20, 30, 30, 8);
  text->SetFocusControl(edit);
  other->SetFocus();
  Pump();
  // Alt held with 'n' triggers the marked 'N', which must focus the linked edit, not the one that
  // has focus.
  Input().KeyDown(vcl::VK_MENU);
  Input().Type('N', u'n');
  Input().KeyUp(vcl::VK_MENU);
  Pump();
  EXPECT_TRUE(edit->Focused());
  // Freeing the focus control must clear the static text's reference to it.
  delete edit;
  EXPECT_EQ(text->FocusControl(), nullptr);
}

TEST(StaticTextFlags, WrappingEllipsesAndAlignmentGiveTheDrawingFlags) {
  TZKTStaticText text(nullptr);
  // Defaults: one line with tabs expanded. Wrapping replaces the single line, and hiding the
  // accelerator adds the no-prefix flag.
  EXPECT_EQ(text.TextFlags(), vcl::DT_SINGLELINE | vcl::DT_EXPANDTABS);
  text.SetWordWrap(true);
  text.SetAlignment(vcl::taCenter);
  text.SetEllipsisPosition(epEndEllipsis);
  text.SetShowAccelChar(false);
  EXPECT_EQ(text.TextFlags(), vcl::DT_WORDBREAK | vcl::DT_CENTER | vcl::DT_END_ELLIPSIS |
                                  vcl::DT_EXPANDTABS | vcl::DT_NOPREFIX);
}

}  // namespace
}  // namespace zkt::testing
