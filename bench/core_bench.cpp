// Gradient fills of every style on a full-HD area, each reported beside a plain FillRect of
// the same area in the same run ("ratio" = gradient time / FillRect time).
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/zkt_gradient.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

double SecondsPerFillRect(vcl::TCanvas& canvas) {
  constexpr int kRounds = 20;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) {
    canvas.Brush()->SetColor(i % 2 ? vcl::clRed : vcl::clBlue);
    canvas.FillRect({0, 0, kWidth, kHeight});
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

void BM_FillGradient(benchmark::State& state) {
  const auto style = static_cast<zkt::TZKTGradientStyle>(state.range(0));
  vcl::TBitmap bitmap(kWidth, kHeight);
  vcl::TCanvas& canvas = *bitmap.Canvas();
  zkt::TZKTGradient gradient(nullptr);
  gradient.SetColorCount(256);
  gradient.SetColor(vcl::clNavy);
  gradient.SetEndColor(vcl::clYellow);
  gradient.SetStyle(style);
  const double fill_rect = SecondsPerFillRect(canvas);
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    gradient.PaintGradient(canvas, {0, 0, kWidth, kHeight});
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ratio"] = total / static_cast<double>(state.iterations()) / fill_rect;
  state.SetLabel(vcl::StringToUtf8(*vcl::EnumInfo<zkt::TZKTGradientStyle>().NameOf(style)));
}
BENCHMARK(BM_FillGradient)
    ->DenseRange(zkt::gstHorizontal, zkt::gstTopRightDiagonal)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
