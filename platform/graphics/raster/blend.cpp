/*
 * Combines rows of 32-bit pixels into a destination row: a constant-strength mix, source-over
 * compositing of premultiplied or straight-alpha sources, and painting a solid colour through
 * 8-bit coverage values. BlendPremultiplied and BlendStraight run an AVX2 kernel on blocks of
 * eight pixels when the processor has it; all four functions then take blocks of four with SSE2
 * and finish one pixel at a time with the same per-pixel formulas, so count can be any value. The
 * vector code widens each byte to a 16-bit lane so products of two bytes fit before dividing by
 * 255.
 */
#include "platform/graphics/raster/blend.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/raster/rop.h"

#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace vcl::raster {

namespace {

// Colour bytes scale by colorFactor/255 and alpha by alphaFactor/255; Premultiply passes a pixel's
// own alpha as colorFactor, so alpha 128 with red 200 gives red Div255(25600), about 100.
TPixel ScaleChannels(TPixel p, unsigned colorFactor, unsigned alphaFactor) {
  return Div255((p >> 24) * alphaFactor) << 24 | Div255(((p >> 16) & 0xFF) * colorFactor) << 16 |
         Div255(((p >> 8) & 0xFF) * colorFactor) << 8 | Div255((p & 0xFF) * colorFactor);
}

// All four bytes mix, alpha included: a = 255 gives the source, a = 0 the destination.
TPixel MixPixel(TPixel s, TPixel d, unsigned a) {
  TPixel r = 0;
  for (int shift = 0; shift < 32; shift += 8)
    r |= Div255(((s >> shift) & 0xFF) * a + ((d >> shift) & 0xFF) * (255 - a)) << shift;
  return r;
}

// The source, assumed premultiplied, is first scaled as a whole by the constant strength, and the
// destination keeps 255 minus the scaled alpha; e.g. an opaque source at a = 128 has alpha 128 and
// keeps 127/255 of the destination. min caps sums above 255.
TPixel OverPixel(TPixel s, TPixel d, unsigned a) {
  s = ScaleChannels(s, a, a);
  const unsigned keep = 255 - (s >> 24);
  TPixel r = 0;
  for (int shift = 0; shift < 32; shift += 8)
    r |= std::min(255u, ((s >> shift) & 0xFF) + Div255(((d >> shift) & 0xFF) * keep)) << shift;
  return r;
}

TPixel Premultiply(TPixel p) {
  return ScaleChannels(p, p >> 24, 255);
}

#ifdef __SSE2__
// Div255 of eight 16-bit products: with t = x + 128, (t + (t >> 8)) >> 8 equals the high half of
// t * 257 for every t below 2^16.
inline __m128i Div255x8(__m128i x) {
  // mulhi with 257 yields (t * 257) >> 16; the largest input, 255 * 255 + 128 = 65153, stays below
  // 2^16.
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Each pixel's alpha repeated over its four 16-bit channel lanes (two pixels).
inline __m128i AlphaLanes(__m128i pixels16) {
  // Selector 0xFF copies lane 3, the alpha byte of each little-endian BGRA pixel, into all four
  // lanes of that pixel.
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, 0xFF), 0xFF);
}

// Multiplies the channels of four pixels by factors (16-bit lanes, two pixels per half).
inline __m128i Scale4(__m128i pixels, __m128i factorsLow, __m128i factorsHigh) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), factorsLow));
  const __m128i high = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), factorsHigh));
  // Packing saturates each 16-bit result back to an unsigned byte.
  return _mm_packus_epi16(low, high);
}

// Whether all four pixels have the alpha value (in the top byte of each lane).
inline bool AllAlpha(__m128i pixels, __m128i alpha) {
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kAlphaMask));
  // Only the alpha byte of each pixel is compared; a movemask of 0xFFFF means all sixteen bytes
  // matched.
  return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(pixels, alphaMask), alpha)) == 0xFFFF;
}

inline __m128i Over4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i keepLow = _mm_sub_epi16(full, AlphaLanes(_mm_unpacklo_epi8(s, zero)));
  const __m128i keepHigh = _mm_sub_epi16(full, AlphaLanes(_mm_unpackhi_epi8(s, zero)));
  // Saturating addition plays the part of the min(255, ...) in OverPixel.
  return _mm_adds_epu8(s, Scale4(d, keepLow, keepHigh));
}

// The same eight pixels at a time where the processor has AVX2 (each 128-bit half of a register
// works as the four-pixel code does). The kernels answer how many pixels they blended, a multiple
// of eight; the four-pixel and single-pixel code does the rest.
#define ZKT_AVX2 __attribute__((target("avx2")))

bool HasAvx2() {
  // The processor check runs once and is cached in the static.
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

ZKT_AVX2 inline __m256i Div255x16(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

ZKT_AVX2 inline __m256i AlphaLanes8(__m256i pixels16) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels16, 0xFF), 0xFF);
}

ZKT_AVX2 inline __m256i Scale8(__m256i pixels, __m256i factorsLow, __m256i factorsHigh) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(pixels, zero), factorsLow));
  const __m256i high =
      Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(pixels, zero), factorsHigh));
  return _mm256_packus_epi16(low, high);
}

