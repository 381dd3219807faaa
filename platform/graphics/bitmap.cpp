/*
 * Implements TBitmap as a width_ by height_ row-major vector of 32-bit pixels, together with the
 * pixel format, palette, transparency and alpha settings that describe it. The setters, Fill,
 * Assign and loading end by calling Changed, and the canvas, made on first use, reports its
 * drawing through the same call. A format change rewrites the pixels in place. Loading decodes BMP
 * bytes through the codecs and replaces the pixel and format state, while saving hands the whole
 * bitmap to the encoder.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>

#include "platform/base/exceptions.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/codecs/image_codecs.h"
#include "platform/graphics/palettes.h"
#include "platform/graphics/raster_image.h"
#include "platform/graphics/system_colors.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TBitmap, TGraphic)

namespace {

constexpr TPixel kWhite = 0xFFFFFFFFu;

// Bits per palette index. 0 marks formats without a palette, which SetPixelFormat and SetPalette
// test as false.
int PaletteBits(TPixelFormat format) {
  switch (format) {
    case pf1bit:
      return 1;
    case pf4bit:
      return 4;
    case pf8bit:
      return 8;
    default:
      return 0;
  }
}

// Keeps the top bits of each channel and widens them again by repeating them (bits >= 4).
TPixel Reduce(TPixel p, int redBits, int greenBits, int blueBits) {
  // bits must lie between 4 and 8 so that the shift by 2*bits-8 is not negative. With 5 bits, 0xFF
  // keeps 31 and widens to 248|7 = 255, and 0x84 keeps 16 and widens to 128|4 = 132.
  auto channel = [](unsigned v, int bits) {
    v >>= 8 - bits;
    return static_cast<int>((v << (8 - bits)) | (v >> (2 * bits - 8)));
  };
  return MakePixel(channel((p >> 16) & 0xFF, redBits), channel((p >> 8) & 0xFF, greenBits),
                   channel(p & 0xFF, blueBits));
}

}  // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) {
  SetSize(width, height);
}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
  // The range is checked before allocating, and the pixel cap is compared in 64 bits so width
  // times height cannot overflow int.
  if (width == width_ && height == height_) return;
  if (width < 0 || height < 0 || int64_t{width} * height > codecs::kMaxImagePixels)
    throw EOutOfResources(u"Bitmap size out of range");
  // The new buffer is built separately and the overlap is copied row by row with each buffer's own
  // row length, since the stride changes with the width. Resizing 4x3 to 2x5 keeps the top-left
  // 2x3 block and adds two white rows.
  std::vector<TPixel> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), kWhite);
  const int keepWidth = std::min(width, width_), keepHeight = std::min(height, height_);
  for (int y = 0; y < keepHeight; ++y)
    std::copy_n(&pixels_[static_cast<size_t>(y) * width_], keepWidth,
                &pixels[static_cast<size_t>(y) * width]);
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
  Changed();
}

TPixel* TBitmap::ScanLine(int row) {
  if (row < 0 || row >= height_) throw EInvalidGraphicOperation(u"Scan line index out of range");
  return &pixels_[static_cast<size_t>(row) * width_];
}

const TPixel* TBitmap::ScanLine(int row) const {
  // Shares the bounds check of the non-const overload; the cast does not modify the bitmap.
  return const_cast<TBitmap*>(this)->ScanLine(row);
}

void TBitmap::Fill(TPixel pixel) {
  // Writes the value as given, alpha included, without reducing it to the pixel format.
  std::fill(pixels_.begin(), pixels_.end(), pixel);
  Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == pixelFormat_) return;
  pixelFormat_ = format;
  // A palette too large for the new depth, such as 256 entries when moving to pf4bit, is replaced
  // by the standard palette of that depth; a smaller one is kept.
  if (const int bits = PaletteBits(format)) {
    if (palette_.empty() || palette_.size() > (size_t{1} << bits)) palette_ = StandardPalette(bits);
    NearestColorMap nearest(palette_);
    // Every pixel is replaced by the RGB value of its nearest palette entry.
    for (TPixel& p : pixels_) p = RGBToPixel(palette_[nearest.IndexOf(p)]);
  } else {
    // Non-palette formats drop the palette. pf15bit and pf16bit reduce the channels, pf24bit and
    // pfCustom force the alpha bits on, and pfDevice and pf32bit leave the pixels as they are.
    palette_.clear();
    for (TPixel& p : pixels_) {
      if (format == pf15bit)
        p = Reduce(p, 5, 5, 5);
      else if (format == pf16bit)
        p = Reduce(p, 5, 6, 5);
      else if (format == pf24bit || format == pfCustom)
        p |= kAlphaMask;
    }
  }
  Changed();
}

void TBitmap::SetPalette(std::vector<TColor> palette) {
  // Pixels keep their palette index: each takes the colour of its entry in the new table.
  if (PaletteBits(pixelFormat_) && !palette.empty()) {
    // Pixels store colours, not indexes, so the index is recovered by matching each pixel against
    // the old table, and old entry i maps to new entry i. Only the entries both tables have are
    // mapped, and if two old entries share a colour the first wins. With a non-palette format or
    // an empty new table, the table is simply replaced.
    std::unordered_map<TPixel, TPixel> remap;
    for (size_t i = 0; i < palette_.size() && i < palette.size(); ++i)
      remap.emplace(RGBToPixel(palette_[i]), RGBToPixel(palette[i]));
    for (TPixel& p : pixels_)
      if (auto it = remap.find(p | kAlphaMask); it != remap.end()) p = it->second;
  }
  palette_ = std::move(palette);
  Changed();
}

void TBitmap::SetMonochrome(bool monochrome) {
  if (monochrome == Monochrome()) return;
  // Turning monochrome off goes to pfDevice, not to the format held before.
  SetPixelFormat(monochrome ? pf1bit : pfDevice);
}

void TBitmap::SetTransparentMode(TTransparentMode mode) {
  if (mode == transparentMode_) return;
  transparentMode_ = mode;
  // Entering tmAuto forgets the fixed colour.
  if (mode == tmAuto) transparentColor_ = clDefault;
  Changed();
}

TColor TBitmap::TransparentColor() const {
  // A tmFixed bitmap whose colour is clDefault still falls back to the bottom-left pixel, which is
  // at row height_-1, column 0.
  if (transparentMode_ == tmFixed && transparentColor_ != clDefault) return transparentColor_;
  if (Empty()) return clDefault;
  return PixelToRGB(pixels_[static_cast<size_t>(height_ - 1) * width_]);
}

void TBitmap::SetTransparentColor(TColor color) {
  transparentColor_ = color;
  transparentMode_ = color == clDefault ? tmAuto : tmFixed;
  Changed();
}

void TBitmap::SetAlphaFormat(TAlphaFormat format) {
  if (format == alphaFormat_) return;
  alphaFormat_ = format;
  Changed();
}

TCanvas* TBitmap::Canvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>(*this);
    // The canvas sends its change notifications to Changed, so drawing on it reaches this bitmap's
    // own listeners.
    canvas_->OnChange = [this](TObject*) { CanvasChanged(); };
  }
  return canvas_.get();
}

void TBitmap::Assign(const TPersistent* source) {
  // A null source empties the pixels but keeps the format, palette and transparency settings.
  if (!source) {
    pixels_.clear();
    width_ = height_ = 0;
    Changed();
    return;
  }
  // A raster image is copied through the bitmap it holds.
  if (const auto* image = dynamic_cast<const TRasterImage*>(source))
    return Assign(&image->Bitmap());
  const auto* bitmap = dynamic_cast<const TBitmap*>(source);
  if (!bitmap) return TGraphic::Assign(source);
  // Self-assignment returns before anything is changed or notified.
  if (bitmap == this) return;
  width_ = bitmap->width_;
  height_ = bitmap->height_;
  pixels_ = bitmap->pixels_;
  pixelFormat_ = bitmap->pixelFormat_;
  palette_ = bitmap->palette_;
  transparentMode_ = bitmap->transparentMode_;
  transparentColor_ = bitmap->transparentColor_;
  alphaFormat_ = bitmap->alphaFormat_;
  // The Transparent flag belongs to the base class, so it is set through SetTransparent instead of
  // copied as a member.
  SetTransparent(bitmap->Transparent());
  Changed();
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) const {
  if (Empty()) return;
  const TRect source{0, 0, width_, height_};
  // Transparent drawing takes precedence over alpha blending, which takes precedence over a plain
  // stretch in the canvas's copy mode.
  if (Transparent())
    canvas.TransparentBlt(rect, *this, source, ColorToRGB(TransparentColor()));
  else if (alphaFormat_ != afIgnored)
    canvas.AlphaBlend(rect, *this, source, {255, true});
  else
    canvas.StretchBlt(rect, *this, source, canvas.CopyMode());
}

void TBitmap::LoadFromBytes(std::span<const uint8_t> data) {
  // Decoding finishes before any member is touched, so if DecodeBmp throws, the bitmap stays as it
  // was. Transparency settings are kept across a load.
  codecs::DecodedImage image = codecs::DecodeBmp(data);
  width_ = image.Width;
  height_ = image.Height;
  pixels_ = std::move(image.Pixels);
  pixelFormat_ = image.Format;
  palette_ = std::move(image.Palette);
  alphaFormat_ = image.HasAlpha ? afDefined : afIgnored;
  Changed();
}

std::vector<uint8_t> TBitmap::SaveToBytes() const {
  return codecs::EncodeBmp(*this);
}

}  // namespace vcl
