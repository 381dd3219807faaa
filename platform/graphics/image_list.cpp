/*
 * Keeps image lists as a vector of owned Image records, each a Width x Height bitmap plus a
 * per-pixel transparency vector worked out when the picture is added. Add, AddMasked, Insert and
 * Replace cut incoming bitmaps into cells through Cut, and every call that changes the list ends
 * in Change. Change tells the registered TChangeLink objects and then OnChange, or only sets a
 * flag while BeginUpdate/EndUpdate calls are open. List and links point at each other through
 * links_ and sender_, and each destructor clears the other side. GetBitmap, GetMask and Draw apply
 * Masked, BkColor, BlendColor and the drawing style when they read a cell, not when it is stored.
 */
#include "platform/graphics/image_list.h"

#include <algorithm>

#include "platform/graphics/canvas.h"
#include "platform/graphics/raster/rop.h"
#include "platform/graphics/system_colors.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TChangeLink, TObject)
VCL_IMPLEMENT_CLASS(TCustomImageList, TComponent)

TChangeLink::~TChangeLink() {
  // Removing itself from the list keeps the list from calling this link after it is gone.
  if (sender_) sender_->UnRegisterChanges(this);
}

void TChangeLink::Change() {
  // sender_ is null once the list was destroyed or the link unregistered, and handlers then
  // receive that null.
  if (OnChange) OnChange(sender_);
}

TCustomImageList::TCustomImageList(TComponent* owner) : TComponent(owner) {}

TCustomImageList::~TCustomImageList() {
  // Links are not owned or deleted here; clearing sender_ stops each link's destructor from
  // calling back into a destroyed list.
  for (TChangeLink* link : links_) link->sender_ = nullptr;
}

void TCustomImageList::Change() {
  // Changes made between BeginUpdate and EndUpdate collapse into a single notification at the
  // outermost EndUpdate.
  if (updateCount_ > 0) {
    changedDuringUpdate_ = true;
    return;
  }
  // Iterating a copy lets handlers register or unregister links without disturbing the loop.
  const std::vector<TChangeLink*> links = links_;
  for (TChangeLink* link : links) link->Change();
  if (OnChange) OnChange(this);
}

void TCustomImageList::EndUpdate() {
  // Unmatched EndUpdate calls are ignored, so the count never goes below zero.
  if (updateCount_ == 0) return;
  // The flag is cleared before Change runs; the count is already zero there, so Change notifies
  // instead of deferring again.
  if (--updateCount_ == 0 && changedDuringUpdate_) {
    changedDuringUpdate_ = false;
    Change();
  }
}

void TCustomImageList::RegisterChanges(TChangeLink* link) {
  // A second registration with the same list does nothing, so links_ holds no duplicates.
  if (!link || link->sender_ == this) return;
  // A link listens to one list at a time and is detached from its previous list first.
  if (link->sender_) link->sender_->UnRegisterChanges(link);
  link->sender_ = this;
  links_.push_back(link);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* link) {
  if (!link) return;
  std::erase(links_, link);
  if (link->sender_ == this) link->sender_ = nullptr;
}

void TCustomImageList::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) throw EInvalidOperation(u"Invalid image list size");
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // Stored cells have the old size, so all of them are dropped, and Change fires even if the list
  // was already empty.
  images_.clear();
  Change();
}

void TCustomImageList::SetMasked(bool masked) {
  if (masked == masked_) return;
  masked_ = masked;
  Change();
}

void TCustomImageList::SetBkColor(TColor color) {
  if (color == bkColor_) return;
  bkColor_ = color;
  Change();
}

void TCustomImageList::SetBlendColor(TColor color) {
  if (color == blendColor_) return;
  blendColor_ = color;
  Change();
}

void TCustomImageList::SetDrawingStyle(TDrawingStyle style) {
  if (style == drawingStyle_) return;
  drawingStyle_ = style;
  Change();
}

void TCustomImageList::SetImageType(TImageType type) {
  if (type == imageType_) return;
  imageType_ = type;
  Change();
}

// allowEnd admits Count itself as an insert position: with 3 images Insert accepts 0..3, while
// Replace, Delete and Move accept 0..2.
void TCustomImageList::CheckIndex(int index, bool allowEnd) const {
  if (index < 0 || index > Count() || (index == Count() && !allowEnd))
    throw EInvalidOperation(u"Image list index out of bounds (" + IntToStr(index) + u")");
}

