// The page-setup, printer-setup and print kinds of the form-embedded dialogs.

#include "dialogs/zkt_form_print_dialogs.h"

#include <map>
#include <optional>

#include "dialogs/common/zkt_page_setup_dialog.h"
#include "dialogs/common/zkt_print_dialog.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/ui/application.h"
#include "platform/ui/printer.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace zkt {

// Runs the system page-setup, printer-setup and print dialogs with the host form embedded, and
// copies the user's choices back into the component and the shared printer. Each Execute refuses a
// nested run, fills the matching system structure from the printer's names, the device mode and
// the stored properties, and runs it through RunModal. On success it switches the printer to the
// returned devices. The page-setup kind has its own hook: a window map filled in EmbedForm and the
// currentPageSetup slot, held by TCurrentPageSetup for the run, route messages to the right
// component. The other two kinds use GenericHook and centre the dialog again after embedding.
VCL_IMPLEMENT_CLASS(TZKTFormPageSetupDialog, TZKTFormCommonDialog)
VCL_IMPLEMENT_CLASS(TZKTFormPrinterSetupDialog, TZKTFormCommonDialog)
VCL_IMPLEMENT_CLASS(TZKTFormPrintCommDialog, TZKTFormCommonDialog)

namespace {

// Shared by the three kinds, each of which publishes OnHelp through getter and setter lambdas.
template <typename D>
void PublishOnHelp(vcl::TPublisher<D>& p) {
  p.Event(
      u"OnHelp", [](const D& d) -> const vcl::TNotifyEvent& { return d.OnHelp; },
      [](D& d, vcl::TNotifyEvent handler) { d.OnHelp = std::move(handler); });
}

}  // namespace

VCL_PUBLISH(TZKTFormPageSetupDialog, p) {
  using D = TZKTFormPageSetupDialog;
  p.SetOf(u"Options", &D::Options, &D::SetOptions)
      .Default(TZKTPageSetupOptions{poDefaultMinMargins, poShowHelp});
  p.Enum(u"Measurements", &D::Measurements, &D::SetMeasurements).Default(pmInches);
  p.Event(u"OnPrinter", &D::OnPrinter);
  p.Event(u"OnPaintPage", &D::OnPaintPage);
  PublishOnHelp(p);
}

VCL_PUBLISH(TZKTFormPrinterSetupDialog, p) {
  PublishOnHelp(p);
}

VCL_PUBLISH(TZKTFormPrintCommDialog, p) {
  using D = TZKTFormPrintCommDialog;
  p.Int(u"FromPage", &D::FromPage, &D::SetFromPage).Default(0);
  p.Int(u"ToPage", &D::ToPage, &D::SetToPage).Default(0);
  p.Bool(u"Collate", &D::Collate, &D::SetCollate).Default(false);
  p.SetOf(u"Options", &D::Options, &D::SetOptions).Default(TZKTPrintDialogOptions{});
  p.Bool(u"PrintToFile", &D::PrintToFile, &D::SetPrintToFile).Default(false);
  p.Enum(u"PrintRange", &D::PrintRange, &D::SetPrintRange).Default(prAllPages);
  p.Int(u"MinPage", &D::MinPage, &D::SetMinPage).Default(0);
  p.Int(u"MaxPage", &D::MaxPage, &D::SetMaxPage).Default(0);
  p.Int(u"Copies", &D::Copies, &D::SetCopies).Default(0);
  PublishOnHelp(p);
}

