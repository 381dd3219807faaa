// Scrolling a virtual list box of 100,000 lines a page at a time, by the scroll bar and by the
// Page Down key, each as a ratio to repainting a plain panel of the same size, the two taken in
// turns
// ("ratio" = one page scrolled and painted / one panel repaint). A list of 1,000 lines runs
// beside it: work that grows with the line count shows as a gap between the two.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_ext_list_box.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/ui/form.h"
#include "platform/ui/window_scroll_bars.h"

namespace {

using vcl::String;
using zkt::bench::Seconds;

constexpr int kWidth = 300, kHeight = 400;

// A shown form with a virtual list box and a plain panel of its size side by side.
struct Scene {
  vcl::THeadlessSession session{{1024, 768}};
  zkt::TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  zkt::TZKTExtListBox* list = nullptr;
  zkt::TZKTSimplePanel* panel = nullptr;
  explicit Scene(int lines) {
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, 2 * kWidth + 20, kHeight + 20);
    form->Show();
    list = new zkt::TZKTExtListBox(form);
    list->SetParent(form);
    list->SetBounds(0, 0, kWidth, kHeight);
    list->SetStyle(vcl::lbVirtual);
    list->OnData = [](vcl::TWinControl*, int index, String& text) {
      text = u"Invoice " + vcl::IntToStr(index + 1) + u"  " + vcl::IntToStr(index % 977) + u".00";
    };
    list->SetCount(lines);
    panel = new zkt::TZKTSimplePanel(form);
    panel->SetParent(form);
    panel->SetBounds(kWidth + 10, 0, kWidth, kHeight);
    vcl::Application->ProcessMessages();
  }
  // Seconds for one repaint of the panel.
  double PanelRepaint() {
    const auto start = std::chrono::steady_clock::now();
    panel->Invalidate();
    vcl::Application->ProcessMessages();
    return Seconds(start);
  }
};

void BM_VirtualPageByScrollBar(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  Scene scene(lines);
  double total = 0, plain = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool atEnd = scene.list->TopIndex() + 100 >= lines;
    scene.list->Perform(vcl::WM_VSCROLL, atEnd ? vcl::SB_TOP : vcl::SB_PAGEDOWN, 0);
    vcl::Application->ProcessMessages();
    total += Seconds(start);
    plain += scene.PanelRepaint();
  }
  state.counters["ratio"] = total / plain;
}
BENCHMARK(BM_VirtualPageByScrollBar)->Arg(100000)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_VirtualPageByKey(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  Scene scene(lines);
  scene.list->SetItemIndex(0);
  double total = 0, plain = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool atEnd = scene.list->ItemIndex() + 100 >= lines;
    scene.list->Perform(vcl::WM_KEYDOWN, atEnd ? vcl::VK_HOME : vcl::VK_NEXT, 0);
    vcl::Application->ProcessMessages();
    total += Seconds(start);
    plain += scene.PanelRepaint();
  }
  state.counters["ratio"] = total / plain;
}
BENCHMARK(BM_VirtualPageByKey)->Arg(100000)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