std::vector<std::unique_ptr<TCustomImageList::Image>> TCustomImageList::Cut(
    const TBitmap& picture, const TBitmap* mask, TColor maskColor) const {
  std::vector<std::unique_ptr<Image>> result;
  // Example: a 40-pixel-wide picture in a 16-wide list gives 2 cells and its last 8 columns are
  // dropped; a 10-wide picture gives 1 padded cell.
  const int count = std::max(1, picture.Width() / width_);
  // The key is compared with alpha stripped, so a source pixel's alpha never affects the colour
  // match.
  const TPixel key = RGBToPixel(ColorToRGB(maskColor)) & kColorMask;
  for (int i = 0; i < count; ++i) {
    auto image = std::make_unique<Image>();
    image->picture.SetSize(width_, height_);
    image->picture.SetAlphaFormat(picture.AlphaFormat());
    image->transparent.assign(static_cast<size_t>(width_) * height_, false);
    for (int y = 0; y < height_; ++y) {
      TPixel* dst = image->picture.ScanLine(y);
      for (int x = 0; x < width_; ++x) {
        const int sx = i * width_ + x;
        const bool inside = sx < picture.Width() && y < picture.Height();
        // Padding pixels outside the source become opaque black and are always marked transparent.
        const TPixel p = inside ? picture.ScanLine(y)[sx] : kAlphaMask;
        dst[x] = p;
        bool clear = !inside;
        // A mask pixel with any colour bits set makes the pixel transparent and wins over the
        // colour key; where the mask is too small, the colour key applies, and clNone (what Insert
        // and Replace pass) leaves those pixels visible.
        if (inside && mask && sx < mask->Width() && y < mask->Height())
          clear = (mask->ScanLine(y)[sx] & kColorMask) != 0;
        else if (inside && maskColor != clNone)
          clear = (p & kColorMask) == key;
        image->transparent[static_cast<size_t>(y) * width_ + x] = clear;
      }
    }
    result.push_back(std::move(image));
  }
  return result;
}

int TCustomImageList::Add(const TBitmap* image, const TBitmap* mask) {
  // Count is read before the insert, so this is the first new cell's index; it is returned even
  // when a null or empty image inserts nothing.
  const int index = Count();
  Insert(index, image, mask);
  return index;
}

int TCustomImageList::AddMasked(const TBitmap* image, TColor maskColor) {
  // Unlike Add, a null or empty image gives -1.
  if (!image || image->Empty()) return -1;
  if (maskColor == clDefault) maskColor = image->TransparentColor();
  const int index = Count();
  // Cells are appended at the end, so no index check is needed.
  auto cut = Cut(*image, nullptr, maskColor);
  for (auto& item : cut) images_.push_back(std::move(item));
  Change();
  return index;
}

void TCustomImageList::Insert(int index, const TBitmap* image, const TBitmap* mask) {
  CheckIndex(index, true);
  if (!image || image->Empty()) return;
  auto cut = Cut(*image, mask, clNone);
  // All cells go in at index in order, shifting the later images back.
  images_.insert(images_.begin() + index, std::make_move_iterator(cut.begin()),
                 std::make_move_iterator(cut.end()));
  Change();
}

void TCustomImageList::Replace(int index, const TBitmap* image, const TBitmap* mask) {
  CheckIndex(index, false);
  if (!image || image->Empty()) return;
  // Only the picture's first cell replaces the image; any further cells are discarded.
  images_[static_cast<size_t>(index)] = std::move(Cut(*image, mask, clNone).front());
  Change();
}

void TCustomImageList::Delete(int index) {
  // -1 goes to Clear, which notifies even on an empty list.
  if (index == -1) return Clear();
  CheckIndex(index, false);
  images_.erase(images_.begin() + index);
  Change();
}

// Both indices must name existing images; erasing first and then inserting puts the image exactly
// at newIndex, e.g. moving 0 to 2 in [A,B,C] gives [B,C,A].
void TCustomImageList::Move(int currentIndex, int newIndex) {
  CheckIndex(currentIndex, false);
  CheckIndex(newIndex, false);
  if (currentIndex == newIndex) return;
  auto image = std::move(images_[static_cast<size_t>(currentIndex)]);
  images_.erase(images_.begin() + currentIndex);
  images_.insert(images_.begin() + newIndex, std::move(image));
  Change();
}

void TCustomImageList::Clear() {
  images_.clear();
  Change();
}

