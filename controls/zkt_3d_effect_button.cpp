/*
 * Registers the 3D-effect button class and publishes its QuickDraw flag with a default of false.
 */
#include "controls/zkt_3d_effect_button.h"

#include "platform/base/published.h"

namespace zkt {

using P = TZKT3DEffectButton;

VCL_IMPLEMENT_CLASS(TZKT3DEffectButton, TZKTCustom3DButton)

VCL_PUBLISH(TZKT3DEffectButton, p) {
  p.Bool(u"QuickDraw", &P::QuickDraw, &P::SetQuickDraw).Default(false);
}

}  // namespace zkt
