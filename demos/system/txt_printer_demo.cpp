/*
 * Builds the text printer demo page. At load it finds the printer component and the queue list,
 * fills the list with a PDF entry ahead of the system's queues, and lays out four previews of
 * sheets printed once per run onto a printer that keeps pages in memory. A print click copies the
 * option controls onto the component, chooses a queue or the PDF folder, prints the sample text
 * and reports each logical page through the footer event; Abort asks the shared printer to stop.
 * The page and a running print share printer_ through a shared_ptr, and a liveness watch stops the
 * click handler from touching the page if the page went during the print.
 */
#include "demos/system/txt_printer_demo.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "controls/zkt_check_box.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "demos/demo_helpers.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/ui/graphic_control.h"
#include "platform/ui/printer.h"
#include "system/zkt_txt_printer.h"

using vcl::String;
using vcl::TObject;

using panoshow::Find;

namespace {

// Always item 0 of the queue list; btnPrintClick reads index 0, or no selection, as an empty queue
// name, which sends the job to the output folder.
constexpr char16_t kPdfEntry[] = u"PDF file in the page's folder (no queue)";
// The previews' size in pixels: each sheet is cropped to it, and ShowLooks places the previews
// side by side at this width.
constexpr int kPreviewWidth = 170;
constexpr int kPreviewHeight = 124;
constexpr vcl::TColor kHeadingColour = vcl::TColor(0x00606060);
constexpr vcl::TColor kStripeColour = vcl::TColor(0x00F4EDE4);

// A printer whose first sheet stays in memory: the showcase's pages.
class TSheetKeeper : public vcl::TPrinter {
 public:
  TSheetKeeper() {
    SetPixelsPerInch(72);
    SetPaperSize(10500, 14800);  // A6
  }
  const vcl::TBitmap& Sheet() const { return sheet_; }

 protected:
  void StartOutput() override {}
  // Only the first page is copied, and later pages are dropped, so a preview always shows page
  // one; the other overrides do nothing, so no output leaves memory.
  void OutputPage(const vcl::TBitmap& page) override {
    if (kept_) return;
    kept_ = true;
    sheet_.SetSize(page.Width(), page.Height());
    sheet_.Canvas()->Draw(0, 0, page);
  }
  void FinishOutput() override {}
  void CancelOutput() noexcept override {}

 private:
  vcl::TBitmap sheet_;
  bool kept_ = false;
};

// The top left of a printed sheet at its own size, in a thin frame.
class TSheetPreview : public vcl::TGraphicControl {
 public:
  // Keeps a reference, not a copy; the sheets come from LookSheet's static vector, which outlives
  // every preview.
  TSheetPreview(vcl::TComponent* owner, const vcl::TBitmap& sheet)
      : TGraphicControl(owner), sheet_(sheet) {}

 protected:
  // Drawn at the bitmap's own size with no scaling; the frame is painted over its edges.
  void Paint() override {
    vcl::TCanvas& canvas = *Canvas();
    canvas.Draw(0, 0, sheet_);
    canvas.Brush()->SetColor(vcl::clGray);
    canvas.FrameRect({0, 0, Width(), Height()});
  }

