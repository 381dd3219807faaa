// The page-setup, printer-setup and print kinds: the printer blocks read back defensively, the
// options' flags, and each dialog run with a host form through injected input in its modal
// loop, on a printer without a queue or with queues from a list of the test's own.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_combo_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_printer_combo_box.h"
#include "controls/zkt_radio_group.h"
#include "core/zkt_application.h"
#include "dialogs/common/zkt_print_commdlg.h"
#include "dialogs/zkt_form_print_dialogs.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/printer.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"
#include "testing/modal_steps.h"

namespace zkt::testing {
namespace {

using vcl::String;

// Checks the page-setup, printer-setup and print dialog components: the DEVNAMES and DEVMODE
// blocks built from and read back into the printer, the mapping from options to flags, property
// streaming, and full runs of Execute. Bytes copies Size() bytes from a block's Data(), so a block
// can be compared or damaged byte by byte. Before each run test, PrintDialogsTest replaces the
// printer queue source with a fixed list and resets the process printer to no queue, one copy and
// A4. It restores the queue, the copies and the source afterwards. Every dialog comes from Make,
// which records it in dialog_ so that Item, Press, Type and Warning find controls in the dialog
// that is showing. Steps given to WhenIdle run in order inside Execute's modal loop, checking or
// changing the dialog before a button ends it.
std::vector<uint8_t> Bytes(const TZKTGlobalBlock& block) {
  return {block.Data(), block.Data() + block.Size()};
}

TEST(PrinterBlocks, DeviceNamesLayoutWorkedByHand) {
  // Offsets in characters: driver at 4, device at 4 + 2 = 6, output at 6 + 3 = 9; the default
  // flag, then "D", "Qu" and "P", each closed by a NUL.
  const std::vector<uint8_t> expected = {4, 0,   6, 0,   9, 0, 1, 0,   'D', 0, 0,
                                         0, 'Q', 0, 'u', 0, 0, 0, 'P', 0,   0, 0};
  const TZKTDeviceNames names{u"D", u"Qu", u"P", true};
  const TZKTGlobalBlock block = DeviceNamesBlock(names);
  EXPECT_EQ(Bytes(block), expected);
  EXPECT_EQ(ReadDeviceNames(block), names);
  // An empty device name in the middle survives the round trip as empty, and so does a false
  // default flag.
  EXPECT_EQ(ReadDeviceNames(DeviceNamesBlock({u"CUPS", u"", u"PDF file", false})),
            (TZKTDeviceNames{u"CUPS", u"", u"PDF file", false}));
}

TEST(PrinterBlocks, BrokenBlocksReadAsNothing) {
  const auto with = [](std::vector<uint8_t> bytes) {
    return ReadDeviceNames(TZKTGlobalBlock(std::move(bytes)));
  };
  // The header holds offsets 4, 6 and 8 in characters and default flag 0. Then come "D" at
  // character 4, "Q" at 6 and "P" at 8, each with its NUL: 20 bytes, or 10 characters.
  const std::vector<uint8_t> good = {4, 0, 6,   0, 8, 0, 0,   0, 'D', 0,
                                     0, 0, 'Q', 0, 0, 0, 'P', 0, 0,   0};
  ASSERT_TRUE(with(good));
  struct Case {
    const char* what;
    size_t at;  // the byte changed, or the length cut to when `cut`
    uint8_t value;
    bool cut;
  };
  // Each case breaks one thing. 8 bytes leave only the header. A device offset of 200 or an output
  // offset of 10 points at or past character 10, the end. A driver offset of 2 falls inside the
  // 4-character header. Cutting to 18 bytes drops the NUL after "P".
  const Case cases[] = {
      {"an empty block", 0, 0, true},
      {"only the header", 8, 0, true},
      {"the device offset past the end", 2, 200, false},
      {"the output offset past the end", 4, 10, false},
      {"an offset inside the header", 0, 2, false},
      {"the last name without its NUL", 18, 0, true},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    if (c.cut)
      bytes.resize(c.at);
    else
      bytes[c.at] = c.value;
    EXPECT_FALSE(with(bytes)) << c.what;
  }
  // A device mode shorter than its structure, or one that says so, is none.
  DEVMODEW mode;
  mode.dmCopies = 3;
  const TZKTGlobalBlock block = DevModeBlock(mode);
  ASSERT_TRUE(ReadDevMode(block));
  EXPECT_EQ(ReadDevMode(block)->dmCopies, 3);
  // One byte less makes the block shorter than DEVMODEW.
  std::vector<uint8_t> shorter = Bytes(block);
  shorter.pop_back();
  EXPECT_FALSE(ReadDevMode(TZKTGlobalBlock(shorter)));
  std::vector<uint8_t> small = Bytes(block);
  // dmSize rewritten as 20, low byte first, claims a structure smaller than DEVMODEW, and such a
  // block is refused even though it is long enough.
  small[offsetof(DEVMODEW, dmSize)] = 20;
  small[offsetof(DEVMODEW, dmSize) + 1] = 0;
  EXPECT_FALSE(ReadDevMode(TZKTGlobalBlock(small)));
}

TEST(PrinterBlocks, ThePrinterGoesIntoBlocksAndBack) {
  vcl::TPrinter printer;  // no queue: A4, pages into a PDF file
  printer.SetCopies(2);
  const DEVMODEW mode = PrinterDevMode(printer);
  EXPECT_EQ(mode.dmPaperSize, 9);
  EXPECT_EQ(mode.dmOrientation, DMORIENT_PORTRAIT);
  EXPECT_EQ(mode.dmCopies, 2);
  EXPECT_EQ(PrinterNames(printer), (TZKTDeviceNames{u"CUPS", u"", u"PDF file", false}));

  DEVMODEW landscape = mode;
  landscape.dmOrientation = DMORIENT_LANDSCAPE;
  landscape.dmCopies = 5;
  // The device name in the names block becomes the queue. The landscape mode turns the A4 sheet,
  // so width and length swap to 29700 and 21000 hundredths of a millimetre, while the paper code
  // stays the same.
  EXPECT_TRUE(SwitchPrinter(printer, DeviceNamesBlock({u"CUPS", u"Office_Laser", u"x", false}),
                            DevModeBlock(landscape)));
  EXPECT_EQ(printer.Queue(), "Office_Laser");
  EXPECT_EQ(printer.Copies(), 5);
  EXPECT_EQ(printer.PaperWidthHmm(), 29700);
  EXPECT_EQ(printer.PaperLengthHmm(), 21000);
  EXPECT_EQ(PrinterDevMode(printer).dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(PrinterDevMode(printer).dmPaperSize, 9);

  // Names that cannot be read leave the device as it is; the mode still counts.
  landscape.dmCopies = 1;
  // Three bytes cannot even hold the four-word header.
  EXPECT_FALSE(SwitchPrinter(printer, TZKTGlobalBlock({1, 2, 3}), DevModeBlock(landscape)));
  EXPECT_EQ(printer.Queue(), "Office_Laser");
  EXPECT_EQ(printer.Copies(), 1);
}

TEST(PrintDialogFlags, OptionsMapToTheirFlags) {
  // poDefaultMinMargins adds no flag, so only PSD_SHOWHELP remains.
  EXPECT_EQ(PageSetupOptionFlags({poDefaultMinMargins, poShowHelp}), PSD_SHOWHELP);
  EXPECT_EQ(PageSetupOptionFlags({poDisableMargins, poDisableOrientation, poDisablePagePainting,
                                  poDisablePaper, poDisablePrinter, poNoWarning}),
            PSD_DISABLEMARGINS | PSD_DISABLEORIENTATION | PSD_DISABLEPAGEPAINTING |
                PSD_DISABLEPAPER | PSD_DISABLEPRINTER | PSD_NOWARNING);
  EXPECT_EQ(MeasurementFlag(pmInches), PSD_INTHOUSANDTHSOFINCHES);
  EXPECT_EQ(MeasurementFlag(pmMillimeters), PSD_INHUNDREDTHSOFMILLIMETERS);

  TZKTFormPrintCommDialog print(nullptr);
  // Both hook flags are in every expected value, whatever the options.
  constexpr uint32_t kHooks = PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK;
  struct Case {
    TZKTPrintDialogOptions options;
    TZKTPrintRange range;
    bool collate, toFile;
    uint32_t flags;
  };
  // With no options, the print-to-file box is hidden, and page numbers, the selection and the
  // no-printer warning are all turned off. In the second row poWarning drops PD_NOWARNING, and the
  // range, collate and print-to-file settings each add their flag. In the third row
  // poDisablePrintToFile greys the box instead of hiding it, and print-to-file left off adds no
  // PD_PRINTTOFILE.
  const Case cases[] = {
      {{},
       prAllPages,
       false,
       false,
       kHooks | PD_HIDEPRINTTOFILE | PD_NOPAGENUMS | PD_NOSELECTION | PD_NOWARNING},
      {{poPrintToFile, poPageNums, poSelection, poWarning, poHelp},
       prPageNums,
       true,
       true,
       kHooks | PD_PAGENUMS | PD_COLLATE | PD_PRINTTOFILE | PD_SHOWHELP},
      {{poPrintToFile, poDisablePrintToFile, poSelection, poWarning},
       prSelection,
       false,
       false,
       kHooks | PD_SELECTION | PD_DISABLEPRINTTOFILE | PD_NOPAGENUMS},
  };
  for (const Case& c : cases) {
    print.SetOptions(c.options);
    print.SetPrintRange(c.range);
    print.SetCollate(c.collate);
    print.SetPrintToFile(c.toFile);
    EXPECT_EQ(print.PrintFlags(), c.flags) << std::hex << c.flags;
  }
}

TEST(PrintDialogFiles, PropertiesRoundTripThroughAFormFile) {
  TZKTFormPrintCommDialog made(nullptr);
  const std::string fresh = vcl::StringToUtf8(vcl::ComponentToText(&made));
  // Properties at their defaults are not written, so a fresh component's text names none of these.
  for (const char* untouched : {"FromPage", "Options", "PrintRange", "Copies"})
    EXPECT_EQ(fresh.find(untouched), std::string::npos) << untouched << " in\n" << fresh;
  made.SetName(u"Print");
  made.SetFromPage(2);
  made.SetToPage(9);
  made.SetMaxPage(40);
  made.SetOptions({poPageNums, poHelp});
  made.SetPrintRange(prPageNums);
  made.SetCollate(true);
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(&made));
  TZKTFormPrintCommDialog read(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &read);
  EXPECT_EQ(read.FromPage(), 2);
  EXPECT_EQ(read.ToPage(), 9);
  EXPECT_EQ(read.MaxPage(), 40);
  EXPECT_EQ(read.Options(), (TZKTPrintDialogOptions{poPageNums, poHelp}));
  EXPECT_EQ(read.PrintRange(), prPageNums);
  EXPECT_TRUE(read.Collate());

  TZKTFormPageSetupDialog setup(nullptr);
  setup.SetName(u"Setup");
  EXPECT_EQ(vcl::StringToUtf8(vcl::ComponentToText(&setup)).find("Options"), std::string::npos);
  setup.SetOptions({poDisableMargins});
  setup.SetMeasurements(pmMillimeters);
  const std::string setupText = vcl::StringToUtf8(vcl::ComponentToText(&setup));
  TZKTFormPageSetupDialog setupRead(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(setupText.begin(), setupText.end()), &setupRead);
  EXPECT_EQ(setupRead.Options(), TZKTPageSetupOptions{poDisableMargins});
  EXPECT_EQ(setupRead.Measurements(), pmMillimeters);
}

// The dialogs run on the process's printer, put back afterwards; its queues come from the
// test's list, and no queue is ever asked about.
class PrintDialogsTest : public vcl::testing::UiTest {
 protected:
  PrintDialogsTest() {
    // The previous source comes back from the swap and is kept for the destructor; only the two
    // queues listed here are ever offered.
    oldQueues_ = SetPrinterQueueSource([] {
      return std::vector<vcl::TPrinterQueue>{{"Office_Laser", "Office laser", true},
                                             {"Colour_Inkjet", "Colour inkjet", false}};
    });
    vcl::TPrinter& printer = vcl::Printer();
    oldQueue_ = printer.Queue();
    oldCopies_ = printer.Copies();
    // An empty queue with A4 paper, 21000 by 29700 hundredths of a millimetre, is the printer
    // every expectation starts from.
    printer.SetQueue("");
    printer.SetCopies(1);
    printer.SetPaperSize(21000, 29700);
    main_ = ShowForm(vcl::Bounds(0, 0, 200, 100));
    host_ = new vcl::TForm(nullptr);
    host_->SetBorderStyle(vcl::bsSizeable);
    host_->SetCaption(u"Host");
    host_->SetClientWidth(600);
    host_->SetClientHeight(400);
  }
  ~PrintDialogsTest() override {
    delete host_;
    // The printer belongs to the process, so its queue and copies must be put back, or the next
    // test would start from this one's choices.
    vcl::TPrinter& printer = vcl::Printer();
    printer.SetQueue(oldQueue_);
    printer.SetCopies(oldCopies_);
    printer.SetPaperSize(0, 0);
    SetPrinterQueueSource(std::move(oldQueues_));
  }

