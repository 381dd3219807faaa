#pragma once
// Where a caption stands beside its glyph, how far apart they are, where the pair sits in the
// control, and a button's optional drop-down arrow.

#include <cstdint>

#include "core/zkt_fill_types.h"
#include "core/zkt_object.h"
#include "platform/base/color.h"

namespace zkt {

using vcl::TColor;

// The side of the glyph on which the caption stands; the second word names the edge the glyph
// (left, right) or the caption (top, bottom) keeps instead of being centred.
enum TZKTTextArrange {
  taLeft,
  taLeftTop,
  taRight,
  taRightTop,
  taTop,
  taTopLeft,
  taBottom,
  taBottomLeft,
};
VCL_ENUM_IDENTS(TZKTTextArrange, taLeft, taLeftTop, taRight, taRightTop, taTop, taTopLeft, taBottom,
                taBottomLeft)

enum TZKTArrowPosition { apRightText, apLeftText, apRightGlyph, apLeftGlyph };
VCL_ENUM_IDENTS(TZKTArrowPosition, apRightText, apLeftText, apRightGlyph, apLeftGlyph)

using TZKTDDArrowSize = uint8_t;  // 2..10
inline constexpr TZKTDDArrowSize kMinArrowSize = 2;
inline constexpr TZKTDDArrowSize kMaxArrowSize = 10;

class TZKTGlyphTextLayout : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTGlyphTextLayout)

  explicit TZKTGlyphTextLayout(TPersistent* owner);

  void Assign(const TPersistent* source) override;

  TZKTTextArrange AlignText2Glyph() const { return align_text_; }
  void SetAlignText2Glyph(TZKTTextArrange value);
  // Index 0 is OffsetX, 1 OffsetY: a final shift of glyph and caption.
  int Offset(int index) const { return index == 0 ? offset_x_ : offset_y_; }
  void SetOffset(int index, int value);
  int OffsetX() const { return offset_x_; }
  void SetOffsetX(int value) { SetOffset(0, value); }
  int OffsetY() const { return offset_y_; }
  void SetOffsetY(int value) { SetOffset(1, value); }
  int Spacing() const { return spacing_; }
  void SetSpacing(int value);
  TZKTAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZKTAlignment value);

 private:
  TZKTTextArrange align_text_ = taRight;
  int offset_x_ = 0;
  int offset_y_ = 0;
  int spacing_ = 2;
  TZKTAlignment alignment_ = agTopLeft;
};

class TZKTButtonLayout : public TZKTGlyphTextLayout {
  VCL_DECLARE_CLASS(TZKTButtonLayout)

  explicit TZKTButtonLayout(TPersistent* owner = nullptr);

  void Assign(const TPersistent* source) override;

  bool Arrow() const { return arrow_; }
  void SetArrow(bool value);
  TColor ArrowColor() const { return arrow_color_; }
  void SetArrowColor(TColor value);
  int ArrowIndent() const { return arrow_indent_; }
  void SetArrowIndent(int value);
  TZKTArrowPosition ArrowPosition() const { return arrow_position_; }
  void SetArrowPosition(TZKTArrowPosition value);
  TZKTDDArrowSize ArrowSize() const { return arrow_size_; }
  // Limited to 2..10.
  void SetArrowSize(TZKTDDArrowSize value);
  // The arrow's width at the top: 2 ArrowSize - 1.
  int ArrowWidth() const { return 2 * arrow_size_ - 1; }

 private:
  bool arrow_ = false;
  TColor arrow_color_ = vcl::clBlack;
  int arrow_indent_ = 3;
  TZKTArrowPosition arrow_position_ = apRightText;
  TZKTDDArrowSize arrow_size_ = 3;
};

}  // namespace zkt
