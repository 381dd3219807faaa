// Opens a pop-up menu with a submenu, check and radio marks, separators, a default item, an
// image and a shortcut and writes the screen while it is open, from the headless screen or,
// with --xvfb, read back from a private X server:
//   menu_gallery [--xvfb] [output.png]
#include <cstdio>
#include <cstring>
#include <functional>

#include "platform/backend/headless/headless_session.h"
#include "platform/backend/x11/x11_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"
#include "platform/os/clock.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/utility_window.h"
#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace vcl;

namespace {

TMenuItem* Add(TMenu& menu, TMenuItem* parent, const char* caption) {
  auto* item = new TMenuItem(&menu);
  item->SetCaption(AsciiToString(caption));
  parent->Add(item);
  return item;
}

// A 16 x 16 picture: a green page with lines of text.
void DrawPage(TBitmap& picture) {
  picture.SetSize(16, 16);
  TCanvas& canvas = *picture.Canvas();
  canvas.Brush()->SetColor(clFuchsia);
  canvas.FillRect(Rect(0, 0, 16, 16));
  canvas.Brush()->SetColor(RGB(60, 160, 90));
  canvas.Pen()->SetColor(RGB(20, 90, 40));
  canvas.Rectangle(2, 1, 14, 15);
  canvas.Brush()->SetColor(clWhite);
  canvas.FillRect(Rect(4, 4, 11, 5));
  canvas.FillRect(Rect(4, 7, 11, 8));
  canvas.FillRect(Rect(4, 10, 9, 11));
}

void Fill(TPopupMenu& menu) {
  TMenuItem* root = menu.Items();
  TMenuItem* open = Add(menu, root, "&Open");
  open->SetDefault(true);
  open->SetImageIndex(0);
  open->SetShortCut(scCtrl | 'O');
  Add(menu, root, "&Word wrap")->SetChecked(true);
  Add(menu, root, "-");
  for (const char* caption : {"&Small icons", "&Large icons"})
    Add(menu, root, caption)->SetRadioItem(true);
  root->Items(4)->SetChecked(true);
  Add(menu, root, "-");
  TMenuItem* recent = Add(menu, root, "&Recent files");
  Add(menu, recent, "&1 notes.txt");
  Add(menu, recent, "&2 plan.txt")->SetShortCut(scCtrl | scShift | (VK_F1 + 1));
  Add(menu, root, "&Print")->SetEnabled(false);
}

void PostKey(TWindowSystem& system, uint16_t key) {
  system.PostInput({.Kind = TInputKind::KeyDown, .VirtualKey = key});
  system.PostInput({.Kind = TInputKind::KeyUp, .VirtualKey = key});
}

// Opens the menu on "Recent files" with its submenu; `picture` runs while both are open.
void ShowMenu(TWindowSystem& system, const std::function<void()>& picture) {
  TPopupMenu menu(nullptr);
  TCustomImageList images;
  images.SetSize(16, 16);
  TBitmap page;
  DrawPage(page);
  images.AddMasked(&page, clFuchsia);
  menu.SetImages(&images);
  Fill(menu);
  for (uint16_t key : {VK_UP, VK_UP, VK_RIGHT}) PostKey(system, key);
  // Looks every 100 ms whether the submenu is open.
  TUtilityWindow clock([&](TMessage& m) {
    const TMenuTracker* tracker = TMenuTracker::Active();
    if (m.Msg != WM_TIMER || !tracker || tracker->Levels().size() < 2) return;
    picture();
    PostKey(system, VK_ESCAPE);
    PostKey(system, VK_ESCAPE);
  });
  system.Timers().Set(clock.Handle(), 1, 100, GetTickCount());
  menu.Popup(40, 30);
}

// The X server's screen as the X server shows it.
void WriteXScreen(Display* display, const String& fileName) {
  const int width = 420, height = 300;
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) throw EInvalidOperation(u"The X server gave no picture");
  TPngImage png;
  png.Bitmap().SetSize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      png.Bitmap().ScanLine(y)[x] = RGBToPixel(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
    }
  XDestroyImage(image);
  png.SaveToFile(fileName);
}

}  // namespace

int main(int argc, char** argv) {
  const bool xvfb = argc > 1 && std::strcmp(argv[1], "--xvfb") == 0;
  const int named = xvfb ? 2 : 1;
  const String output = AsciiToString(argc > named ? argv[named] : "menu_gallery.png");
  if (xvfb) {
    TVirtualXServer server;
    if (!server.Connection()) {
      std::fprintf(stderr, "Xvfb did not start\n");
      return 1;
    }
    TX11Session session(server.Name().c_str());
    ShowMenu(session.Windows(), [&] {
      session.Windows().Painter().PaintAll();
      XSync(server.Connection(), False);
      WriteXScreen(server.Connection(), output);
    });
  } else {
    THeadlessSession session({420, 300});
    session.Backend().SetDesktopColor(RGB(58, 110, 165));
    ShowMenu(session.Windows(), [&] { session.Backend().WriteScreenPng(output); });
  }
  std::printf("%s\n", StringToUtf8(output).c_str());
  return 0;
}