bool TCustomImageList::GetBitmap(int index, TBitmap* bitmap) const {
  // Unlike GetMask, an index out of range gives false here instead of an exception.
  if (!bitmap || index < 0 || index >= Count()) return false;
  const Image& image = *images_[static_cast<size_t>(index)];
  bitmap->Assign(&image.picture);
  // With BkColor clNone, transparent pixels become opaque black.
  const TPixel background = bkColor_ == clNone ? kAlphaMask : RGBToPixel(ColorToRGB(bkColor_));
  // When Masked is off, the transparency flags are ignored and every pixel comes through as
  // stored.
  if (masked_)
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (image.transparent[static_cast<size_t>(y) * width_ + x])
          bitmap->ScanLine(y)[x] = background;
  return true;
}

// White (every bit set, alpha included) marks the transparent pixels of a masked image, opaque
// black the rest; with Masked off the whole mask is black. A bad index throws.
void TCustomImageList::GetMask(int index, TBitmap* mask) const {
  CheckIndex(index, false);
  const Image& image = *images_[static_cast<size_t>(index)];
  mask->SetSize(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      mask->ScanLine(y)[x] = masked_ && image.transparent[static_cast<size_t>(y) * width_ + x]
                                 ? 0xFFFFFFFFu
                                 : kAlphaMask;
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const {
  Draw(canvas, x, y, index, drawingStyle_, imageType_, enabled);
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, TDrawingStyle style,
                            TImageType type, bool enabled) const {
  // An index out of range draws nothing and raises nothing.
  if (index < 0 || index >= Count()) return;
  const Image& image = *images_[static_cast<size_t>(index)];
  // Compose the picture with its transparency in an ARGB bitmap, then blend it in one go.
  TBitmap composed(width_, height_);
  composed.SetAlphaFormat(afDefined);
  // Only dsNormal with a background colour fills transparent pixels; dsFocus, dsSelected and
  // dsTransparent leave them clear.
  const bool opaqueBackground = style == dsNormal && bkColor_ != clNone;
  const TPixel background = RGBToPixel(ColorToRGB(bkColor_));
  const TPixel blend = RGBToPixel(ColorToRGB(blendColor_ == clNone ? clHighlight : blendColor_));
  // The weights are out of 255, so 128 is about 50% and 64 about 25%.
  const unsigned blendWeight = style == dsSelected ? 128 : style == dsFocus ? 64 : 0;
  const bool ownAlpha = image.picture.AlphaFormat() != afIgnored;
  const TPixel light = RGBToPixel(ColorToRGB(clBtnHighlight));
  const TPixel shadow = RGBToPixel(ColorToRGB(clBtnShadow));
  for (int row = 0; row < height_; ++row) {
    const TPixel* src = image.picture.ScanLine(row);
    TPixel* dst = composed.ScanLine(row);
    for (int col = 0; col < width_; ++col) {
      bool clear = masked_ && image.transparent[static_cast<size_t>(row) * width_ + col];
      TPixel p = src[col];
      if (type == itMask) {
        dst[col] = clear ? 0xFFFFFFFFu : kAlphaMask;
        continue;
      }
      // Pictures whose alpha is ignored are forced opaque before composing.
      if (!ownAlpha) p |= kAlphaMask;
      if (!enabled) {
        // Disabled pictures are flat: dark pixels in shadow, light ones dropped.
        const unsigned luma =
            (((p >> 16) & 0xFF) * 77 + ((p >> 8) & 0xFF) * 151 + (p & 0xFF) * 28) >> 8;
        p = luma < 192 ? ((shadow & kColorMask) | (p & kAlphaMask)) : (light & kColorMask);
        if (luma >= 192) clear = true;
      }
      if (blendWeight) {
        // Alpha is kept, and only the three colour bytes mix; e.g. a channel of 200 against a
        // blend channel of 0 at weight 128 gives Div255(200 * 127), about 100.
        TPixel mixed = p & kAlphaMask;
        for (int shift = 0; shift < 24; shift += 8)
          mixed |= raster::Div255(((p >> shift) & 0xFF) * (255 - blendWeight) +
                                  ((blend >> shift) & 0xFF) * blendWeight)
                   << shift;
        p = mixed;
      }
      // Clear pixels become all zero, or the opaque background under dsNormal with a BkColor.
      if (clear) p = opaqueBackground ? background : 0;
      dst[col] = p;
    }
  }
  if (type == itMask) {
    // The mask is copied with SRCCOPY, so its white and black replace the canvas pixels instead of
    // blending with them.
    canvas.StretchBlt(Bounds(x, y, width_, height_), composed, {0, 0, width_, height_}, SRCCOPY);
    return;
  }
  // Every image type other than mask reaches the canvas through AlphaBlend of the composed bitmap,
  // whose cleared pixels hold zero.
  canvas.AlphaBlend(Bounds(x, y, width_, height_), composed, {0, 0, width_, height_}, {255, true});
}

}  // namespace vcl
