// Shows the HTML label for people to look at: styles, fonts, links, nested lists, a rule,
// pictures, check boxes, radio buttons and an embedded edit, each enabled and disabled, with
// the classic look on the left and the themed look on the right.
//   html_label_gallery [output.png]

#include <cstdio>
#include <memory>
#include <string>

#include "controls/zkt_html_label.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/form.h"
#include "platform/ui/themes/theme_services.h"

using namespace zkt;

namespace {

constexpr int kColumnWidth = 300;
constexpr int kGap = 10;

const char16_t* const kCaptions[] = {
    u"<b>Bold</b>, <i>italic</i>, <u>underlined</u>, <s>struck</s>, H<sub>2</sub>O and "
    u"x<sup>2</sup>; <font face=\"Courier New\" color=\"clMaroon\">Courier in maroon</font>, "
    u"<font size=\"+4\">bigger</font> and <font bgcolor=\"clYellow\">highlighted</font>.",
    u"Visit <a href=\"home\">our home page</a> or <a href=\"mail\" color=\"clGreen\">write to "
    u"us</a>.<p align=center>A centred line</p><p align=right>and a right one</p>",
    u"<ul><li>Fruit<ul><li>Apples<li>Pears</ul><li>Vegetables</ul><ol><li>First<li>Second"
    u"<li>Third</ol>",
    u"Above the rule<hr>A picture <img src=\"gem\"> and stretched <img src=\"gem\" width=32 "
    u"height=12 transparent=solid>",
    u"<input type=checkbox checked=true> Keep settings <input type=checkbox> Save often<br>"
    u"<input type=radio name=size checked=true> Small <input type=radio name=size> Large",
    u"Name: <control vclclass=TEdit width=130 Text=\"Panoshow\"> <i>embedded</i>",
};

// A small gem on a green ground; the ground is the colour of the bottom-left pixel, so the
// transparent form leaves it out.
std::unique_ptr<vcl::TBitmap> MakeGem() {
  auto gem = std::make_unique<vcl::TBitmap>();
  gem->SetSize(14, 12);
  vcl::TCanvas& canvas = *gem->Canvas();
  canvas.Brush()->SetColor(vcl::clLime);
  canvas.FillRect(vcl::Rect(0, 0, 14, 12));
  canvas.Brush()->SetColor(vcl::RGB(40, 90, 200));
  canvas.Pen()->SetColor(vcl::RGB(10, 30, 90));
  const vcl::TPoint outline[] = {{3, 1}, {10, 1}, {13, 4}, {7, 11}, {0, 4}};
  canvas.Polygon(outline);
  canvas.Pen()->SetColor(vcl::RGB(170, 200, 255));
  canvas.MoveTo(3, 4);
  canvas.LineTo(10, 4);
  return gem;
}

void AddColumn(vcl::TForm* form, int left, bool enabled, const vcl::TBitmap& gem) {
  int top = kGap;
  for (const char16_t* caption : kCaptions) {
    auto* label = new TZKTHTMLLabel(form);
    label->Font()->SetName(u"Tahoma");
    label->Font()->SetHeight(-12);
    label->SetColor(vcl::clWhite);
    label->SetTransparent(false);
    label->Bevel()->SetStyleOuter(bvLowered);
    label->Bevel()->SetBorderWidth(2);
    label->SetParent(form);
    label->OnImageNeeded = [&gem](vcl::TObject*, const String&, vcl::TPicture* picture) {
      picture->Assign(&gem);
    };
    label->SetBounds(left, top, kColumnWidth, 20);
    label->SetCaption(caption);
    label->SetAutoSize(true);
    label->SetAutoSize(false);
    label->SetWidth(kColumnWidth);
    label->SetEnabled(enabled);
    top += label->Height() + kGap;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "html_label_gallery.png";
  vcl::THeadlessSession session({1280, 1024});
  TZKTApplicationScope application;
  const std::unique_ptr<vcl::TBitmap> gem = MakeGem();
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(vcl::RGB(236, 233, 216));
  form->SetBoundsRect(vcl::Bounds(0, 0, 2 * kColumnWidth + 3 * kGap, 470));
  form->Show();
  AddColumn(form, kGap, true, *gem);
  AddColumn(form, 2 * kGap + kColumnWidth, false, *gem);

  // The same form in the classic look, then in the themed look, side by side.
  vcl::TBitmap sheet;
  sheet.SetSize(2 * form->Width() + kGap, form->Height());
  sheet.Canvas()->Brush()->SetColor(vcl::clGray);
  sheet.Canvas()->FillRect(vcl::Rect(0, 0, sheet.Width(), sheet.Height()));
  for (bool themed : {false, true}) {
    vcl::ThemeServices().SetEnabled(themed);
    form->Invalidate();
    vcl::Application->ProcessMessages();
    const std::unique_ptr<vcl::TBitmap> shot = session.Backend().CaptureWindow(form->Handle());
    sheet.Canvas()->Draw(themed ? form->Width() + kGap : 0, 0, *shot);
  }
  vcl::TPngImage png;
  png.Assign(&sheet);
  png.SaveToFile(vcl::Utf8ToString(output));
  std::printf("%s\n", output.c_str());
  return 0;
}
