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
  // A form file to show in the control center (--show with a path rather than an item).
  std::string show_file;
  // The bar item whose demo runs alone in a window of its own; -1 for none.
  int run_section = -1;
  int run_index = -1;
  // Milliseconds after which the program ends; -1 runs until the user closes it.
  int autoquit_ms = -1;
  // --list prints JSON instead of lines.
  bool json = false;
};

// Raises std::invalid_argument with a message for an unknown or incomplete option; an unknown
// --show, --run or --page value is answered with the list of valid ones. A --show value that
// names no item but an existing file is taken as a form file (read later, by ReadFormFile).
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// One line per bar item ("SECTION/CAPTION", a tab, what it leads to) and per top-row page.
// is_real_demo tells a demo form class from one that still shows the placeholder.
std::string ListText(bool (*is_real_demo)(const std::string& form_class));
// The same table as a JSON array of objects, one per bar item and page.
std::string ListJson(bool (*is_real_demo)(const std::string& form_class));
// text in double quotes, escaped for JSON; UTF-8 passes unchanged.
std::string JsonQuoted(const std::string& text);
std::string UsageText();
std::string VersionText();

}  // namespace panoshow
