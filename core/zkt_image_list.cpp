/*
 * Keeps images of equal size side by side in one horizontal strip bitmap, with an optional mask
 * strip of the same layout and one masked flag per image, and exposes such items through an image
 * list. Every add, insert or replace first builds a Cells block (pixels, mask, cell count) from a
 * bitmap, a mask or a key colour, or from another item, then shifts the strip and copies the block
 * in. count_, image_masked_ and the used strip width (count_ times width_) change together, and
 * each edit ends with Change(). Items stream as a header of sizes and flags, followed by the used
 * strip and, when masked, the mask.
 */
#include "core/zkt_image_list.h"

#include <filesystem>

#include "core/zkt_list_bitmaps.h"
#include "core/zkt_list_io.h"
#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTImageListItem, TZKTListItem)
VCL_PUBLISH(TZKTImageListItem, p) {
  p.Int(u"AllocBy", &TZKTImageListItem::AllocBy, &TZKTImageListItem::SetAllocBy).Default(4);
  p.Str(u"Description", &TZKTImageListItem::Description, &TZKTImageListItem::SetDescription);
  p.Bool(u"Masked", &TZKTImageListItem::Masked, &TZKTImageListItem::SetMasked).Default(false);
  p.Int(u"Height", &TZKTImageListItem::Height, &TZKTImageListItem::SetHeight).Default(16);
  p.Int(u"Width", &TZKTImageListItem::Width, &TZKTImageListItem::SetWidth).Default(16);
}

VCL_IMPLEMENT_CLASS(TZKTImageList, TZKTCustomImageList)
VCL_PUBLISH(TZKTImageList, p) {
  p.Bool(u"DefaultCompressed", &TZKTImageList::DefaultCompressed,
         &TZKTImageList::SetDefaultCompressed)
      .Default(false);
  p.Enum(u"DefaultPixelFormat", &TZKTImageList::DefaultPixelFormat,
         &TZKTImageList::SetDefaultPixelFormat)
      .Default(spfDefault);
}

namespace {

// In mask bitmaps black marks a pixel that shows the picture and white marks a transparent one.
constexpr vcl::TPixel kShown = vcl::RGBToPixel(vcl::clBlack);
constexpr vcl::TPixel kTransparent = vcl::RGBToPixel(vcl::clWhite);
// Picture pixels under a transparent mask pixel are set to this black.
constexpr vcl::TPixel kBlackPixel = vcl::RGBToPixel(vcl::clBlack);

[[noreturn]] void InvalidSize() {
  throw EZKTImageListError(u"Invalid image size");
}

bool IsTransparentMaskPixel(vcl::TPixel p) {
  // Any set colour bit counts as transparent, so only pure black in a mask lets the picture
  // through.
  return (p & vcl::kColorMask) != 0;
}

// Makes the picture black where the mask is transparent, so AND with the mask and then OR
// with the picture leaves the target showing there.
void BlackenMasked(TBitmap& image, const TBitmap& mask) {
  // The loop runs over the image's size, so the mask must be at least as large.
  for (int y = 0; y < image.Height(); ++y) {
    vcl::TPixel* row = image.ScanLine(y);
    const vcl::TPixel* mask_row = mask.ScanLine(y);
    for (int x = 0; x < image.Width(); ++x) {
      if (IsTransparentMaskPixel(mask_row[x])) row[x] = kBlackPixel;
    }
  }
}

}  // namespace

TZKTImageListItem::TZKTImageListItem(TComponent* owner) : TZKTListItem(owner) {}

TZKTImageListItem* TZKTImageListItem::CreateSize(TComponent* owner, int width, int height) {
  // The setters ignore sizes outside 1..kMaxStripWidth, so such a width or height keeps the item's
  // earlier value.
  auto* item = new TZKTImageListItem(owner);
  item->SetWidth(width);
  item->SetHeight(height);
  return item;
}

void TZKTImageListItem::SetWidth(int value) {
  // Zero, negative, oversized and unchanged values are ignored. A real change clears every image,
  // because cells of the old width no longer line up in the strip.
  if (value <= 0 || value > kMaxStripWidth || value == width_) return;
  Clear();
  width_ = value;
}

