#pragma once
// The freedesktop icon themes' index.theme files and the lookups that follow them: a theme's
// name, the themes it inherits and its folders of pictures with their sizes and contexts, and
// an icon's PNG found by name in a theme, its parents and hicolor. Only PNG pictures count.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// The most of an index that is read, and the longest line taken; a longer line is skipped.
constexpr size_t kIconThemeIndexMaxBytes = 64 * 1024;
constexpr size_t kIconThemeIndexMaxLine = 4096;

struct TIconThemeDirectory {
  std::string Name;  // relative to the theme's folder, never leaving it
  int Size = 0;
  int Scale = 1;
  std::string Context;
  std::string Type = "Threshold";
  int MinSize = 0;
  int MaxSize = 0;
  int Threshold = 2;
};

struct TIconThemeIndex {
  std::string Name;
  std::string Comment;
  bool Hidden = false;
  std::vector<std::string> Inherits;
  // The folders the [Icon Theme] group lists that have a group of their own with a size, in
  // the listed order; names that would leave the theme's folder are passed over.
  std::vector<TIconThemeDirectory> Directories;
};

// The index in the text; nothing without an [Icon Theme] group.
std::optional<TIconThemeIndex> ParseIconThemeIndex(std::string_view text);
// The file read up to kIconThemeIndexMaxBytes and parsed.
std::optional<TIconThemeIndex> ReadIconThemeIndex(const std::string& path);

// Whether a folder of the index serves pictures of `size` pixels.
bool DirectoryMatchesSize(const TIconThemeDirectory& directory, int size);

// The folders icon themes lie in: $XDG_DATA_HOME/icons, ~/.icons, then each system data
// folder's icons.
std::vector<std::string> IconThemeFolders();
// The themes (folder names holding an index.theme that is not hidden), sorted, each once.
std::vector<std::string> IconThemeNames(const std::vector<std::string>& themeFolders);
// The PNG of `icon` at `size` in `theme`, then in the themes it inherits (each once), then in
// hicolor, then in the pixmaps folders beside the theme folders; a path or nothing.
std::optional<std::string> LookupThemeIcon(const std::string& icon, int size,
                                           const std::string& theme,
                                           const std::vector<std::string>& themeFolders);
// The icon names of the theme's folders of `context` ("" for every context) serving `size`,
// sorted, each once.
std::vector<std::string> ThemeIconNames(const std::string& theme, const std::string& context,
                                        int size, const std::vector<std::string>& themeFolders);

}  // namespace vcl
