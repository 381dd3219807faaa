#pragma once
// The page-setup, printer-setup and print dialogs' structures, flags, messages and control
// identifiers, the movable memory blocks that carry the printer's names and device mode, and
// the way between those blocks and the printer object.

#include <cstdint>
#include <optional>
#include <vector>

#include "dialogs/common/zkt_commdlg.h"
#include "platform/base/geometry.h"

namespace vcl {
class TPrinter;
}

namespace zkt {

// A movable memory block: owns its bytes; an empty block is no block.
class TZKTGlobalBlock {
 public:
  TZKTGlobalBlock() = default;
  explicit TZKTGlobalBlock(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  bool Empty() const { return bytes_.empty(); }
  size_t Size() const { return bytes_.size(); }
  const uint8_t* Data() const { return bytes_.data(); }
  void Free() { bytes_ = {}; }

 private:
  std::vector<uint8_t> bytes_;
};

// The printer's names: driver, device (the print queue; empty for a PDF file) and output.
struct TZKTDeviceNames {
  vcl::String Driver;
  vcl::String Device;
  vcl::String Output;
  bool Default = false;

  bool operator==(const TZKTDeviceNames&) const = default;
};

// Four 16-bit words (driver, device and output offsets in characters from the block's start,
// then the default flag), then the three names, each closed by a NUL.
TZKTGlobalBlock DeviceNamesBlock(const TZKTDeviceNames& names);
// Nothing when the block is too short, an offset points outside it or a name runs past its end.
std::optional<TZKTDeviceNames> ReadDeviceNames(const TZKTGlobalBlock& block);

constexpr int16_t DMORIENT_PORTRAIT = 1;
constexpr int16_t DMORIENT_LANDSCAPE = 2;
constexpr int16_t DMBIN_MANUAL = 4;
constexpr int16_t DMBIN_AUTO = 7;
constexpr int16_t DMPAPER_USER = 256;

constexpr uint32_t DM_ORIENTATION = 0x00000001;
constexpr uint32_t DM_PAPERSIZE = 0x00000002;
constexpr uint32_t DM_PAPERLENGTH = 0x00000004;
constexpr uint32_t DM_PAPERWIDTH = 0x00000008;
constexpr uint32_t DM_COPIES = 0x00000100;
constexpr uint32_t DM_DEFAULTSOURCE = 0x00000200;

// The part of a device mode this printer has: the paper is in tenths of a millimetre, width and
// length as the paper stands upright.
struct DEVMODEW {
  char16_t dmDeviceName[32] = {};
  uint16_t dmSpecVersion = 0x0401;
  uint16_t dmDriverVersion = 0;
  uint16_t dmSize = 0;
  uint16_t dmDriverExtra = 0;
  uint32_t dmFields = 0;
  int16_t dmOrientation = DMORIENT_PORTRAIT;
  int16_t dmPaperSize = 0;
  int16_t dmPaperLength = 0;
  int16_t dmPaperWidth = 0;
  int16_t dmScale = 100;
  int16_t dmCopies = 1;
  int16_t dmDefaultSource = DMBIN_AUTO;
  int16_t dmPrintQuality = 0;
};

// The device's name as a device mode holds it: its first 31 characters (the names block holds
// it whole).
void SetDevModeName(DEVMODEW& mode, const vcl::String& device);
TZKTGlobalBlock DevModeBlock(const DEVMODEW& mode);
// Nothing when the block is shorter than a device mode or says a smaller size.
std::optional<DEVMODEW> ReadDevMode(const TZKTGlobalBlock& block);

// The names of the printer on that queue (empty: a PDF file), and of the printer object.
TZKTDeviceNames PrinterNames(const vcl::String& queue);
TZKTDeviceNames PrinterNames(const vcl::TPrinter& printer);
DEVMODEW PrinterDevMode(const vcl::TPrinter& printer);
// Switches the printer to the names' device and to the device mode; a block that cannot be read
// changes nothing of its part. False when the names block cannot be read.
bool SwitchPrinter(vcl::TPrinter& printer, const TZKTGlobalBlock& names,
                   const TZKTGlobalBlock& mode);

// Paper sizes the dialogs offer, in hundredths of a millimetre, upright.
struct TZKTPaper {
  int16_t Id;
  const char16_t* Name;
  int WidthHmm;
  int LengthHmm;
  bool Envelope;
};
const std::vector<TZKTPaper>& StandardPapers();
// The standard paper of that size (either way round, to a millimetre), or nothing.
const TZKTPaper* PaperOfSize(int widthHmm, int lengthHmm);
const TZKTPaper* PaperOfId(int16_t id);

// ---- Page setup ----
constexpr uint32_t PSD_DEFAULTMINMARGINS = 0x00000000;
constexpr uint32_t PSD_INWININIINTLMEASURE = 0x00000000;
constexpr uint32_t PSD_MINMARGINS = 0x00000001;
constexpr uint32_t PSD_MARGINS = 0x00000002;
constexpr uint32_t PSD_INTHOUSANDTHSOFINCHES = 0x00000004;
constexpr uint32_t PSD_INHUNDREDTHSOFMILLIMETERS = 0x00000008;
constexpr uint32_t PSD_DISABLEMARGINS = 0x00000010;
constexpr uint32_t PSD_DISABLEPRINTER = 0x00000020;
constexpr uint32_t PSD_NOWARNING = 0x00000080;
constexpr uint32_t PSD_DISABLEORIENTATION = 0x00000100;
constexpr uint32_t PSD_RETURNDEFAULT = 0x00000400;
constexpr uint32_t PSD_DISABLEPAPER = 0x00000200;
constexpr uint32_t PSD_SHOWHELP = 0x00000800;
constexpr uint32_t PSD_ENABLEPAGESETUPHOOK = 0x00002000;
constexpr uint32_t PSD_ENABLEPAGEPAINTHOOK = 0x00040000;
constexpr uint32_t PSD_DISABLEPAGEPAINTING = 0x00080000;

// Sent to the page-paint hook before the sample is drawn: WParam the paper (low word) and
// orientation (high word), LParam the structure. Then one message per part of the sample:
// WParam the canvas (a vcl::TCanvas*), LParam the part's rectangle (a vcl::TRect*).
constexpr vcl::UINT WM_PSD_PAGESETUPDLG = WM_USER;
constexpr vcl::UINT WM_PSD_FULLPAGERECT = WM_USER + 1;
constexpr vcl::UINT WM_PSD_MINMARGINRECT = WM_USER + 2;
constexpr vcl::UINT WM_PSD_MARGINRECT = WM_USER + 3;
constexpr vcl::UINT WM_PSD_GREEKTEXTRECT = WM_USER + 4;
constexpr vcl::UINT WM_PSD_ENVSTAMPRECT = WM_USER + 5;
constexpr vcl::UINT WM_PSD_YAFULLPAGERECT = WM_USER + 6;

struct PAGESETUPDLGW {
  uint32_t lStructSize = 84;
  vcl::HWND hwndOwner = 0;
  TZKTGlobalBlock hDevMode;
  TZKTGlobalBlock hDevNames;
  uint32_t Flags = 0;
  vcl::TPoint ptPaperSize{0, 0};
  vcl::TRect rtMinMargin{0, 0, 0, 0};
  vcl::TRect rtMargin{0, 0, 0, 0};
  const void* hInstance = nullptr;
  intptr_t lCustData = 0;
  LPOFNHOOKPROC lpfnPageSetupHook = nullptr;
  LPOFNHOOKPROC lpfnPagePaintHook = nullptr;
  const char16_t* lpPageSetupTemplateName = nullptr;
  const void* hPageSetupTemplate = nullptr;
};

// ---- Print and printer setup ----
constexpr uint32_t PD_ALLPAGES = 0x00000000;
constexpr uint32_t PD_SELECTION = 0x00000001;
constexpr uint32_t PD_PAGENUMS = 0x00000002;
constexpr uint32_t PD_NOSELECTION = 0x00000004;
constexpr uint32_t PD_NOPAGENUMS = 0x00000008;
constexpr uint32_t PD_COLLATE = 0x00000010;
constexpr uint32_t PD_PRINTTOFILE = 0x00000020;
constexpr uint32_t PD_PRINTSETUP = 0x00000040;
constexpr uint32_t PD_NOWARNING = 0x00000080;
constexpr uint32_t PD_RETURNDC = 0x00000100;
constexpr uint32_t PD_RETURNIC = 0x00000200;
constexpr uint32_t PD_RETURNDEFAULT = 0x00000400;
constexpr uint32_t PD_SHOWHELP = 0x00000800;
constexpr uint32_t PD_ENABLEPRINTHOOK = 0x00001000;
constexpr uint32_t PD_ENABLESETUPHOOK = 0x00002000;
constexpr uint32_t PD_DISABLEPRINTTOFILE = 0x00080000;
constexpr uint32_t PD_HIDEPRINTTOFILE = 0x00100000;

struct PRINTDLGW {
  uint32_t lStructSize = 66;
  vcl::HWND hwndOwner = 0;
  TZKTGlobalBlock hDevMode;
  TZKTGlobalBlock hDevNames;
  uintptr_t hDC = 0;
  uint32_t Flags = 0;
  uint16_t nFromPage = 0;
  uint16_t nToPage = 0;
  uint16_t nMinPage = 0;
  uint16_t nMaxPage = 0;
  uint16_t nCopies = 0;
  const void* hInstance = nullptr;
  intptr_t lCustData = 0;
  LPOFNHOOKPROC lpfnPrintHook = nullptr;
  LPOFNHOOKPROC lpfnSetupHook = nullptr;
  const char16_t* lpPrintTemplateName = nullptr;
  const char16_t* lpSetupTemplateName = nullptr;
  const void* hPrintTemplate = nullptr;
  const void* hSetupTemplate = nullptr;
};

// ---- Control identifiers ----
constexpr int psh1 = 1024;
constexpr int psh2 = 1025;  // printer properties
constexpr int psh3 = 1026;  // the page setup's "Printer..." button
constexpr int chx2 = 1041;  // collate
constexpr int edt2 = 1153;
constexpr int edt3 = 1154;
constexpr int edt4 = 1155;
constexpr int edt5 = 1156;
constexpr int edt6 = 1157;
constexpr int edt7 = 1158;
constexpr int rad1 = 1056;  // the orientation group; in the print dialog the print range
constexpr int grp1 = 1072;
constexpr int rct1 = 1080;  // the sample page
constexpr int cmb3 = 1138;
constexpr int cmb4 = 1139;  // the printer
constexpr int stc5 = 1092;  // the line that tells what is wrong

}  // namespace zkt
