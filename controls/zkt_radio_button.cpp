/*
 * Implements a radio button on the pack's button control. Checking it turns off every other radio
 * button of the same parent, and gaining focus checks it. It maps checked, enabled, down, flat and
 * hover states to a glyph cell index. That index either picks a cell from a glyph strip or is
 * translated into a theme element for themed drawing. The checked state changes only through
 * SetChecked. Because handlers fired from there may free this button, a sibling or the parent,
 * each step after one re-checks liveness.
 */
#include "controls/zkt_radio_button.h"

#include <algorithm>

#include "controls/zkt_face_controller.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_glyph_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/form.h"

namespace zkt {

using vcl::TRect;
using P = TZKTRadioButton;

VCL_IMPLEMENT_CLASS(TZKTCustomRadioButton, TZKTButtonControl)
VCL_IMPLEMENT_CLASS(TZKTRadioButton, TZKTCustomRadioButton)

VCL_PUBLISH(TZKTRadioButton, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"Alignment", &P::Alignment);
  p.Object(u"BackFX", &P::BackFX);
  p.Bool(u"Checked", &P::Checked, &P::SetChecked).Default(false);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace);
  p.Bool(u"DownGlyph", &P::DownGlyph, &P::SetDownGlyph).Default(false);
  // Reference and event properties are skipped by WriteObjectProperties, so the face controller,
  // image list and handlers do not travel with a setting object.
  p.Reference(u"FaceController", &P::FaceController, &P::SetFaceController);
  p.Bool(u"Flat", &P::Flat, &P::SetFlat).Default(false);
  p.Color(u"FocusColor", &P::FocusColor, &P::SetFocusColor).Default(0x808080);
  p.Enum(u"FocusStyle", &P::FocusStyle, &P::SetFocusStyle).Default(fcText);
  p.Object(u"Font3D", &P::Font3D);
  p.Bool(u"GlyphFlat", &P::GlyphFlat, &P::SetGlyphFlat).Default(false);
  p.Int(u"GlyphSize", &P::GlyphSize, &P::SetGlyphSize).Default(13);
  p.Bool(u"GlyphTransparent", &P::GlyphTransparent, &P::SetGlyphTransparent).Default(true);
  p.Color(u"GlyphTransparentColor", &P::GlyphTransparentColor, &P::SetGlyphTransparentColor)
      .Default(0x008080);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Bool(u"MultiLine", &P::MultiLine, &P::SetMultiLine).Default(true);
  p.Bool(u"ParentColor", &P::ParentColor, &P::SetParentColor).Default(true);
  p.Bool(u"ReadOnly", &P::ReadOnly, &P::SetReadOnly).Default(false);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Bool(u"UseBitmap", &P::UseBitmap, &P::SetUseBitmap).Default(false);
  p.Bool(u"UseFocusColor", &P::UseFocusColor, &P::SetUseFocusColor).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

namespace {

// Unchecked and checked, each active then inactive.
unsigned RadioCellFlags(int cell) {
  // Cells 0 to 3 follow GlyphIndex's base order: 0 unchecked, 1 unchecked inactive, 2 checked, 3
  // checked inactive.
  return vcl::DFCS_BUTTONRADIO | (cell / 2 ? vcl::DFCS_CHECKED : 0u) |
         (cell % 2 ? vcl::DFCS_INACTIVE : 0u);
}

}  // namespace

bool RadioButtonThemedElement(int index, vcl::TThemedElementDetails& details) {
  // Twelve cells in three groups of four (hot, normal, pressed), each ordered like RadioCellFlags;
  // a disabled cell ignores its group. For example, 6 is (Normal, Checked) and 9 is (Disabled,
  // Unchecked).
  if (index < 0 || index > 11) return false;
  using S = vcl::TThemedState;
  static constexpr S kGroups[] = {S::Hot, S::Normal, S::Pressed};
  details.Part = vcl::TThemedPart::RadioButton;
  details.Check = (index % 4) / 2 ? vcl::TThemedCheck::Checked : vcl::TThemedCheck::Unchecked;
  details.State = index % 2 ? S::Disabled : kGroups[index / 4];
  return true;
}

TZKTCustomRadioButton::TZKTCustomRadioButton(vcl::TComponent* owner) : TZKTButtonControl(owner) {
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csDoubleClicks});
  SetGlyphTransparent(true);
}

bool TZKTCustomRadioButton::IsSibling(const vcl::TControl* control) const {
  // There is no group property, so all radio buttons under one parent form one group unless a
  // subclass narrows this.
  return control != this && dynamic_cast<const TZKTCustomRadioButton*>(control) != nullptr;
}

void TZKTCustomRadioButton::TurnSiblingsOff() {
  const vcl::TLiveness::TWatch alive = Watch();
  vcl::TWinControl* parent = Parent();
  if (parent == nullptr) return;
  // A sibling's OnChange may free this button, a sibling or the parent.
  const vcl::TLiveness::TWatch parentAlive = parent->Watch();
  // ControlCount is re-read on each pass because handlers may add or remove controls; the loop
  // stops as soon as this button or the parent is freed.
  for (int i = 0; alive && parentAlive && i < parent->ControlCount(); ++i) {
    vcl::TControl* child = parent->Controls(i);
    if (IsSibling(child)) static_cast<TZKTCustomRadioButton*>(child)->SetChecked(false);
  }
}