  // dialog_ is overwritten on each call, so Item and the helpers always reach the most recently
  // made dialog.
  template <typename T>
  T* Make() {
    auto* dialog = new T(host_);
    dialog->SetParent(host_);
    dialog_ = dialog;
    return dialog;
  }

  void WhenIdle(std::vector<std::function<void()>> steps) { steps_.WhenIdle(std::move(steps)); }
  template <typename T = vcl::TControl>
  T* Item(int id) const {
    // dynamic_cast yields null when the control with that id is not a T.
    return dynamic_cast<T*>(FindDlgControl(dialog_->DialogHandle(), id));
  }
  void ClickOn(const vcl::TControl& control) {
    const vcl::TPoint p = control.ClientToScreen({control.Width() / 2, control.Height() / 2});
    Input().Click(p.X, p.Y);
  }
  void Press(int id) { ClickOn(*Item(id)); }
  void Type(int id, const String& text) { Item<TZKTEdit>(id)->SetText(text); }
  // stc5 is the static text where the dialogs show their warnings.
  String Warning() const { return Item(stc5)->Caption(); }

  TZKTApplicationScope application_;
  vcl::testing::TModalSteps steps_{session_.Backend()};
  TZKTPrinterQueueSource oldQueues_;
  std::string oldQueue_;
  int oldCopies_ = 1;
  vcl::TForm* main_ = nullptr;
  vcl::TForm* host_ = nullptr;
  TZKTFormCommonDialog* dialog_ = nullptr;
};

TEST_F(PrintDialogsTest, CopiesAndRangesComeBackAsThePrinterAndTheUserSay) {
  struct Case {
    const char* what;
    int printerCopies;
    int choice;  // 0 all, 1 selection, 2 pages
    const char16_t *from, *to, *copies;
    bool collate;
    TZKTPrintRange range;
    int fromPage, toPage, resultCopies;
  };
  // In the first row the printer holds 4 copies and the edit says 1, and the result keeps the
  // printer's 4. In the fourth row the "to" field is empty, so the range is page 7 to page 7.
  const Case cases[] = {
      {"one copy: the printer's count", 4, 0, u"", u"", u"1", false, prAllPages, 0, 0, 4},
      {"three copies, collated", 1, 0, u"", u"", u"3", true, prAllPages, 0, 0, 3},
      {"pages 2 to 5", 1, 2, u"2", u"5", u"2", false, prPageNums, 2, 5, 2},
      {"one page alone", 1, 2, u"7", u"", u"2", false, prPageNums, 7, 7, 2},
      {"the selection", 1, 1, u"", u"", u"2", false, prSelection, 0, 0, 2},
  };
  for (const Case& c : cases) {
    auto* print = Make<TZKTFormPrintCommDialog>();
    print->SetOptions({poPageNums, poSelection});
    print->SetMaxPage(20);
    // The printer's copies are reset on each row, because the previous row's result wrote into it.
    vcl::Printer().SetCopies(c.printerCopies);
    WhenIdle({[&] {
      ASSERT_TRUE(print->DialogShowing());
      // While the dialog shows, host_ sits inside it and keeps its client width of 600.
      EXPECT_EQ(host_->ParentWindow(), print->Handle());
      EXPECT_EQ(print->FormClientWidth(), 600);
      Item<TZKTRadioGroup>(rad1)->SetItemIndex(c.choice);
      Type(edt1, c.from);
      Type(edt2, c.to);
      Type(edt3, c.copies);
      Item<TZKTCheckBox>(chx2)->SetChecked(c.collate);
      Press(IDOK);
    }});
    ASSERT_TRUE(print->Execute()) << c.what;
    EXPECT_EQ(print->PrintRange(), c.range) << c.what;
    EXPECT_EQ(print->FromPage(), c.fromPage) << c.what;
    EXPECT_EQ(print->ToPage(), c.toPage) << c.what;
    EXPECT_EQ(print->Copies(), c.resultCopies) << c.what;
    EXPECT_EQ(vcl::Printer().Copies(), c.resultCopies) << c.what;
    EXPECT_EQ(print->Collate(), c.collate) << c.what;
    delete print;
  }
}

TEST_F(PrintDialogsTest, WrongNumbersKeepTheDialogOpenAndPageNumbersAreNeverCut) {
  auto* print = Make<TZKTFormPrintCommDialog>();
  print->SetOptions({poPageNums});
  print->SetMaxPage(20);
  print->SetFromPage(1);
  print->SetToPage(1);
  struct Case {
    const char16_t *from, *to, *copies;
    const char* warning;
  };
  // Each row presses OK and must leave the dialog open with the warning in stc5, and the next step
  // then cancels it. 3 to 2 runs backwards, and 21 is one past MaxPage. 65537 would read as 1 if
  // cut to 16 bits and would then pass, so its refusal shows the number is checked whole.
  const Case cases[] = {
      {u"3", u"2", u"1", "Enter pages from 1 to 20"},
      {u"21", u"", u"1", "Enter pages from 1 to 20"},
      {u"65537", u"", u"1", "Enter pages from 1 to 20"},
      {u"x", u"", u"1", "Enter pages from 1 to 20"},
      {u"1", u"2", u"0", "Enter a number of copies from 1 to 9999"},
      {u"1", u"2", u"10000", "Enter a number of copies from 1 to 9999"},
  };
  for (const Case& c : cases) {
    WhenIdle({[&] {
                Item<TZKTRadioGroup>(rad1)->SetItemIndex(2);
                Type(edt1, c.from);
                Type(edt2, c.to);
                Type(edt3, c.copies);
                Press(IDOK);
              },
              [&] {
                EXPECT_TRUE(print->DialogShowing()) << vcl::StringToUtf8(c.from);
                EXPECT_EQ(vcl::StringToUtf8(Warning()).rfind(c.warning, 0), 0u)
                    << vcl::StringToUtf8(Warning());
                Press(IDCANCEL);
              }});
    // Cancel keeps FromPage and PrintRange as they were set, even though the dialog had switched
    // to a page range.
    EXPECT_FALSE(print->Execute());
    EXPECT_EQ(print->FromPage(), 1) << "cancel keeps the properties";
    EXPECT_EQ(print->PrintRange(), prAllPages);
  }
  // Pages the dialog's 16 bits cannot hold are refused before it opens.
  for (const int page : {-1, 65536, 70000}) {
    // -1, 65536 and 70000 make Execute throw, while 65535, the largest 16-bit value, opens the
    // dialog, which is then cancelled.
    print->SetToPage(page);
    EXPECT_THROW(print->Execute(), vcl::EInvalidOperation) << page;
  }
  print->SetToPage(65535);
  WhenIdle({[&] { Press(IDCANCEL); }});
  EXPECT_FALSE(print->Execute());
}

// Returns both the selection and the page flags, as another dialog might.
class TBothRangesDialog : public TZKTFormPrintCommDialog {
 public:
  using TZKTFormPrintCommDialog::TZKTFormPrintCommDialog;

