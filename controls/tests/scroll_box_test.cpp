// The bevelled scroll box: its frame in the non-client band, the themed ring, transparency
// through the box and its children, and the refresh rhythm while a transparent box scrolls.

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_messages.h"
#include "controls/zkt_scroll_box.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/tests/pixel_grid.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt::testing {
namespace {

using vcl::testing::Legend;
using vcl::testing::MatchesGrid;

// Fixture that gives every test a shown 300 by 200 form painted black; the boxes, children and
// backgrounds the tests create are owned by that form.
class ScrollBoxTest : public ControlsTest {
 protected:
  void SetUp() override {
    form_ = ShowForm(vcl::Rect(0, 0, 300, 200));
    form_->SetColor(vcl::clBlack);
  }
  // The box is owned by and parented to form_. Lime fills its client area, so a lime pixel in a
  // capture marks the client and any other colour marks the frame. Pump runs before returning so
  // that sizes and paint are settled when the caller reads them.
  TZKTScrollBox* MakeBox(const vcl::TRect& bounds) {
    auto* box = new TZKTScrollBox(form_);
    box->SetParent(form_);
    box->SetBoundsRect(bounds);
    box->SetColor(vcl::clLime);
    Pump();
    return box;
  }
  // Reads one pixel through the row pointer from ScanLine(y). There is no bounds check, so x and y
  // must lie inside the captured bitmap.
  vcl::TColor At(const vcl::TBitmap& shot, int x, int y) {
    return vcl::PixelToRGB(shot.ScanLine(y)[x]);
  }
  // Counts ZKTM_PARENTSCROLLED at a child.
  int* CountParentScrolled(vcl::TControl* child) {
    // The count lives in the fixture's parentScrolled_, so tests reset it by assigning that field.
    // Every hooked child adds to the same counter. The hook always calls next, so the child still
    // handles each message.
    auto* count = &parentScrolled_;
    child->AddWindowHook([count](vcl::TMessage& m, const vcl::TWndMethod& next) {
      if (m.Msg == ZKTM_PARENTSCROLLED) ++*count;
      next(m);
    });
    return count;
  }

