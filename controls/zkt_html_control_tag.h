#pragma once
// Makes the platform control of a control tag and sets its published properties from the tag's
// attributes.

#include <memory>

#include "platform/base/object.h"
#include "platform/base/strings.h"

namespace zkt {

class TZKTHTMLControlItem;
class TZKTHTMLRender;

// The item keeps params; the control is made only when the render has a host control.
void CreateHTMLControl(TZKTHTMLRender& render, TZKTHTMLControlItem& item,
                       const vcl::TClassInfo& cls, std::unique_ptr<vcl::TStringList> params);

}  // namespace zkt
