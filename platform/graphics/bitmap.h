#pragma once
// Bitmaps: 32-bit pixels in memory (blue, green, red, alpha), rows top-down, whatever format
// the picture was read from or is to be written in.

#include <memory>
#include <vector>

#include "platform/base/color.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/pixel.h"

namespace vcl {

// The format kept for reading and writing BMP files. pfDevice and pf32bit are written as 32
// bits, pfCustom as 24.
enum TPixelFormat {
  pfDevice,
  pf1bit,
  pf4bit,
  pf8bit,
  pf15bit,
  pf16bit,
  pf24bit,
  pf32bit,
  pfCustom
};
// tmAuto: the transparent colour is the colour of the bottom-left pixel. tmFixed: the colour
// given to SetTransparentColor.
enum TTransparentMode { tmAuto, tmFixed };
// How the alpha byte of the pixels is read when drawing: ignored (opaque), straight alpha,
// or colours premultiplied by alpha.
enum TAlphaFormat { afIgnored, afDefined, afPremultiplied };

class TBitmap : public TGraphic {
  VCL_DECLARE_CLASS(TBitmap)

  TBitmap();
  TBitmap(int width, int height);
  ~TBitmap() override;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetWidth(int width) override { SetSize(width, height_); }
  void SetHeight(int height) override { SetSize(width_, height); }
  // Keeps the overlapping top-left pixels; new pixels are white (opaque). Raises
  // EOutOfResources for negative sizes or more than 2^26 pixels.
  void SetSize(int width, int height);
  bool Empty() const override { return width_ == 0 || height_ == 0; }

  // Row row (0 = top) of Width pixels; rows are contiguous, Width pixels apart. Raises
  // EInvalidGraphicOperation for a row outside the bitmap.
  TPixel* ScanLine(int row);
  const TPixel* ScanLine(int row) const;
  TPixel* Bits() { return pixels_.data(); }
  const TPixel* Bits() const { return pixels_.data(); }

  TPixelFormat PixelFormat() const { return pixelFormat_; }
  // Reduces the pixels to what the format can hold (palette formats map each pixel to the
  // nearest palette entry, installing the standard palette of the depth when there is none).
  // Later drawing is not reduced; saving maps every pixel to the format again.
  void SetPixelFormat(TPixelFormat format);
  // Colour table of the palette formats (RGB values).
  const std::vector<TColor>& Palette() const { return palette_; }
  void SetPalette(std::vector<TColor> palette);
  bool Monochrome() const { return pixelFormat_ == pf1bit; }
  void SetMonochrome(bool monochrome);

  TTransparentMode TransparentMode() const { return transparentMode_; }
  void SetTransparentMode(TTransparentMode mode);
  TColor TransparentColor() const;
  // Also switches the mode to tmFixed (clDefault switches back to tmAuto).
  void SetTransparentColor(TColor color);
  TAlphaFormat AlphaFormat() const { return alphaFormat_; }
  void SetAlphaFormat(TAlphaFormat format);

  // Created on first use; drawing on it changes this bitmap and fires OnChange.
  TCanvas* Canvas();

  void Assign(const TPersistent* source) override;
  void Draw(TCanvas& canvas, const TRect& rect) const override;
  // BMP.
  void LoadFromBytes(std::span<const uint8_t> data) override;
  std::vector<uint8_t> SaveToBytes() const override;

  // Fills the whole bitmap with one pixel value.
  void Fill(TPixel pixel);

 private:
  friend class TCanvas;
  void CanvasChanged() { Changed(); }

  int width_ = 0;
  int height_ = 0;
  std::vector<TPixel> pixels_;
  TPixelFormat pixelFormat_ = pfDevice;
  std::vector<TColor> palette_;
  TTransparentMode transparentMode_ = tmAuto;
  TColor transparentColor_ = clDefault;
  TAlphaFormat alphaFormat_ = afIgnored;
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace vcl
