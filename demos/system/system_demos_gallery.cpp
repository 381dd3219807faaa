// Shows the system demos in use, for people to look at: the stop watch's laps, the timers
// after a while, values written to the XML store, the bevelled hint plain, with title and icon
// and as a balloon, the shaped hint, three message balloons, the tray icon page with its icon
// shown, a hot key taken and pressed, files dropped and the system information of the machine
// it runs on, each scene cut from the virtual screen.
//   system_demos_gallery [output.png]

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "controls/zkt_radio_group.h"
#include "core/zkt_application.h"
#include "demos/demo_world.h"
#include "demos/system/desktop_demos.h"
#include "demos/system/hint_demos.h"
#include "demos/system/sys_app_demos.h"
#include "demos/system/system_demos.h"
#include "demos/system/timer_ini_demos.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"
#include "platform/os/clock.h"
#include "platform/ui/control.h"
#include "platform/ui/messages.h"
#include "system/zkt_fm_drop.h"

namespace {

// Where a demo stands on the screen, and the part of the screen a scene keeps: the demo with
// room above and to the left for hints that leave it.
constexpr vcl::TPoint kDemoAt{100, 140};
const vcl::TRect kScene = vcl::Rect(40, 60, 880, 720);
constexpr int kColumns = 2;

class TGallery {
 public:
  template <typename T>
  T* Show() {
    form_.reset();
    Pump();
    T* form = vcl::CreateForm<T>(nullptr);
    form_.reset(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(kDemoAt.X, kDemoAt.Y, form->Width(), form->Height());
    form->Show();
    Pump();
    return form;
  }
  void Pump() { session_.ApplicationObject().ProcessMessages(); }
  void Wait(int ms) {
    for (int done = 0; done < ms; done += 50) {
      clock_.Advance(50);
      Pump();
    }
  }
  void Click(const vcl::TComponent& root, const char16_t* name, int item = -1) {
    auto* control = dynamic_cast<vcl::TControl*>(root.FindComponent(name));
    if (auto* group = dynamic_cast<zkt::TZKTRadioGroup*>(control); group && item >= 0)
      control = group->Buttons().at(item);
    const vcl::TPoint at = control->ClientToScreen({8, control->Height() / 2});
    session_.Input().Click(at.X, at.Y);
    Pump();
  }
  void Hover(const vcl::TComponent& root, const char16_t* name) {
    session_.Input().MouseMove(5, 5);
    Wait(1000);
    auto* control = dynamic_cast<vcl::TControl*>(root.FindComponent(name));
    const vcl::TPoint at = control->ClientToScreen({control->Width() / 2, control->Height() / 2});
    session_.Input().MouseMove(at.X, at.Y);
    Wait(600);
  }
  // A key pressed while `held` are down.
  void Press(std::initializer_list<uint16_t> held, uint16_t key) {
    for (const uint16_t down : held) session_.Input().KeyDown(down);
    session_.Input().Key(key);
    for (const uint16_t down : held) session_.Input().KeyUp(down);
    Pump();
  }
  void Keep() { scenes_.push_back(session_.Backend().CaptureScreen()); }

  void Write(const std::string& output) {
    form_.reset();
    const int rows = (static_cast<int>(scenes_.size()) + kColumns - 1) / kColumns;
    vcl::TPngImage png;
    vcl::TBitmap& sheet = png.Bitmap();
    sheet.SetSize(kColumns * kScene.Width(), rows * kScene.Height());
    for (int i = 0; i < static_cast<int>(scenes_.size()); ++i) {
      const vcl::TRect place =
          vcl::Bounds((i % kColumns) * kScene.Width(), (i / kColumns) * kScene.Height(),
                      kScene.Width(), kScene.Height());
      sheet.Canvas()->CopyRect(place, *scenes_[i]->Canvas(), kScene);
    }
    png.SaveToFile(vcl::Utf8ToString(output));
  }

 private:
  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_clock_{clock_};
  vcl::THeadlessSession session_{{1600, 1200}};
  zkt::TZKTApplicationScope pack_services_;
  panoshow::TDemoWorld world_{session_.ApplicationObject()};
  std::unique_ptr<vcl::TCustomForm> form_;
  std::vector<std::unique_ptr<vcl::TBitmap>> scenes_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "system_demos_gallery.png";
  TGallery gallery;

  auto* watch = gallery.Show<TfrmTZKTStopWatch>();
  gallery.Click(*watch, u"btnStart");
  gallery.Wait(5200);
  gallery.Click(*watch, u"btnStop");
  gallery.Keep();

  auto* timers = gallery.Show<TfrmTZKTTimerPool>();
  gallery.Click(*timers, u"running2");
  gallery.Wait(1300);
  gallery.Keep();

  auto* ini = gallery.Show<TfrmTZKTIniCtrl>();
  gallery.Click(*ini, u"target", 2);
  gallery.Click(*ini, u"scrambled");
  gallery.Click(*ini, u"btnWrite");
  gallery.Keep();

  auto* hint = gallery.Show<TfrmTZKTHint>();
  gallery.Click(*hint, u"bevel", 2);
  gallery.Hover(*hint, u"target2");
  gallery.Keep();
  gallery.Click(*hint, u"decor");
  gallery.Hover(*hint, u"target1");
  gallery.Keep();
  gallery.Click(*hint, u"balloon");
  gallery.Click(*hint, u"colour", 2);
  gallery.Hover(*hint, u"target3");
  gallery.Keep();

  auto* shape = gallery.Show<TfrmTZKTShapeHint>();
  gallery.Click(*shape, u"style", 5);
  gallery.Click(*shape, u"position", 3);
  gallery.Click(*shape, u"showtitle");
  gallery.Click(*shape, u"gradient");
  gallery.Hover(*shape, u"target2");
  gallery.Keep();

  auto* messages = gallery.Show<TfrmTZKTMessageHint>();
  gallery.Click(*messages, u"several");
  gallery.Click(*messages, u"btnCheck");
  gallery.Keep();

  // The virtual screen has no tray and the gallery no bus: the page says the icon waits.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  auto* tray = gallery.Show<TfrmTZKTTrayIcon>();
  gallery.Click(*tray, u"chkVisible");
  gallery.Click(*tray, u"chkAnimate");
  gallery.Keep();

  auto* hotKey = gallery.Show<TfrmTZKTGlobalHotKey>();
  gallery.Click(*hotKey, u"btnTake");
  for (int press = 0; press < 3; ++press) gallery.Press({vcl::VK_CONTROL, vcl::VK_MENU}, 'K');
  gallery.Keep();

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zkt-gallery-drop-" + std::to_string(getpid()));
  std::vector<std::string> dropped;
  for (const char* name : {"holiday map.png", "packing list.txt", "tickets.pdf"}) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name) << "x";
    dropped.push_back((folder / name).string());
  }
  auto* drop = gallery.Show<TfrmTZKTFMDrop>();
  auto* area = dynamic_cast<vcl::TControl*>(drop->FindComponent(u"dropArea"));
  drop->drop->DeliverDrop(dropped, area->ClientToScreen({60, 80}));
  gallery.Pump();
  gallery.Keep();
  std::filesystem::remove_all(folder);

  gallery.Show<TfrmTZKTSysInfo>();
  gallery.Keep();

  gallery.Write(output);
  std::printf("%s\n", output.c_str());
  return 0;
}
