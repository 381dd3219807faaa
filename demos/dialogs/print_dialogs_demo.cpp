/*
 * Drives three printing dialog demo pages, page setup, printer setup and print, each built into a
 * host form with a white side panel of the program's own. NewHostForm, SidePanel and PanelLine lay
 * out the host, and the notes are named labels that Tell finds and rewrites by name. Each runClick
 * sets the dialog's handlers or options from the page's check boxes, runs the dialog, and reports
 * the outcome and the state of the global Printer through PrinterText. In page setup the paint
 * handler also calls Follow, so the notes track the paper and margins while the sample page is
 * drawn.
 */
#include "demos/dialogs/print_dialogs_demo.h"

#include "controls/zkt_check_box.h"
#include "controls/zkt_glyph_label.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "dialogs/zkt_form_print_dialogs.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/ui/printer.h"

using panoshow::Find;
using vcl::String;

namespace {

// The form built into a dialog: the dialog's controls take its left part, the panel at its right
// is the program's own.
vcl::TForm* NewHostForm(vcl::TComponent* owner, const String& caption, int dialogWidth) {
  // Leaves 230 pixels right of the dialog's width for the side panel: with 360 the client is 590
  // wide, and a panel at 372 that is 212 wide ends at 584.
  auto* host = new vcl::TForm(owner);
  host->SetName(u"host");
  host->SetBorderStyle(vcl::bsSizeable);
  host->SetCaption(caption);
  host->SetClientWidth(dialogWidth + 230);
  host->SetClientHeight(400);
  return host;
}

// The callers pass a left 12 pixels past the dialog's width, 372 for 360 and 444 for 432, so the
// panel clears the dialog's controls.
zkt::TZKTSimplePanel* SidePanel(vcl::TForm& host, const String& heading, int left) {
  auto* panel = new zkt::TZKTSimplePanel(&host);
  panel->SetParent(&host);
  panel->SetBounds(left, 12, 212, 336);
  panel->SetColor(vcl::clWhite);
  panel->Bevel()->SetMode(zkt::bmStandard);
  panel->Bevel()->SetStandardStyle(zkt::lsSingle);
  auto* title = new zkt::TZKTSimpleLabel(&host);
  title->SetParent(panel);
  title->SetAutoSize(false);
  title->SetBounds(10, 8, 192, 18);
  title->Font()->SetStyle({vcl::fsBold});
  title->SetCaption(heading);
  return panel;
}

// Lines are named so Tell can find them later; a line given no caption stays empty until a handler
// fills it.
zkt::TZKTGlyphLabel* PanelLine(vcl::TForm& host, zkt::TZKTSimplePanel& panel, const String& name,
                               int top, int height = 36) {
  auto* line = new zkt::TZKTGlyphLabel(&host);
  line->SetName(name);
  line->SetParent(&panel);
  line->SetAutoSize(false);
  line->SetWordWrap(true);
  line->SetBounds(10, top, 192, height);
  return line;
}

// The page's sketch: where the dialog's controls go and what the program's form adds.
void ShowSketch(panoshow::TShowcase& showcase, vcl::TForm& page, const String& heading,
                const String& dialogPart, const String& ownPart) {
  showcase.Heading(10, 6, 690, heading);
  // Two panels side by side: the dialog's part runs from x 10 to 420 and the form's own from 426
  // to 696, each with word-wrapped text inset 10 pixels.
  const struct {
    int x, width;
    vcl::TColor color;
    String text;
  } parts[] = {{10, 410, vcl::clBtnFace, dialogPart}, {426, 270, vcl::clWhite, ownPart}};
  for (const auto& part : parts) {
    auto* panel = showcase.Add<zkt::TZKTSimplePanel>(part.x, 26, part.width, 120);
    panel->SetColor(part.color);
    panel->Bevel()->SetMode(zkt::bmStandard);
    panel->Bevel()->SetStandardStyle(zkt::lsSingleRaised);
    auto* label = new zkt::TZKTGlyphLabel(&page);
    label->SetParent(panel);
    label->SetAutoSize(false);
    label->SetWordWrap(true);
    label->SetBounds(10, 10, part.width - 20, 100);
    label->SetCaption(part.text);
  }
}

// Looks the name up under root as any control; a missing name is skipped without error.
void Tell(const vcl::TComponent& root, const String& label, const String& line) {
  if (auto* target = Find<vcl::TControl>(root, label)) target->SetCaption(line);
}

// A missing box counts as unticked.
bool Ticked(const vcl::TComponent& root, const String& name) {
  const auto* box = Find<zkt::TZKTCheckBox>(root, name);
  return box != nullptr && box->Checked();
}

// Takes hundredths of a millimetre and drops the remainder, so 21000 gives "210 mm" and 29750
// gives "297 mm".
String Millimetres(int hmm) {
  return vcl::IntToStr(hmm / 100) + u" mm";
}

String PrinterText() {
  const vcl::TPrinter& printer = vcl::Printer();
  // An empty queue name is reported as printing to a PDF file.
  const String where = printer.Queue().empty() ? String(u"a PDF file")
                                               : u"the queue " + vcl::Utf8ToString(printer.Queue());
  // Uses the singular for one copy: 1 gives "1 copy", 2 gives "2 copies".
  return where + u", paper " + Millimetres(printer.PaperWidthHmm()) + u" x " +
         Millimetres(printer.PaperLengthHmm()) + u", " + vcl::IntToStr(printer.Copies()) + u" cop" +
         (printer.Copies() == 1 ? u"y" : u"ies");
}

// The order is Left, Top, Right, Bottom, so margins of 2000 all round read "2000, 2000, 2000,
// 2000".
String RectText(const vcl::TRect& r) {
  return vcl::IntToStr(r.Left) + u", " + vcl::IntToStr(r.Top) + u", " + vcl::IntToStr(r.Right) +
         u", " + vcl::IntToStr(r.Bottom);
}

}  // namespace

