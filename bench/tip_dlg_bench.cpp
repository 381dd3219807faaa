// The tips dialog built, shown to its first frame (the first time its modal loop waits, every
// window painted) and closed, as a ratio to a plain form with the same ten pack controls shown
// and closed the same way in the same run ("ratio" = tips dialog time / plain form time).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_label.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_application.h"
#include "forms/zkt_back.h"
#include "forms/zkt_form_styler.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/class_registry.h"
#include "platform/base/strings.h"
#include "shell/zkt_tip_dlg.h"

namespace {

// What the dialog holds: five buttons, the check box, the panel, its two labels and its picture.
void AddPackControls(vcl::TForm& form) {
  for (int i = 0; i < 5; ++i) {
    auto* button = new zkt::TZKTButton(&form);
    button->SetParent(&form);
    button->SetBounds(337, 9 + 33 * i, 80, 24);
    button->SetCaption(u"Button");
  }
  auto* check = new zkt::TZKTCheckBox(&form);
  check->SetParent(&form);
  check->SetBounds(5, 202, 300, 18);
  check->SetCaption(u"Show tips at every start");
  auto* panel = new zkt::TZKTSimplePanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(5, 8, 325, 187);
  for (int i = 0; i < 2; ++i) {
    auto* label = new zkt::TZKTLabel(&form);
    label->SetParent(panel);
    label->SetBounds(38, 22 + 27 * i, 257, 20);
    label->SetCaption(u"A line of text on the panel");
  }
  auto* picture = new zkt::TZKTLImage(&form);
  picture->SetParent(panel);
  picture->SetBounds(5, 7, 30, 40);
}

// Closes the form showing modally the first time the loop waits, and adds the time since start.
void CloseOnFirstFrame(vcl::THeadlessSession& session, vcl::TCustomForm*& form, double& total,
                       std::chrono::steady_clock::time_point start) {
  session.Backend().OnWait = [&form, &total, start](int) {
    if (form == nullptr) return;
    total += zkt::bench::Seconds(start);
    form->Close();
    form = nullptr;
  };
}

void BM_TipDialogToFirstFrame(benchmark::State& state) {
  vcl::THeadlessSession session;
  zkt::TZKTApplicationScope application;
  vcl::RegisterClasses(
      {&zkt::TZKTBack::StaticClassInfo(), &zkt::TZKTFormStyler::StaticClassInfo()});
  vcl::TForm* main = nullptr;
  vcl::Application->CreateForm(main);
  main->Show();
  zkt::TZKTTipDlg tips(nullptr);
  for (int i = 0; i < 9; ++i)
    tips.Tips()->Add(u"A tip of a length a tip has, number " + vcl::IntToStr(i));
  double ours = 0, plain = 0;
  for (auto _ : state) {
    vcl::TCustomForm* showing = nullptr;
    tips.OnCustomize = [&](vcl::TObject* form) { showing = dynamic_cast<vcl::TCustomForm*>(form); };
    CloseOnFirstFrame(session, showing, ours, std::chrono::steady_clock::now());
    tips.Execute();

    const auto start = std::chrono::steady_clock::now();
    {
      vcl::TForm form(nullptr);
      form.SetBorderStyle(vcl::bsDialog);
      form.SetClientWidth(424);
      form.SetClientHeight(226);
      AddPackControls(form);
      vcl::TCustomForm* shown = &form;
      CloseOnFirstFrame(session, shown, plain, start);
      form.ShowModal();
    }
    session.Backend().OnWait = nullptr;
  }
  state.counters["ratio"] = ours / plain;
}
BENCHMARK(BM_TipDialogToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
