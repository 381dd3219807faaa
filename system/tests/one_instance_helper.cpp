// A small program for the single-instance tests: one copy per role, on the virtual screen or,
// with DISPLAY set, on that X display. Every copy puts a TZKTOneInstance on its main form.
//   env ZKT_OI_RUNTIME=… ZKT_OI_RESULTS=… ZKT_OI_ROLE=… one_instance_helper [parameters…]
// (the settings come from the environment, so the command line holds only the parameters).
// ROLE first:       the first copy; writes RESULTS/ready once listening, RESULTS/received
//                   (the lines of each parameter block, joined by '|') and RESULTS/activated
//                   when its minimized main form comes back; ends when RESULTS/stop appears.
// ROLE activate:    a later copy that sends its parameters (oiActivateOnly).
// ROLE custom:      oiCustom with OnCustom, which writes RESULTS/custom.
// ROLE halt:        Stop = oisHalt.
// ROLE late:        Enabled false while loading, set true afterwards.
// ROLE empty:       an OnSendData handler that writes nothing.
// Every later copy writes RESULTS/shown.ROLE if its main form ever shows.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/backend/x11/x11_session.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"
#include "system/zkt_one_instance.h"

namespace {

void Note(const std::string& file, const std::string& text) {
  std::ofstream(file + ".tmp") << text;
  std::filesystem::rename(file + ".tmp", file);
}

int Run(const std::string& runtime, const std::string& results, const std::string& role) {
  vcl::TApplication& application = *vcl::Application;
  zkt::TZKTApplicationScope pack;
  vcl::TSingleInstanceOptions options;
  options.ProgramName = "zkt-one-instance-test";
  options.RuntimeFolder = runtime;
  zkt::ZKTApplication->DetectInstances(options);
  application.SetTitle(u"One Instance Test");

  vcl::TForm* main_form = nullptr;
  application.CreateForm(main_form);
  main_form->SetBoundsRect(vcl::Rect(100, 100, 400, 300));
  main_form->OnShow = [&](vcl::TObject*) {
    if (role != "first") Note(results + "/shown." + role, "shown");
  };
  auto* one = new zkt::TZKTOneInstance(main_form);
  std::string received;
  one->OnSendData = [&](vcl::TObject*, vcl::TStream& stream) {
    if (role != "empty") one->WriteAppParams(stream);
  };
  one->OnRecevieData = [&](vcl::TObject*, vcl::TStream& stream) {
    vcl::TStringList lines;
    one->ReadAppParams(stream, lines);
    std::string joined;
    for (int i = 0; i < lines.Count(); ++i)
      joined += (i ? "|" : "") + vcl::StringToUtf8(lines.Strings(i));
    received += joined + "\n";
    Note(results + "/received", received);
  };
  if (role == "custom") {
    one->SetMode(zkt::oiCustom);
    one->OnCustom = [&](vcl::TObject*) { Note(results + "/custom", "custom"); };
  }
  if (role == "halt") one->SetStop(zkt::oisHalt);
  if (role == "late") one->SetEnabled(false);
  one->Loaded();
  if (role == "late") one->SetEnabled(true);

  vcl::TTimer watch(nullptr);
  if (role == "first") {
    main_form->Show();
    main_form->SetWindowState(vcl::wsMinimized);
    Note(results + "/ready", std::to_string(getpid()));
    watch.SetInterval(20);
    watch.OnTimer = [&](vcl::TObject*) {
      if (main_form->WindowState() == vcl::wsNormal &&
          !std::filesystem::exists(results + "/activated"))
        Note(results + "/activated", "activated");
      if (std::filesystem::exists(results + "/stop")) application.Terminate();
    };
    watch.SetEnabled(true);
  }
  application.Run();
  return 0;
}

}  // namespace

int main() {
  const char* runtime = std::getenv("ZKT_OI_RUNTIME");
  const char* results = std::getenv("ZKT_OI_RESULTS");
  const char* role = std::getenv("ZKT_OI_ROLE");
  if (!runtime || !results || !role) return 2;
  try {
    const char* display = std::getenv("DISPLAY");
    std::unique_ptr<vcl::TX11Session> x11;
    std::unique_ptr<vcl::THeadlessSession> headless;
    if (display != nullptr && *display != '\0')
      x11 = std::make_unique<vcl::TX11Session>(display);
    else
      headless = std::make_unique<vcl::THeadlessSession>();
    return Run(runtime, results, role);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "one_instance_helper: %s\n", error.what());
    return 1;
  }
}
