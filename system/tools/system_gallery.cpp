// Pictures of the system components for people to look at:
//   system_gallery [output-folder]
// writes system_one_instance.png (the box a later copy shows in oiDefaultMessage mode, over
// a form whose button shows a stop watch's last run) and system_version.png (the version
// information of this program, listed on a form, with the theme's icons for the program and
// for a text file at the top right) and system_popup_menu.png (the pack's pop-up menu open in
// three looks: classic, flat with a banner and pictures, and its own fills) and
// system_tray_icon.png (a tray icon docked in trays 22, 32 and 48 pixels high on a private X
// server, as the server shows it and four times enlarged).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/zkt_application.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "platform/backend/headless/headless_input.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/backend/x11/x11_backend.h"
#include "platform/backend/x11/x11_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/png_image.h"
#include "platform/os/clock.h"
#include "platform/ui/form.h"
#include "platform/ui/menus/menu_tracker.h"
#include "platform/ui/screen.h"
#include "platform/ui/std_controls/button.h"
#include "platform/ui/std_controls/message_box.h"
#include "platform/ui/timer.h"
#include "system/zkt_one_instance.h"
#include "system/zkt_popup_menu.h"
#include "system/zkt_stop_watch.h"
#include "system/zkt_tray_icon.h"
#include "system/zkt_version_info.h"
#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include "testing/stand_in_tray.h"

#include <X11/Xutil.h>

using namespace zkt;

namespace {

// A form that lists lines of text.
class TListingForm : public vcl::TForm {
 public:
  explicit TListingForm(vcl::TComponent* owner) : TForm(owner) {}
  std::vector<vcl::String> Lines;
  // Drawn at the top right, the large and the small icon side by side.
  std::vector<const vcl::TCustomImageList*> Icons;

