/*
 * Both containers add new values at the end of the list they share; the stack takes and reads at
 * the last index, the queue at index 0. The throwing forms wrap the Try forms, so the empty check
 * sits in one place.
 */
#include "core/zkt_stack_queue.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTStackComponent, TZKTValueContainer)
VCL_PUBLISH(TZKTStackComponent, p) {}

VCL_IMPLEMENT_CLASS(TZKTQueueComponent, TZKTValueContainer)
VCL_PUBLISH(TZKTQueueComponent, p) {}

bool TZKTStackComponent::Push(vcl::StringView value) {
  // A negative index from InsertValue means the full container refused the value.
  if (InsertValue(Count(), Converted(value)) < 0) return false;
  Change();
  return true;
}

String TZKTStackComponent::Pop() {
  String value;
  if (!TryPop(value)) RaiseEmpty();
  return value;
}

bool TZKTStackComponent::TryPop(String& value) {
  if (IsEmpty()) return false;
  // After pushing a, b and c, Count() is 3 and index 2 gives c.
  value = TakeValue(Count() - 1);
  Change();  // last: a handler may free the stack
  return true;
}

String TZKTStackComponent::Peek() const {
  if (IsEmpty()) RaiseEmpty();
  return Items().Get(Count() - 1);
}

bool TZKTQueueComponent::Enqueue(vcl::StringView value) {
  if (InsertValue(Count(), Converted(value)) < 0) return false;
  Change();
  return true;
}

String TZKTQueueComponent::Dequeue() {
  String value;
  if (!TryDequeue(value)) RaiseEmpty();
  return value;
}

bool TZKTQueueComponent::TryDequeue(String& value) {
  if (IsEmpty()) return false;
  value = TakeValue(0);
  Change();  // last: a handler may free the queue
  return true;
}

String TZKTQueueComponent::Peek() const {
  if (IsEmpty()) RaiseEmpty();
  return Items().Get(0);
}

}  // namespace zkt
