// Raster work on 1920x1080 pictures, each done by the canvas ("Ours/…") and by pixman
// ("Pixman/…"); after the runs a table gives our processor time divided by pixman's for each
// pair (processor time, so that other work on the machine disturbs the ratio less).
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_region.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"

namespace {

using namespace vcl;

constexpr int kWidth = 1920, kHeight = 1080;

// A pixman image over a bitmap's pixels (same byte order: blue, green, red, alpha).
struct PixmanView {
  // Wraps the bitmap's own pixel buffer as a pixman image, with a stride of Width × 4 bytes, so
  // pixman draws straight into the bitmap and the bitmap must outlive the view. The default
  // x8r8g8b8 ignores the fourth byte; the blend source asks for a8r8g8b8 so its alpha counts.
  explicit PixmanView(TBitmap& bitmap, pixman_format_code_t format = PIXMAN_x8r8g8b8)
      : image(pixman_image_create_bits(format, bitmap.Width(), bitmap.Height(),
                                       reinterpret_cast<uint32_t*>(bitmap.Bits()),
                                       bitmap.Width() * 4)) {}
  // Drops the pixman image only; the pixels stay owned by the bitmap.
  ~PixmanView() { pixman_image_unref(image); }
  // Copying would unref the same image twice.
  PixmanView(const PixmanView&) = delete;
  PixmanView& operator=(const PixmanView&) = delete;
  pixman_image_t* image;
};

// Widens 8-bit channels to pixman's 16-bit ones by multiplying by 257, so 255 maps to 0xFFFF and
// 128 to 32896; alpha is always opaque.
pixman_color_t PixmanColor(int r, int g, int b) {
  return {static_cast<uint16_t>(r * 257), static_cast<uint16_t>(g * 257),
          static_cast<uint16_t>(b * 257), 0xFFFF};
}

// A premultiplied picture with a soft round spot of varying alpha.
void PaintSpot(TBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) {
      const int dx = x - bitmap.Width() / 2, dy = y - bitmap.Height() / 2;
      // Alpha falls off with squared distance from the centre: 255 at the centre, 0 from about 723
      // pixels out (255 × 2048 = 522240). On 1920x1080 the corners, about 1101 pixels out, are
      // fully transparent.
      const int a = std::max(0, 255 - (dx * dx + dy * dy) / 2048);
      // Red a, green a/2 and blue a/4 never exceed alpha, which keeps the pixel validly
      // premultiplied.
      bitmap.ScanLine(y)[x] = MakePixel(a, a / 2, a / 4, a);
    }
}

// --- Fill ---

void OursFill(benchmark::State& state) {
  TBitmap target(kWidth, kHeight);
  TCanvas& canvas = *target.Canvas();
  canvas.Brush()->SetColor(RGB(10, 120, 200));
  // One fill of the whole picture per iteration, the same work as the single pixman rectangle
  // below.
  for (auto _ : state) canvas.FillRect({0, 0, kWidth, kHeight});
}
BENCHMARK(OursFill)->Name("Ours/fill");

void PixmanFill(benchmark::State& state) {
  TBitmap target(kWidth, kHeight);
  PixmanView view(target);
  const pixman_color_t color = PixmanColor(10, 120, 200);
  // pixman's 16-bit rectangle holds 1920 and 1080 without overflow.
  const pixman_rectangle16_t all{0, 0, kWidth, kHeight};
  for (auto _ : state) pixman_image_fill_rectangles(PIXMAN_OP_SRC, view.image, &color, 1, &all);
}
BENCHMARK(PixmanFill)->Name("Pixman/fill");

// --- Gradient: one fill per line ---

void OursGradient(benchmark::State& state) {
  TBitmap target(kWidth, kHeight);
  TCanvas& canvas = *target.Canvas();
  for (auto _ : state)
    for (int y = 0; y < kHeight; ++y) {
      // Red ramps down the picture while blue falls; at y = 540 red is 127 and blue 128.
      canvas.Brush()->SetColor(RGB(y * 255 / kHeight, 64, 255 - y * 255 / kHeight));
      canvas.FillRect({0, y, kWidth, y + 1});
    }
}
BENCHMARK(OursGradient)->Name("Ours/gradient lines");

void PixmanGradient(benchmark::State& state) {
  TBitmap target(kWidth, kHeight);
  PixmanView view(target);
  for (auto _ : state)
    for (int y = 0; y < kHeight; ++y) {
      const pixman_color_t color = PixmanColor(y * 255 / kHeight, 64, 255 - y * 255 / kHeight);
      // y fits int16 because kHeight is below 32768.
      const pixman_rectangle16_t line{0, static_cast<int16_t>(y), kWidth, 1};
      pixman_image_fill_rectangles(PIXMAN_OP_SRC, view.image, &color, 1, &line);
    }
}
BENCHMARK(PixmanGradient)->Name("Pixman/gradient lines");

// --- Alpha blend: a premultiplied picture over an opaque one ---

void OursBlend(benchmark::State& state) {
  TBitmap source(kWidth, kHeight), target(kWidth, kHeight);
  PaintSpot(source);
  for (auto _ : state)
    target.Canvas()->AlphaBlend({0, 0, kWidth, kHeight}, source, {0, 0, kWidth, kHeight},
                                {255, true});
}
BENCHMARK(OursBlend)->Name("Ours/alpha blend");

