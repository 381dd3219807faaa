#include "platform/graphics/brush.h"

#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"

namespace vcl {

VCL_ENUM_IDENTS(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal,
                bsCross, bsDiagCross)

VCL_IMPLEMENT_CLASS(TBrush, TGraphicsObject)

// The pattern bitmap is a run-time setting and is not stored. A stored colour leaves the stored
// style as it is, whichever of the two a form file holds first.
VCL_PUBLISH(TBrush, p) {
  p.Color(u"Color", &TBrush::Color, [](TBrush& brush, TColor color) {
     const TBrushStyle style = brush.Style();
     brush.SetColor(color);
     brush.SetStyle(style);
   }).Default(clWhite);
  p.Enum(u"Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
}

TBrush::TBrush() = default;
TBrush::~TBrush() = default;

void TBrush::SetColor(TColor color) {
  if (color_ == color && style_ != bsClear) return;
  color_ = color;
  if (style_ == bsClear) style_ = bsSolid;
  Changed();
}

void TBrush::SetBitmap(const TBitmap* pattern) {
  if (!pattern && !bitmap_) return;
  if (pattern && !pattern->Empty()) {
    if (!bitmap_) bitmap_ = std::make_unique<TBitmap>();
    bitmap_->Assign(pattern);
  } else {
    bitmap_.reset();
  }
  Changed();
}

void TBrush::Assign(const TPersistent* source) {
  const auto* brush = dynamic_cast<const TBrush*>(source);
  if (!brush) return TPersistent::Assign(source);
  color_ = brush->color_;
  style_ = brush->style_;
  if (brush->bitmap_) {
    if (!bitmap_) bitmap_ = std::make_unique<TBitmap>();
    bitmap_->Assign(brush->bitmap_.get());
  } else {
    bitmap_.reset();
  }
  Changed();
}

}  // namespace vcl
