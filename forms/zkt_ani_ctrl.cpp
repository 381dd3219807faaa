/*
 * Animates a strip of frames on a timer. Frames() counts the frames either in one list of an image
 * list or as equal slices of the bitmap, FrameBitmap cuts one out, and Paint draws frame_ centred
 * or stretched. Play fixes a clamped from..to range and starts the timer. Each Tick steps one
 * frame toward to_, or goes back to from_ at the end and counts a repetition; Stop ends the play
 * and fires OnStop. Show sets the frame and fires OnFrame, and reports through a liveness watch
 * whether the control outlived the handler.
 */
#include "forms/zkt_ani_ctrl.h"

#include <algorithm>

#include "controls/zkt_list_drawing.h"
#include "core/zkt_timer.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTAniCtrl, TZKTBaseControl)

VCL_PUBLISH(TZKTAniCtrl, p) {
  using A = TZKTAniCtrl;
  p.Str(u"About", &A::About, &A::SetAbout);
  p.Reference(u"Images", &A::Images, &A::SetImages);
  p.Int(u"ListIndex", &A::ListIndex, &A::SetListIndex).Default(0);
  p.Object(u"Bitmap", &A::Bitmap);
  p.Int(u"FrameCount", &A::FrameCount, &A::SetFrameCount).Default(1);
  p.Int(u"Interval", &A::Interval, &A::SetInterval).Default(100);
  p.Int(u"Repetitions", &A::Repetitions, &A::SetRepetitions).Default(0);
  p.Int(u"StartFrame", &A::StartFrame, &A::SetStartFrame).Default(0);
  p.Int(u"StopFrame", &A::StopFrame, &A::SetStopFrame).Default(-1);
  p.Bool(u"Stretch", &A::Stretch, &A::SetStretch).Default(false);
  p.Bool(u"Transparent", &A::Transparent, &A::SetTransparent).Default(false);
  p.Bool(u"Active", &A::Active, &A::SetActive).Default(false);
  p.Event(u"OnFrame", &A::OnFrame);
  p.Event(u"OnStop", &A::OnStop);
}

namespace {

// An image list is not searched further for frames.
constexpr int kMaxListFrames = 4096;

}  // namespace

// The default size is 48 x 48. A new bitmap may hold fewer frames, so frame_ is clamped into it
// before repainting; the timer starts disabled with the default interval.
TZKTAniCtrl::TZKTAniCtrl(vcl::TComponent* owner)
    : TZKTBaseControl(owner), bitmap_(std::make_unique<vcl::TBitmap>()) {
  SetBounds(Left(), Top(), 48, 48);
  bitmap_->OnChange = [this](vcl::TObject*) {
    frame_ = std::clamp(frame_, 0, std::max(0, Frames() - 1));
    Invalidate();
  };
  timer_ = std::make_unique<TZKTTimer>(
      interval_, [this](vcl::TObject*) { Tick(); }, false, false);
}

TZKTAniCtrl::~TZKTAniCtrl() {
  EndLiveness();
  timer_->SetEnabled(false);
  // The bitmap callback and the image list's free notification are removed, so neither calls back
  // into a control being destroyed.
  bitmap_->OnChange = nullptr;
  if (images_ != nullptr) images_->RemoveFreeNotification(this);
}

void TZKTAniCtrl::SetImages(vcl::TCustomImageList* value) {
  if (value == images_) return;
  if (images_ != nullptr) images_->RemoveFreeNotification(this);
  images_ = value;
  if (images_ != nullptr) images_->FreeNotification(this);
  Invalidate();
}

// Forgets the image list when it is freed, so Frames() falls back to the bitmap.
void TZKTAniCtrl::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTBaseControl::Notification(component, operation);
  if (operation == vcl::opRemove && component != nullptr &&
      component == static_cast<vcl::TComponent*>(images_))
    images_ = nullptr;
}

void TZKTAniCtrl::SetListIndex(int value) {
  list_index_ = std::max(0, value);
  Invalidate();
}

void TZKTAniCtrl::SetFrameCount(int value) {
  frame_count_ = std::max(1, value);
  frame_ = std::clamp(frame_, 0, std::max(0, Frames() - 1));
  Invalidate();
}

void TZKTAniCtrl::SetInterval(uint16_t value) {
  interval_ = std::max<uint16_t>(1, value);
  timer_->SetInterval(interval_);
}

void TZKTAniCtrl::SetStretch(bool value) {
  if (stretch_ == value) return;
  stretch_ = value;
  Invalidate();
}

void TZKTAniCtrl::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  Invalidate();
}

