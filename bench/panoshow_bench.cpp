// Panoshow on the virtual screen: the start to the first frame without the splash wait, a full
// repaint of the control center, and the time from choosing a bar item to its painted frame
// (each item is a run; the report's median and worst over items are what a user feels).
#include <benchmark/benchmark.h>

#include <memory>

#include "catalog/demo_table.h"
#include "controls/zkt_button_bar.h"
#include "core/zkt_application.h"
#include "platform/os/clock.h"
#include "shell/control_center.h"
#include "shell/platform_session.h"
#include "shell/start_sequence.h"

namespace {

// A session whose clock moves on by whatever the loop would wait, so the splash's two
// seconds pass at once.
struct Panoshow {
  Panoshow() {
    session.Headless()->Backend().OnWait = [this](int timeoutMs) {
      if (timeoutMs > 0) clock.Advance(static_cast<uint32_t>(timeoutMs));
    };
    center = dynamic_cast<TfrmControlCenter*>(&panoshow::StartPanoshow(session.Application()));
    Paint();
  }
  ~Panoshow() { session.Headless()->Backend().OnWait = nullptr; }
  void Paint() {
    const int before = session.Headless()->Backend().PresentCount();
    for (int i = 0; i < 100 && session.Headless()->Backend().PresentCount() == before; ++i)
      session.Application().ProcessMessages();
  }

  vcl::VirtualClock clock{1000};
  vcl::ScopedClock scoped_clock{clock};
  panoshow::PlatformSession session{panoshow::DisplayKind::Headless};
  TfrmControlCenter* center = nullptr;
};

void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Panoshow panoshow;
    benchmark::DoNotOptimize(panoshow.center);
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_FullRepaint(benchmark::State& state) {
  Panoshow panoshow;
  for (auto _ : state) {
    panoshow.center->Invalidate();
    panoshow.Paint();
  }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_ClickToPainted(benchmark::State& state) {
  Panoshow panoshow;
  panoshow.center->EnableViewMode();
  const int flat = static_cast<int>(state.range(0));
  int section = 0, index = flat;
  for (const panoshow::TBarSection& s : panoshow::BarSections()) {
    if (index < static_cast<int>(s.Items.size())) break;
    index -= static_cast<int>(s.Items.size());
    ++section;
  }
  state.SetLabel(panoshow::ItemPath(section, index));
  for (auto _ : state) {
    panoshow.center->buttonbarItemClick(panoshow.center->buttonbar, section, index);
    panoshow.Paint();
  }
}
BENCHMARK(BM_ClickToPainted)->DenseRange(0, 193)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
