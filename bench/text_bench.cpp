// 10 000 short texts on a 1920x1080 picture: drawn by the canvas ("Ours/…") and composited by
// pixman from its glyph cache with the same glyph coverage and positions ("Pixman/…").
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/text_engine.h"

namespace {

using namespace vcl;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kDraws = 10000;

struct Placement {
  int X, Y;
  String Text;
};

// Labels of eight to ten characters spread over the picture in a grid.
const std::vector<Placement>& Texts() {
  // The list is built once, on the first call, and both benchmarks draw from it, so they place
  // identical texts. For i = 17 the entry is x = 120, y = 15 (17 / 16 = 1, 1 % 70 = 1) and the
  // text "Item 17". Rows repeat every 16 × 70 = 1120 entries, so later texts land on the positions
  // of earlier ones.
  static const std::vector<Placement> texts = [] {
    std::vector<Placement> all;
    for (int i = 0; i < kDraws; ++i) {
      all.push_back({(i % 16) * 120, (i / 16 % 70) * 15, u"Item " + IntToStr(i)});
    }
    return all;
  }();
  return texts;
}

// Both benchmarks call this, so the canvas text and the captured pixman glyphs come from the same
// font settings.
void SetBenchFont(TFont& font) {
  font.SetName(u"Tahoma");
  font.SetHeight(-11);
  font.SetColor(clBlack);
}

void OursText(benchmark::State& state) {
  TBitmap target(kWidth, kHeight);
  TCanvas& canvas = *target.Canvas();
  SetBenchFont(*canvas.Font());
  // With a transparent background only glyph pixels are written and no box is filled, like the
  // OVER composite in the pixman benchmark.
  canvas.SetBackgroundMode(bmTransparent);
  for (auto _ : state) {
    for (const Placement& p : Texts()) canvas.TextOut(p.X, p.Y, p.Text);
  }
  state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(OursText)->Name("Ours/text 10000 draws")->Unit(benchmark::kMillisecond);

// Collects the coverage of one glyph drawn at the origin.
class GlyphCapture : public GlyphSink {
 public:
  // Each call hands over one horizontal run of coverage, which is stored pixel by pixel keyed by
  // (x, y); a later run that covers the same pixel replaces its value.
  void Coverage(int x, int y, int count, const uint8_t* alpha) override {
    for (int i = 0; i < count; ++i) pixels_[{x + i, y}] = alpha[i];
  }
  // An a8 image of the glyph and its origin inside it; nullptr when the glyph draws nothing.
  pixman_image_t* Image(int& originX, int& originY) const {
    if (pixels_.empty()) return nullptr;
    // Finds the bounding box, with right and bottom exclusive. For pixels at x 1..3 and y -8..0
    // this gives left 1, right 4 (width 3) and top -8, bottom 1 (height 9).
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (const auto& [at, alpha] : pixels_) {
      left = std::min(left, at.first);
      right = std::max(right, at.first + 1);
      top = std::min(top, at.second);
      bottom = std::max(bottom, at.second + 1);
    }
    pixman_image_t* image =
        pixman_image_create_bits(PIXMAN_a8, right - left, bottom - top, nullptr, 0);
    auto* bits = reinterpret_cast<uint8_t*>(pixman_image_get_data(image));
    // The stride is in bytes and can be wider than the image, so rows are addressed through it
    // rather than through the width.
    const int stride = pixman_image_get_stride(image);
    for (const auto& [at, alpha] : pixels_) {
      bits[(at.second - top) * stride + (at.first - left)] = alpha;
    }
    // The origin is where the drawing point (0, 0) lies inside the image: with left 1 and top -8
    // it is (-1, 8).
    originX = -left;
    originY = -top;
    return image;
  }

 private:
  std::map<std::pair<int, int>, uint8_t> pixels_;
};

struct GlyphCacheDeleter {
  void operator()(pixman_glyph_cache_t* cache) const { pixman_glyph_cache_destroy(cache); }
};

void PixmanText(benchmark::State& state) {
  TFont font;
  SetBenchFont(font);
  std::unique_ptr<pixman_glyph_cache_t, GlyphCacheDeleter> cache(pixman_glyph_cache_create());
  // Only the address of this variable is used, as the font key for every glyph in the cache.
  static int fontKey;
  pixman_glyph_cache_freeze(cache.get());
  std::map<char16_t, const void*> glyphOf;
  for (const Placement& p : Texts()) {
    for (char16_t c : p.Text) {
      // Each distinct character is rendered and captured only once.
      if (glyphOf.count(c) != 0) continue;
      GlyphCapture capture;
      RenderText(font, String(1, c), 0, 0, {}, capture);
      int originX = 0, originY = 0;
      pixman_image_t* image = capture.Image(originX, originY);
      // The glyph key is the character plus one, so that no character gives a null key. Characters
      // that draw nothing map to nullptr and are left out when the glyph lists are built.
      glyphOf[c] = image == nullptr ? nullptr
                                    : pixman_glyph_cache_insert(
                                          cache.get(), &fontKey,
                                          reinterpret_cast<void*>(static_cast<uintptr_t>(c) + 1),
                                          originX, originY, image);
      if (image != nullptr) pixman_image_unref(image);
    }
  }
  pixman_glyph_cache_thaw(cache.get());

  TBitmap target(kWidth, kHeight);
  // The destination wraps the bitmap's own pixels, so the composites write straight into target.
  // The stride of kWidth * 4 bytes treats each row as kWidth 32-bit pixels.
  pixman_image_t* dest = pixman_image_create_bits(
      PIXMAN_x8r8g8b8, kWidth, kHeight, reinterpret_cast<uint32_t*>(target.Bits()), kWidth * 4);
  // Pixman color components are 16 bits wide, so 0xFFFF is full opacity.
  const pixman_color_t black{0, 0, 0, 0xFFFF};
  pixman_image_t* ink = pixman_image_create_solid_fill(&black);
  std::vector<pixman_glyph_t> glyphs;
  for (auto _ : state) {
    for (const Placement& p : Texts()) {
      glyphs.clear();
      // Glyph i is placed at the extent of the first i characters, and the first glyph at the
      // text's own x.
      const std::vector<int> extents = CumulativeExtents(font, p.Text);
      for (size_t i = 0; i < p.Text.size(); ++i) {
        // Every character was looked up during setup, so this operator[] only reads existing
        // entries.
        const void* glyph = glyphOf[p.Text[i]];
        if (glyph != nullptr) glyphs.push_back({p.X + (i == 0 ? 0 : extents[i - 1]), p.Y, glyph});
      }
      pixman_composite_glyphs_no_mask(PIXMAN_OP_OVER, ink, dest, 0, 0, 0, 0, cache.get(),
                                      static_cast<int>(glyphs.size()), glyphs.data());
    }
  }
  pixman_image_unref(ink);
  pixman_image_unref(dest);
  state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(PixmanText)->Name("Pixman/text 10000 draws")->Unit(benchmark::kMillisecond);

}  // namespace