void TZKTCustomRadioButton::SetChecked(bool value) {
  // Returning on no change ends the chain: siblings that are already off fire nothing, and
  // checking an already checked button does not click again.
  if (checked_ == value) return;
  checked_ = value;
  RepaintGlyph();
  const vcl::TLiveness::TWatch alive = Watch();
  if (value) {
    TurnSiblingsOff();
  } else if (Focused()) {
    // The focus follows the checked button; a form forgets this one.
    if (auto* form = dynamic_cast<vcl::TCustomForm*>(Owner())) form->SetActiveControl(nullptr);
  }
  // The sibling and focus steps may have freed this button.
  if (!alive) return;
  // While loading, OnChange is not fired, but siblings are still turned off and Click may still
  // run.
  if (!ComponentState().Contains(vcl::csLoading) && !FireEvent(OnChange, this)) return;
  // Only checking clicks; unchecking, including by a sibling, never does.
  if (value && !ClicksDisabled()) Click();
}

void TZKTCustomRadioButton::SetParent(vcl::TWinControl* parent) {
  TZKTButtonControl::SetParent(parent);
  // An unchecked button joining a parent leaves its new siblings as they are.
  if (checked_ && parent != nullptr) TurnSiblingsOff();
}

void TZKTCustomRadioButton::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x,
                                      int y) {
  // Only the left button records this; UserClick reads the flag and clears it.
  if (button == vcl::mbLeft) unchecked_at_press_ = !checked_;
  TZKTButtonControl::MouseDown(button, shift, x, y);
}

// A press on an unfocused button checked it quietly when the focus arrived; its release is
// the click.
void TZKTCustomRadioButton::UserClick() {
  if (!CanModify()) return;
  const bool uncheckedAtPress = unchecked_at_press_;
  // The flag is cleared first so a later click without a fresh press does not reuse it. Unchecked
  // now: check it, which clicks. Checked but unchecked at press: click once. Checked at press:
  // nothing.
  unchecked_at_press_ = false;
  if (!checked_)
    SetChecked(true);
  else if (uncheckedAtPress)
    Click();
}

void TZKTCustomRadioButton::Accelerator() {
  // Stops when giving the focus freed the button; Focused is checked again because SetFocus may
  // not take the focus.
  if (!Focused() && !Survives([this] { SetFocus(); })) return;
  if (Focused() && !checked_ && CanModify()) SetChecked(true);
}

void TZKTCustomRadioButton::DoEnter() {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTButtonControl::DoEnter();
  // Entering by Tab, arrow keys or mouse checks the button when it may be modified.
  if (alive && !checked_ && CanModify()) SetChecked(true);
  // Repaints to show the focus frame.
  if (alive) Invalidate();
}

void TZKTCustomRadioButton::LoadGlyphs() {
  if (IsThemed()) {
    UseThemedCellSize(vcl::TThemedPart::RadioButton);
    // Themed cells are square: the glyph height is set to the theme's cell width.
    SetGlyphHeight(CellWidth());
    return;
  }
  // With no image list, four standard cells are built from RadioCellFlags; a user strip needs
  // eight cells when flat and four otherwise.
  if (IMLEmpty()) return BuildStandardStrip(4, RadioCellFlags);
  LoadUserStrip(Flat() ? 8 : 4);
}

int TZKTCustomRadioButton::GlyphIndex(int state) const {
  // A positive state picks a pair of cells directly (state 1 gives cells 0 and 1, state 2 gives
  // cells 2 and 3), with the second cell of each pair used when disabled.
  if (state >= 1) return (state - 1) * 2 + (Enabled() ? 0 : 1);
  const bool themed = IsThemed();
  int i = (checked_ ? 2 : 0) + (Enabled() ? 0 : 1);
  if (Down() && (themed || (UsesUserStrip() && DownGlyph()))) i += Flat() ? 8 : 4;
  const bool focused = Focused();
  if (Flat() && !MouseAbove() && !focused) i += 4;
  // Taken with the line above, a themed flat button that is not hovered always moves to the normal
  // group. For example, a checked, enabled, hovered one gets 2 (hot checked), and the same button
  // not hovered gets 6.
  if (themed && Flat() && focused && !MouseAbove()) i += 4;
  return i;
}

TRect TZKTCustomRadioButton::LayoutArea() const {
  return vcl::Rect(1, 0, Width() - 1, Height());
}

void TZKTCustomRadioButton::DrawItems(vcl::TCanvas& canvas, bool paint, TRect& glyphRect,
                                      const TRect& area, TZKTDrawTextStyles extFlags,
                                      unsigned format) {
  TZKTButtonControl::DrawItems(canvas, paint, glyphRect, area, extFlags, format);
  if (!paint) return;
  if (extFlags.Contains(dtRectText)) glyphRect = ItemPositions().TextRect;
  if (extFlags.Contains(dtRectGlyph)) glyphRect = ItemPositions().GlyphRect;
}

TRect TZKTCustomRadioButton::FocusFrameRect(const TRect& result) const {
  if (FocusStyle() != fcText) return result;
  // For example, a text rectangle at Left 20, Top 0 gives a frame at Left 18, Top 0; the top never
  // goes above 0.
  return vcl::Rect(result.Left - 2, std::max(0, result.Top - 1), result.Right, result.Bottom);
}

void TZKTCustomRadioButton::PaintGlyph(vcl::TCanvas& canvas, int state) {
  if (!HandleAllocated()) return;
  int i = GlyphIndex(state);
  // A non-flat index moves up one group, so a plain button draws normal rather than hot and a down
  // one draws pressed. An index above 11 draws nothing.
  if (!Flat()) i += 4;
  vcl::TThemedElementDetails details;
  if (RadioButtonThemedElement(i, details))
    vcl::ThemeServices().DrawElement(canvas, details, ItemPositions().GlyphRect);
}

}  // namespace zkt
