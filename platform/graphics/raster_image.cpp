/*
 * Backs PNG and JPEG pictures with a TBitmap: size, emptiness and drawing are forwarded to it, and
 * any change to the bitmap calls this graphic's Changed. Loading decodes the bytes through the
 * codecs into a temporary bitmap, which is then assigned. Saving encodes the current bitmap: PNG
 * keeps alpha when the bitmap's alpha format is not afIgnored, and JPEG uses the clamped quality.
 */
#include "platform/graphics/raster_image.h"

#include "platform/graphics/codecs/image_codecs.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/png_image.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TRasterImage, TGraphic)
VCL_IMPLEMENT_CLASS(TPngImage, TRasterImage)
VCL_IMPLEMENT_CLASS(TJPEGImage, TRasterImage)

TRasterImage::TRasterImage() {
  // Edits made through Bitmap() therefore also reach Changed.
  bitmap_.OnChange = [this](TObject*) { Changed(); };
}

TRasterImage::~TRasterImage() = default;

void TRasterImage::SetWidth(int width) {
  bitmap_.SetWidth(width);
}
void TRasterImage::SetHeight(int height) {
  bitmap_.SetHeight(height);
}

void TRasterImage::Draw(TCanvas& canvas, const TRect& rect) const {
  bitmap_.Draw(canvas, rect);
}

void TRasterImage::Assign(const TPersistent* source) {
  // Another raster image or a plain bitmap hands over its pixels; any other source falls back to
  // TGraphic::Assign.
  if (const auto* image = dynamic_cast<const TRasterImage*>(source))
    return bitmap_.Assign(&image->bitmap_);
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(source)) return bitmap_.Assign(bitmap);
  TGraphic::Assign(source);
}

void TRasterImage::AssignTo(TPersistent* dest) const {
  // A TBitmap destination receives a copy of the pixels; other destinations go to
  // TGraphic::AssignTo.
  if (auto* bitmap = dynamic_cast<TBitmap*>(dest)) return bitmap->Assign(&bitmap_);
  TGraphic::AssignTo(dest);
}

namespace {

void Load(TBitmap& bitmap, codecs::DecodedImage image) {
  TBitmap decoded(0, 0);
  decoded.SetSize(image.Width, image.Height);
  std::copy(image.Pixels.begin(), image.Pixels.end(), decoded.Bits());
  // Swapping with an empty vector releases the decoded buffer's memory before the assignment;
  // clear() would keep that capacity.
  std::vector<TPixel>().swap(image.Pixels);  // at most two copies of a large picture at once
  decoded.SetAlphaFormat(image.HasAlpha ? afDefined : afIgnored);
  bitmap.Assign(&decoded);
}

}  // namespace

void TPngImage::LoadFromBytes(std::span<const uint8_t> data) {
  Load(Bitmap(), codecs::DecodePng(data));
}

std::vector<uint8_t> TPngImage::SaveToBytes() const {
  return codecs::EncodePng(Bitmap(), Bitmap().AlphaFormat() != afIgnored);
}

void TJPEGImage::LoadFromBytes(std::span<const uint8_t> data) {
  Load(Bitmap(), codecs::DecodeJpeg(data));
}

std::vector<uint8_t> TJPEGImage::SaveToBytes() const {
  return codecs::EncodeJpeg(Bitmap(), quality_);
}

void TJPEGImage::SetCompressionQuality(int quality) {
  // Out-of-range values are pulled to the nearest end, so 0 becomes 1 and 150 becomes 100.
  quality_ = std::clamp(quality, 1, 100);
}

}  // namespace vcl
