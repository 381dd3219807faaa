// Tabs: a page switch in a page control of 50 pages with 20 controls a page, beside swapping
// the visibility of two plain panels holding the same 20 controls each ("ratio" = page control
// time / plain time, both in the same run, each switch painted).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_page_control.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace {

using zkt::bench::Seconds;

constexpr int kPages = 50;
constexpr int kControls = 20;
constexpr int kSwitches = 100;

struct TShownForm {
  vcl::THeadlessSession Session{{800, 600}};
  zkt::TZKTApplicationScope Application;
  vcl::TForm* Form = nullptr;
  TShownForm() {
    vcl::Application->CreateForm(Form);
    Form->SetBorderStyle(vcl::bsNone);
    Form->SetBounds(0, 0, 640, 480);
    Form->Show();
  }
  ~TShownForm() { delete Form; }
};

void Fill(vcl::TForm* form, vcl::TWinControl* parent) {
  for (int i = 0; i < kControls; ++i) {
    auto* child = new zkt::TZKTSimplePanel(form);
    child->SetParent(parent);
    child->SetBounds(8 + (i % 5) * 110, 8 + (i / 5) * 60, 100, 50);
  }
}

void BM_PageSwitch(benchmark::State& state) {
  TShownForm shown;
  auto* pages = new zkt::TZKTPageControl(shown.Form);
  pages->SetParent(shown.Form);
  pages->SetBounds(0, 0, 600, 320);
  for (int p = 0; p < kPages; ++p) {
    auto* sheet = new zkt::TZKTTabSheet(shown.Form);
    sheet->SetPageControl(pages);
    sheet->SetCaption(u"Page");
    Fill(shown.Form, sheet);
  }
  // The plain pair, on top of each other below the page control.
  zkt::TZKTSimplePanel* plain[2];
  for (auto*& panel : plain) {
    panel = new zkt::TZKTSimplePanel(shown.Form);
    panel->SetParent(shown.Form);
    panel->SetBounds(0, 0, 600, 320);
    Fill(shown.Form, panel);
  }
  plain[1]->SetVisible(false);
  vcl::Application->ProcessMessages();
  double switching = 0, swapping = 0;
  int next = 0;
  for (auto _ : state) {
    plain[0]->SetVisible(false);
    plain[1]->SetVisible(false);
    pages->SetVisible(true);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSwitches; ++i) {
      next = (next + 1) % kPages;
      pages->SetActivePageIndex(next);
      vcl::Application->ProcessMessages();
    }
    switching += Seconds(start);
    pages->SetVisible(false);
    plain[0]->SetVisible(true);
    vcl::Application->ProcessMessages();
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSwitches; ++i) {
      plain[i % 2]->SetVisible(false);
      plain[(i + 1) % 2]->SetVisible(true);
      vcl::Application->ProcessMessages();
    }
    swapping += Seconds(start);
  }
  state.counters["ratio"] = switching / swapping;
}
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
