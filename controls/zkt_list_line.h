#pragma once
// The background and text colour of one line of the pack's list boxes that draw their own
// lines (fonts, colours): the highlight when selected, else what lies behind the list.

#include "platform/ui/list_box.h"

namespace zkt {

class TZKTCustomListBox;

// Paints the line's background and sets the canvas's font colour for its text.
void PaintListLine(TZKTCustomListBox& list, const vcl::TRect& rect, vcl::TOwnerDrawState state);

}  // namespace zkt
