#pragma once
// What keeps a text ticker moving: its scroller, the timer that ticks it, standing at the end of
// each round, pausing under the mouse, the wheel and stopping once the text has gone by without
// Loop. The control that owns it measures, draws and raises its end-of-text event.

#include <functional>
#include <memory>

#include "controls/zkt_text_scroller.h"

namespace zkt {

class TZKTTimer;

class TZKTTextScrollDrive {
 public:
  struct TOwner {
    // The owner may tick now: not being loaded, designed or freed.
    std::function<bool()> may_run;
    std::function<void()> repaint;
    // Raises the owner's end-of-text event; false when that freed the owner.
    std::function<bool()> end_of_text;
  };

  explicit TZKTTextScrollDrive(TOwner owner);
  ~TZKTTextScrollDrive();
  TZKTTextScrollDrive(const TZKTTextScrollDrive&) = delete;
  TZKTTextScrollDrive& operator=(const TZKTTextScrollDrive&) = delete;

  TZKTTextScroller& Scroller() { return scroller_; }
  const TZKTTextScroller& Scroller() const { return scroller_; }
  // Milliseconds between ticks; at least 1.
  int Interval() const { return interval_; }
  void SetInterval(int value);
  // Milliseconds the text stands still at the end of each round before the next.
  int PauseAtEnd() const { return pause_at_end_; }
  void SetPauseAtEnd(int value) { pause_at_end_ = value < 0 ? 0 : value; }
  bool PauseOnHover() const { return pause_on_hover_; }
  void SetPauseOnHover(bool value);
  void SetHovered(bool value);
  // Whether the text moves; without Loop it stops by itself at the end.
  bool Active() const { return active_; }
  void SetActive(bool value);

  // The timer runs: active, with text, not at its end, not paused and allowed by the owner.
  bool Running() const;
  // Starts or stops the timer as the state asks.
  void UpdateTimer();
  void Rewind();
  void Tick();
  // True when the turn was taken; the owner may be gone afterwards.
  bool Wheel(int wheel_delta);

 private:
  void EndOfText();

  TOwner owner_;
  TZKTTextScroller scroller_;
  std::unique_ptr<TZKTTimer> timer_;
  int interval_ = 30;
  int pause_at_end_ = 0;
  // Ticks left to stand at the end of a round.
  int pause_ticks_ = 0;
  bool pause_on_hover_ = false;
  bool hovered_ = false;
  bool active_ = true;
};

}  // namespace zkt
