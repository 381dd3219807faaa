/*
 * Implements the three-state check box: its published properties, the toggle cycle, glyph loading
 * and the choice of a glyph cell or themed element. Click and Accelerator lead to Toggle, which
 * goes through SetState; SetState repaints the glyph and fires OnChange unless the component is
 * loading. LoadGlyphs fixes how many cells the strip has. GlyphIndex picks a cell from the state,
 * enabled, down, flat, hover and focus, and PaintGlyph turns that index into a themed check box
 * element.
 */
#include "controls/zkt_check_box.h"

#include <algorithm>

#include "controls/zkt_face_controller.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_glyph_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"

namespace zkt {

using vcl::TRect;
using P = TZKTCheckBox;

VCL_IMPLEMENT_CLASS(TZKTCustomCheckBox, TZKTButtonControl)
VCL_IMPLEMENT_CLASS(TZKTCheckBox, TZKTCustomCheckBox)

VCL_PUBLISH(TZKTCheckBox, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"Alignment", &P::Alignment);
  p.Bool(u"AllowGrayed", &P::AllowGrayed, &P::SetAllowGrayed).Default(false);
  p.Object(u"BackFX", &P::BackFX);
  p.Bool(u"Checked", &P::Checked, &P::SetChecked).Default(false);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Bool(u"DownGlyph", &P::DownGlyph, &P::SetDownGlyph).Default(false);
  p.Reference(u"FaceController", &P::FaceController, &P::SetFaceController);
  p.Bool(u"Flat", &P::Flat, &P::SetFlat).Default(false);
  p.Color(u"FocusColor", &P::FocusColor, &P::SetFocusColor).Default(0x808080);
  p.Enum(u"FocusStyle", &P::FocusStyle, &P::SetFocusStyle).Default(fcText);
  p.Object(u"Font3D", &P::Font3D);
  p.Bool(u"GlyphFlat", &P::GlyphFlat, &P::SetGlyphFlat).Default(false);
  p.Int(u"GlyphNumber", &P::GlyphNumber, &P::SetGlyphNumber).Default(3);
  p.Int(u"GlyphSize", &P::GlyphSize, &P::SetGlyphSize).Default(13);
  p.Bool(u"GlyphTransparent", &P::GlyphTransparent, &P::SetGlyphTransparent).Default(false);
  p.Color(u"GlyphTransparentColor", &P::GlyphTransparentColor, &P::SetGlyphTransparentColor)
      .Default(0x008080);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Bool(u"MultiLine", &P::MultiLine, &P::SetMultiLine).Default(true);
  p.Bool(u"ParentColor", &P::ParentColor, &P::SetParentColor).Default(true);
  p.Bool(u"ReadOnly", &P::ReadOnly, &P::SetReadOnly).Default(false);
  p.Enum(u"State", &P::State, &P::SetState).Default(cbUnchecked);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Bool(u"UseBitmap", &P::UseBitmap, &P::SetUseBitmap).Default(false);
  p.Bool(u"UseFocusColor", &P::UseFocusColor, &P::SetUseFocusColor).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

namespace {

// Unchecked, checked and three-state, each active then inactive.
unsigned CheckCellFlags(int cell) {
  // Cells come in pairs: cell / 2 picks the mark, and an odd cell adds the inactive flag. Example:
  // cell 5 gives checked plus three-state plus inactive.
  static constexpr unsigned kMarks[] = {0, vcl::DFCS_CHECKED,
                                        vcl::DFCS_CHECKED | vcl::DFCS_BUTTON3STATE};
  return vcl::DFCS_BUTTONCHECK | kMarks[cell / 2] | (cell % 2 ? vcl::DFCS_INACTIVE : 0u);
}

}  // namespace

// Indices 0 to 17 form three groups of six: hot, normal and pressed, in that order. Within a
// group, (index % 6) / 2 picks the check value, and an odd index draws disabled whatever the
// group. Example: index 9 is in the normal group with check value 1, and because it is odd it
// draws disabled.
bool CheckBoxThemedElement(int index, vcl::TThemedElementDetails& details) {
  if (index < 0 || index > 17) return false;
  using S = vcl::TThemedState;
  static constexpr S kGroups[] = {S::Hot, S::Normal, S::Pressed};
  details.Part = vcl::TThemedPart::CheckBox;
  details.Check = static_cast<vcl::TThemedCheck>((index % 6) / 2);
  details.State = index % 2 ? S::Disabled : kGroups[index / 6];
  return true;
}

TZKTCustomCheckBox::TZKTCustomCheckBox(vcl::TComponent* owner) : TZKTButtonControl(owner) {
  SetTabStop(true);
}

void TZKTCustomCheckBox::SetState(TCheckBoxState value) {
  // Setting the same state again neither repaints nor fires OnChange.
  if (state_ == value) return;
  state_ = value;
  RepaintGlyph();
  if (!ComponentState().Contains(vcl::csLoading)) FireEvent(OnChange, this);
}

void TZKTCustomCheckBox::SetChecked(bool value) {
  if (Checked() == value) return;
  // Checked is true only for cbChecked, so SetChecked(false) on a grayed box returns here and
  // leaves it grayed.
  SetState(value ? cbChecked : cbUnchecked);
}

void TZKTCustomCheckBox::SetGlyphNumber(int value) {
  // Out-of-range counts are clamped to 1..255 rather than refused; GetChange runs only when the
  // clamped value differs.
  value = std::clamp(value, 1, 255);
  if (num_glyphs_ == value) return;
  num_glyphs_ = value;
  GetChange(this);
}

void TZKTCustomCheckBox::Toggle() {
  switch (state_) {
    case cbUnchecked:
      SetState(allow_grayed_ ? cbGrayed : cbChecked);
      break;
    case cbChecked:
      SetState(cbUnchecked);
      break;
    case cbGrayed:
      SetState(cbChecked);
      break;
  }
}

void TZKTCustomCheckBox::Click() {
  // The base Click runs only if the box still exists after Toggle; a read-only box skips the
  // toggle but still gets the base Click.
  const vcl::TLiveness::TWatch alive = Watch();
  if (!ReadOnly()) Toggle();  // OnChange may free this box
  if (alive) TZKTButtonControl::Click();
}

// The accelerator toggles even a read-only check box.
void TZKTCustomCheckBox::Accelerator() {
  // The toggle needs the box to still exist and to actually hold the focus after the SetFocus
  // attempt.
  const vcl::TLiveness::TWatch alive = Watch();
  if (!Focused()) SetFocus();
  if (alive && Focused()) Toggle();
}

void TZKTCustomCheckBox::LoadGlyphs() {
  // A themed box takes its cell size from the theme. With IMLEmpty true, the standard six-cell
  // strip is built (three marks, each active and inactive) and the internal state count is set to
  // three.
  if (IsThemed()) return UseThemedCellSize(vcl::TThemedPart::CheckBox);
  if (IMLEmpty()) {
    int_num_glyphs_ = 3;
    return BuildStandardStrip(6, CheckCellFlags);
  }
  // A user strip holds two cells per state, doubled for one extra look (down or flat) and tripled
  // for both. Example: 3 states with DownGlyph and Flat give 3*2*3 = 18 cells.
  int cells = num_glyphs_ * 2;
  if (DownGlyph() && Flat())
    cells *= 3;
  else if (DownGlyph() || Flat())
    cells *= 2;
  LoadUserStrip(cells);
}

int TZKTCustomCheckBox::GlyphIndex(int state) const {
  // A positive state argument selects a plain pair directly: state 1 gives cells 0/1 and state 2
  // gives 2/3, the odd one when disabled. Otherwise the box's display state is used.
  if (state >= 1) return (state - 1) * 2 + (Enabled() ? 0 : 1);
  const bool themed = IsThemed();
  const int states = UsesUserStrip() ? num_glyphs_ : int_num_glyphs_;
  // The display state is capped at the strip's last state, so a one-state strip always shows its
  // first pair.
  const int s = std::min<int>(DisplayState(), states - 1);
  int i = s * 2 + (Enabled() ? 0 : 1);
  // One set of cells per look: 6 for the standard strip and the theme, and as many as the
  // user strip holds per look, so a strip of fewer states never reaches past its own cells.
  const int set = UsesUserStrip() ? states * 2 : 6;
  // Down adds one set, or two when also flat, and a flat box that is neither hovered nor focused
  // adds another. Example: a flat three-state user strip (set 6) showing checked and enabled, not
  // down, with the mouse away and no focus, gives 1*2 + 6 = 8.
  if (Down() && (themed || (UsesUserStrip() && DownGlyph()))) i += Flat() ? 2 * set : set;
  const bool focused = Focused();
  if (Flat() && !MouseAbove() && !focused) i += set;
  if (themed && Flat() && focused && !MouseAbove()) i += set;
  return i;
}

TRect TZKTCustomCheckBox::FocusFrameRect(const TRect& result) const {
  // With the text focus style and no caption there is nothing to frame, so an empty rect is
  // returned.
  return FocusStyle() == fcText && Caption().empty() ? TRect{} : result;
}

void TZKTCustomCheckBox::PaintGlyph(vcl::TCanvas& canvas, int state) {
  int i = GlyphIndex(state);
  // Non-flat looks skip the first six indices, landing in the normal group, or in the pressed
  // group when down. Flat ones start in the hot group and move by the sets GlyphIndex adds. An
  // index past 17 draws nothing.
  if (!Flat()) i += 6;
  vcl::TThemedElementDetails details;
  if (CheckBoxThemedElement(i, details))
    vcl::ThemeServices().DrawElement(canvas, details, ItemPositions().GlyphRect);
}

void TZKTCustomCheckBox::MouseEnter() {
  // The repaint is skipped when the box did not survive the base handler.
  if (!Survives([this] { TZKTButtonControl::MouseEnter(); })) return;
  Invalidate();
}

}  // namespace zkt
