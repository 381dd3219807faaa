/*
 * Takes queued items oldest first and drops queued items selectively, either by message number
 * range or every raw input event.
 */
#include "platform/ui/message_queue.h"

#include <algorithm>

namespace vcl {

bool TMessageQueue::Take(TQueueItem& item) {
  if (items_.empty()) return false;
  item = std::move(items_.front());
  items_.pop_front();
  return true;
}

void TMessageQueue::RemoveMessages(UINT first, UINT last) {
  std::erase_if(items_, [&](const TQueueItem& item) {
    const auto* msg = std::get_if<TMsg>(&item);
    // Raw input events hold no TMsg, so a range never removes them.
    return msg && msg->message >= first && msg->message <= last;
  });
}

void TMessageQueue::RemoveInput() {
  // Index 1 of TQueueItem is TInputEvent, so this removes raw input and keeps posted messages.
  std::erase_if(items_, [](const TQueueItem& item) { return item.index() == 1; });
}

}  // namespace vcl
