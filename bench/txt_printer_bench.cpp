// Text printer: a 2 000-line text with line numbers and word wrapping printed to a PDF file (A4
// at 150 dots per inch), beside the plain work of the same lines: TextOut of each line on
// page-sized bitmaps and the zlib compression of every page ("ratio" = printer time / plain
// time, both in the same run).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "bench/bench_timing.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/ui/pdf_image_writer.h"
#include "platform/ui/printer.h"
#include "system/zkt_txt_printer.h"

namespace {

using zkt::bench::Seconds;

constexpr int kLines = 2000;
constexpr int kDpi = 150;

std::vector<vcl::String> Lines() {
  std::vector<vcl::String> lines;
  for (int n = 1; n <= kLines; ++n) {
    vcl::String line = u"Entry " + vcl::IntToStr(n) + u": the delivery left the depot at seven";
    // Every third line is long enough to wrap.
    if (n % 3 == 0)
      line +=
          u", was held at the bridge for an hour and reached the harbour office after the "
          u"customs clerks had gone home for the weekend, so it waited until Monday";
    lines.push_back(line);
  }
  return lines;
}

// TextOut of the lines on page-sized bitmaps, each page compressed when full.
size_t PlainPages(const std::vector<vcl::String>& lines, const vcl::TFont& font, int width,
                  int height) {
  vcl::TBitmap page(width, height);
  vcl::TCanvas& canvas = *page.Canvas();
  canvas.Font()->Assign(&font);
  const int lineHeight = canvas.TextHeight(u"Ag");
  size_t compressed = 0;
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  auto finishPage = [&] {
    uint8_t* out = rgb.data();
    for (int row = 0; row < height; ++row) {
      const vcl::TPixel* pixels = page.ScanLine(row);
      for (int x = 0; x < width; ++x) {
        *out++ = static_cast<uint8_t>(pixels[x] >> 16);
        *out++ = static_cast<uint8_t>(pixels[x] >> 8);
        *out++ = static_cast<uint8_t>(pixels[x]);
      }
    }
    compressed += vcl::DeflateBytes(rgb, 3).size();
    canvas.Brush()->SetColor(vcl::clWhite);
    canvas.FillRect({0, 0, width, height});
  };
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect({0, 0, width, height});
  int y = 0;
  for (const vcl::String& line : lines) {
    if (y + lineHeight > height) {
      finishPage();
      y = 0;
    }
    canvas.TextOut(0, y, line);
    y += lineHeight;
  }
  finishPage();
  return compressed;
}

void BM_PrintNumberedWrappedText(benchmark::State& state) {
  const std::vector<vcl::String> lines = Lines();
  vcl::String text;
  for (const vcl::String& line : lines) text += line + u"\n";
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "zkt-bench-txt-printer";
  std::filesystem::create_directories(folder);
  vcl::TPrinter printer;
  printer.SetOutputFolder(folder.string());
  printer.SetPixelsPerInch(kDpi);
  zkt::TZKTTxtPrinter txt(nullptr);
  txt.SetPrinter(&printer);
  txt.Font()->SetName(u"DejaVu Sans");
  txt.Font()->SetSize(10);
  txt.SetLineNumbers(zkt::lnGlobal);
  txt.OnGetLineNumberSpace = [](vcl::TObject*, int& value) { value = kDpi / 2; };
  // The plain pages use the font at the printer's pixels, as the printer's canvas does.
  vcl::TFont font;
  font.Assign(txt.Font());
  font.SetHeight(txt.Font()->Height() * kDpi / 96);
  double print = 0, plain = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    txt.PrintText(text);
    print += Seconds(start);
    std::filesystem::remove(printer.OutputPath());
    start = std::chrono::steady_clock::now();
    bytes += PlainPages(lines, font, printer.PageWidth(), printer.PageHeight());
    plain += Seconds(start);
  }
  benchmark::DoNotOptimize(bytes);
  std::filesystem::remove_all(folder);
  state.counters["ratio"] = print / plain;
}
BENCHMARK(BM_PrintNumberedWrappedText)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
