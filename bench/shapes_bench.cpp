// Shapes: drawing a 5 x 5 grid of shadowed, bevelled stars, beside plain Polygon fills of the
// same points; and a hover in and out of an ellipse shape button, beside plain Ellipse fills of
// its face ("ratio" = shape time / plain fill time, both in the same run).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_repeated_shape.h"
#include "controls/zkt_shape.h"
#include "controls/zkt_shape_button.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace {

using zkt::bench::Seconds;

// Each timed half repeats its work this many times per iteration, and both halves use the same
// count, so "ratio" compares equal amounts of drawing.
constexpr int kRounds = 20;

void BM_StarGridRepaint(benchmark::State& state) {
  // 5 x 5 cells of 40 x 40 with a 4-pixel solid shadow and an inset bevel of 3.
  const zkt::TZKTShapePoints points = zkt::CalcShapePoints(zkt::stStar, 40, 40, 4, 3, false, 33);
  // The look is built once outside the loop; only DrawShape and the plain fills below are timed.
  zkt::TZKTShapeLook look;
  look.FaceColor = vcl::clYellow;
  look.ShadowStyle = zkt::hssSolid;
  look.ShadowColor = vcl::clGray;
  look.BevelWidth = 3;
  look.BevelStyle = zkt::sbInset;
  vcl::TBitmap target(220, 220);
  vcl::TCanvas& canvas = *target.Canvas();
  double shapes = 0, plain = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    // Cell i goes to column i % 5 and row i / 5 at a pitch of 44, four more than the 40-pixel
    // cell; for example, i = 7 lands at (88, 44), and the last cell starts at 176 inside the
    // 220-pixel bitmap.
    for (int r = 0; r < kRounds; ++r)
      for (int i = 0; i < 25; ++i) zkt::DrawShape(canvas, points, look, {i % 5 * 44, i / 5 * 44});
    shapes += Seconds(start);
    start = std::chrono::steady_clock::now();
    // With the pen cleared, Polygon only fills with the brush, so the plain half has no outline to
    // draw.
    canvas.Pen()->SetStyle(vcl::psClear);
    canvas.Brush()->SetColor(vcl::clYellow);
    for (int r = 0; r < kRounds; ++r)
      for (int i = 0; i < 25; ++i) {
        // The outer points are copied and shifted by the same cell offset as DrawShape gets, so
        // both halves cover the same 25 positions.
        std::vector<vcl::TPoint> pts = points.Outer;
        for (vcl::TPoint& p : pts) p = {p.X + i % 5 * 44, p.Y + i / 5 * 44};
        canvas.Polygon(pts);
      }
    plain += Seconds(start);
  }
  // Both totals add up over every iteration, so the ratio is the whole shape time over the whole
  // plain time.
  state.counters["ratio"] = shapes / plain;
}
BENCHMARK(BM_StarGridRepaint)->Unit(benchmark::kMillisecond);

void BM_EllipseButtonHover(benchmark::State& state) {
  vcl::THeadlessSession session{{800, 600}};
  zkt::TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetBounds(0, 0, 300, 200);
  form->Show();
  auto* button = new zkt::TZKTShapeButton(form);
  button->SetParent(form);
  button->SetBounds(20, 20, 80, 60);
  button->Shape()->SetShape(zkt::stEllipse);
  button->Colors()->SetMouseOver(vcl::clAqua);
  // Messages are handled once before the loop, so the form's first show is not counted in the
  // first timed round.
  vcl::Application->ProcessMessages();
  vcl::THeadlessInput& input = session.Input();
  // The point (30, 25) lies inside the 80 x 60 button's face; (250, 150) on the form is beyond the
  // button's bounds of 20 to 100 by 20 to 80.
  const vcl::TPoint inside = button->ClientToScreen({30, 25});
  const vcl::TPoint outside = form->ClientToScreen({250, 150});
  vcl::TBitmap target(80, 60);
  vcl::TCanvas& canvas = *target.Canvas();
  double hover = 0, plain = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    // Each round is one hover in and one hover out, and messages are processed after each move.
    for (int r = 0; r < kRounds; ++r) {
      input.MouseMove(inside.X, inside.Y);
      vcl::Application->ProcessMessages();
      input.MouseMove(outside.X, outside.Y);
      vcl::Application->ProcessMessages();
    }
    hover += Seconds(start);
    start = std::chrono::steady_clock::now();
    // Each round fills the ellipse twice, once in the hover colour and once in clBtnFace, matching
    // the two state changes of a hover round.
    for (int r = 0; r < kRounds; ++r)
      for (const vcl::TColor c : {vcl::clAqua, vcl::clBtnFace}) {
        canvas.Brush()->SetColor(c);
        canvas.Ellipse(0, 0, 74, 54);
      }
    plain += Seconds(start);
  }
  state.counters["ratio"] = hover / plain;
  delete form;
}
BENCHMARK(BM_EllipseButtonHover)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
