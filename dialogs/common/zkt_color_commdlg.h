#pragma once
// The pack's colour dialog: its structure, flags, messages and control identifiers.

#include <cstdint>

#include "dialogs/common/zkt_commdlg.h"
#include "platform/base/color.h"

namespace zkt {

using LPCCHOOKPROC = LPOFNHOOKPROC;

constexpr uint32_t CC_RGBINIT = 0x00000001;
constexpr uint32_t CC_FULLOPEN = 0x00000002;
constexpr uint32_t CC_PREVENTFULLOPEN = 0x00000004;
constexpr uint32_t CC_SHOWHELP = 0x00000008;
constexpr uint32_t CC_ENABLEHOOK = 0x00000010;
constexpr uint32_t CC_SOLIDCOLOR = 0x00000080;
constexpr uint32_t CC_ANYCOLOR = 0x00000100;

struct CHOOSECOLORW {
  uint32_t lStructSize = 36;
  vcl::HWND hwndOwner = 0;
  const void* hInstance = nullptr;
  // The colour chosen (in: the first one shown, with CC_RGBINIT).
  vcl::TColor rgbResult = vcl::clBlack;
  // Sixteen custom colours, kept by the caller; the dialog writes them back as the user chose.
  uint32_t* lpCustColors = nullptr;
  uint32_t Flags = 0;
  intptr_t lCustData = 0;
  LPCCHOOKPROC lpfnHook = nullptr;
  const char16_t* lpTemplateName = nullptr;
};

// Edit notifications a dialog's edit boxes send in WM_COMMAND's high word.
constexpr uint16_t EN_UPDATE = 0x0400;

// Control identifiers.
constexpr int COLOR_HUE = 703;
constexpr int COLOR_SAT = 704;
constexpr int COLOR_LUM = 705;
constexpr int COLOR_RED = 706;
constexpr int COLOR_GREEN = 707;
constexpr int COLOR_BLUE = 708;
constexpr int COLOR_CURRENT = 709;  // the sample of the colour
constexpr int COLOR_RAINBOW = 710;  // the hue and saturation field
constexpr int COLOR_ADD = 712;      // "Add to Custom Colors"
constexpr int COLOR_SOLID = 713;    // takes the solid colour nearest the sample
constexpr int COLOR_MIX = 719;      // opens the custom part
constexpr int COLOR_BOX1 = 720;     // the basic colours
constexpr int COLOR_CUSTOM1 = 721;  // the custom colours
constexpr int COLOR_LUMSCROLL = 702;

// What a program sends the running dialog to select a colour (LParam) ("commdlg_SetRGBColor");
// a private number, as this system registers no message names.
constexpr vcl::UINT WM_COMMDLG_SETRGBCOLOR = WM_USER + 0x7A1;

}  // namespace zkt
