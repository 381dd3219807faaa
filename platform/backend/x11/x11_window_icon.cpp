/*
 * Builds the long array for a window's _NET_WM_ICON property from a bitmap. StraightAlpha first
 * flattens the bitmap into straight-alpha 0xAARRGGBB pixels, taking transparency from its
 * transparent colour, else from its alpha format, else treating it as opaque. NetWmIcon then
 * appends that picture at its own size when its longer side is at most 128. AppendScaled appends a
 * box-filtered copy for each of 48, 32 and 16 that is smaller than the longer side.
 */
#include "platform/backend/x11/x11_window_icon.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/system_colors.h"

namespace vcl {
namespace {

// Larger pictures are sent only scaled: a task bar never draws them at full size, and their
// pixels would swell every request that reads the property.
constexpr int kLargestOwnSize = 128;
constexpr int kScaledSizes[] = {48, 32, 16};

struct TArgbPicture {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
};

TArgbPicture StraightAlpha(const TBitmap& picture) {
  TArgbPicture out{picture.Width(), picture.Height(), {}};
  out.Pixels.reserve(static_cast<size_t>(out.Width) * out.Height);
  const bool keyed = picture.Transparent();
  // The key is masked the same way as each pixel's colour, so bits outside kColorMask cannot stop
  // a match.
  const TPixel key = RGBToPixel(ColorToRGB(picture.TransparentColor())) & kColorMask;
  for (int y = 0; y < out.Height; ++y) {
    const TPixel* row = picture.ScanLine(y);
    for (int x = 0; x < out.Width; ++x) {
      const uint32_t color = row[x] & kColorMask;
      int alpha = 255;
      uint32_t straight = color;
      if (keyed) {
        alpha = color == key ? 0 : 255;
      } else if (picture.AlphaFormat() != afIgnored) {
        alpha = PixelAlpha(row[x]);
        // Premultiplied channels are divided back by alpha and capped at 255, because a channel
        // above its alpha would not fit a byte; for example, channel 100 at alpha 128 gives
        // 100*255/128 = 199.
        if (picture.AlphaFormat() == afPremultiplied && alpha > 0) {
          straight = 0;
          for (const int shift : {0, 8, 16})
            straight |= std::min(255u, ((color >> shift) & 0xFF) * 255 / alpha) << shift;
        }
      }
      // A fully transparent pixel is written as 0, dropping whatever colour it carried.
      out.Pixels.push_back(alpha == 0 ? 0 : (static_cast<uint32_t>(alpha) << 24) | straight);
    }
  }
  return out;
}

// Each pixel is the mean of the source pixels it covers, the colours weighed by their alpha so
// that transparent pixels lend the edges no colour.
void AppendScaled(const TArgbPicture& source, int width, int height, std::vector<long>& out) {
  out.push_back(width);
  out.push_back(height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Destination column x covers source columns [x*W/w, (x+1)*W/w), widened to at least one
      // column when the span would be empty. For example, with W 100 and w 48, x 0 covers columns
      // 0 and 1, since 1*100/48 = 2.
      const int x0 = x * source.Width / width;
      const int x1 = std::max(x0 + 1, (x + 1) * source.Width / width);
      const int y0 = y * source.Height / height;
      const int y1 = std::max(y0 + 1, (y + 1) * source.Height / height);
      uint64_t alpha = 0;
      uint64_t channel[3] = {};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const uint32_t pixel = source.Pixels[static_cast<size_t>(sy) * source.Width + sx];
          const uint32_t a = pixel >> 24;
          alpha += a;
          for (int c = 0; c < 3; ++c) channel[c] += ((pixel >> (16 - 8 * c)) & 0xFF) * a;
        }
      const uint64_t count = static_cast<uint64_t>(x1 - x0) * (y1 - y0);
      // Alpha is the rounded mean over the box. Each channel is divided by the summed alpha rather
      // than by the count, so half-transparent edge pixels do not darken the colour. A box whose
      // alpha is all zero keeps colour 0.
      uint32_t pixel = static_cast<uint32_t>((alpha + count / 2) / count) << 24;
      if (alpha != 0)
        for (int c = 0; c < 3; ++c)
          pixel |= static_cast<uint32_t>((channel[c] + alpha / 2) / alpha) << (16 - 8 * c);
      out.push_back(static_cast<long>(pixel));
    }
}

}  // namespace

std::vector<long> NetWmIcon(const TBitmap& picture) {
  std::vector<long> icon;
  if (picture.Empty()) return icon;
  const TArgbPicture source = StraightAlpha(picture);
  const int longer = std::max(source.Width, source.Height);
  if (longer <= kLargestOwnSize) {
    icon.push_back(source.Width);
    icon.push_back(source.Height);
    icon.insert(icon.end(), source.Pixels.begin(), source.Pixels.end());
  }
  // Scaled copies keep the sides in proportion and never fall below 1. A 200x100 picture at size
  // 48 gives 48x24 and is not sent at full size, while a 40x40 picture is sent at full size, then
  // at 32 and 16.
  for (const int size : kScaledSizes)
    if (size < longer)
      AppendScaled(source, std::max(1, source.Width * size / longer),
                   std::max(1, source.Height * size / longer), icon);
  return icon;
}

}  // namespace vcl
