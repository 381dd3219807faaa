#include "controls/zkt_html_control_painter.h"

#include "controls/zkt_html_data.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTHTMLControlPainter, TObject)
VCL_IMPLEMENT_CLASS(TZKTHTMLCheckBoxPainter, TZKTHTMLControlPainter)

void TZKTHTMLCheckBoxPainter::PaintTo(vcl::TCanvas& canvas, const vcl::TRect& rect) {
  if (FInputItem == nullptr || rect.IsEmpty()) return;
  const bool radio = FInputItem->FInputType == itRadioButton;
  const TZKTHTMLData* data = FInputItem->FOwner;
  vcl::TThemeServices& themes = vcl::ThemeServices();
  if (themes.Enabled()) {
    vcl::TThemedElementDetails details;
    details.Part = radio ? vcl::TThemedPart::RadioButton : vcl::TThemedPart::CheckBox;
    details.State = data != nullptr && data->ActiveItem() == FInputItem ? vcl::TThemedState::Hot
                                                                        : vcl::TThemedState::Normal;
    details.Check =
        FInputItem->FChecked ? vcl::TThemedCheck::Checked : vcl::TThemedCheck::Unchecked;
    themes.DrawElement(canvas, details, rect);
  } else {
    vcl::TBitmap frame;
    frame.SetSize(rect.Width(), rect.Height());
    vcl::TCanvas& frameCanvas = *frame.Canvas();
    frameCanvas.CopyRect(vcl::Rect(0, 0, rect.Width(), rect.Height()), canvas, rect);
    vcl::TRect box = vcl::Rect(0, 0, rect.Width(), rect.Height());
    unsigned state = radio ? vcl::DFCS_BUTTONRADIO : vcl::DFCS_BUTTONCHECK;
    if (FInputItem->FChecked) state |= vcl::DFCS_CHECKED;
    frameCanvas.DrawFrameControl(box, vcl::DFC_BUTTON, state);
    canvas.BitBlt(rect.Left, rect.Top, rect.Width(), rect.Height(), frame, 0, 0, vcl::SRCCOPY);
  }
  if (data != nullptr && data->SelectedItem() == FInputItem) {
    canvas.DrawFocusRect(vcl::InflateRect(rect, 1, 1));
  }
}

}  // namespace zkt
