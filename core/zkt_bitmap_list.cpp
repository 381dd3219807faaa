/*
 * Implements a list whose items each hold one bitmap, and the published properties through which
 * both are streamed. An item's picture is filled lazily: Bitmap() loads it from the owning list's
 * source when it is asked for while still empty, whereas Stored() and the published Bitmap
 * property read it as it is. The item's stream data carries the pixels, and the pixel format is
 * folded into the data flags. Every picture query of the list goes through Picture(), which treats
 * an empty bitmap as no picture at all.
 */
#include "core/zkt_bitmap_list.h"

#include <filesystem>

#include "core/zkt_list_bitmaps.h"
#include "core/zkt_path_prefix.h"
#include "platform/base/published.h"
#include "platform/base/resources.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTBitmapListItem, TZKTListItem)
VCL_PUBLISH(TZKTBitmapListItem, p) {
  // The picture travels in the item's own stream ("Internal"); the property gives it a name
  // without storing it twice.
  p.Object(u"Bitmap", [](const TZKTBitmapListItem& item) {
     // Uses Stored() rather than Bitmap(), so reading the property never triggers a load from the
     // source.
     return const_cast<TBitmap*>(&item.Stored());
   }).Stored([](const TZKTBitmapListItem&) { return false; });
  p.Bool(u"Compressed", &TZKTBitmapListItem::Compressed, &TZKTBitmapListItem::SetCompressed)
      .Default(false);
  p.Int(u"Ident", &TZKTBitmapListItem::Ident, &TZKTBitmapListItem::SetIdent).Default(0);
  p.Str(u"Description", &TZKTBitmapListItem::Description, &TZKTBitmapListItem::SetDescription);
  p.Enum(u"PixelFormat", &TZKTBitmapListItem::PixelFormat, &TZKTBitmapListItem::SetPixelFormat)
      .Default(spfDefault);
}

VCL_IMPLEMENT_CLASS(TZKTBitmapList, TZKTCustomImageList)
VCL_PUBLISH(TZKTBitmapList, p) {
  p.Bool(u"DefaultCompressed", &TZKTBitmapList::DefaultCompressed,
         &TZKTBitmapList::SetDefaultCompressed)
      .Default(false);
  p.Enum(u"DefaultPixelFormat", &TZKTBitmapList::DefaultPixelFormat,
         &TZKTBitmapList::SetDefaultPixelFormat)
      .Default(spfDefault);
}

namespace {

std::filesystem::path PathOf(const String& text) {
  return std::filesystem::path(vcl::StringToUtf8(text));
}

}  // namespace

TZKTBitmapListItem::TZKTBitmapListItem(TComponent* owner)
    : TZKTListItem(owner), bitmap_(std::make_unique<TBitmap>()) {}

TBitmap* TZKTBitmapListItem::Bitmap() {
  // Loading is skipped at design time and while the component is being read, so an empty picture
  // there stays empty instead of being fetched from a file or a resource.
  if (bitmap_->Empty() && !ComponentState().Contains(vcl::csDesigning) &&
      !ComponentState().Contains(vcl::csLoading)) {
    LoadFromSource();
  }
  return bitmap_.get();
}

void TZKTBitmapListItem::SetBitmap(const TBitmap* value) {
  bitmap_->Assign(value);
}