namespace {

// Indexed by TZKTPageSetupOption, so entry i is the PSD_ flag for option value i; there are eight
// entries in enum order.
constexpr uint32_t kPageSetupFlags[] = {
    PSD_DEFAULTMINMARGINS, PSD_DISABLEMARGINS, PSD_DISABLEORIENTATION, PSD_DISABLEPAGEPAINTING,
    PSD_DISABLEPAPER,      PSD_DISABLEPRINTER, PSD_NOWARNING,          PSD_SHOWHELP};

// Indexed by TZKTPaintWhat: a paint message's position here is the value passed to OnPaintPage.
constexpr vcl::UINT kPaintMessages[] = {WM_PSD_FULLPAGERECT, WM_PSD_MINMARGINRECT,
                                        WM_PSD_MARGINRECT,   WM_PSD_GREEKTEXTRECT,
                                        WM_PSD_ENVSTAMPRECT, WM_PSD_YAFULLPAGERECT};

vcl::HWND MainWindow() {
  // Gives 0 when there is no application or no main form.
  return vcl::Application && vcl::Application->MainForm() ? vcl::Application->MainForm()->Handle()
                                                          : 0;
}

// The page-setup dialog whose Execute runs; the hook reads it until the dialog window carries
// its component.
TZKTFormPageSetupDialog* currentPageSetup = nullptr;

// Maps the window registered in EmbedForm to its component, so the hook finds the right one once
// embedding has happened. ForgetPageSetup removes the entries for one component.
std::map<vcl::HWND, TZKTFormPageSetupDialog*>& PageSetupWindows() {
  static std::map<vcl::HWND, TZKTFormPageSetupDialog*> windows;
  return windows;
}

void ForgetPageSetup(const TZKTFormPageSetupDialog* dialog) {
  // Removes every entry that points at the dialog, whatever its window.
  std::erase_if(PageSetupWindows(), [dialog](const auto& entry) { return entry.second == dialog; });
}

// Makes a dialog the current page-setup dialog for its run and gives the slot back afterwards,
// also on an exception; a previous dialog freed meanwhile is not given back.
class TCurrentPageSetup {
 public:
  explicit TCurrentPageSetup(TZKTFormPageSetupDialog& dialog)
      : dialog_(dialog), previous_(currentPageSetup) {
    // Watching the previous dialog lets the destructor tell whether it still exists before handing
    // the slot back.
    if (previous_) previousAlive_.emplace(previous_->Watch());
    currentPageSetup = &dialog;
  }
  ~TCurrentPageSetup() {
    // The slot is handed back only if it still points at this dialog; after nested runs that end
    // out of order, it is left alone.
    ForgetPageSetup(&dialog_);
    if (currentPageSetup == &dialog_)
      currentPageSetup = previousAlive_ && *previousAlive_ ? previous_ : nullptr;
  }
  TCurrentPageSetup(const TCurrentPageSetup&) = delete;
  TCurrentPageSetup& operator=(const TCurrentPageSetup&) = delete;

 private:
  TZKTFormPageSetupDialog& dialog_;
  TZKTFormPageSetupDialog* previous_;
  std::optional<vcl::TLiveness::TWatch> previousAlive_;
};

}  // namespace

// Each option present adds the flag at its enum value's index in kPageSetupFlags.
uint32_t PageSetupOptionFlags(TZKTPageSetupOptions options) {
  uint32_t flags = 0;
  for (size_t i = 0; i < std::size(kPageSetupFlags); ++i)
    if (options.Contains(static_cast<TZKTPageSetupOption>(i))) flags |= kPageSetupFlags[i];
  return flags;
}

uint32_t MeasurementFlag(TZKTMeasurements measurements) {
  // Millimetres select hundredths of a millimetre and inches select thousandths of an inch; these
  // are the units of the paper size and margins.
  return measurements == pmMillimeters ? PSD_INHUNDREDTHSOFMILLIMETERS : PSD_INTHOUSANDTHSOFINCHES;
}

// ---- Page setup ----

TZKTFormPageSetupDialog::TZKTFormPageSetupDialog(vcl::TComponent* owner)
    : TZKTFormCommonDialog(owner) {
  SetDesignSize(360, 390);
  SetBounds(0, 0, 360, 390);
}

TZKTFormPageSetupDialog::~TZKTFormPageSetupDialog() {
  // A component destroyed mid-run leaves neither a map entry nor the current slot pointing at it.
  ForgetPageSetup(this);
  if (currentPageSetup == this) currentPageSetup = nullptr;
}

void TZKTFormPageSetupDialog::EnforceDesignSize() {
  SetBounds(0, 0, DesignWidth(), DesignHeight());
}

