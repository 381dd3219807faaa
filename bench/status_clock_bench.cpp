// The status bar and the clock on the virtual clock: one 250 ms poll of a bar with text, Caps
// Lock, insert-mode and date-time panes when nothing changed (it should paint nothing), and an
// analog clock advancing one second and painting again, each beside a plain FillRect and TextOut
// of the same area as often ("ratio" = control time / plain time, both in the same run;
// "paints" = the control's paints per round).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench/bench_timing.h"
#include "controls/zkt_clock.h"
#include "controls/zkt_status_bar.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/key_state.h"
#include "platform/ui/messages.h"
#include "platform/ui/window_system.h"

namespace {

using zkt::bench::Seconds;

// 13 December 2026, 10:00 UTC: a wall time that stands still while the timers' count moves.
constexpr int64_t kWallMicroseconds = 1'797'156'000'000'000;

struct TShownForm {
  vcl::VirtualClock Clock{0, kWallMicroseconds};
  vcl::ScopedClock ScopedClock{Clock};
  vcl::THeadlessSession Session{{800, 600}};
  zkt::TZKTApplicationScope Application;
  vcl::TForm* Form = nullptr;
  TShownForm() {
    vcl::Application->CreateForm(Form);
    Form->SetBorderStyle(vcl::bsNone);
    Form->SetBounds(0, 0, 600, 200);
    Form->Show();
    vcl::Application->ProcessMessages();
  }
  ~TShownForm() { delete Form; }
};

// What a plain control would do for the same area: fill it and write a short text.
void PlainPaint(vcl::TCanvas& canvas, const vcl::TRect& r) {
  canvas.Brush()->SetColor(vcl::clBtnFace);
  canvas.FillRect(r);
  canvas.TextOut(r.Left + 2, r.Top + 2, u"12:34");
}

class TCountingBar : public zkt::TZKTStatusBar {
 public:
  using zkt::TZKTStatusBar::TZKTStatusBar;
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    zkt::TZKTStatusBar::Paint();
  }
};

class TCountingClock : public zkt::TZKTClock {
 public:
  using zkt::TZKTClock::TZKTClock;
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    zkt::TZKTClock::Paint();
  }
};

void BM_StatusBarIdleTick(benchmark::State& state) {
  TShownForm shown;
  auto* bar = new TCountingBar(shown.Form);
  bar->SetParent(shown.Form);
  for (zkt::TZKTStatusPanelStyle style :
       {zkt::spText, zkt::spCapsLock, zkt::spInsert, zkt::spDateTime}) {
    zkt::TZKTStatusPanel* pane = bar->Panels()->Add();
    pane->SetSize(120);
    pane->SetStyle(style);
    if (style == zkt::spText) pane->SetText(u"Ready");
  }
  const auto poll = [&] {
    // The timers move on a poll; the wall time (and so the date pane) stays.
    shown.Clock.Advance(250);
    shown.Clock.SetNowMicroseconds(kWallMicroseconds);
    vcl::Application->ProcessMessages();
  };
  // Settle, then make sure the poll is live: Caps Lock switched on shows within one poll.
  vcl::TKeyboardState& keys = vcl::TWindowSystem::Current().Keys();
  keys.SetToggled(vcl::VK_CAPITAL, false);
  for (int i = 0; i < 4; ++i) poll();
  const int before = bar->Paints;
  keys.SetToggled(vcl::VK_CAPITAL, true);
  poll();
  if (!bar->TimerRunning() || bar->Paints == before) {
    state.SkipWithError("the bar does not poll");
    return;
  }
  keys.SetToggled(vcl::VK_CAPITAL, false);
  poll();
  vcl::TBitmap target(bar->Width(), bar->Height());
  vcl::TCanvas& canvas = *target.Canvas();
  const vcl::TRect area = vcl::Rect(0, 0, target.Width(), target.Height());
  bar->Paints = 0;
  double ticks = 0, plain = 0;
  int64_t rounds = 0;
  for (auto _ : state) {
    shown.Clock.Advance(250);
    shown.Clock.SetNowMicroseconds(kWallMicroseconds);
    auto start = std::chrono::steady_clock::now();
    vcl::Application->ProcessMessages();
    ticks += Seconds(start);
    start = std::chrono::steady_clock::now();
    PlainPaint(canvas, area);
    plain += Seconds(start);
    ++rounds;
  }
  state.counters["ratio"] = ticks / plain;
  state.counters["paints"] = static_cast<double>(bar->Paints) / static_cast<double>(rounds);
}
BENCHMARK(BM_StatusBarIdleTick)->Unit(benchmark::kMicrosecond);

void BM_ClockSecond(benchmark::State& state) {
  TShownForm shown;
  auto* clock = new TCountingClock(shown.Form);
  clock->SetParent(shown.Form);
  clock->SetBounds(10, 10, 120, 120);
  clock->SetOptions({zkt::coShowAnalog, zkt::co24Hour});
  vcl::Application->ProcessMessages();
  vcl::TBitmap target(clock->Width(), clock->Height());
  vcl::TCanvas& canvas = *target.Canvas();
  const vcl::TRect area = vcl::Rect(0, 0, target.Width(), target.Height());
  clock->Paints = 0;
  double seconds = 0, plain = 0;
  int64_t rounds = 0;
  for (auto _ : state) {
    shown.Clock.Advance(1000);
    auto start = std::chrono::steady_clock::now();
    vcl::Application->ProcessMessages();
    seconds += Seconds(start);
    start = std::chrono::steady_clock::now();
    PlainPaint(canvas, area);
    plain += Seconds(start);
    ++rounds;
  }
  state.counters["ratio"] = seconds / plain;
  state.counters["paints"] = static_cast<double>(clock->Paints) / static_cast<double>(rounds);
}
BENCHMARK(BM_ClockSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
