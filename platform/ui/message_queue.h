#pragma once
// The posted-message queue of the UI thread: posted messages and raw input, in arrival order.
// Raw input becomes window messages only when it is taken, so that it reaches the window
// under the cursor at that moment.

#include <deque>
#include <variant>

#include "platform/ui/messages.h"

namespace vcl {

enum class TInputKind {
  MouseMove,
  MouseDown,
  MouseUp,
  Wheel,
  HorizontalWheel,
  KeyDown,
  KeyUp,
  Char
};
enum class TPointerButton { Left, Right, Middle };

// One event from the display: a position on the screen, a button, a key or a character.
struct TInputEvent {
  TInputKind Kind = TInputKind::MouseMove;
  TPoint ScreenPos;
  TPointerButton Button = TPointerButton::Left;
  int WheelDelta = 0;       // multiples of WHEEL_DELTA, positive = away from the user
  uint16_t VirtualKey = 0;  // KeyDown/KeyUp
  char16_t Character = 0;   // Char
  uint32_t Time = 0;        // tick count when it happened
};

using TQueueItem = std::variant<TMsg, TInputEvent>;

class TMessageQueue {
 public:
  void Post(const TMsg& message) { items_.push_back(message); }
  void PostInput(const TInputEvent& event) { items_.push_back(event); }
  // Takes the oldest item; false when the queue is empty.
  bool Take(TQueueItem& item);
  bool Empty() const { return items_.empty(); }
  size_t Size() const { return items_.size(); }
  // Drops the posted messages of one kind, e.g. the pending mouse input of a closed menu.
  void RemoveMessages(UINT first, UINT last);
  void RemoveInput();

 private:
  std::deque<TQueueItem> items_;
};

}  // namespace vcl
