#pragma once
// Plays the frames of a picture strip: the pictures of one list of an image list (Images,
// ListIndex), or a bitmap cut into FrameCount frames side by side. Frames are counted from 0.
// A play shows StartFrame to StopFrame (backwards when StopFrame comes first), Repetitions
// times (0: until stopped), one frame every Interval milliseconds; a range past the strip's
// end plays the frames the strip has. OnFrame follows each frame shown, OnStop the end of a
// play; either handler may free the control.

#include <cstdint>
#include <memory>

#include "controls/zkt_base_graphic_control.h"
#include "platform/graphics/bitmap.h"

namespace zkt {

class TZKTTimer;

class TZKTAniCtrl : public TZKTBaseControl {
  VCL_DECLARE_CLASS(TZKTAniCtrl)

  explicit TZKTAniCtrl(vcl::TComponent* owner);
  ~TZKTAniCtrl() override;

  vcl::TCustomImageList* Images() const { return images_; }
  void SetImages(vcl::TCustomImageList* value);
  int ListIndex() const { return list_index_; }
  void SetListIndex(int value);
  // The strip used while there is no image list.
  vcl::TBitmap* Bitmap() const { return bitmap_.get(); }
  void SetBitmap(const vcl::TBitmap* value) { bitmap_->Assign(value); }
  // How many frames the bitmap holds side by side; at least 1.
  int FrameCount() const { return frame_count_; }
  void SetFrameCount(int value);

  bool Active() const { return active_; }
  // True plays StartFrame to StopFrame Repetitions times; false stops.
  void SetActive(bool value);
  // 1..65535 milliseconds.
  uint16_t Interval() const { return interval_; }
  void SetInterval(uint16_t value);
  int Repetitions() const { return repetitions_; }
  void SetRepetitions(int value) { repetitions_ = value < 0 ? 0 : value; }
  int StartFrame() const { return start_frame_; }
  void SetStartFrame(int value) { start_frame_ = value < 0 ? 0 : value; }
  // -1: the strip's last frame.
  int StopFrame() const { return stop_frame_; }
  void SetStopFrame(int value) { stop_frame_ = value < -1 ? -1 : value; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  // The frame's transparent colour (its lower left pixel) lets the parent show through.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

  // The frames the strip holds now.
  int Frames() const;
  // The frame shown.
  int Frame() const { return frame_; }
  // Shows a frame (clamped to the strip) without playing.
  void SetFrame(int value);
  // Plays frames from..to count times (0: until stopped); a strip without frames plays nothing.
  void Play(int from, int to, int count);
  // Ends a play; OnStop fires when one was running.
  void Stop();
  // Draws the frame shown into rect as Paint does.
  void DrawFrame(vcl::TCanvas& canvas, const vcl::TRect& rect) const;

  vcl::TNotifyEvent OnFrame;
  vcl::TNotifyEvent OnStop;

  void Loaded() override;

 protected:
  void Paint() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  bool FrameBitmap(int frame, vcl::TBitmap& picture) const;
  void Tick();
  // Shows frame and tells OnFrame; false when a handler freed the control.
  bool Show(int frame);

  vcl::TCustomImageList* images_ = nullptr;
  int list_index_ = 0;
  std::unique_ptr<vcl::TBitmap> bitmap_;
  int frame_count_ = 1;
  bool active_ = false;
  uint16_t interval_ = 100;
  int repetitions_ = 0;
  int start_frame_ = 0;
  int stop_frame_ = -1;
  bool stretch_ = false;
  bool transparent_ = false;
  int frame_ = 0;
  // The play under way.
  int from_ = 0;
  int to_ = 0;
  int count_ = 0;
  int done_ = 0;
  std::unique_ptr<TZKTTimer> timer_;
};

}  // namespace zkt
