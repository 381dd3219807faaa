#pragma once
// The real demo forms built so far, one per component (demos/<section>/).

#include <vector>

#include "platform/base/object.h"

namespace panoshow {

std::vector<const vcl::TClassInfo*> RealDemoClasses();

}  // namespace panoshow
