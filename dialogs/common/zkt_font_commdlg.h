#pragma once
// The font dialog's structures, flags, messages, font types and control identifiers.

#include <cstdint>

#include "dialogs/common/zkt_commdlg.h"

namespace vcl {
class TPrinter;
}

namespace zkt {

using LPCFHOOKPROC = LPOFNHOOKPROC;

// ---- Flags ----
constexpr uint32_t CF_SCREENFONTS = 0x00000001;
constexpr uint32_t CF_PRINTERFONTS = 0x00000002;
constexpr uint32_t CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
constexpr uint32_t CF_SHOWHELP = 0x00000004;
constexpr uint32_t CF_ENABLEHOOK = 0x00000008;
constexpr uint32_t CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr uint32_t CF_EFFECTS = 0x00000100;
constexpr uint32_t CF_APPLY = 0x00000200;
constexpr uint32_t CF_ANSIONLY = 0x00000400;
constexpr uint32_t CF_NOVECTORFONTS = 0x00000800;
constexpr uint32_t CF_NOOEMFONTS = CF_NOVECTORFONTS;
constexpr uint32_t CF_NOSIMULATIONS = 0x00001000;
constexpr uint32_t CF_LIMITSIZE = 0x00002000;
constexpr uint32_t CF_FIXEDPITCHONLY = 0x00004000;
constexpr uint32_t CF_WYSIWYG = 0x00008000;
constexpr uint32_t CF_FORCEFONTEXIST = 0x00010000;
constexpr uint32_t CF_SCALABLEONLY = 0x00020000;
constexpr uint32_t CF_TTONLY = 0x00040000;
constexpr uint32_t CF_NOFACESEL = 0x00080000;
constexpr uint32_t CF_NOSTYLESEL = 0x00100000;
constexpr uint32_t CF_NOSIZESEL = 0x00200000;

// ---- Font types the dialog reports in nFontType ----
constexpr uint16_t BOLD_FONTTYPE = 0x0100;
constexpr uint16_t ITALIC_FONTTYPE = 0x0200;
constexpr uint16_t REGULAR_FONTTYPE = 0x0400;
constexpr uint16_t SCREEN_FONTTYPE = 0x2000;
constexpr uint16_t PRINTER_FONTTYPE = 0x4000;
constexpr uint16_t SIMULATED_FONTTYPE = 0x8000;

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// A logical font. The face name is held whole: the families the font configuration lists may
// have longer names than the 32 characters of the documented field.
struct LOGFONTW {
  int32_t lfHeight = 0;  // pixels: negative the character height, positive the cell height
  int32_t lfWidth = 0;
  int32_t lfEscapement = 0;
  int32_t lfOrientation = 0;
  int32_t lfWeight = FW_NORMAL;
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 1;
  uint8_t lfOutPrecision = 0;
  uint8_t lfClipPrecision = 0;
  uint8_t lfQuality = 0;
  uint8_t lfPitchAndFamily = 0;
  vcl::String lfFaceName;
};

struct CHOOSEFONTW {
  uint32_t lStructSize = 60;
  vcl::HWND hwndOwner = 0;
  // The printer whose fonts are offered with CF_PRINTERFONTS; the print system renders with
  // the installed families, so both devices offer the same ones.
  vcl::TPrinter* hDC = nullptr;
  LOGFONTW* lpLogFont = nullptr;
  int32_t iPointSize = 0;  // tenths of a point, written by the dialog
  uint32_t Flags = 0;
  uint32_t rgbColors = 0;  // 0x00BBGGRR, read and written with CF_EFFECTS
  intptr_t lCustData = 0;
  LPCFHOOKPROC lpfnHook = nullptr;
  const char16_t* lpTemplateName = nullptr;
  const void* hInstance = nullptr;
  char16_t* lpszStyle = nullptr;
  uint16_t nFontType = 0;
  uint16_t nAlignment = 0;
  int32_t nSizeMin = 0;  // points, with CF_LIMITSIZE
  int32_t nSizeMax = 0;
};

// LParam: a LOGFONTW the dialog fills with what its controls show.
constexpr vcl::UINT WM_CHOOSEFONT_GETLOGFONT = WM_USER + 1;

// Notification codes of WM_COMMAND's high word.
constexpr int BN_CLICKED = 0;
constexpr int CBN_SELENDOK = 9;

// ---- Control identifiers ----
constexpr int psh3 = 1026;  // Apply
constexpr int chx2 = 1041;  // underline; chx1 (1040) is strike-out
constexpr int stc5 = 1092;  // the sample
constexpr int cmb3 = 1138;  // size; cmb1 (1136) face, cmb2 (1137) style
constexpr int cmb4 = 1139;  // colour
constexpr int cmb5 = 1140;  // script
constexpr int grp1 = 1072;  // the effects group
constexpr int grp2 = 1073;  // the sample group

}  // namespace zkt