void PixmanBlend(benchmark::State& state) {
  TBitmap source(kWidth, kHeight), target(kWidth, kHeight);
  PaintSpot(source);
  // The target stays x8r8g8b8, so it is treated as opaque, matching an opaque destination.
  PixmanView src(source, PIXMAN_a8r8g8b8), dst(target);
  for (auto _ : state)
    pixman_image_composite32(PIXMAN_OP_OVER, src.image, nullptr, dst.image, 0, 0, 0, 0, 0, 0,
                             kWidth, kHeight);
}
BENCHMARK(PixmanBlend)->Name("Pixman/alpha blend");

// --- Stretch: a quarter-size picture doubled, nearest neighbour ---

void OursStretch(benchmark::State& state) {
  TBitmap source(kWidth / 2, kHeight / 2), target(kWidth, kHeight);
  PaintSpot(source);
  for (auto _ : state)
    target.Canvas()->StretchBlt({0, 0, kWidth, kHeight}, source, {0, 0, kWidth / 2, kHeight / 2},
                                SRCCOPY);
}
BENCHMARK(OursStretch)->Name("Ours/stretch");

void PixmanStretch(benchmark::State& state) {
  TBitmap source(kWidth / 2, kHeight / 2), target(kWidth, kHeight);
  PaintSpot(source);
  PixmanView src(source), dst(target);
  pixman_transform_t half;
  // pixman transforms map destination points to source points, so a 0.5 scale makes each source
  // pixel cover 2x2 destination pixels, doubling the picture.
  pixman_transform_init_scale(&half, pixman_double_to_fixed(0.5), pixman_double_to_fixed(0.5));
  pixman_image_set_transform(src.image, &half);
  // Nearest sampling matches the SRCCOPY stretch on our side instead of pixman's default
  // filtering.
  pixman_image_set_filter(src.image, PIXMAN_FILTER_NEAREST, nullptr, 0);
  for (auto _ : state)
    pixman_image_composite32(PIXMAN_OP_SRC, src.image, nullptr, dst.image, 0, 0, 0, 0, 0, 0, kWidth,
                             kHeight);
}
BENCHMARK(PixmanStretch)->Name("Pixman/stretch");

// --- Region from a 1024x1024 mask ---

constexpr int kMask = 1024;

void PaintMask(TBitmap& mask) {
  mask.SetSize(kMask, kMask);
  for (int y = 0; y < kMask; ++y)
    for (int x = 0; x < kMask; ++x) {
      const int dx = x - kMask / 2, dy = y - kMask / 2;
      // Black inside a disc of radius 450, but in its upper half only on alternate 32-pixel
      // squares of a checkerboard; white elsewhere. This gives many short runs above and long runs
      // below.
      const bool inside = dx * dx + dy * dy < 450 * 450 && ((x / 32 + y / 32) % 2 == 0 || dy > 0);
      mask.ScanLine(y)[x] = RGBToPixel(inside ? clBlack : clWhite);
    }
}

void OursRegion(benchmark::State& state) {
  TBitmap mask;
  PaintMask(mask);
  for (auto _ : state) benchmark::DoNotOptimize(RegionFromBitmap(mask, clWhite));
  // Counts every scanned pixel, so the reported rate is pixels per second.
  state.SetItemsProcessed(state.iterations() * kMask * kMask);
}
BENCHMARK(OursRegion)->Name("Ours/region from mask");

void PixmanRegion(benchmark::State& state) {
  TBitmap mask;
  PaintMask(mask);
  // Only the bits kColorMask keeps are compared, on the key and on each pixel alike.
  const TPixel key = RGBToPixel(clWhite) & kColorMask;
  std::vector<pixman_box32_t> boxes;
  for (auto _ : state) {
    // The same scan as ours, then pixman's own band building from the runs.
    boxes.clear();
    for (int y = 0; y < kMask; ++y) {
      const TPixel* row = mask.ScanLine(y);
      // Each pass skips key pixels, then takes the following run of non-key pixels as one box a
      // row tall; for key, key, X, X, key the box spans x 2 to 4.
      for (int x = 0; x < kMask;) {
        while (x < kMask && (row[x] & kColorMask) == key) ++x;
        const int start = x;
        while (x < kMask && (row[x] & kColorMask) != key) ++x;
        if (x > start) boxes.push_back({start, y, x, y + 1});
      }
    }
    pixman_region32_t region;
    // pixman merges the row boxes into its own bands here, the part this case measures against
    // ours.
    pixman_region32_init_rects(&region, boxes.data(), static_cast<int>(boxes.size()));
    benchmark::DoNotOptimize(pixman_region32_n_rects(&region));
    pixman_region32_fini(&region);
  }
  state.SetItemsProcessed(state.iterations() * kMask * kMask);
}
BENCHMARK(PixmanRegion)->Name("Pixman/region from mask");

// Remembers the time of every run and prints the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Stores CPU time per iteration by benchmark name; a repeated name keeps the latest run.
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
  }
  void PrintRatios() const {
    std::printf("\n%-24s %12s\n", "work", "ours/pixman");
    // The map is ordered, so the table comes out sorted by work name.
    for (const auto& [name, ours] : times_) {
      // Takes only names starting with "Ours/" and strips those 5 characters to find the matching
      // "Pixman/" entry.
      if (name.rfind("Ours/", 0) != 0) continue;
      const std::string work = name.substr(5);
      const auto pixman = times_.find("Pixman/" + work);
      // Skips work with no pixman twin or a zero time, which would divide by zero.
      if (pixman == times_.end() || pixman->second <= 0) continue;
      std::printf("%-24s %12.2f\n", work.c_str(), ours / pixman->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  // The reporter must see every run before PrintRatios can pair them, so the table prints only
  // after all benchmarks finish.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
