#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/zkt_application.h"
#include "platform/os/clock.h"
#include "shell/command_line.h"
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

// The virtual screen has nobody to wait for: time moves on by whatever the loop would wait, so
// the start-up runs its course at once and draws exactly what a user would see.
int TakeScreenshot(vcl::THeadlessSession& session, const panoshow::CommandLine& command_line,
                   const std::string& fileName) {
  vcl::VirtualClock clock(vcl::GetTickCount(), vcl::Clock().NowMicroseconds());
  vcl::ScopedClock scoped_clock(clock);
  session.Backend().OnWait = [&clock](int timeoutMs) {
    if (timeoutMs > 0) clock.Advance(static_cast<uint32_t>(timeoutMs));
  };
  vcl::TCustomForm& main_window = panoshow::StartPanoshow(session.ApplicationObject());
  panoshow::GoToStartPoint(main_window, command_line.show_section, command_line.show_index,
                           command_line.page_tag);
  const int result = WriteScreenshot(session, fileName);
  session.Backend().OnWait = nullptr;
  return result;
}

int RunPanoshow(const panoshow::CommandLine& command_line) {
  const bool wants_picture = command_line.headless || !command_line.screenshot_file.empty();
  panoshow::PlatformSession session(panoshow::ChooseDisplay(wants_picture, std::getenv("DISPLAY")));
  if (vcl::THeadlessSession* headless = session.Headless())
    return TakeScreenshot(
        *headless, command_line,
        command_line.screenshot_file.empty() ? kDefaultScreenshot : command_line.screenshot_file);
  zkt::ZKTApplication->DetectInstances();
  vcl::TCustomForm& main_window = panoshow::StartPanoshow(session.Application());
  panoshow::GoToStartPoint(main_window, command_line.show_section, command_line.show_index,
                           command_line.page_tag);
  session.Application().Run();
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
      std::fputs(panoshow::ListText(panoshow::IsBuiltDemo).c_str(), stdout);
      return 0;
    case panoshow::CommandLine::Action::Run:
      break;
  }
  try {
    return RunPanoshow(command_line);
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
