// A real job through the print system: the text printer sends two sheets to a queue of a
// private cupsd, and the file the queue writes is a PDF of two A4 pages. The sheets are turned
// into pictures with pdftoppm; with ZKT_PRINT_PICTURES set they are kept in that folder.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/graphics/font.h"
#include "platform/ui/printer.h"
#include "platform/ui/tests/pdf_tools.h"
#include "system/tests/private_cups_server.h"
#include "system/zkt_txt_printer.h"

namespace zkt {
namespace {

using vcl::testing::CommandOutput;
using vcl::testing::PdfInfo;

// Waits until the queue has written a complete PDF, for at most 30 seconds.
std::map<std::string, std::string> WaitForPdf(const std::string& path) {
  for (int tries = 0; tries < 300; ++tries) {
    if (std::filesystem::exists(path)) {
      auto info = PdfInfo(path);
      if (info.contains("Pages")) return info;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return {};
}

TEST(TxtPrinterCups, TwoSheetsReachTheQueueAsAPdf) {
  const bool ci = std::getenv("CI") != nullptr;
  if (!vcl::testing::HaveTool("pdfinfo") || !vcl::testing::HaveTool("pdftoppm") ||
      !vcl::testing::HaveTool("lpadmin") || !std::filesystem::exists("/usr/sbin/cupsd")) {
    if (ci) FAIL() << "cupsd, cups-client or poppler-utils is missing";
    GTEST_SKIP() << "cupsd, cups-client or poppler-utils is missing";
  }
  testing::TPrivateCupsServer server;
  ASSERT_EQ(server.Error(), "");

  bool listed = false;
  for (const vcl::TPrinterQueue& queue : vcl::TPrinter::Queues())
    listed = listed || queue.Name == testing::TPrivateCupsServer::kQueue;
  EXPECT_TRUE(listed);

  vcl::TPrinter printer;
  printer.SetQueue(testing::TPrivateCupsServer::kQueue);
  printer.SetPixelsPerInch(100);
  TZKTTxtPrinter txt(nullptr);
  txt.SetPrinter(&printer);
  txt.SetTitle(u"Two sheets");
  txt.Font()->SetName(u"DejaVu Sans Mono");
  txt.Font()->SetSize(10);
  txt.SetLineNumbers(lnGlobal);
  txt.OnGetLineNumberSpace = [](vcl::TObject*, int& value) { value = 80; };
  txt.SetPageNumbers(pnBottomCenter);
  txt.SetLined(true);
  txt.SetBorder(true);
  txt.SetSheetColumns(2);
  txt.OnGetRowColor = [](vcl::TObject*, int row, int, vcl::TColor& color) {
    color = row % 2 == 0 ? vcl::TColor(0xF0F0F0) : vcl::clWhite;
  };
  String text;
  for (int line = 1; line <= 130; ++line)
    text += u"Line " + vcl::IntToStr(line) + u" of a text that reaches two sheets of paper.\n";
  txt.PrintText(text);

  const auto info = WaitForPdf(server.Output());
  ASSERT_TRUE(info.contains("Pages")) << "no PDF from the queue";
  EXPECT_EQ(info.at("Pages"), "2");
  // A4 (the raw queue's default) at 100 dots per inch: 826 x 1169 pixels.
  EXPECT_TRUE(info.at("Page size").starts_with("594.72 x 841.68 pts")) << info.at("Page size");

  const std::string pictures = server.Folder() + "/sheet";
  CommandOutput("pdftoppm -r 40 -png '" + server.Output() + "' '" + pictures + "'");
  EXPECT_TRUE(std::filesystem::exists(pictures + "-1.png"));
  EXPECT_TRUE(std::filesystem::exists(pictures + "-2.png"));
  if (const char* keep = std::getenv("ZKT_PRINT_PICTURES")) {
    for (const char* sheet : {"-1.png", "-2.png"})
      std::filesystem::copy_file(pictures + sheet, std::string(keep) + "/txt_printer_sheet" + sheet,
                                 std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
}  // namespace zkt
