#pragma once
// The loaded root modules (forms and data modules), so that a form file can refer to a
// component of another module as "Module.Component". A module leaves the registry by
// itself when it is freed. Used from the UI thread.

#include "platform/base/component.h"

namespace vcl {

void RegisterModule(TComponent* module);
void UnregisterModule(TComponent* module);
// Case-insensitive; the first registered module of that name, or nullptr.
TComponent* FindModule(StringView name);

}  // namespace vcl