void TZKTImageListItem::SetHeight(int value) {
  if (value <= 0 || value > kMaxStripWidth || value == height_) return;
  Clear();
  height_ = value;
}

void TZKTImageListItem::SetMasked(bool value) {
  // Switching masking on gives a mask as wide as the current strip and all black, so the existing
  // images stay fully shown; switching it off drops the mask. In both cases every image loses its
  // masked flag, which is set again only for images inserted while masking is on.
  if (value == masked_) return;
  masked_ = value;
  if (value) {
    mask_.SetSize(strip_.Width(), strip_.Height());
    mask_.Fill(kShown);
  } else {
    mask_.SetSize(0, 0);
  }
  image_masked_.assign(image_masked_.size(), false);
}

bool TZKTImageListItem::ImageMasked(int index) const {
  CheckIndex(index, count_);
  return image_masked_[static_cast<size_t>(index)];
}

void TZKTImageListItem::CheckIndex(int index, int limit) const {
  // limit is exclusive. Insertion passes count_ + 1, so appending at index count_ passes the
  // check.
  if (index < 0 || index >= limit) {
    throw vcl::EListError(u"Image index out of bounds (" + vcl::IntToStr(index) + u")");
  }
}

void TZKTImageListItem::MakeCells(const TBitmap* image, const TBitmap* mask,
                                  const TColor* mask_color, Cells& cells) const {
  // A null image gives one width_ x height_ cell whose mask shows everything.
  if (image == nullptr) {
    cells.count = 1;
    cells.image.SetSize(width_, height_);
    cells.mask.SetSize(width_, height_);
    cells.mask.Fill(kShown);
    return;
  }
  // The image must be exactly height_ tall and a whole multiple of width_ wide: a 48x16 image in a
  // 16x16 item gives 3 cells, and a 40x16 image throws.
  if (image->Empty() || image->Height() != height_ || image->Width() % width_ != 0) InvalidSize();
  cells.count = image->Width() / width_;
  cells.image.SetSize(image->Width(), height_);
  CopyPixels(*image, 0, 0, cells.image, 0, 0, image->Width(), height_);
  cells.mask.SetSize(image->Width(), height_);
  cells.mask.Fill(kShown);
  // A key colour takes precedence over a mask bitmap. With neither, cells.masked is left as it is
  // and the mask stays all shown.
  if (mask_color != nullptr) {
    // Bits outside kColorMask are dropped on both sides of the comparison, so only the colour
    // decides the match.
    const vcl::TPixel key = vcl::RGBToPixel(*mask_color) & vcl::kColorMask;
    for (int y = 0; y < height_; ++y) {
      const vcl::TPixel* row = cells.image.ScanLine(y);
      vcl::TPixel* mask_row = cells.mask.ScanLine(y);
      for (int x = 0; x < cells.image.Width(); ++x) {
        if ((row[x] & vcl::kColorMask) == key) mask_row[x] = kTransparent;
      }
    }
    cells.masked = true;
  } else if (mask != nullptr) {
    // The mask may be larger than the image; only its top-left area of image size is read.
    if (mask->Width() < image->Width() || mask->Height() < height_) InvalidSize();
    for (int y = 0; y < height_; ++y) {
      const vcl::TPixel* source = mask->ScanLine(y);
      vcl::TPixel* mask_row = cells.mask.ScanLine(y);
      for (int x = 0; x < cells.image.Width(); ++x) {
        mask_row[x] = IsTransparentMaskPixel(source[x]) ? kTransparent : kShown;
      }
    }
    cells.masked = true;
  }
  // Transparent pixels are blackened only when the item itself keeps a mask, to suit the
  // AND-then-OR drawing in Draw.
  if (masked_ && cells.masked) BlackenMasked(cells.image, cells.mask);
}

void TZKTImageListItem::CellsOf(const TZKTImageListItem& source, Cells& cells) const {
  // Source and target must have identical cell sizes. An unmasked source gets an all-shown mask,
  // so a masked target shows its images whole.
  if (source.width_ != width_ || source.height_ != height_) InvalidSize();
  cells.count = source.count_;
  source.CutStrips(&cells.image, &cells.mask);
  cells.masked = source.masked_;
  if (!source.masked_) {
    cells.mask.SetSize(cells.image.Width(), height_);
    cells.mask.Fill(kShown);
  }
}

