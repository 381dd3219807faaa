#pragma once
// The scrolling text: a plain ticker that moves its lines through its area on a timer in the
// caption's 3D look, pausing under the mouse when asked and stepped by the wheel.

#include <memory>

#include "controls/zkt_base_graphic_control.h"
#include "controls/zkt_parent_wheel.h"
#include "controls/zkt_text_scroll_drive.h"
#include "core/zkt_caption.h"
#include "platform/base/strings.h"

namespace zkt {

class TZKTScrollText : public TZKTBaseGraphicControl {
  VCL_DECLARE_CLASS(TZKTScrollText)
  explicit TZKTScrollText(vcl::TComponent* owner);
  ~TZKTScrollText() override;

  vcl::TStringList* Lines() const { return lines_.get(); }
  void SetLines(const vcl::TStrings* value) { lines_->Assign(value); }
  TZKT3DCaption* Font3D() const { return font_3d_.get(); }
  void SetFont3D(const TZKT3DCaption* value) { font_3d_->Assign(value); }
  TZKTScrollTextDirection Direction() const { return Scroller().Direction(); }
  void SetDirection(TZKTScrollTextDirection value);
  TZKTScrollMode ScrollMode() const { return Scroller().Mode(); }
  void SetScrollMode(TZKTScrollMode value) { drive_.Scroller().SetMode(value); }
  int Speed() const { return Scroller().Speed(); }
  void SetSpeed(int value) { drive_.Scroller().SetSpeed(value); }
  int Gap() const { return Scroller().Gap(); }
  void SetGap(int value);
  bool Loop() const { return Scroller().Loop(); }
  void SetLoop(bool value);
  // Milliseconds between ticks; at least 1.
  int Interval() const { return drive_.Interval(); }
  void SetInterval(int value) { drive_.SetInterval(value); }
  bool PauseOnHover() const { return drive_.PauseOnHover(); }
  void SetPauseOnHover(bool value) { drive_.SetPauseOnHover(value); }
  // Whether the text moves; without Loop it stops by itself at the end.
  bool Active() const { return drive_.Active(); }
  void SetActive(bool value) { drive_.SetActive(value); }

  // The timer runs: active, with text, not paused and not being designed.
  bool Running() const { return drive_.Running(); }
  // Pixels travelled in the current round.
  int Position() const { return Scroller().Position(); }
  // Back to the text's start.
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

 private:
  // The text as drawn across: the lines side by side.
  vcl::String RowText() const;
  const TZKTTextScroller& Scroller() const { return drive_.Scroller(); }
  // Measures the text and the view for the scroller.
  void Measure();

  std::unique_ptr<vcl::TStringList> lines_;
  std::unique_ptr<TZKT3DCaption> font_3d_;
  TZKTTextScrollDrive drive_;
  TZKTParentWheel parent_wheel_;
  int line_height_ = 1;
};

}  // namespace zkt