 private:
  const vcl::TBitmap& sheet_;
};

const char16_t* const kPackingList[] = {
    u"Packing list for the lake house",
    u"",
    u"Sleeping bags, two pillows and the blue blanket from the hall cupboard",
    u"Torch, spare batteries, matches in the tin box",
    u"Rain jackets, boots, three pairs of warm socks each",
    u"Kettle, coffee, tea, sugar, the small frying pan",
    u"Fishing rods (check the reels), bait box, landing net",
    u"Board games: chess, the card deck with the missing joker",
    u"First-aid kit, sun cream, insect spray",
    u"Charger for the radio; maps of the north shore",
};

// The ten lines, each ended by a newline, given twice over, so the text has twenty lines.
String PackingList() {
  String text;
  for (const char16_t* line : kPackingList) text += String(line) + u"\n";
  return text + text;
}

// A heading with a setter that configures a newly made printer; the setter is a plain function
// pointer, so only captureless lambdas fit.
struct TLook {
  const char16_t* Heading;
  void (*Set)(zkt::TZKTTxtPrinter& printer);
};

const TLook kLooks[] = {
    {u"Numbered, wrapped",
     [](zkt::TZKTTxtPrinter& p) {
       p.SetLineNumbers(zkt::lnGlobal);
       // A fixed gutter of 26 pixels for the numbers.
       p.OnGetLineNumberSpace = [](TObject*, int& value) { value = 26; };
     }},
    {u"Lined, row colours",
     [](zkt::TZKTTxtPrinter& p) {
       p.SetLined(true);
       p.LineStyle()->SetColor(vcl::clSilver);
       p.OnGetRowColor = [](TObject*, int row, int, vcl::TColor& color) {
         // Rows alternate: row 0 gets the stripe, row 1 white, row 2 the stripe again.
         color = row % 2 == 0 ? kStripeColour : vcl::clWhite;
       };
     }},
    {u"Two by two, page numbers",
     [](zkt::TZKTTxtPrinter& p) {
       p.SetSheetColumns(2);
       p.SetSheetRows(2);
       p.SetBorder(true);
       p.SetPageNumbers(zkt::pnTopRight);
     }},
    {u"Header and footer",
     [](zkt::TZKTTxtPrinter& p) {
       p.SetHeaderHeight(22);
       p.SetWordWrap(false);
       p.OnPrintHeader = [](TObject*, vcl::TCanvas* canvas, int page, vcl::TRect& r) {
         canvas->Font()->SetStyle({vcl::fsBold});
         canvas->TextOut(r.Left + 4, r.Top + 4, u"Lake house - page " + vcl::IntToStr(page));
         canvas->MoveTo(r.Left, r.Bottom - 3);
         canvas->LineTo(r.Right, r.Bottom - 3);
       };
     }},
};

// The part of a look's sheet its preview shows: the same at every opening, so printed once in
// a run.
const vcl::TBitmap& LookSheet(size_t index) {
  // A static local, built on the first call only, so the sheets are printed once however often the
  // page opens.
  static const std::vector<vcl::TBitmap> sheets = [] {
    std::vector<vcl::TBitmap> made(std::size(kLooks));
    for (size_t n = 0; n < made.size(); ++n) {
      // A fresh keeper and printer for each look, so no look's settings carry into the next.
      TSheetKeeper keeper;
      zkt::TZKTTxtPrinter printer(nullptr);
      printer.SetPrinter(&keeper);
      printer.Font()->SetName(u"DejaVu Sans");
      printer.Font()->SetHeight(-11);
      kLooks[n].Set(printer);
      printer.PrintText(PackingList());
      const vcl::TBitmap& sheet = keeper.Sheet();
      // Crops to the top left; a sheet smaller than the preview keeps its own size.
      const int width = std::min(kPreviewWidth, sheet.Width());
      const int height = std::min(kPreviewHeight, sheet.Height());
      made[n].SetSize(width, height);
      for (int row = 0; row < height; ++row)
        std::copy_n(sheet.ScanLine(row), width, made[n].ScanLine(row));
    }
    return made;
  }();
  // at() throws std::out_of_range for an index past the last look.
  return sheets.at(index);
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTTxtPrinter, vcl::TForm)
VCL_PUBLISH(TfrmTZKTTxtPrinter, p) {
  p.Method(u"btnPrintClick", &TfrmTZKTTxtPrinter::btnPrintClick);
  p.Method(u"btnAbortClick", &TfrmTZKTTxtPrinter::btnAbortClick);
}

TfrmTZKTTxtPrinter::TfrmTZKTTxtPrinter(vcl::TComponent* owner)
    : vcl::TForm(owner), printer_(std::make_shared<vcl::TPrinter>()) {}

// Stops any print still running before the page goes.
TfrmTZKTTxtPrinter::~TfrmTZKTTxtPrinter() {
  printer_->Abort();
}

String TfrmTZKTTxtPrinter::SampleText() {
  String text;
  // Sixty numbered lines, Day 1 to Day 60.
  for (int day = 1; day <= 60; ++day)
    text += u"Day " + vcl::IntToStr(day) +
            u": the ferry left at seven, the wind turned west by noon, and the evening was calm "
            u"enough to fish from the jetty until dark.\n";
  return text;
}

void TfrmTZKTTxtPrinter::Loaded() {
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKTTxtPrinter>(*this, u"demo");
  queues = Find<zkt::TZKTListBox>(*this, u"queues");
  // Without the component, btnPrintClick does nothing.
  if (demo != nullptr) demo->SetPrinter(printer_.get());
  ListQueues();
  ShowLooks();
  if (auto* abort = Find<vcl::TControl>(*this, u"btnAbort")) abort->SetEnabled(false);
}

// Rebuilt from scratch on each call, with the PDF entry selected.
void TfrmTZKTTxtPrinter::ListQueues() {
  if (queues == nullptr) return;
  vcl::TStrings& items = *queues->Items();
  items.Clear();
  items.Add(kPdfEntry);
  for (const vcl::TPrinterQueue& queue : vcl::TPrinter::Queues())
    items.Add(vcl::Utf8ToString(queue.Name));
  queues->SetItemIndex(0);
}

void TfrmTZKTTxtPrinter::ShowLooks() {
  auto* showcase = Find<zkt::TZKTSimplePanel>(*this, u"showcase");
  if (showcase == nullptr) return;
  int x = 8;
  // Each look moves x on by 177 pixels, so previews start at 8, 185, 362 and 539.
  for (size_t n = 0; n < std::size(kLooks); ++n) {
    auto* preview = new TSheetPreview(this, LookSheet(n));
    preview->SetParent(showcase);
    preview->SetBounds(x, 8, kPreviewWidth, kPreviewHeight);
    auto* heading = new zkt::TZKTSimpleLabel(this);
    heading->SetParent(showcase);
    heading->SetAutoSize(false);
    heading->SetTransparent(true);
    // The heading sits just below its preview, which ends at 8 + 124 = 132.
    heading->SetBounds(x, 136, kPreviewWidth, 16);
    heading->Font()->SetColor(kHeadingColour);
    heading->SetCaption(kLooks[n].Heading);
    x += kPreviewWidth + 7;
  }
}

void TfrmTZKTTxtPrinter::ApplyOptions() {
  // A control that cannot be found reads as unchecked, and a missing group as index 0.
  auto checked = [this](const char16_t* name) {
    const auto* box = Find<zkt::TZKTCheckBox>(*this, name);
    return box != nullptr && box->Checked();
  };
  auto index = [this](const char16_t* name) {
    const auto* group = Find<zkt::TZKTRadioGroup>(*this, name);
    return group != nullptr ? group->ItemIndex() : 0;
  };
  demo->SetWordWrap(checked(u"wrap"));
  demo->SetLined(checked(u"lined"));
  demo->SetBorder(checked(u"border"));
  demo->SetCountWrappedLines(checked(u"countWrapped"));
  // The radio group's index is taken directly as the enum's value.
  demo->SetLineNumbers(static_cast<zkt::TZKTLineNumbers>(index(u"numbers")));
  constexpr zkt::TZKTPageNumbers kPlaces[] = {zkt::pnNone, zkt::pnTopRight, zkt::pnBottomCenter};
  // The clamp keeps the index inside the three-entry tables; no selection (-1) becomes 0, pnNone.
  demo->SetPageNumbers(kPlaces[std::clamp(index(u"pageNumbers"), 0, 2)]);
  // Columns by rows: index 1 gives two columns and one row.
  constexpr int kGrids[][2] = {{1, 1}, {2, 1}, {2, 2}};
  const auto& grid = kGrids[std::clamp(index(u"grid"), 0, 2)];
  demo->SetSheetColumns(grid[0]);
  demo->SetSheetRows(grid[1]);
  // Half an inch of gutter when numbers are on (300 ppi gives 150 pixels), 0 otherwise; captured
  // by value because the handler outlives this call.
  const int space = demo->LineNumbers() == zkt::lnNone ? 0 : printer_->PixelsPerInch() / 2;
  demo->OnGetLineNumberSpace = [space](TObject*, int& value) { value = space; };
}

void TfrmTZKTTxtPrinter::SetStatus(const String& text) {
  if (auto* status = Find<zkt::TZKTSimpleLabel>(*this, u"status")) status->SetCaption(text);
}

void TfrmTZKTTxtPrinter::btnPrintClick(TObject*) {
  // A second click during a print is ignored.
  if (printing_ || demo == nullptr || queues == nullptr) return;
  const int chosen = queues->ItemIndex();
  // Index 0 (the PDF entry) or -1 (no selection) gives an empty queue name.
  const std::string queue =
      chosen <= 0 ? std::string() : vcl::StringToUtf8(queues->Items()->Get(chosen));
  printer_->SetQueue(queue);
  printer_->SetOutputFolder(folder_.Path());
  ApplyOptions();
  auto* print = Find<vcl::TControl>(*this, u"btnPrint");
  auto* abort = Find<vcl::TControl>(*this, u"btnAbort");
  auto* progress = Find<zkt::TZKTSimpleLabel>(*this, u"progress");
  int pages = 0;
  // Records the last logical page whose footer printed, which the Aborted message quotes.
  demo->OnPrintFooter = [&pages, progress](TObject*, vcl::TCanvas*, int page, vcl::TRect&) {
    pages = page;
    if (progress != nullptr)
      progress->SetCaption(u"Logical page " + vcl::IntToStr(page) + u" printed");
  };
  printing_ = true;
  print->SetEnabled(false);
  abort->SetEnabled(true);
  SetStatus(u"Printing...");
  // The print keeps the printer while the page may go during it.
  const std::shared_ptr<vcl::TPrinter> printer = printer_;
  // The watch turns false if the page is destroyed during PrintText; the handler then returns
  // without touching any member.
  const vcl::TLiveness::TWatch alive = Watch();
  String outcome;
  try {
    demo->PrintText(SampleText());
    if (!alive) return;
    // Checked in order: aborted first, then a PDF written to the folder, then a job sent to a
    // queue.
    if (printer->Aborted())
      outcome = u"Aborted after logical page " + vcl::IntToStr(pages) + u".";
    else if (queue.empty())
      outcome = u"Written to " + vcl::Utf8ToString(printer->OutputPath());
    else
      outcome = u"Sent to the queue " + vcl::Utf8ToString(queue) + u".";
  } catch (const vcl::Exception& error) {
    if (!alive) return;
    outcome = u"Not printed: " + error.Message();
  }
  // Detached because the handler refers to the local count of pages.
  demo->OnPrintFooter = nullptr;
  printing_ = false;
  print->SetEnabled(true);
  abort->SetEnabled(false);
  SetStatus(outcome);
}

void TfrmTZKTTxtPrinter::btnAbortClick(TObject*) {
  // Outside a print the click does nothing.
  if (printing_) printer_->Abort();
}
