#include "shell/command_line.h"

#include <stdexcept>

#include "shell/demo_table.h"

namespace panoshow {

namespace {

std::string ValidItemPaths() {
  std::string text = "Valid values of --show:\n";
  const auto sections = BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s)
    for (int i = 0; i < static_cast<int>(sections[s].Items.size()); ++i)
      text += "  " + ItemPath(s, i) + "\n";
  return text;
}

std::string ValidPageTags() {
  std::string text = "Valid values of --page:\n";
  for (const TTopPage& page : TopPages())
    text += "  " + std::to_string(page.Tag) + "  " + vcl::StringToUtf8(page.Name) + "\n";
  text += "  100  Demos\n";
  return text;
}

int PageTagOf(const std::string& value) {
  size_t used = 0;
  int tag = -1;
  try {
    tag = std::stoi(value, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != value.size() || (tag != 100 && FindTopPage(tag) == nullptr))
    throw std::invalid_argument("unknown page: " + value + "\n" + ValidPageTags());
  return tag;
}

const std::string& ValueOf(const std::vector<std::string>& args, size_t& i) {
  if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
  return args[++i];
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine result;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      result.action = CommandLine::Action::Help;
    } else if (arg == "--version") {
      result.action = CommandLine::Action::Version;
    } else if (arg == "--list") {
      result.action = CommandLine::Action::List;
    } else if (arg == "--show") {
      const std::string& path = ValueOf(args, i);
      if (!FindItemByPath(path, result.show_section, result.show_index))
        throw std::invalid_argument("unknown item: " + path + "\n" + ValidItemPaths());
    } else if (arg == "--page") {
      result.page_tag = PageTagOf(ValueOf(args, i));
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
         "  --list             list every bar item and page and what it shows, then exit\n"
         "  --show SECTION/CAPTION  start with that bar item, as --list names it\n"
         "  --page TAG         start with a top-row page: 10, 20, 30, 40, 50, 60 or 100\n"
         "  --help             show this text and exit\n"
         "  --version          show the version and exit\n";
}

std::string ListText(bool (*is_real_demo)(const std::string& form_class)) {
  std::string text;
  const auto sections = BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
    for (int i = 0; i < static_cast<int>(sections[s].Items.size()); ++i) {
      const TDemoTarget target = LookUpTarget(s, sections[s].Items[i]);
      text += ItemPath(s, i) + "\t";
      switch (target.What) {
        case TDemoTarget::Kind::Form: {
          const std::string form_class = vcl::StringToUtf8(target.FormClass);
          text += "form " + form_class + (is_real_demo(form_class) ? "" : " (placeholder)");
          break;
        }
        case TDemoTarget::Kind::NoDemo:
          text += "no demo, package " + vcl::StringToUtf8(target.Package) + ", note " +
                  (target.Note == kNoNote ? std::string("none") : std::to_string(target.Note));
          break;
        case TDemoTarget::Kind::Document:
          text += "document " + std::to_string(target.Document);
          break;
        case TDemoTarget::Kind::None:
          text += "nothing";
          break;
      }
      text += "\n";
    }
  }
  for (const TTopPage& page : TopPages())
    text += "page " + std::to_string(page.Tag) + "\t" + vcl::StringToUtf8(page.Name) + ", form " +
            vcl::StringToUtf8(page.FormClass) + "\n";
  text += "page 100\tDemos, the first item of the open section\n";
  return text;
}

std::string VersionText() {
  return std::string("ZKT-Tools 2020 Panoshow ") + ZKT_VERSION + "\n";
}

}  // namespace panoshow
