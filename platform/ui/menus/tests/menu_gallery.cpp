// Opens a pop-up menu with a submenu, check and radio marks, separators, a default item, an
// image and a shortcut on the headless screen and writes the screen while it is open:
//   menu_gallery [output.png]
#include <cstdio>

#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/popup_menu.h"

using namespace vcl;

namespace {

TMenuItem* Add(TMenu& menu, TMenuItem* parent, const char* caption) {
  auto* item = new TMenuItem(&menu);
  item->SetCaption(AsciiToString(caption));
  parent->Add(item);
  return item;
}

// A 16 x 16 picture: a green page with a folded corner.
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

}  // namespace

int main(int argc, char** argv) {
  const String output = AsciiToString(argc > 1 ? argv[1] : "menu_gallery.png");
  THeadlessSession session({420, 300});
  session.Backend().SetDesktopColor(RGB(58, 110, 165));

  TPopupMenu menu(nullptr);
  TCustomImageList images;
  images.SetSize(16, 16);
  TBitmap page;
  DrawPage(page);
  images.AddMasked(&page, clFuchsia);
  menu.SetImages(&images);

  TMenuItem* root = menu.Items();
  TMenuItem* open = Add(menu, root, "&Open");
  open->SetDefault(true);
  open->SetImageIndex(0);
  open->SetShortCut(scCtrl | 'O');
  Add(menu, root, "&Word wrap")->SetChecked(true);
  Add(menu, root, "-");
  for (const char* caption : {"&Small icons", "&Large icons"}) {
    TMenuItem* item = Add(menu, root, caption);
    item->SetRadioItem(true);
  }
  root->Items(4)->SetChecked(true);
  Add(menu, root, "-");
  TMenuItem* recent = Add(menu, root, "&Recent files");
  Add(menu, recent, "&1 notes.txt");
  Add(menu, recent, "&2 plan.txt")->SetShortCut(scCtrl | scShift | (VK_F1 + 1));
  Add(menu, root, "&Print")->SetEnabled(false);

  // Select "Recent files" and open it, then picture the screen and close.
  for (uint16_t key : {VK_UP, VK_UP, VK_RIGHT}) session.Input().Key(key);
  session.Backend().OnWait = [&](int) {
    const TMenuTracker* tracker = TMenuTracker::Active();
    if (!tracker || tracker->Levels().size() < 2) return;
    session.Backend().WriteScreenPng(output);
    session.Input().Key(VK_ESCAPE);
    session.Input().Key(VK_ESCAPE);
    session.Backend().OnWait = nullptr;
  };
  menu.Popup(40, 30);
  std::printf("%s\n", StringToUtf8(output).c_str());
  return 0;
}
