#pragma once
// What the styled-text pages share: their font, and the styles every page's text container
// starts with.

#include "controls/zkt_text_container.h"
#include "platform/graphics/font.h"
#include "platform/ui/form.h"

namespace panoshow {

void UseFont(vcl::TFont& font, int height, vcl::TColor color);

// A text container owned by page with the styles "Default", "Title" (bold, of titleHeight in
// titleColour), "Warn" (maroon marked in yellow) and "Note" (grey).
zkt::TZKTTextContainer* NewStyledContainer(vcl::TForm& page, int titleHeight,
                                           vcl::TColor titleColour);

}  // namespace panoshow
