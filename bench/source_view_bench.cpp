// The control center's source view: opening the sources of the demo with the most source text
// until painted, as a ratio to showing that demo until painted, both in the same run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "bench/panoshow_session.h"
#include "catalog/demo_table.h"
#include "controls/zkt_button_bar.h"
#include "demos/demo_sources.h"

namespace {

// Section and Index of a bar item; -1 means no item was found.
struct LargestDemo {
  int Section = -1, Index = -1;
  size_t Characters = 0;
};

// Walks the catalog's bar sections and keeps only form targets that have sources. Each is measured
// by adding the lengths of its form file, header and unit texts. Because the test is a strict
// greater-than, the first item wins a tie.
LargestDemo FindLargestDemo() {
  LargestDemo largest;
  const auto sections = panoshow::BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s)
    for (int i = 0; i < static_cast<int>(sections[s].Items.size()); ++i) {
      const panoshow::TDemoTarget target = panoshow::LookUpTarget(s, sections[s].Items[i]);
      if (target.What != panoshow::TDemoTarget::Kind::Form) continue;
      const auto sources = panoshow::FindDemoSources(target.FormClass);
      if (!sources) continue;
      const size_t characters =
          sources->FormFile.Text.size() + sources->Header.Text.size() + sources->Unit.Text.size();
      if (characters > largest.Characters) largest = {s, i, characters};
    }
  return largest;
}

void BM_SourceOfLargestDemo(benchmark::State& state) {
  // The session starts the program. View mode and one paint settle the control center before the
  // largest demo is looked up.
  zkt::bench::PanoshowSession panoshow;
  panoshow.center->EnableViewMode();
  panoshow.Paint();
  const LargestDemo largest = FindLargestDemo();
  if (largest.Section < 0) return state.SkipWithError("no demo has sources");
  state.SetLabel(panoshow::ItemPath(largest.Section, largest.Index) + " (" +
                 std::to_string(largest.Characters) + " characters)");
  double demo = 0, source = 0;
  // Each round clicks the demo again before opening its sources. This way the source view always
  // opens from a freshly shown demo.
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    panoshow.center->buttonbarItemClick(panoshow.center->buttonbar, largest.Section, largest.Index);
    panoshow.Paint();
    demo += zkt::bench::Seconds(start);
    start = std::chrono::steady_clock::now();
    panoshow.center->ShowSource(true);
    panoshow.Paint();
    source += zkt::bench::Seconds(start);
  }
  // The totals are divided by the number of iterations and turned into milliseconds.
  // "source_per_demo" is the ratio of the two totals.
  const double runs = static_cast<double>(state.iterations());
  state.counters["demo_ms"] = demo * 1000 / runs;
  state.counters["source_ms"] = source * 1000 / runs;
  state.counters["source_per_demo"] = source / demo;
}
BENCHMARK(BM_SourceOfLargestDemo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
