/*
 * Registers the dock button with the shared docking properties and binds its dock client to the
 * button itself.
 */
#include "controls/zkt_dock_button.h"

#include "controls/zkt_dock_publish.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTDockButton, TZKTButton)

VCL_PUBLISH(TZKTDockButton, p) {
  PublishDocking(p);
}

TZKTDockButton::TZKTDockButton(vcl::TComponent* owner)
    : TZKTButton(owner), vcl::TDockClient(static_cast<vcl::TControl&>(*this)) {}

}  // namespace zkt