 protected:
  void Paint() override {
    vcl::TCanvas& c = *Canvas();
    c.Brush()->SetColor(vcl::clWindow);
    c.FillRect(ClientRect());
    c.Font()->Assign(Font());
    c.Brush()->SetStyle(vcl::bsClear);
    int y = 8;
    for (const vcl::String& line : Lines) {
      c.TextOut(10, y, line);
      y += c.TextHeight(u"Xg") + 4;
    }
    int x = ClientWidth() - 10;
    for (const vcl::TCustomImageList* icons : Icons) {
      x -= icons->Width() + 8;
      if (icons->Count() > 0) icons->Draw(c, x, 10, 0);
    }
  }
};

void Pump(vcl::THeadlessSession& session) {
  for (int i = 0; i < 20; ++i) session.ApplicationObject().ProcessMessages();
}

void OneInstancePicture(vcl::THeadlessSession& session, vcl::VirtualClock& clock,
                        const std::string& file) {
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetCaption(u"Stop watch");
  form->SetBoundsRect(vcl::Rect(80, 60, 420, 240));
  auto* button = new vcl::TButton(form);
  button->SetParent(form);
  button->SetBounds(20, 20, 200, 30);
  TZKTStopWatch watch(nullptr);
  watch.SetControl(button);
  watch.SetSuffix(u" s");
  form->Show();
  watch.Start();
  clock.AdvanceMicroseconds(1'234'560'000);
  watch.Stop();
  Pump(session);

  vcl::Application->SetTitle(u"Panoshow");
  vcl::TTimer shot(nullptr);
  shot.SetInterval(10);
  shot.OnTimer = [&](vcl::TObject*) {
    shot.SetEnabled(false);
    Pump(session);
    session.Backend().WriteScreenPng(vcl::Utf8ToString(file));
    vcl::Screen->ActiveForm()->SetModalResult(vcl::mrOk);
  };
  session.Backend().OnWait = [&clock](int) { clock.Advance(10); };
  vcl::MessageBox(u"\"Panoshow\" " + vcl::String(kAlreadyStartedText), u"Panoshow",
                  vcl::MB_OK | vcl::MB_ICONINFORMATION);
  session.Backend().OnWait = nullptr;
  delete form;
}

void VersionPicture(vcl::THeadlessSession& session, const std::string& file) {
  TZKTVersionInfo info(nullptr);
  TZKTVersionInfo text_file(nullptr);
  text_file.SetRetrieveFilename(u"/usr/share/common-licenses/GPL-3");
  auto* form = new TListingForm(vcl::Application);
  form->Icons = {info.LargeIcons(), info.SmallIcons(), text_file.LargeIcons(),
                 text_file.SmallIcons()};
  form->SetCaption(u"Version information");
  form->SetBoundsRect(vcl::Rect(40, 40, 520, 330));
  form->Lines = {
      u"CompanyName: " + info.CompanyName(),
      u"ProductName: " + info.ProductName(),
      u"FileDescription: " + info.FileDescription(),
      u"FileVersion: " + info.FileVersion(),
      u"Language: " + info.Language(),
      u"FileOs: " + *EnumInfoOf(static_cast<TZKTFileOs*>(nullptr)).NameOf(info.FileOs()),
      u"FileTyp: " + *EnumInfoOf(static_cast<TZKTFileTyp*>(nullptr)).NameOf(info.FileTyp()),
      u"LastModified: " + info.LastModified()};
  form->Show();
  Pump(session);
  session.Backend().WriteScreenPng(vcl::Utf8ToString(file));
  delete form;
}

// Pictures side by side, each under its caption.
class TPicturesForm : public vcl::TForm {
 public:
  explicit TPicturesForm(vcl::TComponent* owner) : TForm(owner) {}
  std::vector<std::pair<vcl::String, std::unique_ptr<vcl::TBitmap>>> Pictures;

 protected:
  void Paint() override {
    vcl::TCanvas& c = *Canvas();
    c.Brush()->SetColor(0xF2F2F2);
    c.FillRect(ClientRect());
    c.Font()->Assign(Font());
    c.Brush()->SetStyle(vcl::bsClear);
    int x = 16;
    for (const auto& [caption, picture] : Pictures) {
      c.TextOut(x, 10, caption);
      c.Draw(x, 32, *picture);
      x += picture->Width() + 24;
    }
  }
};

// Small pictures of our own: a page, a floppy-like square, a printer-like box and a cross.
void AddMenuPictures(vcl::TCustomImageList& images) {
  images.SetSize(16, 16);
  const TColor colors[] = {0x3080E0, 0x2E8B57, 0x9A5A2A, 0x2020C0};
  for (const TColor color : colors) {
    vcl::TBitmap picture(16, 16);
    vcl::TCanvas& c = *picture.Canvas();
    c.Brush()->SetColor(vcl::clFuchsia);
    c.FillRect(vcl::Rect(0, 0, 16, 16));
    c.Brush()->SetColor(color);
    c.Pen()->SetColor(vcl::clBlack);
    c.RoundRect(2, 2, 14, 14, 4, 4);
    c.Brush()->SetColor(vcl::clWhite);
    c.FillRect(vcl::Rect(5, 5, 11, 8));
    images.AddMasked(&picture, vcl::clFuchsia);
  }
}

void FillMenu(TZKTPopupMenu& menu) {
  const struct {
    const char16_t* Caption;
    int Image;
    const char16_t* Keys;
  } items[] = {{u"&New page", 0, u"Ctrl+N"}, {u"&Save", 1, u"Ctrl+S"},
               {u"&Print…", 2, u""},         {u"-", -1, u""},
               {u"Show &grid", -1, u""},     {u"&Recent", -1, u""},
               {u"&Close", 3, u"Ctrl+W"}};
  for (const auto& entry : items) {
    auto* item = new vcl::TMenuItem(&menu);
    item->SetCaption(entry.Caption);
    item->SetImageIndex(entry.Image);
    item->SetShortCut(vcl::TextToShortCut(entry.Keys));
    menu.Items()->Add(item);
  }
  menu.Items()->Items(4)->SetChecked(true);
  auto* recent = menu.Items()->Items(5);
  auto* report = new vcl::TMenuItem(&menu);
  report->SetCaption(u"Report.txt");
  recent->Add(report);
  menu.Items()->Items(2)->SetEnabled(false);
}

// The menu's first window, open with its second item chosen by the keys.
std::unique_ptr<vcl::TBitmap> OpenMenuPicture(vcl::THeadlessSession& session, TZKTPopupMenu& menu) {
  std::unique_ptr<vcl::TBitmap> picture;
  int waits = 0;
  session.Backend().OnWait = [&](int) {
    const vcl::TMenuTracker* tracker = vcl::TMenuTracker::Active();
    if (tracker == nullptr) return;
    if (++waits == 1) {
      session.Input().Key(vcl::VK_DOWN);
      session.Input().Key(vcl::VK_DOWN);
    } else if (!picture) {
      picture = session.Backend().CaptureWindow(tracker->Levels().front()->Handle());
      session.Input().Key(vcl::VK_ESCAPE);
    }
  };
  menu.Popup(100, 100);
  session.Backend().OnWait = nullptr;
  return picture;
}

void PopupMenuPicture(vcl::THeadlessSession& session, const std::string& file) {
  vcl::TCustomImageList images(nullptr);
  AddMenuPictures(images);
  auto* form = new TPicturesForm(vcl::Application);
  form->SetBorderStyle(vcl::bsNone);
  form->SetBoundsRect(vcl::Rect(0, 0, 640, 260));

  TZKTPopupMenu classic(nullptr);
  FillMenu(classic);
  classic.SetThemeMode(ttmNone);
  form->Pictures.emplace_back(u"Classic", OpenMenuPicture(session, classic));

  TZKTPopupMenu banner(nullptr);
  FillMenu(banner);
  banner.SetImages(&images);
  banner.SetShowBanner(true);
  banner.SetBannerCaption(u"Sketchbook");
  form->Pictures.emplace_back(u"Flat, banner and pictures", OpenMenuPicture(session, banner));

  TZKTPopupMenu filled(nullptr);
  FillMenu(filled);
  filled.SetImages(&images);
  filled.SetShowBanner(true);
  filled.SetBannerCaption(u"Garden");
  filled.ItemFill()->SetStyle(sfBrush);
  filled.ItemFill()->Brush()->SetColor(0xE6F5FF);
  filled.SelectedFill()->SetStyle(sfGradient);
  filled.SelectedFill()->Gradient()->SetColor(0x2E8B57);
  filled.SelectedFill()->Gradient()->SetEndColor(0x90EE90);
  filled.BannerFill()->SetStyle(sfGradient);
  filled.BannerFill()->Gradient()->SetColor(0x006400);
  filled.BannerFill()->Gradient()->SetEndColor(0x2E8B57);
  form->Pictures.emplace_back(u"Fills of its own", OpenMenuPicture(session, filled));

  form->Show();
  Pump(session);
  session.Backend().WriteWindowPng(form->Handle(), vcl::Utf8ToString(file));
  delete form;
}

// Our own tray picture: an orange sun with a half-covered halo, clear around it.
void DrawSun(vcl::TBitmap& picture) {
  picture.SetSize(32, 32);
  picture.SetAlphaFormat(vcl::afDefined);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int dx = 2 * x + 1 - 32;
      const int dy = 2 * y + 1 - 32;
      const int square = dx * dx + dy * dy;
      picture.ScanLine(y)[x] = square < 20 * 20 ? 0xFFF08020u : square < 28 * 28 ? 0x80F0D040u : 0u;
    }
}

// A part of the X server's screen as the server shows it.
std::unique_ptr<vcl::TBitmap> XScreenPart(Display* display, const vcl::TRect& part) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), part.Left, part.Top, part.Width(),
                            part.Height(), AllPlanes, ZPixmap);
  if (!image) throw vcl::EInvalidOperation(u"The X server gave no picture");
  auto picture = std::make_unique<vcl::TBitmap>(part.Width(), part.Height());
  for (int y = 0; y < part.Height(); ++y)
    for (int x = 0; x < part.Width(); ++x)
      picture->ScanLine(y)[x] = static_cast<vcl::TPixel>(XGetPixel(image, x, y)) | vcl::kAlphaMask;
  XDestroyImage(image);
  return picture;
}

