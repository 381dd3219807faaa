// Panoshow on the virtual screen: the start to the splash's first frame and to the main
// window's (the splash's wait passes at once), a full repaint of the control center, and the
// time from choosing a bar item to its painted frame (each item is a run; the report's median
// and worst over items are what a user feels).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/panoshow_session.h"
#include "catalog/demo_table.h"
#include "controls/zkt_button_bar.h"
#include "core/zkt_application.h"
#include "forms/zkt_form_display.h"

namespace {

// Every control inside parent, at any depth: how rich the shown page is.
int ControlsWithin(const vcl::TWinControl& parent) {
  int count = parent.ControlCount();
  for (int i = 0; i < parent.ControlCount(); ++i)
    if (const auto* inner = dynamic_cast<const vcl::TWinControl*>(parent.Controls(i)))
      count += ControlsWithin(*inner);
  return count;
}

// Only the way to the frame is timed, not closing the program.
void BM_StartToFirstFrame(benchmark::State& state, bool mainWindow) {
  for (auto _ : state) {
    const zkt::bench::PanoshowSession panoshow;
    const auto elapsed = mainWindow ? panoshow.main_shown : panoshow.splash_shown;
    if (elapsed == zkt::bench::PanoshowSession::Clock::duration{}) {
      state.SkipWithError("the window never reached the screen");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
  }
}
BENCHMARK_CAPTURE(BM_StartToFirstFrame, splash, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, main_window, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_FullRepaint(benchmark::State& state) {
  zkt::bench::PanoshowSession panoshow;
  for (auto _ : state) {
    panoshow.center->Invalidate();
    panoshow.Paint();
  }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_ClickToPainted(benchmark::State& state) {
  zkt::bench::PanoshowSession panoshow;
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
  state.counters["controls"] = ControlsWithin(*panoshow.center->FormDisplay);
}
BENCHMARK(BM_ClickToPainted)->DenseRange(0, 193)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
