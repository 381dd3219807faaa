#pragma once
// Measuring HTML items with the render's canvas, and laying the item list out in lines.

#include "controls/zkt_html_data.h"

namespace vcl {
class TCanvas;
}

namespace zkt {

// Sub- and superscript text is 2 smaller in magnitude, the sign kept, never below 1.
int HTMLItemFontHeight(const TZKTHTMLItem& item);
// Puts the item's font on the canvas: face, height, style and the data's character set.
void SelectHTMLFont(vcl::TCanvas& canvas, const TZKTHTMLItem& item);
// Width of text in the item's font.
int HTMLTextWidth(vcl::TCanvas& canvas, const TZKTHTMLItem& item, vcl::StringView text);

// Sets every item's width and height, each line start's whole-line width, height and baseline
// depth, and the data's TextSize.
void MeasureHTMLLines(TZKTHTMLData& data);

}  // namespace zkt
