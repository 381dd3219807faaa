/*
 * Gives every styled-text page the same font and the same starting styles. NewStyledContainer
 * builds a container with Default, Title, Warn and Note styles, and uses UseFont for the two
 * styles that carry a font. The container belongs to the page passed in.
 */
#include "demos/text/text_demo_styles.h"

namespace panoshow {

void UseFont(vcl::TFont& font, int height, vcl::TColor color) {
  font.SetName(u"Segoe UI");
  font.SetHeight(height);
  font.SetColor(color);
}

zkt::TZKTTextContainer* NewStyledContainer(vcl::TForm& page, int titleHeight,
                                           vcl::TColor titleColour) {
  auto* container = new zkt::TZKTTextContainer(&page);
  zkt::TZKTTextStyles& styles = *container->Styles();
  // Default is black at -12. Title takes its height and colour from the caller, so each page can
  // size and tint its own titles.
  UseFont(*styles.AddStyle(u"Default")->Font(), -12, vcl::clBlack);
  zkt::TZKTTextStyle* title = styles.AddStyle(u"Title");
  UseFont(*title->Font(), titleHeight, titleColour);
  title->Font()->SetStyle({vcl::fsBold});
  zkt::TZKTTextStyle* warn = styles.AddStyle(u"Warn");
  // Warn sets only its colours and no font.
  warn->SetColor(vcl::clMaroon);
  warn->SetBackColor(vcl::RGB(255, 240, 150));
  styles.AddStyle(u"Note")->SetColor(vcl::clGray);
  return container;
}

}  // namespace panoshow
