#pragma once
// The change-icon and insert-object dialogs' structures, flags, result codes and control
// identifiers. Objects here are the desktop's applications, told apart by a class identifier
// made from their desktop file id; the fields for linking objects pass through unused.

#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/common/zkt_commdlg.h"
#include "platform/graphics/graphic.h"

namespace zkt {

struct CLSID {
  uint32_t Data1 = 0;
  uint16_t Data2 = 0;
  uint16_t Data3 = 0;
  uint8_t Data4[8] = {};
  friend bool operator==(const CLSID&, const CLSID&) = default;
};
using IID = CLSID;

struct FORMATETC {
  uint16_t cfFormat = 0;
  void* ptd = nullptr;
  uint32_t dwAspect = 0;
  int32_t lindex = -1;
  uint32_t tymed = 0;
};

// A picture handed to and from the dialogs; the receiver owns what comes back.
using TMetaPict = std::unique_ptr<vcl::TPicture>;

// The stable class identifier of a desktop file id ("org.example.Viewer.desktop").
CLSID ClassIdOfDesktopId(const std::string& id);
bool IsNullClassId(const CLSID& clsid);

constexpr unsigned OLEUI_FALSE = 0;
constexpr unsigned OLEUI_OK = 1;
constexpr unsigned OLEUI_CANCEL = 2;
constexpr unsigned OLEUI_ERR_STRUCTURENULL = 101;
constexpr unsigned OLEUI_ERR_CBSTRUCTINCORRECT = 103;
constexpr unsigned OLEUI_CIERR_MUSTHAVECLSID = 116;
constexpr unsigned OLEUI_CIERR_MUSTHAVECURRENTMETAFILE = 117;
constexpr unsigned OLEUI_CIERR_SZICONEXEINVALID = 118;
constexpr unsigned OLEUI_IOERR_LPSZFILEINVALID = 116;
constexpr unsigned OLEUI_IOERR_LPFORMATETCINVALID = 119;
constexpr unsigned OLEUI_IOERR_PPVOBJINVALID = 120;
constexpr unsigned OLEUI_IOERR_LPIOLECLIENTSITEINVALID = 121;
constexpr unsigned OLEUI_IOERR_LPISTORAGEINVALID = 122;
constexpr unsigned OLEUI_IOERR_SCODEHASERROR = 123;
constexpr unsigned OLEUI_IOERR_LPCLSIDEXCLUDEINVALID = 124;
constexpr unsigned OLEUI_IOERR_CCHFILEINVALID = 125;

// ---- Change icon ----
constexpr uint32_t CIF_SHOWHELP = 0x01;
constexpr uint32_t CIF_SELECTCURRENT = 0x02;
constexpr uint32_t CIF_SELECTDEFAULT = 0x04;
constexpr uint32_t CIF_SELECTFROMFILE = 0x08;
constexpr uint32_t CIF_USEICONEXE = 0x10;

struct OLEUICHANGEICONW {
  uint32_t cbStruct = 580;
  uint32_t dwFlags = 0;
  vcl::HWND hWndOwner = 0;
  const char16_t* lpszCaption = nullptr;
  LPOFNHOOKPROC lpfnHook = nullptr;
  intptr_t lCustData = 0;
  intptr_t hInstance = 0;
  const char16_t* lpszTemplate = nullptr;
  intptr_t hResource = 0;
  // In: the current picture; out: the chosen one.
  TMetaPict hMetaPict;
  CLSID clsid;
  // The program whose desktop entry gives the default icon, whole at any length.
  std::u16string szIconExe;
  int cchIconExe = 0;
};

constexpr int IDC_CI_GROUP = 120;
constexpr int IDC_CI_CURRENTICON = 122;
constexpr int IDC_CI_DEFAULTICON = 124;
constexpr int IDC_CI_FROMFILEEDIT = 126;
constexpr int IDC_CI_ICONLIST = 127;
constexpr int IDC_CI_BROWSE = 130;
constexpr int IDC_CI_ICONDISPLAY = 131;
constexpr int IDC_CI_THEME = 132;

// OLEUI_OK, OLEUI_CANCEL or an error code.
unsigned OleUIChangeIconW(OLEUICHANGEICONW* info);

// ---- Insert object ----
constexpr uint32_t IOF_SHOWHELP = 0x0001;
constexpr uint32_t IOF_SELECTCREATENEW = 0x0002;
constexpr uint32_t IOF_SELECTCREATEFROMFILE = 0x0004;
constexpr uint32_t IOF_CHECKLINK = 0x0008;
constexpr uint32_t IOF_CHECKDISPLAYASICON = 0x0010;
constexpr uint32_t IOF_CREATENEWOBJECT = 0x0020;
constexpr uint32_t IOF_CREATEFILEOBJECT = 0x0040;
constexpr uint32_t IOF_CREATELINKOBJECT = 0x0080;
constexpr uint32_t IOF_DISABLELINK = 0x0100;
constexpr uint32_t IOF_VERIFYSERVERSEXIST = 0x0200;
constexpr uint32_t IOF_DISABLEDISPLAYASICON = 0x0400;
constexpr uint32_t IOF_HIDECHANGEICON = 0x0800;
constexpr uint32_t IOF_SHOWINSERTCONTROL = 0x1000;
constexpr uint32_t IOF_SELECTCREATECONTROL = 0x2000;

struct OLEUIINSERTOBJECTW {
  uint32_t cbStruct = 112;
  uint32_t dwFlags = 0;
  vcl::HWND hWndOwner = 0;
  const char16_t* lpszCaption = nullptr;
  LPOFNHOOKPROC lpfnHook = nullptr;
  intptr_t lCustData = 0;
  intptr_t hInstance = 0;
  const char16_t* lpszTemplate = nullptr;
  intptr_t hResource = 0;
  CLSID clsid;
  // In: the file name to start with; out: the chosen file, whole at any length. cchFile is
  // the room the caller asked for.
  std::u16string lpszFile;
  uint32_t cchFile = 0;
  uint32_t cClsidExclude = 0;
  const CLSID* lpClsidExclude = nullptr;
  IID iid;
  uint32_t oleRender = 0;
  FORMATETC* lpFormatEtc = nullptr;
  void* lpIOleClientSite = nullptr;
  void* lpIStorage = nullptr;
  void** ppvObj = nullptr;
  int32_t sc = 0;
  // Out: the object's picture when it is to show as an icon.
  TMetaPict hMetaPict;
};

constexpr int IDC_IO_KIND = 2100;
constexpr int IDC_IO_LINKFILE = 2102;
constexpr int IDC_IO_OBJECTTYPELIST = 2103;
constexpr int IDC_IO_DISPLAYASICON = 2104;
constexpr int IDC_IO_FILE = 2106;
constexpr int IDC_IO_FILEBROWSE = 2107;
constexpr int IDC_IO_RESULTTEXT = 2109;
constexpr int IDC_IO_ICONDISPLAY = 2110;

unsigned OleUIInsertObjectW(OLEUIINSERTOBJECTW* info);

}  // namespace zkt

namespace zkt {

// The picture file of a desktop entry's icon at `size` pixels, looked up in `theme` and the
// themes behind it; empty when none is found.
std::string DesktopIconFile(const std::string& icon, const std::string& theme, int size);
// The picture read from a file; false (and the picture left alone) when it cannot be read.
bool LoadPictureFile(const std::string& path, vcl::TPicture& picture);
// Runs the dialog's hook on its initialization message, as the dialog functions do.
void SendInitToHook(LPOFNHOOKPROC hook, vcl::HWND dialog, vcl::LPARAM structure);

}  // namespace zkt
