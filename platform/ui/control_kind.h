#pragma once
// Whether a control is windowed, read from the class chain. A dynamic_cast compares type names
// level by level through the deep control hierarchies, and parenting, painting, focus and
// removal ask this of every child.

#include "platform/ui/win_control.h"

namespace vcl {

inline TWinControl* AsWinControl(TControl* control) {
  return control && control->Is<TWinControl>() ? static_cast<TWinControl*>(control) : nullptr;
}

inline const TWinControl* AsWinControl(const TControl* control) {
  return control && control->Is<TWinControl>() ? static_cast<const TWinControl*>(control) : nullptr;
}

}  // namespace vcl
