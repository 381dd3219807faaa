#pragma once
// The showcases of the standard section's pages: each fills its page's showcase panel with the
// component in the range of its looks side by side (styles, flat, user strips, states,
// placements), so nobody has to click through the options to see them.

#include "demos/demo_layout.h"

namespace vcl {
class TComponent;
class TCustomImageList;
}  // namespace vcl

namespace panoshow {

void ShowCheckBoxLooks(TShowcase& showcase);
void ShowRadioButtonLooks(TShowcase& showcase);
void ShowSpeedButtonLooks(TShowcase& showcase);
void ShowButtonLooks(TShowcase& showcase);
void ShowGroupBoxLooks(TShowcase& showcase);
void ShowDrawEdgeLooks(TShowcase& showcase);
void ShowLabelLooks(TShowcase& showcase);
void ShowSimpleLabelLooks(TShowcase& showcase);
void ShowSimplePanelLooks(TShowcase& showcase);
void ShowRadioGroupLooks(TShowcase& showcase);
void ShowCheckGroupLooks(TShowcase& showcase);
void ShowBackPanelLooks(TShowcase& showcase);
void ShowHTMLLabelLooks(TShowcase& showcase);

// Background tiles of our own drawn in code, 48 x 48, owned by owner: a blueprint grid, linen
// and a dotted paper, in that order.
vcl::TCustomImageList* MakeTileList(vcl::TComponent* owner);

}  // namespace panoshow
