// Calendar: a full repaint of a month in the Vista look (gradient cells, bevels, sunken digits,
// the header and weekday captions), and a step of the selected day, which repaints two cells,
// each beside a plain FillRect of the month's area and a TextOut of the day number in each of
// its 42 cells ("ratio" = calendar time / plain time, both in the same run).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_calendar.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace {

using zkt::bench::Seconds;

constexpr int kRounds = 20;

struct TShownForm {
  vcl::THeadlessSession Session{{800, 600}};
  zkt::TZKTApplicationScope Application;
  vcl::TForm* Form = nullptr;
  TShownForm() {
    vcl::Application->CreateForm(Form);
    Form->SetBorderStyle(vcl::bsNone);
    Form->SetBounds(0, 0, 400, 300);
    Form->Show();
  }
  ~TShownForm() { delete Form; }
};

// What a plain month would do: fill the area and write each of the 42 day numbers.
void PlainMonth(vcl::TCanvas& canvas, const vcl::TRect& area, const zkt::TZKTCalendarGrid& grid) {
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(area);
  canvas.Brush()->SetStyle(vcl::bsClear);
  for (int week = 0; week < 6; ++week)
    for (int day = 0; day < 7; ++day) {
      const vcl::TRect cell = grid.CellRect(day, grid.FirstDayLine() + week);
      canvas.TextOut(cell.Left + 4, cell.Top + 2, vcl::IntToStr(1 + (week * 7 + day) % 31));
    }
  canvas.Brush()->SetStyle(vcl::bsSolid);
}

void BM_VistaMonthRepaint(benchmark::State& state) {
  TShownForm shown;
  auto* calendar = new zkt::TZKTCalendar(shown.Form);
  calendar->SetParent(shown.Form);
  calendar->SetBounds(10, 10, 252, 220);
  calendar->SetStyle(zkt::clsVista);
  calendar->SetDate(vcl::EncodeDate(2015, 1, 20));
  vcl::Application->ProcessMessages();
  vcl::TBitmap target(calendar->Width(), calendar->Height());
  vcl::TCanvas& canvas = *target.Canvas();
  canvas.Font()->Assign(calendar->CellStyle()->Font());
  const vcl::TRect area = vcl::Rect(0, 0, target.Width(), target.Height());
  const zkt::TZKTCalendarGrid grid = calendar->Grid();
  double repaint = 0, plain = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) {
      calendar->Invalidate();
      vcl::Application->ProcessMessages();
    }
    repaint += Seconds(start);
    start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) PlainMonth(canvas, area, grid);
    plain += Seconds(start);
  }
  state.counters["ratio"] = repaint / plain;
}
BENCHMARK(BM_VistaMonthRepaint)->Unit(benchmark::kMillisecond);

void BM_VistaSelectionStep(benchmark::State& state) {
  TShownForm shown;
  auto* calendar = new zkt::TZKTCalendar(shown.Form);
  calendar->SetParent(shown.Form);
  calendar->SetBounds(10, 10, 252, 220);
  calendar->SetStyle(zkt::clsVista);
  calendar->SetDate(vcl::EncodeDate(2015, 1, 20));
  vcl::Application->ProcessMessages();
  vcl::TBitmap target(calendar->Width(), calendar->Height());
  vcl::TCanvas& canvas = *target.Canvas();
  canvas.Font()->Assign(calendar->CellStyle()->Font());
  const vcl::TRect area = vcl::Rect(0, 0, target.Width(), target.Height());
  const zkt::TZKTCalendarGrid grid = calendar->Grid();
  double step = 0, plain = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) {
      calendar->SetDay(r % 2 == 0 ? 21 : 20);
      vcl::Application->ProcessMessages();
    }
    step += Seconds(start);
    start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) PlainMonth(canvas, area, grid);
    plain += Seconds(start);
  }
  state.counters["ratio"] = step / plain;
}
BENCHMARK(BM_VistaSelectionStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
