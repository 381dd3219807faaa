#pragma once
// The showcases of the standard section's pages: each fills its page's showcase panel with the
// component in the range of its looks side by side (styles, flat, user strips, states,
// placements), so nobody has to click through the options to see them.

#include "demos/demo_layout.h"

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

}  // namespace panoshow
