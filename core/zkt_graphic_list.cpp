/*
 * Stores named pictures of any readable format in a collection and serves each one to the
 * image-list code as a list holding a single image. Each TZKTGraphicItem owns one picture and
 * streams it as raw file bytes under PictureData. TZKTGraphicList answers every per-list query
 * through Pixels, which turns a list index into a bitmap or nullptr, so a missing, empty or
 * non-bitmap picture looks like an empty list. The image index is never consulted.
 */
#include "core/zkt_graphic_list.h"

#include "core/zkt_bitmap_list.h"
#include "core/zkt_list_io.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/graphics/raster_image.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTGraphicItem, vcl::TCollectionItem)
VCL_PUBLISH(TZKTGraphicItem, p) {
  // Only Name is published; the picture itself is streamed through DefineProperties.
  p.Str(u"Name", &TZKTGraphicItem::Name, &TZKTGraphicItem::SetName);
}
VCL_IMPLEMENT_CLASS(TZKTGraphics, vcl::TCollection)

VCL_IMPLEMENT_CLASS(TZKTGraphicList, TZKTCustomImageList)
VCL_PUBLISH(TZKTGraphicList, p) {
  p.Object(u"Graphics", &TZKTGraphicList::Graphics);
}

TZKTGraphicItem::TZKTGraphicItem(vcl::TCollection* collection)
    : vcl::TCollectionItem(collection), picture_(std::make_unique<vcl::TPicture>()) {}

// Another graphic item gives its name and picture; any other source falls back to the collection
// item's Assign.
void TZKTGraphicItem::Assign(const vcl::TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTGraphicItem*>(source);
  if (other == nullptr) {
    vcl::TCollectionItem::Assign(source);
    return;
  }
  name_ = other->name_;
  picture_->Assign(other->picture_.get());
}

void TZKTGraphicItem::DefineProperties(vcl::TFiler& filer) {
  vcl::TCollectionItem::DefineProperties(filer);
  // The reader hands every remaining byte of the stream to the picture to decode. The last
  // argument means the property is written only when the picture holds a graphic.
  filer.DefineBinaryProperty(
      u"PictureData",
      [this](vcl::TStream& s) {
        try {
          picture_->LoadFromBytes(s.ReadToEnd());
        } catch (const vcl::EInvalidGraphic& e) {
          // A picture that cannot be decoded is reported as a read error, so streaming code has a
          // single failure type to handle.
          throw vcl::EReadError(e.Message());
        }
      },
      [this](vcl::TStream& s) {
        // Graphic() is not null here, because the property is stored only when it is set.
        const std::vector<uint8_t> bytes = picture_->Graphic()->SaveToBytes();
        s.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
      },
      picture_->Graphic() != nullptr);
}

// The graphic list keeps no list items of its own; its item list stays empty.
TZKTGraphicList::TZKTGraphicList(TComponent* owner)
    : TZKTCustomImageList(owner, TZKTBitmapListItem::StaticClassInfo(), icInvalid),
      graphics_(std::make_unique<TZKTGraphics>()) {}

// A plain bitmap is used as it is, and a raster image gives its own bitmap. Other graphic kinds,
// out-of-range indexes and empty bitmaps all give nullptr.
TBitmap* TZKTGraphicList::Pixels(int list_index) const {
  if (list_index < 0 || list_index >= graphics_->Count()) return nullptr;
  vcl::TGraphic* graphic = graphics_->Item(list_index)->Picture()->Graphic();
  TBitmap* bitmap = dynamic_cast<TBitmap*>(graphic);
  if (auto* raster = dynamic_cast<vcl::TRasterImage*>(graphic)) bitmap = &raster->Bitmap();
  return bitmap == nullptr || bitmap->Empty() ? nullptr : bitmap;
}

TCanvas* TZKTGraphicList::BmpCanvas(int list_index) {
  TBitmap* bitmap = Pixels(list_index);
  return bitmap == nullptr ? nullptr : bitmap->Canvas();
}

int TZKTGraphicList::Dimensions(int list_index, int tp) const {
  const TBitmap* bitmap = Pixels(list_index);
  if (bitmap == nullptr) return 0;
  // tp 0 asks for the width and tp 1 for the height; any other tp gives 0.
  return tp == 0 ? bitmap->Width() : tp == 1 ? bitmap->Height() : 0;
}

int TZKTGraphicList::ItemCount(int list_index) const {
  // A picture counts as one image when it has pixels.
  return Pixels(list_index) == nullptr ? 0 : 1;
}

// The image index is ignored: any index is valid for a picture that has pixels.
bool TZKTGraphicList::IsValidItem(int list_index, int) const {
  return Pixels(list_index) != nullptr;
}

bool TZKTGraphicList::Cell(int list_index, int, TZKTPictureCell& cell) const {
  const TBitmap* bitmap = Pixels(list_index);
  if (bitmap == nullptr) return false;
  cell.Bitmap = bitmap;
  // The cell covers the whole bitmap; a 32x24 picture gives Bounds(0, 0, 32, 24).
  cell.Rect = vcl::Bounds(0, 0, bitmap->Width(), bitmap->Height());
  // A photo has no colour to leave out unless its picture is marked transparent.
  cell.Keyed = graphics_->Item(list_index)->Picture()->Graphic()->Transparent();
  return true;
}

}  // namespace zkt