// A list's frames are its consecutive valid images from index 0, at most kMaxListFrames. A bitmap
// gives FrameCount frames but no more than its width in pixels, so each frame is at least one
// pixel wide.
int TZKTAniCtrl::Frames() const {
  if (images_ != nullptr) {
    int count = 0;
    while (count < kMaxListFrames && IsValidListImage(images_, list_index_, count)) ++count;
    return count;
  }
  if (bitmap_->Empty()) return 0;
  return std::min(frame_count_, bitmap_->Width());
}

bool TZKTAniCtrl::FrameBitmap(int frame, vcl::TBitmap& picture) const {
  if (frame < 0 || frame >= Frames()) return false;
  if (images_ != nullptr) return LoadListBitmap(images_, list_index_, frame, vcl::clNone, &picture);
  // Each frame is width / Frames() pixels wide: in a 100-pixel strip of 3 frames, frame 2 copies x
  // 66..98 and the last column is never used.
  const int w = bitmap_->Width() / Frames();
  picture.SetSize(w, bitmap_->Height());
  picture.Canvas()->CopyRect(vcl::TRect{0, 0, w, bitmap_->Height()}, *bitmap_->Canvas(),
                             vcl::TRect{frame * w, 0, (frame + 1) * w, bitmap_->Height()});
  return true;
}

void TZKTAniCtrl::DrawFrame(vcl::TCanvas& canvas, const vcl::TRect& rect) const {
  vcl::TBitmap picture;
  if (!FrameBitmap(frame_, picture) || picture.Empty()) return;
  picture.SetTransparent(transparent_);
  if (stretch_) {
    canvas.StretchDraw(rect, picture);
  } else {
    // A frame larger than rect gets a negative offset and is cut on both sides.
    canvas.Draw(rect.Left + (rect.Width() - picture.Width()) / 2,
                rect.Top + (rect.Height() - picture.Height()) / 2, picture);
  }
}

void TZKTAniCtrl::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  const vcl::TRect all{0, 0, Width(), Height()};
  if (!transparent_) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(all);
  }
  DrawFrame(canvas, all);
}

bool TZKTAniCtrl::Show(int frame) {
  frame_ = frame;
  Invalidate();
  // The watch is taken before OnFrame, so a handler that frees the control is noticed.
  const vcl::TLiveness::TWatch alive = Watch();
  if (OnFrame) OnFrame(this);
  return static_cast<bool>(alive);
}

void TZKTAniCtrl::SetFrame(int value) {
  const int frames = Frames();
  if (frames == 0) return;
  Show(std::clamp(value, 0, frames - 1));
}

void TZKTAniCtrl::Play(int from, int to, int count) {
  const int frames = Frames();
  if (frames == 0) return;
  // The strip's last frame for a negative end; a range past the end plays what there is.
  if (to < 0) to = frames - 1;
  from_ = std::clamp(from, 0, frames - 1);
  to_ = std::clamp(to, 0, frames - 1);
  count_ = std::max(0, count);
  done_ = 0;
  active_ = true;
  timer_->SetInterval(interval_);
  timer_->SetEnabled(true);
  Show(from_);
}

void TZKTAniCtrl::Stop() {
  timer_->SetEnabled(false);
  if (!active_) return;
  active_ = false;
  if (OnStop) OnStop(this);
}

void TZKTAniCtrl::SetActive(bool value) {
  // While loading, only the flag is kept; Loaded starts the play, except at design time.
  if (ComponentState().Contains(vcl::csLoading)) {
    active_ = value;
    return;
  }
  if (value == active_) return;
  if (value)
    Play(start_frame_, stop_frame_, repetitions_);
  else
    Stop();
}

void TZKTAniCtrl::Loaded() {
  TZKTBaseControl::Loaded();
  if (active_ && !ComponentState().Contains(vcl::csDesigning)) {
    // The flag is cleared first, since SetActive does nothing when the value already matches.
    active_ = false;
    SetActive(true);
  }
}

void TZKTAniCtrl::Tick() {
  if (!active_) return;
  // Reaching the end completes one repetition: with from 0, to 3 and count 2 the frames run
  // 0,1,2,3,0,1,2,3, and the second arrival at 3 stops the play. With count 0 it loops.
  if (frame_ == to_) {
    if (count_ > 0 && ++done_ >= count_) {
      Stop();
      return;
    }
    Show(from_);
    return;
  }
  // Steps toward to_, upward when to_ lies above from_, otherwise downward.
  Show(frame_ + (to_ > from_ ? 1 : -1));
}

}  // namespace zkt
