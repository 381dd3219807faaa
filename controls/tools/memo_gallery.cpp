// Shows memos for people to look at: ruled with a margin that numbers its rows, scrolled with
// both bars and no wrapping, centred with automatic bars, and a selection across rows.
//   memo_gallery [output.png]

#include <cstdio>
#include <string>

#include "controls/zkt_memo.h"
#include "controls/zkt_scroll_bar.h"
#include "core/zkt_application.h"
#include "core/zkt_fill.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

using namespace zkt;
using vcl::String;

namespace {

const char16_t kPoem[] =
    u"The river keeps no diary, yet it remembers every stone.\r\n"
    u"Morning arrives on foot, carrying bread and a little rain.\r\n"
    u"\r\n"
    u"A kettle hums the only song it knows; the window learns it by heart.\r\n"
    u"Evening folds the map of the day and puts it in a drawer.";

// Each memo is owned by the form and shown on it, so deleting the form frees them. The font is set
// before the text, and every memo starts with the same five rows.
TZKTMemo* Make(vcl::TForm* form, int x, int y, int w, int h) {
  auto* memo = new TZKTMemo(form);
  memo->SetParent(form);
  memo->SetBounds(x, y, w, h);
  memo->Font()->SetName(u"Tahoma");
  memo->Font()->SetHeight(-11);
  memo->SetText(kPoem);
  return memo;
}

}  // namespace

int main(int argc, char** argv) {
  // Without an argument the picture goes to memo_gallery.png in the working directory, and the
  // path used is printed at the end either way.
  const std::string output = argc > 1 ? argv[1] : "memo_gallery.png";
  vcl::THeadlessSession session({1000, 700});
  TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  // Without a border, the captured window is just the form's grey client area holding the four
  // memos.
  form->SetBorderStyle(vcl::bsNone);
  form->SetBounds(0, 0, 640, 420);
  form->SetColor(vcl::clBtnFace);
  form->Show();

  TZKTMemo* lined = Make(form, 10, 10, 300, 190);
  lined->SetLined(true);
  lined->LineStyle()->SetColor(vcl::RGB(150, 180, 230));
  lined->Margin()->SetWidth(26);
  lined->Margin()->FillObject()->SetStyle(sfBrush);
  lined->Margin()->FillObject()->Brush()->SetColor(vcl::RGB(255, 245, 200));
  // The number comes from a counter shared by every call of this handler, not from the rectangle
  // or the integer arguments. The `% 100` keeps it to two digits at most, so the call after 99
  // writes 0.
  lined->OnMarginRowPaint = [](vcl::TObject*, vcl::TCanvas* canvas, const vcl::TRect& r, int, int) {
    static int row = 0;
    canvas->Font()->SetName(u"Tahoma");
    canvas->Font()->SetHeight(-9);
    canvas->Font()->SetColor(vcl::clGray);
    canvas->Brush()->SetStyle(vcl::bsClear);
    canvas->TextOut(r.Left + 1, r.Top + 1, vcl::IntToStr(++row % 100));
  };

  TZKTMemo* scrolled = Make(form, 320, 10, 300, 190);
  // With wrapping off, the longest row (the kettle line) runs past the 300-pixel width, which
  // gives the horizontal bar something to scroll.
  scrolled->SetWordWrap(false);
  scrolled->SetScrollBars(TZKTMemoScrollBarKind::skBoth);
  scrolled->Margin()->SetAlignment(maRight);
  scrolled->Margin()->SetWidth(10);
  scrolled->Margin()->FillObject()->SetStyle(sfBrush);
  scrolled->Margin()->FillObject()->Brush()->SetColor(vcl::RGB(220, 235, 220));

  TZKTMemo* centred = Make(form, 10, 210, 300, 110);
  centred->SetAlignment(vcl::taCenter);
  centred->SetScrollBars(TZKTMemoScrollBarKind::skAuto);

  TZKTMemo* selected = Make(form, 320, 210, 300, 110);
  selected->SetLineGap(6);
  // Pending messages are handled before the memo takes focus and again after the selection is set,
  // so the capture sees both.
  vcl::Application->ProcessMessages();
  selected->SetFocus();
  // The first row has 55 characters plus its line break, so a selection from 20 to 70 runs on into
  // the second row.
  selected->SetSelection(20, 70);
  vcl::Application->ProcessMessages();
  // Down three rows and sideways by the bars, as a user's clicks would.
  scrolled->SetText(String(kPoem) + u"\r\n" + kPoem + u"\r\n" + kPoem);
  // The tripled text is 15 rows, taller than the 190-pixel box, so both bars now have a range to
  // move through.
  vcl::Application->ProcessMessages();
  for (int i = 0; i < 3; ++i) scrolled->VScroll()->LineDown();
  for (int i = 0; i < 30; ++i) scrolled->HScroll()->LineDown();
  vcl::Application->ProcessMessages();

  auto picture = session.Backend().CaptureWindow(form->Handle());
  vcl::TPngImage png;
  png.Assign(picture.get());
  png.SaveToFile(vcl::Utf8ToString(output));
  std::printf("%s\n", output.c_str());
  delete form;
  vcl::Application->ProcessMessages();
  return 0;
}
