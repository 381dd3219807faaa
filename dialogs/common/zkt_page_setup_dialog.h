#pragma once
// The pack's own page-setup dialog: a sample page drawn with its margins and lines of text, the
// paper's size and source, the orientation, the four margins in inches or millimetres, and a
// "Printer..." button that opens the printer setup. The page-paint hook hears each part of the
// sample before it is drawn and may draw it instead.

#include "dialogs/common/zkt_print_commdlg.h"

namespace zkt {

// True when the user confirmed: the paper size, the margins and the measurement flag are in the
// structure, the paper, orientation and source in its device mode, and a printer chosen with
// "Printer..." in its names.
bool PageSetupDlgW(PAGESETUPDLGW* psd);

}  // namespace zkt
