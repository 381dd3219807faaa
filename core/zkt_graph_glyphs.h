#pragma once
// Laying out and painting a glyph with its caption, and the drop-down arrow of buttons.

#include <cstdint>

#include "core/zkt_button_styles.h"
#include "core/zkt_caption.h"
#include "core/zkt_glyph_layout.h"
#include "platform/base/geometry.h"
#include "platform/base/ustring.h"

namespace vcl {
class TBitmap;
class TCanvas;
}  // namespace vcl

namespace zkt {

// How a glyph is transferred.
enum TZKTGlyphTransfer : uint8_t {
  gtCopy,           // plain copy
  gtMask,           // through Mask: black where the glyph shows
  gtColorKey,       // pixels of Color stay out
  gtPerPixelAlpha,  // blended by the image's own alpha, stretched to the glyph rectangle
};

struct TZKTGlyphTransparency {
  TZKTGlyphTransfer Kind = gtCopy;
  const vcl::TBitmap* Mask = nullptr;
  TColor Color = vcl::clNone;
};

// 32-bit with alpha values that are neither all 0 nor all 255.
bool HasPartialTransparency(const vcl::TBitmap& image);
// Per-pixel alpha for partly transparent 32-bit images, else the transparent colour.
TZKTGlyphTransparency TransparencyOf(const vcl::TBitmap& image);

struct TZKTGlyphTextRects {
  vcl::TRect Union, Text, Glyph;
};

// Lays out and paints glyph and caption in destRect. glyphRect comes in as the glyph's area
// (0, 0, width, height) on glyphCanvas (none when glyphCanvas is nullptr, unless dtGhostGlyph
// reserves its room, or when it is empty) and goes out as the rectangle extFlags ask for.
// caption may be nullptr; a rotated caption learns where its text starts.
void DrawGlyphAndText(vcl::TCanvas& canvas, vcl::StringView text, TZKT3DCaption* caption,
                      TZKTGlyphTextRects& rects, unsigned format, TZKTDrawTextStyles extFlags,
                      const TZKTGlyphTransparency& transparency, bool processAccel, bool wordWrap,
                      const TZKTGlyphTextLayout& layout, vcl::TRect& glyphRect,
                      const vcl::TCanvas* glyphCanvas, const vcl::TRect& destRect);
// The same with the glyph taken from bitmap (none when nullptr or empty); returns the
// rectangle extFlags ask for.
vcl::TRect DrawGlyphAndTextBitmap(vcl::TCanvas& canvas, vcl::StringView text,
                                  TZKT3DCaption* caption, unsigned format,
                                  TZKTDrawTextStyles extFlags,
                                  const TZKTGlyphTransparency& transparency, bool processAccel,
                                  bool wordWrap, const TZKTGlyphTextLayout& layout,
                                  vcl::TBitmap* bitmap, const vcl::TRect& destRect);
// A filled triangle of one-pixel lines, 2 size - 1 wide; sizes outside 2..15 draw nothing. A
// disabled arrow is drawn in clHighlightText one pixel down and right, then in clGrayText.
void DrawDropDownArrow(vcl::TCanvas& canvas, int x, int y, bool enabled, bool pointDown,
                       TColor color, int size);

}  // namespace zkt
