// A form of 100 check boxes and 10 radio groups of 6 items, repainted in full on the virtual
// screen, beside the same form built of plain panels of the same sizes that fill their colour
// and write their caption ("ratio" = check form time / plain form time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/bench_timing.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_radio_group.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/strings.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/form.h"
#include "platform/ui/window_painter.h"
#include "platform/ui/window_system.h"

namespace {

constexpr int kBoxes = 100;
constexpr int kGroups = 10;
constexpr int kItems = 6;

using zkt::bench::Seconds;

// A window that fills its colour and writes its caption.
class TPlainPanel : public vcl::TCustomControl {
 public:
  explicit TPlainPanel(vcl::TComponent* owner) : vcl::TCustomControl(owner) {}

 protected:
  void Paint() override {
    vcl::TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(vcl::clBtnFace);
    canvas.FillRect(ClientRect());
    canvas.TextOut(18, 2, Caption());
  }
};

vcl::TRect BoxBounds(int i) {
  return vcl::Bounds(8 + 120 * (i % 10), 8 + 20 * (i / 10), 116, 17);
}
vcl::TRect GroupBounds(int g) {
  return vcl::Bounds(8 + 240 * (g % 5), 220 + 170 * (g / 5), 232, 160);
}

// The form of check controls, or (plain) the same places filled by plain panels; a plain
// group is a panel with six panels for its items.
struct Scene {
  vcl::THeadlessSession session{{1280, 1024}};
  zkt::TZKTApplicationScope application;
  vcl::TForm* form = nullptr;

  explicit Scene(bool plain) {
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, 1220, 580);
    for (int i = 0; i < kBoxes; ++i) {
      const vcl::String caption = u"Option " + vcl::IntToStr(i + 1);
      vcl::TWinControl* box = plain ? static_cast<vcl::TWinControl*>(new TPlainPanel(form))
                                    : new zkt::TZKTCheckBox(form);
      box->SetParent(form);
      box->SetBoundsRect(BoxBounds(i));
      box->SetCaption(caption);
      if (!plain) static_cast<zkt::TZKTCheckBox*>(box)->SetChecked(i % 3 == 0);
    }
    for (int g = 0; g < kGroups; ++g) {
      const vcl::String caption = u"Group " + vcl::IntToStr(g + 1);
      if (plain) {
        auto* group = new TPlainPanel(form);
        group->SetParent(form);
        group->SetBoundsRect(GroupBounds(g));
        group->SetCaption(caption);
        for (int k = 0; k < kItems; ++k) {
          auto* item = new TPlainPanel(form);
          item->SetParent(group);
          item->SetBounds(8, 18 + 22 * k, 214, 22);
          item->SetCaption(u"Choice " + vcl::IntToStr(k + 1));
        }
        continue;
      }
      auto* group = new zkt::TZKTRadioGroup(form);
      group->SetParent(form);
      group->SetBoundsRect(GroupBounds(g));
      group->SetCaption(caption);
      for (int k = 0; k < kItems; ++k) group->Items()->Add(u"Choice " + vcl::IntToStr(k + 1));
      group->SetItemIndex(g % kItems);
    }
    form->Show();
    vcl::Application->ProcessMessages();
  }

  double SecondsPerRepaint(int rounds) { return zkt::bench::SecondsPerFullRepaint(*form, rounds); }
};

void BM_CheckFormRepaint(benchmark::State& state) {
  double plain = 0;
  {
    Scene scene(true);
    plain = scene.SecondsPerRepaint(10);
  }
  Scene scene(false);
  double total = 0;
  for (auto _ : state) total += scene.SecondsPerRepaint(1);
  state.counters["ratio"] = total / static_cast<double>(state.iterations()) / plain;
}
BENCHMARK(BM_CheckFormRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
