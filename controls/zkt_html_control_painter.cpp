/*
 * Paints a check box or radio button for an input item. It uses a themed element when themes are
 * on and a classic frame control otherwise. A focus frame is added when the owning data has the
 * item selected.
 */
#include "controls/zkt_html_control_painter.h"

#include "controls/zkt_html_data.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTHTMLControlPainter, TObject)
VCL_IMPLEMENT_CLASS(TZKTHTMLCheckBoxPainter, TZKTHTMLControlPainter)

void TZKTHTMLCheckBoxPainter::PaintTo(vcl::TCanvas& canvas, const vcl::TRect& rect) {
  // Without an item or with an empty rectangle nothing is drawn, not even the focus frame.
  if (FInputItem == nullptr || rect.IsEmpty()) return;
  const bool radio = FInputItem->FInputType == itRadioButton;
  const TZKTHTMLData* data = FInputItem->FOwner;
  vcl::TThemeServices& themes = vcl::ThemeServices();
  if (themes.Enabled()) {
    vcl::TThemedElementDetails details;
    details.Part = radio ? vcl::TThemedPart::RadioButton : vcl::TThemedPart::CheckBox;
    // The owner's active item is drawn hot; without an owner it is always drawn normal.
    details.State = data != nullptr && data->ActiveItem() == FInputItem ? vcl::TThemedState::Hot
                                                                        : vcl::TThemedState::Normal;
    details.Check =
        FInputItem->FChecked ? vcl::TThemedCheck::Checked : vcl::TThemedCheck::Unchecked;
    themes.DrawElement(canvas, details, rect);
  } else {
    // Drawn straight onto the canvas, which clips it: a box of the size an attribute asks for
    // never needs a bitmap of its own.
    vcl::TRect box = rect;
    unsigned state = radio ? vcl::DFCS_BUTTONRADIO : vcl::DFCS_BUTTONCHECK;
    if (FInputItem->FChecked) state |= vcl::DFCS_CHECKED;
    canvas.DrawFrameControl(box, vcl::DFC_BUTTON, state);
  }
  // Both drawing paths get the focus frame, one pixel outside the box on every side.
  if (data != nullptr && data->SelectedItem() == FInputItem) {
    canvas.DrawFocusRect(vcl::InflateRect(rect, 1, 1));
  }
}

}  // namespace zkt
