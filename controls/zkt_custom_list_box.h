#pragma once
// TZKTCustomListBox: the platform's list box with the pack's extras the column list needs: a
// bevelled focus mark, an item height that follows the font, and transparent drawing over the
// parent's background.

#include "platform/ui/list_box.h"

namespace zkt {

class TZKTCustomListBox : public vcl::TCustomListBox {
  VCL_DECLARE_CLASS(TZKTCustomListBox)

  explicit TZKTCustomListBox(vcl::TComponent* owner);

  // The caret line of a focused box is marked by a lowered bevel instead of the dotted frame.
  bool BeveledFocus() const { return beveled_focus_; }
  void SetBeveledFocus(bool value);
  vcl::TColor BevelFocusShadowColor() const { return focus_shadow_; }
  void SetBevelFocusShadowColor(vcl::TColor value);
  vcl::TColor BevelFocusLightColor() const { return focus_light_; }
  void SetBevelFocusLightColor(vcl::TColor value);
  // The item height follows the font: its text height plus 2.
  bool ItemAutoHeight() const { return item_auto_height_; }
  void SetItemAutoHeight(bool value);
  // Lines and the empty area show the parent's background instead of Color.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  // Paints what lies behind rect (client coordinates): the parent's background when
  // transparent and offered, else Color. True when the parent's background was painted.
  bool PaintBackground(const vcl::TRect& rect);

 protected:
  // A transparent box draws its unselected standard lines over the parent's background.
  void DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) override;
  void DrawFocus(const vcl::TRect& rect) override;
  void PaintEmptyArea(const vcl::TRect& rect) override;
  void Dispatch(vcl::TMessage& message) override;

 private:
  void UpdateAutoHeight();

  bool beveled_focus_ = false;
  vcl::TColor focus_shadow_ = 0x808080;
  vcl::TColor focus_light_ = vcl::clWhite;
  bool item_auto_height_ = false;
  bool transparent_ = false;
};

}  // namespace zkt
