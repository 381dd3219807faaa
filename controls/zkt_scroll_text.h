#pragma once
// The scrolling text: a plain ticker that moves its lines through its area on a timer in the
// caption's 3D look, pausing under the mouse when asked and stepped by the wheel.

#include <memory>

#include "controls/zkt_base_graphic_control.h"
#include "controls/zkt_text_scroller.h"
#include "core/zkt_caption.h"
#include "platform/base/strings.h"

namespace zkt {

class TZKTTimer;

class TZKTScrollText : public TZKTBaseGraphicControl {
  VCL_DECLARE_CLASS(TZKTScrollText)
  explicit TZKTScrollText(vcl::TComponent* owner);
  ~TZKTScrollText() override;

  vcl::TStringList* Lines() const { return lines_.get(); }
  void SetLines(const vcl::TStrings* value) { lines_->Assign(value); }
  TZKT3DCaption* Font3D() const { return font_3d_.get(); }
  void SetFont3D(const TZKT3DCaption* value) { font_3d_->Assign(value); }
  TZKTScrollTextDirection Direction() const { return scroller_.Direction(); }
  void SetDirection(TZKTScrollTextDirection value);
  TZKTScrollMode ScrollMode() const { return scroller_.Mode(); }
  void SetScrollMode(TZKTScrollMode value) { scroller_.SetMode(value); }
  int Speed() const { return scroller_.Speed(); }
  void SetSpeed(int value) { scroller_.SetSpeed(value); }
  int Gap() const { return scroller_.Gap(); }
  void SetGap(int value);
  bool Loop() const { return scroller_.Loop(); }
  void SetLoop(bool value);
  // Milliseconds between ticks; at least 1.
  int Interval() const { return interval_; }
  void SetInterval(int value);
  bool PauseOnHover() const { return pause_on_hover_; }
  void SetPauseOnHover(bool value);
  // Whether the text moves; without Loop it stops by itself at the end.
  bool Active() const { return active_; }
  void SetActive(bool value);

  // The timer runs: active, with text, not paused and not being designed.
  bool Running() const;
  // Pixels travelled in the current round.
  int Position() const { return scroller_.Position(); }
  // Back to the text's start.
  void Rewind();
  // One step as the timer takes it.
  void Tick();

  // Once each time the text has gone by (each round with Loop); may free the control.
  vcl::TNotifyEvent OnEndOfText;

  void SetBounds(int left, int top, int width, int height) override;
  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Loaded() override;
  void Paint() override;
  void MouseEnter() override;
  void MouseExit() override;
  bool DoMouseWheel(vcl::TShiftState shift, int wheelDelta, vcl::TPoint mousePos) override;

 private:
  // The text as drawn across: the lines side by side.
  vcl::String RowText() const;
  // Measures the text and the view for the scroller.
  void Measure();
  // Starts or stops the timer as Running says.
  void UpdateTimer();
  void EndOfText();

  std::unique_ptr<vcl::TStringList> lines_;
  std::unique_ptr<TZKT3DCaption> font_3d_;
  TZKTTextScroller scroller_;
  std::unique_ptr<TZKTTimer> timer_;
  int interval_ = 30;
  int line_height_ = 1;
  bool pause_on_hover_ = false;
  bool hovered_ = false;
  bool active_ = true;
};

}  // namespace zkt
