#pragma once
// The scrolling engine of the pack's text tickers: a position along one axis through text of a
// measured extent followed by a gap, stepped by ticks and by the wheel, wrapping or stopping at
// the end; the control that owns it measures, draws and keeps the timer.

#include <vector>

#include "platform/base/enum_info.h"

namespace zkt {

// smLine steps a line a tick, smSmooth Speed pixels, smPage the height (or width) of the view.
enum TZKTScrollMode { smLine, smSmooth, smPage };
VCL_ENUM_IDENTS(TZKTScrollMode, smLine, smSmooth, smPage)
// The way the text travels.
enum TZKTScrollTextDirection { tsdUp, tsdDown, tsdLeft, tsdRight };
VCL_ENUM_IDENTS(TZKTScrollTextDirection, tsdUp, tsdDown, tsdLeft, tsdRight)

class TZKTTextScroller {
 public:
  // What the owner measured: the text's extent along the axis, the view's and a line's.
  void SetExtents(int content, int view, int line);
  void SetMode(TZKTScrollMode value) { mode_ = value; }
  TZKTScrollMode Mode() const { return mode_; }
  void SetDirection(TZKTScrollTextDirection value) { direction_ = value; }
  TZKTScrollTextDirection Direction() const { return direction_; }
  bool Vertical() const { return direction_ == tsdUp || direction_ == tsdDown; }
  // Pixels a smooth tick moves; at least 1.
  void SetSpeed(int value) { speed_ = value < 1 ? 1 : value; }
  int Speed() const { return speed_; }
  // Blank pixels between the end of the text and its next round; not negative.
  void SetGap(int value) { gap_ = value < 0 ? 0 : value; }
  int Gap() const { return gap_; }
  void SetLoop(bool value) { loop_ = value; }
  bool Loop() const { return loop_; }

  // Nothing to scroll: no text measured.
  bool Empty() const { return content_ <= 0; }
  // Pixels travelled in this round, from 0 (the text's start at the view's leading edge) to
  // the text and the gap.
  int Position() const { return position_; }
  void Rewind() { position_ = 0; }
  // A round: the text and the gap.
  int Cycle() const { return content_ + gap_; }
  // Without Loop, the text has gone by and the scroller stands.
  bool AtEnd() const { return !loop_ && !Empty() && position_ >= Cycle(); }

  // One tick in the mode; true when it finished a round (once a loop).
  bool Tick();
  // Wheel notches (positive = away from the user, back through the text): a line each,
  // a page in smPage; true when it finished a round.
  bool Wheel(int notches);
  // Where each shown copy of the text starts along the axis, in view pixels: one copy, or
  // with Loop as many as the view needs.
  std::vector<int> CopyOffsets() const;

 private:
  // Moves by delta pixels, wrapping with Loop and standing at the ends without it.
  bool Move(int delta);
  int Step() const;

  int content_ = 0;
  int view_ = 0;
  int line_ = 1;
  int position_ = 0;
  int speed_ = 1;
  int gap_ = 0;
  bool loop_ = true;
  TZKTScrollMode mode_ = smSmooth;
  TZKTScrollTextDirection direction_ = tsdUp;
};

}  // namespace zkt
