#pragma once
// Puts the values of environment variables into a text: "$NAME", "${NAME}" and "%NAME%". A NAME
// of "$NAME" and "${NAME}" is a letter or '_' followed by letters, digits and '_'; one of
// "%NAME%" is anything up to the next '%'. A variable that is not set stays as it is written
// (a '%' before it may open the next one), and values are put in as they stand, never expanded
// again. The text is never handed to a shell.

#include <functional>
#include <optional>

#include "platform/base/ustring.h"

namespace zkt {

// The value of a variable, or nullopt when it is not set.
using TEnvironmentLookup = std::function<std::optional<vcl::String>(const vcl::String& name)>;

// The process environment.
std::optional<vcl::String> ProcessEnvironment(const vcl::String& name);

vcl::String ExpandEnvironment(vcl::StringView text,
                              const TEnvironmentLookup& lookup = ProcessEnvironment);

}  // namespace zkt
