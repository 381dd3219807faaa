/*
 * Keeps a position within one round of text plus gap and moves it by a step chosen by the mode.
 * SetExtents takes in the owner's measurements. CopyOffsets turns the position into the places
 * where the owner draws the text.
 */
#include "controls/zkt_text_scroller.h"

#include <algorithm>

namespace zkt {

void TZKTTextScroller::SetExtents(int content, int view, int line) {
  content_ = std::max(content, 0);
  view_ = std::max(view, 0);
  line_ = std::max(line, 1);
  // After a new measurement, a looping position folds into the new round and a standing one is
  // capped at its end.
  if (Empty())
    position_ = 0;
  else if (loop_)
    position_ %= Cycle();
  else
    position_ = std::min(position_, Cycle());
}

int TZKTTextScroller::Step() const {
  switch (mode_) {
    case smLine:
      return line_;
    case smPage:
      return std::max(view_, 1);
    case smSmooth:
      break;
  }
  return speed_;
}

bool TZKTTextScroller::Tick() {
  return Move(Step());
}

bool TZKTTextScroller::Wheel(int notches) {
  // Wheel steps ignore Speed: a line a notch, or a page in smPage, and positive notches move back.
  const int step = mode_ == smPage ? std::max(view_, 1) : line_;
  return Move(-notches * step);
}

bool TZKTTextScroller::Move(int delta) {
  if (Empty() || delta == 0) return false;
  const int cycle = Cycle();
  if (!loop_) {
    const int before = position_;
    position_ = std::clamp(position_ + delta, 0, cycle);
    // A finished round is reported only by the move that reaches the end, so standing there
    // reports nothing more.
    return before < cycle && position_ == cycle;
  }
  const long moved = static_cast<long>(position_) + delta;
  // A round ends each time the position passes the end forwards.
  const bool ended = moved >= cycle;
  // The double modulo keeps a backward move positive: position 5, delta -20, cycle 100 gives -15 %
  // 100 = -15, then 85.
  position_ = static_cast<int>(((moved % cycle) + cycle) % cycle);
  return ended;
}

std::vector<int> TZKTTextScroller::CopyOffsets() const {
  std::vector<int> offsets;
  if (Empty()) return offsets;
  const bool forward = direction_ == tsdUp || direction_ == tsdLeft;
  if (!loop_) {
    offsets.push_back(forward ? -position_ : position_);
    return offsets;
  }
  const int cycle = Cycle();
  if (forward) {
    // Copies repeat every cycle, from the one partly scrolled past up to the view's far edge.
    for (int at = -position_; at < view_; at += cycle) offsets.push_back(at);
  } else {
    // Travelling down or right, the next round comes in from above or the left.
    for (int at = position_; at + content_ > 0; at -= cycle)
      if (at < view_) offsets.push_back(at);
  }
  return offsets;
}

}  // namespace zkt
