#pragma once
// The user's own folders (documents, pictures …) as the desktop names them in
// $XDG_CONFIG_HOME/user-dirs.dirs: lines of the form
//   XDG_DOCUMENTS_DIR="$HOME/Documents"
// where a value is either "$HOME/…" or an absolute path. Other lines are ignored.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vcl {

// The most of the file that is read; a larger file is read up to this size.
constexpr size_t kUserDirsMaxBytes = 64 * 1024;

// The folder of key (for example "XDG_DOCUMENTS_DIR") in the file's text, with $HOME replaced
// by home; nothing when the key is missing or its value is not a usable path. The last line of
// a key wins.
std::optional<std::string> ParseUserDir(std::string_view content, std::string_view key,
                                        const std::string& home);

// The folder of key from the user's user-dirs.dirs, read up to kUserDirsMaxBytes.
std::optional<std::string> ReadUserDir(std::string_view key);

}  // namespace vcl
