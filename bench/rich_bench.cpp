// Rendering a 20 KB rich text document 600 pixels wide (goal: under 30 ms), and one scroll step
// of a rich text scroll box showing it: the bar moves and the box repaints from its picture.
// Reading, laying out and drawing a 200 KB document of tables with a picture, beside the same
// text as plain paragraphs in the same run ("ratio" = tables time / paragraphs time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <string>

#include "controls/zkt_rich_edit.h"
#include "controls/zkt_rich_scroll_box.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/richtext/rich_painter.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/tests/rtf_documents.h"
#include "platform/ui/form.h"

namespace {

using namespace zkt;

// About 20 KB of rich text: paragraphs with bold, italic, coloured text and an address each.
std::string Document() {
  std::string rtf =
      R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red200\green0\blue0;})";
  for (int i = 0; rtf.size() < 20000; ++i) {
    rtf += R"(\pard\fs20 Paragraph )" + std::to_string(i) +
           R"( has {\b bold words}, {\i italics}, {\cf1 red text}, {\f1 fixed pitch} and a link)"
           R"( to www.example.org/page)" +
           std::to_string(i) + R"( that the label finds by itself.\tab Tabbed.\par)";
  }
  return rtf + "}";
}

void BM_RenderDocument(benchmark::State& state) {
  vcl::THeadlessSession session({1280, 1024});
  TZKTRichEdit edit(nullptr);
  edit.Font()->SetName(u"Arial");
  edit.Lines()->LoadFromText(vcl::Utf8ToString(Document()));
  vcl::TBitmap picture;
  for (auto _ : state) {
    int last = 0;
    edit.Render(picture, 600, 400, 3000, 3000, 17, 17, last, stSystem);
    benchmark::DoNotOptimize(picture.Height());
  }
}
BENCHMARK(BM_RenderDocument)->Unit(benchmark::kMillisecond);

void BM_ScrollStep(benchmark::State& state) {
  vcl::THeadlessSession session({1280, 1024});
  TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetBoundsRect(vcl::Bounds(0, 0, 640, 480));
  form->Show();
  auto* box = new TZKTRichScrollBox(form);
  box->Font()->SetName(u"Arial");
  box->SetParent(form);
  box->SetBoundsRect(vcl::Bounds(10, 10, 600, 400));
  box->Lines()->SetText(vcl::Utf8ToString(Document()));
  vcl::Application->ProcessMessages();
  int position = 0;
  for (auto _ : state) {
    position = (position + 20) % box->VScrollBar()->Max();
    box->ScrollTo(0, position);
    vcl::Application->ProcessMessages();
  }
}
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond);

// Rows of three bordered cells, one of them wrapping, after a picture (the documents' PNG);
// or, with tables false, the same words as paragraphs and no picture.
std::string TablesDocument(bool tables, int rows) {
  std::string rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\fs20 )";
  if (tables) {
    const std::string_view pictures = vcl::rich::testing::kSampleDocuments[6].Rtf;
    const size_t from = pictures.find("{\\*\\shppict");
    rtf += std::string(pictures.substr(from, pictures.find("{\\nonshppict") - from)) + "\\par ";
  }
  const std::string row =
      R"(\trowd\trgaph108\clbrdrt\brdrs\clbrdrl\brdrs\clbrdrb\brdrs\clbrdrr\brdrs)"
      R"(\cellx1800\clbrdrt\brdrs\clbrdrb\brdrs\cellx6000\clbrdrr\brdrs\cellx8000 )";
  for (int i = 0; i < rows; ++i) {
    const std::string cells[] = {
        "Item " + std::to_string(i),
        "A description long enough to wrap inside its cell over two or three lines of text",
        std::to_string(i * 7) + " units"};
    if (tables) {
      rtf += row + R"(\pard\intbl )" + cells[0] + R"(\cell )" + cells[1] + R"(\cell )" + cells[2] +
             R"(\cell\row)" + "\n";
    } else {
      rtf +=
          R"(\pard )" + cells[0] + R"(\par )" + cells[1] + R"(\par )" + cells[2] + R"(\par)" + "\n";
    }
  }
  return rtf + "}";
}

// Rows enough for a 200 KB document of tables.
constexpr int kTableRows = 740;

double SecondsToRender(const std::string& rtf, vcl::TCanvas& canvas) {
  const auto start = std::chrono::steady_clock::now();
  vcl::rich::TRichDocument doc(vcl::rich::TFontEntry{u"Arial", 0});
  vcl::rich::ReadRichText(std::span(reinterpret_cast<const uint8_t*>(rtf.data()), rtf.size()),
                          vcl::rich::TCharFormat{}, doc);
  vcl::rich::TRichFonts fonts(doc);
  const auto layout = vcl::rich::LayoutDocument(doc, fonts, 0, 600, INT_MAX);
  vcl::rich::PaintLayout(canvas, doc, fonts, layout, vcl::Rect(0, 0, 600, 3000),
                         vcl::rich::TPaintColors{});
  benchmark::DoNotOptimize(layout.Height);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RenderTablesAndPicture(benchmark::State& state) {
  vcl::THeadlessSession session({1280, 1024});
  const std::string tables = TablesDocument(true, kTableRows);
  const std::string paragraphs = TablesDocument(false, kTableRows);
  vcl::TBitmap page;
  page.SetSize(600, 3000);
  vcl::TCanvas canvas(page);
  double with = 0, without = 0;
  for (auto _ : state) {
    with += SecondsToRender(tables, canvas);
    without += SecondsToRender(paragraphs, canvas);
  }
  state.counters["ratio"] = with / without;
  state.counters["tables_ms"] = with * 1000 / static_cast<double>(state.iterations());
  state.counters["tables_kb"] = static_cast<double>(tables.size()) / 1024;
}
BENCHMARK(BM_RenderTablesAndPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