void TZKTImageListItem::InsertFrom(int index, const TBitmap* image, const TBitmap* mask,
                                   const TColor* mask_color) {
  Cells cells;
  MakeCells(image, mask, mask_color, cells);
  InsertCells(index, cells);
}

void TZKTImageListItem::ReplaceFrom(int index, const TBitmap* image, const TBitmap* mask,
                                    const TColor* mask_color) {
  Cells cells;
  MakeCells(image, mask, mask_color, cells);
  ReplaceCells(index, cells);
}

void TZKTImageListItem::EnsureCapacity(int count) {
  // Capacity is the strip width counted in cells.
  const int capacity = width_ == 0 ? 0 : strip_.Width() / width_;
  if (count <= capacity) return;
  int grown = capacity;
  while (grown < count) grown += alloc_by_;
  // The products are taken in 64 bits so grown * width_ cannot overflow. A stepped size past the
  // limit is capped at the most cells that fit, and only a count that cannot fit at all throws.
  if (static_cast<int64_t>(grown) * width_ > kMaxStripWidth) {
    if (static_cast<int64_t>(count) * width_ > kMaxStripWidth) {
      throw EZKTImageListError(u"Too many images");
    }
    grown = kMaxStripWidth / width_;
  }
  strip_.SetSize(grown * width_, height_);
  if (masked_) mask_.SetSize(grown * width_, height_);
}

void TZKTImageListItem::InsertCells(int index, const Cells& cells) {
  // Example: with count_ 3, index 1 and one 16-pixel cell, pixels 16..47 move to 32..63, then the
  // new cell fills 16..31.
  CheckIndex(index, count_ + 1);
  EnsureCapacity(count_ + cells.count);
  const int at = index * width_;
  const int moved = (count_ - index) * width_;
  const int shift = cells.count * width_;
  CopyPixels(strip_, at, 0, strip_, at + shift, 0, moved, height_);
  CopyPixels(cells.image, 0, 0, strip_, at, 0, shift, height_);
  // The mask strip is kept only while the item is masked.
  if (masked_) {
    CopyPixels(mask_, at, 0, mask_, at + shift, 0, moved, height_);
    CopyPixels(cells.mask, 0, 0, mask_, at, 0, shift, height_);
  }
  // New images are flagged masked only when both the item and the block are masked.
  image_masked_.insert(image_masked_.begin() + index, static_cast<size_t>(cells.count),
                       masked_ && cells.masked);
  count_ += cells.count;
  Change();
}

void TZKTImageListItem::ReplaceCells(int index, const Cells& cells) {
  CheckIndex(index, count_);
  // The block must fit inside the existing images, because replacing never adds any: with count_
  // 3, a 2-cell block at index 2 throws.
  if (index + cells.count > count_) InvalidSize();
  const int at = index * width_;
  CopyPixels(cells.image, 0, 0, strip_, at, 0, cells.count * width_, height_);
  if (masked_) CopyPixels(cells.mask, 0, 0, mask_, at, 0, cells.count * width_, height_);
  for (int i = 0; i < cells.count; ++i) {
    image_masked_[static_cast<size_t>(index + i)] = masked_ && cells.masked;
  }
  Change();
}

// Returns the index of the first added image; a bitmap several cells wide adds several images.
int TZKTImageListItem::Add(const TBitmap* image, const TBitmap* mask) {
  const int index = count_;
  InsertFrom(index, image, mask, nullptr);
  return index;
}

// Pixels matching mask_color become transparent in the new images.
int TZKTImageListItem::AddMasked(const TBitmap* image, TColor mask_color) {
  const int index = count_;
  InsertFrom(index, image, nullptr, &mask_color);
  return index;
}

int TZKTImageListItem::AddImages(const TZKTImageListItem& source) {
  const int index = count_;
  InsertImages(index, source);
  return index;
}

void TZKTImageListItem::Insert(int index, const TBitmap* image, const TBitmap* mask) {
  InsertFrom(index, image, mask, nullptr);
}

void TZKTImageListItem::InsertMasked(int index, const TBitmap* image, TColor mask_color) {
  InsertFrom(index, image, nullptr, &mask_color);
}

