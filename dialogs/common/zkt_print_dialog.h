#pragma once
// The pack's own print and printer-setup dialogs. Print: the printer, print to file, the range
// (all, the selection or pages from and to) and the copies with collation. Printer setup (with
// PD_PRINTSETUP): the printer, its properties, the paper's size and source and the orientation.

#include "dialogs/common/zkt_print_commdlg.h"

namespace zkt {

// True when the user confirmed: the printer in the names and device mode, and for printing the
// range, pages, copies and the collate and print-to-file flags in the structure.
bool PrintDlgW(PRINTDLGW* pd);

}  // namespace zkt
