#include "platform/graphics/raster/pixel_gather.h"

#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace vcl::raster {

namespace {

#ifdef __SSE2__
bool HasAvx512() {
  static const bool has = __builtin_cpu_supports("avx512f");
  return has;
}

// Sixteen pixels at a time. Where the sixteen columns lie within sixteen neighbouring source
// pixels (every enlargement, mirrored or not), one load of the pixels between the end columns
// and one permutation fetch them; other columns through the processor's gather. Answers how many
// pixels it did, a multiple of sixteen.
__attribute__((target("avx512f"))) int Gather16(const TPixel* source, const int* columns,
                                                TPixel* dest, int count) {
  // The masked forms of the permutation and the gather: the plain ones start from a register the
  // compiler takes for uninitialised.
  const __mmask16 all = 0xFFFF;
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m512i index = _mm512_loadu_si512(columns + i);
    const int first = columns[i], last = columns[i + 15];
    const int low = first < last ? first : last;
    const int span = (first < last ? last - first : first - last) + 1;
    const __m512i offset = _mm512_sub_epi32(index, _mm512_set1_epi32(low));
    __m512i pixels;
    if (span <= 16 && _mm512_cmplt_epu32_mask(offset, _mm512_set1_epi32(span)) == 0xFFFF) {
      // The masked load reads no pixel outside the end columns.
      const auto between = static_cast<__mmask16>((1u << span) - 1);
      pixels = _mm512_maskz_permutexvar_epi32(all, offset,
                                              _mm512_maskz_loadu_epi32(between, source + low));
    } else {
      pixels = _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), all, index, source, 4);
    }
    _mm512_storeu_si512(dest + i, pixels);
  }
  return i;
}
#endif

}  // namespace

void GatherPixels(const TPixel* source, const int* columns, TPixel* dest, int count) {
  int i = 0;
#ifdef __SSE2__
  if (HasAvx512()) i = Gather16(source, columns, dest, count);
#endif
  for (; i < count; ++i) dest[i] = source[columns[i]];
}

}  // namespace vcl::raster
