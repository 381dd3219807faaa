/*
 * Runs a print job on a page-sized bitmap. BeginDoc makes the page and the output; NewPage and
 * EndDoc hand each finished page to a TPdfImageWriter, whose sink feeds either a CUPS job or a PDF
 * file made under a name not yet taken. Paper and resolution come from values set by hand, else
 * from the queue's setup. A failure while a page goes out aborts the job, which cancels the queue
 * job or removes the file.
 */
#include "platform/ui/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/os/standard_folders.h"
#include "platform/os/unique_fd.h"
#include "platform/ui/pdf_image_writer.h"

namespace vcl {

namespace {

constexpr int kMinDpi = 72;
constexpr int kMaxDpi = 1200;
constexpr int kMaxFileTries = 1000;
constexpr size_t kMaxStemBytes = 200;
// A1 on its long side: a page bitmap stays a few hundred megabytes at most.
constexpr int kMaxPaperHmm = 84100;

// The job title as a file name: no folder separators or control characters.
std::string FileStem(const String& title) {
  std::string stem = StringToUtf8(title);
  for (char& c : stem)
    if (c == '/' || static_cast<unsigned char>(c) < 0x20) c = '_';
  // A title "a/b" becomes "a_b"; an empty title, "." or ".." is replaced by a fixed stem, as those
  // name no proper file.
  if (stem.empty() || stem == "." || stem == "..") stem = "Print job";
  if (stem.size() > kMaxStemBytes) {
    // Cut before a character, never inside its UTF-8 bytes.
    size_t cut = kMaxStemBytes;
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
    // stem[cut] is the first byte dropped; stepping back over continuation bytes (10xxxxxx) puts
    // the cut at a lead byte, so the kept part ends on a whole character.
    stem.resize(cut);
  }
  return stem;
}

// A new file stem.pdf, stem (2).pdf … in folder, made exclusively.
UniqueFd CreateUniquePdf(const std::string& folder, const std::string& stem, std::string& path) {
  for (int n = 1; n <= kMaxFileTries; ++n) {
    path = folder + "/" + stem + (n == 1 ? "" : " (" + std::to_string(n) + ")") + ".pdf";
    // With O_EXCL the open fails with EEXIST when the name exists, so no file is overwritten:
    // "Report.pdf" taken gives "Report (2).pdf".
    UniqueFd fd(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.Valid()) return fd;
    if (errno != EEXIST)
      throw EPrinter(u"The file \"" + Utf8ToString(path) + u"\" cannot be made: " +
                     Utf8ToString(std::strerror(errno)));
  }
  throw EPrinter(u"No free file name for the print job in \"" + Utf8ToString(folder) + u"\".");
}

void WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t done = write(fd, bytes.data(), bytes.size());
    // An interrupted write is retried; after a short write, subspan leaves the rest for the next
    // pass.
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0)
      throw EPrinter(u"The print file cannot be written: " + Utf8ToString(std::strerror(errno)));
    bytes = bytes.subspan(static_cast<size_t>(done));
  }
}

}  // namespace

// The running job's PDF and where its bytes go.
struct TPrinter::Output {
  UniqueFd file;
  std::string path;
  std::unique_ptr<TCupsJob> job;
  std::unique_ptr<TPdfImageWriter> writer;
};

TPrinter::TPrinter() = default;

TPrinter::~TPrinter() {
  if (printing_) Abort();
}

std::vector<TPrinterQueue> TPrinter::Queues() {
  return CupsQueues();
}

void TPrinter::SetQueue(const std::string& queue) {
  if (printing_) throw EPrinter(u"The printer cannot change while it prints.");
  queue_ = queue;
  paper_.reset();
}

const TPaperSetup& TPrinter::Paper() const {
  // Without a queue the default setup is used; the queue's setup is asked for once and kept until
  // SetQueue resets it.
  if (!paper_)
    paper_ = std::make_unique<TPaperSetup>(queue_.empty() ? TPaperSetup{} : CupsPaperSetup(queue_));
  return *paper_;
}

int TPrinter::PixelsPerInch() const {
  return dpi_ != 0 ? dpi_ : Paper().Dpi;
}

void TPrinter::SetPixelsPerInch(int dpi) {
  if (printing_) throw EPrinter(u"The resolution cannot change while the printer prints.");
  // 0 returns to the queue's resolution; any other value is held to 72..1200, so 50 becomes 72.
  dpi_ = dpi == 0 ? 0 : std::clamp(dpi, kMinDpi, kMaxDpi);
}

void TPrinter::SetPaperSize(int widthHmm, int lengthHmm) {
  if (printing_) throw EPrinter(u"The paper cannot change while the printer prints.");
  const bool byHand = widthHmm > 0 && lengthHmm > 0;
  // Both sizes must be positive to take effect; otherwise both return to the queue's.
  paperWidthHmm_ = byHand ? std::min(widthHmm, kMaxPaperHmm) : 0;
  paperLengthHmm_ = byHand ? std::min(lengthHmm, kMaxPaperHmm) : 0;
}

