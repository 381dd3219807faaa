// Putting a full 901 x 631 frame (the control center's size) on an X server at 24 and 16 bits,
// through shared memory as the program does and with plain requests, each as a ratio to the
// 24-bit put of the same kind in the same run (wall-clock time: the server does half the work).
// Each depth gets a private Xvfb; the benchmark is skipped without one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/os/process.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include "platform/backend/x11/x11_presenter.h"

namespace {

constexpr int kWidth = 901;
constexpr int kHeight = 631;

// A private Xvfb of one depth, ended with the benchmark.
class Server {
 public:
  explicit Server(int depth) {
    if (vcl::FindExecutable("Xvfb").empty()) return;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    fcntl(ends[1], F_SETFD, 0);
    process_.emplace(
        vcl::TProcess::Start({"Xvfb", "-displayfd", std::to_string(ends[1]), "-nolisten", "tcp",
                              "-screen", "0", "1280x1024x" + std::to_string(depth)}));
    close(ends[1]);
    std::string text;
    pollfd ready{ends[0], POLLIN, 0};
    while (text.find('\n') == std::string::npos && poll(&ready, 1, 30000) > 0) {
      char chunk[16];
      const ssize_t got = read(ends[0], chunk, sizeof chunk);
      if (got <= 0) break;
      text.append(chunk, static_cast<size_t>(got));
    }
    close(ends[0]);
    if (text.find('\n') != std::string::npos) name_ = ":" + text.substr(0, text.find('\n'));
  }
  ~Server() {
    if (process_) process_->Terminate();
  }
  const std::string& Name() const { return name_; }

 private:
  std::optional<vcl::TProcess> process_;
  std::string name_;
};

void BM_Put(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  const bool shared = state.range(1) != 0;
  Server server(depth);
  if (server.Name().empty()) {
    state.SkipWithError("Xvfb is not installed or did not start");
    return;
  }
  vcl::TX11Connection connection(server.Name().c_str());
  XSetWindowAttributes attributes{};
  attributes.colormap =
      connection.colormap ? connection.colormap : DefaultColormap(connection.display, 0);
  const Window window =
      XCreateWindow(connection.display, connection.root, 0, 0, kWidth, kHeight, 0, connection.depth,
                    InputOutput, connection.visual, CWColormap | CWBorderPixel, &attributes);
  XMapWindow(connection.display, window);
  XSync(connection.display, False);
  vcl::TBitmap frame(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      frame.ScanLine(y)[x] =
          0xFF000000u | static_cast<uint32_t>(x * 7 + y * 131) * 2654435761u >> 8;
  vcl::TX11Presenter presenter(connection, shared);
  const vcl::TRect whole = vcl::Rect(0, 0, kWidth, kHeight);
  for (auto _ : state) {
    presenter.Put(window, frame, whole);
    // A plain put is queued: the round trip waits until the server has drawn it.
    XSync(connection.display, False);
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
  XDestroyWindow(connection.display, window);
}
BENCHMARK(BM_Put)
    ->Name("X put")
    ->ArgNames({"depth", "shm"})
    ->Args({24, 1})
    ->Args({16, 1})
    ->Args({24, 0})
    ->Args({16, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Remembers the time of every run and prints each as a ratio to the 24-bit put of its kind.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  void PrintRatios() const {
    std::printf("\n%-28s %16s\n", "put", "time/24-bit put");
    for (const auto& [name, time] : times_) {
      const bool shared = name.find("shm:1") != std::string::npos;
      const auto base =
          times_.find(shared ? "X put/depth:24/shm:1/real_time" : "X put/depth:24/shm:0/real_time");
      if (base == times_.end() || base->second <= 0) continue;
      std::printf("%-28s %16.2f\n", name.c_str(), time / base->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
