// One character typed and erased at the end of a line of N characters, and one caret step
// inside it, each with the repaint it causes, as a ratio to the same work in a line of 100
// characters: typing re-measures the line once (it grows with N), a caret step never does
// (it stays near 1).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_edit.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/font.h"
#include "platform/ui/form.h"

namespace {

using zkt::bench::Seconds;

struct Scene {
  vcl::THeadlessSession session{{1280, 1024}};
  zkt::TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  zkt::TZKTEdit* edit = nullptr;

  explicit Scene(int length) {
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, 500, 100);
    edit = new zkt::TZKTEdit(form);
    edit->SetParent(form);
    edit->Font()->SetName(u"Tahoma");
    edit->Font()->SetHeight(-12);
    edit->SetBounds(10, 10, 400, 21);
    vcl::String text;
    const vcl::String words = u"lorem ipsum dolor sit amet ";
    while (static_cast<int>(text.size()) < length) text += words;
    text.resize(static_cast<size_t>(length));
    form->Show();
    edit->SetFocus();
    edit->SetText(text);
    edit->SetSelection(length + 1, 0);
    vcl::Application->ProcessMessages();
  }

  void TypeAndErase() {
    edit->Perform(vcl::WM_CHAR, u'x', 0);
    vcl::Application->ProcessMessages();
    edit->Perform(vcl::WM_KEYDOWN, vcl::VK_BACK, 0);
    vcl::Application->ProcessMessages();
  }
  void StepBackAndForth() {
    edit->Perform(vcl::WM_KEYDOWN, vcl::VK_LEFT, 0);
    vcl::Application->ProcessMessages();
    edit->Perform(vcl::WM_KEYDOWN, vcl::VK_RIGHT, 0);
    vcl::Application->ProcessMessages();
  }
};

template <void (Scene::*Work)()>
double SecondsPerRound(Scene& scene, int rounds) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) (scene.*Work)();
  return Seconds(start) / rounds;
}

template <void (Scene::*Work)()>
void Run(benchmark::State& state) {
  double baseline = 0;
  {
    Scene small(100);
    baseline = SecondsPerRound<Work>(small, 50);
  }
  Scene scene(static_cast<int>(state.range(0)));
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) (scene.*Work)();
  state.counters["ratio"] = Seconds(start) / static_cast<double>(state.iterations()) / baseline;
}

void BM_TypeAndEraseAtTheEnd(benchmark::State& state) {
  Run<&Scene::TypeAndErase>(state);
}
BENCHMARK(BM_TypeAndEraseAtTheEnd)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);

void BM_CaretStep(benchmark::State& state) {
  Run<&Scene::StepBackAndForth>(state);
}
BENCHMARK(BM_CaretStep)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
