#pragma once
// Whether a message is about to drop a closed combo's list: a press of the left button, F4
// or Alt+Down, or a typed character with AutoDropDown. Combos that read their lines afresh
// for each drop read them then, before the engine opens, so the events their new value
// fires run while nothing else is under way.

#include "controls/zkt_custom_combo_box.h"
#include "platform/ui/control_types.h"

namespace zkt {

inline bool OpensDropDown(const TZKTCustomComboBox& combo, const vcl::TMessage& message) {
  if (combo.DroppedDown() || combo.Style() == csSimple) return false;
  switch (message.Msg) {
    case vcl::WM_LBUTTONDOWN:
      return true;
    case vcl::CM_CHILDKEY:
      return message.WParam == vcl::VK_F1 + 3 ||
             (message.WParam == vcl::VK_DOWN &&
              vcl::KeyboardStateToShiftState().Contains(vcl::ssAlt));
    case vcl::WM_CHAR:
      return combo.AutoDropDown() && message.WParam >= u' ';
    default:
      return false;
  }
}

}  // namespace zkt
