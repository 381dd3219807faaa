#pragma once
// Lays out text in a rectangle by the classic DrawText format flags. Pure: measures with the text
// engine, draws nothing; the canvas renders the runs.
//
// Rules where the flags leave room:
// - Lines break at CR LF, CR and LF unless DT_SINGLELINE; an empty text has no line (height 0)
//   and a line break at the very end starts no further line.
// - DT_WORDBREAK wraps at spaces and tabs, dropping the spaces at the break; a word wider than the
//   rectangle overflows it, or is split between characters with DT_EDITCONTROL.
// - DT_VCENTER and DT_BOTTOM act with DT_SINGLELINE only; then Height is the distance from the
//   rectangle's top to the bottom of the line, else the height of all lines.
// - Centring puts (width - line width) / 2, rounded toward zero, on the left.
// - Prefixes: "&&" shows "&", a single '&' is removed and the character after the first one is
//   underlined; DT_HIDEPREFIX removes without underlining; DT_PREFIXONLY leaves every run's Text
//   empty and keeps the underline.
// - DT_EXPANDTABS moves to the next multiple of 8 (or the DT_TABSTOP byte) average character
//   widths from the line's start; each stretch between tabs is its own run.
// - DT_END_ELLIPSIS and DT_PATH_ELLIPSIS shorten a line that ends a paragraph and does not fit;
//   DT_WORD_ELLIPSIS shortens any line that does not fit. Path ellipsis keeps the part from the
//   last
//   '\' or '/'. With DT_EDITCONTROL, lines that would show only partly at the bottom are left out
//   (the first line always shows) and with DT_END_ELLIPSIS the last shown line ends in "...".
// - DT_CALCRECT: Bounds keeps Left and Top; Right = Left + the widest line; Bottom = Top + the
//   height of all lines; no ellipsis and no line is left out.
// - DT_RTLREADING orders each line as read right to left (see rtl_order.h); alignment is unchanged.
// - DT_NOCLIP is the canvas's business; DT_INTERNAL and DT_NOFULLWIDTHCHARBREAK change nothing.

#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/ustring.h"
#include "platform/graphics/font.h"

namespace vcl {

constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_EXPANDTABS = 0x40;
constexpr unsigned DT_TABSTOP = 0x80;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_EXTERNALLEADING = 0x200;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;
constexpr unsigned DT_INTERNAL = 0x1000;
constexpr unsigned DT_EDITCONTROL = 0x2000;
constexpr unsigned DT_PATH_ELLIPSIS = 0x4000;
constexpr unsigned DT_END_ELLIPSIS = 0x8000;
constexpr unsigned DT_MODIFYSTRING = 0x10000;
constexpr unsigned DT_RTLREADING = 0x20000;
constexpr unsigned DT_WORD_ELLIPSIS = 0x40000;
constexpr unsigned DT_NOFULLWIDTHCHARBREAK = 0x80000;
constexpr unsigned DT_HIDEPREFIX = 0x100000;
constexpr unsigned DT_PREFIXONLY = 0x200000;

// One line of output: Text drawn with its cell's top-left at (X, Y). The prefix underline, when
// there is one, covers device columns UnderlineLeft (inclusive) to UnderlineRight (exclusive).
struct DrawTextRun {
  int X, Y;
  String Text;
  int UnderlineLeft = 0, UnderlineRight = 0;  // empty = none
};

struct DrawTextLayout {
  std::vector<DrawTextRun> Runs;
  TRect Bounds;  // the rectangle DT_CALCRECT writes back
  int Height;    // what DrawText returns
  // With DT_MODIFYSTRING and an end or path ellipsis that shortened the text: the text with the
  // removed characters replaced by "..."; otherwise empty.
  String ModifiedText;
};

DrawTextLayout LayoutDrawText(const TFont& font, StringView text, const TRect& rect,
                              unsigned format);

}  // namespace vcl
