#pragma once
// A window-less button whose face is one of three stored pictures (up, down, disabled), each
// shown through its mask, and which reacts only where its up mask is black. The pictures and
// masks are six cells of one bitmap.

#include <memory>
#include <span>
#include <vector>

#include "controls/zkt_base_graphic_button.h"
#include "core/zkt_list_types.h"
#include "platform/graphics/pixel.h"

namespace zkt {

// Cells of equal size side by side in one bitmap.
class TZKTClip {
 public:
  TZKTClip();
  ~TZKTClip();

  // Good until the next SetPictures, which puts a new bitmap in its place.
  const vcl::TBitmap& CellBitmap() const { return *cell_bitmap_; }
  int CellWidth() const { return cell_width_; }
  int CellHeight() const { return cell_height_; }
  int Count() const { return count_; }
  // Changing the count takes the cell width from the bitmap's width.
  void SetCount(int value);
  // Cell 0 sets the cell size; a clip shorter than index grows to index + 1 cells.
  void SetPicture(int index, const vcl::TBitmap& bitmap);
  // Cells 0 .. size - 1 at once, sized once; the same cells as SetPicture for each in turn.
  void SetPictures(std::span<const vcl::TBitmap* const> bitmaps);
  // False, and bitmap untouched, for a missing cell.
  bool GetPicture(int index, vcl::TBitmap& bitmap) const;
  // Where cell index lies in the bitmap; empty for a cell the bitmap does not hold.
  vcl::TRect CellRect(int index) const;
  bool Empty() const;
  void Clear();
  // The stored form: a cell bitmap and the count and width read beside it.
  void Load(const vcl::TBitmap& bitmap, int count, int cellWidth);
  // The count and cell width as stored, over the bitmap held.
  void SetCells(int count, int cellWidth);

 private:
  std::unique_ptr<vcl::TBitmap> cell_bitmap_;
  int cell_width_ = 0;
  int cell_height_ = 0;
  int count_ = 0;
};

class TZKTCustom3DButton : public TZKTBaseGraphicButton {
  VCL_DECLARE_CLASS(TZKTCustom3DButton)
  explicit TZKTCustom3DButton(vcl::TComponent* owner);
  ~TZKTCustom3DButton() override;

  // Settings for whoever makes the pictures; the button does not use them.
  int BevelWidth() const { return bevel_width_; }
  void SetBevelWidth(int value) { bevel_width_ = value; }
  TZKTSavePixelFormat PixelFormat() const { return pixel_format_; }
  void SetPixelFormat(TZKTSavePixelFormat value) { pixel_format_ = value; }
  bool Compressed() const { return compressed_; }
  void SetCompressed(bool value) { compressed_ = value; }
  bool QuickDraw() const { return quick_draw_; }
  void SetQuickDraw(bool value) { quick_draw_ = value; }
  vcl::TColor ColorLight() const { return color_light_; }
  void SetColorLight(vcl::TColor value) { color_light_ = value; }
  vcl::TColor ColorShadow() const { return color_shadow_; }
  void SetColorShadow(vcl::TColor value) { color_shadow_ = value; }
  vcl::TColor ColorBevel() const { return color_bevel_; }
  void SetColorBevel(vcl::TColor value) { color_bevel_ = value; }
  vcl::TColor ColorDisabled() const { return color_disabled_; }
  void SetColorDisabled(vcl::TColor value) { color_disabled_ = value; }

  // The six cells at once, all of the up picture's size; nothing when it is empty.
  void Set3DPics(const vcl::TBitmap& up, const vcl::TBitmap& down, const vcl::TBitmap& disabled,
                 const vcl::TBitmap& maskUp, const vcl::TBitmap& maskDown,
                 const vcl::TBitmap& maskDisabled);
  const TZKTClip& Clip() const { return clip_; }

  void DefineProperties(vcl::TFiler& filer) override;

 protected:
  void Paint() override;
  bool HitTest(int x, int y) const override;

 private:
  // The shown pixels of one picture (black in its mask, not its transparent colour) as row
  // runs, made on the first paint after the cells change.
  struct Face {
    struct Run {
      int x, y, start, length;
    };
    int width = -1, height = -1;
    std::vector<Run> runs;
    std::vector<vcl::TPixel> pixels;
  };
  const Face& FaceOf(int picture, int width, int height);
  void ForgetFaces();
  void ReadCellBitmap(vcl::TStream& stream);
  void WriteCellBitmap(vcl::TStream& stream) const;

  int bevel_width_ = 2;
  TZKTSavePixelFormat pixel_format_ = spfDefault;
  TZKTClip clip_;
  Face faces_[3];
  vcl::TColor color_light_ = vcl::clBtnHighlight;
  vcl::TColor color_shadow_ = vcl::clBtnShadow;
  vcl::TColor color_bevel_ = vcl::clBlack;
  vcl::TColor color_disabled_ = vcl::clWhite;
  bool compressed_ = false;
  bool quick_draw_ = true;
  // Stored counts wait for the bitmap, whatever order they come in.
  int stored_count_ = -1;
  int stored_width_ = -1;
};

}  // namespace zkt
