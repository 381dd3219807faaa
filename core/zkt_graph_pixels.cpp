/*
 * Applies colour effects to a rectangle of a bitmap and writes the result at a point in a target.
 * Single-source routines go through Process: the target takes the source's format, and Place clips
 * the area to both bitmaps. ReadArea then copies the pixels to a buffer, the effect runs on it
 * only for true-colour sources, and WriteArea stores it. Everything is read before anything is
 * written, so source and target may be one bitmap. BlendBitmaps takes the same steps with a second
 * source.
 */
#include "core/zkt_graph_pixels.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/base/arith.h"
#include "platform/graphics/bitmap.h"

namespace zkt {

using vcl::TBitmap;
using vcl::TPixel;
using vcl::TPoint;
using vcl::TRect;

namespace {

// Source area and target position after limiting both to their bitmaps.
struct Placement {
  TRect Source;
  TPoint Target;
};

Placement Place(const TBitmap& source, const TRect& area, const TBitmap& target, TPoint point) {
  // dx and dy map source coordinates to target ones, and the target's bounds are expressed in
  // source coordinates to clip against. For area (10, 10, 50, 50), point (−5, 0) and a 100 × 100
  // target: dx = −15 and dy = −10, so the target spans (15, 10, 115, 110). The source becomes (15,
  // 10, 50, 50), written at (0, 0).
  const int dx = point.X - area.Left, dy = point.Y - area.Top;
  TRect s = vcl::IntersectRect(area, {0, 0, source.Width(), source.Height()});
  s = vcl::IntersectRect(s, {-dx, -dy, target.Width() - dx, target.Height() - dy});
  if (s.IsEmpty()) s = {};
  return {s, {s.Left + dx, s.Top + dy}};
}

// The pixels of area, row after row.
std::vector<TPixel> ReadArea(const TBitmap& bitmap, const TRect& area) {
  std::vector<TPixel> pixels;
  pixels.reserve(static_cast<size_t>(area.Width()) * area.Height());
  for (int y = area.Top; y < area.Bottom; ++y) {
    const TPixel* row = bitmap.ScanLine(y);
    pixels.insert(pixels.end(), row + area.Left, row + area.Right);
  }
  return pixels;
}

void WriteArea(TBitmap& target, TPoint at, int width, const std::vector<TPixel>& pixels,
               bool colourOnly) {
  const TPixel keep = colourOnly ? vcl::kAlphaMask : 0;
  // The row count comes from the buffer's size, and a zero width writes nothing. keep selects the
  // target bits that survive: the alpha byte for true colour, none otherwise.
  const int height = width == 0 ? 0 : static_cast<int>(pixels.size()) / width;
  for (int y = 0; y < height; ++y) {
    TPixel* row = target.ScanLine(at.Y + y) + at.X;
    const TPixel* from = pixels.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) row[x] = (row[x] & keep) | (from[x] & ~keep);
  }
}

void TakeFormat(const TBitmap& source, TBitmap& target) {
  if (&source != &target && source.PixelFormat() != target.PixelFormat())
    target.SetPixelFormat(source.PixelFormat());
}

// Runs change over the pixels of the area and writes them to the target.
template <typename Change>
void Process(const TBitmap& source, const TRect& area, TBitmap& target, TPoint point,
             Change change) {
  TakeFormat(source, target);
  const Placement place = Place(source, area, target, point);
  if (place.Source.IsEmpty()) return;
  std::vector<TPixel> pixels = ReadArea(source, place.Source);
  const bool true_color = IsTrueColorBitmap(source);
  if (true_color) change(pixels, place.Source.Width(), place.Source.Height());
  WriteArea(target, place.Target, place.Source.Width(), pixels, true_color);
}

// Applies a table to each colour byte.
template <typename Table>
void MapBytes(std::vector<TPixel>& pixels, const Table& table) {
  for (TPixel& p : pixels) {
    p = (p & vcl::kAlphaMask) | (TPixel{table[(p >> 16) & 0xFF]} << 16) |
        (TPixel{table[(p >> 8) & 0xFF]} << 8) | TPixel{table[p & 0xFF]};
  }
}

// num / den rounded half to even, for num >= 0.
int RoundDiv(int num, int den) {
  const int q = num / den, r = num % den;
  // Half cases go to the even quotient: 150 / 100 gives 2, and 250 / 100 also gives 2.
  return 2 * r > den || (2 * r == den && (q & 1)) ? q + 1 : q;
}

using ByteTable = std::array<uint8_t, 256>;

ByteTable PercentTable(int percent) {
  ByteTable table{};
  for (int v = 0; v < 256; ++v) table[v] = static_cast<uint8_t>(RoundDiv(v * percent, 100));
  return table;
}

}  // namespace

bool IsTrueColorBitmap(const TBitmap& bitmap) {
  const vcl::TPixelFormat f = bitmap.PixelFormat();
  return f == vcl::pf24bit || f == vcl::pf32bit || f == vcl::pfDevice;
}

