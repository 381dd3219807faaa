// Rendering a 20 KB rich text document 600 pixels wide (goal: under 30 ms), and one scroll step
// of a rich text scroll box showing it: the bar moves and the box repaints from its picture.
#include <benchmark/benchmark.h>

#include <string>

#include "controls/zkt_rich_edit.h"
#include "controls/zkt_rich_scroll_box.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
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

}  // namespace

BENCHMARK_MAIN();
