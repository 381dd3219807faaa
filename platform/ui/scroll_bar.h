#pragma once
// TScrollBar: a plain windowed scroll bar with arrows, a track and a thumb. Clicking an arrow
// moves by SmallChange, clicking the track by LargeChange, and dragging the thumb follows the
// mouse; Position always stays within Min..Max.

#include <functional>

#include "platform/ui/custom_control.h"

namespace vcl {

enum TScrollBarKind { sbHorizontal, sbVertical };
VCL_ENUM_IDENTS(TScrollBarKind, sbHorizontal, sbVertical)

// In the classic order; scTop and scBottom report a step that reached Min or Max.
enum TScrollCode {
  scLineUp,
  scLineDown,
  scPageUp,
  scPageDown,
  scPosition,
  scTrack,
  scTop,
  scBottom,
  scEndScroll
};
using TScrollEvent = std::function<void(TObject* sender, TScrollCode code, int& scrollPos)>;

class TScrollBar : public TCustomControl {
  VCL_DECLARE_CLASS(TScrollBar)

  explicit TScrollBar(TComponent* owner);

  TScrollBarKind Kind() const { return kind_; }
  void SetKind(TScrollBarKind value);
  int Min() const { return min_; }
  void SetMin(int value) { SetParams(position_, value, max_ < value ? value : max_); }
  int Max() const { return max_; }
  void SetMax(int value) { SetParams(position_, min_ > value ? value : min_, value); }
  int Position() const { return position_; }
  void SetPosition(int value) { SetParams(value, min_, max_); }
  // Sets all three at once; Max below Min is raised to Min, Position kept within them.
  void SetParams(int position, int min, int max);
  int SmallChange() const { return small_change_; }
  void SetSmallChange(int value) { small_change_ = value; }
  int LargeChange() const { return large_change_; }
  void SetLargeChange(int value) { large_change_ = value; }

  // Fired after Position changed.
  TNotifyEvent OnChange;
  // Fired for each step of the user's scrolling, before Position takes scrollPos.
  TScrollEvent OnScroll;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  struct Parts {
    TRect lower_arrow, upper_arrow, track, thumb;
  };
  Parts Layout() const;
  int Along(int x, int y) const { return kind_ == sbHorizontal ? x : y; }
  void Scroll(TScrollCode code, int position);

  TScrollBarKind kind_ = sbHorizontal;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int small_change_ = 1;
  int large_change_ = 1;
  bool dragging_ = false;
  int drag_offset_ = 0;
};

}  // namespace vcl
