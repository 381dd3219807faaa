// What the frame paints, what a hook on WM_NCPAINT paints over it, and the menu bar band.

#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/frame/menu_bar_area.h"
#include "platform/ui/frame/tests/frame_test_support.h"

namespace vcl::testing {
namespace {

// The top-left corner of an active sizeable form: the raised edge (light, then white), the
// face-coloured rest of the border, then the caption, which starts in the active caption
// colour. Its bottom-right corner: the dark edge outside the shadow.
TEST_F(FrameTest, ASizeableFrameHasRaisedBordersAroundTheCaption) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  // CaptureWindow gives the window's pixels with (0, 0) at its top-left corner, the same
  // coordinates that MatchesGrid reads.
  const auto picture = session_.Backend().CaptureWindow(form->Handle());
  // Each letter in the grids stands for the system colour mapped to it here.
  const Legend legend = {{'F', ColorToRGB(clBtnFace)},
                         {'W', ColorToRGB(clBtnHighlight)},
                         {'S', ColorToRGB(clBtnShadow)},
                         {'D', ColorToRGB(cl3DDkShadow)},
                         {'C', ColorToRGB(clActiveCaption)}};
  // The grid has six rows starting at (0, 0). Row 0 is face colour, row 1 and column 1 are the
  // white edge, and the caption colour starts at column 4, row 4.
  EXPECT_TRUE(MatchesGrid(*picture, 0, 0,
                          {
                              "FFFFFF",
                              "FWWWWW",
                              "FWFFFF",
                              "FWFFFF",
                              "FWFFCC",
                              "FWFFCC",
                          },
                          legend));
  // (295, 195) covers the last five columns and rows of the 300 x 200 window. The outermost column
  // and row are the dark edge, with the shadow one inside it.
  EXPECT_TRUE(MatchesGrid(*picture, 295, 195,
                          {
                              "FFFSD",
                              "FFFSD",
                              "FFFSD",
                              "SSSSD",
                              "DDDDD",
                          },
                          legend));
}

TEST_F(FrameTest, AnInactiveCaptionTakesTheInactiveColour) {
  TForm* back = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  // Showing a second form makes that form active and leaves back inactive.
  ShowFramedForm(bsSizeable, Bounds(500, 100, 300, 200));
  const auto picture = session_.Backend().CaptureWindow(back->Handle());
  // (4, 10) lies in the caption, whose first column is 4 according to the grid above.
  EXPECT_EQ(PixelToRGB(picture->ScanLine(10)[4]), ColorToRGB(clInactiveCaption));
}

TEST_F(FrameTest, AHookOnNcPaintPaintsOverTheCaptionWithTheFrameUnderneath) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  const HWND h = form->Handle();
  const TRect free = FreeCaptionRect(h);
  int paints = 0;
  form->AddWindowHook([&](TMessage& m, const TWndMethod& next) {
    // next runs first, so the frame is painted before the hook paints over it.
    next(m);
    // WParam carries the frame's canvas; a zero WParam leaves nothing to paint on and is skipped.
    if (m.Msg != WM_NCPAINT || !m.WParam) return;
    ++paints;
    TCanvas& canvas = *reinterpret_cast<TCanvas*>(m.WParam);
    canvas.Brush()->SetColor(clRed);
    canvas.FillRect(free);
  });
  // Activation repaints the frame, which sends WM_NCPAINT through the hook.
  session_.Windows().SendMessage(h, WM_NCACTIVATE, 1);
  Pump();
  ASSERT_GE(paints, 1);
  const auto picture = session_.Backend().CaptureWindow(h);
  auto at = [&](int x, int y) { return PixelToRGB(picture->ScanLine(y)[x]); };
  EXPECT_EQ(at(free.Left, free.Top), clRed);
  EXPECT_EQ(at(free.Right - 1, free.Bottom - 1), clRed);
  EXPECT_EQ(at(4, 10), ColorToRGB(clActiveCaption)) << "caption left of the hook's area";
  EXPECT_EQ(at(1, 100), ColorToRGB(clBtnHighlight)) << "border";
  // Five pixels right of the free rectangle lie in the caption buttons, which the hook must leave
  // untouched.
  EXPECT_NE(at(free.Right + 5, 12), clRed) << "caption buttons";
  EXPECT_EQ(at(150, 100), ColorToRGB(clBtnFace)) << "client";
}

