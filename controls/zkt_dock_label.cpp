/*
 * Registers the dock label with the shared docking properties and binds its dock client to the
 * label itself.
 */
#include "controls/zkt_dock_label.h"

#include "controls/zkt_dock_publish.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTDockLabel, TZKTLabel)

VCL_PUBLISH(TZKTDockLabel, p) {
  PublishDocking(p);
}

TZKTDockLabel::TZKTDockLabel(vcl::TComponent* owner)
    : TZKTLabel(owner), vcl::TDockClient(static_cast<vcl::TControl&>(*this)) {}

}  // namespace zkt
