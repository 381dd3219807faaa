// The list box with header columns: SpecialSort of 100 000 four-column lines by two columns,
// as a ratio to std::sort of the same lines with the same comparison ("ratio" = SpecialSort
// time / std::sort time), and the full repaint of a box of 40 visible four-column rows beside
// a FillRect plus one TextOut per row of the same area.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "bench/bench_timing.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_list_box_columns.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/form.h"

namespace {

using vcl::String;

using zkt::bench::Seconds;

// std::to_string yields ASCII digits, so each char maps to one String unit.
String Number(unsigned n) {
  const std::string s = std::to_string(n);
  return String(s.begin(), s.end());
}

// The fixed seed 42 gives the same lines every run. Each line has four ';'-separated fields: a
// name number, a small number, a group and a raw random value.
std::vector<String> FourColumnLines(int count) {
  std::mt19937 random(42);
  std::vector<String> lines;
  lines.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    lines.push_back(u"name " + Number(random() % 5000) + u";" + Number(random() % 100) +
                    u";group " + Number(random() % 20) + u";" + Number(random()));
  return lines;
}

// A shown form with the pack's application object, for controls.
struct Scene {
  vcl::THeadlessSession session{{1024, 768}};
  zkt::TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  Scene() {
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, 600, 700);
    form->Show();
  }
};

void BM_SpecialSortTwoColumns(benchmark::State& state) {
  Scene scene;
  // The form owns the box, which is never parented or shown; only its items and SpecialSort are
  // used.
  auto* box = new zkt::TZKTListBox(scene.form);
  const std::vector<String> lines = FourColumnLines(100000);
  // The same column list, {2, 1}, is passed to SpecialSort, so both sorts order by the same rule.
  const zkt::TLineCompare compare = zkt::ColumnCompare({2, 1}, u';');
  double ours = 0, standard = 0;
  for (auto _ : state) {
    // Refilling the box and copying the lines are left out of the timing, so both sorts start from
    // the unsorted order in every iteration.
    state.PauseTiming();
    box->Items()->BeginUpdate();
    box->Items()->Clear();
    for (const String& line : lines) box->Items()->Add(line);
    box->Items()->EndUpdate();
    std::vector<String> copy = lines;
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    box->SpecialSort({2, 1});
    ours += Seconds(start);
    start = std::chrono::steady_clock::now();
    std::sort(copy.begin(), copy.end(),
              [&](const String& a, const String& b) { return compare(a, b) < 0; });
    standard += Seconds(start);
    benchmark::DoNotOptimize(copy.data());
  }
  // Both totals cover the same iterations, so their quotient is the ratio of the means.
  state.counters["ratio"] = ours / standard;
}
// The run is fixed at three iterations, each of which sorts 100 000 lines twice.
BENCHMARK(BM_SpecialSortTwoColumns)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FortyRowBoxRepaint(benchmark::State& state) {
  Scene scene;
  auto* box = new zkt::TZKTListBox(scene.form);
  box->SetParent(scene.form);
  box->SetItemHeight(16);
  // Height: 40 rows of 16 px, plus 17 px above the first row (the plain loop below also starts its
  // text at 17), plus 4.
  box->SetBounds(0, 0, 520, 40 * 16 + 17 + 4);
  box->SetGridLines(zkt::glBoth);
  box->SetAlternateColors(true);
  vcl::THeaderSections& sections = *box->HeaderSections();
  // Section 0 already exists; with three more the columns total 160 + 3 * 110 = 490 of the 520 px
  // width.
  sections.Items(0)->SetWidth(160);
  for (int i = 0; i < 3; ++i) sections.Add()->SetWidth(110);
  for (const String& line : FourColumnLines(40)) box->Items()->Add(line);
  vcl::Application->ProcessMessages();

  vcl::TBitmap bitmap(box->Width(), box->Height());
  vcl::TCanvas& canvas = *bitmap.Canvas();
  constexpr int kRounds = 20;
  auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < kRounds; ++round) {
    // Alternating colours make each round's fill differ from the one before.
    canvas.Brush()->SetColor(round % 2 ? vcl::clWindow : vcl::clBtnFace);
    canvas.FillRect({0, 0, bitmap.Width(), bitmap.Height()});
    for (int row = 0; row < 40; ++row) canvas.TextOut(2, 17 + row * 16, box->Items()->Strings(row));
  }
  // Mean seconds for one plain round of a fill and 40 TextOut calls.
  const double plain = Seconds(start) / kRounds;
  double total = 0;
  for (auto _ : state) {
    start = std::chrono::steady_clock::now();
    // The box, its inner list and its header are each invalidated so the message pass repaints all
    // three.
    box->Invalidate();
    box->ListBox()->Invalidate();
    box->Header()->Invalidate();
    vcl::Application->ProcessMessages();
    total += Seconds(start);
  }
  state.counters["ratio"] = total / static_cast<double>(state.iterations()) / plain;
}
BENCHMARK(BM_FortyRowBoxRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
