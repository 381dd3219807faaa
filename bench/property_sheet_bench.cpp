// The control center's property inspector: opening it on the demo with the largest form file
// until painted, as a ratio to showing that demo until painted, both in the same run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "bench/panoshow_session.h"
#include "controls/zkt_button_bar.h"
#include "demos/demo_sources.h"
#include "forms/zkt_form_display.h"
#include "shell/property_sheet.h"
#include "shell/property_sheet_launcher.h"

namespace {

struct LargestForm {
  int Section = -1, Index = -1;
  size_t Characters = 0;
  vcl::String Caption;
};

// Among the bar's items, the one whose demo form (named after its caption) has the largest
// form file.
LargestForm FindLargestForm(zkt::TZKTButtonBar& bar) {
  LargestForm largest;
  zkt::TZKTButtonBarSections& sections = *bar.Sections();
  for (int s = 0; s < sections.Count(); ++s) {
    zkt::TZKTButtonBarItems& items = *sections.Items(s)->Items();
    for (int i = 0; i < items.Count(); ++i) {
      const auto sources = panoshow::FindDemoSources(u"Tfrm" + items.Items(i)->Caption());
      if (sources && sources->FormFile.Text.size() > largest.Characters)
        largest = {s, i, sources->FormFile.Text.size(), items.Items(i)->Caption()};
    }
  }
  return largest;
}

void BM_InspectorOnLargestForm(benchmark::State& state) {
  zkt::bench::PanoshowSession panoshow;
  panoshow.center->EnableViewMode();
  panoshow.Paint();
  const LargestForm largest = FindLargestForm(*panoshow.center->buttonbar);
  if (largest.Section < 0) return state.SkipWithError("no demo has a form file");
  panoshow::TInspectorLauncher* launcher = panoshow::InspectorLauncherOf(*panoshow.center);
  if (launcher == nullptr) return state.SkipWithError("the control center has no inspector");
  state.SetLabel(vcl::StringToUtf8(largest.Caption) + " (" + std::to_string(largest.Characters) +
                 " characters of form file)");
  double demo = 0, inspector = 0;
  for (auto _ : state) {
    if (launcher->Inspector()) {
      launcher->Inspector()->Hide();
      launcher->Inspector()->Inspect(nullptr);
    }
    auto start = std::chrono::steady_clock::now();
    panoshow.center->buttonbarItemClick(panoshow.center->buttonbar, largest.Section, largest.Index);
    panoshow.Paint();
    demo += zkt::bench::Seconds(start);
    start = std::chrono::steady_clock::now();
    launcher->Open();
    panoshow.Paint();
    inspector += zkt::bench::Seconds(start);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["demo_ms"] = demo * 1000 / runs;
  state.counters["inspector_ms"] = inspector * 1000 / runs;
  state.counters["inspector_per_demo"] = inspector / demo;
}
BENCHMARK(BM_InspectorOnLargestForm)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
