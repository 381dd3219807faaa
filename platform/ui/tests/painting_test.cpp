// The paint cycle: coalesced invalidation, clipping of children, composition on the screen.

#include "platform/graphics/bitmap.h"
#include "platform/graphics/pixel.h"
#include "platform/ui/tests/ui_test_support.h"

namespace vcl::testing {
namespace {

using PaintingTest = UiTest;

// The pixels of area as characters: each colour of the legend by its letter, '?' otherwise.
std::vector<std::string> Grid(const TBitmap& bitmap, const TRect& area,
                              const std::vector<std::pair<char, TColor>>& legend) {
  // Each row runs from area.Left up to but not including Right, so Rect takes (left, top, right,
  // bottom) edges, whereas Bounds takes a size. If two legend entries share a colour, the later
  // letter wins.
  std::vector<std::string> rows;
  for (int y = area.Top; y < area.Bottom; ++y) {
    std::string row;
    for (int x = area.Left; x < area.Right; ++x) {
      const TColor c = PixelToRGB(bitmap.ScanLine(y)[x]);
      char ch = '?';
      for (const auto& [letter, color] : legend)
        if (color == c) ch = letter;
      row += ch;
    }
    rows.push_back(row);
  }
  return rows;
}

TEST_F(PaintingTest, TenInvalidationsBeforeTheQueueDrainsGiveOnePaint) {
  TForm* form = ShowForm(Bounds(0, 0, 200, 100));
  auto* panel = new TTestPanel(form, form, Bounds(10, 10, 50, 50));
  auto* graphic = new TTestGraphic(form, form, Bounds(100, 10, 20, 20));
  Pump();
  const int panelPaints = panel->Paints, graphicPaints = graphic->Paints;
  for (int i = 0; i < 10; ++i) {
    panel->Invalidate();
    graphic->Invalidate();
    // The posted messages give the queue something to drain besides the paint requests.
    session_.Windows().PostMessage(form->Handle(), WM_NULL);
  }
  // Invalidate only marks areas as needing paint; nothing is painted until messages are pumped.
  EXPECT_EQ(panel->Paints, panelPaints);
  Pump();
  EXPECT_EQ(panel->Paints, panelPaints + 1);
  EXPECT_EQ(graphic->Paints, graphicPaints + 1);
  // A second pump paints nothing, because the first one already cleared the invalid areas.
  Pump();
  EXPECT_EQ(panel->Paints, panelPaints + 1);
}

TEST_F(PaintingTest, RepaintPaintsBeforeItReturns) {
  TForm* form = ShowForm(Bounds(0, 0, 200, 100));
  auto* panel = new TTestPanel(form, form, Bounds(10, 10, 50, 50));
  auto* graphic = new TTestGraphic(form, form, Bounds(100, 10, 20, 20));
  Pump();
  const int panelPaints = panel->Paints, graphicPaints = graphic->Paints;
  panel->Repaint();
  graphic->Repaint();
  // These counts are checked without any pump, which shows Repaint painted synchronously.
  EXPECT_EQ(panel->Paints, panelPaints + 1);
  EXPECT_EQ(graphic->Paints, graphicPaints + 1);
}

TEST_F(PaintingTest, HiddenWindowsDoNotPaint) {
  TForm* form = ShowForm(Bounds(0, 0, 200, 100));
  auto* panel = new TTestPanel(form, form, Bounds(10, 10, 50, 50));
  Pump();
  panel->Hide();
  const int paints = panel->Paints;
  panel->Invalidate();
  Pump();
  // The invalidation made while hidden is not painted, even after pumping.
  EXPECT_EQ(panel->Paints, paints);
  panel->Show();
  Pump();
  // Showing the panel again brings exactly one paint.
  EXPECT_EQ(panel->Paints, paints + 1);
}

TEST_F(PaintingTest, GraphicChildrenNeverPaintOutsideTheirBounds) {
  TForm* form = ShowForm(Bounds(0, 0, 10, 6));
  form->SetColor(clWhite);
  auto* graphic = new TTestGraphic(form, form, Bounds(1, 1, 5, 3));
  graphic->Fill = clRed;
  auto* small = new TTestGraphic(form, form, Bounds(7, 1, 1, 1));
  small->Fill = clLime;
  auto* panel = new TTestPanel(form, form, Bounds(4, 2, 4, 3));
  panel->SetColor(clBlue);
  // The red graphic covers columns 1..5 and rows 1..3. The blue panel covers columns 4..7 and rows
  // 2..4 and, being a window, clips the red where they overlap. The lime pixel sits at (7, 1).
  Pump();
  const auto picture = session_.Backend().CaptureWindow(form->Handle());
  const std::vector<std::string> expected = {
      "..........",  //
      ".#####.g..",  //
      ".###BBBB..",  //
      ".###BBBB..",  //
      "....BBBB..",  //
      "..........",  //
  };
  EXPECT_EQ(Grid(*picture, Rect(0, 0, 10, 6),
                 {{'.', clWhite}, {'#', clRed}, {'g', clLime}, {'B', clBlue}}),
            expected);
}

TEST_F(PaintingTest, TheScreenShowsTheFormsInZOrderOverTheDesktop) {
  TForm* back = ShowForm(Bounds(1, 1, 5, 3));
  back->SetColor(clLime);
  // The front form, shown last, covers columns 4..9 and rows 2..5 and hides the back form's lower
  // right corner.
  TForm* front = ShowForm(Bounds(4, 2, 6, 4));
  front->SetColor(clBlue);
  Pump();
  const auto screen = session_.Backend().CaptureScreen();
  const std::vector<std::string> expected = {
      "...........",  //
      ".ggggg.....",  //
      ".gggBBBBBB.",  //
      ".gggBBBBBB.",  //
      "....BBBBBB.",  //
      "....BBBBBB.",  //
      "...........",  //
  };
  EXPECT_EQ(Grid(*screen, Rect(0, 0, 11, 7),
                 {{'.', session_.Backend().DesktopColor()}, {'g', clLime}, {'B', clBlue}}),
            expected);
  back->BringToFront();
  Pump();
  // Rect(4, 2, 6, 3) holds the two pixels at (4, 2) and (5, 2). Once back is in front, they show
  // lime again.
  EXPECT_EQ(Grid(*session_.Backend().CaptureScreen(), Rect(4, 2, 6, 3), {{'g', clLime}}),
            (std::vector<std::string>{"gg"}));
}

// A panel with the plain one-pixel border style.
class TBorderedPanel : public TTestPanel {
 public:
  using TTestPanel::TTestPanel;