TEST_F(FrameTest, ANewCaptionTextRepaintsTheFrame) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  int framePaints = 0;
  form->AddWindowHook([&framePaints](TMessage& m, const TWndMethod& next) {
    if (m.Msg == WM_NCPAINT) ++framePaints;
    next(m);
  });
  const TRect free = FreeCaptionRect(form->Handle());
  auto captionPixels = [&] {
    const auto picture = session_.Backend().CaptureWindow(form->Handle());
    std::vector<TPixel> pixels;
    for (int x = free.Left; x < free.Right; ++x) pixels.push_back(picture->ScanLine(12)[x]);
    return pixels;
  };
  const std::vector<TPixel> before = captionPixels();
  // A longer title has to change the pixels along row 12 of the free caption, with exactly one
  // frame paint.
  form->SetCaption(u"Another title, quite a bit longer");
  Pump();
  EXPECT_EQ(framePaints, 1);
  EXPECT_NE(captionPixels(), before);
}

// A band that records what the frame asks of it.
class TStubMenuBar final : public TMenuBarArea {
 public:
  void OpenFromKeyboard() override {}
  // Height records the width the frame offers and asks for a 20-row band. The recording members
  // are mutable because Height and Paint are const.
  int Height(int width) const override {
    lastWidth = width;
    return 20;
  }
  void Paint(TCanvas& canvas, const TRect& band, bool active) const override {
    paintedBand = band;
    paintedActive = active;
    canvas.Brush()->SetColor(clLime);
    // Lime marks the band so it can be found in the captured picture.
    canvas.FillRect(band);
  }
  // The points recorded here are the ones the frame passes on, which the test expects relative to
  // the band.
  void MouseDown(TPoint p) override { presses.push_back(p); }
  void MouseMove(TPoint p) override { moves.push_back(p); }

  mutable int lastWidth = 0;
  mutable TRect paintedBand;
  mutable bool paintedActive = false;
  std::vector<TPoint> presses;
  std::vector<TPoint> moves;
};

TEST_F(FrameTest, TheMenuBarBandLiesUnderTheCaptionAndTakesItsInput) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  const HWND h = form->Handle();
  const int clientHeight = form->ClientHeight();
  TStubMenuBar bar;
  SetWindowMenuBar(h, &bar);
  Pump();
  EXPECT_EQ(WindowMenuBar(h), &bar);
  // 292 is the 300-wide form minus 4 border columns on each side, matching the band's Left of 4
  // and Right of 296.
  EXPECT_EQ(bar.lastWidth, 292);
  EXPECT_EQ(form->ClientHeight(), clientHeight - 20);
  // The top inset grows from 23 to 43 by the band's 20 rows.
  EXPECT_EQ(session_.Windows().Find(h)->Insets().Top, 23 + 20);
  EXPECT_EQ(bar.paintedBand, Rect(4, 23, 296, 43));
  EXPECT_TRUE(bar.paintedActive);
  EXPECT_EQ(PixelToRGB(session_.Backend().CaptureWindow(h)->ScanLine(30)[50]), clLime);

  // Screen (150, 130) is window (50, 30), which lies inside the band spanning 4..296 by 23..43.
  EXPECT_EQ(HitAt({100 + 50, 100 + 30}), HTMENU);
  Input().MouseMove(100 + 50, 100 + 30);
  Input().Click(100 + 60, 100 + 25);
  Pump();
  // Points reach the band relative to its top-left corner. Window (50, 30) minus (4, 23) gives
  // (46, 7), and the press at (60, 25) becomes (56, 2).
  EXPECT_EQ(bar.moves.front(), (TPoint{46, 7}));
  EXPECT_EQ(bar.presses, (std::vector<TPoint>{{56, 2}}));

  // Clearing the bar gives its 20 rows back to the client.
  SetWindowMenuBar(h, nullptr);
  Pump();
  EXPECT_EQ(form->ClientHeight(), clientHeight);
  EXPECT_EQ(HitAt({100 + 50, 100 + 30}), HTCLIENT);
}

TEST_F(FrameTest, TheMenuBarIsForgottenWithItsWindow) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  const HWND h = form->Handle();
  TStubMenuBar bar;
  SetWindowMenuBar(h, &bar);
  // Destroying the window delivers WM_NCDESTROY, which the frame data's wrapped procedure uses to
  // erase the entry, so the bar is no longer reported.
  session_.Windows().DestroyWindow(h);
  EXPECT_EQ(WindowMenuBar(h), nullptr);
}

}  // namespace
}  // namespace vcl::testing