void panoshow::RegisterPrintDialogDemoClasses() {
  // Registers the three dialog classes so the page form files that name them can create them.
  vcl::RegisterClasses({&zkt::TZKTFormPageSetupDialog::StaticClassInfo(),
                        &zkt::TZKTFormPrinterSetupDialog::StaticClassInfo(),
                        &zkt::TZKTFormPrintCommDialog::StaticClassInfo()});
}

// ---- Page setup ----

VCL_IMPLEMENT_CLASS(TfrmTZKTFormPageSetupDialog, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormPageSetupDialog, p) {
  p.Method(u"runClick", &TfrmTZKTFormPageSetupDialog::runClick);
}

void TfrmTZKTFormPageSetupDialog::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowSketch(showcase, *this,
             u"one window: the page setup's controls at the left, the form's beside",
             u"the dialog's controls: the sample page, the paper's size and source, the "
             u"orientation, the margins and the Printer, OK, Cancel and Help buttons",
             u"the program's form: notes that follow the paper and margins as the sample page is "
             u"drawn, and the sample drawn by the program when asked");
  // The dialog is 360 wide, so the host is 590 and the Notes panel starts at 372.
  host = NewHostForm(this, u"Page setup for the album", 360);
  auto* panel = SidePanel(*host, u"Notes", 372);
  PanelLine(*host, *panel, u"notepaper", 34)
      ->SetCaption(
          u"Tick \"Draw the sample page\" to see "
          u"the paper and margins follow here.");
  // Stays empty until Follow writes the margins; the printer note below is 54 tall for its longer
  // text.
  PanelLine(*host, *panel, u"notemargins", 76);
  PanelLine(*host, *panel, u"noteprinter", 118, 54);
  demo = new zkt::TZKTFormPageSetupDialog(host);
  demo->SetParent(host);
  demo->SetMeasurements(zkt::pmMillimeters);
  // In millimetre mode the margins are in hundredths of a millimetre, as Follow's unit label says,
  // so 2000 is 20 mm on each side.
  demo->SetMargins({2000, 2000, 2000, 2000});
}

