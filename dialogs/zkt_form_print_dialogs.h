#pragma once
// The page-setup, printer-setup and print kinds of the form-embedded dialogs: each hands the
// printer's names and device mode to the pack's dialog and, when the user confirms, switches
// the printer to the ones chosen. The dialog takes the host form's client size with the form
// behind its controls; the component marks where those controls lie.

#include <functional>

#include "dialogs/zkt_form_common_dialog.h"
#include "platform/base/enum_info.h"

namespace vcl {
class TCanvas;
}

namespace zkt {

struct PAGESETUPDLGW;
struct PRINTDLGW;

// ---- Page setup ----

enum TZKTPageSetupOption {
  poDefaultMinMargins,
  poDisableMargins,
  poDisableOrientation,
  poDisablePagePainting,
  poDisablePaper,
  poDisablePrinter,
  poNoWarning,
  poShowHelp
};
VCL_ENUM_IDENTS(TZKTPageSetupOption, poDefaultMinMargins, poDisableMargins, poDisableOrientation,
                poDisablePagePainting, poDisablePaper, poDisablePrinter, poNoWarning, poShowHelp)
using TZKTPageSetupOptions = vcl::Set<TZKTPageSetupOption>;

enum TZKTMeasurements { pmMillimeters, pmInches };
VCL_ENUM_IDENTS(TZKTMeasurements, pmMillimeters, pmInches)

enum TZKTPaintWhat {
  pwFullPage,
  pwMinimumMargins,
  pwMargins,
  pwGreekText,
  pwEnvStamp,
  pwYAFullPage
};
VCL_ENUM_IDENTS(TZKTPaintWhat, pwFullPage, pwMinimumMargins, pwMargins, pwGreekText, pwEnvStamp,
                pwYAFullPage)

using TZKTOnPrinterClickEvent = std::function<void(vcl::TObject* sender, bool& showPrinters)>;
// True when the handler drew that part of the sample page.
using TZKTPaintPageEvent = std::function<bool(vcl::TObject* sender, TZKTPaintWhat paintWhat,
                                              vcl::TCanvas* canvas, const vcl::TRect& rect)>;

// The PSD_ flags of the options and the measurement.
uint32_t PageSetupOptionFlags(TZKTPageSetupOptions options);
uint32_t MeasurementFlag(TZKTMeasurements measurements);

class TZKTFormPageSetupDialog : public TZKTFormCommonDialog {
  VCL_DECLARE_CLASS(TZKTFormPageSetupDialog)

  explicit TZKTFormPageSetupDialog(vcl::TComponent* owner);
  ~TZKTFormPageSetupDialog() override;

  // False also while its own dialog runs.
  bool Execute() override;
  // Paints the component's part of the running dialog again.
  void RedrawPage();

  TZKTPageSetupOptions Options() const { return options_; }
  void SetOptions(TZKTPageSetupOptions value) { options_ = value; }
  TZKTMeasurements Measurements() const { return measurements_; }
  void SetMeasurements(TZKTMeasurements value) { measurements_ = value; }
  vcl::TPoint PaperSize() const { return paperSize_; }
  void SetPaperSize(vcl::TPoint value) { paperSize_ = value; }
  vcl::TRect MinimumMargins() const { return minimumMargins_; }
  void SetMinimumMargins(const vcl::TRect& value) { minimumMargins_ = value; }
  vcl::TRect Margins() const { return margins_; }
  void SetMargins(const vcl::TRect& value) { margins_ = value; }

  TZKTOnPrinterClickEvent OnPrinter;
  TZKTPaintPageEvent OnPaintPage;

  // The setup hook and the page-paint hook of the dialog.
  static uintptr_t PageSetupHook(vcl::HWND window, vcl::UINT msg, vcl::WPARAM wParam,
                                 vcl::LPARAM lParam);

 protected:
  void EnforceDesignSize() override;
  void EmbedForm() override;
  // The Printer button: false when the program showed its own printer choice instead.
  virtual bool PrinterClicked();

 private:
  uintptr_t PageSetupMessage(vcl::HWND window, vcl::UINT msg, vcl::WPARAM wParam,
                             vcl::LPARAM lParam);

  TZKTPageSetupOptions options_{poDefaultMinMargins, poShowHelp};
  TZKTMeasurements measurements_ = pmInches;
  vcl::TPoint paperSize_{0, 0};
  vcl::TRect minimumMargins_{0, 0, 0, 0};
  vcl::TRect margins_{1000, 1000, 1000, 1000};
};

// ---- Printer setup ----

class TZKTFormPrinterSetupDialog : public TZKTFormCommonDialog {
  VCL_DECLARE_CLASS(TZKTFormPrinterSetupDialog)

  explicit TZKTFormPrinterSetupDialog(vcl::TComponent* owner);

  bool Execute() override;

 protected:
  void EnforceDesignSize() override;
  void EmbedForm() override;
};

// ---- Print ----

enum TZKTPrintDialogOption {
  poPrintToFile,
  poPageNums,
  poSelection,
  poWarning,
  poHelp,
  poDisablePrintToFile
};
VCL_ENUM_IDENTS(TZKTPrintDialogOption, poPrintToFile, poPageNums, poSelection, poWarning, poHelp,
                poDisablePrintToFile)
using TZKTPrintDialogOptions = vcl::Set<TZKTPrintDialogOption>;

enum TZKTPrintRange { prAllPages, prSelection, prPageNums };
VCL_ENUM_IDENTS(TZKTPrintRange, prAllPages, prSelection, prPageNums)

class TZKTFormPrintCommDialog : public TZKTFormCommonDialog {
  VCL_DECLARE_CLASS(TZKTFormPrintCommDialog)

  explicit TZKTFormPrintCommDialog(vcl::TComponent* owner);

  // Raises EInvalidOperation when a page number does not fit the dialog's 16 bits.
  bool Execute() override;
  // The PD_ flags the properties ask for.
  uint32_t PrintFlags() const;

  int FromPage() const { return fromPage_; }
  void SetFromPage(int value) { fromPage_ = value; }
  int ToPage() const { return toPage_; }
  void SetToPage(int value) { toPage_ = value; }
  int MinPage() const { return minPage_; }
  void SetMinPage(int value) { minPage_ = value; }
  int MaxPage() const { return maxPage_; }
  void SetMaxPage(int value) { maxPage_ = value; }
  bool Collate() const { return collate_; }
  void SetCollate(bool value) { collate_ = value; }
  bool PrintToFile() const { return printToFile_; }
  void SetPrintToFile(bool value) { printToFile_ = value; }
  TZKTPrintDialogOptions Options() const { return options_; }
  void SetOptions(TZKTPrintDialogOptions value) { options_ = value; }
  TZKTPrintRange PrintRange() const { return printRange_; }
  void SetPrintRange(TZKTPrintRange value) { printRange_ = value; }
  int Copies() const { return copies_; }
  // Also the printer's copy count.
  void SetCopies(int value);

 protected:
  void EnforceDesignSize() override;
  void EmbedForm() override;

 private:
  int fromPage_ = 0;
  int toPage_ = 0;
  int minPage_ = 0;
  int maxPage_ = 0;
  int copies_ = 0;
  bool collate_ = false;
  bool printToFile_ = false;
  TZKTPrintDialogOptions options_;
  TZKTPrintRange printRange_ = prAllPages;
};

}  // namespace zkt
