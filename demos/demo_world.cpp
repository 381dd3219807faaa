/*
 * Sets the demos up for as long as the object lives: it registers the demo forms, installs a
 * loader that reads each form file from the resources by its class, and creates the two data
 * modules. The destructor puts the previous loader back.
 */
#include "demos/demo_world.h"

#include <utility>

#include "catalog/d_component_data.h"
#include "catalog/d_global_data.h"
#include "demos/demo_registry.h"
#include "platform/base/form_streaming.h"
#include "platform/ui/application.h"

namespace panoshow {

TDemoWorld::TDemoWorld(vcl::TApplication& application) {
  RegisterDemoForms();
  previous_ = vcl::SetFormResourceLoader(
      [](vcl::TComponent& root) { return vcl::ReadFormResourceOfClass(root); });
  application.CreateForm(d_cdata);
  application.CreateForm(globaldata);
}

TDemoWorld::~TDemoWorld() {
  vcl::SetFormResourceLoader(std::move(previous_));
}

}  // namespace panoshow
