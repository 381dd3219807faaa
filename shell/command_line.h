#pragma once
// Panoshow's command line.

#include <string>
#include <vector>

namespace panoshow {

struct CommandLine {
  enum class Action { Run, Help, Version };
  Action action = Action::Run;
  bool headless = false;
  std::string screenshot_file;
};

// Raises std::invalid_argument with a one-line message for an unknown or incomplete option.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
std::string VersionText();

}  // namespace panoshow
