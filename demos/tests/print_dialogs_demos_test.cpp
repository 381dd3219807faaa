// The page-setup, printer-setup and print pages, run from their buttons on a printer without a
// queue and the test's own list of queues: each dialog opens with the page's form built in, and
// what Execute gave shows on the page.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/zkt_edit.h"
#include "controls/zkt_printer_combo_box.h"
#include "controls/zkt_radio_group.h"
#include "demos/demo_registry.h"
#include "demos/dialogs/print_dialogs_demo.h"
#include "demos/tests/demo_test_support.h"
#include "dialogs/common/zkt_print_commdlg.h"
#include "dialogs/zkt_form_print_dialogs.h"
#include "platform/ui/messages.h"
#include "platform/ui/printer.h"
#include "testing/modal_steps.h"

namespace panoshow::testing {
namespace {

using vcl::String;

class PrintDialogsDemoTest : public DemoTest {
 protected:
  // Gives the dialogs a single queue of the test's own and starts the printer with no queue, one
  // copy and paper of 21000 x 29700 hundredths of a millimetre.
  PrintDialogsDemoTest() {
    old_queues_ = zkt::SetPrinterQueueSource([] {
      return std::vector<vcl::TPrinterQueue>{{"Office_Laser", "Office laser", true}};
    });
    vcl::TPrinter& printer = vcl::Printer();
    old_queue_ = printer.Queue();
    printer.SetQueue("");
    printer.SetCopies(1);
    printer.SetPaperSize(21000, 29700);
  }
  // Puts back the recorded queue and queue source; copies and paper size are set to fixed values,
  // not to recorded ones.
  ~PrintDialogsDemoTest() override {
    vcl::TPrinter& printer = vcl::Printer();
    printer.SetQueue(old_queue_);
    printer.SetCopies(1);
    printer.SetPaperSize(0, 0);
    zkt::SetPrinterQueueSource(std::move(old_queues_));
  }

  // The steps are handed to modal_steps_, built on the session's backend, so they run while the
  // dialog opened by the next button click is showing.
  void WhenIdle(std::vector<std::function<void()>> steps) {
    modal_steps_.WhenIdle(std::move(steps));
  }
  template <typename T>
  T* Item(const zkt::TZKTFormCommonDialog& dialog, int id) {
    return dynamic_cast<T*>(zkt::FindDlgControl(dialog.DialogHandle(), id));
  }
  void Type(const zkt::TZKTFormCommonDialog& dialog, int id, const String& text) {
    Item<zkt::TZKTEdit>(dialog, id)->SetText(text);
  }
  // Return goes to the dialog's default button.
  void Confirm() { session_.Input().Key(vcl::VK_RETURN); }
  // A line of the host form's panel.
  String Line(const vcl::TComponent& host, const String& name) {
    return Find<vcl::TControl>(host, name)->Caption();
  }

  vcl::testing::TModalSteps modal_steps_{session_.Backend()};
  zkt::TZKTPrinterQueueSource old_queues_;
  std::string old_queue_;
};

TEST_F(PrintDialogsDemoTest, PageSetupNotesFollowThePageTheProgramDraws) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTFormPageSetupDialog"));
  auto* page = Show<TfrmTZKTFormPageSetupDialog>();
  zkt::TZKTFormPageSetupDialog* dialog = page->demo;
  ASSERT_NE(dialog, nullptr);
  // With drawown ticked, the program draws the page and the host form carries notes on the paper.
  Tick(*page, u"drawown");

  // The first step redraws the page; the second, while the dialog shows, checks the paper note,
  // types 25 into edt4 and confirms, and that 25 comes back as the first margin, 2500.
  WhenIdle({[&] { dialog->RedrawPage(); },
            [&] {
              ASSERT_TRUE(dialog->DialogShowing());
              EXPECT_EQ(Line(*page->host, u"notepaper"), u"Paper 21000 x 29700 (1/100 mm)");
              Type(*dialog, zkt::edt4, u"25");
              Confirm();
            }});
  ClickButton(*page, u"run");
  EXPECT_EQ(Caption(*page, u"result"),
            u"Execute answered true: paper 21000 x 29700, margins 2500, 2000, 2000, 2000");

  // Escape cancels: Execute answers false and the margins from the first run stay.
  WhenIdle({[&] { session_.Input().Key(vcl::VK_ESCAPE); }});
  ClickButton(*page, u"run");
  EXPECT_EQ(Caption(*page, u"result"),
            u"Execute answered false: the margins stay 2500, 2000, 2000, 2000");
}

TEST_F(PrintDialogsDemoTest, PrinterSetupTellsThePrintersNewPaper) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTFormPrinterSetupDialog"));
  auto* page = Show<TfrmTZKTFormPrinterSetupDialog>();
  zkt::TZKTFormPrinterSetupDialog* dialog = page->demo;
  WhenIdle({[&] {
    // With no queue set, the host form describes a PDF file with the paper set in the constructor.
    EXPECT_EQ(Line(*page->host, u"printernow"), u"a PDF file, paper 210 mm x 297 mm, 1 copy");
    // Choosing item 1 of rad1 leaves the paper with its two sides swapped, as the printer line
    // below expects.
    Item<zkt::TZKTRadioGroup>(*dialog, zkt::rad1)->SetItemIndex(1);
    Confirm();
  }});
  ClickButton(*page, u"run");
  EXPECT_EQ(Caption(*page, u"result"), u"Execute answered true: the printer is switched");
  EXPECT_EQ(Caption(*page, u"printer"),
            u"The printer: the queue Office_Laser, paper 297 mm x 210 mm, 1 copy");
}

TEST_F(PrintDialogsDemoTest, PrintChecksTheRangeAgainstTheAlbum) {
  EXPECT_TRUE(IsRealDemo(u"TfrmTZKTFormPrintCommDialog"));
  auto* page = Show<TfrmTZKTFormPrintCommDialog>();
  zkt::TZKTFormPrintCommDialog* dialog = page->demo;
  // The first step asks for pages 13 to 14 of a 12-page album; its confirm is refused, so the
  // second step finds the dialog still open with a message, enters pages 2 to 5 and 2 copies, and
  // confirms again.
  WhenIdle({[&] {
              Item<zkt::TZKTRadioGroup>(*dialog, zkt::rad1)->SetItemIndex(2);
              Type(*dialog, zkt::edt1, u"13");
              Type(*dialog, zkt::edt2, u"14");
              Confirm();
            },
            [&] {
              EXPECT_TRUE(dialog->DialogShowing());
              EXPECT_EQ(zkt::FindDlgControl(dialog->DialogHandle(), zkt::stc5)->Caption(),
                        u"Enter pages from 1 to 12, the first not after the last.");
              Type(*dialog, zkt::edt1, u"2");
              Type(*dialog, zkt::edt2, u"5");
              Type(*dialog, zkt::edt3, u"2");
              Confirm();
            }});
  ClickButton(*page, u"run");
  EXPECT_EQ(Caption(*page, u"result"), u"Execute answered true: pages 2 to 5, 2 copies");
}

}  // namespace
}  // namespace panoshow::testing
