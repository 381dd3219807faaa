// A 100-step thumb drag on a 300-pixel scroll bar and on a ticked track bar of that length, each
// step repainted, beside repainting a plain simple panel of the same size as often ("ratio" =
// drag time / panel repaint time, both in the same run).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_scroll_bar.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_track_bar.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace {

constexpr int kSteps = 100;

using zkt::bench::Seconds;

struct Scene {
  vcl::THeadlessSession session{{800, 600}};
  zkt::TZKTApplicationScope application;
  vcl::TForm* form = nullptr;

  Scene() {
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, 400, 200);
    form->Show();
    vcl::Application->ProcessMessages();
  }
  void Pump() { vcl::Application->ProcessMessages(); }

  // Presses at from, moves one pixel at a time along x for kSteps steps, releases.
  double Drag(vcl::TControl& control, vcl::TPoint from) {
    vcl::THeadlessInput& input = session.Input();
    const vcl::TPoint at = control.ClientToScreen(from);
    input.MouseMove(at.X, at.Y);
    input.MouseDown();
    Pump();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= kSteps; ++i) {
      input.MouseMove(at.X + (i % 2 == 0 ? i : kSteps - i), at.Y);
      Pump();
    }
    const double seconds = Seconds(start);
    input.MouseUp();
    Pump();
    return seconds;
  }

  // kSteps repaints of a plain panel of the given size.
  double PanelRepaints(int width, int height) {
    auto* panel = new zkt::TZKTSimplePanel(form);
    panel->SetParent(form);
    panel->SetBounds(10, 100, width, height);
    Pump();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) {
      panel->Invalidate();
      Pump();
    }
    const double seconds = Seconds(start);
    delete panel;
    return seconds;
  }
};

void BM_ScrollBarThumbDrag(benchmark::State& state) {
  Scene scene;
  auto* bar = new zkt::TZKTScrollBar(scene.form);
  bar->SetParent(scene.form);
  bar->SetBounds(10, 10, 300, 17);
  bar->SetMax(1000);
  scene.Pump();
  double drag = 0;
  double plain = 0;
  for (auto _ : state) {
    bar->SetPosition(0);
    scene.Pump();
    drag += scene.Drag(*bar, {bar->Thumb()->Left() + 4, 8});
    plain += scene.PanelRepaints(300, 17);
  }
  state.counters["ratio"] = drag / plain;
}
BENCHMARK(BM_ScrollBarThumbDrag)->Unit(benchmark::kMillisecond);

void BM_TrackBarThumbDrag(benchmark::State& state) {
  Scene scene;
  auto* bar = new zkt::TZKTTrackBar(scene.form);
  bar->SetParent(scene.form);
  bar->SetBounds(10, 10, 300, 35);
  bar->SetMaxValue(100);
  bar->SetTickMarks(zkt::tmBoth);
  scene.Pump();
  double drag = 0;
  double plain = 0;
  for (auto _ : state) {
    bar->SetPosition(0);
    bar->ComputeGeometry();
    scene.Pump();
    drag += scene.Drag(*bar, {bar->ThumbRect().Left + 2, bar->ThumbRect().Top + 4});
    plain += scene.PanelRepaints(300, 35);
  }
  state.counters["ratio"] = drag / plain;
}
BENCHMARK(BM_TrackBarThumbDrag)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
