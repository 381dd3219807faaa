#pragma once
// A list of named pictures of any format the platform reads (BMP, PNG, JPEG), kept as a
// collection. The list index addresses a picture; the image index is ignored.

#include <memory>

#include "core/zkt_custom_image_list.h"
#include "platform/base/collection.h"
#include "platform/graphics/graphic.h"

namespace zkt {

class TZKTGraphicItem : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTGraphicItem)

  explicit TZKTGraphicItem(vcl::TCollection* collection);

  const String& Name() const { return name_; }
  void SetName(const String& value) { name_ = value; }
  vcl::TPicture* Picture() const { return picture_.get(); }
  void Assign(const vcl::TPersistent* source) override;
  // The picture's file bytes as "PictureData" (format told by its signature).
  void DefineProperties(vcl::TFiler& filer) override;

 private:
  String name_;
  std::unique_ptr<vcl::TPicture> picture_;
};

class TZKTGraphics : public vcl::TCollection {
  VCL_DECLARE_CLASS(TZKTGraphics)

  TZKTGraphics() : vcl::TCollection(TZKTGraphicItem::StaticClassInfo()) {}
  TZKTGraphicItem* Item(int index) const { return ItemsAs<TZKTGraphicItem>(index); }
};

class TZKTGraphicList : public TZKTCustomImageList {
  VCL_DECLARE_CLASS(TZKTGraphicList)

  explicit TZKTGraphicList(TComponent* owner);

  TZKTGraphics* Graphics() const { return graphics_.get(); }

  TCanvas* BmpCanvas(int list_index) override;
  int Dimensions(int list_index, int tp) const override;
  int ItemCount(int list_index) const override;
  bool IsValidItem(int list_index, int index) const override;
  bool Masked(int) const override { return false; }

 protected:
  bool Cell(int list_index, int index, TZKTPictureCell& cell) const override;

 private:
  // The picture's pixels, or nullptr when the picture is missing or empty.
  TBitmap* Pixels(int list_index) const;
  std::unique_ptr<TZKTGraphics> graphics_;
};

}  // namespace zkt
