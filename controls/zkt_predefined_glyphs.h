#pragma once
// The pack's predefined button glyphs: eight small pictures kept in one strip resource
// ("ZKTBMPGLYPH") that buttons show in place of a glyph of their own.

#include "platform/base/enum_info.h"

namespace vcl {
class TBitmap;
}

namespace zkt {

enum TZKTGlyphKind {
  gkCustom,
  gkEllipsis,
  gkFile,
  gkFolder,
  gkCalculator,
  gkCalender,
  gkSearch,
  gkColor,
  gkFont,
};
VCL_ENUM_IDENTS(TZKTGlyphKind, gkCustom, gkEllipsis, gkFile, gkFolder, gkCalculator, gkCalender,
                gkSearch, gkColor, gkFont)

inline constexpr int kPredefinedGlyphWidth = 13;
inline constexpr int kPredefinedGlyphHeight = 14;

// Puts the picture of kind into bitmap (13 x 14, transparent by its bottom-left pixel); false
// for gkCustom, which has none, and bitmap is left as it was.
bool LoadPredefinedGlyph(TZKTGlyphKind kind, vcl::TBitmap& bitmap);

}  // namespace zkt
