/*
 * Registers the dock speed button with the shared docking properties; its dock client is bound to
 * the already-built control base.
 */
#include "controls/zkt_dock_speed_button.h"

#include "controls/zkt_dock_publish.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTDockSpeedButton, TZKTSpeedButton)

VCL_PUBLISH(TZKTDockSpeedButton, p) {
  PublishDocking(p);
}

TZKTDockSpeedButton::TZKTDockSpeedButton(vcl::TComponent* owner)
    : TZKTSpeedButton(owner), vcl::TDockClient(static_cast<vcl::TControl&>(*this)) {}

}  // namespace zkt
