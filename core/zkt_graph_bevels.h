#pragma once
// Drawing routines for bevel rings, drop-shadow frames and the ready-made borders. Each
// moves the rectangle inward by what it drew unless said otherwise.

#include <cstdint>

#include "core/zkt_bevel_types.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace vcl {
class TCanvas;
}

namespace zkt {

// One custom bevel ring of width w; true when rect was moved.
bool DrawBevelStyle(vcl::TCanvas& canvas, vcl::TRect& rect, TZKTBevelStyle style, int width,
                    vcl::TColor light, vcl::TColor shadow);
// A frame with a drop shadow of the given depth on the right and bottom; always true.
bool DrawShadowBevel(vcl::TCanvas& canvas, vcl::TRect& rect, vcl::TColor frameColor,
                     bool transparent, int frameWidth, int shadowDepth, vcl::TColor backColor,
                     vcl::TColor shadowColor);
int StandardBorderWidth(TZKTBorderStyle style);
// Issues the platform edge calls of a ready-made border; extraFlags go with every call.
bool DrawStandardBorder(vcl::TCanvas& canvas, vcl::TRect& rect, TZKTBorderStyle style,
                        uint16_t extraFlags);
// The platform edge kind (BDR_… rings) of an edge style.
unsigned EdgeKind(TZKTEdgeStyle style);
// The platform edge side flags (BF_…) of a set of frame sides.
unsigned SideFlags(TZKTFrameSides sides);
// A band of n one-pixel outlines in color, each inside the previous (transparent: none);
// rect shrinks by n either way.
void DrawBorderBand(vcl::TCanvas& canvas, vcl::TRect& rect, int n, vcl::TColor color,
                    bool transparent);

}  // namespace zkt
