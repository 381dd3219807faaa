#pragma once
// Painters of the input items of an HTML text: the base paints nothing; the check-box painter
// draws a check box or radio button, themed or classic, with a focus frame when selected.

#include "controls/zkt_html_items.h"
#include "platform/base/geometry.h"

namespace vcl {
class TCanvas;
}

namespace zkt {

class TZKTHTMLControlPainter : public TObject {
  VCL_DECLARE_CLASS(TZKTHTMLControlPainter)

  explicit TZKTHTMLControlPainter(TZKTHTMLInputItem* inputItem) : FInputItem(inputItem) {}

  TZKTHTMLInputItem* FInputItem;

  virtual void PaintTo(vcl::TCanvas& canvas, const vcl::TRect& rect) {
    (void)canvas;
    (void)rect;
  }
};

class TZKTHTMLCheckBoxPainter : public TZKTHTMLControlPainter {
  VCL_DECLARE_CLASS(TZKTHTMLCheckBoxPainter)

  using TZKTHTMLControlPainter::TZKTHTMLControlPainter;

  void PaintTo(vcl::TCanvas& canvas, const vcl::TRect& rect) override;
};

}  // namespace zkt
