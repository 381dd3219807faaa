// Pictures of the system components for people to look at:
//   system_gallery [output-folder]
// writes system_one_instance.png (the box a later copy shows in oiDefaultMessage mode, over
// a form whose button shows a stop watch's last run) and system_version.png (the version
// information of this program, listed on a form, with the theme's icons for the program and
// for a text file at the top right).
#include <cstdio>
#include <exception>
#include <string>

#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/os/clock.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "platform/ui/std_controls/button.h"
#include "platform/ui/std_controls/message_box.h"
#include "platform/ui/timer.h"
#include "system/zkt_one_instance.h"
#include "system/zkt_stop_watch.h"
#include "system/zkt_version_info.h"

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

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? std::string(argv[1]) + "/" : "";
  try {
    vcl::VirtualClock clock;
    vcl::ScopedClock scoped(clock);
    vcl::THeadlessSession session({640, 400});
    TZKTApplicationScope pack;
    OneInstancePicture(session, clock, folder + "system_one_instance.png");
    VersionPicture(session, folder + "system_version.png");
    std::printf("Pictures written to %s\n", folder.empty() ? "." : folder.c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "system_gallery: %s\n", error.what());
    return 1;
  }
}
