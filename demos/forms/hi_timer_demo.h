#pragma once
// Live demo of the hi-timer: the showcase runs a program's fine timers (an animation on a tick
// thread, a metronome on the kernel timer, sampling off the main thread); the live part picks
// the tick source and interval and counts the ticks. The layout is the form file beside this one.

#include <atomic>

#include "platform/ui/form.h"

namespace zkt {
class TZKTHiTimer;
class TZKTSimpleLabel;
class TZKTSimplePanel;
}  // namespace zkt

class TfrmTZKTHiTimer : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTHiTimer)
  explicit TfrmTZKTHiTimer(vcl::TComponent* owner);
  ~TfrmTZKTHiTimer() override;
  zkt::TZKTHiTimer* demo = nullptr;

  void demoTimer(vcl::TObject* sender);
  void modeChange(vcl::TObject* sender, int index);
  void intervalChange(vcl::TObject* sender, int index);
  void enabledChange(vcl::TObject* sender);
  void synchronizeChange(vcl::TObject* sender);
  void btnResetClick(vcl::TObject* sender);
  // The interval the "Interval" group offers at index.
  static uint32_t IntervalChoice(int index);
  int Ticks() const { return ticks_; }

 protected:
  void Loaded() override;

 private:
  void ShowLooks();
  void AnimationTick();
  void MetronomeTick();
  void ShowTicks();
  // Runs a change of the live timer; a refusal is shown instead of raised.
  template <typename Change>
  void Guarded(Change&& change);

  static constexpr int kTrack = 300;
  zkt::TZKTHiTimer* animation_ = nullptr;
  zkt::TZKTHiTimer* metronome_ = nullptr;
  zkt::TZKTHiTimer* sampler_ = nullptr;
  zkt::TZKTSimplePanel* ball_ = nullptr;
  zkt::TZKTSimplePanel* beat_ = nullptr;
  zkt::TZKTSimpleLabel* beat_text_ = nullptr;
  zkt::TZKTSimpleLabel* counts_[3] = {};
  int frames_ = 0;
  int beats_ = 0;
  // Counted off the main thread; shown by the animation's ticks.
  std::atomic<int> samples_{0};
  std::atomic<int> ticks_{0};
};