// Writes the paper size and margins into the host's notes; the unit label follows the dialog's
// current measurement mode.
void TfrmTZKTFormPageSetupDialog::Follow() {
  const String unit = demo->Measurements() == zkt::pmMillimeters ? u" (1/100 mm)" : u" (1/1000 in)";
  Tell(*host, u"notepaper",
       u"Paper " + vcl::IntToStr(demo->PaperSize().X) + u" x " +
           vcl::IntToStr(demo->PaperSize().Y) + unit);
  Tell(*host, u"notemargins", u"Margins " + RectText(demo->Margins()));
}

void TfrmTZKTFormPageSetupDialog::runClick(vcl::TObject*) {
  if (demo == nullptr) return;
  // Handlers are set or cleared on every click, so ticking or unticking a box between runs takes
  // effect on the next Execute.
  if (Ticked(*this, u"drawown")) {
    demo->OnPaintPage = [this](vcl::TObject*, zkt::TZKTPaintWhat what, vcl::TCanvas* canvas,
                               const vcl::TRect& r) {
      // Follow runs on every full-page paint, before the canvas check, so the notes update even
      // when there is nothing to draw.
      if (what == zkt::pwFullPage) Follow();
      if (canvas == nullptr || r.IsEmpty()) return true;
      canvas->Brush()->SetStyle(vcl::bsSolid);
      switch (what) {
        case zkt::pwFullPage:
          canvas->Brush()->SetColor(vcl::TColor(0xE0F8FF));
          canvas->Pen()->SetColor(vcl::clNavy);
          canvas->Rectangle(r);
          break;
        case zkt::pwMargins:
          canvas->Brush()->SetStyle(vcl::bsClear);
          canvas->Pen()->SetColor(vcl::clTeal);
          canvas->Rectangle(r);
          break;
        case zkt::pwGreekText:
          // The album's pictures: a grid of teal squares inside the margins.
          canvas->Brush()->SetColor(vcl::clTeal);
          // Draws 8-pixel squares on a 12-pixel step, starting 3 in, and the loop stops before a
          // square would reach the edge. From Left 0 to Right 40 the squares start at 3, 15 and
          // 27, and one at 39 is skipped.
          for (int y = r.Top + 3; y + 8 < r.Bottom; y += 12)
            for (int x = r.Left + 3; x + 8 < r.Right; x += 12)
              canvas->FillRect(vcl::Rect(x, y, x + 8, y + 8));
          break;
        case zkt::pwEnvStamp:
          canvas->Brush()->SetColor(vcl::clMaroon);
          canvas->FillRect(r);
          break;
        // Any other paint part gets no drawing from this handler.
        default:
          break;
      }
      return true;
    };
  } else {
    demo->OnPaintPage = nullptr;
  }
  if (Ticked(*this, u"ownprinter"))
    demo->OnPrinter = [this](vcl::TObject*, bool& showPrinters) {
      // Sets showPrinters to false and reports in the note that the printer is unchanged, reading
      // it through PrinterText.
      showPrinters = false;
      Tell(*host, u"noteprinter",
           u"The program kept the Printer button: the printer stays " + PrinterText() + u".");
    };
  else
    demo->OnPrinter = nullptr;
  // Clears the printer note left by an earlier run before the dialog opens.
  Tell(*host, u"noteprinter", String());
  const vcl::TLiveness::TWatch alive = Watch();
  const bool chosen = demo->Execute();
  // Stops if the watch reports false after the dialog has run, so no label of this page is
  // written.
  if (!alive) return;
  // On false the margins are still read from the dialog, to show that they stayed.
  Tell(*this, u"result",
       chosen ? u"Execute answered true: paper " + vcl::IntToStr(demo->PaperSize().X) + u" x " +
                    vcl::IntToStr(demo->PaperSize().Y) + u", margins " + RectText(demo->Margins())
              : String(u"Execute answered false: the margins stay " + RectText(demo->Margins())));
  Tell(*this, u"printer", u"The printer: " + PrinterText());
}

// ---- Printer setup ----

VCL_IMPLEMENT_CLASS(TfrmTZKTFormPrinterSetupDialog, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormPrinterSetupDialog, p) {
  p.Method(u"runClick", &TfrmTZKTFormPrinterSetupDialog::runClick);
}

