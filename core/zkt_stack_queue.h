#pragma once
// A stack and a queue of values: Items lists them from the bottom of the stack, or the front
// of the queue. A full container drops its oldest value or refuses the new one.

#include "core/zkt_value_container.h"

namespace zkt {

class TZKTStackComponent : public TZKTValueContainer {
  VCL_DECLARE_CLASS(TZKTStackComponent)

  explicit TZKTStackComponent(TComponent* owner) : TZKTValueContainer(owner) {}

  // Answers false when the stack is full and refuses; raises EConvertError for a value that
  // does not convert to ValueType.
  bool Push(vcl::StringView value);
  // The top value, taken off; an empty stack raises EZKTContainerEmpty.
  String Pop();
  bool TryPop(String& value);
  // The top value, left in place; an empty stack raises EZKTContainerEmpty.
  String Peek() const;
};

class TZKTQueueComponent : public TZKTValueContainer {
  VCL_DECLARE_CLASS(TZKTQueueComponent)

  explicit TZKTQueueComponent(TComponent* owner) : TZKTValueContainer(owner) {}

  // Answers false when the queue is full and refuses; raises EConvertError for a value that
  // does not convert to ValueType.
  bool Enqueue(vcl::StringView value);
  // The front value, taken off; an empty queue raises EZKTContainerEmpty.
  String Dequeue();
  bool TryDequeue(String& value);
  // The front value, left in place; an empty queue raises EZKTContainerEmpty.
  String Peek() const;
};

}  // namespace zkt
