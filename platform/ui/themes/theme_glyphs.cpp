#include "platform/ui/themes/theme_glyphs.h"

#include <algorithm>

namespace vcl::themes {

void DrawGlyph(TCanvas& canvas, const TRect& box, TGlyph glyph, TColor color) {
  const int gh = static_cast<int>(glyph.size());
  const int gw = gh ? static_cast<int>(glyph.front().size()) : 0;
  if (gw == 0) return;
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

}  // namespace vcl::themes
