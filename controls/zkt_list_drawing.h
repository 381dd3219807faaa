#pragma once
// Drawing a picture of an image list, or copying it into a bitmap, for any image list: the
// pack's lists address a picture by list and image index, the platform's by image index alone.

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace vcl {
class TBitmap;
class TCanvas;
class TCustomImageList;
}  // namespace vcl

namespace zkt {

// The colour that stands for "transparent" in pictures copied out of the platform's lists.
inline constexpr vcl::TColor kListTransparentColor = 0xFF01FF;

// Draws the picture into rect, placed by the DrawBitmapInRect flags. Nothing without a list
// or for a picture the list does not hold.
void DrawListImage(vcl::TCanvas& canvas, const vcl::TRect& rect, unsigned flags, int imageIndex,
                   int listIndex, const vcl::TCustomImageList* imageList);

// Copies the picture into bitmap. A platform list's transparent pixels become
// transparentColor (clNone: kListTransparentColor), which the bitmap then keys out. False
// when there is no such picture; the bitmap is left as it was then.
bool LoadListBitmap(const vcl::TCustomImageList* imageList, int listIndex, int imageIndex,
                    vcl::TColor transparentColor, vcl::TBitmap* bitmap);

// Whether the list holds that picture.
bool IsValidListImage(const vcl::TCustomImageList* imageList, int listIndex, int imageIndex);

}  // namespace zkt
