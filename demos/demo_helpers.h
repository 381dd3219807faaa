#pragma once
// What the demo units share: finding a component of a type by name, reading the check box that
// sent an event, and picking one of a set of choices by a group's index.

#include <cstddef>

#include "controls/zkt_check_box.h"
#include "platform/base/component.h"
#include "platform/base/ustring.h"

namespace panoshow {

// Nullptr when there is no component of that name or it is of another type.
template <typename T>
T* Find(const vcl::TComponent& root, const vcl::String& name) {
  return dynamic_cast<T*>(root.FindComponent(name));
}

// Whether sender is a check box and checked.
inline bool CheckedBox(vcl::TObject* sender) {
  const auto* box = dynamic_cast<const zkt::TZKTCheckBox*>(sender);
  return box != nullptr && box->Checked();
}

// The choice at index; the first one for an index out of range (no item chosen).
template <typename T, size_t N>
T Pick(const T (&choices)[N], int index) {
  return choices[index >= 0 && index < static_cast<int>(N) ? index : 0];
}

}  // namespace panoshow