  vcl::TForm* form_ = nullptr;
  // Shared target of every CountParentScrolled hook; it starts at 0 in each test.
  int parentScrolled_ = 0;
};

// The box is 100 by 60, and the two lowered bevels take two pixels on each side: 100 - 4 = 96 and
// 60 - 4 = 56. Lowered puts the shadow colour top and left and the light colour bottom and right.
// The client therefore spans pixels 2..97 across and 2..57 down, which is what the grids at (0, 0)
// and (96, 56) check.
TEST_F(ScrollBoxTest, LoweredCustomBevelOfExtentTwoFramesTheClientArea) {
  TZKTScrollBox* box = MakeBox(vcl::Rect(10, 10, 110, 70));
  TZKTBevel* bevel = box->Bevel();
  bevel->SetMode(bmCustom);
  bevel->SetStyleOuter(bvLowered);
  bevel->SetStyleInner(bvLowered);
  bevel->SetShadowColor(vcl::clBlue);
  bevel->SetLightColor(vcl::clWhite);
  Pump();
  EXPECT_EQ(box->ClientWidth(), 96);
  EXPECT_EQ(box->ClientHeight(), 56);
  const auto shot = Capture(*box);
  const Legend legend{{'S', vcl::clBlue}, {'L', vcl::clWhite}, {'G', vcl::clLime}};
  EXPECT_TRUE(MatchesGrid(*shot, 0, 0, {"SSSSS", "SSSSS", "SSGGG", "SSGGG"}, legend));
  EXPECT_TRUE(MatchesGrid(*shot, 96, 56, {"GGLL", "GGLL", "LLLL", "LLLL"}, legend));

  // A bevel wider than the box leaves no client area, never a negative one.
  bevel->SetWidthOuter(40);
  // The box is now 50 by 20, and the outer bevel alone is 40 on each side, so the inner size would
  // be negative; both client sizes clamp to zero instead.
  box->SetBounds(10, 10, 60, 30);
  Pump();
  EXPECT_EQ(box->ClientWidth(), 0);
  EXPECT_EQ(box->ClientHeight(), 0);
}

// The box is 50 by 30, so (49, 29) is its bottom-right pixel. The classic edge is two pixels per
// side (50 - 4 = 46). With themes on, the ring is one pixel per side (48), and (1, 1) is already
// client.
TEST_F(ScrollBoxTest, WindowsModeIsTheSunkenClientEdgeOrTheThemedRingInItsStates) {
  TZKTScrollBox* box = MakeBox(vcl::Rect(10, 10, 60, 40));
  EXPECT_EQ(box->ClientWidth(), 46);
  auto shot = Capture(*box);
  EXPECT_EQ(At(*shot, 0, 0), vcl::ColorToRGB(vcl::clBtnShadow));
  EXPECT_EQ(At(*shot, 1, 1), vcl::ColorToRGB(vcl::cl3DDkShadow));
  EXPECT_EQ(At(*shot, 49, 29), vcl::ColorToRGB(vcl::clBtnHighlight));
  EXPECT_EQ(At(*shot, 2, 2), vcl::clLime);

  // Theme services are global state; the test turns them off again at its end so later tests draw
  // the classic edge.
  vcl::ThemeServices().SetEnabled(true);
  Pump();
  EXPECT_EQ(box->ClientWidth(), 48);
  shot = Capture(*box);
  EXPECT_EQ(At(*shot, 0, 0), vcl::RGB(128, 136, 144));
  EXPECT_EQ(At(*shot, 49, 29), vcl::RGB(128, 136, 144));
  EXPECT_EQ(At(*shot, 1, 1), vcl::clLime);
  // TabStop is set before SetFocus so that the box can take the focus, which gives the ring its
  // focused colour.
  box->SetTabStop(true);
  box->SetFocus();
  shot = Capture(*box);
  EXPECT_EQ(At(*shot, 0, 0), vcl::RGB(46, 139, 87));
  box->SetEnabled(false);
  shot = Capture(*box);
  EXPECT_EQ(At(*shot, 0, 0), vcl::RGB(196, 200, 204));
  // Without a theme mode the box is the classic edge again.
  box->SetThemeMode(ttmNone);
  Pump();
  EXPECT_EQ(box->ClientWidth(), 46);
  vcl::ThemeServices().SetEnabled(false);
}

// The box sits at (10, 20) on the form, so box pixel (x, y) must show the form background at (x +
// 10, y + 20). The child lies at (5, 6) in a client that starts at 2, and a point three pixels
// into it is box (10, 11), which is form (20, 31). The background shows there because the child is
// transparent as well.
TEST_F(ScrollBoxTest, TransparentBoxShowsTheFormBackgroundBehindAndThroughItsChildren) {
  new TTestBackground(form_, 300, 200);
  TZKTScrollBox* box = MakeBox(vcl::Rect(10, 20, 110, 80));
  box->SetTransparent(true);
  auto* child = new TZKTSimplePanel(form_);
  child->SetParent(box);
  child->SetBounds(5, 6, 30, 20);
  child->SetTransparent(true);
  child->Bevel()->SetMode(bmCustom);
  Pump();
  const auto shot = Capture(*box);
  // The client starts inside the 2-pixel client edge.
  EXPECT_EQ(At(*shot, 2, 2), TTestBackground::Expected(12, 22));
  EXPECT_EQ(At(*shot, 50, 50), TTestBackground::Expected(60, 70));
  EXPECT_EQ(At(*shot, 2 + 5 + 3, 2 + 6 + 3), TTestBackground::Expected(20, 31));
}

// No TTestBackground is on the form here, so the transparent box paints its own lime colour at a
// client point.
TEST_F(ScrollBoxTest, TransparentBoxWithoutABackgroundActsOpaque) {
  TZKTScrollBox* box = MakeBox(vcl::Rect(10, 20, 110, 80));
  box->SetTransparent(true);
  const auto shot = Capture(*box);
  EXPECT_EQ(At(*shot, 10, 10), vcl::clLime);
}

// The 400 by 400 child makes both bars scrollable in the 96 by 56 client. With a delta of 3, seven
// line messages refresh on the 3rd and 6th, giving 2, and SB_ENDSCROLL adds the final refresh,
// giving 3.
TEST_F(ScrollBoxTest, UpdateDeltaRefreshesEveryNthMessageAndAtTheEndBothWays) {
  new TTestBackground(form_, 300, 200);
  TZKTScrollBox* box = MakeBox(vcl::Rect(10, 20, 110, 80));
  box->SetTransparent(true);
  box->SetUpdateDelta(3);
  auto* child = new TZKTSimplePanel(form_);
  child->SetParent(box);
  child->SetBounds(0, 0, 400, 400);
  CountParentScrolled(child);
  int scrolls = 0;
  box->OnScroll = [&](vcl::TObject*) { ++scrolls; };
  Pump();
  // The horizontal pass expects the same counts as the vertical one, so the vertical pass must
  // leave no partial count that would shift its refreshes.
  for (vcl::UINT msg : {vcl::WM_VSCROLL, vcl::WM_HSCROLL}) {
    parentScrolled_ = 0;
    scrolls = 0;
    for (int i = 0; i < 7; ++i) box->Perform(msg, vcl::SB_LINEDOWN);
    EXPECT_EQ(parentScrolled_, 2);
    box->Perform(msg, vcl::SB_ENDSCROLL);
    EXPECT_EQ(parentScrolled_, 3);
    // Every message that moved a bar is reported, also those that skipped the refresh.
    EXPECT_EQ(scrolls, 7);
  }
  // Without instant updates only the end refreshes; a delta of 0 refreshes every time.
  box->SetInstantUpdate(false);
  parentScrolled_ = 0;
  // The box is scrolled down at this point, so these line-up messages still move the bar.
  for (int i = 0; i < 4; ++i) box->Perform(vcl::WM_VSCROLL, vcl::SB_LINEUP);
  box->Perform(vcl::WM_VSCROLL, vcl::SB_ENDSCROLL);
  EXPECT_EQ(parentScrolled_, 1);
  box->SetInstantUpdate(true);
  box->SetUpdateDelta(0);
  parentScrolled_ = 0;
  for (int i = 0; i < 4; ++i) box->Perform(vcl::WM_VSCROLL, vcl::SB_LINEDOWN);
  EXPECT_EQ(parentScrolled_, 4);
}

// The box is opaque, so no ZKTM_PARENTSCROLLED is sent. The single line step still moves the child
// up by 8 pixels within the client.
TEST_F(ScrollBoxTest, OpaqueBoxScrollsWithoutTellingItsChildren) {
  TZKTScrollBox* box = MakeBox(vcl::Rect(10, 20, 110, 80));
  auto* child = new TZKTSimplePanel(form_);
  child->SetParent(box);
  child->SetBounds(0, 0, 400, 400);
  CountParentScrolled(child);
  Pump();
  box->Perform(vcl::WM_VSCROLL, vcl::SB_LINEDOWN);
  box->Perform(vcl::WM_VSCROLL, vcl::SB_ENDSCROLL);
  EXPECT_EQ(parentScrolled_, 0);
  EXPECT_EQ(child->Top(), -8);
}

// The client is about 56 high, so near (0..40) is in view and far (200..240) is not. After
// SB_BOTTOM the view holds far, near has scrolled out, and the handles follow.
TEST_F(ScrollBoxTest, SaveResourcesKeepsWindowsOnlyForVisibleChildren) {
  TZKTScrollBox* box = MakeBox(vcl::Rect(10, 20, 110, 80));
  auto* near = new TCountingPanel(form_, box, vcl::Rect(0, 0, 40, 40));
  auto* far = new TCountingPanel(form_, box, vcl::Rect(0, 200, 40, 240));
  Pump();
  box->SetSaveResources(true);
  EXPECT_TRUE(near->HandleAllocated());
  EXPECT_FALSE(far->HandleAllocated());
  box->Perform(vcl::WM_VSCROLL, vcl::SB_BOTTOM);
  box->Perform(vcl::WM_VSCROLL, vcl::SB_ENDSCROLL);
  EXPECT_FALSE(near->HandleAllocated());
  EXPECT_TRUE(far->HandleAllocated());
}

// CtlXP = True reads as ttmPlatform and False as ttmNone. The box has no owner and lives on the
// stack.
TEST_F(ScrollBoxTest, OlderCtlXPIsReadAsTheThemeModeAndNeverWritten) {
  for (const auto& [text, mode] :
       {std::pair<const char*, TZKTThemeMode>{"True", ttmPlatform}, {"False", ttmNone}}) {
    TZKTScrollBox box(nullptr);
    // Start from the opposite mode, so a passing check cannot come from the box's starting value.
    box.SetThemeMode(mode == ttmNone ? ttmPlatform : ttmNone);
    const std::string form = std::string("object B: TZKTScrollBox\n  CtlXP = ") + text + "\nend\n";
    vcl::ReadComponentForm({reinterpret_cast<const uint8_t*>(form.data()), form.size()}, &box);
    EXPECT_EQ(box.ThemeMode(), mode) << text;
    // Whatever mode was read, the written text carries no CtlXP property.
    EXPECT_EQ(vcl::ComponentToText(&box).find(u"CtlXP"), vcl::String::npos);
  }
}

}  // namespace
}  // namespace zkt::testing