 protected:
  void HookWindowMessage(vcl::TMessage& message, const vcl::TWndMethod& next) override {
    // The structure pointer arrives as the LParam of WM_INITDIALOG. At WM_DESTROY both range flags
    // are added before the base handler runs, so the result carries both.
    if (message.Msg == WM_INITDIALOG) pd_ = reinterpret_cast<PRINTDLGW*>(message.LParam);
    if (message.Msg == vcl::WM_DESTROY && pd_) pd_->Flags |= PD_SELECTION | PD_PAGENUMS;
    TZKTFormPrintCommDialog::HookWindowMessage(message, next);
  }

 private:
  // Null until WM_INITDIALOG, so WM_DESTROY changes nothing without it.
  PRINTDLGW* pd_ = nullptr;
};

TEST_F(PrintDialogsTest, BothRangeFlagsMeanTheSelection) {
  auto* print = Make<TBothRangesDialog>();
  print->SetOptions({poPageNums, poSelection});
  WhenIdle({[&] { Press(IDOK); }});
  ASSERT_TRUE(print->Execute());
  // With PD_SELECTION and PD_PAGENUMS both set, the selection wins.
  EXPECT_EQ(print->PrintRange(), prSelection);
}

TEST_F(PrintDialogsTest, PrinterSetupSwitchesThePrinterOnlyWhenConfirmed) {
  auto* setup = Make<TZKTFormPrinterSetupDialog>();
  // Both passes make the same changes and differ only in the button pressed.
  for (const bool confirm : {false, true}) {
    WhenIdle({[&] {
      EXPECT_EQ(GetDlgItem(setup->DialogHandle(), cmb2) != 0, true);
      Item<TZKTPrinterComboBox>(cmb4)->SetPrinterName(u"Colour_Inkjet");
      Item<TZKTRadioGroup>(rad1)->SetItemIndex(1);
      Item<TZKTComboBox>(cmb2)->SetItemIndex(4);  // Letter
      Press(confirm ? IDOK : IDCANCEL);
    }});
    EXPECT_EQ(setup->Execute(), confirm);
    vcl::TPrinter& printer = vcl::Printer();
    EXPECT_EQ(printer.Queue(), confirm ? "Colour_Inkjet" : "");
    // The second orientation choice turns the page, so Letter, 215.9 by 279.4 mm, comes back 27940
    // wide and 21590 long after OK. Cancel leaves the empty queue and the A4 sheet the fixture
    // set.
    EXPECT_EQ(printer.PaperWidthHmm(), confirm ? 27940 : 21000);
    EXPECT_EQ(printer.PaperLengthHmm(), confirm ? 21590 : 29700);
  }
}

TEST_F(PrintDialogsTest, PageSetupReturnsPaperAndMarginsAndTurnsThePrinter) {
  auto* setup = Make<TZKTFormPageSetupDialog>();
  setup->SetMargins({1234, 1000, 1000, 1000});
  WhenIdle({[&] {
    // A left margin of 1234 thousandths of an inch is shown rounded, as 1.23; the top edit's 0.5
    // becomes 500.
    EXPECT_EQ(Item<TZKTEdit>(edt4)->Text(), u"1.23");
    Type(edt5, u"0.5");
    // Index 1 turns the page, and the process printer takes that too: A4 is then 29700 wide.
    Item<TZKTRadioGroup>(rad1)->SetItemIndex(1);
    Press(IDOK);
  }});
  ASSERT_TRUE(setup->Execute());
  // A4 in thousandths of an inch, on its side; the untouched margin keeps its exact value.
  EXPECT_EQ(setup->PaperSize(), (vcl::TPoint{11693, 8268}));
  EXPECT_EQ(setup->Margins(), (vcl::TRect{1234, 500, 1000, 1000}));
  EXPECT_EQ(vcl::Printer().PaperWidthHmm(), 29700);

  setup->SetMeasurements(pmMillimeters);
  setup->SetMargins({1000, 1000, 1000, 1000});
  struct Case {
    const char16_t* left;
    const char* warning;
  };
  // In millimetres, 1000 hundredths show as 10.0. "ten" and "-5" are not accepted as numbers, and
  // 300 mm is wider than the 297 mm of the turned A4 sheet.
  const Case cases[] = {{u"ten", "Enter each margin as a number"},
                        {u"-5", "Enter each margin as a number"},
                        {u"300", "The margins leave no room on the paper."}};
  for (const Case& c : cases) {
    WhenIdle({[&] {
                EXPECT_EQ(Item<TZKTEdit>(edt4)->Text(), u"10.0");
                Type(edt4, c.left);
                Press(IDOK);
              },
              [&] {
                EXPECT_EQ(vcl::StringToUtf8(Warning()).rfind(c.warning, 0), 0u)
                    << vcl::StringToUtf8(Warning());
                Press(IDCANCEL);
              }});
    EXPECT_FALSE(setup->Execute());
    // Cancel after each warning leaves the margins as they were set.
    EXPECT_EQ(setup->Margins(), (vcl::TRect{1000, 1000, 1000, 1000}));
  }
}

TEST_F(PrintDialogsTest, CancelGivesBackWhatTheRunningDialogReported) {
  auto* setup = Make<TZKTFormPageSetupDialog>();
  // A size that is no real paper shows that Cancel puts back the value from before Execute, not
  // the one the dialog reported.
  setup->SetPaperSize({1, 2});
  WhenIdle({[&] { setup->RedrawPage(); },
            [&] {
              // The dialog reports its paper as the page is drawn: A4, in inches.
              EXPECT_EQ(setup->PaperSize(), (vcl::TPoint{8268, 11693}));
              PAGESETUPDLGW reported;
              reported.Flags = PSD_INHUNDREDTHSOFMILLIMETERS;
              reported.ptPaperSize = {21000, 29700};
              reported.rtMargin = {5, 6, 7, 8};
              // Calling the static hook by hand with WM_PSD_PAGESETUPDLG passes the running
              // component a report in hundredths of a millimetre, and the component takes it into
              // Measurements and Margins at once.
              TZKTFormPageSetupDialog::PageSetupHook(setup->DialogHandle(), WM_PSD_PAGESETUPDLG, 0,
                                                     reinterpret_cast<vcl::LPARAM>(&reported));
              EXPECT_EQ(setup->Measurements(), pmMillimeters);
              EXPECT_EQ(setup->Margins(), (vcl::TRect{5, 6, 7, 8}));
              Press(IDCANCEL);
            }});
  // After Cancel all of it is undone: inches, the {1, 2} size and the 1000 margins.
  EXPECT_FALSE(setup->Execute());
  EXPECT_EQ(setup->Measurements(), pmInches);
  EXPECT_EQ(setup->PaperSize(), (vcl::TPoint{1, 2}));
  EXPECT_EQ(setup->Margins(), (vcl::TRect{1000, 1000, 1000, 1000}));
}

TEST_F(PrintDialogsTest, APaintPageHandlerDrawsEachPartInstead) {
  auto* setup = Make<TZKTFormPageSetupDialog>();
  std::vector<TZKTPaintWhat> parts;
  std::vector<vcl::TRect> rects;
  setup->OnPaintPage = [&](vcl::TObject*, TZKTPaintWhat what, vcl::TCanvas* canvas,
                           const vcl::TRect& rect) {
    EXPECT_NE(canvas, nullptr);
    parts.push_back(what);
    rects.push_back(rect);
    return true;
  };
  WhenIdle({[&] {
              parts.clear();
              rects.clear();
              // RedrawPage runs in its own step, so the next step sees every part the handler was
              // given.
              setup->RedrawPage();
            },
            [&] {
              // The handler returns true for every part, and the parts come in this order. With no
              // minimum margins, that part's rectangle is the whole page.
              ASSERT_EQ(parts, (std::vector<TZKTPaintWhat>{pwFullPage, pwMinimumMargins, pwMargins,
                                                           pwGreekText}));
              EXPECT_FALSE(rects[0].IsEmpty());
              EXPECT_GT(rects[2].Left, rects[0].Left) << "the margins lie inside the page";
              EXPECT_EQ(rects[1], rects[0]) << "no minimum margins";
              // An envelope adds the stamp and the return address.
              parts.clear();
              Item<TZKTComboBox>(cmb2)->SetItemIndex(8);  // Envelope DL
              Item<TZKTEdit>(edt4)->SetText(u"0.25");     // a change draws the page again
            },
            [&] {
              ASSERT_EQ(parts, (std::vector<TZKTPaintWhat>{pwFullPage, pwMinimumMargins, pwMargins,
                                                           pwGreekText, pwEnvStamp, pwYAFullPage}));
              Press(IDCANCEL);
            }});
  EXPECT_FALSE(setup->Execute());
}

TEST_F(PrintDialogsTest, ThePrinterButtonAsksTheProgramFirst) {
  auto* setup = Make<TZKTFormPageSetupDialog>();
  int asked = 0;
  String handled;
  // Records the text of any exception handed to the application's OnException.
  vcl::Application->OnException = [&](vcl::TObject*, const std::exception& e) {
    handled = vcl::Utf8ToString(e.what());
  };
  setup->OnPrinter = [&](vcl::TObject*, bool& showPrinters) {
    ++asked;
    showPrinters = false;
    if (asked == 2) throw vcl::EInvalidOperation(u"no printers today");
  };
  // Kept from the system's printer dialog both times: the second one's error goes to the
  // application.
  WhenIdle({[&] { Press(psh3); }, [&] { Press(psh3); }, [&] { Press(IDCANCEL); }});
  EXPECT_FALSE(setup->Execute());
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(handled, u"no printers today");
  // Cleared so the handler, which refers to this test's locals, is gone before the second half and
  // before the test ends.
  vcl::Application->OnException = nullptr;

  // Left to the dialog, the button opens the printer setup on top.
  setup->OnPrinter = nullptr;
  WhenIdle({[&] { Press(psh3); },
            [&] {
              vcl::TWinControl* nested = nullptr;
              // The nested printer setup is found among the top-level windows by its caption and
              // closed with WM_CLOSE; the page setup is then cancelled.
              for (vcl::TWindow* top : vcl::TWindowSystem::Current().TopLevels())
                if (auto* control = vcl::FindControl(top->Handle());
                    control && control->Caption() == u"Printer Setup")
                  nested = control;
              ASSERT_NE(nested, nullptr);
              nested->Perform(vcl::WM_CLOSE, 0, 0);
            },
            [&] { Press(IDCANCEL); }});
  EXPECT_FALSE(setup->Execute());
}

TEST_F(PrintDialogsTest, TheCurrentPageSetupSlotNeverOutlivesItsDialog) {
  int asked = 0;
  const auto ask = [&](vcl::TObject*, bool& show) {
    ++asked;
    show = false;
  };
  // Calls the hook as if psh3 had been pressed, with no window. It answers 1 only while a running
  // page-setup component can be asked, and 0 otherwise.
  const auto pressPrinter = [] {
    return TZKTFormPageSetupDialog::PageSetupHook(0, vcl::WM_COMMAND, psh3, 0);
  };
  {
    auto* setup = Make<TZKTFormPageSetupDialog>();
    setup->OnPrinter = ask;
    // A step that throws ends Execute with that exception.
    WhenIdle({[] { throw vcl::EInvalidOperation(u"the display went away"); }});
    EXPECT_THROW(setup->Execute(), vcl::EInvalidOperation);
    EXPECT_EQ(pressPrinter(), 0u) << "after an exception the slot is empty";
    EXPECT_EQ(asked, 0);
  }
  {
    auto* setup = Make<TZKTFormPageSetupDialog>();
    setup->OnPrinter = ask;
    WhenIdle({[&] {
      EXPECT_EQ(pressPrinter(), 1u) << "the running dialog's component answers";
      // The component is deleted from inside its own run; Execute must still answer false and
      // leave the slot empty.
      delete setup;
    }});
    EXPECT_FALSE(setup->Execute());
    EXPECT_EQ(pressPrinter(), 0u) << "a freed component is not reached";
    EXPECT_EQ(asked, 1);
  }
}

TEST_F(PrintDialogsTest, FreeingTheHostFormOrTheComponentEndsEachKindAsCancelled) {
  const std::function<TZKTFormCommonDialog*()> kinds[] = {
      [&] { return Make<TZKTFormPageSetupDialog>(); },
      [&] { return Make<TZKTFormPrinterSetupDialog>(); },
      [&] { return Make<TZKTFormPrintCommDialog>(); }};
  for (const auto& make : kinds)
    for (const bool freeHost : {true, false}) {
      // A host freed in an earlier pass is made again, since Make creates each dialog on host_.
      if (!host_) {
        host_ = new vcl::TForm(nullptr);
        host_->SetClientWidth(600);
      }
      TZKTFormCommonDialog* dialog = make();
      // Freeing either the host or the component during the run must end Execute as a cancel: it
      // answers false, the main form is enabled again and the printer queue is untouched.
      WhenIdle({[&] {
        if (freeHost) {
          delete host_;
          host_ = nullptr;
        } else {
          delete dialog;
        }
      }});
      EXPECT_FALSE(dialog->Execute()) << freeHost;
      EXPECT_TRUE(vcl::TWindowSystem::Current().Find(main_->Handle())->Enabled());
      EXPECT_EQ(vcl::Printer().Queue(), "") << "the printer is not switched";
    }
}

TEST_F(PrintDialogsTest, HelpReachesOnHelpAndTheOwner) {
  auto* print = Make<TZKTFormPrintCommDialog>();
  print->SetOptions({poHelp});
  int helped = 0, asked = 0;
  print->OnHelp = [&](vcl::TObject*) { ++helped; };
  // The hook counts each WM_COMMDLG_HELP that reaches main_, passes every message on, and is
  // removed before the counts are checked.
  const vcl::TWindowHookId hook =
      main_->AddWindowHook([&](vcl::TMessage& message, const vcl::TWndMethod& next) {
        if (message.Msg == WM_COMMDLG_HELP) ++asked;
        next(message);
      });
  WhenIdle({[&] { Press(pshHelp); }, [&] { Press(IDCANCEL); }});
  EXPECT_FALSE(print->Execute());
  main_->RemoveWindowHook(hook);
  EXPECT_EQ(helped, 1);
  EXPECT_EQ(asked, 1);
}

TEST_F(PrintDialogsTest, WithoutPrintersTheDialogSaysSoUnlessToldNotTo) {
  // With no queues the printer stays on its PDF file, and stc5 shows the warning only when
  // poWarning is set.
  SetPrinterQueueSource([] { return std::vector<vcl::TPrinterQueue>{}; });
  auto* print = Make<TZKTFormPrintCommDialog>();
  for (const bool warning : {true, false}) {
    print->SetOptions(warning ? TZKTPrintDialogOptions{poWarning} : TZKTPrintDialogOptions{});
    WhenIdle({[&] {
      EXPECT_EQ(Warning(), warning ? u"No printer is installed: pages go to a PDF file in the "
                                     u"documents folder."
                                   : u"");
      Press(IDOK);
    }});
    EXPECT_TRUE(print->Execute());
    EXPECT_EQ(vcl::Printer().Queue(), "") << "the PDF file stays";
  }
}

TEST_F(PrintDialogsTest, ExecuteDuringItsOwnDialogAnswersFalse) {
  auto* print = Make<TZKTFormPrintCommDialog>();
  // A second Execute from inside the first answers false; the step then cancels the first, which
  // also answers false.
  WhenIdle({[&] {
    EXPECT_FALSE(print->Execute());
    Press(IDCANCEL);
  }});
  EXPECT_FALSE(print->Execute());
}

}  // namespace
}  // namespace zkt::testing
