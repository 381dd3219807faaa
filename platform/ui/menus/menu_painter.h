#pragma once
// Draws menus in the classic look: a raised pop-up window with its items (marks, images,
// bold default items, shortcuts, submenu arrows, etched separators) and the menu bar.

#include "platform/graphics/canvas.h"
#include "platform/ui/menus/menu_layout.h"

namespace vcl {

// Paints a whole pop-up window (canvas origin at its top-left corner); selected = -1 for none.
void PaintPopupMenu(TCanvas& canvas, const TMenuItem& parent, const TPopupLayout& layout,
                    int selected, const TCustomImageList* images);

// Paints the menu bar into band; highlighted = -1 for none, open: its menu is showing.
void PaintMenuBar(TCanvas& canvas, const TMenuItem& root, const TMenuBarLayout& layout,
                  const TRect& band, int highlighted, bool open, bool active);

}  // namespace vcl