void TZKTImageListItem::InsertImages(int index, const TZKTImageListItem& source) {
  // An empty source does nothing, even for an index that would fail the range check.
  if (source.count_ == 0) return;
  Cells cells;
  CellsOf(source, cells);
  InsertCells(index, cells);
}

void TZKTImageListItem::Replace(int index, const TBitmap* image, const TBitmap* mask) {
  ReplaceFrom(index, image, mask, nullptr);
}

void TZKTImageListItem::ReplaceMasked(int index, const TBitmap* image, TColor mask_color) {
  ReplaceFrom(index, image, nullptr, &mask_color);
}

void TZKTImageListItem::Delete(int index) {
  CheckIndex(index, count_);
  const int at = index * width_;
  // The cells after index slide left by one cell. The strip keeps its size, so capacity is not
  // reduced.
  const int moved = (count_ - index - 1) * width_;
  CopyPixels(strip_, at + width_, 0, strip_, at, 0, moved, height_);
  if (masked_) CopyPixels(mask_, at + width_, 0, mask_, at, 0, moved, height_);
  image_masked_.erase(image_masked_.begin() + index);
  --count_;
  Change();
}

void TZKTImageListItem::Move(int old_index, int new_index) {
  CheckIndex(old_index, count_);
  CheckIndex(new_index, count_);
  if (old_index == new_index) return;
  // The moving cell is saved aside, the cells between the two positions shift one cell toward the
  // gap, and the saved cell is written at new_index: old 0 and new 2 move cells 1..2 to 0..1 and
  // put the old cell 0 at 2.
  auto move_cell = [&](TBitmap& strip) {
    TBitmap cell(width_, height_);
    CopyPixels(strip, old_index * width_, 0, cell, 0, 0, width_, height_);
    const int low = std::min(old_index, new_index);
    const int high = std::max(old_index, new_index);
    const int span = (high - low) * width_;
    if (old_index < new_index) {
      CopyPixels(strip, (low + 1) * width_, 0, strip, low * width_, 0, span, height_);
    } else {
      CopyPixels(strip, low * width_, 0, strip, (low + 1) * width_, 0, span, height_);
    }
    CopyPixels(cell, 0, 0, strip, new_index * width_, 0, width_, height_);
  };
  move_cell(strip_);
  // The mask and the flag list are reordered the same way as the pixels.
  if (masked_) move_cell(mask_);
  const bool flag = image_masked_[static_cast<size_t>(old_index)];
  image_masked_.erase(image_masked_.begin() + old_index);
  image_masked_.insert(image_masked_.begin() + new_index, flag);
  Change();
}

void TZKTImageListItem::Clear() {
  // Both strips are dropped, while the width and height are kept.
  strip_.SetSize(0, 0);
  mask_.SetSize(0, 0);
  image_masked_.clear();
  count_ = 0;
  Change();
}

TRect TZKTImageListItem::GetImageRect(int index) const {
  // No range check is made; the rectangle's x offset is simply index times width_.
  return vcl::Bounds(index * width_, 0, width_, height_);
}

void TZKTImageListItem::GetBitmap(int index, TBitmap* bitmap) const {
  CheckIndex(index, count_);
  bitmap->SetSize(width_, height_);
  CopyPixels(strip_, index * width_, 0, *bitmap, 0, 0, width_, height_);
}

void TZKTImageListItem::GetMaskBitmap(int index, TBitmap* bitmap) const {
  CheckIndex(index, count_);
  bitmap->SetSize(width_, height_);
  if (masked_) {
    CopyPixels(mask_, index * width_, 0, *bitmap, 0, 0, width_, height_);
  } else {
    // An unmasked item gives an all-black mask, which shows every pixel.
    bitmap->Fill(kShown);
  }
}

void TZKTImageListItem::CutStrips(TBitmap* image, TBitmap* mask) const {
  // Only the used part, count_ times width_ pixels wide, is copied. An empty item gives 0x0
  // bitmaps, and an unmasked item always gives a 0x0 mask.
  const int used = count_ * width_;
  if (image != nullptr) {
    image->SetSize(used, used == 0 ? 0 : height_);
    CopyPixels(strip_, 0, 0, *image, 0, 0, used, image->Height());
  }
  if (mask != nullptr) {
    mask->SetSize(masked_ ? used : 0, masked_ && used != 0 ? height_ : 0);
    CopyPixels(mask_, 0, 0, *mask, 0, 0, mask->Width(), mask->Height());
  }
}

