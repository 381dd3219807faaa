#pragma once
// The base of the image, bitmap and graphic lists: an image list of the platform, so it can
// be given wherever a control takes one, whose pictures are addressed by a list index (which
// item) and an image index (which image inside the item).

#include "core/zkt_item_list.h"
#include "core/zkt_list_images.h"
#include "platform/base/geometry.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"

namespace zkt {

using vcl::TBitmap;
using vcl::TCanvas;
using vcl::TColor;
using vcl::TPoint;
using vcl::TRect;

// Where one picture lies: a rectangle of a bitmap, with the mask strip when it is masked.
// Keyed: an unmasked cell leaves out its transparent colour of itself; a cell that is not
// (a picture that is not transparent) does so only when the caller asks for the colour.
struct TZKTPictureCell {
  const TBitmap* Bitmap = nullptr;
  TRect Rect;
  const TBitmap* Mask = nullptr;
  bool Keyed = true;
};

class TZKTCustomImageList : public TZKTItemListHost<vcl::TCustomImageList>, public IZKTListImages {
  VCL_DECLARE_CLASS(TZKTCustomImageList)

  TZKTCustomImageList(TComponent* owner, const vcl::TClassInfo& item_class,
                      TZKTListItemClassType type);
  ~TZKTCustomImageList() override;

  TZKTItemList& ItemList() const override { return items_; }

  int Index() const { return index_; }
  void SetIndex(int value) { index_ = value; }
  TZKTSavePixelFormat DefaultPixelFormat() const { return default_pixel_format_; }
  void SetDefaultPixelFormat(TZKTSavePixelFormat value) { default_pixel_format_ = value; }
  // A note for the form designer; no effect at run time.
  const vcl::String& About() const { return about_; }
  void SetAbout(const vcl::String& value) { about_ = value; }
  const TPoint& DesignPosition() const { return design_position_; }
  void SetDesignPosition(const TPoint& value) { design_position_ = value; }

  // ---- picture source
  virtual TCanvas* BmpCanvas(int list_index) = 0;
  TRect ItemRect(int list_index, int index) const;
  // tp 0: width, 1: height, else 0.
  virtual int Dimensions(int list_index, int tp) const = 0;
  virtual int ItemCount(int list_index) const = 0;
  virtual bool IsValidItem(int list_index, int index) const = 0;
  bool GetBitmapItem(int list_index, int index, TBitmap* bitmap) const;
  bool GetListImage(int listIndex, int imageIndex, TBitmap& image) const override {
    return GetBitmapItem(listIndex, imageIndex, &image);
  }
  virtual bool Masked(int list_index) const = 0;
  std::vector<TColor> Palette(int list_index) const;
  // The colour of the picture's bottom-left pixel; white for a picture that is not there.
  TColor TransparentColor(int list_index, int index) const;
  // clNone outside the picture.
  TColor GetColorAtPoint(const TPoint& point, int list_index, int index) const;
  virtual void Draw(TCanvas& canvas, int x, int y, int list_index, int index) const;
  // Draws the picture into target, placed by the DrawBitmapInRect flags (none: at the
  // top-left), clipped to target, through its mask or, unmasked, leaving out its transparent
  // colour. Returns the rectangle drawn (empty: nothing).
  TRect DrawExt(TCanvas& canvas, const TRect& target, unsigned flags, int list_index,
                int index) const;
  // The same, with the picture shifted by pos inside target and transparent_color left out
  // (clNone: the picture's own).
  void ClipDraw(TCanvas& canvas, const TRect& target, unsigned flags, const TPoint& pos,
                TColor transparent_color, int list_index, int index) const;

  void Assign(const vcl::TPersistent* source) override;
  // The design position as "Left" and "Top".
  void DefineProperties(vcl::TFiler& filer) override;

 protected:
  TRect ClipDrawn(TCanvas& canvas, const TRect& target, unsigned flags, const TPoint& pos,
                  TColor transparent_color, int list_index, int index) const;
  // The picture, or false when there is none.
  virtual bool Cell(int list_index, int index, TZKTPictureCell& cell) const = 0;
  // Gives a new item the list's defaults.
  virtual void PrepareItem(TZKTListItem& item) const;

 private:
  mutable TZKTItemList items_;
  int index_ = 0;
  TZKTSavePixelFormat default_pixel_format_ = spfDefault;
  TPoint design_position_;
  vcl::String about_;
};

// Draws a cell into target, placed by the DrawBitmapInRect flags and shifted by pos, clipped to
// target: through its mask when it has one, else leaving out transparent_color when the cell is
// keyed or flags hold kDrawTransparentColor. Returns the rectangle drawn (empty: nothing).
TRect DrawPictureCell(TCanvas& canvas, const TRect& target, unsigned flags, const TPoint& pos,
                      TColor transparent_color, const TZKTPictureCell& cell);

}  // namespace zkt
