/*
 * Implements the two layout classes: each registers its published properties with defaults, each
 * setter passes its field and the new value to Store, and Assign copies settings from another
 * layout. The button layout republishes Alignment with a centred default, sets that value in its
 * constructor, and adds the drop-down arrow settings. Assign in the base class writes the fields
 * directly and calls Change once, while the button version goes through the setters inside an
 * update bracket.
 */
#include "core/zkt_glyph_layout.h"

#include <algorithm>

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTGlyphTextLayout, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTButtonLayout, TZKTGlyphTextLayout)

VCL_PUBLISH(TZKTGlyphTextLayout, p) {
  // Each default here matches the field's initialiser in the header, for example Spacing 2 and
  // AlignText2Glyph taRight.
  p.Enum(u"AlignText2Glyph", &TZKTGlyphTextLayout::AlignText2Glyph,
         &TZKTGlyphTextLayout::SetAlignText2Glyph)
      .Default(taRight);
  p.Int(u"OffsetX", &TZKTGlyphTextLayout::OffsetX, &TZKTGlyphTextLayout::SetOffsetX).Default(0);
  p.Int(u"OffsetY", &TZKTGlyphTextLayout::OffsetY, &TZKTGlyphTextLayout::SetOffsetY).Default(0);
  p.Int(u"Spacing", &TZKTGlyphTextLayout::Spacing, &TZKTGlyphTextLayout::SetSpacing).Default(2);
  // Always written: this class declares no default for it.
  p.Enum(u"Alignment", &TZKTGlyphTextLayout::Alignment, &TZKTGlyphTextLayout::SetAlignment);
}

VCL_PUBLISH(TZKTButtonLayout, p) {
  // Republished for buttons with the default agCenter, the value the constructor stores in place
  // of the inherited agTopLeft.
  p.Enum(u"Alignment", &TZKTButtonLayout::Alignment, &TZKTButtonLayout::SetAlignment)
      .Default(agCenter);
  p.Bool(u"Arrow", &TZKTButtonLayout::Arrow, &TZKTButtonLayout::SetArrow).Default(false);
  p.Color(u"ArrowColor", &TZKTButtonLayout::ArrowColor, &TZKTButtonLayout::SetArrowColor)
      .Default(vcl::clBlack);
  p.Int(u"ArrowIndent", &TZKTButtonLayout::ArrowIndent, &TZKTButtonLayout::SetArrowIndent)
      .Default(3);
  p.Enum(u"ArrowPosition", &TZKTButtonLayout::ArrowPosition, &TZKTButtonLayout::SetArrowPosition)
      .Default(apRightText);
  p.Int(u"ArrowSize", &TZKTButtonLayout::ArrowSize, &TZKTButtonLayout::SetArrowSize).Default(3);
}

TZKTGlyphTextLayout::TZKTGlyphTextLayout(TPersistent* owner) : TZKTObject(owner) {}

void TZKTGlyphTextLayout::SetAlignText2Glyph(TZKTTextArrange value) {
  Store(align_text_, value);
}
void TZKTGlyphTextLayout::SetOffset(int index, int value) {
  // Any index other than 0 selects the vertical offset, so index 2 also sets OffsetY.
  Store(index == 0 ? offset_x_ : offset_y_, value);
}
void TZKTGlyphTextLayout::SetSpacing(int value) {
  Store(spacing_, value);
}
void TZKTGlyphTextLayout::SetAlignment(TZKTAlignment value) {
  Store(alignment_, value);
}

void TZKTGlyphTextLayout::Assign(const TPersistent* source) {
  // Sources of another type go to the base Assign; a matching source has all five fields copied
  // before a single Change.
  const auto* other = dynamic_cast<const TZKTGlyphTextLayout*>(source);
  if (other == nullptr) {
    TZKTObject::Assign(source);
    return;
  }
  align_text_ = other->align_text_;
  offset_x_ = other->offset_x_;
  offset_y_ = other->offset_y_;
  spacing_ = other->spacing_;
  alignment_ = other->alignment_;
  Change();
}

TZKTButtonLayout::TZKTButtonLayout(TPersistent* owner) : TZKTGlyphTextLayout(owner) {
  // The alignment is changed inside an update bracket that ends with EndUpdate(false), whereas
  // Assign ends its bracket with true.
  BeginUpdate();
  SetAlignment(agCenter);
  EndUpdate(false);
}

void TZKTButtonLayout::SetArrow(bool value) {
  Store(arrow_, value);
}
void TZKTButtonLayout::SetArrowColor(TColor value) {
  Store(arrow_color_, value);
}
void TZKTButtonLayout::SetArrowIndent(int value) {
  Store(arrow_indent_, value);
}
void TZKTButtonLayout::SetArrowPosition(TZKTArrowPosition value) {
  Store(arrow_position_, value);
}
// Sizes outside 2..10 are taken as the nearest end rather than refused.
void TZKTButtonLayout::SetArrowSize(TZKTDDArrowSize value) {
  Store(arrow_size_, std::clamp(value, kMinArrowSize, kMaxArrowSize));
}

void TZKTButtonLayout::Assign(const TPersistent* source) {
  // Any glyph-text layout is accepted: the shared settings come through the setters, and the arrow
  // settings only when the source is itself a button layout, so a plain layout leaves this
  // object's arrow unchanged.
  const auto* other = dynamic_cast<const TZKTGlyphTextLayout*>(source);
  if (other == nullptr) {
    TZKTGlyphTextLayout::Assign(source);
    return;
  }
  BeginUpdate();
  SetAlignText2Glyph(other->AlignText2Glyph());
  SetOffsetX(other->OffsetX());
  SetOffsetY(other->OffsetY());
  SetSpacing(other->Spacing());
  SetAlignment(other->Alignment());
  if (const auto* button = dynamic_cast<const TZKTButtonLayout*>(other)) {
    // The arrow fields are copied directly, without going through the setters, so ArrowSize is not
    // clamped again.
    arrow_ = button->arrow_;
    arrow_color_ = button->arrow_color_;
    arrow_indent_ = button->arrow_indent_;
    arrow_position_ = button->arrow_position_;
    arrow_size_ = button->arrow_size_;
  }
  EndUpdate(true);
}

}  // namespace zkt