 protected:
  void CreateParams(TCreateParams& params) override {
    TTestPanel::CreateParams(params);
    // WS_BORDER asks for a one-pixel black frame drawn around the panel's client area.
    params.Style |= WS_BORDER;
  }
};

TEST_F(PaintingTest, ChildWindowsWithABorderPaintItAroundASmallerClientArea) {
  TForm* form = ShowForm(Bounds(0, 0, 8, 6));
  form->SetColor(clWhite);
  // Placed after construction, so that its window is made with its own CreateParams.
  auto* panel = new TBorderedPanel(form, nullptr, Bounds(1, 1, 6, 4));
  panel->SetParent(form);
  panel->SetColor(clBlue);
  auto* graphic = new TTestGraphic(form, panel, Bounds(3, 0, 5, 5));
  // The graphic starts at client x = 3 in a client area 4 wide, so only one column of it shows:
  // form column 5, rows 2..3.
  graphic->Fill = clRed;
  Pump();
  // The border takes one pixel from each side of the 6x4 panel, leaving a 4x2 client area. Its
  // origin is then the panel's (1, 1) plus one, giving (2, 2).
  EXPECT_EQ(panel->ClientRect(), Rect(0, 0, 4, 2));
  EXPECT_EQ(panel->ClientOrigin(), (TPoint{2, 2}));
  const std::vector<std::string> expected = {
      "........",  //
      ".kkkkkk.",  //
      ".kBBB#k.",  //
      ".kBBB#k.",  //
      ".kkkkkk.",  //
      "........",  //
  };
  EXPECT_EQ(Grid(*session_.Backend().CaptureWindow(form->Handle()), Rect(0, 0, 8, 6),
                 {{'.', clWhite}, {'k', clBlack}, {'B', clBlue}, {'#', clRed}}),
            expected);
}

// A child hidden inside a window leaves that window's frame alone; one that covered a sibling's
// border uncovers it, and the border is painted again.
TEST_F(PaintingTest, OnlyAnAreaReachingIntoAFrameRepaintsIt) {
  TForm* form = ShowForm(Bounds(0, 0, 200, 100));
  form->SetColor(clWhite);
  auto* outer = new TBorderedPanel(form, nullptr, Bounds(0, 0, 100, 60));
  outer->SetParent(form);
  auto* inner = new TTestPanel(form, outer, Bounds(10, 10, 20, 20));
  auto* boxed = new TBorderedPanel(form, nullptr, Bounds(120, 10, 40, 40));
  boxed->SetParent(form);
  auto* cover = new TTestPanel(form, form, Bounds(150, 20, 30, 10));
  Pump();
  // FrameNeeded is read from the window system's own record of the window, so it reflects what
  // pending painting will redraw.
  auto frameNeeded = [this](TWinControl& control) {
    return session_.Windows().Find(control.Handle())->FrameNeeded();
  };
  // Inner lies wholly inside outer's client area, so hiding it must not mark outer's frame.
  inner->SetVisible(false);
  EXPECT_FALSE(frameNeeded(*outer));
  EXPECT_FALSE(frameNeeded(*boxed));
  // Cover spans x 150..179 and so covered boxed's right border at x = 159. Hiding it uncovers that
  // border column.
  cover->SetVisible(false);
  EXPECT_TRUE(frameNeeded(*boxed));
  EXPECT_FALSE(frameNeeded(*outer));
  Pump();
  // The three pixels at y = 22 are x 158, 159 and 160. Only x = 159, boxed's right border, is
  // black after the repaint.
  EXPECT_EQ(Grid(*session_.Backend().CaptureWindow(form->Handle()), Rect(158, 22, 161, 23),
                 {{'.', clWhite}, {'k', clBlack}}),
            std::vector<std::string>{".k."});
}

// The parent's erase and content reach a child that shows the parent's background as
// messages, so a hook on the parent (a form background) paints under the child too.
TEST_F(PaintingTest, ParentBackgroundGoesThroughTheParentsHooks) {
  TForm* form = ShowForm(Bounds(0, 0, 40, 20));
  form->AddWindowHook([form](TMessage& m, const TWndMethod& next) {
    // The hook passes on any message that is not an erase with a canvas in WParam.
    if (m.Msg != WM_ERASEBKGND || !m.WParam) return next(m);
    TCanvas& canvas = *reinterpret_cast<TCanvas*>(m.WParam);
    canvas.Brush()->SetColor(clRed);
    canvas.FillRect(Rect(0, 0, form->ClientWidth(), form->ClientHeight()));
    m.Result = 1;
  });
  auto* child = new TTestPanel(form, form, Bounds(4, 4, 6, 4));
  child->SetParentBackground(true);
  form->Invalidate();
  Pump();
  // The rectangle reaches one pixel beyond the child on every side, so red must show both around
  // the child and under it.
  EXPECT_EQ(Grid(*session_.Backend().CaptureScreen(), Rect(3, 3, 11, 9), {{'r', clRed}}),
            std::vector<std::string>(6, "rrrrrrrr"));
}

}  // namespace
}  // namespace vcl::testing