ZKT_AVX2 inline bool AllAlpha8(__m256i pixels, __m256i alpha) {
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(kAlphaMask));
  return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(pixels, alphaMask), alpha)) == -1;
}

ZKT_AVX2 inline __m256i Over8(__m256i s, __m256i d) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i keepLow = _mm256_sub_epi16(full, AlphaLanes8(_mm256_unpacklo_epi8(s, zero)));
  const __m256i keepHigh = _mm256_sub_epi16(full, AlphaLanes8(_mm256_unpackhi_epi8(s, zero)));
  return _mm256_adds_epu8(s, Scale8(d, keepLow, keepHigh));
}

ZKT_AVX2 int BlendPremultiplied8(const TPixel* source, TPixel* dest, int count, unsigned alpha) {
  const __m256i factor = _mm256_set1_epi16(static_cast<short>(alpha));
  const __m256i clear = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(kAlphaMask));
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
    // A block of all-zero pixels leaves the destination as it is.
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(s, clear)) == -1) continue;
    auto* to = reinterpret_cast<__m256i*>(dest + i);
    // Opaque pixels at full strength simply replace the destination; at lower strength they must
    // still blend.
    if (alpha == 255 && AllAlpha8(s, opaque)) {
      _mm256_storeu_si256(to, s);
      continue;
    }
    if (alpha != 255) s = Scale8(s, factor, factor);
    _mm256_storeu_si256(to, Over8(s, _mm256_loadu_si256(to)));
  }
  // i is count rounded down to a multiple of eight; the caller continues from there.
  return i;
}

// The factors that premultiply two pixels' colour lanes by their alpha and keep their alpha.
ZKT_AVX2 inline __m256i PremultiplyFactors8(__m256i pixels16) {
  // _mm256_set_epi16 lists lanes from the highest down, so -1 marks lane 3 of each pixel, its
  // alpha.
  const __m256i alphaLane = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
  return _mm256_or_si256(_mm256_and_si256(alphaLane, _mm256_set1_epi16(255)),
                         _mm256_andnot_si256(alphaLane, AlphaLanes8(pixels16)));
}

ZKT_AVX2 int BlendStraight8(const TPixel* source, TPixel* dest, int count, unsigned alpha) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i factor = _mm256_set1_epi16(static_cast<short>(alpha));
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
    // Fully transparent straight pixels premultiply to zero and would change nothing.
    if (AllAlpha8(s, zero)) continue;
    s = Scale8(s, PremultiplyFactors8(_mm256_unpacklo_epi8(s, zero)),
               PremultiplyFactors8(_mm256_unpackhi_epi8(s, zero)));
    if (alpha != 255) s = Scale8(s, factor, factor);
    auto* to = reinterpret_cast<__m256i*>(dest + i);
    _mm256_storeu_si256(to, Over8(s, _mm256_loadu_si256(to)));
  }
  return i;
}
#undef ZKT_AVX2
#endif

}  // namespace

// Alpha is treated as one more channel here: all four bytes mix with weight alpha, which must be
// 0..255 for the 16-bit sums to fit.
void BlendConstant(const TPixel* source, TPixel* dest, int count, unsigned alpha) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i a = _mm_set1_epi16(static_cast<short>(alpha));
  const __m128i rest = _mm_set1_epi16(static_cast<short>(255 - alpha));
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
    auto mix = [&](__m128i s16, __m128i d16) {
      return Div255x8(_mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, rest)));
    };
    const __m128i low = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_packus_epi16(low, high));
  }
#endif
  for (; i < count; ++i) dest[i] = MixPixel(source[i], dest[i], alpha);
}

void BlendPremultiplied(const TPixel* source, TPixel* dest, int count, unsigned alpha) {
  int i = 0;
#ifdef __SSE2__
  // After the AVX2 kernel, at most one four-pixel block remains for the SSE2 loop.
  if (HasAvx2()) i = BlendPremultiplied8(source, dest, count, alpha);
  const __m128i factor = _mm_set1_epi16(static_cast<short>(alpha));
  const __m128i clear = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kAlphaMask));
  for (; i + 4 <= count; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    // Clear runs leave the destination alone; opaque ones at full strength replace it.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, clear)) == 0xFFFF) continue;
    if (alpha == 255 && AllAlpha(s, opaque)) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), s);
      continue;
    }
    // Constant strength scales all four bytes, alpha included, as ScaleChannels does in OverPixel.
    if (alpha != 255) s = Scale4(s, factor, factor);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), Over4(s, d));
  }
#endif
  for (; i < count; ++i) dest[i] = OverPixel(source[i], dest[i], alpha);
}

