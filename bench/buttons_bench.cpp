// Speed buttons on the virtual screen: the mouse entering and leaving a 75 x 46 button with a
// three-state glyph and a caption, repaint included, and the full repaint of a row of nine
// such buttons. Each is reported beside a plain FillRect plus TextOut of the same area in the
// same run ("ratio" = button time / FillRect-and-TextOut time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/bench_timing.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/form.h"

namespace {

constexpr int kWidth = 75;
constexpr int kHeight = 46;
constexpr int kRow = 9;

using zkt::bench::Seconds;

// The time of a FillRect and a caption's TextOut on a button-sized area, count times.
double SecondsPerPlainPaint(int count) {
  constexpr int kRounds = 200;
  vcl::TBitmap bitmap(kWidth, kHeight);
  vcl::TCanvas& canvas = *bitmap.Canvas();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i)
    for (int k = 0; k < count; ++k) {
      canvas.Brush()->SetColor(i % 2 ? vcl::clBtnFace : vcl::clWhite);
      canvas.FillRect({0, 0, kWidth, kHeight});
      canvas.TextOut(20, 28, u"Welcome");
    }
  return Seconds(start) / kRounds;
}

// A shown form with a row of speed buttons like the control center's top row.
struct RowScene {
  vcl::THeadlessSession session{{1024, 768}};
  zkt::TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  std::vector<zkt::TZKTSpeedButton*> buttons;

  RowScene() {
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, kRow * kWidth + 20, kHeight + 40);
    vcl::TBitmap strip(3 * 24, 24);
    strip.Canvas()->Brush()->SetColor(vcl::clTeal);
    strip.Canvas()->FillRect({0, 0, 72, 24});
    strip.Canvas()->Brush()->SetColor(vcl::clYellow);
    for (int cell = 0; cell < 3; ++cell)
      strip.Canvas()->FillRect({cell * 24 + 4, 4, cell * 24 + 20, 20});
    for (int i = 0; i < kRow; ++i) {
      auto* b = new zkt::TZKTSpeedButton(form);
      b->SetParent(form);
      b->SetBounds(i * kWidth, 0, kWidth, kHeight);
      b->SetCaption(u"Welcome");
      b->SetButtonStyle(zkt::ubsFlat);
      b->SetGroupIndex(1);
      b->SetGlyphBitmap(&strip);
      b->SetNumGlyphs(3);
      b->ButtonLayout()->SetAlignText2Glyph(zkt::taBottom);
      b->ButtonLayout()->SetAlignment(zkt::agCenter);
      buttons.push_back(b);
    }
    form->Show();
    vcl::Application->ProcessMessages();
  }
};

void BM_SpeedButtonHoverEnterLeave(benchmark::State& state) {
  RowScene scene;
  const vcl::TPoint inside = scene.buttons[0]->ClientToScreen({kWidth / 2, kHeight / 2});
  const vcl::TPoint outside = scene.form->ClientToScreen({10, kHeight + 20});
  const double plain = SecondsPerPlainPaint(2);
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.session.Input().MouseMove(inside.X, inside.Y);
    vcl::Application->ProcessMessages();
    scene.session.Input().MouseMove(outside.X, outside.Y);
    vcl::Application->ProcessMessages();
    total += Seconds(start);
  }
  state.counters["ratio"] = total / static_cast<double>(state.iterations()) / plain;
}
BENCHMARK(BM_SpeedButtonHoverEnterLeave)->Unit(benchmark::kMicrosecond);

void BM_NineButtonRowRepaint(benchmark::State& state) {
  RowScene scene;
  scene.buttons[1]->SetPressed(true);
  const double plain = SecondsPerPlainPaint(kRow);
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (zkt::TZKTSpeedButton* b : scene.buttons) b->Invalidate();
    vcl::Application->ProcessMessages();
    total += Seconds(start);
  }
  state.counters["ratio"] = total / static_cast<double>(state.iterations()) / plain;
}
BENCHMARK(BM_NineButtonRowRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
