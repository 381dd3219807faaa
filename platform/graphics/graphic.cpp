/*
 * Implements the graphic base class and the picture container. TGraphic routes file and stream I/O
 * through LoadFromBytes and SaveToBytes, and streams its bytes as a binary Data property. TPicture
 * owns one graphic at a time and picks its class from the data's leading bytes when loading. It
 * relays the graphic's OnChange to its own through Adopt, so every replacement of the held graphic
 * notifies listeners.
 */
#include "platform/graphics/graphic.h"

#include "platform/base/exceptions.h"
#include "platform/base/filer.h"
#include "platform/base/stream.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/png_image.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TGraphic, TPersistent)
VCL_IMPLEMENT_CLASS(TPicture, TPersistent)

void TGraphic::LoadFromStream(TStream& stream) {
  LoadFromBytes(stream.ReadToEnd());
}

void TGraphic::SaveToStream(TStream& stream) const {
  const std::vector<uint8_t> bytes = SaveToBytes();
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TGraphic::LoadFromFile(const String& fileName) {
  TFileStream file(fileName, fmOpenRead);
  LoadFromStream(file);
}

void TGraphic::SaveToFile(const String& fileName) const {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
}

void TGraphic::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      u"Data", [this](TStream& stream) { LoadFromStream(stream); },
      [this](TStream& stream) { SaveToStream(stream); }, !Empty());
}

void TGraphic::SetTransparent(bool transparent) {
  if (transparent_ == transparent) return;
  transparent_ = transparent;
  Changed();
}

void TGraphic::Changed() {
  modified_ = true;
  if (OnChange) OnChange(this);
}

std::unique_ptr<TGraphic> CreateGraphicForSignature(std::span<const uint8_t> data) {
  static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  auto startsWith = [&](std::span<const uint8_t> signature) {
    return data.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), data.begin());
  };
  if (startsWith(std::span<const uint8_t>(kPng))) return std::make_unique<TPngImage>();
  if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
    return std::make_unique<TJPEGImage>();
  if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M') return std::make_unique<TBitmap>();
  // Anything else, including data shorter than two bytes, gives no graphic, and
  // TPicture::LoadFromBytes turns that into EInvalidGraphic.
  return nullptr;
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Adopt(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  // The hook captures this, but the picture owns graphic_, so the hook is destroyed along with the
  // picture.
  if (graphic_) graphic_->OnChange = [this](TObject* sender) { GraphicChanged(sender); };
  // Notifies even when graphic is null, so clearing the picture also raises OnChange.
  GraphicChanged(graphic_.get());
}

void TPicture::GraphicChanged(TObject*) {
  if (OnChange) OnChange(this);
}

void TPicture::SetGraphic(const TGraphic* graphic) {
  if (!graphic) return Adopt(nullptr);
  std::unique_ptr<TGraphic> copy;
  // Copies keep the PNG and JPEG classes, and any other graphic class is copied into a TBitmap
  // through Assign.
  if (graphic->Is<TPngImage>())
    copy = std::make_unique<TPngImage>();
  else if (graphic->Is<TJPEGImage>())
    copy = std::make_unique<TJPEGImage>();
  else
    copy = std::make_unique<TBitmap>();
  copy->Assign(graphic);
  Adopt(std::move(copy));
}

TBitmap* TPicture::Bitmap() {
  // Replaces any non-bitmap graphic with a freshly constructed TBitmap, discarding the old
  // picture, and raises OnChange through Adopt.
  if (!graphic_ || !graphic_->Is<TBitmap>()) Adopt(std::make_unique<TBitmap>());
  return static_cast<TBitmap*>(graphic_.get());
}

int TPicture::Width() const {
  return graphic_ ? graphic_->Width() : 0;
}
int TPicture::Height() const {
  return graphic_ ? graphic_->Height() : 0;
}

void TPicture::LoadFromBytes(std::span<const uint8_t> data) {
  std::unique_ptr<TGraphic> graphic = CreateGraphicForSignature(data);
  if (!graphic) throw EInvalidGraphic(u"Unknown picture file format");
  // The data is loaded before Adopt, so a failing load throws and leaves the current graphic
  // untouched.
  graphic->LoadFromBytes(data);
  Adopt(std::move(graphic));
}

void TPicture::LoadFromStream(TStream& stream) {
  LoadFromBytes(stream.ReadToEnd());
}

void TPicture::LoadFromFile(const String& fileName) {
  TFileStream file(fileName, fmOpenRead);
  LoadFromStream(file);
}

void TPicture::SaveToFile(const String& fileName) const {
  if (graphic_) graphic_->SaveToFile(fileName);
}

void TPicture::Assign(const TPersistent* source) {
  if (!source) return SetGraphic(nullptr);
  // A picture source is copied through its Graphic, so the two pictures never share one graphic.
  if (const auto* picture = dynamic_cast<const TPicture*>(source))
    return SetGraphic(picture->Graphic());
  if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) return SetGraphic(graphic);
  TPersistent::Assign(source);
}

void TPicture::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      u"Data", [this](TStream& stream) { LoadFromStream(stream); },
      [this](TStream& stream) { graphic_->SaveToStream(stream); }, graphic_ && !graphic_->Empty());
}

void TPicture::AssignTo(TPersistent* dest) const {
  // Only a graphic destination is filled, and only while a graphic is held; otherwise the base
  // class handles it.
  if (auto* graphic = dynamic_cast<TGraphic*>(dest); graphic && graphic_)
    return graphic->Assign(graphic_.get());
  TPersistent::AssignTo(dest);
}

}  // namespace vcl
