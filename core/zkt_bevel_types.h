/*
 * Declares the enumerations of bevel modes, bevel styles, border styles, edge styles and frame
 * sides. Each is registered with VCL_ENUM_IDENTS so that its identifiers can be looked up by name.
 * The set type of frame sides and the integer types of bevel and border widths are declared here
 * too. Nothing in this header checks a width; the limits are only the constant and the comments.
 */
#pragma once
// Enumerations shared by bevels, borders and edges.

#include <cstdint>

#include "platform/base/enum_info.h"
#include "platform/base/set.h"

namespace zkt {

enum TZKTBevelMode { bmCustom, bmStandard, bmEdge, bmWindows };
VCL_ENUM_IDENTS(TZKTBevelMode, bmCustom, bmStandard, bmEdge, bmWindows)

enum TZKTBevelStyle {
  bvNone,
  bvLowered,
  bvRaised,
  bvFrameLowered,
  bvFrameRaised,
  bvNormal,
  bvShadow,
  bvSpace,
  bvFlat,
};
VCL_ENUM_IDENTS(TZKTBevelStyle, bvNone, bvLowered, bvRaised, bvFrameLowered, bvFrameRaised,
                bvNormal, bvShadow, bvSpace, bvFlat)

enum TZKTBorderStyle {
  lsNone,
  lsSingle,
  lsLowered,
  lsRaised,
  lsRaisedspb,
  lsLoweredspb,
  lsRaisedExt,
  lsLoweredExt,
  lsFrameInset,
  lsFrameOffset,
  lsWindowBorder,
  lsSingleRaised,
  lsSingleLowered,
  lsDoubleRaised,
  lsDoubleLowered,
};
VCL_ENUM_IDENTS(TZKTBorderStyle, lsNone, lsSingle, lsLowered, lsRaised, lsRaisedspb, lsLoweredspb,
                lsRaisedExt, lsLoweredExt, lsFrameInset, lsFrameOffset, lsWindowBorder,
                lsSingleRaised, lsSingleLowered, lsDoubleRaised, lsDoubleLowered)

enum TZKTEdgeStyle {
  etRaisedInner,
  etRaisedOuter,
  etSunkenInner,
  etSunkenOuter,
  etBump,
  etEtched,
  etRaised,
  etSunken,
};
VCL_ENUM_IDENTS(TZKTEdgeStyle, etRaisedInner, etRaisedOuter, etSunkenInner, etSunkenOuter, etBump,
                etEtched, etRaised, etSunken)

enum TZKTFrameSide { fsBottom, fsLeft, fsRight, fsTop };
VCL_ENUM_IDENTS(TZKTFrameSide, fsBottom, fsLeft, fsRight, fsTop)

using TZKTFrameSides = vcl::Set<TZKTFrameSide>;
// Holds each of the four TZKTFrameSide values.
inline constexpr TZKTFrameSides kAllFrameSides{fsBottom, fsLeft, fsRight, fsTop};

using TZKTBevelWidth = uint8_t;   // 0..50
using TZKTBorderWidth = uint8_t;  // 0..255
// The upper bound of TZKTBevelWidth; the uint8_t type alone would allow up to 255.
inline constexpr TZKTBevelWidth kMaxBevelWidth = 50;

}  // namespace zkt