bool TZKTFormPageSetupDialog::Execute() {
  // A second Execute while this dialog is open returns false at once.
  if (Running()) return false;
  TakeHostForm();
  // What the running dialog may report; a run that does not end confirmed gives it back.
  struct TSaved {
    TZKTFormPageSetupDialog& dialog;
    vcl::TLiveness::TWatch alive;
    vcl::TPoint paperSize;
    vcl::TRect margins, minimumMargins;
    TZKTMeasurements measurements;
    bool confirmed = false;
    ~TSaved() {
      // Values are restored only after a run that did not end confirmed, and only if the component
      // still exists.
      if (confirmed || !alive) return;
      dialog.paperSize_ = paperSize;
      dialog.margins_ = margins;
      dialog.minimumMargins_ = minimumMargins;
      dialog.measurements_ = measurements;
    }
  } saved{*this, Watch(), paperSize_, margins_, minimumMargins_, measurements_};
  // Declared after saved, so the slot is handed back before saved runs its restore.
  const TCurrentPageSetup current(*this);

  vcl::TPrinter& printer = vcl::Printer();
  PAGESETUPDLGW psd;
  psd.hwndOwner = MainWindow();
  psd.hDevNames = DeviceNamesBlock(PrinterNames(printer));
  psd.hDevMode = DevModeBlock(PrinterDevMode(printer));
  psd.Flags = PSD_MARGINS | PSD_ENABLEPAGESETUPHOOK | PageSetupOptionFlags(options_) |
              PSD_ENABLEPAGEPAINTHOOK | MeasurementFlag(measurements_);
  if (OnPaintPage) psd.Flags |= PSD_DISABLEPAGEPAINTING;
  psd.ptPaperSize = paperSize_;
  psd.rtMinMargin = minimumMargins_;
  psd.rtMargin = margins_;
  // One function serves as both the setup hook and the paint hook; PageSetupMessage tells them
  // apart by the message.
  psd.lpfnPageSetupHook = psd.lpfnPagePaintHook = &PageSetupHook;
  const auto alive = Watch();
  const bool ok = RunModal([&] { return PageSetupDlgW(&psd); });
  // On a cancel or a destroyed component, false is returned, and saved restores the values from
  // before the run if the component is still alive.
  if (!alive || !ok) return false;
  paperSize_ = psd.ptPaperSize;
  minimumMargins_ = psd.rtMinMargin;
  margins_ = psd.rtMargin;
  // Marks the run confirmed so saved keeps the new values, including measurements_ set by the
  // hook.
  saved.confirmed = true;
  SwitchPrinter(printer, psd.hDevNames, psd.hDevMode);
  psd.hDevNames.Free();
  return true;
}

void TZKTFormPageSetupDialog::EmbedForm() {
  // Registered before the base embedding, so hook messages sent during it already reach this
  // component through the map.
  if (Handle()) PageSetupWindows()[Handle()] = this;
  const auto alive = Watch();
  TZKTFormCommonDialog::EmbedForm();
  if (alive && DialogHandle()) Centre(DialogHandle());
}

void TZKTFormPageSetupDialog::RedrawPage() {
  auto* dialog = DialogHandle() ? vcl::FindControl(DialogHandle()) : nullptr;
  if (!dialog) return;
  // The component's rectangle, in the same coordinates as the dialog's controls' bounds.
  const vcl::TRect mine = vcl::Rect(Left(), Top(), Left() + Width(), Top() + Height());
  for (int i = 0; i < dialog->ControlCount(); ++i) {
    vcl::TControl* control = dialog->Controls(i);
    const vcl::TRect r = control->BoundsRect();
    // Strict comparisons mean rectangles that only touch do not overlap. For example, a control
    // from x 0 to 10 and the component from 10 to 20 are left alone.
    if (r.Left < mine.Right && mine.Left < r.Right && r.Top < mine.Bottom && mine.Top < r.Bottom)
      control->Invalidate();
  }
}

bool TZKTFormPageSetupDialog::PrinterClicked() {
  bool showPrinters = true;
  // Without a handler the printer list is shown. A handler may set showPrinters to false.
  if (!OnPrinter) return true;
  try {
    const TZKTOnPrinterClickEvent handler = OnPrinter;
    handler(this, showPrinters);
  } catch (...) {
    // An exception goes to the application's handler and counts as refusing the list; with no
    // application, it is rethrown.
    if (!vcl::Application) throw;
    vcl::Application->HandleException(this);
    return false;
  }
  return showPrinters;
}

