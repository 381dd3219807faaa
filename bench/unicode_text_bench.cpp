// Stepping through text by grapheme clusters, as a caret does: a 10 000-unit text of mixed
// scripts, marks and emoji walked forward and back, one step at a time, as a ratio to walking
// it by code points; and one step at the end of runs of flags, whose cost grows with the run
// (the break rules pair regional indicators from the start of the run).
#include <benchmark/benchmark.h>

#include "platform/base/unicode_text.h"

namespace {

using namespace vcl;

String MixedText(size_t units) {
  static constexpr StringView kPieces[] = {u"Gr\u00fc\u00dfe ",
                                           u"e\u0301t\u00e9 ",
                                           u"\u041f\u0440\u0438\u0432\u0435\u0442 ",
                                           u"\U0001F44D\U0001F3FD ",
                                           u"\U0001F468\u200D\U0001F469\u200D\U0001F467 ",
                                           u"\U0001F1E9\U0001F1EA ",
                                           u"\u4E2D\u6587 ",
                                           u"line\r\n"};
  String text;
  for (size_t i = 0; text.size() < units; ++i) text += kPieces[i % std::size(kPieces)];
  return text;
}

int WalkCodePoints(StringView text) {
  int steps = 0;
  for (size_t at = 0; at < text.size(); ++steps)
    at += CodePointAt(text, static_cast<int>(at)) > 0xFFFF ? 2 : 1;
  return steps;
}

void BM_WalkByCodePoint(benchmark::State& state) {
  const String text = MixedText(10000);
  for (auto _ : state) benchmark::DoNotOptimize(WalkCodePoints(text));
}
BENCHMARK(BM_WalkByCodePoint);

void BM_WalkByGraphemeBothWays(benchmark::State& state) {
  const String text = MixedText(10000);
  const int size = static_cast<int>(text.size());
  for (auto _ : state) {
    int steps = 0;
    for (int at = 0; at < size; ++steps) at = NextGraphemeBoundary(text, at);
    for (int at = size; at > 0; ++steps) at = PreviousGraphemeBoundary(text, at);
    benchmark::DoNotOptimize(steps);
  }
}
BENCHMARK(BM_WalkByGraphemeBothWays);

void BM_StepAtTheEndOfFlags(benchmark::State& state) {
  String text;
  for (int64_t i = 0; i < state.range(0); ++i) text += u"\U0001F1E9\U0001F1EA";
  const int size = static_cast<int>(text.size());
  for (auto _ : state) benchmark::DoNotOptimize(PreviousGraphemeBoundary(text, size));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StepAtTheEndOfFlags)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
