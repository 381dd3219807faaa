// Gradient fills of every style on a full-HD area, each reported beside a plain FillRect of
// the same area in the same rounds ("ratio" = gradient time / FillRect time, processor time).
#include <benchmark/benchmark.h>

#include <ctime>

#include "core/zkt_gradient.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Processor time in seconds, so that other work on the machine disturbs the ratio less.
double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Each round paints a plain FillRect and the gradient over the same area, so both meet the same
// state of the machine.
void BM_FillGradient(benchmark::State& state) {
  const auto style = static_cast<zkt::TZKTGradientStyle>(state.range(0));
  vcl::TBitmap bitmap(kWidth, kHeight);
  vcl::TCanvas& canvas = *bitmap.Canvas();
  zkt::TZKTGradient gradient(nullptr);
  gradient.SetColorCount(256);
  gradient.SetColor(vcl::clNavy);
  gradient.SetEndColor(vcl::clYellow);
  gradient.SetStyle(style);
  double fill_rect = 0, painted = 0;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    canvas.Brush()->SetColor(++round % 2 ? vcl::clRed : vcl::clBlue);
    const double fill_start = ProcessorSeconds();
    canvas.FillRect({0, 0, kWidth, kHeight});
    fill_rect += ProcessorSeconds() - fill_start;
    state.ResumeTiming();
    const double start = ProcessorSeconds();
    gradient.PaintGradient(canvas, {0, 0, kWidth, kHeight});
    painted += ProcessorSeconds() - start;
  }
  state.counters["ratio"] = painted / fill_rect;
  state.SetLabel(vcl::StringToUtf8(*vcl::EnumInfo<zkt::TZKTGradientStyle>().NameOf(style)));
}
BENCHMARK(BM_FillGradient)
    ->DenseRange(zkt::gstHorizontal, zkt::gstTopRightDiagonal)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
