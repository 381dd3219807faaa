#pragma once
// Base of the drawing property objects (pen, brush): a persistent object that reports changes.

#include "platform/base/object.h"

namespace vcl {

class TGraphicsObject : public TPersistent {
  VCL_DECLARE_CLASS(TGraphicsObject)

  TNotifyEvent OnChange;

 protected:
  void Changed() {
    if (OnChange) OnChange(this);
  }
  // Stores value and reports a change when it differs.
  template <typename T>
  void Update(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }
};

}  // namespace vcl
