#pragma once
// The graphic label: a caption drawn with letters cut from a picture strip, one cell of
// CharWidth pixels for each character of CharSet, Spacing pixels apart.

#include <memory>
#include <vector>

#include "controls/zkt_base_graphic_control.h"
#include "platform/graphics/bitmap.h"

namespace zkt {

// The strip cell of each character of text: its place in charSet, else the cell of unknown
// (when that is in charSet), else -1 for a blank cell.
std::vector<int> GraphicLabelCells(vcl::StringView text, vcl::StringView charSet,
                                   vcl::StringView unknown);

class TZKTGraphicLabel : public TZKTBaseGraphicControl {
  VCL_DECLARE_CLASS(TZKTGraphicLabel)
  explicit TZKTGraphicLabel(vcl::TComponent* owner);
  ~TZKTGraphicLabel() override;

  // The strip: cells side by side from the left, as high as the picture.
  vcl::TBitmap* Picture() const { return picture_.get(); }
  void SetPicture(const vcl::TBitmap* value) { picture_->Assign(value); }
  const vcl::String& CharSet() const { return char_set_; }
  void SetCharSet(const vcl::String& value);
  // The width of a cell; at least 1.
  int CharWidth() const { return char_width_; }
  void SetCharWidth(int value);
  // Pixels between two letters; not negative.
  int Spacing() const { return spacing_; }
  void SetSpacing(int value);
  // The character whose cell stands for one missing from CharSet; empty: a blank cell.
  const vcl::String& UnknownChar() const { return unknown_char_; }
  void SetUnknownChar(const vcl::String& value);
  // The strip's pixels of this colour are not drawn; clNone draws every pixel.
  vcl::TColor TransparentColor() const { return transparent_color_; }
  void SetTransparentColor(vcl::TColor value);

  // The size the caption takes: its cells and the spacing between them, the strip's height.
  vcl::TSize TextExtent() const;
  void SetAutoSize(bool value) override;

 protected:
  void Loaded() override;
  void Paint() override;
  void Dispatch(vcl::TMessage& message) override;

 private:
  void Changed();

  std::unique_ptr<vcl::TBitmap> picture_;
  vcl::String char_set_ = u"0123456789:";
  int char_width_ = 8;
  int spacing_ = 0;
  vcl::String unknown_char_;
  vcl::TColor transparent_color_ = vcl::clNone;
};

}  // namespace zkt