void BlendStraight(const TPixel* source, TPixel* dest, int count, unsigned alpha) {
  int i = 0;
#ifdef __SSE2__
  if (HasAvx2()) i = BlendStraight8(source, dest, count, alpha);
  const __m128i zero = _mm_setzero_si128();
  const __m128i factor = _mm_set1_epi16(static_cast<short>(alpha));
  // Lanes of the alpha channel multiply by 255 when premultiplying, the others by alpha.
  const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i full = _mm_set1_epi16(255);
  auto premultiplyFactors = [&](__m128i pixels16) {
    const __m128i alphas = AlphaLanes(pixels16);
    return _mm_or_si128(_mm_and_si128(alphaLane, full), _mm_andnot_si128(alphaLane, alphas));
  };
  const __m128i clear = _mm_setzero_si128();
  for (; i + 4 <= count; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    if (AllAlpha(s, clear)) continue;  // premultiplied, these are all zero
    // Colour lanes are multiplied by the pixel's own alpha and the alpha lane by 255, which leaves
    // it unchanged.
    s = Scale4(s, premultiplyFactors(_mm_unpacklo_epi8(s, zero)),
               premultiplyFactors(_mm_unpackhi_epi8(s, zero)));
    if (alpha != 255) s = Scale4(s, factor, factor);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), Over4(s, d));
  }
#endif
  // The scalar tail premultiplies first and then composes like the premultiplied path.
  for (; i < count; ++i) dest[i] = OverPixel(Premultiply(source[i]), dest[i], alpha);
}

// The colour is always written opaque: coverage 0 leaves a pixel alone, 255 stores the colour, and
// anything between mixes the colour channels and sets alpha to 255.
void BlendCoverage(const uint8_t* coverage, TPixel colour, TPixel* dest, int count) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kAlphaMask));
  const __m128i colour4 = _mm_set1_epi32(static_cast<int>(colour | kAlphaMask));
  // The widened colour holds the colour twice, one copy per pixel in a 128-bit half.
  const __m128i colour16 = _mm_unpacklo_epi8(colour4, zero);
  // Up to four pixels d with their coverage bytes in quad, the first in the lowest byte.
  const auto blend4 = [&](uint32_t quad, __m128i d) {
    // Each coverage byte is spread over the four lanes of its pixel: aLow covers pixels 0 and 1
    // and aHigh pixels 2 and 3; e.g. quad 0x000080FF gives pixel 0 coverage 255 and pixel 1
    // coverage 128.
    const __m128i a16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(quad)), zero);
    const __m128i pairs = _mm_unpacklo_epi16(a16, a16);
    const __m128i aLow = _mm_unpacklo_epi32(pairs, pairs);
    const __m128i aHigh = _mm_unpackhi_epi32(pairs, pairs);
    auto mix = [&](__m128i d16, __m128i a) {
      return Div255x8(_mm_add_epi16(_mm_mullo_epi16(colour16, a),
                                    _mm_mullo_epi16(d16, _mm_sub_epi16(full, a))));
    };
    const __m128i mixed = _mm_packus_epi16(mix(_mm_unpacklo_epi8(d, zero), aLow),
                                           mix(_mm_unpackhi_epi8(d, zero), aHigh));
    // Pixels without coverage keep their own alpha byte; the others become opaque.
    const __m128i untouched = _mm_cmpeq_epi32(_mm_unpacklo_epi16(a16, zero), zero);
    const __m128i blended = _mm_or_si128(mixed, opaque);
    return _mm_or_si128(_mm_and_si128(untouched, d), _mm_andnot_si128(untouched, blended));
  };
  for (; i + 4 <= count; i += 4) {
    uint32_t quad;
    std::memcpy(&quad, coverage + i, 4);
    // Four zero bytes skip the block, and four bytes of 255 store the colour with no arithmetic.
    if (quad == 0) continue;
    auto* to = reinterpret_cast<__m128i*>(dest + i);
    _mm_storeu_si128(to, quad == 0xFFFFFFFFu ? colour4 : blend4(quad, _mm_loadu_si128(to)));
  }
  // The last one to three pixels, two and then one at a time.
  if (i + 2 <= count) {
    // The two bytes go in as a quad whose upper pixels have zero coverage, and only the low 64
    // bits, two pixels, are stored.
    uint16_t pair;
    std::memcpy(&pair, coverage + i, 2);
    if (pair != 0) {
      auto* to = reinterpret_cast<__m128i*>(dest + i);
      _mm_storel_epi64(to, blend4(pair, _mm_loadl_epi64(to)));
    }
    i += 2;
  }
  if (i < count) {
    // One pixel goes through the same blend4 in the low 32 bits of a register.
    if (coverage[i] != 0) {
      dest[i] = static_cast<TPixel>(
          _mm_cvtsi128_si32(blend4(coverage[i], _mm_cvtsi32_si128(static_cast<int>(dest[i])))));
    }
    ++i;
  }
#endif
  // With SSE2, i has already reached count here; without it, this loop does every pixel.
  for (; i < count; ++i) {
    const unsigned a = coverage[i];
    if (a == 0) continue;
    if (a == 255) {
      dest[i] = colour | kAlphaMask;
      continue;
    }
    // Alpha starts at 255, matching the opaque result of the vector path.
    TPixel r = kAlphaMask;
    for (int shift = 0; shift < 24; shift += 8)
      r |= Div255(((colour >> shift) & 0xFF) * a + ((dest[i] >> shift) & 0xFF) * (255 - a))
           << shift;
    dest[i] = r;
  }
}

}  // namespace vcl::raster