uintptr_t TZKTFormPageSetupDialog::PageSetupHook(vcl::HWND window, vcl::UINT msg,
                                                 vcl::WPARAM wParam, vcl::LPARAM lParam) {
  // Looks up the dialog window first and falls back to the component whose Execute is running.
  // With neither, the generic hook handles the message.
  const auto attached = PageSetupWindows().find(window);
  TZKTFormPageSetupDialog* dialog =
      attached != PageSetupWindows().end() ? attached->second : currentPageSetup;
  if (!dialog) return GenericHook(window, msg, wParam, lParam);
  return dialog->PageSetupMessage(window, msg, wParam, lParam);
}

uintptr_t TZKTFormPageSetupDialog::PageSetupMessage(vcl::HWND window, vcl::UINT msg,
                                                    vcl::WPARAM wParam, vcl::LPARAM lParam) {
  // A click on psh3 calls PrinterClicked; a nonzero result tells the dialog the command was
  // handled.
  if (msg == vcl::WM_COMMAND && wParam == static_cast<vcl::WPARAM>(psh3))
    return PrinterClicked() ? 0 : 1;
  // The values the dialog starts with are copied in so they can be read during the run; an
  // unconfirmed run restores the earlier ones through saved.
  if (msg == WM_PSD_PAGESETUPDLG && lParam) {
    const auto* psd = reinterpret_cast<const PAGESETUPDLGW*>(lParam);
    paperSize_ = psd->ptPaperSize;
    margins_ = psd->rtMargin;
    minimumMargins_ = psd->rtMinMargin;
    measurements_ = psd->Flags & PSD_INHUNDREDTHSOFMILLIMETERS ? pmMillimeters : pmInches;
    return 0;
  }
  // Only with an OnPaintPage handler: wParam is passed on as the canvas, lParam when present as
  // the rectangle, and a true result returns 1. Without a handler, the message goes to the generic
  // hook.
  for (size_t i = 0; i < std::size(kPaintMessages); ++i)
    if (msg == kPaintMessages[i] && OnPaintPage) {
      const vcl::TRect rect = lParam ? *reinterpret_cast<const vcl::TRect*>(lParam) : vcl::TRect{};
      const TZKTPaintPageEvent handler = OnPaintPage;
      return handler(this, static_cast<TZKTPaintWhat>(i), reinterpret_cast<vcl::TCanvas*>(wParam),
                     rect)
                 ? 1
                 : 0;
    }
  return GenericHook(window, msg, wParam, lParam);
}

// ---- Printer setup ----

TZKTFormPrinterSetupDialog::TZKTFormPrinterSetupDialog(vcl::TComponent* owner)
    : TZKTFormCommonDialog(owner) {
  SetDesignSize(432, 289);
  SetBounds(0, 0, 360, 390);
}

void TZKTFormPrinterSetupDialog::EnforceDesignSize() {
  SetBounds(0, 0, DesignWidth(), DesignHeight());
}

bool TZKTFormPrinterSetupDialog::Execute() {
  // A second Execute while this dialog is open returns false at once.
  if (Running()) return false;
  TakeHostForm();
  vcl::TPrinter& printer = vcl::Printer();
  PRINTDLGW pd;
  pd.hwndOwner = MainWindow();
  pd.hDevNames = DeviceNamesBlock(PrinterNames(printer));
  pd.hDevMode = DevModeBlock(PrinterDevMode(printer));
  // Setup-only mode, hooked through GenericHook.
  pd.Flags = PD_PRINTSETUP | PD_ENABLESETUPHOOK;
  pd.lpfnSetupHook = &GenericHook;
  const auto alive = Watch();
  const bool ok = RunModal([&] { return PrintDlgW(&pd); });
  if (!alive || !ok) return false;
  SwitchPrinter(printer, pd.hDevNames, pd.hDevMode);
  pd.hDevNames.Free();
  return true;
}

void TZKTFormPrinterSetupDialog::EmbedForm() {
  const auto alive = Watch();
  TZKTFormCommonDialog::EmbedForm();
  if (alive && DialogHandle()) Centre(DialogHandle());
}

// ---- Print ----

TZKTFormPrintCommDialog::TZKTFormPrintCommDialog(vcl::TComponent* owner)
    : TZKTFormCommonDialog(owner) {
  SetDesignSize(432, 302);
  SetBounds(0, 0, 432, 302);
}

