/*
 * Paints the owner-drawn lines of the picture combos. FillComboLine lays the background and sets
 * the font colour, then DrawComboLineText writes the text over it, so the first must come before
 * the second. IsComboStepKey names the navigation keys the combos intercept.
 */
#include "controls/zkt_picture_combo_support.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {

void FillComboLine(vcl::TCanvas& canvas, const vcl::TRect& rect, vcl::TOwnerDrawState state,
                   vcl::TColor back, vcl::TColor text) {
  const bool selected = state.Contains(vcl::odSelected);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(selected ? vcl::clHighlight : back);
  canvas.FillRect(rect);
  // Selection wins over disabled, so a selected disabled line shows highlight text.
  canvas.Font()->SetColor(selected                          ? vcl::clHighlightText
                          : state.Contains(vcl::odDisabled) ? vcl::clGrayText
                                                            : text);
}

void DrawComboLineText(vcl::TCanvas& canvas, const vcl::TRect& rect, int textLeft,
                       const vcl::String& text) {
  canvas.Brush()->SetStyle(vcl::bsClear);
  vcl::TRect area = rect;
  area.Left = textLeft;
  canvas.DrawText(text, area, vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX);
  // The brush goes back to solid so the caller's next FillRect paints again.
  canvas.Brush()->SetStyle(vcl::bsSolid);
}

bool IsComboStepKey(uint16_t key) {
  switch (key) {
    case vcl::VK_UP:
    case vcl::VK_DOWN:
    case vcl::VK_PRIOR:
    case vcl::VK_NEXT:
    case vcl::VK_HOME:
    case vcl::VK_END:
      return true;
    default:
      return false;
  }
}

}  // namespace zkt
