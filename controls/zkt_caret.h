#pragma once
// The caret of a pack control: a thin wrapper over the platform caret that adds styles (a
// line, a block, a bar under or over the character, a picture), its own blink rate while it
// shows, and a picture taken from an image list. The platform's blink time is restored when
// the caret is disabled or destroyed.

#include <cstdint>
#include <memory>

#include "core/zkt_object.h"
#include "platform/base/enum_info.h"
#include "platform/graphics/bitmap.h"

namespace vcl {
class TCustomImageList;
class TWinControl;
}  // namespace vcl

namespace zkt {

enum TZKTCaretStyles { csDefault, csBlock, csUnder, csOver, csBitmap, csUnderBlock };
VCL_ENUM_IDENTS(TZKTCaretStyles, csDefault, csBlock, csUnder, csOver, csBitmap, csUnderBlock)

enum TZKTCaretBitmap { cbBmpSize, cbTile, cbStretch };
VCL_ENUM_IDENTS(TZKTCaretBitmap, cbBmpSize, cbTile, cbStretch)

class TZKTCaret : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTCaret)

  // control: the window the caret belongs to (may be null for a free-standing settings copy).
  explicit TZKTCaret(vcl::TWinControl* control);
  ~TZKTCaret() override;

  void Assign(const vcl::TPersistent* source) override;

  uint16_t BlinkRate() const { return blink_rate_; }
  void SetBlinkRate(uint16_t value);
  TZKTCaretStyles Style() const { return style_; }
  void SetStyle(TZKTCaretStyles value);
  int Width() const { return width_; }
  void SetWidth(int value);
  int Height() const { return height_; }
  void SetHeight(int value);
  vcl::TCustomImageList* ImageList() const { return image_list_; }
  void SetImageList(vcl::TCustomImageList* value);
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value);
  int ListIndex() const { return list_index_; }
  void SetListIndex(int value);
  TZKTCaretBitmap CaretBmpMode() const { return bmp_mode_; }
  void SetCaretBmpMode(TZKTCaretBitmap value);
  vcl::TBitmap* Bitmap() const { return bitmap_.get(); }
  void SetBitmap(const vcl::TBitmap* value);
  bool CanEnable() const { return can_enable_; }
  void SetCanEnable(bool value);

  // The height of a csDefault caret (the owner's text row).
  int RowHeight() const { return row_height_; }
  void SetRowHeight(int value);

  // Makes the platform caret on the owner's window in the current style; rebuilding a caret
  // that shows keeps it showing.
  void CreateCaret();
  void DestroyCaret();
  // Shows the caret with this caret's blink rate (not at design time, only with CanEnable).
  void Enable();
  // Hides it and gives the platform its own blink time back.
  void Disable();
  // In the owner's client coordinates; only while the owner has the focus.
  void SetPos(int x, int y);
  bool Created() const { return created_; }
  bool IsEnabled() const { return enabled_; }
  // The caret's size in its style.
  vcl::TSize CaretSize() const;

  // The image list went away.
  void ListFreed();

 private:
  void Rebuild();
  void LoadFromList();
  bool OwnsCaret() const;

  vcl::TWinControl* control_;
  uint16_t blink_rate_;
  uint32_t saved_blink_time_;
  TZKTCaretStyles style_ = csDefault;
  int width_ = 2;
  int height_ = 10;
  vcl::TCustomImageList* image_list_ = nullptr;
  int image_index_ = 0;
  int list_index_ = 0;
  TZKTCaretBitmap bmp_mode_ = cbBmpSize;
  std::unique_ptr<vcl::TBitmap> bitmap_;
  std::unique_ptr<vcl::TBitmap> shape_;  // the picture handed to the platform caret
  bool can_enable_ = true;
  bool created_ = false;
  bool enabled_ = false;
  bool blink_changed_ = false;
  int row_height_ = 16;
};

}  // namespace zkt
