#pragma once
// The text scroller: styled text (a text object) moving through the control's area on a timer,
// a line, a few pixels or a page a tick, standing a while at the end of each round when asked,
// pausing under the mouse when asked and stepped by the wheel. An empty text stops the timer.

#include <memory>

#include "controls/zkt_base_graphic_control.h"
#include "controls/zkt_text_object.h"
#include "controls/zkt_text_scroller.h"

namespace zkt {

class TZKTHookComponent;
class TZKTTimer;

class TZKTTextScroll : public TZKTBaseGraphicControl {
  VCL_DECLARE_CLASS(TZKTTextScroll)

  explicit TZKTTextScroll(vcl::TComponent* owner);
  ~TZKTTextScroll() override;

  const vcl::String& Text() const { return text_.Text(); }
  void SetText(const vcl::String& value) { text_.SetText(value); }
  TZKTTextContainer* Container() const { return text_.Container(); }
  void SetContainer(TZKTTextContainer* value) { text_.SetContainer(value); }
  TZKTScrollMode ScrollMode() const { return scroller_.Mode(); }
  void SetScrollMode(TZKTScrollMode value);
  TZKTScrollTextDirection Direction() const { return scroller_.Direction(); }
  void SetDirection(TZKTScrollTextDirection value);
  // Pixels a smooth tick moves; at least 1.
  int Speed() const { return scroller_.Speed(); }
  void SetSpeed(int value) { scroller_.SetSpeed(value); }
  // Milliseconds between ticks; at least 1.
  int Interval() const { return interval_; }
  void SetInterval(int value);
  // Milliseconds the text stands still at the end of each round before the next.
  int PauseAtEnd() const { return pause_at_end_; }
  void SetPauseAtEnd(int value) { pause_at_end_ = value < 0 ? 0 : value; }
  bool Loop() const { return scroller_.Loop(); }
  void SetLoop(bool value);
  bool PauseOnHover() const { return pause_on_hover_; }
  void SetPauseOnHover(bool value);
  // Whether the text moves; without Loop it stops by itself at the end.
  bool Active() const { return active_; }
  void SetActive(bool value);

  TZKTTextObject& TextObject() { return text_; }
  // The timer runs: active, with text, not paused and not being designed.
  bool Running() const;
  // Pixels travelled in the current round.
  int Position() const { return scroller_.Position(); }
  // Pixels of a round: the text and the blank line before its next copy.
  int RoundLength() const { return scroller_.Cycle(); }
  void Rewind();
  // One step as the timer takes it.
  void Tick();

  // Once each time the text has gone by (each round with Loop); may free the control.
  vcl::TNotifyEvent OnEndOfText;

  void SetBounds(int left, int top, int width, int height) override;
  void SetParent(vcl::TWinControl* parent) override;
  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Loaded() override;
  void Paint() override;
  void MouseEnter() override;
  void MouseExit() override;
  bool DoMouseWheel(vcl::TShiftState shift, int wheelDelta, vcl::TPoint mousePos) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  void Measure();
  // The wheel goes to the window under the pointer, the parent: a turn over this control
  // steps it. True when it was taken.
  bool WheelFromParent(const vcl::TMessage& message);
  void UpdateTimer();
  void EndOfText();

  TZKTTextObject text_;
  TZKTTextScroller scroller_;
  std::unique_ptr<TZKTTimer> timer_;
  std::unique_ptr<TZKTHookComponent> parent_hook_;
  int interval_ = 30;
  int pause_at_end_ = 0;
  // Ticks left to stand at the end of a round.
  int pause_ticks_ = 0;
  bool pause_on_hover_ = false;
  bool hovered_ = false;
  bool active_ = true;
};

}  // namespace zkt
