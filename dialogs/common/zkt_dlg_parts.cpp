// The text line and the picture of the pack's own dialogs.

#include "dialogs/common/zkt_dlg_parts.h"

#include <algorithm>

#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"

namespace zkt {

void TZKTDlgText::SetWordWrap(bool value) {
  wordWrap_ = value;
  // Only Paint reads the flag, so the control repaints to show the change.
  Invalidate();
}

void TZKTDlgText::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  canvas.Brush()->SetColor(Color());
  vcl::TRect r = ClientRect();
  canvas.FillRect(r);
  canvas.Font()->Assign(Font());
  // The background was already filled with the control's colour, so a clear brush keeps the text
  // from painting a box of its own over it.
  canvas.Brush()->SetStyle(vcl::bsClear);
  // Wrapped text breaks at words from the top left. Single-line text is centred vertically, a path
  // too long for the width is shortened in the middle, and an & is drawn as itself.
  const uint32_t format = wordWrap_ ? vcl::DT_LEFT | vcl::DT_WORDBREAK
                                    : vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE |
                                          vcl::DT_PATH_ELLIPSIS | vcl::DT_NOPREFIX;
  canvas.DrawText(Caption(), r, format);
}

void TZKTDlgText::Dispatch(vcl::TMessage& message) {
  // The base handles the message first, so the caption is already the new one when the repaint is
  // asked for.
  vcl::TCustomControl::Dispatch(message);
  if (message.Msg == vcl::CM_TEXTCHANGED) Invalidate();
}

void TZKTDlgLabel::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  canvas.Brush()->SetColor(Color());
  vcl::TRect r = ClientRect();
  canvas.FillRect(r);
  canvas.Font()->Assign(Font());
  canvas.Brush()->SetStyle(vcl::bsClear);
  // Without DT_NOPREFIX, an & in the caption underlines the next letter as the accelerator.
  canvas.DrawText(Caption(), r, vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE);
}

void TZKTDlgPicture::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  const vcl::TRect r = ClientRect();
  canvas.Brush()->SetColor(vcl::clWindow);
  canvas.FillRect(r);
  // Shadow on the left and top edges and highlight on the right and bottom make the frame look
  // sunken.
  canvas.Pen()->SetColor(vcl::clBtnShadow);
  canvas.MoveTo(0, r.Bottom - 1);
  canvas.LineTo(0, 0);
  canvas.LineTo(r.Right - 1, 0);
  canvas.Pen()->SetColor(vcl::clBtnHighlight);
  canvas.LineTo(r.Right - 1, r.Bottom - 1);
  canvas.LineTo(0, r.Bottom - 1);
  const vcl::TGraphic* graphic = picture_.Graphic();
  if (!graphic || graphic->Empty()) return;
  // Shrunk to fit, never enlarged past its own size.
  const int room = std::min(r.Width(), r.Height()) - 6;
  const int big = std::max(graphic->Width(), graphic->Height());
  // room keeps 3 pixels clear inside each side. In a 100 by 80 client, a 200 by 100 graphic gets
  // room 74 and scale 0.37, so it is drawn 74 by 37 at (13, 21).
  const double scale = big > room ? static_cast<double>(room) / big : 1.0;
  // The max keeps a very thin graphic at least one pixel wide and high.
  const int w = std::max(1, static_cast<int>(graphic->Width() * scale));
  const int h = std::max(1, static_cast<int>(graphic->Height() * scale));
  const vcl::TRect target = vcl::Bounds((r.Width() - w) / 2, (r.Height() - h) / 2, w, h);
  canvas.StretchDraw(target, *graphic);
}

}  // namespace zkt
