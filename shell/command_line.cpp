/*
 * Parses the program's arguments into a CommandLine, checking each value against the catalog's bar
 * items and top-row pages, and builds the help, version and list texts from the same catalog.
 * Options are read left to right; conflicts between options are checked only after the whole line
 * is read. Error messages for unknown item or page values append the list of valid ones.
 */
#include "shell/command_line.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "catalog/demo_table.h"

namespace panoshow {

namespace {

// Lists every item path in catalog order, the same form --show and --run accept.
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
  // Page 100 is not among TopPages but PageTagOf accepts it, so it is added by hand here, as in
  // ListText and ListJson.
  text += "  100  Demos\n";
  return text;
}

// stoi throws on a value with no number, and the catch turns that into used 0 so the check below
// rejects it; "12x" stops at used 2 of 3 and is rejected too.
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

// stoi skips leading spaces and takes a sign; testing value[0] for a digit rejects " 5", "+5" and
// "-0" (which parses as 0). The used == 0 test comes first, so value[0] is read only for a value
// stoi could parse.
int MillisecondsOf(const std::string& value) {
  size_t used = 0;
  int ms = -1;
  try {
    ms = std::stoi(value, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != value.size() || ms < 0 ||
      !std::isdigit(static_cast<unsigned char>(value[0])))
    throw std::invalid_argument("--autoquit needs a number of milliseconds, not: " + value);
  return ms;
}

// Moves i onto the value, so the main loop's ++i steps past it; an option given last has no value
// and raises.
const std::string& ValueOf(const std::vector<std::string>& args, size_t& i) {
  if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
  return args[++i];
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine result;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The actions overwrite one another, so the last of --help, --version and --list wins.
    if (arg == "--help" || arg == "-h") {
      result.action = CommandLine::Action::Help;
    } else if (arg == "--version") {
      result.action = CommandLine::Action::Version;
    } else if (arg == "--list") {
      result.action = CommandLine::Action::List;
    } else if (arg == "--json") {
      result.json = true;
    } else if (arg == "--show") {
      const std::string& path = ValueOf(args, i);
      // An item path is tried before the file system, so an item shadows a file of the same name.
      if (FindItemByPath(path, result.show_section, result.show_index)) continue;
      std::error_code error;
      // The error_code overload does not throw; a file system error counts as no such file.
      if (!std::filesystem::exists(path, error))
        throw std::invalid_argument("no item or file of that name: " + path + "\n" +
                                    ValidItemPaths());
      result.show_file = path;
    } else if (arg == "--run") {
      const std::string& path = ValueOf(args, i);
      if (!FindItemByPath(path, result.run_section, result.run_index))
        throw std::invalid_argument("unknown item: " + path + "\n" + ValidItemPaths());
      const TBarItem& item = BarSections()[result.run_section].Items[result.run_index];
      // Only an item leading to a form has something to run alone; description and no-demo items
      // are refused here.
      if (LookUpTarget(result.run_section, item).What != TDemoTarget::Kind::Form)
        throw std::invalid_argument("no demo to run: " + path +
                                    " shows a page of the control center");
    } else if (arg == "--autoquit") {
      result.autoquit_ms = MillisecondsOf(ValueOf(args, i));
    } else if (arg == "--page") {
      result.page_tag = PageTagOf(ValueOf(args, i));
    } else if (arg == "--headless") {
      result.headless = true;
    } else if (arg == "--screenshot") {
      // Same check as ValueOf, with its own message.
      if (i + 1 >= args.size()) throw std::invalid_argument("--screenshot needs a file name");
      result.screenshot_file = args[++i];
    } else {
      throw std::invalid_argument("unknown option: " + arg);
    }
  }
  // Checked after the loop, so --json may stand before or after --list.
  if (result.json && result.action != CommandLine::Action::List)
    throw std::invalid_argument("--json goes with --list");
  // --run with --show (item or file) or --page is refused, whichever order they came in.
  if (result.run_section >= 0 &&
      (result.show_section >= 0 || !result.show_file.empty() || result.page_tag >= 0))
    throw std::invalid_argument("--run shows one demo alone; it goes without --show and --page");
  return result;
}

std::string UsageText() {
  return "Usage: panoshow [OPTION]...\n"
         "Presents the ZKT-Tools component pack.\n"
         "\n"
         "  --headless         draw on a virtual screen instead of the X display\n"
         "  --screenshot FILE  write the screen as PNG after the first frame, then exit\n"
         "  --list             list every bar item and page and what it shows, then exit\n"
         "  --json             with --list: print the list as JSON\n"
         "  --show SECTION/CAPTION  start with that bar item, as --list names it\n"
         "  --show FILE        start with the form stored in a text or binary form file\n"
         "  --run SECTION/CAPTION   show only that item's demo, in a window of its own\n"
         "  --autoquit MS      end after MS milliseconds; the exit status is 1 if the demo\n"
         "                     raised an error\n"
         "  --page TAG         start with a top-row page: 10, 20, 30, 40, 50, 60 or 100\n"
         "  --help             show this text and exit\n"
         "  --version          show the version and exit\n";
}

// is_real_demo is called once per form item to mark the placeholder ones.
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

std::string JsonQuoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        // The cast keeps bytes of multi-byte UTF-8, negative as plain char, from being taken for
        // control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          // Six characters and the terminator fit the 8-byte buffer.
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
          quoted += escape;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

namespace {

// The overloads let the JSON writer quote catalog strings and vcl::String values alike.
std::string JsonString(const std::string& text) {
  return JsonQuoted(text);
}
std::string JsonString(const vcl::String& text) {
  return JsonQuoted(vcl::StringToUtf8(text));
}

}  // namespace

std::string ListJson(bool (*is_real_demo)(const std::string& form_class)) {
  std::string json = "{\"items\": [";
  const auto sections = BarSections();
  // The first element is preceded by a line break, each later one by a comma and a line break, so
  // no trailing comma appears.
  const char* separator = "\n  ";
  for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
    for (int i = 0; i < static_cast<int>(sections[s].Items.size()); ++i) {
      const TBarItem& item = sections[s].Items[i];
      const TDemoTarget target = LookUpTarget(s, item);
      json += separator;
      separator = ",\n  ";
      json += "{\"path\": " + JsonString(ItemPath(s, i)) +
              ", \"section\": " + JsonString(ShownSectionCaption(sections[s])) +
              ", \"caption\": " + JsonString(item.Caption) + ", \"kind\": ";
      switch (target.What) {
        case TDemoTarget::Kind::Form: {
          const std::string form_class = vcl::StringToUtf8(target.FormClass);
          json += "\"form\", \"form\": " + JsonString(form_class) +
                  ", \"live\": " + (is_real_demo(form_class) ? "true" : "false");
          break;
        }
        case TDemoTarget::Kind::NoDemo:
          json += "\"no demo\", \"package\": " + JsonString(target.Package) + ", \"note\": " +
                  (target.Note == kNoNote ? std::string("null") : std::to_string(target.Note));
          break;
        case TDemoTarget::Kind::Document:
          json += "\"document\", \"document\": " + std::to_string(target.Document);
          break;
        case TDemoTarget::Kind::None:
          json += "\"nothing\"";
          break;
      }
      json += "}";
    }
  }
  json += "],\n\"pages\": [";
  separator = "\n  ";
  for (const TTopPage& page : TopPages()) {
    json += separator;
    separator = ",\n  ";
    json += "{\"tag\": " + std::to_string(page.Tag) + ", \"name\": " + JsonString(page.Name) +
            ", \"form\": " + JsonString(page.FormClass) + "}";
  }
  // The separator still holds its last value, so page 100 gets a comma only when pages came before
  // it.
  json += separator;
  json += "{\"tag\": 100, \"name\": \"Demos\", \"form\": null}]}\n";
  return json;
}

std::string VersionText() {
  return std::string("ZKT-Tools 2020 Panoshow ") + ZKT_VERSION + "\n";
}

}  // namespace panoshow
