#pragma once
// The pack's own open and save dialogs, built from the pack's controls: a folder combo with a
// bar of four buttons (back, up, home, new folder), the folder's entries in a list with
// columns, the file name, the file types and the read-only box. A child template's stc32
// item says where these controls go; the hook hears the initialization message and the CDN_
// notifications, and the dialog answers the CDM_ messages.

#include "dialogs/common/zkt_commdlg.h"

namespace zkt {

// True when the user chose; the chosen names are in lpstrFile (several: the folder, then each
// name, each closed by a NUL, and a closing NUL). A buffer too small for them fails with
// FNERR_BUFFERTOOSMALL and holds the characters needed in its first two.
bool GetOpenFileNameW(OPENFILENAMEW* ofn);
bool GetSaveFileNameW(OPENFILENAMEW* ofn);
// The reason of the last failure; 0 for a cancel.
uint32_t CommDlgExtendedError();

// The captions of the tool bar's buttons, left to right.
inline constexpr const char16_t* kFileDialogToolCaptions[4] = {u"Back", u"Up", u"Home", u"New"};

}  // namespace zkt
