/*
 * Wraps the CUPS client library for listing destinations, reading one queue's default media and
 * resolution, and streaming a PDF job. TDestinations and TDestConnection free what CUPS allocated
 * when they leave scope, including when an EPrinter is thrown. A TCupsJob goes through create job
 * and start document, any number of Write calls, then Finish or Cancel, all on CUPS_HTTP_DEFAULT.
 * The State's open flag and jobId tell Cancel and the destructor what still needs undoing.
 */
#include "platform/ui/cups_job.h"

#include <cups/cups.h>

#include "platform/base/exceptions.h"
#include "platform/ui/printer.h"

namespace vcl {

namespace {

// A destination list freed on every path.
struct TDestinations {
  cups_dest_t* list = nullptr;
  int count = 0;
  TDestinations() { count = cupsGetDests2(CUPS_HTTP_DEFAULT, &list); }
  ~TDestinations() { cupsFreeDests(count, list); }
  TDestinations(const TDestinations&) = delete;
  TDestinations& operator=(const TDestinations&) = delete;
};

String Utf8Text(const std::string& text) {
  return Utf8ToString(text);
}

[[noreturn]] void RaiseLastError(const char16_t* what) {
  const char* reason = cupsLastErrorString();
  throw EPrinter(String(what) + u": " + Utf8Text(reason != nullptr ? reason : "unknown error"));
}

}  // namespace

std::vector<TPrinterQueue> CupsQueues() {
  TDestinations destinations;
  std::vector<TPrinterQueue> queues;
  for (int i = 0; i < destinations.count; ++i) {
    const cups_dest_t& dest = destinations.list[i];
    // Destinations with an instance name are saved option sets of a printer rather than separate
    // queues, so only each printer's base destination is listed.
    if (dest.instance != nullptr) continue;
    const char* info = cupsGetOption("printer-info", dest.num_options, dest.options);
    // The description falls back to the name when printer-info is missing or empty. A queue "lab"
    // with no info becomes {"lab", "lab", ...}.
    queues.push_back(
        {dest.name, info != nullptr && *info != '\0' ? info : dest.name, dest.is_default != 0});
  }
  return queues;
}

std::optional<std::string> CupsDefaultQueue() {
  TDestinations destinations;
  const cups_dest_t* dest = cupsGetDest(nullptr, nullptr, destinations.count, destinations.list);
  if (dest == nullptr) return std::nullopt;
  // The name is copied into a std::string before TDestinations frees the list that dest points
  // into.
  return std::string(dest->name);
}

namespace {

// A queue, the connection to its server and what the server tells about it.
struct TDestConnection {
  cups_dest_t* dest = nullptr;
  http_t* http = nullptr;
  cups_dinfo_t* info = nullptr;

