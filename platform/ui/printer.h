#pragma once
// The printer: one print job at a time, drawn page by page on a page-sized bitmap canvas.
// Each page is deflated into a PDF as it ends (only the page being drawn is in memory); the PDF
// goes to a print queue of the print system, or, without a queue, into a file in the user's
// documents folder (or OutputFolder), whose path OutputPath reports.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/ustring.h"
#include "platform/ui/cups_job.h"

namespace vcl {

VCL_DECLARE_EXCEPTION(EPrinter, Exception);

class TBitmap;
class TCanvas;

class TPrinter {
 public:
  TPrinter();
  virtual ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // The queues of the print system.
  static std::vector<TPrinterQueue> Queues();

  // The queue jobs go to; empty: a PDF file. Paper and resolution follow the queue.
  const std::string& Queue() const { return queue_; }
  void SetQueue(const std::string& queue);
  // Where jobs without a queue are written; empty: the user's documents folder.
  const std::string& OutputFolder() const { return outputFolder_; }
  void SetOutputFolder(const std::string& folder) { outputFolder_ = folder; }
  // The file of the last job without a queue.
  const std::string& OutputPath() const { return outputPath_; }

  const String& Title() const { return title_; }
  void SetTitle(const String& title) { title_ = title; }
  int Copies() const { return copies_; }
  void SetCopies(int copies) { copies_ = copies < 1 ? 1 : copies; }
  // Dots per inch: set by hand (72 .. 1200), else the queue's, else 300. 0 returns to the queue's.
  int PixelsPerInch() const;
  void SetPixelsPerInch(int dpi);
  // Paper in hundredths of a millimetre: set by hand, else the queue's, else A4. Values below 1
  // return to the queue's.
  void SetPaperSize(int widthHmm, int lengthHmm);
  // The paper in hundredths of a millimetre, as pages are made.
  int PaperWidthHmm() const;
  int PaperLengthHmm() const;
  // The page in pixels at PixelsPerInch.
  int PageWidth() const;
  int PageHeight() const;

  bool Printing() const { return printing_; }
  bool Aborted() const { return aborted_; }
  int PageNumber() const { return pageNumber_; }
  // The canvas of the current page; raises EPrinter when no job runs.
  TCanvas* Canvas() const;

  void BeginDoc();
  void NewPage();
  void EndDoc();
  // Cancels the running job; what was sent is withdrawn (the queue's job is cancelled, the file
  // removed).
  void Abort();

 protected:
  // Where the pages go. By default a PDF to the queue or the file; a page is handed over once.
  virtual void StartOutput();
  virtual void OutputPage(const TBitmap& page);
  virtual void FinishOutput();
  virtual void CancelOutput() noexcept;

 private:
  struct Output;
  const TPaperSetup& Paper() const;
  void ClearPage();

  std::string queue_;
  std::string outputFolder_;
  std::string outputPath_;
  String title_;
  int copies_ = 1;
  int dpi_ = 0;
  int paperWidthHmm_ = 0;
  int paperLengthHmm_ = 0;
  mutable std::unique_ptr<TPaperSetup> paper_;  // asked from the queue once
  bool printing_ = false;
  bool aborted_ = false;
  int pageNumber_ = 0;
  std::unique_ptr<TBitmap> page_;
  std::unique_ptr<Output> output_;
};

// The process's printer, on the print system's default queue (no queue when it has none).
TPrinter& Printer();

}  // namespace vcl
