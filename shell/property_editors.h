#pragma once
// The inspector's editors: for one published property of one object, the control that shows
// its value and writes a change back at once. A check box for a boolean, a drop-down list for
// an enumeration, a check list for a set, the colour and font drop-downs, an edit for numbers
// (read when Enter is pressed or the focus leaves; a number it cannot read is refused and the
// value kept) and for strings (written as typed), and the handler an event is bound to.

#include <functional>

#include "platform/base/published.h"

namespace vcl {
class TControl;
class TWinControl;
}  // namespace vcl

namespace panoshow {

// Told after each change: an empty text when it was applied, else why it was refused.
using TEditorReport = std::function<void(const vcl::String& message)>;

// The editor of info on instance, owned by owner and placed on parent; label names the
// property in messages. nullptr for objects, which the inspector shows as their properties.
vcl::TControl* MakePropertyEditor(vcl::TComponent* owner, vcl::TWinControl* parent,
                                  vcl::TObject& instance, const vcl::TPropInfo& info,
                                  const vcl::String& label, const TEditorReport& report);

}  // namespace panoshow
