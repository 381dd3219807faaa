#pragma once
// Where each part of a top-level window's frame lies, in window coordinates, worked out from
// the window's styles and size alone: borders, caption bar, icon, caption buttons, the free
// caption area between them, the menu bar band and the client area; and what a point hits.

#include <vector>

#include "platform/base/geometry.h"
#include "platform/ui/messages.h"

namespace vcl {

class TMenuBarArea;

struct TCaptionButton {
  LRESULT HitCode = HTNOWHERE;  // HTCLOSE, HTMAXBUTTON, HTMINBUTTON or HTHELP
  unsigned Glyph = 0;           // DFCS_CAPTIONCLOSE …
  TRect Bounds;
  bool Enabled = true;
};

struct TFrameLayout {
  enum TKind { fkNone, fkThin, fkFixed, fkSizing };

  TKind Kind = fkNone;
  TRect Window;
  TRect Client;
  int Border = 0;             // width of the outer ring (fixed and sizing frames)
  bool CanSize = false;       // the borders size the window now
  bool SmallCaption = false;  // tool window caption
  TRect Caption;              // the caption bar without the line under it; empty without one
  TRect Icon;                 // empty without an icon
  TRect FreeCaption;          // between the icon and the buttons
  TRect MenuBand;             // empty without a menu bar
  std::vector<TCaptionButton> Buttons;  // right to left

  TRect Insets() const {
    return {Client.Left, Client.Top, Window.Right - Client.Right, Window.Bottom - Client.Bottom};
  }
  const TCaptionButton* ButtonAt(LRESULT hitCode) const;
  // The hit-test answer for a point in window coordinates.
  LRESULT HitTest(TPoint p) const;
};

TFrameLayout LayoutFrame(uint32_t style, uint32_t exStyle, TSize windowSize,
                         const TMenuBarArea* menuBar = nullptr);

}  // namespace vcl
