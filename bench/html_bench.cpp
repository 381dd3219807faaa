// Parsing and laying out HTML. A 200 KB document is parsed with wrapping beside the platform's
// DrawText measuring the same plain text with word break ("ratio" = parse time / DrawText
// time). Hostile shapes are parsed at 10 KB and at 100 KB ("growth" = time at 100 KB / time at
// 10 KB): linear work gives about 10, work that grows with the square about 100.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "controls/zkt_html_render.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace {

using vcl::String;

// Both PrepareText's maximum width and the DrawText rectangle's right edge use this value, so the
// parse and the baseline wrap the text to the same width.
constexpr int kWrapWidth = 600;

// Appends whole copies of piece until the length reaches size, so the result can overshoot by up
// to piece.size() - 1; for example piece "a&b" with size 10 gives 3, 6, 9, 12 characters and stops
// at 12. The piece must not be empty, since the loop ends only on length.
String Repeat(const String& piece, size_t size) {
  String text;
  while (text.size() < size) text += piece;
  return text;
}

// One block of markup is repeated: paragraphs, inline tags, a quoted link, an entity, and list
// items left unclosed before the next item or the list's end.
String Document(size_t size) {
  return Repeat(
      u"<p>Some <b>bold</b> and <i>italic</i> text with a <a href=\"x\">link</a>, "
      u"&amp; an entity and a rather long sentence that has to wrap.</p>"
      u"<ul><li>first entry<li>second <font color=red>entry</font></ul>",
      size);
}

// Returns the mean wall-clock seconds of one call over rounds calls. It runs outside the benchmark
// loop, so it gives a fixed baseline that the library does not count.
double SecondsPerCall(const std::function<void()>& work, int rounds) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

void BM_ParseDocument(benchmark::State& state) {
  zkt::TZKTHTMLRender render;
  const String text = Document(200 * 1024);
  // This first PrepareText runs before AsText and Data() are read, so the plain text and the
  // default font below come from this document.
  render.PrepareText(text, kWrapWidth, true);
  const String plain = render.AsText();
  // One pixel is enough because DT_CALCRECT below asks DrawText to measure rather than paint.
  vcl::TBitmap bitmap(1, 1);
  vcl::TCanvas& canvas = *bitmap.Canvas();
  canvas.Font()->SetName(render.Data()->DefaultFont());
  canvas.Font()->SetHeight(render.Data()->DefaultHeight());
  const double drawText = SecondsPerCall(
      [&] {
        // The rectangle is rebuilt on each call, so every measurement starts from the same
        // 600-wide box with zero height.
        vcl::TRect r{0, 0, kWrapWidth, 0};
        canvas.DrawText(plain, r, vcl::DT_WORDBREAK | vcl::DT_CALCRECT | vcl::DT_NOPREFIX);
      },
      3);
  double total = 0;
  for (auto _ : state) {
    // Only PrepareText is timed, with the same clock as the baseline, so the ratio compares like
    // with like.
    const auto start = std::chrono::steady_clock::now();
    render.PrepareText(text, kWrapWidth, true);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // Mean seconds per PrepareText divided by DrawText's mean: 12 ms against 4 ms gives 3.
  state.counters["ratio"] = total / static_cast<double>(state.iterations()) / drawText;
  state.counters["items"] = render.Data()->ItemCount();
}
BENCHMARK(BM_ParseDocument)->Unit(benchmark::kMillisecond);

// Name labels the run, Make builds text of about the requested size, and MaxWidth is the wrap
// width handed to PrepareText.
struct Shape {
  const char* Name;
  std::function<String(size_t)> Make;
  int MaxWidth;
};

// Works like Repeat, but the piece builder gets a running index from 0, so pieces can differ, such
// as the radio names n0, n1, n2.
String Counted(size_t size, const std::function<String(int)>& piece) {
  String text;
  for (int i = 0; text.size() < size; ++i) text += piece(i);
  return text;
}

// Writes all opens, then all closes, so the nesting is count deep. With "<ul><li>a" (9) and
// "</ul>" (5) at size 10240, count is 731 and the text is 10234 characters, never more than size.
String Nested(size_t size, const String& open, const String& close) {
  const size_t count = size / (open.size() + close.size());
  String text;
  for (size_t i = 0; i < count; ++i) text += open;
  for (size_t i = 0; i < count; ++i) text += close;
  return text;
}

// The list is built once on first use. Its 13 entries, indexed 0 to 12, must stay in step with the
// DenseRange below.
const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {"ampersands without semicolon", [](size_t n) { return Repeat(u"a&b", n); }, kWrapWidth},
      {"empty links", [](size_t n) { return Repeat(u"<a href=x></a>", n); }, kWrapWidth},
      {"links then their ends", [](size_t n) { return Nested(n, u"<a href=a>x", u"</a>"); },
       kWrapWidth},
      {"one long word", [](size_t n) { return Repeat(u"x", n); }, 100000},
      {"one long word, narrow", [](size_t n) { return Repeat(u"x", n); }, 40},
      {"spaces", [](size_t n) { return Repeat(u" ", n) + u"a"; }, kWrapWidth},
      {"radio names",
       [](size_t n) {
         // The name carries the index, so every radio button gets a distinct group name.
         return Counted(
             n, [](int i) { return u"<input type=radio name=n" + vcl::IntToStr(i) + u">"; });
       },
       kWrapWidth},
      {"nested lists", [](size_t n) { return Nested(n, u"<ul><li>a", u"</ul>"); }, kWrapWidth},
      {"font stack", [](size_t n) { return Nested(n, u"<font color=red>a", u"</font>"); },
       kWrapWidth},
      {"blank lines before lists",
       [](size_t n) { return Repeat(u"x<br> <b> </b> <ul><li>y</ul>", n); }, kWrapWidth},
      {"tabs", [](size_t n) { return Repeat(u"a\t", n); }, kWrapWidth},
      {"long link target, then tags",
       [](size_t n) {
         // Half the size goes into one unclosed href value and half into tags after it.
         return u"<a href=\"" + Repeat(u"h", n / 2) + u"\">" + Repeat(u"<b>x</b>", n / 2);
       },
       kWrapWidth},
      {"unterminated comment", [](size_t n) { return u"<!--" + Repeat(u"x", n); }, kWrapWidth},
  };
  return shapes;
}

void BM_HostileShape(benchmark::State& state) {
  // The benchmark argument picks the shape by its place in Shapes().
  const Shape& shape = Shapes()[static_cast<size_t>(state.range(0))];
  zkt::TZKTHTMLRender render;
  const String small = shape.Make(10 * 1024);
  const String large = shape.Make(100 * 1024);
  // Ten rounds of the small text but two of the large, whose calls take about ten times longer or
  // more.
  const double smallTime =
      SecondsPerCall([&] { render.PrepareText(small, shape.MaxWidth, true); }, 10);
  const double largeTime =
      SecondsPerCall([&] { render.PrepareText(large, shape.MaxWidth, true); }, 2);
  // The library's time per iteration covers only the large text.
  for (auto _ : state) render.PrepareText(large, shape.MaxWidth, true);
  // For example, 1 ms at 10 KB and 10 ms at 100 KB give 10.
  state.counters["growth"] = largeTime / smallTime;
  state.SetLabel(shape.Name);
}
// One run per shape, arguments 0 through 12.
BENCHMARK(BM_HostileShape)->DenseRange(0, 12)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
