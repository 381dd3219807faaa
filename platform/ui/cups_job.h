#pragma once
// The print system's side of printing: the queues it knows, their paper and resolution, and a
// job that streams one PDF document to a queue.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vcl {

struct TPrinterQueue {
  std::string Name;
  std::string Description;  // the queue's info text, or its name
  bool IsDefault = false;
};

// Paper in hundredths of a millimetre and the resolution in dots per inch.
struct TPaperSetup {
  int WidthHmm = 21000;  // A4
  int LengthHmm = 29700;
  int Dpi = 300;
};

// The queues of the print system (empty when it cannot be reached).
std::vector<TPrinterQueue> CupsQueues();
// The name of the default queue, if any.
std::optional<std::string> CupsDefaultQueue();
// The queue's default paper and resolution; what the queue does not tell keeps the A4, 300 dpi
// values. Raises EPrinter when the queue does not exist.
TPaperSetup CupsPaperSetup(const std::string& queue);

// One job with one PDF document, sent through the default connection. The constructor creates
// the job and starts the document;
// Finish ends it. A job destroyed without Finish is cancelled.
class TCupsJob {
 public:
  TCupsJob(const std::string& queue, const std::string& title, int copies);
  ~TCupsJob();
  TCupsJob(const TCupsJob&) = delete;
  TCupsJob& operator=(const TCupsJob&) = delete;

  void Write(std::span<const uint8_t> bytes);
  void Finish();
  void Cancel();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vcl
