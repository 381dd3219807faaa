/*
 * Registers TZKTMMButton with the class system and publishes no properties of its own.
 */
#include "controls/zkt_mm_button.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTMMButton, TZKTCustomMMButton)

VCL_PUBLISH(TZKTMMButton, p) {
  (void)p;
}

}  // namespace zkt
