/*
 * Draws the '#' cells of a glyph as filled squares of one colour, centred in a box. It also
 * computes the five corners of a track-bar thumb whose point faces the side that the part names.
 * Both work in whole pixels measured from the rectangle's edges.
 */
#include "platform/ui/themes/theme_glyphs.h"

#include <algorithm>

namespace vcl::themes {

void DrawGlyph(TCanvas& canvas, const TRect& box, TGlyph glyph, TColor color) {
  const int gh = static_cast<int>(glyph.size());
  const int gw = gh ? static_cast<int>(glyph.front().size()) : 0;
  // A glyph that is empty, or whose first row is empty, draws nothing. Rows shorter than the first
  // are read only as far as they go.
  if (gw == 0) return;
  // Example: a 7×7 glyph in a 32×32 box gives min(4, 4) / 2 = 2, so it covers 14×14 pixels. A box
  // smaller than twice the glyph still draws it at scale 1.
  const int scale = std::max(1, std::min(box.Width() / gw, box.Height() / gh) / 2);
  const int left = box.Left + (box.Width() - gw * scale) / 2;
  const int top = box.Top + (box.Height() - gh * scale) / 2;
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(color);
  int row = 0;
  for (std::string_view line : glyph) {
    for (int col = 0; col < gw && col < static_cast<int>(line.size()); ++col)
      if (line[static_cast<size_t>(col)] == '#')
        canvas.FillRect(Bounds(left + col * scale, top + row * scale, scale, scale));
    ++row;
  }
}

std::array<TPoint, 5> PointedThumbOutline(TThemedPart part, const TRect& r) {
  const int l = r.Left, t = r.Top, rt = r.Right - 1, b = r.Bottom - 1;
  switch (part) {
    case TThemedPart::TrackBarThumbUp: {
      const int m = r.Width() / 2, mid = l + (r.Width() - 1) / 2;
      // Example: an 11×19 rectangle at the origin gives m = 5 and mid = 5. The point is at (5,0),
      // the shoulders at y = 5 and the base at y = 18.
      return {{{l, b}, {l, t + m}, {mid, t}, {rt, t + m}, {rt, b}}};
    }
    case TThemedPart::TrackBarThumbRight: {
      const int m = r.Height() / 2, mid = t + (r.Height() - 1) / 2;
      return {{{l, t}, {rt - m, t}, {rt, mid}, {rt - m, b}, {l, b}}};
    }
    case TThemedPart::TrackBarThumbLeft: {
      const int m = r.Height() / 2, mid = t + (r.Height() - 1) / 2;
      return {{{rt, t}, {rt, b}, {l + m, b}, {l, mid}, {l + m, t}}};
    }
    // Any part other than Up, Right and Left, TrackBarThumbDown included, gets the downward point.
    default: {
      const int m = r.Width() / 2, mid = l + (r.Width() - 1) / 2;
      return {{{l, t}, {rt, t}, {rt, b - m}, {mid, b}, {l, b - m}}};
    }
  }
}

}  // namespace vcl::themes
