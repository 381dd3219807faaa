// Asking a frame to repaint: the frame alone is painted again, its caption text is what the
// window answers to WM_GETTEXT, and the display's depth is the screen's.

#include "platform/graphics/system_colors.h"
#include "platform/ui/frame/tests/frame_test_support.h"
#include "platform/ui/screen.h"

namespace vcl::testing {
namespace {

// Counts client paints by watching WM_PAINT on its way into TForm's own dispatch.
class TPaintCounter : public TForm {
 public:
  using TForm::TForm;
  int ClientPaints = 0;
  void Dispatch(TMessage& m) override {
    if (m.Msg == WM_PAINT) ++ClientPaints;
    TForm::Dispatch(m);
  }
};

TEST_F(FrameTest, RedrawFramePaintsTheFrameAndNoClientArea) {
  // The form is built directly from the subclass so that its Dispatch override is in place, and it
  // keeps the default border style.
  auto* form = new TPaintCounter(Application);
  form->SetBoundsRect(Bounds(100, 100, 300, 200));
  form->Show();
  Pump();
  int frames = 0;
  form->AddWindowHook([&](TMessage& m, const TWndMethod& next) {
    if (m.Msg == WM_NCPAINT) ++frames;
    next(m);
  });
  const int clientBefore = form->ClientPaints;
  RedrawFrame(form->Handle());
  Pump();
  // One frame paint and no client paint are expected, because RedrawFrame marks only the frame.
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(form->ClientPaints, clientBefore);
  delete form;
}

TEST_F(FrameTest, TheCaptionShowsWhatTheWindowAnswersForItsText) {
  TForm* form = ShowFramedForm(bsSizeable, Bounds(100, 100, 300, 200));
  // With an empty caption, the free caption holds no pixels in the caption text colour.
  form->SetCaption(u"");
  Pump();
  const TRect free = FreeCaptionRect(form->Handle());
  auto textPixels = [&] {
    const auto picture = session_.Backend().CaptureWindow(form->Handle());
    int count = 0;
    for (int y = free.Top; y < free.Bottom; ++y)
      for (int x = free.Left; x < free.Right; ++x)
        if (PixelToRGB(picture->ScanLine(y)[x]) == ColorToRGB(clCaptionText)) ++count;
    return count;
  };
  EXPECT_EQ(textPixels(), 0);
  form->AddWindowHook([](TMessage& m, const TWndMethod& next) {
    // Only calls that supply a target string are answered; 12 is the length of "Hooked title".
    if (m.Msg == WM_GETTEXT && m.LParam != 0) {
      *reinterpret_cast<String*>(m.LParam) = u"Hooked title";
      m.Result = 12;
      return;
    }
    next(m);
  });
  RedrawFrame(form->Handle());
  Pump();
  // The frame draws the text the hook answers rather than the form's empty caption, shown by more
  // than 10 text-coloured pixels.
  EXPECT_GT(textPixels(), 10);
}

TEST_F(FrameTest, BitsPerPixelSetOnTheVirtualScreenReachScreen) {
  // The headless screen starts at 32 bits per pixel.
  EXPECT_EQ(Screen->BitsPerPixel(), 32);
  Screen->SetBitsPerPixel(8);
  EXPECT_EQ(Screen->BitsPerPixel(), 8);
  Screen->SetBitsPerPixel(0);  // no depth: the default
  EXPECT_EQ(Screen->BitsPerPixel(), 32);
}

}  // namespace
}  // namespace vcl::testing
