/*
 * Turns the TCursor values into X cursors. Get looks a value up in a cache, makes its cursor on
 * first use from the cursor font or as an invisible cursor, and the destructor frees every cursor
 * it made.
 */
#include "platform/backend/x11/x11_cursors.h"

#include <X11/cursorfont.h>

#include "platform/ui/control_types.h"

namespace vcl {

unsigned CursorFontShape(int cursor) {
  switch (cursor) {
    case crCross:
      return XC_crosshair;
    case crIBeam:
      return XC_xterm;
    case crSizeNESW:
      // The two diagonal sizing shapes use the corner glyphs: NESW uses bottom-left and NWSE uses
      // bottom-right.
      return XC_bottom_left_corner;
    case crSizeNWSE:
      return XC_bottom_right_corner;
    case crSizeNS:
    case crVSplit:
      return XC_sb_v_double_arrow;
    case crSizeWE:
    case crHSplit:
      return XC_sb_h_double_arrow;
    case crSizeAll:
      return XC_fleur;
    case crUpArrow:
      return XC_sb_up_arrow;
    case crHourGlass:
    case crSQLWait:
      return XC_watch;
    case crAppStart:
      return XC_left_ptr;
    case crDrag:
    case crMultiDrag:
      return XC_dotbox;
    case crNoDrop:
    case crNo:
      return XC_X_cursor;
    case crHelp:
      return XC_question_arrow;
    case crHandPoint:
      return XC_hand2;
    default:
      return XC_left_ptr;
  }
}

TX11Cursors::~TX11Cursors() {
  for (const auto& [shape, cursor] : cursors_) XFreeCursor(connection_.display, cursor);
}

::Cursor TX11Cursors::Get(int cursor) {
  const auto it = cursors_.find(cursor);
  if (it != cursors_.end()) return it->second;
  Display* display = connection_.display;
  ::Cursor made = 0;
  if (cursor == crNone) {
    // An empty one-pixel picture: no cursor shows.
    const char empty = 0;
    const Pixmap blank = XCreateBitmapFromData(display, connection_.root, &empty, 1, 1);
    XColor black{};
    made = XCreatePixmapCursor(display, blank, blank, &black, &black, 0, 0);
    // The cursor keeps what it needs, so the bitmap is freed right away.
    XFreePixmap(display, blank);
  } else {
    made = XCreateFontCursor(display, CursorFontShape(cursor));
  }
  // The cache is keyed by the cursor value, so two values sharing a glyph get separate X cursors.
  cursors_[cursor] = made;
  return made;
}

}  // namespace vcl
