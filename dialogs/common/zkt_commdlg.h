#pragma once
// The pack's own common dialogs: their structures, flags, notification codes, messages and
// control identifiers, and the services they share (dialog base units, finding a control by
// its identifier, a window's class name).

#include <cstdint>

#include "platform/base/ustring.h"
#include "platform/ui/messages.h"

namespace vcl {
class TControl;
}

namespace zkt {

using LPOFNHOOKPROC = uintptr_t (*)(vcl::HWND window, vcl::UINT msg, vcl::WPARAM wParam,
                                    vcl::LPARAM lParam);

constexpr vcl::UINT WM_INITDIALOG = 0x0110;

// ---- Open and save ----
constexpr uint32_t OFN_READONLY = 0x00000001;
constexpr uint32_t OFN_OVERWRITEPROMPT = 0x00000002;
constexpr uint32_t OFN_HIDEREADONLY = 0x00000004;
constexpr uint32_t OFN_NOCHANGEDIR = 0x00000008;
constexpr uint32_t OFN_SHOWHELP = 0x00000010;
constexpr uint32_t OFN_ENABLEHOOK = 0x00000020;
constexpr uint32_t OFN_ENABLETEMPLATE = 0x00000040;
constexpr uint32_t OFN_ENABLETEMPLATEHANDLE = 0x00000080;
constexpr uint32_t OFN_NOVALIDATE = 0x00000100;
constexpr uint32_t OFN_ALLOWMULTISELECT = 0x00000200;
constexpr uint32_t OFN_EXTENSIONDIFFERENT = 0x00000400;
constexpr uint32_t OFN_PATHMUSTEXIST = 0x00000800;
constexpr uint32_t OFN_FILEMUSTEXIST = 0x00001000;
constexpr uint32_t OFN_CREATEPROMPT = 0x00002000;
constexpr uint32_t OFN_SHAREAWARE = 0x00004000;
constexpr uint32_t OFN_NOREADONLYRETURN = 0x00008000;
constexpr uint32_t OFN_NOTESTFILECREATE = 0x00010000;
constexpr uint32_t OFN_NONETWORKBUTTON = 0x00020000;
constexpr uint32_t OFN_NOLONGNAMES = 0x00040000;
constexpr uint32_t OFN_EXPLORER = 0x00080000;
constexpr uint32_t OFN_NODEREFERENCELINKS = 0x00100000;

// Extended errors.
constexpr uint32_t FNERR_BUFFERTOOSMALL = 0x3003;

struct OPENFILENAMEW {
  uint32_t lStructSize = 76;
  vcl::HWND hwndOwner = 0;
  // The child template's bytes (with OFN_ENABLETEMPLATEHANDLE).
  const uint8_t* hInstance = nullptr;
  const char16_t* lpstrFilter = nullptr;
  char16_t* lpstrCustomFilter = nullptr;
  uint32_t nMaxCustFilter = 0;
  uint32_t nFilterIndex = 0;
  char16_t* lpstrFile = nullptr;
  uint32_t nMaxFile = 0;
  char16_t* lpstrFileTitle = nullptr;
  uint32_t nMaxFileTitle = 0;
  const char16_t* lpstrInitialDir = nullptr;
  const char16_t* lpstrTitle = nullptr;
  uint32_t Flags = 0;
  uint16_t nFileOffset = 0;
  uint16_t nFileExtension = 0;
  const char16_t* lpstrDefExt = nullptr;
  intptr_t lCustData = 0;
  LPOFNHOOKPROC lpfnHook = nullptr;
  const char16_t* lpTemplateName = nullptr;
};

// WM_NOTIFY LParam of the file dialog's notifications.
struct OFNOTIFYW {
  vcl::TNMHdr hdr;
  OPENFILENAMEW* lpOFN = nullptr;
  char16_t* pszFile = nullptr;
};

constexpr int CDN_FIRST = -601;
constexpr int CDN_INITDONE = CDN_FIRST;
constexpr int CDN_SELCHANGE = CDN_FIRST - 1;
constexpr int CDN_FOLDERCHANGE = CDN_FIRST - 2;
constexpr int CDN_SHAREVIOLATION = CDN_FIRST - 3;
constexpr int CDN_HELP = CDN_FIRST - 4;
constexpr int CDN_FILEOK = CDN_FIRST - 5;
constexpr int CDN_TYPECHANGE = CDN_FIRST - 6;

constexpr vcl::UINT WM_USER = 0x0400;
constexpr vcl::UINT CDM_FIRST = WM_USER + 100;
// WParam: buffer size in characters; LParam: the buffer. The result is the length the text
// needs with its terminating NUL, whatever the buffer held, so a caller can ask again.
constexpr vcl::UINT CDM_GETSPEC = CDM_FIRST;
constexpr vcl::UINT CDM_GETFILEPATH = CDM_FIRST + 1;
constexpr vcl::UINT CDM_GETFOLDERPATH = CDM_FIRST + 2;
constexpr vcl::UINT CDM_GETFOLDERIDLIST = CDM_FIRST + 3;
constexpr vcl::UINT CDM_SETCONTROLTEXT = CDM_FIRST + 4;  // WParam: identifier, LParam: text
constexpr vcl::UINT CDM_HIDECONTROL = CDM_FIRST + 5;     // WParam: identifier
constexpr vcl::UINT CDM_SETDEFEXT = CDM_FIRST + 6;       // LParam: text

// ---- Control identifiers ----
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int pshHelp = 1038;
constexpr int chx1 = 1040;
constexpr int stc2 = 1089;
constexpr int stc3 = 1090;
constexpr int stc4 = 1091;
constexpr int stc32 = 1119;
constexpr int lst1 = 1120;
constexpr int cmb1 = 1136;
constexpr int cmb2 = 1137;
constexpr int edt1 = 1152;
constexpr int ctl1 = 1184;  // the tool bar

// What a dialog's help button sends to its owner ("commdlg_help"); a private number, as this
// system registers no message names.
constexpr vcl::UINT WM_COMMDLG_HELP = WM_USER + 0x7A0;

// Dialog base units of the default font: low 16 bits horizontal (average character width),
// high 16 bits vertical (character height).
int32_t GetDialogBaseUnits();

// The control with the identifier (its Tag) inside the window, the window itself excluded;
// 0 when none.
vcl::HWND GetDlgItem(vcl::HWND dialog, int id);
vcl::TControl* FindDlgControl(vcl::HWND dialog, int id);
// The class name of the control behind a window ("" for none).
vcl::String GetClassName(vcl::HWND window);

// The text a dialog message asks for, copied into a caller's buffer of `size` characters
// (always terminated when size > 0); answers the length with its NUL.
vcl::LRESULT CopyDialogText(const vcl::String& text, vcl::WPARAM size, vcl::LPARAM buffer);
// A text asked for through a CDM_ message at its whole length.
vcl::String AskDialogText(vcl::HWND dialog, vcl::UINT msg);

}  // namespace zkt
