/*
 * Prepares one owner-drawn line: it fills the background, then sets the canvas's text colour by
 * the selected and disabled states.
 */
#include "controls/zkt_list_line.h"

#include "controls/zkt_custom_list_box.h"
#include "platform/graphics/canvas.h"

namespace zkt {

void PaintListLine(TZKTCustomListBox& list, const vcl::TRect& rect, vcl::TOwnerDrawState state) {
  vcl::TCanvas& canvas = *list.Canvas();
  const bool selected = state.Contains(vcl::odSelected);
  if (selected) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(vcl::clHighlight);
    canvas.FillRect(rect);
  } else {
    list.PaintBackground(rect);
  }
  canvas.Font()->SetColor(selected                          ? vcl::clHighlightText
                          : state.Contains(vcl::odDisabled) ? vcl::clGrayText
                                                            : list.Font()->Color());
  // With a clear brush, text drawn next leaves the background just painted.
  canvas.Brush()->SetStyle(vcl::bsClear);
}

}  // namespace zkt
