/*
 * Finds one user folder in the user-dirs.dirs file. ReadUserDir reads at most kUserDirsMaxBytes of
 * the file in the XDG config folder and hands the text and the home folder to ParseUserDir.
 * ParseUserDir scans each line for the key, unquotes its value with Unquote and resolves "$HOME"
 * with ResolveValue.
 */
#include "platform/os/user_dirs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/os/standard_folders.h"
#include "platform/os/unique_fd.h"

namespace vcl {

namespace {

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// The quoted value with its backslash escapes undone; nothing when it is not quoted.
std::optional<std::string> Unquote(std::string_view value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
  value = value.substr(1, value.size() - 2);
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    // A backslash takes the next character literally, so "a\"b" yields a"b; a backslash that ends
    // the value is kept as it is.
    if (value[i] == '\\' && i + 1 < value.size())
      ++i;
    else if (value[i] == '"')
      return std::nullopt;
    out += value[i];
  }
  return out;
}

std::optional<std::string> ResolveValue(const std::string& value, const std::string& home) {
  if (value.find('\0') != std::string::npos) return std::nullopt;
  std::string path;
  if (value == "$HOME")
    path = home;
  else if (value.starts_with("$HOME/"))
    path = home + value.substr(5);
  else if (value.starts_with("/"))
    path = value;
  else
    return std::nullopt;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // Rejects an empty or relative home.
  if (path.empty() || path.front() != '/') return std::nullopt;
  return path;
}

}  // namespace

std::optional<std::string> ParseUserDir(std::string_view content, std::string_view key,
                                        const std::string& home) {
  std::optional<std::string> found;
  while (!content.empty()) {
    const size_t end = content.find('\n');
    std::string_view line = TrimSpaces(content.substr(0, end));
    content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || TrimSpaces(line.substr(0, equals)) != key) continue;
    if (const auto value = Unquote(TrimSpaces(line.substr(equals + 1)))) {
      // An unusable value is skipped without clearing an earlier good one, so the last usable line
      // of the key wins.
      if (auto path = ResolveValue(*value, home)) found = std::move(path);
    }
  }
  return found;
}

std::optional<std::string> ReadUserDir(std::string_view key) {
  const std::string file = XdgConfigHome() + "/user-dirs.dirs";
  // O_NONBLOCK keeps a FIFO at the file's place from blocking the open; the fstat check then
  // refuses anything but a regular file.
  const UniqueFd fd(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (!fd.Valid() || fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::vector<char> buffer(kUserDirsMaxBytes);
  size_t used = 0;
  while (used < buffer.size()) {
    const ssize_t got = read(fd.Get(), buffer.data() + used, buffer.size() - used);
    // Stops at end of file or on an error; short reads are continued until the buffer is full.
    if (got <= 0) break;
    used += static_cast<size_t>(got);
  }
  return ParseUserDir(std::string_view(buffer.data(), used), key, HomeFolder());
}

}  // namespace vcl
