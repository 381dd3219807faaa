// Paints forms with every border style, active and inactive, one with a menu bar band and a
// maximised one, into pictures for people to look at:
//   frame_gallery [output-directory]   (writes frames.png and frames_maximised.png)
#include <cstdio>
#include <string>

#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/form.h"
#include "platform/ui/frame/menu_bar_area.h"
#include "platform/ui/screen.h"

using namespace vcl;

namespace {

// A band with three words, standing in for a main menu.
class TSampleMenuBar final : public TMenuBarArea {
 public:
  // The band is 19 pixels high whatever the width, and never 0, so it always shows.
  int Height(int) const override { return 19; }
  void OpenFromKeyboard() override {}
  // The active flag is ignored, so the band looks the same on active and inactive forms.
  void Paint(TCanvas& canvas, const TRect& band, bool) const override {
    canvas.Brush()->SetColor(clMenuBar);
    canvas.FillRect(band);
    canvas.Font()->SetStyle({});
    canvas.Font()->SetColor(clMenuText);
    canvas.SetBackgroundMode(bmTransparent);
    // The words start 6 pixels into the band and 3 below its top, with 14 pixels after each word.
    int x = band.Left + 6;
    for (const char16_t* word : {u"File", u"Edit", u"Help"}) {
      canvas.TextOut(x, band.Top + 3, word);
      x += canvas.TextWidth(word) + 14;
    }
  }
  void MouseDown(TPoint) override {}
  void MouseMove(TPoint) override {}
};

TForm* ShowForm(const TRect& bounds, TFormBorderStyle style, const String& caption,
                TBorderIcons icons = {biSystemMenu, biMinimize, biMaximize}) {
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetBorderStyle(style);
  form->SetBorderIcons(icons);
  form->SetBoundsRect(bounds);
  form->SetCaption(caption);
  form->Show();
  return form;
}

// Each style twice side by side, inactive on the left and active on the right; the sizeable
// one with the menu bar band.
void WriteStyles(const std::string& directory) {
  // Locals are destroyed in reverse order, so the session and its windows go before the band they
  // point to.
  TSampleMenuBar bar;  // outlives the windows that show it
  THeadlessSession session;
  struct Sample {
    TFormBorderStyle Style;
    const char16_t* Name;
    TBorderIcons Icons;
  };
  const Sample samples[] = {
      {bsSingle, u"Single", {biSystemMenu, biMinimize, biMaximize}},
      {bsSizeable,
       u"Sizeable with a caption too long to fit",
       {biSystemMenu, biMinimize, biMaximize}},
      {bsDialog, u"Dialog", {biSystemMenu, biHelp}},
      {bsToolWindow, u"Tool window", {biSystemMenu}},
      {bsSizeToolWin, u"Sizeable tool window", {biSystemMenu}},
      {bsSizeable, u"Minimise box only", {biSystemMenu, biMinimize}},
      {bsSingle, u"No system menu", {}},
      {bsNone, u"None", {}},
  };
  // Two samples side by side per row, each pair 2 * 220 + 3 * 16 = 488 wide, give a 976-pixel
  // image. The eight samples in four rows give 4 * (130 + 16) + 16 = 600 pixels of height.
  constexpr int kWidth = 220, kHeight = 130, kGap = 16;
  TBitmap gallery(2 * (2 * kWidth + 3 * kGap), 4 * (kHeight + kGap) + kGap);
  gallery.Canvas()->Brush()->SetColor(session.Backend().DesktopColor());
  gallery.Canvas()->FillRect(Rect(0, 0, gallery.Width(), gallery.Height()));
  int index = 0;
  for (const Sample& s : samples) {
    TForm* inactive = ShowForm(Bounds(20, 20, kWidth, kHeight), s.Style, s.Name, s.Icons);
    TForm* active = ShowForm(Bounds(300, 20, kWidth, kHeight), s.Style, s.Name, s.Icons);
    // Index 1 is the sizeable sample with the long caption, the only one given the band.
    if (index == 1) {
      SetWindowMenuBar(inactive->Handle(), &bar);
      SetWindowMenuBar(active->Handle(), &bar);
    }
    // Lets the new windows handle their pending messages so the captures show them painted.
    Application->ProcessMessages();
    // Index 5, for example, lands at x = 16 + 488 = 504 and y = 16 + 2 * 146 = 308.
    const int x = kGap + (index % 2) * (2 * kWidth + 3 * kGap),
              y = kGap + (index / 2) * (kHeight + kGap);
    gallery.Canvas()->Draw(x, y, *session.Backend().CaptureWindow(inactive->Handle()));
    gallery.Canvas()->Draw(x + kWidth + kGap, y,
                           *session.Backend().CaptureWindow(active->Handle()));
    // Both forms are hidden before the next pair is shown at the same places.
    inactive->Hide();
    active->Hide();
    ++index;
  }
  TPngImage png;
  png.Bitmap().Assign(&gallery);
  png.SaveToFile(Utf8ToString(directory + "/frames.png"));
}

void WriteMaximised(const std::string& directory) {
  TSampleMenuBar bar;
  // A 640 x 400 display, so the whole-screen picture stays small.
  THeadlessSession session({640, 400});
  TForm* form = ShowForm(Bounds(40, 40, 300, 200), bsSizeable, u"Maximised");
  SetWindowMenuBar(form->Handle(), &bar);
  form->SetWindowState(wsMaximized);
  Application->ProcessMessages();
  // The whole screen is written, not one window, so the maximised form shows against the display
  // it fills.
  session.Backend().WriteScreenPng(Utf8ToString(directory + "/frames_maximised.png"));
}

}  // namespace

int main(int argc, char** argv) {
  // Without an argument, the pictures go to the current directory.
  const std::string directory = argc > 1 ? argv[1] : ".";
  WriteStyles(directory);
  WriteMaximised(directory);
  std::printf("wrote %s/frames.png and %s/frames_maximised.png\n", directory.c_str(),
              directory.c_str());
  return 0;
}
