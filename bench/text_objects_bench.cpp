// A text panel of 2,000 styled lines (classes of a text container, links and a picture),
// scrolled down a page and repainted, beside the platform's DrawText painting the plain text
// of the page shown, in the same run ("ratio" = panel time / DrawText time). Laying the text
// out happens once, before the timing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_timing.h"
#include "controls/zkt_html_data.h"
#include "controls/zkt_text_container.h"
#include "controls/zkt_text_panel.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/form.h"

namespace {

using vcl::String;
using zkt::bench::Seconds;

constexpr int kWidth = 400;
constexpr int kHeight = 400;
constexpr int kLines = 2000;

// Each line has a bold Time span, a Place span, a link and a Note span, and ends with a break. For
// i = 30 it reads "6:15 ferry to the isle, berth 3 on time".
String StyledLines() {
  String text;
  for (int i = 0; i < kLines; ++i) {
    text += u"<span class=\"Time\">" + vcl::IntToStr(i % 24) +
            u":15</span> ferry to <span class=\"Place\">the isle</span>, berth <a href=\"b\">" +
            vcl::IntToStr(i % 9) + u"</a> <span class=\"Note\">on time</span><br>";
  }
  return text;
}

// The plain text of the lines whose tops lie in [top, top + height), a line each.
String ShownText(const zkt::TZKTTextObject& text, int top, int height) {
  const zkt::TZKTHTMLData& data = text.Data();
  String shown;
  int y = 0;
  int lineHeight = 0;
  bool visible = false;
  for (int i = 0; i < data.ItemCount(); ++i) {
    const zkt::TZKTHTMLItem& item = *data.Item(i);
    if (zkt::IsHTMLLineStart(item.FItemType)) {
      // The first line starts at y = 0, and each later line starts below the height of the line
      // before it.
      if (i > 0) y += lineHeight;
      lineHeight = item.FHeight;
      // The range is half-open, so a line whose top equals top + height belongs to the next page.
      visible = y >= top && y < top + height;
      // The separator goes only between shown lines, never before the first one.
      if (visible && !shown.empty()) shown += u"\r\n";
    } else if (visible && item.FItemType == zkt::hitChar) {
      shown += item.FText;
    }
  }
  return shown;
}

// The members are constructed in declaration order, so the headless session exists before the
// application scope and the form are created.
struct PanelScene {
  vcl::THeadlessSession session{{1280, 1024}};
  zkt::TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  zkt::TZKTTextPanel* panel = nullptr;

  PanelScene() {
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, kWidth + 20, kHeight + 20);
    auto* container = new zkt::TZKTTextContainer(form);
    zkt::TZKTTextStyles& styles = *container->Styles();
    styles.AddStyle(u"Default")->Font()->SetName(u"Segoe UI");
    zkt::TZKTTextStyle* time = styles.AddStyle(u"Time");
    time->Font()->SetName(u"Segoe UI");
    time->Font()->SetStyle({vcl::fsBold});
    styles.AddStyle(u"Place")->SetColor(vcl::clNavy);
    zkt::TZKTTextStyle* note = styles.AddStyle(u"Note");
    note->SetColor(vcl::clGreen);
    note->SetBackColor(vcl::clYellow);
    panel = new zkt::TZKTTextPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, kWidth, kHeight);
    panel->SetContainer(container);
    // The text is laid out here, before any timing, once its container and styles are in place.
    panel->SetText(StyledLines());
    form->Show();
    // The messages are processed once so that the first paint is finished before anything is
    // timed.
    vcl::Application->ProcessMessages();
  }
};

void BM_TextPanelScrollAPage(benchmark::State& state) {
  PanelScene scene;
  zkt::TZKTTextPanel& panel = *scene.panel;
  // A page is the height of the text area. ShownText(page, page) gives the lines of the second
  // page, the one visible after scrolling down one page.
  const int page = panel.TextRect().Height();
  const String plain = ShownText(panel.TextObject(), page, page);
  vcl::TBitmap bitmap(kWidth, kHeight);
  vcl::TCanvas& canvas = *bitmap.Canvas();
  canvas.Font()->Assign(panel.Font());
  canvas.Font()->SetName(u"Segoe UI");
  constexpr int kRounds = 20;
  // DrawText is timed over kRounds rounds before the benchmark loop, and the result is the time of
  // one round.
  const auto drawStart = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) {
    vcl::TRect area = panel.TextRect();
    canvas.DrawText(plain, area, vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
  }
  const double drawText = Seconds(drawStart) / kRounds;
  double total = 0;
  int step = 0;
  for (auto _ : state) {
    // The offset alternates between one page down and the top, so every iteration changes the
    // offset and repaints a full page.
    const int offset = (step++ % 2 == 0) ? page : 0;
    const auto start = std::chrono::steady_clock::now();
    panel.SetScrollOffset(offset);
    vcl::Application->ProcessMessages();
    total += Seconds(start);
  }
  // The ratio is the mean panel time per iteration divided by the mean time of one DrawText round.
  state.counters["ratio"] = total / static_cast<double>(state.iterations()) / drawText;
  state.counters["lines"] = panel.TextObject().Data().LineCount();
}
BENCHMARK(BM_TextPanelScrollAPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
