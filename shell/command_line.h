#pragma once
// Panoshow's command line.

#include <string>
#include <vector>

namespace panoshow {

struct CommandLine {
  enum class Action { Run, Help, Version, List };
  Action action = Action::Run;
  bool headless = false;
  std::string screenshot_file;
  // Where the control center starts instead of the welcome page: a bar item (its section and
  // index) or a top-row page (its tag); -1 for none.
  int show_section = -1;
  int show_index = -1;
  int page_tag = -1;
};

// Raises std::invalid_argument with a message for an unknown or incomplete option; an unknown
// --show or --page value is answered with the list of valid ones.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// One line per bar item ("SECTION/CAPTION", a tab, what it leads to) and per top-row page.
// is_real_demo tells a demo form class from one that still shows the placeholder.
std::string ListText(bool (*is_real_demo)(const std::string& form_class));
std::string UsageText();
std::string VersionText();

}  // namespace panoshow
