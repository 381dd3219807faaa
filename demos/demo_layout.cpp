/*
 * Fills a demo page's showcase panel. The constructor finds the form's component named "showcase"
 * or raises. Add and Heading then create controls owned by the form and parent them to that panel
 * at the given bounds.
 */
#include "demos/demo_layout.h"

#include "controls/zkt_simple_label.h"
#include "platform/base/exceptions.h"
#include "platform/graphics/font.h"

namespace panoshow {

TShowcase::TShowcase(vcl::TForm& form)
    : form_(form), panel_(dynamic_cast<vcl::TWinControl*>(form.FindComponent(u"showcase"))) {
  if (panel_ == nullptr) throw vcl::Exception(u"The demo page has no showcase panel.");
}

zkt::TZKTSimpleLabel* TShowcase::Heading(int x, int y, int width, const vcl::String& text) {
  auto* label = Add<zkt::TZKTSimpleLabel>(x, y, width, 16);
  // Auto size is off so the label keeps the given width and 16-pixel height.
  label->SetAutoSize(false);
  label->SetTransparent(true);
  label->SetCaption(text);
  label->Font()->SetColor(vcl::TColor(0x00707070));
  return label;
}

void TShowcase::Place(vcl::TControl& control, int x, int y, int width, int height) {
  control.SetParent(panel_);
  control.SetBounds(x, y, width, height);
}

}  // namespace panoshow
