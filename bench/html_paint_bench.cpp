// Painting a 200 KB HTML document into a 600 x 400 rectangle, at its top and at its end (by
// the source point), each as a ratio to the platform's DrawText painting the plain text of the
// same visible lines ("ratio" = DrawTextEx time / DrawText time). Painting walks the lines
// above the visible ones without drawing, so the end costs little more than the top.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "controls/zkt_html_render.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace {

using vcl::String;

constexpr int kWidth = 600;
constexpr int kHeight = 400;

String Document(size_t size) {
  String text;
  while (text.size() < size) {
    text +=
        u"<p>Some <b>bold</b> and <i>italic</i> text with a <a href=\"x\">link</a>, "
        u"&amp; an entity and a rather long sentence that has to wrap.</p>"
        u"<ul><li>first entry<li>second <font color=red>entry</font></ul>";
  }
  return text;
}

// The plain text of the lines whose tops lie in [top, top + height], one line each.
String VisibleText(const zkt::TZKTHTMLData& data, int top, int height) {
  String text;
  int lineTop = 0;
  int lineHeight = 0;
  bool first = true;
  bool visible = false;
  for (int i = 0; i < data.ItemCount(); ++i) {
    const zkt::TZKTHTMLItem& item = *data.Item(i);
    if (zkt::IsHTMLLineStart(item.FItemType)) {
      if (!first) lineTop += lineHeight;
      first = false;
      lineHeight = item.FHeight;
      visible = lineTop >= top && lineTop <= top + height;
      if (visible && !text.empty()) text += u"\r\n";
    } else if (visible && (item.FItemType == zkt::hitChar || item.FItemType == zkt::hitVar)) {
      text += item.FText;
    }
  }
  return text;
}

double SecondsPerCall(const std::function<void()>& work, int rounds) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

void PaintAt(benchmark::State& state, bool atEnd) {
  zkt::TZKTHTMLRender render;
  render.PrepareText(Document(200 * 1024), kWidth, true);
  const zkt::TZKTHTMLData& data = *render.Data();
  const int top = atEnd ? data.TextSize().cy - kHeight : 0;
  vcl::TBitmap bitmap(kWidth, kHeight);
  vcl::TCanvas& canvas = *bitmap.Canvas();
  canvas.Brush()->SetColor(vcl::clWhite);
  const vcl::TRect r{0, 0, kWidth, kHeight};

  const String plain = VisibleText(data, top, kHeight);
  canvas.Font()->SetName(data.DefaultFont());
  canvas.Font()->SetHeight(data.DefaultHeight());
  const double drawText = SecondsPerCall(
      [&] {
        vcl::TRect area = r;
        canvas.DrawText(plain, area, vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
      },
      20);
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    render.DrawText(canvas, {0, top}, r, vcl::clNone);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ratio"] = total / static_cast<double>(state.iterations()) / drawText;
  state.counters["lines"] = data.LineCount();
}

void BM_PaintDocumentTop(benchmark::State& state) {
  PaintAt(state, false);
}
BENCHMARK(BM_PaintDocumentTop)->Unit(benchmark::kMillisecond);

void BM_PaintDocumentEnd(benchmark::State& state) {
  PaintAt(state, true);
}
BENCHMARK(BM_PaintDocumentEnd)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
