#pragma once
// Renders an outline straight into a GlyphSink as runs of coverage, without a bitmap of its
// bounding box: for long turned shapes such as underlines, whose box is mostly empty.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/graphics/text/glyph_raster.h"
#include "platform/graphics/text/text_engine.h"

namespace vcl::text {

// The outline (26.6 pixels, y up) is turned about its origin, which lands on (x, y) in device
// pixels; only what falls within the sink's bounds is rendered. Without anti-aliasing a pixel
// is covered when at least half of it is. Modifies the outline.
void RenderOutlineSpans(FT_Outline& outline, const Rotation& rotation, bool antialiased, int x,
                        int y, GlyphSink& sink);

}  // namespace vcl::text
