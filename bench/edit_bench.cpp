// One character typed and erased at the end of a line of N characters, and one caret step
// inside it, each with the repaint it causes, as a ratio to the same work in a line of 100
// characters: typing re-measures the line once (it grows with N), a caret step never does
// (it stays near 1).
// Then the same work as a ratio to measuring the whole text once with CumulativeExtents in the
// same run ("ratio" = work time / measuring time): a character typed and erased at the end of a
// 100 000-character edit line and in the middle of a wrapped 1 MB memo, and the memo's relayout
// when its width changes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_memo.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/text_engine.h"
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

// The time of measuring the whole of text once in font, averaged over rounds.
double SecondsToMeasure(const vcl::TFont& font, const vcl::String& text, int rounds) {
  const auto start = std::chrono::steady_clock::now();
  size_t sink = 0;
  for (int i = 0; i < rounds; ++i) sink += vcl::CumulativeExtents(font, text).size();
  benchmark::DoNotOptimize(sink);
  return Seconds(start) / rounds;
}

void BM_KeystrokeAtTheEndOfALongLine(benchmark::State& state) {
  Scene scene(100000);
  const double measure = SecondsToMeasure(*scene.edit->Font(), scene.edit->Text(), 50);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) scene.TypeAndErase();
  state.counters["ratio"] = Seconds(start) / static_cast<double>(state.iterations()) / measure;
}
BENCHMARK(BM_KeystrokeAtTheEndOfALongLine)->Unit(benchmark::kMicrosecond);

// A wrapped memo holding about 1 MB of text in paragraphs of 400 to 2 400 characters, the caret
// in its middle.
struct MemoScene {
  vcl::THeadlessSession session{{1280, 1024}};
  zkt::TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  zkt::TZKTMemo* memo = nullptr;
  vcl::String text;

  MemoScene() {
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, 700, 500);
    memo = new zkt::TZKTMemo(form);
    memo->SetParent(form);
    memo->Font()->SetName(u"Tahoma");
    memo->Font()->SetHeight(-12);
    memo->SetBounds(10, 10, 600, 400);
    memo->SetWordWrap(true);
    const vcl::String words = u"lorem ipsum dolor sit amet ";
    for (int paragraph = 0; text.size() < 1000000; ++paragraph) {
      const size_t end = text.size() + 400 + static_cast<size_t>(paragraph % 5) * 500;
      while (text.size() < end) text += words;
      text += u"\r\n";
    }
    form->Show();
    memo->SetFocus();
    memo->SetText(text);
    memo->SetSelection(static_cast<int>(text.size() / 2), 0);
    vcl::Application->ProcessMessages();
  }
  void TypeAndErase() {
    memo->Perform(vcl::WM_CHAR, u'x', 0);
    vcl::Application->ProcessMessages();
    memo->Perform(vcl::WM_KEYDOWN, vcl::VK_BACK, 0);
    vcl::Application->ProcessMessages();
  }
  void Resize() {
    memo->SetWidth(memo->Width() == 600 ? 560 : 600);
    vcl::Application->ProcessMessages();
  }
};

template <void (MemoScene::*Work)()>
void RunMemo(benchmark::State& state) {
  MemoScene scene;
  const double measure = SecondsToMeasure(*scene.memo->Font(), scene.text, 20);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) (scene.*Work)();
  state.counters["ratio"] = Seconds(start) / static_cast<double>(state.iterations()) / measure;
}

void BM_KeystrokeInAWrappedMemo(benchmark::State& state) {
  RunMemo<&MemoScene::TypeAndErase>(state);
}
BENCHMARK(BM_KeystrokeInAWrappedMemo)->Unit(benchmark::kMicrosecond);

void BM_MemoRelayoutOnResize(benchmark::State& state) {
  RunMemo<&MemoScene::Resize>(state);
}
BENCHMARK(BM_MemoRelayoutOnResize)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