  explicit TDestConnection(const std::string& queue) {
    dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
    if (dest == nullptr)
      throw EPrinter(u"The printer queue \"" + Utf8Text(queue) + u"\" does not exist.");
    // Without a connection or a description the queue's paper keeps its defaults.
    http =
        cupsConnectDest(dest, CUPS_DEST_FLAGS_NONE, 30000, nullptr, nullptr, 0, nullptr, nullptr);
    // The description is only fetched over a live connection. If the connection fails, info stays
    // null and CupsPaperSetup returns the A4, 300 dpi defaults.
    if (http != nullptr) info = cupsCopyDestInfo(http, dest);
  }
  ~TDestConnection() {
    if (info != nullptr) cupsFreeDestInfo(info);
    if (http != nullptr) httpClose(http);
    // dest is never null here, because the constructor throws before the object exists when the
    // queue is unknown.
    cupsFreeDests(1, dest);
  }
  TDestConnection(const TDestConnection&) = delete;
  TDestConnection& operator=(const TDestConnection&) = delete;
};

}  // namespace

TPaperSetup CupsPaperSetup(const std::string& queue) {
  const TDestConnection state(queue);
  TPaperSetup setup;
  if (state.info == nullptr) return setup;
  cups_size_t size{};
  if (cupsGetDestMediaDefault(state.http, state.dest, state.info, CUPS_MEDIA_FLAGS_DEFAULT,
                              &size) != 0 &&
      size.width > 0 && size.length > 0) {
    // CUPS media sizes are already in hundredths of a millimetre, the unit of TPaperSetup, so they
    // are copied unchanged.
    setup.WidthHmm = size.width;
    setup.LengthHmm = size.length;
  }
  ipp_attribute_t* resolution =
      cupsFindDestDefault(state.http, state.dest, state.info, "printer-resolution");
  if (resolution != nullptr && ippGetValueTag(resolution) == IPP_TAG_RESOLUTION) {
    int yres = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    int xres = ippGetResolution(resolution, 0, &yres, &units);
    // Converts dots per centimetre to dots per inch with integer maths: 118 dots/cm gives 118 *
    // 254 / 100 = 299.
    if (units == IPP_RES_PER_CM) xres = xres * 254 / 100;
    // A resolution outside 72..1200 dpi keeps the default 300.
    if (xres >= 72 && xres <= 1200) setup.Dpi = xres;
  }
  return setup;
}

struct TCupsJob::State {
  std::string queue;
  int jobId = 0;
  bool open = false;
};

// The job goes through the default connection of the print system (CUPS_SERVER, the user's
// client.conf or the local scheduler), which reaches a queue on a local socket as well.
TCupsJob::TCupsJob(const std::string& queue, const std::string& title, int copies)
    : state_(std::make_unique<State>()) {
  state_->queue = queue;
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
  if (dest == nullptr)
    throw EPrinter(u"The printer queue \"" + Utf8Text(queue) + u"\" does not exist.");
  cupsFreeDests(1, dest);
  cups_option_t* options = nullptr;
  int optionCount = cupsAddIntegerOption("copies", copies, 0, &options);
  state_->jobId = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(),
                                title.empty() ? "Print job" : title.c_str(), optionCount, options);
  cupsFreeOptions(optionCount, options);
  if (state_->jobId <= 0) RaiseLastError(u"The print job cannot be created");
  // The final argument marks this as the last document, so each job carries exactly one PDF.
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), state_->jobId, title.c_str(),
                        CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) {
    // A throwing constructor never runs the destructor, so the created job is cancelled here
    // before the error is raised.
    Cancel();
    RaiseLastError(u"The print job cannot take its document");
  }
  state_->open = true;
}

TCupsJob::~TCupsJob() {
  if (state_->open || state_->jobId > 0) Cancel();
}

void TCupsJob::Write(std::span<const uint8_t> bytes) {
  if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(bytes.data()),
                           bytes.size()) != HTTP_STATUS_CONTINUE)
    RaiseLastError(u"The print job cannot be sent");
}

void TCupsJob::Finish() {
  // open is cleared before finishing, so a throw below does not make Cancel finish the document
  // again. jobId stays set, so the destructor still cancels the rejected job.
  state_->open = false;
  const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, state_->queue.c_str());
  // IPP status codes up to IPP_STATUS_OK_CONFLICTING are the successful ones. Anything above that
  // counts as a refusal.
  if (status > IPP_STATUS_OK_CONFLICTING) RaiseLastError(u"The print job was not accepted");
  state_->jobId = 0;  // finished: nothing left to cancel
}

void TCupsJob::Cancel() {
  if (state_->open) {
    state_->open = false;
    cupsFinishDocument(CUPS_HTTP_DEFAULT, state_->queue.c_str());
  }
  // The final 0 cancels the job without purging it.
  if (state_->jobId > 0) cupsCancelJob2(CUPS_HTTP_DEFAULT, state_->queue.c_str(), state_->jobId, 0);
  state_->jobId = 0;
}

}  // namespace vcl
