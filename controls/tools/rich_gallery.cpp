// Shows the rich text scroll box for people to look at: fonts, sizes, styles and colours,
// the three alignments, indents and tab stops, links of both kinds, a bevel and a vertical bar,
// the same document with font smoothing on and off, and a transparent box on the form's colour.
//   rich_gallery [output.png]

#include <cstdio>
#include <string>

#include "controls/zkt_rich_scroll_box.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/richtext/font_smoothing.h"
#include "platform/ui/form.h"

using namespace zkt;

namespace {

const char kDocument[] =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}{\f1 Courier New;}{\f2 Times New Roman;}})"
    R"({\colortbl;\red200\green30\blue30;\red20\green120\blue40;\red255\green240\blue120;})"
    R"(\fs28\b Rich text\b0  in {\i italics}, {\ul underlined}, {\strike struck}\par)"
    R"(\fs20 {\f1 Courier New} and {\f2\fs24 Times New Roman}, {\cf1 red}, {\cf2 green} and)"
    R"( {\highlight3 highlighted} text.\par)"
    R"(\pard\qc Centred paragraph\par\qr Right-aligned paragraph\par)"
    R"(\pard\li400\fi-200 An indented paragraph whose first line hangs out to the left and)"
    R"( whose other lines wrap at the indent.\par)"
    R"(\pard\tx1400\tx2800 Name\tab Size\tab Kind\par )"
    R"(readme.txt\tab 12 KB\tab text\par)"
    R"(\pard Visit www.example.org or write to someone@example.org; the)"
    R"( {\v\'01HR\'02}{\cf2\ul second page}{\v\'01/HR:LNK=Second\'02} is an internal link.)"
    R"(\par{\v hidden text }Hidden text takes no room.\par)"
    R"(\par More lines to scroll:\par one\par two\par three\par four\par five\par})";

TZKTRichScrollBox* AddBox(vcl::TForm* form, const vcl::TRect& bounds) {
  auto* box = new TZKTRichScrollBox(form);
  box->Font()->SetName(u"Arial");
  box->Font()->SetHeight(-13);
  box->SetColor(vcl::clWhite);
  box->SetParent(form);
  box->SetBoundsRect(bounds);
  box->Bevel()->SetStyleOuter(rtf::bvLovered);
  box->Bevel()->SetStyleInner(rtf::bvRaised);
  box->Lines()->SetText(vcl::Utf8ToString(kDocument));
  return box;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "rich_gallery.png";
  vcl::THeadlessSession session({1280, 1024});
  TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(vcl::RGB(250, 230, 170));  // shows through the transparent box
  form->SetBoundsRect(vcl::Bounds(0, 0, 1090, 420));
  form->Show();

  AddBox(form, vcl::Bounds(10, 10, 420, 400));  // smoothing on, the whole document
  {
    const vcl::rich::TFontSmoothingScope off(false);
    AddBox(form, vcl::Bounds(440, 10, 320, 200));  // smoothing off, with a bar
  }
  TZKTRichScrollBox* scrolled = AddBox(form, vcl::Bounds(440, 220, 320, 190));
  scrolled->ScrollTo(0, 120);
  TZKTRichScrollBox* transparent = AddBox(form, vcl::Bounds(770, 10, 310, 400));
  transparent->SetTransparent(true);
  transparent->Bevel()->SetStyleOuter(rtf::bvNone);
  transparent->Bevel()->SetStyleInner(rtf::bvNone);

  vcl::Application->ProcessMessages();
  session.Backend().WriteWindowPng(form->Handle(), vcl::Utf8ToString(output));
  std::printf("%s\n", output.c_str());
  return 0;
}
