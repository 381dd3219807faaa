#pragma once
// A list of bitmaps, one per item. An item whose bitmap is still empty when first asked for
// fills it from its list's source (a list file, a resource or a numbered file).

#include <memory>

#include "core/zkt_custom_image_list.h"

namespace zkt {

class TZKTBitmapListItem : public TZKTListItem {
  VCL_DECLARE_CLASS(TZKTBitmapListItem)

  explicit TZKTBitmapListItem(TComponent* owner);

  // Loads the bitmap from the list's source when it is empty (not while designing or
  // loading).
  TBitmap* Bitmap();
  // Copies the picture.
  void SetBitmap(const TBitmap* value);
  TZKTSavePixelFormat PixelFormat() const { return pixel_format_; }
  void SetPixelFormat(TZKTSavePixelFormat value) { pixel_format_ = value; }
  // The bitmap as it is, without loading.
  const TBitmap& Stored() const { return *bitmap_; }

  bool Empty() const override { return bitmap_->Empty(); }
  void FreeData() override { bitmap_->SetSize(0, 0); }

 protected:
  void ReadData(vcl::TStream& stream, unsigned flags) override;
  void WriteData(vcl::TStream& stream) const override;
  unsigned DataFlags() const override;
  void AssignData(const TZKTListItem& source) override;

 private:
  void LoadFromSource();
  std::unique_ptr<TBitmap> bitmap_;
  TZKTSavePixelFormat pixel_format_ = spfDefault;
};

class TZKTBitmapList : public TZKTCustomImageList {
  VCL_DECLARE_CLASS(TZKTBitmapList)

  explicit TZKTBitmapList(TComponent* owner);

  TZKTBitmapListItem* GetArrayItem(int index) const {
    return static_cast<TZKTBitmapListItem*>(ItemList().GetItem(index));
  }
  TZKTBitmapListItem* GetArrayNameItem(StringView name) const {
    return static_cast<TZKTBitmapListItem*>(ItemList().GetItemByName(name));
  }

  TCanvas* BmpCanvas(int list_index) override;
  int Dimensions(int list_index, int tp) const override;
  // 1 when the item holds a bitmap, else 0.
  int ItemCount(int list_index) const override;
  bool IsValidItem(int list_index, int index) const override;
  bool Masked(int) const override { return false; }

 protected:
  // The image index is ignored.
  bool Cell(int list_index, int index, TZKTPictureCell& cell) const override;
  void PrepareItem(TZKTListItem& item) const override;

 private:
  TBitmap* Picture(int list_index) const;
};

}  // namespace zkt
