// Shows the rich text scroll box for people to look at: fonts, sizes, styles and colours,
// the three alignments, indents and tab stops, links of both kinds, a bevel and a vertical bar,
// the same document with font smoothing on and off, and a transparent box on the form's colour;
// below them a document as word processors write it: text in four code pages, scripts,
// underline kinds, spacing, a bordered table with a wrapped cell, and pictures.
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

// A short document loaded into every box. Its colour table has an empty first entry, so `\cf1`,
// `\cf2` and `\highlight3` pick the red, the green and the yellow. The `\v` groups are hidden text
// that the box reads around the internal link.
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

// Each font declares its own `\fcharset`, so the `\'` bytes inside a group are read in that font's
// code page rather than in code page 1252. Spacing is in twips: `\sa120` adds 6 points after a
// paragraph, `\sb240` adds 12 points before one, and the negative `\sl-360` asks for exactly 18
// points per line.
const char kWordProcessorDocument[] =
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fswiss\fcharset204 Arial;})"
    R"({\f2\froman\fcharset161 Times New Roman;}{\f3\fswiss\fcharset238 Arial;}})"
    R"({\colortbl;\red30\green60\blue160;}\fs20)"
    R"(\pard\sa120{\b Code pages:} {\f1 \'cf\'f0\'e8\'e2\'e5\'f2, \'ec\'e8\'f0!} \endash  )"
    R"({\f2\fs24 \'c5\'eb\'eb\'e7\'ed\'e9\'ea\'dc} \endash  {\f3 \'a3\'f3d\'9f, P\'f8\'edli\'9a}\par)"
    R"(\pard\sa120 H{\sub 2}O and x{\super 2} + y{\super 2}, {\up6 raised} and {\dn6 lowered},)"
    R"( {\caps capitals}, {\scaps small capitals}; {\uld dotted}, {\uldb double}, {\ulwave wavy})"
    R"( and {\ulw words only} underlined; {\deleted deleted text is hidden}see )"
    R"({\field{\*\fldinst{HYPERLINK "https://example.org/licence"}}{\fldrslt{\ul\cf1 the licence}}}.\par)"
    R"(\trowd\trgaph108\clbrdrt\brdrs\clbrdrl\brdrs\clbrdrb\brdrs\clbrdrr\brdrs\cellx1400)"
    R"(\clbrdrt\brdrs\clbrdrl\brdrs\clbrdrb\brdrs\clbrdrr\brdrs\cellx4400)"
    R"(\clbrdrt\brdrs\clbrdrl\brdrs\clbrdrb\brdrs\clbrdrr\brdrs\cellx5800)"
    R"(\pard\intbl{\b Name}\cell{\b Notes}\cell{\b Size}\cell\row)"
    R"(\pard\intbl readme.txt\cell A cell whose text is long enough to wrap over lines\cell 12 KB\cell\row)"
    R"(\pard\intbl logo.png\cell Short\cell 2 KB\cell\row)"
    R"(\pard\sb120\sl-360 Pictures: )"
    R"({\*\shppict{\pict\pngblip\picw2\pich2\picwgoal480\pichgoal480 )"
    R"(89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a730000001049444154789c63)"
    R"(f8cfc000440c100a001fee03fd8b5f14d40000000049454e44ae426082}})"
    R"({\nonshppict{\pict\wmetafile8\picwgoal480\pichgoal480 0100}} )"
    R"({\pict\jpegblip\picw8\pich8\picwgoal480\pichgoal360 )"
    R"(ffd8ffdb0043000101010101010101010101010101010101010101010101010101010101010101010101010101)"
    R"(010101010101010101010101010101010101010101010101010101ffc0000b080008000801011100ffc40014)"
    R"(000100000000000000000000000000000000ffc40014100100000000000000000000000000000000ffda0008)"
    R"(010100003f003fffd9} a metafile: {\pict\wmetafile8\picw1270\pich846\picwgoal720\pichgoal480 0100}\par)"
    R"(\pard\sb240\sl360\slmult1 One and a half lines apart, and 12 points before.\par})";

// The font, colour and bevel are set before the text is loaded, and the text is converted from
// UTF-8 into the box's string type.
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
  form->SetBoundsRect(vcl::Bounds(0, 0, 1090, 780));
  form->Show();

  AddBox(form, vcl::Bounds(10, 10, 420, 400));  // smoothing on, the whole document
  {
    // Smoothing stays off only while `off` exists, so the box created inside these braces is the
    // only one made with it off.
    const vcl::rich::TFontSmoothingScope off(false);
    AddBox(form, vcl::Bounds(440, 10, 320, 200));  // smoothing off, with a bar
  }
  TZKTRichScrollBox* scrolled = AddBox(form, vcl::Bounds(440, 220, 320, 190));
  // This box opens scrolled part of the way down the same document that the first box shows from
  // its start.
  scrolled->ScrollTo(0, 120);
  TZKTRichScrollBox* transparent = AddBox(form, vcl::Bounds(770, 10, 310, 400));
  transparent->SetTransparent(true);
  // With both bevel styles off, nothing is drawn between the document's text and the form's colour
  // showing through.
  transparent->Bevel()->SetStyleOuter(rtf::bvNone);
  transparent->Bevel()->SetStyleInner(rtf::bvNone);

  TZKTRichScrollBox* document = AddBox(form, vcl::Bounds(10, 420, 1070, 350));
  // This replaces the short document that `AddBox` loaded with the longer one.
  document->Lines()->SetText(vcl::Utf8ToString(kWordProcessorDocument));

  vcl::Application->ProcessMessages();
  session.Backend().WriteWindowPng(form->Handle(), vcl::Utf8ToString(output));
  std::printf("%s\n", output.c_str());
  return 0;
}