void TZKTFormPrintCommDialog::EnforceDesignSize() {
  SetBounds(0, 0, DesignWidth(), DesignHeight());
}

void TZKTFormPrintCommDialog::SetCopies(int value) {
  copies_ = value;
  // Also writes the count to the shared printer.
  vcl::Printer().SetCopies(value);
}

uint32_t TZKTFormPrintCommDialog::PrintFlags() const {
  // Entry i is the flag for print range value i.
  constexpr uint32_t kRangeFlags[] = {PD_ALLPAGES, PD_SELECTION, PD_PAGENUMS};
  uint32_t flags = kRangeFlags[printRange_] | PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK;
  if (collate_) flags |= PD_COLLATE;
  if (!options_.Contains(poPrintToFile)) flags |= PD_HIDEPRINTTOFILE;
  if (!options_.Contains(poPageNums)) flags |= PD_NOPAGENUMS;
  if (!options_.Contains(poSelection)) flags |= PD_NOSELECTION;
  if (options_.Contains(poDisablePrintToFile)) flags |= PD_DISABLEPRINTTOFILE;
  if (printToFile_) flags |= PD_PRINTTOFILE;
  if (options_.Contains(poHelp)) flags |= PD_SHOWHELP;
  // For example, empty options give PD_HIDEPRINTTOFILE, PD_NOPAGENUMS, PD_NOSELECTION and
  // PD_NOWARNING, on top of the range and hook flags.
  if (!options_.Contains(poWarning)) flags |= PD_NOWARNING;
  return flags;
}

bool TZKTFormPrintCommDialog::Execute() {
  if (Running()) return false;
  // The dialog's page fields are 16 bits wide: a page number they cannot hold is refused rather
  // than cut.
  for (const auto& [name, value] :
       {std::pair{u"FromPage", fromPage_}, std::pair{u"ToPage", toPage_},
        std::pair{u"MinPage", minPage_}, std::pair{u"MaxPage", maxPage_}})
    if (value < 0 || value > 0xFFFF)
      throw vcl::EInvalidOperation(vcl::String(name) + u" " + vcl::IntToStr(value) +
                                   u" is outside the page numbers 0 to 65535.");
  TakeHostForm();
  vcl::TPrinter& printer = vcl::Printer();
  PRINTDLGW pd;
  pd.hwndOwner = MainWindow();
  pd.hDevNames = DeviceNamesBlock(PrinterNames(printer));
  pd.hDevMode = DevModeBlock(PrinterDevMode(printer));
  pd.Flags = PrintFlags();
  // The range check above makes these casts lossless.
  pd.nFromPage = static_cast<uint16_t>(fromPage_);
  pd.nToPage = static_cast<uint16_t>(toPage_);
  pd.nMinPage = static_cast<uint16_t>(minPage_);
  pd.nMaxPage = static_cast<uint16_t>(maxPage_);
  pd.lpfnPrintHook = pd.lpfnSetupHook = &GenericHook;
  const auto alive = Watch();
  const bool ok = RunModal([&] { return PrintDlgW(&pd); });
  if (!alive || !ok) return false;
  SwitchPrinter(printer, pd.hDevNames, pd.hDevMode);
  pd.hDevNames.Free();
  // Read back only after a confirmed run; a cancel leaves every stored value unchanged.
  collate_ = (pd.Flags & PD_COLLATE) != 0;
  printToFile_ = (pd.Flags & PD_PRINTTOFILE) != 0;
  // Selection wins over page numbers when both flags come back; neither means all pages.
  printRange_ = pd.Flags & PD_SELECTION  ? prSelection
                : pd.Flags & PD_PAGENUMS ? prPageNums
                                         : prAllPages;
  fromPage_ = pd.nFromPage;
  toPage_ = pd.nToPage;
  // Read after SwitchPrinter: a returned count of 1 keeps the printer's current count, and any
  // other count replaces it. SetCopies stores the count in both the component and the printer.
  SetCopies(pd.nCopies == 1 ? printer.Copies() : pd.nCopies);
  return true;
}

void TZKTFormPrintCommDialog::EmbedForm() {
  const auto alive = Watch();
  TZKTFormCommonDialog::EmbedForm();
  // Only if the component survived embedding is the dialog centred.
  if (alive && DialogHandle()) Centre(DialogHandle());
}

}  // namespace zkt
