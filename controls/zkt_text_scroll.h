#pragma once
// The text scroller: styled text (a text object) moving through the control's area on a timer,
// a line, a few pixels or a page a tick, standing a while at the end of each round when asked,
// pausing under the mouse when asked and stepped by the wheel. An empty text stops the timer.

#include <memory>

#include "controls/zkt_base_graphic_control.h"
#include "controls/zkt_parent_wheel.h"
#include "controls/zkt_text_object.h"
#include "controls/zkt_text_scroll_drive.h"

namespace zkt {

class TZKTTextScroll : public TZKTBaseGraphicControl {
  VCL_DECLARE_CLASS(TZKTTextScroll)

  explicit TZKTTextScroll(vcl::TComponent* owner);
  ~TZKTTextScroll() override;

  const vcl::String& Text() const { return text_.Text(); }
  void SetText(const vcl::String& value) override { text_.SetText(value); }
  TZKTTextContainer* Container() const { return text_.Container(); }
  void SetContainer(TZKTTextContainer* value) { text_.SetContainer(value); }
  TZKTScrollMode ScrollMode() const { return Scroller().Mode(); }
  void SetScrollMode(TZKTScrollMode value);
  TZKTScrollTextDirection Direction() const { return Scroller().Direction(); }
  void SetDirection(TZKTScrollTextDirection value);
  // Pixels a smooth tick moves; at least 1.
  int Speed() const { return Scroller().Speed(); }
  void SetSpeed(int value) { drive_.Scroller().SetSpeed(value); }
  // Milliseconds between ticks; at least 1.
  int Interval() const { return drive_.Interval(); }
  void SetInterval(int value);
  // Milliseconds the text stands still at the end of each round before the next.
  int PauseAtEnd() const { return drive_.PauseAtEnd(); }
  void SetPauseAtEnd(int value) { drive_.SetPauseAtEnd(value); }
  bool Loop() const { return Scroller().Loop(); }
  void SetLoop(bool value);
  bool PauseOnHover() const { return drive_.PauseOnHover(); }
  void SetPauseOnHover(bool value) { drive_.SetPauseOnHover(value); }
  // Whether the text moves; without Loop it stops by itself at the end.
  bool Active() const { return drive_.Active(); }
  void SetActive(bool value) { drive_.SetActive(value); }

  TZKTTextObject& TextObject() { return text_; }
  // The timer runs: active, with text, not paused and not being designed.
  bool Running() const { return drive_.Running(); }
  // Pixels travelled in the current round.
  int Position() const { return Scroller().Position(); }
  // Pixels of a round: the text and the blank line before its next copy.
  int RoundLength() const { return Scroller().Cycle(); }
  void Rewind() { drive_.Rewind(); }
  // One step as the timer takes it.
  void Tick() { drive_.Tick(); }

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
  const TZKTTextScroller& Scroller() const { return drive_.Scroller(); }
  void Measure();
  bool MayRun() const;

  TZKTTextObject text_;
  TZKTTextScrollDrive drive_;
  TZKTParentWheel parent_wheel_;
};

}  // namespace zkt
