#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/command_line.h"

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
  std::fputs("Panoshow has no window yet: the windowing layer is still being built.\n", stderr);
  return 0;
}
