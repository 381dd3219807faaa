// The text printer's page: its showcase sheets, a print two by two to a PDF in the page's own
// folder with its progress, and Abort pressed while the print runs. No test prints to a queue.

#include <gtest/gtest.h>

#include <filesystem>

#include "controls/zkt_list_box.h"
#include "demos/system/txt_printer_demo.h"
#include "demos/tests/demo_test_support.h"
#include "platform/ui/printer.h"
#include "platform/ui/tests/pdf_tools.h"
#include "system/zkt_txt_printer.h"

namespace {

using vcl::String;

class TxtPrinterDemoTest : public panoshow::testing::DemoTest {
 protected:
  int PdfFiles(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      count += entry.path().extension() == ".pdf" ? 1 : 0;
    return count;
  }
  // Clicks the control without serving the loop, so the click waits in the queue.
  void QueueClick(const vcl::TComponent& root, const String& name) {
    auto* control = Find<vcl::TControl>(root, name);
    const vcl::TPoint at = control->ClientToScreen({control->Width() / 2, control->Height() / 2});
    session_.Input().Click(at.X, at.Y);
  }
};

TEST_F(TxtPrinterDemoTest, PrintsTwoByTwoToAPdfInThePagesFolder) {
  auto* page = Show<TfrmTZKTTxtPrinter>();
  ASSERT_NE(page->queues, nullptr);
  EXPECT_EQ(page->queues->ItemIndex(), 0);
  EXPECT_FALSE(Find<vcl::TControl>(*page, u"btnAbort")->Enabled());

  ClickItem(*page, u"grid", 2);
  ClickButton(*page, u"btnPrint");
  EXPECT_EQ(page->demo->SheetColumns(), 2);
  EXPECT_EQ(page->demo->SheetRows(), 2);
  const std::string pdf = page->Printer().OutputPath();
  EXPECT_EQ(std::filesystem::path(pdf).parent_path(), page->OutputFolder());
  EXPECT_EQ(Caption(*page, u"status"), u"Written to " + vcl::Utf8ToString(pdf));
  EXPECT_TRUE(Caption(*page, u"progress").starts_with(u"Logical page "));
  if (vcl::testing::HaveTool("pdfinfo")) {
    // Sixty long lines wrapped on four logical pages a sheet: more than one sheet.
    EXPECT_GE(std::stoi(vcl::testing::PdfInfo(pdf).at("Pages")), 2);
  }
  EXPECT_TRUE(Find<vcl::TControl>(*page, u"btnPrint")->Enabled());
  EXPECT_FALSE(Find<vcl::TControl>(*page, u"btnAbort")->Enabled());
}

TEST_F(TxtPrinterDemoTest, AbortWhilePrintingLeavesNoFile) {
  auto* page = Show<TfrmTZKTTxtPrinter>();
  QueueClick(*page, u"btnPrint");
  QueueClick(*page, u"btnAbort");
  Pump();
  EXPECT_EQ(Caption(*page, u"status"), u"Aborted after logical page 1.");
  EXPECT_TRUE(page->Printer().Aborted());
  EXPECT_EQ(PdfFiles(page->OutputFolder()), 0);
  EXPECT_TRUE(Find<vcl::TControl>(*page, u"btnPrint")->Enabled());
}

}  // namespace
