/*
 * Registers the shape control class, which publishes nothing of its own.
 */
#include "controls/zkt_shape_control.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTShapeControl, TZKTBaseShape)

VCL_PUBLISH(TZKTShapeControl, p) {
  (void)p;
}

}  // namespace zkt