void TrayIconPicture(const std::string& file) {
  vcl::TVirtualXServer server(400, 200);
  if (!server.Connection()) throw vcl::EInvalidOperation(u"Xvfb did not start");
  // The display's tray, not one the desktop's bus may offer.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  vcl::TX11Session session(server.Name().c_str());
  TZKTApplicationScope pack;
  vcl::TBitmap sun;
  DrawSun(sun);
  const auto pump = [&](const std::function<bool()>& done) {
    return vcl::WaitUntil(
        [&] {
          XSync(server.Connection(), False);
          session.ApplicationObject().ProcessMessages();
          session.Backend().WaitForEvents(20);
          return done();
        },
        std::chrono::seconds(10));
  };
  constexpr vcl::TPoint kTrayAt{10, 10};
  constexpr int kZoom = 4;
  vcl::TPngImage png;
  vcl::TBitmap& sheet = png.Bitmap();
  sheet.SetSize(16 + 3 * 48 * (1 + kZoom) + 32, 16 + (22 + 32 + 48) * kZoom + 3 * 16);
  sheet.Fill(vcl::MakePixel(0xF2, 0xF2, 0xF2));
  int top = 16;
  for (const int size : {22, 32, 48}) {
    vcl::TStandInTray tray(server.Name(), kTrayAt, size);
    TZKTTrayIcon icon(nullptr);
    icon.SetIcon(&sun);
    icon.SetVisible(true);
    const vcl::TRect panel = vcl::Bounds(kTrayAt.X, kTrayAt.Y, 3 * size, size);
    const vcl::TPoint centre{size / 2, size / 2};
    std::unique_ptr<vcl::TBitmap> shot;
    // Docked and painted once the icon's middle shows the sun over the panel.
    if (!pump([&] {
          shot = XScreenPart(server.Connection(), panel);
          return tray.Serve() &&
                 (shot->ScanLine(centre.Y)[centre.X] & 0xFFFFFF) != vcl::TStandInTray::kPanelColour;
        }))
      throw vcl::EInvalidOperation(u"The tray did not show the icon");
    const int zoomedAt = 16 + 3 * size + 32;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < 3 * size; ++x) {
        const vcl::TPixel pixel = shot->ScanLine(y)[x];
        sheet.ScanLine(top + y)[16 + x] = pixel;
        for (int zy = 0; zy < kZoom; ++zy)
          for (int zx = 0; zx < kZoom; ++zx)
            sheet.ScanLine(top + y * kZoom + zy)[zoomedAt + x * kZoom + zx] = pixel;
      }
    top += size * kZoom + 16;
  }
  png.SaveToFile(vcl::Utf8ToString(file));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? std::string(argv[1]) + "/" : "";
  try {
    {
      vcl::VirtualClock clock;
      vcl::ScopedClock scoped(clock);
      vcl::THeadlessSession session({640, 400});
      TZKTApplicationScope pack;
      OneInstancePicture(session, clock, folder + "system_one_instance.png");
      VersionPicture(session, folder + "system_version.png");
      PopupMenuPicture(session, folder + "system_popup_menu.png");
    }
    // The tray is an X server's: a session of its own once the virtual screen's has gone.
    TrayIconPicture(folder + "system_tray_icon.png");
    std::printf("Pictures written to %s\n", folder.empty() ? "." : folder.c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "system_gallery: %s\n", error.what());
    return 1;
  }
}