void TZKTImageListItem::GetImageBitmap(TBitmap* bitmap) const {
  CutStrips(bitmap, nullptr);
}

void TZKTImageListItem::GetImageMaskBitmap(TBitmap* bitmap) const {
  CutStrips(nullptr, bitmap);
}

TColor TZKTImageListItem::TransparentColor(int index) const {
  if (index < 0 || index >= count_) return vcl::clWhite;
  // The image's bottom-left pixel serves as its transparent colour; an out-of-range index gives
  // white.
  return vcl::PixelToRGB(strip_.ScanLine(height_ - 1)[index * width_]);
}

TColor TZKTImageListItem::GetColorAtPoint(int index, const TPoint& point) const {
  // Indexes or points outside the image give clNone.
  if (index < 0 || index >= count_ || point.X < 0 || point.X >= width_ || point.Y < 0 ||
      point.Y >= height_) {
    return vcl::clNone;
  }
  return vcl::PixelToRGB(strip_.ScanLine(point.Y)[index * width_ + point.X]);
}

TRect TZKTImageListItem::DrawExt(TCanvas& canvas, const TRect& target, unsigned flags,
                                 int index) const {
  // A bad index draws nothing and returns an empty rectangle; otherwise the rectangle comes from
  // DrawPictureCell.
  if (index < 0 || index >= count_) return {};
  return DrawPictureCell(canvas, target, flags, {0, 0}, TransparentColor(index),
                         {&strip_, GetImageRect(index), masked_ ? &mask_ : nullptr});
}

void TZKTImageListItem::ClipDraw(TCanvas& canvas, const TRect& target, unsigned flags,
                                 const TPoint& pos, TColor transparent_color, int index) const {
  if (index < 0 || index >= count_) return;
  // clNone asks for the image's own bottom-left colour.
  if (transparent_color == vcl::clNone) transparent_color = TransparentColor(index);
  DrawPictureCell(canvas, target, flags, pos, transparent_color,
                  {&strip_, GetImageRect(index), masked_ ? &mask_ : nullptr});
}

void TZKTImageListItem::Draw(TCanvas& canvas, int x, int y, int index) const {
  if (index < 0 || index >= count_) return;
  const int sx = index * width_;
  // Unmasked items and the itMask image type are copied straight; for a masked item, itMask shows
  // the mask itself.
  if (!masked_ || image_type_ == vcl::itMask) {
    canvas.BitBlt(x, y, width_, height_, image_type_ == vcl::itMask && masked_ ? mask_ : strip_, sx,
                  0, vcl::SRCCOPY);
    return;
  }
  // With the transparent style, or the normal style without a background colour, the mask is ANDed
  // and the picture ORed onto the canvas. Black mask pixels clear the target and take the picture,
  // while white ones over blackened picture pixels leave the target as it was.
  const bool direct = drawing_style_ == vcl::dsTransparent ||
                      (drawing_style_ == vcl::dsNormal && bk_color_ == vcl::clNone);
  if (direct) {
    canvas.BitBlt(x, y, width_, height_, mask_, sx, 0, vcl::SRCAND);
    canvas.BitBlt(x, y, width_, height_, strip_, sx, 0, vcl::SRCPAINT);
    return;
  }
  // All other cases are composed in a work bitmap, starting from the background colour or from a
  // copy of the canvas.
  TBitmap work(width_, height_);
  if (bk_color_ != vcl::clNone) {
    work.Fill(vcl::RGBToPixel(bk_color_));
  } else {
    // Focus and selection over the target as it is.
    work.Canvas()->CopyRect(vcl::Bounds(0, 0, width_, height_), canvas,
                            vcl::Bounds(x, y, width_, height_));
  }
  work.Canvas()->BitBlt(0, 0, width_, height_, mask_, sx, 0, vcl::SRCAND);
  work.Canvas()->BitBlt(0, 0, width_, height_, strip_, sx, 0, vcl::SRCPAINT);
  // The blend colour is dotted over the cell. Selected covers the checkerboard cells where px ^ py
  // is odd, and focus covers every even row and column, so (1,0) is hit by both, (0,0) only by
  // focus and (1,1) by neither.
  if (drawing_style_ != vcl::dsNormal && blend_color_ != vcl::clNone) {
    const vcl::TPixel dot = vcl::RGBToPixel(blend_color_);
    for (int py = 0; py < height_; ++py) {
      vcl::TPixel* row = work.ScanLine(py);
      for (int px = 0; px < width_; ++px) {
        const bool selected = ((px ^ py) & 1) != 0;
        const bool focus = px % 2 == 0 || py % 2 == 0;
        if (drawing_style_ == vcl::dsSelected ? selected : focus) row[px] = dot;
      }
    }
  }
  canvas.Draw(x, y, work);
}

