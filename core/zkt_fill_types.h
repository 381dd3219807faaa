/*
 * Declares the enumerations in which fill, gradient and alignment settings are stored, with their
 * identifier lists, and the bit flags passed to FillGradient and DrawBitmapInRect.
 */
#pragma once
// Enumerations of fills, gradients and picture placement.

#include "platform/base/enum_info.h"
#include "platform/base/set.h"

namespace zkt {

enum TZKTGradientStyle {
  gstHorizontal,
  gstVertical,
  gstSquare,
  gstElliptic,
  gstTopLeft,
  gstTopRight,
  gstBottomLeft,
  gstBottomRight,
  gstTopLeftDiagonal,
  gstTopRightDiagonal,
};
// The identifiers are listed in the same order as the declaration above.
VCL_ENUM_IDENTS(TZKTGradientStyle, gstHorizontal, gstVertical, gstSquare, gstElliptic, gstTopLeft,
                gstTopRight, gstBottomLeft, gstBottomRight, gstTopLeftDiagonal, gstTopRightDiagonal)

enum TZKTFillStyle { sfNone, sfBrushBitmap, sfBrush, sfBitmap, sfBitmapList, sfGradient, sfPng };
// The order also matters to kFillStyleNames in zkt_fill.cpp, which is indexed by these values.
VCL_ENUM_IDENTS(TZKTFillStyle, sfNone, sfBrushBitmap, sfBrush, sfBitmap, sfBitmapList, sfGradient,
                sfPng)

enum TZKTTileMode { tmNone, tmCenter, tmStretch, tmTile, tmVerticalTile, tmHorizontalTile };
VCL_ENUM_IDENTS(TZKTTileMode, tmNone, tmCenter, tmStretch, tmTile, tmVerticalTile, tmHorizontalTile)

enum TZKTAlignment {
  // TZKTFillObject uses these only when placing an unscaled picture (tmNone).
  agTopLeft,
  agTopCenter,
  agTopRight,
  agCenterLeft,
  agCenter,
  agCenterRight,
  agBottomLeft,
  agBottomCenter,
  agBottomRight,
};
VCL_ENUM_IDENTS(TZKTAlignment, agTopLeft, agTopCenter, agTopRight, agCenterLeft, agCenter,
                agCenterRight, agBottomLeft, agBottomCenter, agBottomRight)

enum TZKTFillOption { foFillInner, foQuickDraw, foGrUseBitmap };
VCL_ENUM_IDENTS(TZKTFillOption, foFillInner, foQuickDraw, foGrUseBitmap)

using TZKTFillOptions = vcl::Set<TZKTFillOption>;

// Flags of FillGradient.
inline constexpr unsigned kGradientClip = 0x1;
// Each flag is a single bit, combined with |. PaintInto takes kGradientOffscreen from
// foGrUseBitmap and kGradientPalette from the gradient's palette setting.
inline constexpr unsigned kGradientOffscreen = 0x4;
inline constexpr unsigned kGradientPalette = 0x1000;

// Flags of DrawBitmapInRect.
inline constexpr unsigned kDrawClip = 0x1;
// These are also single bits. PaintPicture joins one placement flag with kDrawClip and, for a
// transparent bitmap, kDrawTransparentColor.
inline constexpr unsigned kDrawCenter = 0x8;
inline constexpr unsigned kDrawStretch = 0x10;
inline constexpr unsigned kDrawTile = 0x20;
inline constexpr unsigned kDrawTransparentColor = 0x40;
inline constexpr unsigned kDrawBrushCopy = 0x80;
inline constexpr unsigned kDrawMask = 0x100;
inline constexpr unsigned kDrawAspectHeight = 0x200;
inline constexpr unsigned kDrawAspectWidth = 0x400;
inline constexpr unsigned kDrawPalette = 0x1000;
inline constexpr unsigned kDrawGivenColor = 0x2000000;

}  // namespace zkt
