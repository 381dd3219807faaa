#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/zkt_application.h"
#include "platform/os/clock.h"
#include "platform/ui/timer.h"
#include "shell/command_line.h"
#include "shell/control_center.h"
#include "shell/demo_runner.h"
#include "shell/panoshow_forms.h"
#include "shell/platform_session.h"
#include "shell/start_sequence.h"

namespace {

// A virtual screen shows nothing, so without a file named the picture goes here.
constexpr const char* kDefaultScreenshot = "panoshow.png";

// Pumps the loop until a new frame is on the virtual screen, then writes the screen.
int WriteScreenshot(vcl::THeadlessSession& session, const std::string& fileName) {
  constexpr int kMaxRounds = 1000;
  const int before = session.Backend().PresentCount();
  for (int round = 0; round < kMaxRounds && session.Backend().PresentCount() == before; ++round)
    session.ApplicationObject().ProcessMessages();
  if (session.Backend().PresentCount() == before) {
    std::fputs("panoshow: nothing was painted\n", stderr);
    return 1;
  }
  session.Backend().WriteScreenPng(vcl::Utf8ToString(fileName));
  std::printf("Screenshot written to %s\n", std::filesystem::absolute(fileName).c_str());
  return 0;
}

// Shows where the command line asks the control center to start.
void GoToStart(vcl::TCustomForm& main_window, const panoshow::CommandLine& command_line,
               const std::vector<uint8_t>& form_file) {
  panoshow::GoToStartPoint(main_window, command_line.show_section, command_line.show_index,
                           command_line.page_tag);
  auto* center = dynamic_cast<TfrmControlCenter*>(&main_window);
  if (center == nullptr || form_file.empty()) return;
  const std::filesystem::path path(command_line.show_file);
  // A form file that names a class its contents do not fit makes no form.
  try {
    center->ShowFormFile(form_file, vcl::Utf8ToString(path.filename().string()));
  } catch (const vcl::Exception& error) {
    throw std::invalid_argument(command_line.show_file + " makes no form: " + error.what());
  }
}

// The virtual screen has nobody to wait for: time moves on by whatever the loop would wait, so
// the start-up runs its course at once and draws exactly what a user would see. A demo run
// alone runs its autoquit time (none without one) before the picture is taken.
int TakeScreenshot(vcl::THeadlessSession& session, const panoshow::CommandLine& command_line,
                   const std::vector<uint8_t>& form_file, const std::string& fileName) {
  vcl::VirtualClock clock(vcl::GetTickCount(), vcl::Clock().NowMicroseconds());
  vcl::ScopedClock scoped_clock(clock);
  session.Backend().OnWait = [&clock](int timeoutMs) {
    if (timeoutMs > 0) clock.Advance(static_cast<uint32_t>(timeoutMs));
  };
  int result = 0;
  if (command_line.run_section >= 0) {
    result = panoshow::RunDemo(
        session.ApplicationObject(), command_line.run_section, command_line.run_index,
        std::max(command_line.autoquit_ms, 0), [&session, &fileName] {
          session.Backend().WriteScreenPng(vcl::Utf8ToString(fileName));
          std::printf("Screenshot written to %s\n", std::filesystem::absolute(fileName).c_str());
        });
  } else {
    GoToStart(panoshow::StartPanoshow(session.ApplicationObject()), command_line, form_file);
    result = WriteScreenshot(session, fileName);
  }
  session.Backend().OnWait = nullptr;
  return result;
}

int RunPanoshow(const panoshow::CommandLine& command_line, const std::vector<uint8_t>& form_file) {
  const bool wants_picture = command_line.headless || !command_line.screenshot_file.empty();
  panoshow::PlatformSession session(panoshow::ChooseDisplay(wants_picture, std::getenv("DISPLAY")));
  if (vcl::THeadlessSession* headless = session.Headless())
    return TakeScreenshot(
        *headless, command_line, form_file,
        command_line.screenshot_file.empty() ? kDefaultScreenshot : command_line.screenshot_file);
  vcl::TApplication& application = session.Application();
  if (command_line.run_section >= 0)
    return panoshow::RunDemo(application, command_line.run_section, command_line.run_index,
                             command_line.autoquit_ms);
  zkt::ZKTApplication->DetectInstances();
  GoToStart(panoshow::StartPanoshow(application), command_line, form_file);
  vcl::TTimer autoquit(nullptr);
  autoquit.SetInterval(command_line.autoquit_ms > 0 ? command_line.autoquit_ms : 0);
  autoquit.OnTimer = [&application](vcl::TObject*) { application.Terminate(); };
  if (command_line.autoquit_ms == 0) application.Terminate();
  application.Run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  panoshow::CommandLine command_line;
  try {
    command_line = panoshow::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr, "panoshow: %s\nTry 'panoshow --help'.\n", error.what());
    return 2;
  }
  switch (command_line.action) {
    case panoshow::CommandLine::Action::Help:
      std::fputs(panoshow::UsageText().c_str(), stdout);
      return 0;
    case panoshow::CommandLine::Action::Version:
      std::fputs(panoshow::VersionText().c_str(), stdout);
      return 0;
    case panoshow::CommandLine::Action::List:
      std::fputs((command_line.json ? panoshow::ListJson(panoshow::IsBuiltDemo)
                                    : panoshow::ListText(panoshow::IsBuiltDemo))
                     .c_str(),
                 stdout);
      return 0;
    case panoshow::CommandLine::Action::Run:
      break;
  }
  std::vector<uint8_t> form_file;
  try {
    if (!command_line.show_file.empty()) form_file = panoshow::ReadFormFile(command_line.show_file);
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr, "panoshow: %s\n", error.what());
    return 2;
  }
  try {
    return RunPanoshow(command_line, form_file);
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr, "panoshow: %s\n", error.what());
    return 2;
  } catch (const vcl::EDisplayLost& error) {
    // The forms closed on the way out and saved what they keep; the display is gone.
    std::fprintf(stderr, "panoshow: %s\n", vcl::StringToUtf8(error.Message()).c_str());
    return 1;
  } catch (const vcl::EX11Error& error) {
    std::fprintf(stderr, "panoshow: %s\nRun 'panoshow --headless' without a display.\n",
                 vcl::StringToUtf8(error.Message()).c_str());
    return 1;
  } catch (const vcl::Exception& error) {
    std::fprintf(stderr, "panoshow: %s\n", vcl::StringToUtf8(error.Message()).c_str());
    return 1;
  }
}
