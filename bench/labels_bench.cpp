// A form whose gradient fill panel holds 200 labels, repainted in full on the virtual screen:
// transparent labels (the panel's gradient shows through each) beside the same labels opaque
// ("ratio" = transparent form time / opaque form time).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_panel_fill.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_application.h"
#include "core/zkt_fill.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"
#include "platform/ui/form.h"
#include "platform/ui/window_painter.h"
#include "platform/ui/window_system.h"

namespace {

// At 8 per row, 120 px apart, with rows 22 px apart, the 200 labels fill 25 rows; the last top is
// 8 + 22 * 24 = 536, inside the 600-high form.
constexpr int kLabels = 200;

using zkt::bench::Seconds;

// Builds a borderless form whose client area is a gradient panel holding all the labels; the
// constructor's flag makes every label transparent or every label opaque.
struct Scene {
  vcl::THeadlessSession session{{1280, 1024}};
  zkt::TZKTApplicationScope application;
  vcl::TForm* form = nullptr;

  explicit Scene(bool transparent) {
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, 1000, 600);
    auto* panel = new zkt::TZKTPanelFill(form);
    panel->SetParent(form);
    panel->SetAlign(vcl::alClient);
    panel->FillObject()->SetStyle(zkt::sfGradient);
    for (int i = 0; i < kLabels; ++i) {
      auto* label = new zkt::TZKTSimpleLabel(form);
      label->Font()->SetName(u"Tahoma");
      label->Font()->SetHeight(-12);
      label->SetParent(panel);
      label->SetLeft(8 + 120 * (i % 8));
      label->SetTop(8 + 22 * (i / 8));
      label->SetCaption(u"Label number " + vcl::IntToStr(i + 1));
      label->SetTransparent(transparent);
    }
    // Processing messages after Show lets the first paint finish before any timing.
    form->Show();
    vcl::Application->ProcessMessages();
  }

  double SecondsPerRepaint(int rounds) { return zkt::bench::SecondsPerFullRepaint(*form, rounds); }
};

void BM_TransparentLabelsOnGradient(benchmark::State& state) {
  double opaque = 0;
  {
    Scene scene(false);
    opaque = scene.SecondsPerRepaint(10);
  }
  Scene scene(true);
  double total = 0;
  // One full repaint per iteration; the opaque baseline averages ten.
  for (auto _ : state) total += scene.SecondsPerRepaint(1);
  // A mean of 6 ms transparent against 2 ms opaque gives 3.
  state.counters["ratio"] = total / static_cast<double>(state.iterations()) / opaque;
}
BENCHMARK(BM_TransparentLabelsOnGradient)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
