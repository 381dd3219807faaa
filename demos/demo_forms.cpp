#include "demos/demo_forms.h"

namespace panoshow {

std::vector<const vcl::TClassInfo*> RealDemoClasses() {
  return {};
}

}  // namespace panoshow
