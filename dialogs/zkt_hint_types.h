#pragma once
// The enumerations of the hint components: shapes, where the hint lies relative to the hinted
// point, decorations, close-button looks and icons.

#include "platform/base/enum_info.h"
#include "platform/base/set.h"

namespace zkt {

enum TZKTHintStyle { hsRect, hsRoundRect, hsEllipse, hsNoseRect, hsNoseRoundRect, hsNoseEllipse };
VCL_ENUM_IDENTS(TZKTHintStyle, hsRect, hsRoundRect, hsEllipse, hsNoseRect, hsNoseRoundRect,
                hsNoseEllipse)

enum TZKTHintPosition { hpAboveLeft, hpAboveRight, hpBelowLeft, hpBelowRight };
VCL_ENUM_IDENTS(TZKTHintPosition, hpAboveLeft, hpAboveRight, hpBelowLeft, hpBelowRight)

enum TZKTHintOption { hoShowTitle, hoShowCloseButton, hoShowIcon, hoRightAngledNose };
VCL_ENUM_IDENTS(TZKTHintOption, hoShowTitle, hoShowCloseButton, hoShowIcon, hoRightAngledNose)
using TZKTHintOptions = vcl::Set<TZKTHintOption>;

enum TZKTHintCloseBtnType { hcbCustom, hcbToolTip, hcbToolWindow };
VCL_ENUM_IDENTS(TZKTHintCloseBtnType, hcbCustom, hcbToolTip, hcbToolWindow)

enum TZKTHintIconType { hitCustom, hitError, hitInfo, hitQuestion, hitWarning };
VCL_ENUM_IDENTS(TZKTHintIconType, hitCustom, hitError, hitInfo, hitQuestion, hitWarning)

inline bool IsNoseStyle(TZKTHintStyle style) {
  return style >= hsNoseRect;
}
inline bool IsNoseRectStyle(TZKTHintStyle style) {
  return style == hsNoseRect || style == hsNoseRoundRect;
}
inline bool IsEllipseStyle(TZKTHintStyle style) {
  return style == hsEllipse || style == hsNoseEllipse;
}
// The nose comes out of the body's top edge.
inline bool IsBelow(TZKTHintPosition position) {
  return position == hpBelowLeft || position == hpBelowRight;
}

}  // namespace zkt
