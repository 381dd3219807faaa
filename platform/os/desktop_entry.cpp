/*
 * Reads desktop entry files into TDesktopEntry. ReadDesktopEntry loads at most
 * kDesktopEntryMaxBytes and hands the text to ParseDesktopEntry. That function walks the lines,
 * tracks whether it is inside a [Desktop Entry] group, and stores the known keys after unescaping.
 * SplitDesktopExec works on the stored, already unescaped Exec value and turns it into an argument
 * vector. A key given twice keeps its last value.
 */
#include "platform/os/desktop_entry.h"

#include <fstream>

namespace vcl {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // A trailing '\r' goes too, so files with CRLF line ends parse.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// The value with \s \n \t \r \\ resolved; any other backslash pair is kept as it stands, for
// the Exec quoting rules to read.
std::string Unescape(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    switch (value[++i]) {
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        // Kept as a pair, so "\\\"" still reaches SplitDesktopExec as backslash and quote.
        out += '\\';
        out += value[i];
    }
  }
  return out;
}

bool IsTrue(std::string_view value) {
  // Only lowercase "true" counts; "True" or "1" read as false.
  return value == "true";
}

bool IsFieldCode(char c) {
  return std::string_view("fFuUickdDnNvm").find(c) != std::string_view::npos;
}

}  // namespace

std::optional<TDesktopEntry> ParseDesktopEntry(std::string_view text) {
  // The cut may split the last line, which is then parsed as it stands.
  if (text.size() > kDesktopEntryMaxBytes) text = text.substr(0, kDesktopEntryMaxBytes);
  TDesktopEntry entry;
  bool found = false, inEntry = false;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // An overlong line is skipped even when it is a group header, which leaves the current group
    // unchanged.
    if (raw.size() > kDesktopEntryMaxLine) continue;
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // Each header switches the group. A second [Desktop Entry] group switches it back on, and
      // its keys overwrite the first one's.
      inEntry = line == "[Desktop Entry]";
      found = found || inEntry;
      continue;
    }
    if (!inEntry) continue;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, equals));
    const std::string value = Unescape(Trim(line.substr(equals + 1)));
    // Translated keys such as "Name[fr]" never equal a plain key and are dropped, as are unknown
    // keys.
    if (key == "Type")
      entry.Type = value;
    else if (key == "Name")
      entry.Name = value;
    else if (key == "Exec")
      entry.Exec = value;
    else if (key == "TryExec")
      entry.TryExec = value;
    else if (key == "Icon")
      entry.Icon = value;
    else if (key == "MimeType")
      entry.MimeType = value;
    else if (key == "Hidden")
      entry.Hidden = IsTrue(value);
    else if (key == "NoDisplay")
      entry.NoDisplay = IsTrue(value);
    else if (key == "Terminal")
      entry.Terminal = IsTrue(value);
  }
  if (!found) return std::nullopt;
  return entry;
}

std::optional<TDesktopEntry> ReadDesktopEntry(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text(kDesktopEntryMaxBytes, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Shrinks the buffer to the bytes actually read, so a short file carries no trailing zero bytes.
  text.resize(static_cast<size_t>(file.gcount()));
  return ParseDesktopEntry(text);
}

std::optional<std::vector<std::string>> SplitDesktopExec(std::string_view exec) {
  std::vector<std::string> argv;
  std::string argument;
  // inArgument means something started an argument, even "" (which yields an empty argument). The
  // two field-code flags decide whether an argument was made of field codes only.
  bool inArgument = false, quoted = false, onlyFieldCodes = true, hadFieldCode = false;
  const auto finish = [&] {
    // "%f" alone is dropped and "" is kept as an empty argument; "--file=%f" keeps "--file=".
    if (inArgument && !(hadFieldCode && onlyFieldCodes && argument.empty()))
      argv.push_back(argument);
    argument.clear();
    inArgument = quoted = hadFieldCode = false;
    onlyFieldCodes = true;
  };
  for (size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < exec.size() &&
                 std::string_view("\"`$\\").find(exec[i + 1]) != std::string_view::npos) {
        // Only these four characters are escaped in quotes; "\a" keeps its backslash.
        argument += exec[++i];
      } else {
        argument += c;
      }
      onlyFieldCodes = false;
      continue;
    }
    // Blanks outside quotes end the argument; a run of blanks adds nothing, because finish pushes
    // only when an argument began.
    if (c == ' ' || c == '\t' || c == '\n') {
      finish();
      continue;
    }
    inArgument = true;
    if (c == '"') {
      quoted = true;
      onlyFieldCodes = false;
    } else if (c == '%') {
      // A '%' at the very end is refused.
      if (i + 1 == exec.size()) return std::nullopt;
      const char code = exec[++i];
      if (code == '%') {
        argument += '%';
        onlyFieldCodes = false;
      } else if (IsFieldCode(code)) {
        hadFieldCode = true;
      } else {
        return std::nullopt;
      }
    } else {
      argument += c;
      onlyFieldCodes = false;
    }
  }
  if (quoted) return std::nullopt;
  finish();
  // An empty command is refused, such as an Exec of "%f" or one starting with "".
  if (argv.empty() || argv.front().empty()) return std::nullopt;
  return argv;
}

}  // namespace vcl
