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
    if (dest.instance != nullptr) continue;
    const char* info = cupsGetOption("printer-info", dest.num_options, dest.options);
    queues.push_back(
        {dest.name, info != nullptr && *info != '\0' ? info : dest.name, dest.is_default != 0});
  }
  return queues;
}

std::optional<std::string> CupsDefaultQueue() {
  TDestinations destinations;
  const cups_dest_t* dest = cupsGetDest(nullptr, nullptr, destinations.count, destinations.list);
  if (dest == nullptr) return std::nullopt;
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
    http =
        cupsConnectDest(dest, CUPS_DEST_FLAGS_NONE, 30000, nullptr, nullptr, 0, nullptr, nullptr);
    if (http == nullptr) {
      cupsFreeDests(1, dest);
      RaiseLastError(u"The print system cannot be reached");
    }
    info = cupsCopyDestInfo(http, dest);
  }
  ~TDestConnection() {
    if (info != nullptr) cupsFreeDestInfo(info);
    if (http != nullptr) httpClose(http);
    cupsFreeDests(1, dest);
  }
  TDestConnection(const TDestConnection&) = delete;
  TDestConnection& operator=(const TDestConnection&) = delete;
};

}  // namespace

struct TCupsJob::State : TDestConnection {
  using TDestConnection::TDestConnection;
  int jobId = 0;
  bool open = false;
};

TPaperSetup CupsPaperSetup(const std::string& queue) {
  const TDestConnection state(queue);
  TPaperSetup setup;
  cups_size_t size{};
  if (state.info != nullptr &&
      cupsGetDestMediaDefault(state.http, state.dest, state.info, CUPS_MEDIA_FLAGS_DEFAULT,
                              &size) != 0 &&
      size.width > 0 && size.length > 0) {
    setup.WidthHmm = size.width;
    setup.LengthHmm = size.length;
  }
  ipp_attribute_t* resolution =
      state.info != nullptr
          ? cupsFindDestDefault(state.http, state.dest, state.info, "printer-resolution")
          : nullptr;
  if (resolution != nullptr && ippGetValueTag(resolution) == IPP_TAG_RESOLUTION) {
    int yres = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    int xres = ippGetResolution(resolution, 0, &yres, &units);
    if (units == IPP_RES_PER_CM) xres = xres * 254 / 100;
    if (xres >= 72 && xres <= 1200) setup.Dpi = xres;
  }
  return setup;
}

TCupsJob::TCupsJob(const std::string& queue, const std::string& title, int copies)
    : state_(std::make_unique<State>(queue)) {
  if (state_->info == nullptr) RaiseLastError(u"The printer queue cannot be asked");
  cups_option_t* options = nullptr;
  int optionCount = 0;
  optionCount = cupsAddIntegerOption("copies", copies, optionCount, &options);
  const ipp_status_t created =
      cupsCreateDestJob(state_->http, state_->dest, state_->info, &state_->jobId,
                        title.empty() ? "Print job" : title.c_str(), optionCount, options);
  cupsFreeOptions(optionCount, options);
  if (created > IPP_STATUS_OK_CONFLICTING) RaiseLastError(u"The print job cannot be created");
  if (cupsStartDestDocument(state_->http, state_->dest, state_->info, state_->jobId, title.c_str(),
                            CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
    Cancel();
    RaiseLastError(u"The print job cannot take its document");
  }
  state_->open = true;
}

TCupsJob::~TCupsJob() {
  if (state_->open) Cancel();
}

int TCupsJob::JobId() const {
  return state_->jobId;
}

void TCupsJob::Write(std::span<const uint8_t> bytes) {
  if (cupsWriteRequestData(state_->http, reinterpret_cast<const char*>(bytes.data()),
                           bytes.size()) != HTTP_STATUS_CONTINUE)
    RaiseLastError(u"The print job cannot be sent");
}

void TCupsJob::Finish() {
  state_->open = false;
  if (cupsFinishDestDocument(state_->http, state_->dest, state_->info) > IPP_STATUS_OK_CONFLICTING)
    RaiseLastError(u"The print job was not accepted");
}

void TCupsJob::Cancel() {
  if (state_->open) {
    state_->open = false;
    cupsFinishDestDocument(state_->http, state_->dest, state_->info);
  }
  if (state_->jobId > 0) cupsCancelDestJob(state_->http, state_->dest, state_->jobId);
}

}  // namespace vcl
