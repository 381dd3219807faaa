#pragma once
// Draws laid-out rich text: the page in its background colour, each character cell (as high
// as its line) in the character's background colour, then the glyphs, with grey edges only
// while font smoothing is on. Links are underlined in the link colour.

#include "platform/graphics/canvas.h"
#include "platform/richtext/rich_layout.h"

namespace vcl::rich {

struct TPaintColors {
  TColor Page = clWhite;
  TColor Text = clBlack;  // the automatic text colour
  TColor Link = clBlue;
  bool Pictures = true;  // false: a picture's place shows only its character's background
};

// Paints the page rectangle (canvas coordinates) and the layout's lines with their tops at the
// page's top.
void PaintLayout(TCanvas& canvas, const TRichDocument& doc, TRichFonts& fonts,
                 const TRichLayout& layout, const TRect& page, const TPaintColors& colors);

}  // namespace vcl::rich
