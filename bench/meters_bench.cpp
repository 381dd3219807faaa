// Meters: a small-bar progress stepped from 0 to 100 one percent at a time (Delta lets about
// every fifth step draw), and an LED label of eight characters repainted, each beside a plain
// FillRect and TextOut of the same area as often ("ratio" = control time / plain time, both in
// the same run).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_led.h"
#include "controls/zkt_progress.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace {

using zkt::bench::Seconds;

struct TShownForm {
  vcl::THeadlessSession Session{{800, 600}};
  zkt::TZKTApplicationScope Application;
  vcl::TForm* Form = nullptr;
  TShownForm() {
    vcl::Application->CreateForm(Form);
    Form->SetBorderStyle(vcl::bsNone);
    Form->SetBounds(0, 0, 400, 200);
    Form->Show();
  }
  ~TShownForm() { delete Form; }
};

// What a plain control would do for the same area: fill it and write a short text.
void PlainPaint(vcl::TCanvas& canvas, const vcl::TRect& r) {
  canvas.Brush()->SetColor(vcl::clNavy);
  canvas.FillRect(r);
  canvas.TextOut(r.Left + 2, r.Top + 2, u"50%");
}

void BM_SmallBarSteps(benchmark::State& state) {
  TShownForm shown;
  auto* progress = new zkt::TZKTProgress(shown.Form);
  progress->SetParent(shown.Form);
  progress->SetBounds(10, 10, 200, 20);
  progress->SetStyle(zkt::pgBar);
  progress->SetStyle(zkt::pgSmallBar);  // Delta of half a block
  vcl::Application->ProcessMessages();
  vcl::TBitmap target(progress->Width(), progress->Height());
  vcl::TCanvas& canvas = *target.Canvas();
  const vcl::TRect area = vcl::Rect(0, 0, target.Width(), target.Height());
  double steps = 0, plain = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    progress->SetPosition(0);
    vcl::Application->ProcessMessages();
    for (int p = 1; p <= 100; ++p) {
      progress->SetPosition(p);
      vcl::Application->ProcessMessages();
    }
    steps += Seconds(start);
    start = std::chrono::steady_clock::now();
    for (int p = 0; p <= 100; ++p) PlainPaint(canvas, area);
    plain += Seconds(start);
  }
  state.counters["ratio"] = steps / plain;
}
BENCHMARK(BM_SmallBarSteps)->Unit(benchmark::kMillisecond);

void BM_LEDLabelRepaint(benchmark::State& state) {
  TShownForm shown;
  auto* label = new zkt::TZKTLEDLabel(shown.Form);
  label->SetParent(shown.Form);
  label->SetAutoSize(true);
  label->SetCaption(u"12:34:56");
  vcl::Application->ProcessMessages();
  vcl::TBitmap target(label->Width(), label->Height());
  vcl::TCanvas& canvas = *target.Canvas();
  const vcl::TRect area = vcl::Rect(0, 0, target.Width(), target.Height());
  constexpr int kRounds = 20;
  double repaint = 0, plain = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) {
      label->Invalidate();
      vcl::Application->ProcessMessages();
    }
    repaint += Seconds(start);
    start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) PlainPaint(canvas, area);
    plain += Seconds(start);
  }
  state.counters["ratio"] = repaint / plain;
}
BENCHMARK(BM_LEDLabelRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
