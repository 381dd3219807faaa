#include "platform/graphics/bitmap_region.h"

#include <bit>
#include <cstdint>

#include "platform/graphics/system_colors.h"

#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace vcl {

namespace {

constexpr int kWord = 64;

// Bit i set: pixel i of the count at row differs from key (colour bits only).
uint64_t DifferingBits(const TPixel* row, int count, TPixel key) {
  uint64_t bits = 0;
  for (int i = 0; i < count; ++i)
    if ((row[i] & kColorMask) != key) bits |= uint64_t{1} << i;
  return bits;
}

// Adds the runs of pixels that differ from key in each row to builder. The pixels are compared a
// word of 64 at a time by fullWord(pixels, key); the run edges are the changes between neighbouring
// bits.
template <typename FullWord>
void AddRuns(const TBitmap& bitmap, TPixel key, TRegionBuilder& builder, FullWord fullWord) {
  const int width = bitmap.Width();
  for (int y = 0; y < bitmap.Height(); ++y) {
    builder.BeginRow(y);
    const TPixel* row = bitmap.ScanLine(y);
    bool inRun = false;
    int start = 0;
    for (int base = 0; base < width; base += kWord) {
      const uint64_t bits = width - base >= kWord ? fullWord(row + base, key)
                                                  : DifferingBits(row + base, width - base, key);
      for (uint64_t edges = bits ^ (bits << 1 | (inRun ? 1 : 0)); edges != 0; edges &= edges - 1) {
        const int x = base + std::countr_zero(edges);
        if (inRun) builder.AddSpan(start, x);
        start = x;
        inRun = !inRun;
      }
    }
    if (inRun) builder.AddSpan(start, width);
  }
}

#ifdef __SSE2__
// DifferingBits of a full word, four pixels to a comparison (every x86-64 processor has SSE2),
// or sixteen where the processor has AVX-512.
uint64_t DifferingWord4(const TPixel* row, TPixel key) {
  const __m128i colour = _mm_set1_epi32(static_cast<int>(kColorMask));
  const __m128i keys = _mm_set1_epi32(static_cast<int>(key));
  uint64_t same = 0;
  for (int i = 0; i < kWord; i += 4) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    const __m128i equal = _mm_cmpeq_epi32(_mm_and_si128(pixels, colour), keys);
    same |= static_cast<uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(equal))) << i;
  }
  return ~same;
}

bool HasAvx512() {
  static const bool has = __builtin_cpu_supports("avx512f");
  return has;
}

__attribute__((target("avx512f"))) uint64_t DifferingWord16(const TPixel* row, TPixel key) {
  const __m512i colour = _mm512_set1_epi32(static_cast<int>(kColorMask));
  const __m512i keys = _mm512_set1_epi32(static_cast<int>(key));
  uint64_t bits = 0;
  for (int i = 0; i < kWord; i += 16) {
    const __m512i pixels = _mm512_loadu_si512(row + i);
    bits |= static_cast<uint64_t>(_mm512_test_epi32_mask(_mm512_xor_si512(pixels, keys), colour))
            << i;
  }
  return bits;
}

__attribute__((target("avx512f"), flatten)) void AddRuns16(const TBitmap& bitmap, TPixel key,
                                                           TRegionBuilder& builder) {
  AddRuns(bitmap, key, builder,
          [](const TPixel* row, TPixel k) { return DifferingWord16(row, k); });
}
#endif

}  // namespace

TRegion RegionFromBitmap(const TBitmap& bitmap, TColor transparentColor) {
  const TPixel key = RGBToPixel(ColorToRGB(transparentColor)) & kColorMask;
  TRegionBuilder builder;
#ifdef __SSE2__
  if (HasAvx512())
    AddRuns16(bitmap, key, builder);
  else
    AddRuns(bitmap, key, builder,
            [](const TPixel* row, TPixel k) { return DifferingWord4(row, k); });
#else
  AddRuns(bitmap, key, builder,
          [](const TPixel* row, TPixel k) { return DifferingBits(row, kWord, k); });
#endif
  return builder.Finish();
}

}  // namespace vcl
