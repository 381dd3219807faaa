#pragma once
// The showcases of the fill, fill panel, picture and header pages: every gradient style as a row
// of thumbnails, one picture of our own centred, stretched and tiled side by side, and headers
// and header panels in their looks.

#include "demos/demo_layout.h"

namespace vcl {
class TComponent;
class TCustomImageList;
}  // namespace vcl

namespace panoshow {

void ShowFillLooks(TShowcase& showcase);
void ShowPanelFillLooks(TShowcase& showcase);
void ShowLImageLooks(TShowcase& showcase);
void ShowHeaderPanelLooks(TShowcase& showcase);
void ShowScrollBoxLooks(TShowcase& showcase);

// Pictures of our own drawn in code, each fitted into a 96 x 64 cell, owned by owner: a
// sunrise, chequers and a house, in that order.
vcl::TCustomImageList* MakeLandscapeList(vcl::TComponent* owner);

}  // namespace panoshow
