/*
 * Shows a window of fixed starting size, centred on the screen, holding a bold title and a wrapped
 * paragraph. Paint lays both out against the current client size, so they follow the window's
 * width and height.
 */
#include "shell/welcome_form.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"

namespace panoshow {

using namespace vcl;

VCL_IMPLEMENT_CLASS(TWelcomeForm, TForm)

TWelcomeForm::TWelcomeForm(TComponent* owner) : TForm(owner) {
  SetCaption(u"ZKT-Tools 2020 Panoshow");
  SetBounds(0, 0, 800, 600);
  SetPosition(poScreenCenter);
  SetColor(clWindow);
}

void TWelcomeForm::Paint() {
  TCanvas& canvas = *Canvas();
  // A clear brush lets the text draw over the form colour without filling its rectangle.
  canvas.Brush()->SetStyle(bsClear);
  canvas.Font()->SetSize(16);
  canvas.Font()->SetStyle({fsBold});
  TRect title = Rect(0, 40, ClientWidth(), 100);
  canvas.DrawText(u"Welcome to ZKT-Tools 2020", title, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  canvas.Font()->SetSize(10);
  canvas.Font()->SetStyle({});
  // The body keeps 60-pixel side margins and 40 at the bottom, and it word-wraps inside that box.
  TRect body = Rect(60, 110, ClientWidth() - 60, ClientHeight() - 40);
  canvas.DrawText(
      u"Panoshow presents the components of the pack. The control center with its catalog, "
      u"pages and demos opens here once it is ready; until then this window shows that the "
      u"program runs on your display.",
      body, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}

}  // namespace panoshow
