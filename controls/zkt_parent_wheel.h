#pragma once
// The wheel for a control without a window of its own: the wheel goes to the window under the
// pointer, the parent, so this watches the parent's wheel messages and hands a turn made over
// the control to it.

#include <functional>
#include <memory>

#include "platform/base/geometry.h"
#include "platform/ui/control.h"

namespace zkt {

class TZKTHookComponent;

class TZKTParentWheel {
 public:
  // Answers whether the control took the turn.
  using TWheel = std::function<bool(vcl::TShiftState shift, int delta, vcl::TPoint screen)>;

  TZKTParentWheel(vcl::TControl& control, TWheel wheel);
  ~TZKTParentWheel();
  TZKTParentWheel(const TZKTParentWheel&) = delete;
  TZKTParentWheel& operator=(const TZKTParentWheel&) = delete;

  // Follows the control to the parent it has now.
  void ParentChanged();

 private:
  bool FromParent(const vcl::TMessage& message) const;

  vcl::TControl& control_;
  TWheel wheel_;
  std::unique_ptr<TZKTHookComponent> hook_;
};

}  // namespace zkt
