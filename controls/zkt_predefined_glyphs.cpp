/*
 * Cuts one 13 x 14 cell out of the glyph strip. Kind k sits at x = 13 * (k - 1), so gkFolder (3)
 * starts at 26.
 */
#include "controls/zkt_predefined_glyphs.h"

#include "platform/base/resources.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace zkt {

bool LoadPredefinedGlyph(TZKTGlyphKind kind, vcl::TBitmap& bitmap) {
  if (kind == gkCustom) return false;
  vcl::TBitmap strip;
  strip.LoadFromBytes(vcl::LoadResource(u"ZKTBMPGLYPH"));
  const int left = kPredefinedGlyphWidth * (static_cast<int>(kind) - 1);
  // bitmap first takes the whole strip, the cell is copied to its origin, and SetSize then crops
  // it.
  bitmap.Assign(&strip);
  bitmap.Canvas()->CopyRect(vcl::Rect(0, 0, kPredefinedGlyphWidth, kPredefinedGlyphHeight),
                            *strip.Canvas(),
                            vcl::Bounds(left, 0, kPredefinedGlyphWidth, kPredefinedGlyphHeight));
  bitmap.SetSize(kPredefinedGlyphWidth, kPredefinedGlyphHeight);
  return true;
}

}  // namespace zkt
