/*
 * Draws three animation strips in code and drives the strip player demo. DrawDemoStrip paints
 * square frames side by side in one bitmap. Loaded gives a strip to each of the three showcase
 * players it finds by name and starts them. It then wires the live player's frame and stop events
 * to the status label and loads the first strip. The handlers change the strip, interval,
 * repetitions or stretching, or play a range; both play handlers reset the shown-frame count that
 * OnFrame increments.
 */
#include "demos/forms/ani_ctrl_demo.h"

#include <cmath>
#include <numbers>

#include "controls/zkt_simple_label.h"
#include "demos/demo_helpers.h"
#include "forms/zkt_ani_ctrl.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;

void panoshow::RegisterAniCtrlDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTAniCtrl::StaticClassInfo()});
}

namespace {

// Frame counts per strip, indexed like DrawDemoStrip's which argument: 8 for the wheel, 6 for the
// ball and 5 for the pulse.
constexpr int kStripFrames[] = {8, 6, 5};
// Intervals passed to SetInterval, in the order of the speed choices.
constexpr uint16_t kSpeeds[] = {100, 50, 250};
constexpr int kRounds[] = {0, 1, 3};
constexpr vcl::TColor kBack = vcl::clWhite;

// std::lround rounds halves away from zero, and the result is narrowed to int for pixel
// coordinates.
int Round(double value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

void panoshow::DrawDemoStrip(vcl::TBitmap& strip, int which, int frames, int size) {
  // Frame f occupies x from f*size to (f+1)*size, so 8 frames of 64 make a strip of 512 by 64.
  strip.SetSize(frames * size, size);
  vcl::TCanvas& canvas = *strip.Canvas();
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(kBack);
  canvas.FillRect(vcl::TRect{0, 0, frames * size, size});
  const double c = size / 2.0;
  for (int f = 0; f < frames; ++f) {
    const int x0 = f * size;
    switch (which) {
      case 0: {  // a wheel with four spokes, turning
        canvas.Pen()->SetColor(vcl::clNavy);
        canvas.Pen()->SetWidth(2);
        canvas.Brush()->SetStyle(vcl::bsClear);
        canvas.Ellipse(x0 + 2, 2, x0 + size - 2, size - 2);
        for (int spoke = 0; spoke < 4; ++spoke) {
          // The spokes are pi/2 apart, and the wheel turns pi/(2*frames) per frame. Over all the
          // frames it advances a quarter turn, where the spokes line up as in frame 0, so the loop
          // repeats without a jump.
          const double a = std::numbers::pi * (spoke / 2.0 + f / (2.0 * frames));
          canvas.MoveTo(x0 + Round(c), Round(c));
          canvas.LineTo(x0 + Round(c + std::cos(a) * (c - 3)), Round(c + std::sin(a) * (c - 3)));
        }
        canvas.Brush()->SetStyle(vcl::bsSolid);
        break;
      }
      case 1: {  // a ball falling and bouncing up
        // t runs from 0 at the first frame to 1 at the last; with 6 frames it steps by 0.2.
        const double t = static_cast<double>(f) / (frames - 1);
        const int r = size / 6;
        // For size 64, r is 10, and y moves from 10 at t=0 to 10+34=44 at t=0.5 and back. The
        // ellipse spans y to y+2r, so at 44 it reaches the bottom edge.
        const int y = Round(r + (size - 3 * r) * std::sin(std::numbers::pi * t));
        canvas.Pen()->SetColor(vcl::TColor(0x000050C0));
        canvas.Brush()->SetColor(vcl::TColor(0x002080F0));
        canvas.Ellipse(x0 + Round(c) - r, y - r + r, x0 + Round(c) + r, y + r + r);
        canvas.Brush()->SetColor(vcl::TColor(0x00408040));
        canvas.FillRect(vcl::TRect{x0, size - 3, x0 + size, size});
        break;
      }
      default: {  // a pulse growing and fading
        // For 5 frames of 64, c is 32, so r goes 5, 12, 18, 25, 31 and the integer shade goes 80,
        // 110, 140, 170, 200.
        const int r = Round(c * (f + 1) / frames) - 1;
        const int shade = 80 + 150 * f / frames;
        canvas.Pen()->SetColor(vcl::RGB(shade, 40, 40));
        canvas.Brush()->SetColor(vcl::RGB(240, shade, shade));
        canvas.Ellipse(x0 + Round(c) - r, Round(c) - r, x0 + Round(c) + r, Round(c) + r);
      }
    }
  }
}

VCL_IMPLEMENT_CLASS(TfrmTZKTAniCtrl, vcl::TForm)
VCL_PUBLISH(TfrmTZKTAniCtrl, p) {
  using F = TfrmTZKTAniCtrl;
  p.Method(u"stripChange", &F::stripChange);
  p.Method(u"speedChange", &F::speedChange);
  p.Method(u"roundsChange", &F::roundsChange);
  p.Method(u"stretchChange", &F::stretchChange);
  p.Method(u"playClick", &F::playClick);
  p.Method(u"rangeClick", &F::rangeClick);
  p.Method(u"stopClick", &F::stopClick);
}

void TfrmTZKTAniCtrl::Loaded() {
  vcl::TForm::Loaded();
  // In the designer, no strips are drawn and no events are wired.
  if (ComponentState().Contains(vcl::csDesigning)) return;
  state_ = Find<zkt::TZKTSimpleLabel>(*this, u"state");
  const char16_t* samples[] = {u"wheel", u"ball", u"pulse"};
  for (int i = 0; i < 3; ++i) {
    if (auto* sample = Find<zkt::TZKTAniCtrl>(*this, samples[i])) {
      // The strip bitmap is local and destroyed at the end of each iteration, after it has been
      // passed to SetBitmap.
      vcl::TBitmap strip;
      panoshow::DrawDemoStrip(strip, i, kStripFrames[i], 64);
      sample->SetBitmap(&strip);
      sample->SetFrameCount(kStripFrames[i]);
      sample->SetActive(true);
    }
  }
  demo = Find<zkt::TZKTAniCtrl>(*this, u"demo");
  if (demo == nullptr) return;
  // Both events capture this and read demo, which was found just above.
  demo->OnFrame = [this](vcl::TObject*) {
    ++frames_shown_;
    Say(u"Frame " + vcl::IntToStr(demo->Frame()) + u" of " + vcl::IntToStr(demo->Frames()) + u", " +
        vcl::IntToStr(frames_shown_) + u" shown");
  };
  demo->OnStop = [this](vcl::TObject*) {
    Say(u"Stopped at frame " + vcl::IntToStr(demo->Frame()));
  };
  // Loads the wheel strip through the same path as a user's choice; play resumes only if the
  // player was already active.
  stripChange(nullptr, 0);
}

void TfrmTZKTAniCtrl::Say(const vcl::String& text) {
  if (state_ != nullptr) state_->SetCaption(text);
}

void TfrmTZKTAniCtrl::stripChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  // Remembers whether the player was playing, stops it, swaps the strip and frame count, rewinds
  // to frame 0, and resumes only if it had been playing. An out-of-range index falls back to the
  // wheel.
  const bool playing = demo->Active();
  demo->Stop();
  const int which = index >= 0 && index < 3 ? index : 0;
  vcl::TBitmap strip;
  panoshow::DrawDemoStrip(strip, which, kStripFrames[which], 64);
  demo->SetBitmap(&strip);
  demo->SetFrameCount(kStripFrames[which]);
  demo->SetFrame(0);
  if (playing) demo->SetActive(true);
}

void TfrmTZKTAniCtrl::speedChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetInterval(Pick(kSpeeds, index));
}

void TfrmTZKTAniCtrl::roundsChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetRepetitions(Pick(kRounds, index));
}

void TfrmTZKTAniCtrl::stretchChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetStretch(CheckedBox(sender));
}

void TfrmTZKTAniCtrl::playClick(vcl::TObject*) {
  if (demo == nullptr) return;
  frames_shown_ = 0;
  // Replays using the player's own start frame, stop frame and repetitions, which the rounds
  // choice sets through SetRepetitions.
  demo->Play(demo->StartFrame(), demo->StopFrame(), demo->Repetitions());
}

void TfrmTZKTAniCtrl::rangeClick(vcl::TObject*) {
  if (demo == nullptr) return;
  frames_shown_ = 0;
  // Always plays frames 2 to 5 with a repetitions value of 3, whatever the other choices are.
  demo->Play(2, 5, 3);
}

void TfrmTZKTAniCtrl::stopClick(vcl::TObject*) {
  if (demo != nullptr) demo->Stop();
}