void TfrmTZKTFormPrinterSetupDialog::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowSketch(showcase, *this, u"the printer setup with a form that tells what the printer is now",
             u"the dialog's controls: the printer list with its properties, the paper's size "
             u"and source and the orientation",
             u"the program's form: the printer as the program has it, before the user confirms");
  // The dialog is 432 wide, so the host is 662 and the panel starts at 444.
  host = NewHostForm(this, u"Choose the printer", 432);
  auto* panel = SidePanel(*host, u"The printer now", 444);
  PanelLine(*host, *panel, u"printernow", 34, 72);
  demo = new zkt::TZKTFormPrinterSetupDialog(host);
  demo->SetParent(host);
  // Refreshed each time the dialog shows, so the panel tells the printer as it is when the dialog
  // opens.
  demo->OnShow = [this](vcl::TObject*) { Tell(*host, u"printernow", PrinterText()); };
}

void TfrmTZKTFormPrinterSetupDialog::runClick(vcl::TObject*) {
  if (demo == nullptr) return;
  const vcl::TLiveness::TWatch alive = Watch();
  const bool chosen = demo->Execute();
  if (!alive) return;
  Tell(*this, u"result",
       chosen ? String(u"Execute answered true: the printer is switched")
              : String(u"Execute answered false: the printer stays as it was"));
  Tell(*this, u"printer", u"The printer: " + PrinterText());
}

// ---- Print ----

VCL_IMPLEMENT_CLASS(TfrmTZKTFormPrintCommDialog, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormPrintCommDialog, p) {
  p.Method(u"runClick", &TfrmTZKTFormPrintCommDialog::runClick);
}

void TfrmTZKTFormPrintCommDialog::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowSketch(showcase, *this, u"the print dialog with the album's pages beside it",
             u"the dialog's controls: the printer, print to file, the range (all, the selection "
             u"or pages from and to) and the copies with collation",
             u"the program's form: the album's twelve pages, which the range is checked against");
  host = NewHostForm(this, u"Print the album", 432);
  auto* panel = SidePanel(*host, u"The album", 444);
  PanelLine(*host, *panel, u"album", 34, 90)
      ->SetCaption(
          u"Twelve pages: the harbour, the boats and the lighthouse. Pages 1 to 12 "
          u"may be printed; two pictures are selected.");
  demo = new zkt::TZKTFormPrintCommDialog(host);
  demo->SetParent(host);
  // Pages run 1 to 12 to match the album the panel describes, and the range starts as all of them.
  demo->SetMinPage(1);
  demo->SetMaxPage(12);
  demo->SetFromPage(1);
  demo->SetToPage(12);
}

void TfrmTZKTFormPrintCommDialog::runClick(vcl::TObject*) {
  if (demo == nullptr) return;
  // Options are rebuilt on every click from page numbers and the warning; selection and print to
  // file are added only when their boxes are ticked.
  zkt::TZKTPrintDialogOptions options{zkt::poPageNums, zkt::poWarning};
  if (Ticked(*this, u"selection")) options << zkt::poSelection;
  if (Ticked(*this, u"tofile")) options << zkt::poPrintToFile;
  demo->SetOptions(options);
  const vcl::TLiveness::TWatch alive = Watch();
  const bool chosen = demo->Execute();
  if (!alive) return;
  if (!chosen) {
    Tell(*this, u"result", u"Execute answered false: nothing is printed");
    return;
  }
  // The selection and page-number ranges are told apart, and any other range reads "all pages".
  const String range =
      demo->PrintRange() == zkt::prSelection ? String(u"the selection")
      : demo->PrintRange() == zkt::prPageNums
          ? u"pages " + vcl::IntToStr(demo->FromPage()) + u" to " + vcl::IntToStr(demo->ToPage())
          : String(u"all pages");
  // Copies use the singular for one, as in PrinterText; collation and printing to a file are added
  // only when set.
  Tell(*this, u"result",
       u"Execute answered true: " + range + u", " + vcl::IntToStr(demo->Copies()) + u" cop" +
           (demo->Copies() == 1 ? u"y" : u"ies") + (demo->Collate() ? u", collated" : u"") +
           (demo->PrintToFile() ? u", to a file" : u""));
  Tell(*this, u"printer", u"The printer: " + PrinterText());
}
