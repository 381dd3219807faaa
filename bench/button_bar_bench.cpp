// The button bar on the virtual screen: a full repaint of a 153 x 600 bar whose open section
// shows 30 items with 28-pixel pictures, and one soft section change, each reported beside a
// repaint of a fill panel of the same size in the same run ("ratio" = bar time / panel time).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_panel_fill.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/form.h"

namespace {

constexpr int kWidth = 153;
constexpr int kHeight = 600;
constexpr int kItems = 30;

using zkt::bench::Seconds;

// A shown form with a fill panel and a bar of ten sections, section 0 showing 30 items.
struct BarScene {
  vcl::THeadlessSession session{{1280, 1024}};
  zkt::TZKTApplicationScope application;
  vcl::TCustomImageList icons;
  vcl::TForm* form = nullptr;
  zkt::TZKTPanelFill* panel = nullptr;
  zkt::TZKTButtonBar* bar = nullptr;

  BarScene() {
    icons.SetSize(28, 28);
    for (int i = 0; i < 4; ++i) {
      vcl::TBitmap picture(28, 28);
      picture.Canvas()->Brush()->SetColor(vcl::RGB(40 * i, 120, 200 - 40 * i));
      picture.Canvas()->Ellipse({2, 2, 26, 26});
      icons.Add(&picture, nullptr);
    }
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, 2 * kWidth + 30, kHeight + 20);
    panel = new zkt::TZKTPanelFill(form);
    panel->SetParent(form);
    panel->SetBounds(kWidth + 20, 0, kWidth, kHeight);
    bar = new zkt::TZKTButtonBar(form);
    bar->SetParent(form);
    bar->SetBounds(0, 0, kWidth, kHeight);
    bar->SetLargeImageList(&icons);
    bar->SetLargeItemHeight(-1);
    bar->SetFixedSectionLeftBorder(5);
    bar->SetFixedSectionRightBorder(5);
    bar->SetSectionBtnSize(17);
    for (int s = 0; s < 10; ++s) {
      bar->AddNamedSection(u"Section " + vcl::IntToStr(s));
      for (int i = 0; i < (s == 0 ? kItems : 5); ++i) {
        bar->AddNamedItemToSection(s, u"TZKTComponent" + vcl::IntToStr(i));
        bar->Sections()->Items(s)->Items()->Items(i)->SetImageIndex(i % 4);
      }
    }
    form->Show();
    vcl::Application->ProcessMessages();
  }
  ~BarScene() { bar->SetLargeImageList(nullptr); }

  template <typename Control>
  static double Repaint(Control& control) {
    const auto start = std::chrono::steady_clock::now();
    control.Invalidate();
    control.Update();
    return Seconds(start);
  }
};

void BM_ButtonBarFullRepaint(benchmark::State& state) {
  BarScene scene;
  double bar = 0, panel = 0;
  for (auto _ : state) {
    bar += BarScene::Repaint(*scene.bar);
    panel += BarScene::Repaint(*scene.panel);
  }
  state.counters["ratio"] = bar / panel;
}
BENCHMARK(BM_ButtonBarFullRepaint)->Unit(benchmark::kMillisecond);

void BM_ButtonBarSoftSectionChange(benchmark::State& state) {
  BarScene scene;
  double change = 0, panel = 0;
  int step = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.bar->SetOpen(step++ % 2 == 0 ? 9 : 0);
    change += Seconds(start);
    panel += BarScene::Repaint(*scene.panel);
  }
  state.counters["ratio"] = change / panel;
}
BENCHMARK(BM_ButtonBarSoftSectionChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
