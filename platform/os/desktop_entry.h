#pragma once
// Desktop entries (*.desktop files) as the freedesktop Desktop Entry rules write them: the
// keys of the [Desktop Entry] group, and the Exec key split into an argument vector.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// The most of a file that is read, and the longest line taken; a longer line is skipped.
constexpr size_t kDesktopEntryMaxBytes = 64 * 1024;
constexpr size_t kDesktopEntryMaxLine = 4096;

struct TDesktopEntry {
  std::string Type;
  std::string Name;  // the untranslated name
  std::string Exec;  // with the general escapes (\s \n \t \r \\) resolved
  std::string TryExec;
  std::string Icon;      // a theme icon's name or a picture's absolute path
  std::string MimeType;  // the types the application opens, each closed by ';'
  bool Hidden = false;
  bool NoDisplay = false;
  bool Terminal = false;
};

// The keys of the [Desktop Entry] group in the text; other groups, comments, translated keys
// and lines without '=' are passed over. Nothing when the text has no such group.
std::optional<TDesktopEntry> ParseDesktopEntry(std::string_view text);
// The file read up to kDesktopEntryMaxBytes and parsed; nothing when it cannot be read.
std::optional<TDesktopEntry> ReadDesktopEntry(const std::string& path);

// The Exec value as an argument vector: blanks separate arguments; a double-quoted argument
// keeps its blanks, and in it a backslash makes the next of " ` $ \ literal. The field codes
// (%f %F %u %U %i %c %k and the obsolete %d %D %n %N %v %m) are dropped, an argument made only
// of them with them, and %% gives %. Nothing for an unterminated quote, an unknown field code
// or an empty command.
std::optional<std::vector<std::string>> SplitDesktopExec(std::string_view exec);

}  // namespace vcl
