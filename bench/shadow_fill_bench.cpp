// The shadow fill: repainting a 200 x 100 shadow of softness 8, beside plain FillRect calls of
// the same area ("ratio" = shadow time / FillRect time, both in the same run). The shadow's
// picture is made before the timing starts: repainting only blends it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_shadow_fill.h"
#include "controls/zkt_shape_control.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace {

using zkt::bench::Seconds;

constexpr int kRounds = 50;

void BM_ShadowFillRepaint(benchmark::State& state) {
  zkt::TZKTShapeControl block(nullptr);
  block.SetBounds(8, 8, 184, 84);
  zkt::TZKTShadowFill shadow(nullptr);
  shadow.SetDepth(0);
  shadow.SetSoftness(8);
  shadow.SetControl(&block);
  vcl::TBitmap target(200, 100);
  vcl::TCanvas& canvas = *target.Canvas();
  shadow.PaintTo(canvas);
  double shadows = 0, plain = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) shadow.PaintTo(canvas);
    shadows += Seconds(start);
    start = std::chrono::steady_clock::now();
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(vcl::clGray);
    for (int r = 0; r < kRounds; ++r) canvas.FillRect(vcl::Rect(0, 0, 200, 100));
    plain += Seconds(start);
  }
  state.counters["ratio"] = shadows / plain;
}
BENCHMARK(BM_ShadowFillRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
