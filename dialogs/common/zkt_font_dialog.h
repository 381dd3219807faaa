#pragma once
// The pack's own font dialog, built from the pack's controls: the installed families in a font
// combo, the chosen family's styles and sizes, the effects (strike-out, underline, colour), a
// sample drawn in the chosen font and the script. Its hook hears the initialization message and
// every message of the dialog; the combos and check boxes report their changes to it as
// WM_COMMAND, and the dialog answers WM_CHOOSEFONT_GETLOGFONT.

#include <vector>

#include "dialogs/common/zkt_font_commdlg.h"

namespace zkt {

// True when the user chose; the font is in lpLogFont, its size in iPointSize, its colour in
// rgbColors and its kind in nFontType.
bool ChooseFontW(CHOOSEFONTW* cf);

// One line of the style list: a style the family has, or one the renderer simulates.
struct TZKTFontDialogStyle {
  vcl::String Name;
  int Weight = FW_NORMAL;
  bool Italic = false;
  bool Simulated = false;

  bool operator==(const TZKTFontDialogStyle&) const = default;
};

// The styles offered for a family: its own, and unless simulations are refused the regular,
// italic, bold and bold italic it lacks, lightest first and upright before slanted. A family
// the font configuration does not know offers those four as its own.
std::vector<TZKTFontDialogStyle> FontDialogStyles(const vcl::String& family, bool simulations);

// The size in points a logical font's height stands for (96 pixels per inch); 0 for none.
double PointsOfHeight(int32_t height);

}  // namespace zkt
