/*
 * Extends the platform list box with an optional beveled focus rectangle and item heights that
 * follow the font. It also has a transparent mode that draws unselected items over the parent's
 * background bitmap, when the parent provides one, instead of the list's colour.
 */
#include "controls/zkt_custom_list_box.h"

#include "controls/zkt_background.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCustomListBox, vcl::TCustomListBox)

TZKTCustomListBox::TZKTCustomListBox(vcl::TComponent* owner) : vcl::TCustomListBox(owner) {}

void TZKTCustomListBox::SetBeveledFocus(bool value) {
  if (beveled_focus_ == value) return;
  beveled_focus_ = value;
  Invalidate();
}

void TZKTCustomListBox::SetBevelFocusShadowColor(vcl::TColor value) {
  if (focus_shadow_ == value) return;
  focus_shadow_ = value;
  Invalidate();
}

void TZKTCustomListBox::SetBevelFocusLightColor(vcl::TColor value) {
  if (focus_light_ == value) return;
  focus_light_ = value;
  Invalidate();
}

void TZKTCustomListBox::SetItemAutoHeight(bool value) {
  if (item_auto_height_ == value) return;
  item_auto_height_ = value;
  UpdateAutoHeight();
}

void TZKTCustomListBox::UpdateAutoHeight() {
  if (!item_auto_height_) return;
  vcl::TCanvas& canvas = *Canvas();
  canvas.Font()->Assign(Font());
  // The item height is the height of "Wg" in the current font plus 2, so ascenders and descenders
  // both fit.
  SetItemHeight(canvas.TextHeight(u"Wg") + 2);
}

void TZKTCustomListBox::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  Invalidate();
}

bool TZKTCustomListBox::PaintBackground(const vcl::TRect& rect) {
  vcl::TCanvas& canvas = *Canvas();
  if (transparent_)
    if (auto* back = dynamic_cast<IZKTBackground*>(Parent()); back && back->BackBitmapCheck()) {
      vcl::TRect dest = rect;
      vcl::TPoint src{Left(), Top()};
      if (back->BackDrawArea(canvas, dest, src, 0)) return true;
    }
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(rect);
  return false;
}

void TZKTCustomListBox::DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) {
  // Selected items, standard painting and owner draw with a handler all keep the base drawing;
  // only plain unselected items are drawn transparently.
  if (!transparent_ || state.Contains(vcl::odSelected) || (IsOwnerDraw() && OnDrawItem)) {
    vcl::TCustomListBox::DrawItem(index, rect, state);
    return;
  }
  PaintBackground(rect);
  vcl::TCanvas& canvas = *Canvas();
  canvas.Font()->SetColor(state.Contains(vcl::odDisabled) ? vcl::clGrayText : Font()->Color());
  canvas.Brush()->SetStyle(vcl::bsClear);
  // The text starts 2 pixels in from the left edge, single line and vertically centred, with no
  // prefix handling.
  vcl::TRect text = vcl::Rect(rect.Left + 2, rect.Top, rect.Right, rect.Bottom);
  canvas.DrawText(ItemText(index), text, vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX);
  canvas.Brush()->SetStyle(vcl::bsSolid);
}

void TZKTCustomListBox::DrawFocus(const vcl::TRect& rect) {
  if (!beveled_focus_) {
    vcl::TCustomListBox::DrawFocus(rect);
    return;
  }
  vcl::TCanvas& canvas = *Canvas();
  canvas.Pen()->SetStyle(vcl::psSolid);
  // The top and left edges are drawn in the shadow colour and the right and bottom edges in the
  // light colour, which makes the focus rectangle look sunken.
  canvas.Pen()->SetColor(focus_shadow_);
  canvas.MoveTo(rect.Left, rect.Bottom - 1);
  canvas.LineTo(rect.Left, rect.Top);
  canvas.LineTo(rect.Right - 1, rect.Top);
  canvas.Pen()->SetColor(focus_light_);
  canvas.LineTo(rect.Right - 1, rect.Bottom - 1);
  canvas.LineTo(rect.Left, rect.Bottom - 1);
}

void TZKTCustomListBox::PaintEmptyArea(const vcl::TRect& rect) {
  PaintBackground(rect);
}

void TZKTCustomListBox::Dispatch(vcl::TMessage& message) {
  // If the control does not survive the base dispatch, it returns without touching it. Otherwise a
  // font change recomputes the automatic item height.
  if (!Survives([&] { vcl::TCustomListBox::Dispatch(message); })) return;
  if (message.Msg == vcl::CM_FONTCHANGED) UpdateAutoHeight();
}

}  // namespace zkt
