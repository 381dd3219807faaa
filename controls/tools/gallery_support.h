#pragma once
// What the picture programs do alike: a borderless host form on the headless screen, its
// capture once its messages are handled (with drop-downs opened one at a time), each look rendered
// with the themes off and on, the looks laid on one white sheet under their captions, and the sheet
// written as a PNG, beside the program's main picture.

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/backend/headless/headless_session.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt::gallery {

// A caption in Tahoma, 11 pixels high, black over what lies below.
inline void Label(vcl::TCanvas& canvas, int x, int y, const char* text) {
  canvas.Font()->SetName(u"Tahoma");
  canvas.Font()->SetHeight(-11);
  canvas.Font()->SetColor(vcl::clBlack);
  canvas.SetBackgroundMode(vcl::bmTransparent);
  canvas.TextOut(x, y, vcl::AsciiToString(text));
}

// Two 12 x 12 pictures on the olive key colour: a disc, then a square.
inline std::unique_ptr<vcl::TCustomImageList> DiscAndSquare(vcl::TColor disc, vcl::TColor square) {
  auto list = std::make_unique<vcl::TCustomImageList>();
  list->SetSize(12, 12);
  for (int i = 0; i < 2; ++i) {
    vcl::TBitmap picture(12, 12);
    vcl::TCanvas& c = *picture.Canvas();
    c.Brush()->SetColor(vcl::clOlive);
    c.FillRect(vcl::Rect(0, 0, 12, 12));
    c.Pen()->SetColor(vcl::clBlack);
    c.Brush()->SetColor(i == 0 ? disc : square);
    if (i == 0)
      c.Ellipse(1, 1, 11, 11);
    else
      c.Rectangle(2, 2, 10, 10);
    picture.SetTransparentColor(vcl::clOlive);
    picture.SetTransparent(true);
    list->Add(&picture, nullptr);
  }
  return list;
}

// A borderless form of `color` at the screen's top left, shown.
inline vcl::TForm* ShowHostForm(int width, int height, vcl::TColor color) {
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(color);
  form->SetBoundsRect(vcl::Bounds(0, 0, width, height));
  form->Show();
  return form;
}

// What `form` shows once its messages are handled; the form is gone afterwards.
inline std::unique_ptr<vcl::TBitmap> CaptureAndFree(vcl::THeadlessSession& session,
                                                    vcl::TForm* form) {
  vcl::Application->ProcessMessages();
  auto picture = session.Backend().CaptureWindow(form->Handle());
  delete form;
  vcl::Application->ProcessMessages();
  return picture;
}

// The screen over `form` (at the screen's top left) with each of `combos` open in turn: each
// drop-down is a window of its own, one open at a time, so the screen with each open lends its
// window's part to the picture. The form is gone afterwards.
template <typename Combo>
std::unique_ptr<vcl::TBitmap> CaptureOpenAndFree(vcl::THeadlessSession& session, vcl::TForm* form,
                                                 std::initializer_list<Combo*> combos, int width,
                                                 int height) {
  vcl::Application->ProcessMessages();
  auto picture = std::make_unique<vcl::TBitmap>(width, height);
  bool first = true;
  for (Combo* combo : combos) {
    combo->SetDroppedDown(true);
    vcl::Application->ProcessMessages();
    const auto screen = session.Backend().CaptureScreen();
    if (first) picture->Canvas()->Draw(0, 0, *screen);
    first = false;
    const vcl::TRect drop = combo->DropDownWindow()->BoundsRect();
    picture->Canvas()->CopyRect(drop, *screen->Canvas(), drop);
    combo->SetDroppedDown(false);
  }
  delete form;
  vcl::Application->ProcessMessages();
  return picture;
}

struct TLooks {
  std::unique_ptr<vcl::TBitmap> classic;
  std::unique_ptr<vcl::TBitmap> themed;
};

// `render(themed)` with the themes off, then on; they are off again afterwards.
template <typename Render>
TLooks RenderBothLooks(Render&& render) {
  TLooks looks;
  looks.classic = render(false);
  vcl::ThemeServices().SetEnabled(true);
  looks.themed = render(true);
  vcl::ThemeServices().SetEnabled(false);
  return looks;
}

// The two looks, each `width` x `height`, on a white sheet with 8 pixels between them: the
// themed look below the classic one, or beside it.
inline std::unique_ptr<vcl::TBitmap> LooksSheet(const TLooks& looks, int width, int height,
                                                bool beside) {
  auto sheet = beside ? std::make_unique<vcl::TBitmap>(width * 2 + 8, height)
                      : std::make_unique<vcl::TBitmap>(width, height * 2 + 8);
  vcl::TCanvas& canvas = *sheet->Canvas();
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(vcl::Rect(0, 0, sheet->Width(), sheet->Height()));
  canvas.Draw(0, 0, *looks.classic);
  if (beside)
    canvas.Draw(width + 8, 0, *looks.themed);
  else
    canvas.Draw(0, height + 8, *looks.themed);
  return sheet;
}

// `picture` written as a PNG to `output`, whose name goes to the standard output.
inline void WritePng(vcl::TBitmap* picture, const std::string& output) {
  vcl::TPngImage png;
  png.Assign(picture);
  png.SaveToFile(vcl::Utf8ToString(output));
  std::printf("%s\n", output.c_str());
}

// `output` with `suffix` before its extension ("sheet.png" and "_drops": "sheet_drops.png"); a
// name without one gets ".png".
inline std::string SiblingName(const std::string& output, const char* suffix) {
  const size_t dot = output.rfind('.');
  return output.substr(0, dot) + suffix + (dot == std::string::npos ? ".png" : output.substr(dot));
}

}  // namespace zkt::gallery
