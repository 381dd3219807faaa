#pragma once
// A list of image strips: each item holds equally sized images side by side in one bitmap,
// optionally with a monochrome mask strip (white where transparent).

#include <algorithm>
#include <vector>

#include "core/zkt_custom_image_list.h"

namespace zkt {

using vcl::EInvalidGraphicOperation;
VCL_DECLARE_EXCEPTION(EZKTImageListError, EInvalidGraphicOperation);

// The widest strip an item can hold.
constexpr int kMaxStripWidth = 32768;

class TZKTImageListItem : public TZKTListItem {
  VCL_DECLARE_CLASS(TZKTImageListItem)

  explicit TZKTImageListItem(TComponent* owner);
  static TZKTImageListItem* CreateSize(TComponent* owner, int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // A new positive size clears the item.
  void SetWidth(int value);
  void SetHeight(int value);
  int AllocBy() const { return alloc_by_; }
  void SetAllocBy(int value) { alloc_by_ = std::max(1, value); }
  bool Masked() const { return masked_; }
  // On: a mask strip as wide as the image strip, all shown; off: no mask. The count stays.
  void SetMasked(bool value);
  int Count() const { return count_; }
  TZKTSavePixelFormat PixelFormat() const { return pixel_format_; }
  void SetPixelFormat(TZKTSavePixelFormat value) { pixel_format_ = value; }
  TColor BKColor() const { return bk_color_; }
  void SetBKColor(TColor value) { bk_color_ = value; }
  TColor BlendColor() const { return blend_color_; }
  void SetBlendColor(TColor value) { blend_color_ = value; }
  vcl::TDrawingStyle DrawingStyle() const { return drawing_style_; }
  void SetDrawingStyle(vcl::TDrawingStyle value) { drawing_style_ = value; }
  vcl::TImageType ImageType() const { return image_type_; }
  void SetImageType(vcl::TImageType value) { image_type_ = value; }
  const TBitmap& Strip() const { return strip_; }
  TCanvas* StripCanvas() { return strip_.Canvas(); }
  const TBitmap& MaskStrip() const { return mask_; }
  bool ImageMasked(int index) const;

  bool Empty() const override { return count_ == 0; }
  void FreeData() override { Clear(); }

  // ---- editing. An image bitmap is Height high and a multiple of Width wide, else
  // EInvalidGraphicOperation "Invalid image size"; a strip past 32768 pixels raises "Too many
  // images". Either way the item is unchanged. mask: white where transparent. Return the
  // index of the first image added.
  int Add(const TBitmap* image, const TBitmap* mask);
  int AddMasked(const TBitmap* image, TColor mask_color);
  int AddImages(const TZKTImageListItem& source);
  void Insert(int index, const TBitmap* image, const TBitmap* mask);
  void InsertMasked(int index, const TBitmap* image, TColor mask_color);
  void InsertImages(int index, const TZKTImageListItem& source);
  void Replace(int index, const TBitmap* image, const TBitmap* mask);
  void ReplaceMasked(int index, const TBitmap* image, TColor mask_color);
  void Delete(int index);
  void Move(int old_index, int new_index);
  void Clear();

  // ---- reading pictures
  TRect GetImageRect(int index) const;
  void GetBitmap(int index, TBitmap* bitmap) const;
  void GetMaskBitmap(int index, TBitmap* bitmap) const;
  // The whole strip (and mask strip) cut to Count images.
  void GetImageBitmap(TBitmap* bitmap) const;
  void GetImageMaskBitmap(TBitmap* bitmap) const;
  TColor TransparentColor(int index) const;
  TColor GetColorAtPoint(int index, const TPoint& point) const;
  void Draw(TCanvas& canvas, int x, int y, int index) const;
  // Draws the image into target, placed by the DrawBitmapInRect flags (none: at the top-left)
  // and clipped to it, through the mask or, unmasked, leaving out its transparent colour.
  // Returns the rectangle drawn (empty: nothing).
  TRect DrawExt(TCanvas& canvas, const TRect& target, unsigned flags, int index) const;
  // The same, with the image shifted by pos inside target and transparent_color left out
  // (clNone: the image's own).
  void ClipDraw(TCanvas& canvas, const TRect& target, unsigned flags, const TPoint& pos,
                TColor transparent_color, int index) const;

  // Cuts a BMP file into count images of its full height (masked: the transparent colour
  // is left out) and takes the file's name as Description. Raises for an empty bitmap or a
  // width that is no multiple of count.
  bool LoadFromBitmap(const String& file_name, int count, bool masked);
  void LoadFromFile(const String& file_name);
  void SaveToFile(const String& file_name) const;

 protected:
  void ReadData(vcl::TStream& stream, unsigned flags) override;
  void WriteData(vcl::TStream& stream) const override;
  unsigned DataFlags() const override;
  void AssignData(const TZKTListItem& source) override;

 private:
  // The cells to add from an image and its mask source; checks the size.
  struct Cells {
    TBitmap image;
    TBitmap mask;
    int count = 0;
    bool masked = false;
  };
  void MakeCells(const TBitmap* image, const TBitmap* mask, const TColor* mask_color,
                 Cells& cells) const;
  void CellsOf(const TZKTImageListItem& source, Cells& cells) const;
  void InsertFrom(int index, const TBitmap* image, const TBitmap* mask, const TColor* mask_color);
  void ReplaceFrom(int index, const TBitmap* image, const TBitmap* mask, const TColor* mask_color);
  void InsertCells(int index, const Cells& cells);
  void ReplaceCells(int index, const Cells& cells);
  void EnsureCapacity(int count);
  void CheckIndex(int index, int limit) const;
  void CutStrips(TBitmap* image, TBitmap* mask) const;

  int width_ = 16;
  int height_ = 16;
  int alloc_by_ = 4;
  bool masked_ = false;
  int count_ = 0;
  TBitmap strip_;
  TBitmap mask_;
  std::vector<bool> image_masked_;
  TZKTSavePixelFormat pixel_format_ = spfDefault;
  TColor bk_color_ = vcl::clNone;
  TColor blend_color_ = vcl::clNone;
  vcl::TDrawingStyle drawing_style_ = vcl::dsNormal;
  vcl::TImageType image_type_ = vcl::itImage;
};

class TZKTImageList : public TZKTCustomImageList {
  VCL_DECLARE_CLASS(TZKTImageList)

  explicit TZKTImageList(TComponent* owner);

  TZKTImageListItem* GetArrayItem(int index) const {
    return static_cast<TZKTImageListItem*>(ItemList().GetItem(index));
  }
  TZKTImageListItem* GetArrayNameItem(StringView name) const {
    return static_cast<TZKTImageListItem*>(ItemList().GetItemByName(name));
  }

  TCanvas* BmpCanvas(int list_index) override;
  int Dimensions(int list_index, int tp) const override;
  // -1 past the end.
  int ItemCount(int list_index) const override;
  bool IsValidItem(int list_index, int index) const override;
  bool Masked(int list_index) const override;
  // The item's own drawing, with its mask and drawing style.
  void Draw(TCanvas& canvas, int x, int y, int list_index, int index) const override;

 protected:
  bool Cell(int list_index, int index, TZKTPictureCell& cell) const override;
  void PrepareItem(TZKTListItem& item) const override;

 private:
  const TZKTImageListItem* Find(int list_index) const;
};

}  // namespace zkt
