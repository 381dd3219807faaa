// The picture strip player on the virtual clock: ranges played a number of times, then the
// stop; short strips, backwards ranges and handlers that free the control; and a frame of a
// strip drawn as it stands and stretched.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/zkt_ani_ctrl.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/tests/ui_test_support.h"

namespace zkt {
namespace {

// Five frames of 5 x 3 pixels: frame k has k + 1 dots along its top row and a dot in column k
// of its bottom row, black on white.
void DrawStrip(vcl::TBitmap& strip) {
  strip.SetSize(25, 3);
  strip.Fill(vcl::RGBToPixel(vcl::clWhite));
  for (int k = 0; k < 5; ++k) {
    for (int x = 0; x <= k; ++x) strip.Canvas()->SetPixel(k * 5 + x, 0, vcl::clBlack);
    strip.Canvas()->SetPixel(k * 5 + k, 2, vcl::clBlack);
  }
}

std::vector<std::string> Grid(vcl::TBitmap& picture) {
  std::vector<std::string> rows;
  for (int y = 0; y < picture.Height(); ++y) {
    std::string row;
    for (int x = 0; x < picture.Width(); ++x)
      row += picture.Canvas()->Pixel(x, y) == vcl::clBlack ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

class AniCtrlTest : public vcl::testing::UiTest {
 protected:
  AniCtrlTest() {
    form_ = ShowForm(vcl::Bounds(50, 50, 200, 120));
    ani_ = new TZKTAniCtrl(form_);
    ani_->SetParent(form_);
    vcl::TBitmap strip;
    DrawStrip(strip);
    ani_->SetBitmap(&strip);
    ani_->SetFrameCount(5);
    ani_->SetInterval(50);
    ani_->OnFrame = [this](vcl::TObject*) { shown_.push_back(ani_->Frame()); };
    ani_->OnStop = [this](vcl::TObject*) { ++stops_; };
  }
  // Runs the clock a frame at a time.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock_.Advance(50);
      Pump();
    }
  }

  vcl::TForm* form_ = nullptr;
  TZKTAniCtrl* ani_ = nullptr;
  std::vector<int> shown_;
  int stops_ = 0;
};

TEST_F(AniCtrlTest, PlaysARangeItsNumberOfTimesThenStops) {
  struct Case {
    int from, to, count;
    std::vector<int> shown;
  } cases[] = {
      {2, 5, 3, {2, 3, 4, 2, 3, 4, 2, 3, 4}},  // frame 5 is past the strip: 2 to 4
      {1, 4, 3, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}},
      {4, 2, 1, {4, 3, 2}},  // backwards
      {3, 3, 2, {3, 3}},
      {7, 9, 1, {4}},  // wholly past the end: the last frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from * 100 + c.to * 10 + c.count);
    shown_.clear();
    stops_ = 0;
    ani_->Play(c.from, c.to, c.count);
    EXPECT_TRUE(ani_->Active());
    Run(20);
    EXPECT_EQ(shown_, c.shown);
    EXPECT_EQ(stops_, 1);
    EXPECT_FALSE(ani_->Active());
  }
}

TEST_F(AniCtrlTest, ActiveUsesTheRangePropertiesAndStopEndsAnEndlessPlay) {
  ani_->SetStartFrame(1);
  ani_->SetStopFrame(-1);
  ani_->SetRepetitions(0);
  ani_->SetActive(true);
  Run(9);
  EXPECT_EQ(shown_, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2}));
  EXPECT_EQ(stops_, 0);
  ani_->SetActive(false);
  EXPECT_EQ(stops_, 1);
  Run(3);
  EXPECT_EQ(shown_.size(), 10u);
  ani_->Stop();  // not playing: nothing to tell
  EXPECT_EQ(stops_, 1);

  // A strip without frames plays nothing.
  vcl::TBitmap none;
  ani_->SetBitmap(&none);
  ani_->Play(0, 3, 1);
  EXPECT_FALSE(ani_->Active());
}

TEST_F(AniCtrlTest, AHandlerMayFreeTheControl) {
  ani_->OnFrame = [slot = &ani_](vcl::TObject*) {
    TZKTAniCtrl** const ani = slot;  // the handler goes with the control
    if ((*ani)->Frame() != 2) return;
    delete *ani;
    *ani = nullptr;
  };
  ani_->Play(0, 4, 0);
  Run(5);
  EXPECT_EQ(ani_, nullptr);
}

TEST_F(AniCtrlTest, AnImageListsPicturesAreTheFramesWhileItIsSet) {
  auto* images = new vcl::TCustomImageList(form_);
  images->SetSize(4, 4);
  for (const vcl::TColor colour : {vcl::clRed, vcl::clLime, vcl::clBlue}) {
    vcl::TBitmap picture(4, 4);
    picture.Fill(vcl::RGBToPixel(colour));
    images->Add(&picture, nullptr);
  }
  ani_->SetImages(images);
  EXPECT_EQ(ani_->Frames(), 3);
  ani_->Play(0, -1, 1);
  Run(5);
  EXPECT_EQ(shown_, (std::vector<int>{0, 1, 2}));
  vcl::TBitmap drawn(4, 4);
  ani_->DrawFrame(*drawn.Canvas(), vcl::TRect{0, 0, 4, 4});
  EXPECT_EQ(drawn.Canvas()->Pixel(1, 1), vcl::clBlue);
  // The list gone, the bitmap strip is the source again.
  delete images;
  EXPECT_EQ(ani_->Images(), nullptr);
  EXPECT_EQ(ani_->Frames(), 5);
}

TEST_F(AniCtrlTest, FrameThreeOfAFiveFrameStripAsItStandsAndStretched) {
  ani_->SetFrame(3);
  vcl::TBitmap picture(5, 3);
  ani_->DrawFrame(*picture.Canvas(), vcl::TRect{0, 0, 5, 3});
  EXPECT_EQ(Grid(picture), (std::vector<std::string>{
                               "####.",  //
                               ".....",  //
                               "...#.",  //
                           }));
  ani_->SetStretch(true);
  vcl::TBitmap big(10, 6);
  ani_->DrawFrame(*big.Canvas(), vcl::TRect{0, 0, 10, 6});
  EXPECT_EQ(Grid(big), (std::vector<std::string>{
                           "########..",  //
                           "########..",  //
                           "..........",  //
                           "..........",  //
                           "......##..",  //
                           "......##..",  //
                       }));
}

}  // namespace
}  // namespace zkt
