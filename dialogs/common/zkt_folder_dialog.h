#pragma once
// The pack's own folder dialog: a title line, a status line and the folders as a tree whose
// branches are read when they unfold, with OK, Cancel and, in the new style, a button that
// makes a folder. The callback hears BFFM_INITIALIZED and BFFM_SELCHANGED; the dialog answers
// BFFM_SETSELECTIONW (by path or by list), BFFM_ENABLEOK and BFFM_SETSTATUSTEXTW.

#include "dialogs/common/zkt_commdlg.h"
#include "dialogs/common/zkt_item_id_list.h"

namespace zkt {

// Events: BFFM_INITIALIZED (LParam 0), BFFM_SELCHANGED (LParam: the selection's list, the
// dialog's own). The last argument is the structure's lParam. The result is ignored.
using BFFCALLBACK = int (*)(vcl::HWND window, vcl::UINT msg, vcl::LPARAM lParam, vcl::LPARAM data);

struct BROWSEINFOW {
  vcl::HWND hwndOwner = 0;
  // The top of the tree; nullptr: the desktop with its places unfolded.
  const TItemIdList* pidlRoot = nullptr;
  // Receives the chosen folder's name (a file name here, so at most 255 characters fit).
  char16_t* pszDisplayName = nullptr;
  const char16_t* lpszTitle = nullptr;
  uint32_t ulFlags = 0;
  BFFCALLBACK lpfn = nullptr;
  vcl::LPARAM lParam = 0;
  int iImage = 0;
};
// The size the structure has in the dialog's original layout, in bytes.
constexpr uint32_t kBrowseInfoSize = 32;
constexpr size_t kDisplayNameChars = 260;

constexpr uint32_t BIF_RETURNONLYFSDIRS = 0x0001;
constexpr uint32_t BIF_DONTGOBELOWDOMAIN = 0x0002;
constexpr uint32_t BIF_STATUSTEXT = 0x0004;
constexpr uint32_t BIF_RETURNFSANCESTORS = 0x0008;
constexpr uint32_t BIF_NEWDIALOGSTYLE = 0x0040;
constexpr uint32_t BIF_NONEWFOLDERBUTTON = 0x0200;
constexpr uint32_t BIF_BROWSEFORCOMPUTER = 0x1000;
constexpr uint32_t BIF_BROWSEFORPRINTER = 0x2000;

constexpr vcl::UINT BFFM_INITIALIZED = 1;
constexpr vcl::UINT BFFM_SELCHANGED = 2;
// LParam: nonzero enables OK.
constexpr vcl::UINT BFFM_ENABLEOK = WM_USER + 101;
// WParam: nonzero when LParam is a path, else LParam is a list.
constexpr vcl::UINT BFFM_SETSELECTIONW = WM_USER + 103;
// LParam: the text.
constexpr vcl::UINT BFFM_SETSTATUSTEXTW = WM_USER + 104;

// The dialog's controls.
constexpr int kFolderTree = 14145;
constexpr int kFolderTitle = 14146;
constexpr int kFolderStatus = 14147;
constexpr int kFolderNew = 14150;

// The chosen folder's list, or none when the user cancelled.
PIDLIST SHBrowseForFolderW(BROWSEINFOW* info);

}  // namespace zkt