int TPrinter::PaperWidthHmm() const {
  return paperWidthHmm_ != 0 ? paperWidthHmm_ : Paper().WidthHmm;
}

int TPrinter::PaperLengthHmm() const {
  return paperLengthHmm_ != 0 ? paperLengthHmm_ : Paper().LengthHmm;
}

int TPrinter::PageWidth() const {
  // Hundredths of a millimetre over 2540 gives inches: A4 width 21000 at 300 dpi gives
  // 21000*300/2540 = 2480 pixels.
  return static_cast<int>(static_cast<long>(PaperWidthHmm()) * PixelsPerInch() / 2540);
}

int TPrinter::PageHeight() const {
  return static_cast<int>(static_cast<long>(PaperLengthHmm()) * PixelsPerInch() / 2540);
}

TCanvas* TPrinter::Canvas() const {
  if (!page_) throw EPrinter(u"The printer is not printing.");
  return page_->Canvas();
}

void TPrinter::ClearPage() {
  TCanvas& canvas = *page_->Canvas();
  const TColor brush = canvas.Brush()->Color();
  canvas.Brush()->SetColor(clWhite);
  canvas.FillRect({0, 0, page_->Width(), page_->Height()});
  canvas.Brush()->SetColor(brush);
}

void TPrinter::BeginDoc() {
  if (printing_) throw EPrinter(u"The printer is already printing.");
  aborted_ = false;
  pageNumber_ = 1;
  // The page is made and cleared before output starts, and is dropped again if StartOutput throws;
  // printing_ is set last, so a failed BeginDoc leaves the printer idle.
  page_ = std::make_unique<TBitmap>(PageWidth(), PageHeight());
  ClearPage();
  try {
    StartOutput();
  } catch (...) {
    page_.reset();
    throw;
  }
  printing_ = true;
}

void TPrinter::NewPage() {
  if (!printing_) throw EPrinter(u"The printer is not printing.");
  try {
    // A page that fails to go out aborts the whole job, so what was sent is withdrawn before the
    // error passes on.
    OutputPage(*page_);
  } catch (...) {
    Abort();
    throw;
  }
  ClearPage();
  ++pageNumber_;
}

void TPrinter::EndDoc() {
  if (!printing_) throw EPrinter(u"The printer is not printing.");
  try {
    OutputPage(*page_);
    FinishOutput();
  } catch (...) {
    Abort();
    throw;
  }
  printing_ = false;
  page_.reset();
}

void TPrinter::Abort() {
  if (!printing_) return;
  CancelOutput();
  printing_ = false;
  aborted_ = true;
  page_.reset();
}

void TPrinter::StartOutput() {
  auto output = std::make_unique<Output>();
  TPdfImageWriter::TSink sink;
  if (queue_.empty()) {
    const std::string folder = outputFolder_.empty() ? UserDocumentsFolder() : outputFolder_;
    output->file = CreateUniquePdf(folder, FileStem(title_), output->path);
    // The lambda keeps the descriptor number, not the UniqueFd; the writer, declared after the
    // file in Output, is destroyed before it.
    sink = [fd = output->file.Get()](std::span<const uint8_t> bytes) { WriteAll(fd, bytes); };
  } else {
    output->job = std::make_unique<TCupsJob>(queue_, StringToUtf8(title_), copies_);
    sink = [job = output->job.get()](std::span<const uint8_t> bytes) { job->Write(bytes); };
  }
  output->writer = std::make_unique<TPdfImageWriter>(std::move(sink), PixelsPerInch());
  output_ = std::move(output);
}

void TPrinter::OutputPage(const TBitmap& page) {
  output_->writer->AddPage(page);
}

void TPrinter::FinishOutput() {
  output_->writer->Finish();
  if (output_->job) output_->job->Finish();
  if (output_->file.Valid()) {
    // EINVAL means the descriptor does not support syncing and is not taken as a write failure.
    if (fsync(output_->file.Get()) != 0 && errno != EINVAL)
      throw EPrinter(u"The print file cannot be written: " + Utf8ToString(std::strerror(errno)));
    // OutputPath changes only after the file was written and synced.
    outputPath_ = output_->path;
  }
  output_.reset();
}

void TPrinter::CancelOutput() noexcept {
  if (!output_) return;
  if (output_->job) output_->job->Cancel();
  if (output_->file.Valid()) unlink(output_->path.c_str());
  output_.reset();
}

TPrinter& Printer() {
  static TPrinter printer;
  // The default queue is looked up only on the first call; a function-local static is initialized
  // once, even with concurrent callers.
  static const bool onDefaultQueue = [] {
    if (const auto queue = CupsDefaultQueue()) printer.SetQueue(*queue);
    return true;
  }();
  (void)onDefaultQueue;
  return printer;
}

}  // namespace vcl
