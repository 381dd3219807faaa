#pragma once
// Draws menus in the classic look: a raised pop-up window with its items (marks, images,
// bold default items, shortcuts, submenu arrows, etched separators) and the menu bar.

#include "platform/graphics/canvas.h"
#include "platform/ui/menus/menu_layout.h"

namespace vcl {

// Paints a menu's pop-up windows in a look of its own instead of the classic one; keys, the
// mouse and accelerators work as ever.
class TMenuOwnerDraw {
 public:
  virtual ~TMenuOwnerDraw() = default;
  // Room kept free left of the items of a level (0: the first window), for a banner.
  virtual int LeftMargin(int level) const {
    (void)level;
    return 0;
  }
  // Paints the whole window as PaintPopupMenu does.
  virtual void PaintPopup(TCanvas& canvas, const TMenuItem& parent, const TPopupLayout& layout,
                          int selected, int level) const = 0;
};

// Paints a whole pop-up window (canvas origin at its top-left corner); selected = -1 for none.
void PaintPopupMenu(TCanvas& canvas, const TMenuItem& parent, const TPopupLayout& layout,
                    int selected, const TCustomImageList* images);

// Paints the menu bar into band; highlighted = -1 for none, open: its menu is showing.
void PaintMenuBar(TCanvas& canvas, const TMenuItem& root, const TMenuBarLayout& layout,
                  const TRect& band, int highlighted, bool open, bool active);

}  // namespace vcl