// The file's bitmap is split into count equal cells: a 64x16 file with count 4 gives 16x16 images.
// The old images are cleared; in masked mode the bitmap's transparent colour becomes the key, and
// the description becomes the file name without directories. Every path that returns gives true,
// and failures throw.
bool TZKTImageListItem::LoadFromBitmap(const String& file_name, int count, bool masked) {
  TBitmap bitmap;
  bitmap.LoadFromFile(file_name);
  if (bitmap.Empty() || count <= 0 || bitmap.Width() % count != 0) InvalidSize();
  Clear();
  width_ = bitmap.Width() / count;
  height_ = bitmap.Height();
  SetMasked(masked);
  if (masked) {
    AddMasked(&bitmap, bitmap.TransparentColor());
  } else {
    Add(&bitmap, nullptr);
  }
  SetDescription(
      vcl::Utf8ToString(std::filesystem::path(vcl::StringToUtf8(file_name)).filename().string()));
  return true;
}

void TZKTImageListItem::LoadFromFile(const String& file_name) {
  vcl::TFileStream file(file_name, vcl::fmOpenRead);
  LoadFromStream(file);
}

void TZKTImageListItem::SaveToFile(const String& file_name) const {
  vcl::TFileStream file(file_name, vcl::fmCreate);
  SaveToStream(file);
}

unsigned TZKTImageListItem::DataFlags() const {
  // The pixel format is added to the flags so ReadData can recover it.
  return TZKTListItem::DataFlags() | PixelFormatFlags(pixel_format_);
}

void TZKTImageListItem::WriteData(vcl::TStream& stream) const {
  // The header order is height, width, alloc_by, masked byte, count, and ReadData reads it back in
  // the same order. Pixel data follows only when there are images, with the mask stored as mono.
  WriteUInt32(stream, static_cast<uint32_t>(height_));
  WriteUInt32(stream, static_cast<uint32_t>(width_));
  WriteUInt32(stream, static_cast<uint32_t>(alloc_by_));
  WriteUInt8(stream, masked_ ? 1 : 0);
  WriteUInt32(stream, static_cast<uint32_t>(count_));
  if (count_ == 0) return;
  TBitmap image;
  TBitmap mask;
  CutStrips(&image, &mask);
  WriteBitmapData(stream, image, pixel_format_, Compressed());
  if (masked_) WriteBitmapData(stream, mask, spfMono, Compressed());
}

void TZKTImageListItem::ReadData(vcl::TStream& stream, unsigned flags) {
  const uint32_t height = ReadUInt32(stream);
  const uint32_t width = ReadUInt32(stream);
  const uint32_t alloc_by = ReadUInt32(stream);
  const bool masked = ReadUInt8(stream) != 0;
  const uint32_t count = ReadUInt32(stream);
  // Each size must be within 1..kMaxStripWidth, and count times width, computed in 64 bits, must
  // fit the strip limit. A count of 0 is allowed.
  const auto valid = [](uint32_t v) { return v >= 1 && v <= kMaxStripWidth; };
  if (!valid(height) || !valid(width) || !valid(alloc_by) ||
      static_cast<uint64_t>(count) * width > kMaxStripWidth) {
    throw vcl::EReadError(u"Image list item holds an impossible size or count");
  }
  // Everything is read into locals and checked before any field changes, so a stream that fails
  // leaves the item as it was.
  TBitmap strip;
  TBitmap mask;
  if (count > 0) {
    ReadBitmapData(stream, Compressed(), strip);
    // The stored strip may be wider than its images, but it must hold all of them at exactly the
    // stored height.
    if (strip.Width() < static_cast<int>(count * width) ||
        strip.Height() != static_cast<int>(height)) {
      throw vcl::EReadError(u"Image list item strip does not match its images");
    }
    if (masked) {
      ReadBitmapData(stream, Compressed(), mask);
      if (mask.Width() < strip.Width() || mask.Height() != strip.Height()) {
        throw vcl::EReadError(u"Image list item mask does not match its strip");
      }
      mask.SetPixelFormat(vcl::pfDevice);
    }
  }
  strip.SetPixelFormat(vcl::pfDevice);
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
  alloc_by_ = static_cast<int>(alloc_by);
  masked_ = masked;
  count_ = static_cast<int>(count);
  pixel_format_ = PixelFormatFromFlags(flags);
  strip_.Assign(&strip);
  mask_.Assign(&mask);
  // The stream keeps no per-image flags, so every image takes the item's masked state.
  image_masked_.assign(count, masked);
  Change();
}

