#pragma once
// Colour ramps, gradient fills, picture placement and alpha blending.

#include <cstdint>
#include <vector>

#include "core/zkt_fill_types.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace vcl {
class TBitmap;
class TCanvas;
}  // namespace vcl

namespace zkt {

using TZKTColorList = std::vector<vcl::TColor>;

// A palette made from a ramp. The canvas draws in true colour, so selecting one changes no
// pixel; it is kept for callers that read the entries.
struct TZKTRampPalette {
  uint16_t Version = 0x300;
  std::vector<vcl::TColor> Entries;
};

// A packed clip offset: x in the low 16 bits, y in the high 16 bits, both signed.
vcl::TPoint UnpackOffset(int32_t packed);

// Appends count colours from start to end (a continuation skips the first, which the
// previous segment already ended with). The last entry is exactly end.
void BuildColorRamp(vcl::TColor start, vcl::TColor end, int count, bool restart,
                    TZKTColorList* list);
TZKTRampPalette CreateRampPalette(const TZKTColorList& list);
// Fills rect with the ramp in the given style; never paints outside rect (or the clip
// rectangle of kGradientClip) and leaves the caller's clip as it was.
void FillGradient(vcl::TCanvas& canvas, const vcl::TRect& rect, TZKTGradientStyle style,
                  int32_t clipOffset, unsigned flags, const TZKTRampPalette* palette,
                  const TZKTColorList* list);
// Paints the ramp's shapes for a w x h gradient at origin one over the other, largest first,
// with the canvas's own shapes; FillGradient paints the same pixels, each once where it can.
void PaintRampLayers(vcl::TCanvas& canvas, vcl::TPoint origin, int w, int h,
                     TZKTGradientStyle style, const TZKTColorList& list);
vcl::TRect AlignBitmapRect(TZKTAlignment alignment, const vcl::TRect& source,
                           const vcl::TRect& dest);
// What a masked or colour-keyed transfer uses in place of the bitmap's own transparent colour:
// a mask (kDrawMask) or a colour (kDrawGivenColor).
struct TZKTPictureTransfer {
  const vcl::TBitmap* Mask = nullptr;
  vcl::TColor Color = vcl::clNone;
};
void DrawBitmapInRect(vcl::TCanvas& canvas, const vcl::TRect& dest, const vcl::TBitmap& bitmap,
                      vcl::TRect& drawn, int32_t clipOffset, unsigned flags,
                      const TZKTPictureTransfer& transfer = {});
// Blends source's sourceRect over dest's destRect: (a·src + (256 − a)·dst) >> 8 per channel,
// a = alpha or the source pixel's own alpha.
void AlphaBlendRect(vcl::TCanvas& dest, const vcl::TRect& destRect, const vcl::TBitmap& source,
                    bool useConstant, uint8_t alpha, const vcl::TRect& sourceRect);

}  // namespace zkt