void TZKTBitmapListItem::LoadFromSource() {
  const TZKTItemList* list = List();
  // An item that belongs to no list has no source, so its bitmap stays as it is.
  if (list == nullptr) return;
  const std::filesystem::path dir = PathOf(PrefixDirectory(list->FilePrefix()));
  const std::filesystem::path name = PathOf(list->FileName());
  try {
    switch (list->Source()) {
      case sdComponent:
      case sdLibResource:
        // These sources load nothing here, and the bitmap stays as it is.
        return;
      case sdFile: {
        // The stored item carries its own name, number and compression; only its picture is
        // taken, so this item keeps the key that finds it again on the next load.
        TZKTBitmapListItem stored(nullptr);
        TZKTItemList::LoadItemFromFile(vcl::Utf8ToString((dir / name).string()), icBitmap, Ident(),
                                       stored);
        bitmap_->Assign(stored.bitmap_.get());
        return;
      }
      case sdAppResource:
        // The resource is looked up by the item's number written in decimal, so Ident 12 looks for
        // a resource named "12". A missing resource leaves the bitmap unchanged.
        if (const auto data = vcl::FindResource(vcl::IntToStr(Ident())))
          bitmap_->LoadFromBytes(*data);
        return;
      case sdPath: {
        // The file name is the first three characters of FileName plus the number: with FileName
        // "pictures.lst" and Ident 12, the file is "pic12.bmp" in the prefix directory.
        const std::string stem = name.filename().string().substr(0, 3);
        const std::filesystem::path file = dir / (stem + std::to_string(Ident()) + ".bmp");
        // The error_code overload keeps a missing or unreadable directory from throwing; the file
        // is then simply not loaded.
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
          bitmap_->LoadFromFile(vcl::Utf8ToString(file.string()));
        }
        return;
      }
    }
  } catch (const vcl::Exception&) {
    // A source that cannot give the picture leaves the item empty.
    bitmap_->SetSize(0, 0);
  }
}

unsigned TZKTBitmapListItem::DataFlags() const {
  // The pixel format rides in the data flags, and ReadData gets it back through
  // PixelFormatFromFlags.
  return TZKTListItem::DataFlags() | PixelFormatFlags(pixel_format_);
}

void TZKTBitmapListItem::ReadData(vcl::TStream& stream, unsigned flags) {
  TBitmap bitmap;
  // Without kItemData the empty local bitmap is assigned, so reading such data clears any picture
  // the item held.
  if ((flags & kItemData) != 0) ReadBitmapData(stream, Compressed(), bitmap);
  bitmap_->Assign(&bitmap);
  pixel_format_ = PixelFormatFromFlags(flags);
}

void TZKTBitmapListItem::WriteData(vcl::TStream& stream) const {
  if (!Empty()) WriteBitmapData(stream, *bitmap_, pixel_format_, Compressed());
}

void TZKTBitmapListItem::AssignData(const TZKTListItem& source) {
  // The source must be a TZKTBitmapListItem; the static_cast does not check this.
  const auto& other = static_cast<const TZKTBitmapListItem&>(source);
  bitmap_->Assign(other.bitmap_.get());
  pixel_format_ = other.pixel_format_;
}

TZKTBitmapList::TZKTBitmapList(TComponent* owner)
    : TZKTCustomImageList(owner, TZKTBitmapListItem::StaticClassInfo(), icBitmap) {}

TBitmap* TZKTBitmapList::Picture(int list_index) const {
  // An out-of-range index gives nullptr. Bitmap() may load the picture from the source on first
  // use.
  if (list_index < 0 || list_index >= Count()) return nullptr;
  TBitmap* bitmap = GetArrayItem(list_index)->Bitmap();
  return bitmap->Empty() ? nullptr : bitmap;
}

TCanvas* TZKTBitmapList::BmpCanvas(int list_index) {
  TBitmap* bitmap = Picture(list_index);
  return bitmap == nullptr ? nullptr : bitmap->Canvas();
}

int TZKTBitmapList::Dimensions(int list_index, int tp) const {
  const TBitmap* bitmap = Picture(list_index);
  if (bitmap == nullptr) return 0;
  // tp 0 asks for the width and 1 for the height; any other value gives 0.
  return tp == 0 ? bitmap->Width() : tp == 1 ? bitmap->Height() : 0;
}

int TZKTBitmapList::ItemCount(int list_index) const {
  return Picture(list_index) == nullptr ? 0 : 1;
}

bool TZKTBitmapList::IsValidItem(int list_index, int) const {
  return Picture(list_index) != nullptr;
}

bool TZKTBitmapList::Cell(int list_index, int, TZKTPictureCell& cell) const {
  const TBitmap* bitmap = Picture(list_index);
  if (bitmap == nullptr) return false;
  cell.Bitmap = bitmap;
  cell.Rect = vcl::Bounds(0, 0, bitmap->Width(), bitmap->Height());
  return true;
}

void TZKTBitmapList::PrepareItem(TZKTListItem& item) const {
  // The item given takes the list's DefaultPixelFormat.
  static_cast<TZKTBitmapListItem&>(item).SetPixelFormat(DefaultPixelFormat());
}

}  // namespace zkt
