#pragma once
// Run-time moving and sizing as property editors and containers see it.

#include "platform/base/object.h"

namespace zkt {

class IZKTControlPosSize {
 public:
  virtual ~IZKTControlPosSize() = default;
  virtual bool AllowMoving() const = 0;
  virtual void SetAllowMoving(bool value) = 0;
  virtual bool AllowSizing() const = 0;
  virtual void SetAllowSizing(bool value) = 0;
  virtual bool ControlLocked() const = 0;
  virtual void SetControlLocked(bool value) = 0;
  virtual const vcl::TNotifyEvent& GetOnMove() const = 0;
  virtual void SetOnMove(vcl::TNotifyEvent handler) = 0;
};

}  // namespace zkt
