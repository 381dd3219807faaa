// What each point of a framed form answers, and where the frame puts its parts.

#include "platform/ui/frame/system_metrics.h"
#include "platform/ui/frame/tests/frame_test_support.h"

namespace vcl::testing {
namespace {

// A 300 x 200 sizeable form: 4-pixel borders, an 18-pixel caption from (4, 4) to (296, 22),
// close at 278..294, maximise at 260..276 and minimise at 244..260, all from y 6 to 20; the
// icon at (6, 5); the client area from (4, 23).
TEST_F(FrameTest, SizeableFormAnswersEveryPartOfItsFrame) {
  // ExpectHits points are relative to the form's top-left corner.
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  // Edges are checked on both sides. The line under the caption at y 22 still answers caption, and
  // the client starts at y 23. x 278 is close's first column, and x 277 is the gap before
  // maximise. The corner zones reach 20 pixels along an edge but not 30.
  ExpectHits(form, {
                       {"caption", {150, 12}, HTCAPTION},
                       {"line under the caption", {150, 22}, HTCAPTION},
                       {"close", {286, 12}, HTCLOSE},
                       {"close, first column", {278, 6}, HTCLOSE},
                       {"between close and maximise", {277, 12}, HTCAPTION},
                       {"maximise", {268, 12}, HTMAXBUTTON},
                       {"minimise", {250, 12}, HTMINBUTTON},
                       {"icon", {10, 12}, HTSYSMENU},
                       {"left of the icon", {5, 12}, HTCAPTION},
                       {"left border", {1, 100}, HTLEFT},
                       {"right border", {298, 100}, HTRIGHT},
                       {"top border", {150, 1}, HTTOP},
                       {"bottom border", {150, 198}, HTBOTTOM},
                       {"top-left corner", {1, 1}, HTTOPLEFT},
                       {"top border near the left", {20, 0}, HTTOPLEFT},
                       {"left border near the top", {0, 20}, HTTOPLEFT},
                       {"top-right corner", {298, 1}, HTTOPRIGHT},
                       {"bottom-left corner", {1, 198}, HTBOTTOMLEFT},
                       {"bottom-right corner", {299, 199}, HTBOTTOMRIGHT},
                       {"bottom border past the corner", {30, 199}, HTBOTTOM},
                       {"client", {150, 100}, HTCLIENT},
                       {"client top-left", {4, 23}, HTCLIENT},
                   });
  // HitAt takes a screen point; x = Left + 300 is the first column past the form, whose columns
  // run 0 to 299.
  EXPECT_EQ(HitAt({form->Left() + 300, form->Top() + 100}), HTNOWHERE) << "beside the form";
}

// A dialog frame is 3 pixels wide and never sizes; it has no icon, and help sits left of close.
TEST_F(FrameTest, DialogFormAnswersBordersWithoutSizing) {
  // The 3-pixel frame moves close to 287 and the client to (3, 22); a border that cannot size
  // answers HTBORDER, even in a corner.
  TForm* form = ShowFramedForm(bsDialog, Bounds(100, 100, 300, 200), {biSystemMenu, biHelp});
  ExpectHits(form, {
                       {"caption", {150, 12}, HTCAPTION},
                       {"where an icon would be", {10, 12}, HTCAPTION},
                       {"close", {287, 12}, HTCLOSE},
                       {"help", {269, 12}, HTHELP},
                       {"left of help", {255, 12}, HTCAPTION},
                       {"left border", {1, 100}, HTBORDER},
                       {"top-left corner", {0, 0}, HTBORDER},
                       {"bottom-right corner", {299, 199}, HTBORDER},
                       {"client top-left", {3, 22}, HTCLIENT},
                   });
}

struct StyleCase {
  TFormBorderStyle Style;
  TRect Insets;  // left, top, right, bottom
  // Buttons are listed right to left, so back() is the leftmost button.
  std::vector<LRESULT> Buttons;
  bool Icon;
};

TEST_F(FrameTest, EachBorderStyleHasItsInsetsButtonsAndIcon) {
  const std::vector<StyleCase> cases = {
      {bsNone, {0, 0, 0, 0}, {}, false},
      {bsSingle, {3, 22, 3, 3}, {HTCLOSE, HTMAXBUTTON, HTMINBUTTON}, true},
      {bsSizeable, {4, 23, 4, 4}, {HTCLOSE, HTMAXBUTTON, HTMINBUTTON}, true},
      {bsDialog, {3, 22, 3, 3}, {HTCLOSE}, false},
      {bsToolWindow, {3, 19, 3, 3}, {HTCLOSE}, false},
      {bsSizeToolWin, {4, 20, 4, 4}, {HTCLOSE}, false},
  };
  for (const StyleCase& c : cases) {
    TForm* form = ShowFramedForm(c.Style, Bounds(50, 50, 300, 200));
    const HWND h = form->Handle();
    const TWindow& window = *session_.Windows().Find(h);
    EXPECT_EQ(window.Insets(), c.Insets) << c.Style;
    // A sizeable form, for example, gets a client width of 300 - 4 - 4 = 292.
    EXPECT_EQ(form->ClientWidth(), 300 - c.Insets.Left - c.Insets.Right) << c.Style;
    for (LRESULT hit : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON, HTHELP}) {
      const bool wanted = std::find(c.Buttons.begin(), c.Buttons.end(), hit) != c.Buttons.end();
      // A button the style lacks answers an empty rectangle.
      EXPECT_EQ(!CaptionButtonRect(h, hit).IsEmpty(), wanted) << c.Style << " button " << hit;
    }
    const TRect free = FreeCaptionRect(h);
    if (c.Style == bsNone) {
      EXPECT_TRUE(free.IsEmpty());
      continue;
    }
    // The free area starts after the icon (or near the caption's left end) and stops short
    // of the leftmost button.
    EXPECT_EQ(free.Left, c.Icon ? c.Insets.Left + 2 + 16 + 3 : c.Insets.Left + 2) << c.Style;
    // With the sizeable form's minimise button at 244, the free area ends at 241.
    EXPECT_EQ(free.Right, CaptionButtonRect(h, c.Buttons.back()).Left - 3) << c.Style;
    // The top equals the side inset, and the bottom stops above the line under the caption: 4 to
    // 22 for a sizeable form.
    EXPECT_EQ(free.Top, c.Insets.Left) << c.Style;
    EXPECT_EQ(free.Bottom, c.Insets.Top - 1) << c.Style;
    // Each form is hidden before the next case shows its own.
    form->Hide();
  }
}

TEST_F(FrameTest, ToolWindowButtonsAreSmall) {
  TForm* form = ShowFramedForm(bsToolWindow, Bounds(50, 50, 200, 100));
  const TRect close = CaptionButtonRect(form->Handle(), HTCLOSE);
  // A 13 x 11 close button, 2 pixels inside the 3-pixel frame: Rect(182, 5, 195, 16) on a form 200
  // wide.
  EXPECT_EQ(close, Rect(200 - 3 - 2 - 13, 3 + 2, 200 - 3 - 2, 3 + 2 + 11));
}

TEST_F(FrameTest, ScreenMetricsFollowTheDisplay) {
  // The fixture's display is one 1280 x 1024 monitor.
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024);
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
  // An index known to neither the table nor the display answers 0.
  EXPECT_EQ(GetSystemMetrics(9999), 0);
}

}  // namespace
}  // namespace vcl::testing
