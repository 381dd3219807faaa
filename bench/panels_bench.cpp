// Fill panels on the virtual screen: a 1280 x 800 gradient panel rebuilt and repainted per
// resize step, and 20 transparent children repainted from its buffer. Each is reported beside
// a plain FillRect of the same area in the same run ("ratio" = panel time / FillRect time).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_panel_fill.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_application.h"
#include "core/zkt_fill.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/form.h"

namespace {

// The gradient panel's size; the 1440 x 900 session screen holds the 1300 x 820 form around it.
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
// A 5 x 4 grid of 200 x 150 children, 40 px apart, from 20 px in: the last column spans 980 to
// 1180 and the last row 590 to 740, both inside the panel.
constexpr int kChildColumns = 5;
constexpr int kChildRows = 4;
constexpr int kChildWidth = 200;
constexpr int kChildHeight = 150;

using zkt::bench::Seconds;

// The time of one FillRect of width x height.
double SecondsPerFillRect(int width, int height) {
  // Each call averages 20 fills, and alternating red and blue makes every fill change the pixels.
  constexpr int kRounds = 20;
  vcl::TBitmap bitmap(width, height);
  vcl::TCanvas& canvas = *bitmap.Canvas();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) {
    canvas.Brush()->SetColor(i % 2 ? vcl::clRed : vcl::clBlue);
    canvas.FillRect({0, 0, width, height});
  }
  return Seconds(start) / kRounds;
}

// A shown form holding a vertical gradient panel of kWidth x kHeight.
struct GradientScene {
  vcl::THeadlessSession session{{1440, 900}};
  zkt::TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  zkt::TZKTPanelFill* panel = nullptr;

  GradientScene() {
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, kWidth + 20, kHeight + 20);
    panel = new zkt::TZKTPanelFill(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, kWidth, kHeight);
    zkt::TZKTGradient& gradient = *panel->FillObject()->Gradient();
    // 256 colour steps from navy to yellow running vertically; the fill style is switched to
    // gradient only after this setup.
    gradient.SetColorCount(256);
    gradient.SetColor(vcl::clNavy);
    gradient.SetEndColor(vcl::clYellow);
    gradient.SetStyle(zkt::gstVertical);
    panel->FillObject()->SetStyle(zkt::sfGradient);
    // Showing the form and processing messages finishes the first paint before any benchmark
    // starts timing.
    form->Show();
    vcl::Application->ProcessMessages();
  }
};

void BM_GradientPanelResizeStep(benchmark::State& state) {
  GradientScene scene;
  const double fill_rect = SecondsPerFillRect(kWidth, kHeight);
  double total = 0;
  int step = 0;
  for (auto _ : state) {
    // shrink alternates 0, 8, 0, 8, so each step changes the size: 1280 x 800, then 1272 x 792.
    const int shrink = (step++ % 2) * 8;
    const auto start = std::chrono::steady_clock::now();
    scene.panel->SetBounds(0, 0, kWidth - shrink, kHeight - shrink);
    vcl::Application->ProcessMessages();
    total += Seconds(start);
  }
  // A mean step of 10 ms against a 2 ms full-size FillRect gives 5.
  state.counters["ratio"] = total / static_cast<double>(state.iterations()) / fill_rect;
}
BENCHMARK(BM_GradientPanelResizeStep)->Unit(benchmark::kMillisecond);

void BM_TransparentChildrenFromBuffer(benchmark::State& state) {
  GradientScene scene;
  // Only pointers are kept here; the form owns the children.
  zkt::TZKTSimplePanel* children[kChildColumns * kChildRows];
  for (int i = 0; i < kChildColumns * kChildRows; ++i) {
    auto* child = new zkt::TZKTSimplePanel(scene.form);
    child->SetParent(scene.panel);
    child->SetBounds(20 + (i % kChildColumns) * (kChildWidth + 40),
                     20 + (i / kChildColumns) * (kChildHeight + 40), kChildWidth, kChildHeight);
    child->SetTransparent(true);
    children[i] = child;
  }
  vcl::Application->ProcessMessages();
  // The baseline is 20 separate fills of one child's area, the same pixel count the children
  // repaint.
  const double fill_rect =
      SecondsPerFillRect(kChildWidth, kChildHeight) * kChildColumns * kChildRows;
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // All 20 are invalidated before one message pass, so they repaint together.
    for (zkt::TZKTSimplePanel* child : children) child->Invalidate();
    vcl::Application->ProcessMessages();
    total += Seconds(start);
  }
  state.counters["ratio"] = total / static_cast<double>(state.iterations()) / fill_rect;
}
BENCHMARK(BM_TransparentChildrenFromBuffer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