void TZKTImageListItem::AssignData(const TZKTListItem& source) {
  // source is treated as a TZKTImageListItem. Images, mask, flags, pixel format and drawing
  // settings are all copied.
  const auto& other = static_cast<const TZKTImageListItem&>(source);
  width_ = other.width_;
  height_ = other.height_;
  alloc_by_ = other.alloc_by_;
  masked_ = other.masked_;
  count_ = other.count_;
  strip_.Assign(&other.strip_);
  mask_.Assign(&other.mask_);
  image_masked_ = other.image_masked_;
  pixel_format_ = other.pixel_format_;
  bk_color_ = other.bk_color_;
  blend_color_ = other.blend_color_;
  drawing_style_ = other.drawing_style_;
  image_type_ = other.image_type_;
}

// ---- the list

TZKTImageList::TZKTImageList(TComponent* owner)
    : TZKTCustomImageList(owner, TZKTImageListItem::StaticClassInfo(), icImageList) {}

const TZKTImageListItem* TZKTImageList::Find(int list_index) const {
  // Out-of-range list indexes give nullptr, and the callers below treat that as a missing list.
  if (list_index < 0 || list_index >= Count()) return nullptr;
  return GetArrayItem(list_index);
}

TCanvas* TZKTImageList::BmpCanvas(int list_index) {
  const TZKTImageListItem* item = Find(list_index);
  return item == nullptr ? nullptr : GetArrayItem(list_index)->StripCanvas();
}

int TZKTImageList::Dimensions(int list_index, int tp) const {
  const TZKTImageListItem* item = Find(list_index);
  if (item == nullptr) return 0;
  return tp == 0 ? item->Width() : tp == 1 ? item->Height() : 0;
}

int TZKTImageList::ItemCount(int list_index) const {
  const TZKTImageListItem* item = Find(list_index);
  // -1 tells a missing list apart from an empty one.
  return item == nullptr ? -1 : item->Count();
}

bool TZKTImageList::IsValidItem(int list_index, int index) const {
  const TZKTImageListItem* item = Find(list_index);
  return item != nullptr && index >= 0 && index < item->Count();
}

bool TZKTImageList::Masked(int list_index) const {
  const TZKTImageListItem* item = Find(list_index);
  return item != nullptr && item->Masked();
}

void TZKTImageList::Draw(TCanvas& canvas, int x, int y, int list_index, int index) const {
  if (const TZKTImageListItem* item = Find(list_index)) item->Draw(canvas, x, y, index);
}

bool TZKTImageList::Cell(int list_index, int index, TZKTPictureCell& cell) const {
  // Both indexes are checked first, so the strip lookup below has a valid cell.
  if (!IsValidItem(list_index, index)) return false;
  const TZKTImageListItem* item = Find(list_index);
  cell.Bitmap = &item->Strip();
  cell.Rect = item->GetImageRect(index);
  cell.Mask = item->Masked() ? &item->MaskStrip() : nullptr;
  return true;
}

void TZKTImageList::PrepareItem(TZKTListItem& item) const {
  // Each new item takes the list's default pixel format.
  static_cast<TZKTImageListItem&>(item).SetPixelFormat(DefaultPixelFormat());
}

}  // namespace zkt
