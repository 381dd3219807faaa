/*
 * Makes a custom control that accepts child controls and can be replicated, adding both styles in
 * its constructor.
 */
#include "controls/zkt_custom_panel.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCustomPanel, TZKTCustomControl)

TZKTCustomPanel::TZKTCustomPanel(vcl::TComponent* owner) : TZKTCustomControl(owner) {
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csAcceptsControls, vcl::csReplicatable});
}

}  // namespace zkt
