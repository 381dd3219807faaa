// The control center's property inspector: opening it on the demo with the largest form file
// until painted, as a ratio to showing that demo until painted, both in the same run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_button_bar.h"
#include "demos/demo_sources.h"
#include "forms/zkt_form_display.h"
#include "platform/os/clock.h"
#include "shell/control_center.h"
#include "shell/inspector_launcher.h"
#include "shell/platform_session.h"
#include "shell/property_inspector.h"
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
    center->EnableViewMode();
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
  Panoshow panoshow;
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
