#pragma once
// Lays out text in a rectangle by the classic DrawText format flags. Pure: measures with the text
// engine, draws nothing; the canvas renders the runs.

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
};

DrawTextLayout LayoutDrawText(const TFont& font, StringView text, const TRect& rect,
                              unsigned format);

}  // namespace vcl
