#pragma once
// The edit-control messages an edit answers and the clipboard commands any control may take.
// Positions are 0-based UTF-16 indexes; a point travels packed as PointToLParam packs it.

#include "platform/ui/messages.h"

namespace vcl {

// WParam and LParam: pointers to the start and end (may be null); result: start in the low
// word, end in the high word (each capped at 0xFFFF).
constexpr UINT EM_GETSEL = 0x00B0;
// WParam start, LParam end (start 0 and end -1: everything).
constexpr UINT EM_SETSEL = 0x00B1;
// LParam: TRect* receiving the formatting rectangle.
constexpr UINT EM_GETRECT = 0x00B2;
// WParam columns, LParam lines to scroll.
constexpr UINT EM_LINESCROLL = 0x00B6;
constexpr UINT EM_SCROLLCARET = 0x00B7;
constexpr UINT EM_GETMODIFY = 0x00B8;
// WParam: the new flag.
constexpr UINT EM_SETMODIFY = 0x00B9;
constexpr UINT EM_GETLINECOUNT = 0x00BA;
// WParam line (-1: the caret's); result: the index of its first character, -1 beyond the last.
constexpr UINT EM_LINEINDEX = 0x00BB;
// WParam a character index (-1: the caret's line); result: the length of its line.
constexpr UINT EM_LINELENGTH = 0x00C1;
// WParam can-undo flag, LParam: const String* replacing the selection (texts travel as String,
// as with WM_GETTEXT, so no length is taken on trust).
constexpr UINT EM_REPLACESEL = 0x00C2;
// WParam line, LParam: String* receiving the line; result: its length.
constexpr UINT EM_GETLINE = 0x00C4;
// WParam: the most characters (0: no limit).
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
constexpr UINT EM_CANUNDO = 0x00C6;
constexpr UINT EM_UNDO = 0x00C7;
// WParam a character index (-1: the caret's); result: its line.
constexpr UINT EM_LINEFROMCHAR = 0x00C9;
constexpr UINT EM_EMPTYUNDOBUFFER = 0x00CD;
constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;
// WParam: read-only on or off; result 1.
constexpr UINT EM_SETREADONLY = 0x00CF;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;
// WParam a character index; result: its client point packed as PointToLParam packs it, -1
// beyond the text.
constexpr UINT EM_POSFROMCHAR = 0x00D6;
// LParam a client point packed by PointToLParam; result: the nearest character in the low word
// and its line in the high word.
constexpr UINT EM_CHARFROMPOS = 0x00D7;

// Clipboard commands: cut, copy and paste the selection with CLIPBOARD; clear deletes it.
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;
// Result: nonzero when the edit undid something.
constexpr UINT WM_UNDO = 0x0304;

}  // namespace vcl
