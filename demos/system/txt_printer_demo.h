#pragma once
// Live demo of the text printer: the showcase holds the top of four sheets it printed on a
// printer that keeps them in memory (numbered and wrapped, lined with row colours, two by two
// with page numbers, with headers and footers); the live part prints a sample text with the
// chosen settings to a print queue or, without one, to a PDF in the page's private folder,
// showing its progress page by page with an Abort button.

#include <memory>

#include "demos/system/timer_ini_demos.h"
#include "platform/ui/form.h"

namespace vcl {
class TPrinter;
}
namespace zkt {
class TZKTTxtPrinter;
class TZKTListBox;
}  // namespace zkt

class TfrmTZKTTxtPrinter : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTTxtPrinter)
  explicit TfrmTZKTTxtPrinter(vcl::TComponent* owner);
  ~TfrmTZKTTxtPrinter() override;
  zkt::TZKTTxtPrinter* demo = nullptr;
  zkt::TZKTListBox* queues = nullptr;

  void btnPrintClick(vcl::TObject* sender);
  void btnAbortClick(vcl::TObject* sender);

  // The text the live part prints.
  static vcl::String SampleText();
  // The page's private folder, where jobs without a queue are written.
  const std::string& OutputFolder() const { return folder_.Path(); }
  vcl::TPrinter& Printer() const { return *printer_; }

 protected:
  void Loaded() override;

 private:
  void ListQueues();
  void ApplyOptions();
  void ShowLooks();
  void SetStatus(const vcl::String& text);

  TScratchFolder folder_{"zkt-print-demo"};
  // Shared with a running print, which keeps it while the page goes.
  std::shared_ptr<vcl::TPrinter> printer_;
  bool printing_ = false;
};
