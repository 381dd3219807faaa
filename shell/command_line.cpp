#include "shell/command_line.h"

#include <stdexcept>

namespace panoshow {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine result;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      result.action = CommandLine::Action::Help;
    } else if (arg == "--version") {
      result.action = CommandLine::Action::Version;
    } else if (arg == "--headless") {
      result.headless = true;
    } else if (arg == "--screenshot") {
      if (i + 1 >= args.size()) throw std::invalid_argument("--screenshot needs a file name");
      result.screenshot_file = args[++i];
    } else {
      throw std::invalid_argument("unknown option: " + arg);
    }
  }
  return result;
}

std::string UsageText() {
  return "Usage: panoshow [OPTION]...\n"
         "Presents the ZKT-Tools component pack.\n"
         "\n"
         "  --headless         draw on a virtual screen instead of the X display\n"
         "  --screenshot FILE  write the screen as PNG after the first frame, then exit\n"
         "  --help             show this text and exit\n"
         "  --version          show the version and exit\n";
}

std::string VersionText() {
  return std::string("ZKT-Tools 2020 Panoshow ") + ZKT_VERSION + "\n";
}

}  // namespace panoshow
