#pragma once
// Makes every demo form class the catalog names creatable by name: the real demos, and the
// placeholder page under the name of each demo not built yet.

#include "platform/base/ustring.h"

namespace panoshow {

// Safe to call more than once.
void RegisterDemoForms();
// Whether the class of that name is a real demo (not the placeholder). Registers first.
bool IsRealDemo(vcl::StringView formClass);

}  // namespace panoshow
