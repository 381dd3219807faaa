// Title bars and outlines: the frame repaint of a form with three caption buttons and a form
// styler painting its gradient, beside the frame repaint of a plain form of the same size; and
// SetBitmapShape of an 800 x 600 picture on a form, beside RegionFromBitmap of the same
// picture ("ratio" = component time / plain time, both in the same run).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "core/zkt_application.h"
#include "forms/zkt_caption_buttons.h"
#include "forms/zkt_form_shape.h"
#include "forms/zkt_form_styler.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_region.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/window_system.h"

namespace {

using zkt::bench::Seconds;

constexpr int kRounds = 20;

vcl::TForm* MakeForm(int left, const char16_t* caption) {
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetCaption(caption);
  form->SetBounds(left, 20, 400, 300);
  form->Show();
  return form;
}

// The time of kRounds repaints of the form's frame alone.
double FrameRepaints(vcl::TForm& form) {
  vcl::TWindowSystem& windows = vcl::TWindowSystem::Current();
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < kRounds; ++r) {
    windows.Find(form.Handle())->SetFrameNeeded(true);
    vcl::Application->ProcessMessages();
  }
  return Seconds(start);
}

void BM_StyledFrameRepaint(benchmark::State& state) {
  vcl::THeadlessSession session{{1024, 768}};
  zkt::TZKTApplicationScope application;
  vcl::TForm* plain = MakeForm(10, u"Plain title bar");
  vcl::TForm* styled = MakeForm(420, u"Styled title bar");
  auto* buttons = new zkt::TZKTCaptionButtons(styled);
  for (const char16_t* caption : {u"Tip", u"Pin", u"Set"}) {
    zkt::TZKTCaptionButton* b = buttons->Buttons()->Add();
    b->SetCaption(caption);
    b->SetWidth(34);
  }
  buttons->Buttons()->Items(1)->SetFlat(true);
  buttons->HookWindow();
  auto* styler = new zkt::TZKTFormStyler(styled);
  // Painting on every display, active or not.
  styler->SetOptions(
      {zkt::fsAdjustRect, zkt::fsUseDefaultFont, zkt::fsUseFormCaption, zkt::fsInactiveGradient});
  styler->HookWindow();
  vcl::Application->ProcessMessages();
  double components = 0, bare = 0;
  for (auto _ : state) {
    components += FrameRepaints(*styled);
    bare += FrameRepaints(*plain);
  }
  state.counters["ratio"] = components / bare;
  delete styled;
  delete plain;
}
BENCHMARK(BM_StyledFrameRepaint)->Unit(benchmark::kMillisecond);

void BM_BitmapShape800x600(benchmark::State& state) {
  vcl::THeadlessSession session{{1024, 768}};
  zkt::TZKTApplicationScope application;
  vcl::TForm* form = MakeForm(0, u"Shaped");
  form->SetBorderStyle(vcl::bsNone);
  form->SetBounds(0, 0, 800, 600);
  auto* shape = new zkt::TZKTFormShape(form);
  shape->HookWindow();
  vcl::Application->ProcessMessages();
  // A key-coloured disc with a ring of the key colour inside it and a bar across.
  vcl::TBitmap picture(800, 600);
  vcl::TCanvas& canvas = *picture.Canvas();
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(vcl::Rect(0, 0, 800, 600));
  canvas.Pen()->SetStyle(vcl::psClear);
  canvas.Brush()->SetColor(vcl::clLime);
  canvas.Ellipse(20, 10, 780, 590);
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.Ellipse(200, 150, 600, 450);
  canvas.Brush()->SetColor(vcl::clLime);
  canvas.FillRect(vcl::Rect(0, 280, 800, 320));
  picture.SetPixelFormat(vcl::pf24bit);
  double shaped = 0, plain = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) shape->SetBitmapShape(picture, vcl::clLime);
    shaped += Seconds(start);
    start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r)
      benchmark::DoNotOptimize(vcl::RegionFromBitmap(picture, vcl::clLime));
    plain += Seconds(start);
  }
  state.counters["ratio"] = shaped / plain;
  delete form;
}
BENCHMARK(BM_BitmapShape800x600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
