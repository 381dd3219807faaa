// The form styler: when it paints (themes, display depth, activity), the caption the frame is
// told, the gradient it paints and the form's caption after it leaves.

#include <gtest/gtest.h>

#include "forms/zkt_form_styler.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/frame/window_frame.h"
#include "platform/ui/screen.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"

namespace zkt {
namespace {

using vcl::TRect;

// Each test starts with a shown form captioned "Styled" and a styler made on it but not yet
// hooked, so a test can set options before it calls HookWindow.
class FormStylerTest : public vcl::testing::UiTest {
 protected:
  FormStylerTest() {
    vcl::Application->CreateForm(form_);
    form_->SetCaption(u"Styled");
    form_->SetBoundsRect(vcl::Rect(30, 30, 330, 200));
    form_->Show();
    Pump();
    styler_ = new TZKTFormStyler(form_);
  }
  // Tests change the display depth through Screen, and the destructor sets it back to 32 so that
  // the next test starts from the same depth.
  ~FormStylerTest() override { vcl::Screen->SetBitsPerPixel(32); }
  // Asks the window itself for its text with WM_GETTEXT, because the styler can change what the
  // frame holds while form_->Caption() stays the same.
  vcl::String FrameText() {
    vcl::String text;
    vcl::TWindowSystem::Current().SendMessage(form_->Handle(), vcl::WM_GETTEXT, 0,
                                              reinterpret_cast<vcl::LPARAM>(&text));
    return text;
  }
  // Reads the pixel at column x of row y and turns it into RGB so it can be compared with the
  // TColor constants.
  vcl::TColor At(const vcl::TBitmap& b, int x, int y) { return vcl::PixelToRGB(b.ScanLine(y)[x]); }

  vcl::TForm* form_ = nullptr;
  TZKTFormStyler* styler_ = nullptr;
};

TEST_F(FormStylerTest, DefaultOptionsPaintOnlyOnDisplaysOfEightBitsOrLess) {
  ASSERT_TRUE(styler_->HideGradient());  // themes are on offer here
  styler_->HookWindow();
  struct Case {
    int bits;
    bool paints;
  } cases[] = {{32, false}, {24, false}, {16, false}, {8, true}, {4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    vcl::Screen->SetBitsPerPixel(c.bits);
    EXPECT_EQ(styler_->WillPaint(), c.paints);
    EXPECT_EQ(FrameText(), u"Styled");  // fsUseFormCaption: the frame keeps the text
  }
}

TEST_F(FormStylerTest, WithoutFormCaptionTheFrameIsToldABlankUntilTheStylerLeaves) {
  styler_->SetHideGradient(false);
  TZKTFormStyleOptions options = styler_->Options();
  // The >> operator takes fsUseFormCaption out of the set, so the frame is given a blank caption
  // while the styler keeps the real text.
  options >> fsUseFormCaption;
  styler_->SetOptions(options);
  styler_->HookWindow();
  EXPECT_EQ(FrameText(), u" ");
  EXPECT_EQ(styler_->Caption(), u"Styled");
  EXPECT_EQ(form_->Caption(), u"Styled");
  // Inactive without fsInactiveGradient it paints nothing, so the caption stays.
  vcl::TWindowSystem::Current().SendMessage(form_->Handle(), vcl::WM_NCACTIVATE, 0);
  EXPECT_FALSE(styler_->CaptionActive());
  EXPECT_EQ(FrameText(), u"Styled");
  vcl::TWindowSystem::Current().SendMessage(form_->Handle(), vcl::WM_NCACTIVATE, 1);
  EXPECT_EQ(FrameText(), u" ");
  // Switching the option back while attached, then leaving, gives the caption back.
  styler_->SetOptions(options << fsUseFormCaption);
  EXPECT_EQ(FrameText(), u"Styled");
  styler_->SetEnabled(false);
  EXPECT_EQ(FrameText(), u"Styled");
  EXPECT_EQ(form_->Caption(), u"Styled");
}

TEST_F(FormStylerTest, TwoColoursPaintBlackThenTheCaptionColour) {
  styler_->SetHideGradient(false);
  // With two colours, the left half of the bar is painted black and the right half in the active
  // caption colour.
  styler_->SetColors(2);
  styler_->HookWindow();
  vcl::TWindowSystem::Current().SendMessage(form_->Handle(), vcl::WM_NCACTIVATE, 1);
  Pump();
  const TRect bar = vcl::CaptionBarRect(form_->Handle());
  const TRect free = vcl::FreeCaptionRect(form_->Handle());
  auto shot = session_.Backend().CaptureWindow(form_->Handle());
  ASSERT_NE(shot, nullptr);
  // The width runs from the bar's left edge to the right edge of the free caption area, so the
  // right half really shows. For a width of 200, the samples at 50 and 98 must be black, and those
  // at 102 and 198 must be the caption colour.
  const int width = free.Right - bar.Left;
  const int y = bar.Top;  // the top row holds no text
  EXPECT_EQ(At(*shot, bar.Left + width / 4, y), vcl::clBlack);
  EXPECT_EQ(At(*shot, bar.Left + width / 2 - 2, y), vcl::clBlack);
  EXPECT_EQ(At(*shot, bar.Left + width / 2 + 2, y), vcl::ColorToRGB(vcl::clActiveCaption));
  EXPECT_EQ(At(*shot, free.Right - 2, y), vcl::ColorToRGB(vcl::clActiveCaption));

  // Switched off, the platform's own caption comes back.
  styler_->SetEnabled(false);
  Pump();
  shot = session_.Backend().CaptureWindow(form_->Handle());
  // Only a point that was painted black is checked, and it must differ from black now; no exact
  // colour is expected.
  EXPECT_NE(At(*shot, bar.Left + width / 4, y), vcl::clBlack);
}

TEST_F(FormStylerTest, AnOwnerDrawnBarKeepsTheFramesCaptionUnderIt) {
  styler_->SetHideGradient(false);
  // In owner-draw mode with an empty OnPaint, nothing is drawn over the bar, so the frame's own
  // caption has to show through.
  styler_->SetPaintMode(pcOwnerDraw);
  styler_->OnPaint = [](vcl::TObject*, vcl::TCanvas&, const TRect&) {};
  styler_->HookWindow();
  vcl::TWindowSystem::Current().SendMessage(form_->Handle(), vcl::WM_NCACTIVATE, 1);
  Pump();
  const TRect free = vcl::FreeCaptionRect(form_->Handle());
  auto shot = session_.Backend().CaptureWindow(form_->Handle());
  ASSERT_NE(shot, nullptr);
  // Counts the pixels in the free caption area that have the caption text colour; more than 10
  // means the frame's text was drawn there.
  int text = 0;
  for (int y = free.Top; y < free.Bottom; ++y)
    for (int x = free.Left; x < free.Right; ++x)
      text += At(*shot, x, y) == vcl::ColorToRGB(vcl::clCaptionText);
  EXPECT_GT(text, 10);
  EXPECT_EQ(FrameText(), u"Styled");
}

}  // namespace
}  // namespace zkt
