#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/platform_session.h"
#include "shell/welcome_form.h"

namespace {

// A virtual screen shows nothing, so without a file named the picture goes here.
constexpr const char* kDefaultScreenshot = "panoshow.png";

// Pumps the loop until the first frame is on the virtual screen, then writes the screen.
int WriteScreenshot(vcl::THeadlessSession& session, const std::string& fileName) {
  constexpr int kMaxRounds = 1000;
  for (int round = 0; round < kMaxRounds && session.Backend().PresentCount() == 0; ++round)
    session.ApplicationObject().ProcessMessages();
  if (session.Backend().PresentCount() == 0) {
    std::fputs("panoshow: nothing was painted\n", stderr);
    return 1;
  }
  session.Backend().WriteScreenPng(vcl::Utf8ToString(fileName));
  std::printf("Screenshot written to %s\n", std::filesystem::absolute(fileName).c_str());
  return 0;
}

int RunPanoshow(const panoshow::CommandLine& command_line) {
  const bool wants_picture = command_line.headless || !command_line.screenshot_file.empty();
  panoshow::PlatformSession session(panoshow::ChooseDisplay(wants_picture, std::getenv("DISPLAY")));
  vcl::TApplication& application = session.Application();
  application.SetTitle(u"ZKT-Tools 2020 Panoshow");
  panoshow::TWelcomeForm* welcome = nullptr;
  application.CreateForm(welcome);
  if (vcl::THeadlessSession* headless = session.Headless()) {
    welcome->Show();
    return WriteScreenshot(*headless, command_line.screenshot_file.empty()
                                          ? kDefaultScreenshot
                                          : command_line.screenshot_file);
  }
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
    case panoshow::CommandLine::Action::Run:
      break;
  }
  try {
    return RunPanoshow(command_line);
  } catch (const vcl::EX11Error& error) {
    std::fprintf(stderr, "panoshow: %s\nRun 'panoshow --headless' without a display.\n",
                 vcl::StringToUtf8(error.Message()).c_str());
    return 1;
  } catch (const vcl::Exception& error) {
    std::fprintf(stderr, "panoshow: %s\n", vcl::StringToUtf8(error.Message()).c_str());
    return 1;
  }
}