void FlipBitmapVert(const TBitmap& source, const TRect& area, TBitmap& target, TPoint point) {
  Process(source, area, target, point, [](std::vector<TPixel>& pixels, int w, int h) {
    // Rows swap from the outside in, and the middle row of an odd height stays: h = 5 swaps rows
    // 0↔4 and 1↔3.
    for (int top = 0, bottom = h - 1; top < bottom; ++top, --bottom)
      std::swap_ranges(pixels.begin() + top * w, pixels.begin() + (top + 1) * w,
                       pixels.begin() + bottom * w);
  });
}

void FlipBitmapHorz(const TBitmap& source, const TRect& area, TBitmap& target, TPoint point) {
  Process(source, area, target, point, [](std::vector<TPixel>& pixels, int w, int h) {
    for (int y = 0; y < h; ++y) std::reverse(pixels.begin() + y * w, pixels.begin() + (y + 1) * w);
  });
}

void GrayBitmap(const TBitmap& source, const TRect& area, TBitmap& target, TPoint point) {
  static const ByteTable red = PercentTable(30), green = PercentTable(59), blue = PercentTable(11);
  Process(source, area, target, point, [](std::vector<TPixel>& pixels, int, int) {
    for (TPixel& p : pixels) {
      // The three tables give at most 76 + 150 + 28 = 254 for white, so the sum fits a byte and is
      // written to all three colour bytes.
      const TPixel grey = red[(p >> 16) & 0xFF] + green[(p >> 8) & 0xFF] + blue[p & 0xFF];
      p = (p & vcl::kAlphaMask) | (grey << 16) | (grey << 8) | grey;
    }
  });
}

void InvertBitmap(const TBitmap& source, const TRect& area, TBitmap& target, TPoint point) {
  Process(source, area, target, point, [](std::vector<TPixel>& pixels, int, int) {
    for (TPixel& p : pixels) p ^= vcl::kColorMask;
  });
}

void BrightenBitmap(const TBitmap& source, const TRect& area, TBitmap& target, TPoint point,
                    int delta) {
  delta = std::clamp(delta, -kMaxBrightness, kMaxBrightness);
  ByteTable table{};
  // Delta 40 maps 230 to 255 and 10 to 50. A delta of −300 is first limited to −255, which turns
  // every byte to 0.
  for (int v = 0; v < 256; ++v) table[v] = static_cast<uint8_t>(std::clamp(v + delta, 0, 255));
  Process(source, area, target, point,
          [&](std::vector<TPixel>& pixels, int, int) { MapBytes(pixels, table); });
}

void BlendBitmaps(const TBitmap& first, const TBitmap& second, const TRect& area, TBitmap& target,
                  TPoint point, double strength) {
  const std::pair<const TBitmap*, const char16_t*> checks[] = {
      {&first, u"Source 1"}, {&second, u"Source 2"}, {&target, u"Target"}};
  for (const auto& [bitmap, name] : checks) {
    if (!IsTrueColorBitmap(*bitmap))
      throw EZKTWrongPixelFormat(u"Wrong PixelFormat in " + vcl::String(name) + u" bitmap!");
  }
  strength = std::clamp(strength, 0.0, 1.0);
  // Entry d + 255 holds round(d · strength) for d = a − b in −255..255, so the pixel loop needs no
  // floating point. At strength 0.5, a = 200 and b = 100 give 100 + 50 = 150; d = 1 gives 0.5,
  // rounded half to even to 0.
  std::array<int, 511> weighted{};  // index d + 255
  for (int d = -255; d <= 255; ++d)
    weighted[d + 255] = static_cast<int>(vcl::RoundHalfEven(d * strength));

  TakeFormat(first, target);
  // The area is first limited to the second source, and the target point moves as far as the
  // area's top-left did. Each target pixel therefore still pairs the same pixels of both sources.
  const TRect both = vcl::IntersectRect(area, {0, 0, second.Width(), second.Height()});
  const Placement place =
      Place(first, both, target,
            vcl::TPoint{point.X + both.Left - area.Left, point.Y + both.Top - area.Top});
  if (place.Source.IsEmpty()) return;
  std::vector<TPixel> pixels = ReadArea(first, place.Source);
  const std::vector<TPixel> under = ReadArea(second, place.Source);
  for (size_t i = 0; i < pixels.size(); ++i) {
    TPixel result = pixels[i] & vcl::kAlphaMask;
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = static_cast<int>((pixels[i] >> shift) & 0xFF);
      const int b = static_cast<int>((under[i] >> shift) & 0xFF);
      // b + round((a − b) · s) lies between a and b, so it stays within 0..255 without a clamp.
      result |= static_cast<TPixel>(b + weighted[a - b + 255]) << shift;
    }
    pixels[i] = result;
  }
  WriteArea(target, place.Target, place.Source.Width(), pixels, true);
}

}  // namespace zkt
