/*
 * Reads index.theme files into TIconThemeIndex values and uses them to find icon PNGs by name and
 * size. ParseIconThemeIndex walks the text twice with ForEachKey: first for the [Icon Theme] group
 * and its folder list, then for each listed folder's own group. LookupThemeIcon goes through
 * LookupIn, which loads a theme's index with FindIndex, tries its folders best size first, then
 * recurses into the inherited themes, sharing one set of visited themes. Theme and icon names must
 * pass SafeName and hold no '/' before they become part of a path.
 */
#include "platform/os/icon_theme_index.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "platform/os/mime_type.h"
#include "platform/os/standard_folders.h"

namespace vcl {

namespace {

namespace fs = std::filesystem;

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // CR is stripped only at the end, which drops the CR of a CR LF line ending.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

int ToInt(std::string_view text, int fallback) {
  int value = fallback;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a decimal number: "48px", "", "+48" and values out of int range all
  // give the fallback.
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

std::vector<std::string_view> SplitList(std::string_view text) {
  std::vector<std::string_view> items;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view item = Trim(text.substr(0, comma));
    // Empty items are dropped: "Adwaita, ,hicolor," gives Adwaita and hicolor.
    if (!item.empty()) items.push_back(item);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return items;
}

// A folder name that stays inside the theme's folder.
bool SafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
    return false;
  size_t at = 0;
  // Checks each '/'-separated part, the last one included; after it, `at` passes the size and the
  // loop ends. "a/../b" fails, while "a//b" passes because an empty part is allowed.
  while (at <= name.size()) {
    size_t end = name.find('/', at);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(at, end - at);
    if (part == ".." || part == ".") return false;
    at = end + 1;
  }
  return true;
}

// Calls `line` for each key of each group with the group's name, and with the key "[" where a
// group starts.
template <typename Line>
void ForEachKey(std::string_view text, Line line) {
  std::string_view group;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // A line that is too long is skipped whole, before it is trimmed.
    if (raw.size() > kIconThemeIndexMaxLine) continue;
    const std::string_view trimmed = Trim(raw);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    if (trimmed.front() == '[') {
      // "[Foo" without a closing bracket, or "[]", empties the group, so the keys that follow are
      // ignored until the next valid header.
      group = trimmed.back() == ']' ? trimmed.substr(1, trimmed.size() - 2) : std::string_view();
      // A group's start, told by a key no line can have.
      if (!group.empty()) line(group, std::string_view("["), std::string_view());
      continue;
    }
    const size_t equals = trimmed.find('=');
    // Lines without '=' and keys outside any group are skipped. Keys of a group that appears twice
    // are reported for both of its parts.
    if (group.empty() || equals == std::string_view::npos) continue;
    line(group, Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1)));
  }
}

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::optional<TIconThemeIndex> FindIndex(const std::string& theme,
                                         const std::vector<std::string>& themeFolders) {
  // A theme must be a single path part. Only the first folder whose index.theme parses as an index
  // is used; a folder whose file has no [Icon Theme] group falls through to the next.
  if (!SafeName(theme) || theme.find('/') != std::string::npos) return std::nullopt;
  for (const std::string& folder : themeFolders)
    if (auto index = ReadIconThemeIndex(folder + "/" + theme + "/index.theme")) return index;
  return std::nullopt;
}

std::optional<std::string> LookupIn(const std::string& icon, int size, const std::string& theme,
                                    const std::vector<std::string>& themeFolders,
                                    std::set<std::string>& seen) {
  // The shared set ends inheritance cycles (A inherits B inherits A) and keeps a theme already
  // searched, such as hicolor, from being searched twice.
  if (!seen.insert(theme).second) return std::nullopt;
  const auto index = FindIndex(theme, themeFolders);
  if (!index) return std::nullopt;
  // An exact size first, then the nearest.
  std::vector<const TIconThemeDirectory*> order;
  for (const TIconThemeDirectory& directory : index->Directories) order.push_back(&directory);
  // Matching folders come first, then the rest by size distance; the sort is stable, so ties keep
  // index order. For size 24 with Threshold folders 16 and 22 and a Fixed 32, the order is 22
  // (20..24 fits), 16 (distance 8), then 32 (also 8).
  std::stable_sort(order.begin(), order.end(), [size](const auto* a, const auto* b) {
    const bool aFits = DirectoryMatchesSize(*a, size), bFits = DirectoryMatchesSize(*b, size);
    if (aFits != bFits) return aFits;
    return std::abs(a->Size - size) < std::abs(b->Size - size);
  });
  for (const TIconThemeDirectory* directory : order)
    for (const std::string& folder : themeFolders) {
      const std::string file = folder + "/" + theme + "/" + directory->Name + "/" + icon + ".png";
      if (IsRegularFile(file)) return file;
    }
  // Parents are tried only after every folder of this theme has failed.
  for (const std::string& parent : index->Inherits)
    if (auto found = LookupIn(icon, size, parent, themeFolders, seen)) return found;
  return std::nullopt;
}

}  // namespace

std::optional<TIconThemeIndex> ParseIconThemeIndex(std::string_view text) {
  // The text is cut at the byte limit, so the last line kept may be partial.
  if (text.size() > kIconThemeIndexMaxBytes) text = text.substr(0, kIconThemeIndexMaxBytes);
  TIconThemeIndex index;
  bool found = false;
  std::vector<std::string_view> listed;
  // Key values are copied into the index, while folder names stay as views into `text` until the
  // second pass copies them.
  ForEachKey(text, [&](std::string_view group, std::string_view key, std::string_view value) {
    if (group != "Icon Theme") return;
    // A bare [Icon Theme] header counts too, because ForEachKey reports the header with the key
    // "[".
    found = true;
    if (key == "Name")
      index.Name = value;
    else if (key == "Comment")
      index.Comment = value;
    else if (key == "Hidden")
      index.Hidden = value == "true";
    else if (key == "Inherits")
      for (const std::string_view parent : SplitList(value)) index.Inherits.emplace_back(parent);
    else if (key == "Directories" || key == "ScaledDirectories")
      for (const std::string_view name : SplitList(value))
        if (SafeName(name)) listed.push_back(name);
  });
  if (!found) return std::nullopt;
  // Each listed folder once, in its first place.
  std::vector<std::string_view> unique;
  // Maps each folder name to its place in `unique`, so the second pass finds a group's directory
  // in one lookup.
  std::map<std::string_view, size_t> known;
  for (const std::string_view name : listed)
    if (known.emplace(name, unique.size()).second) unique.push_back(name);
  std::vector<TIconThemeDirectory> groups(unique.size());
  std::vector<bool> seen(unique.size(), false);
  // Every group named like a listed folder fills that folder's entry; a later key of the same name
  // overwrites an earlier one.
  ForEachKey(text, [&](std::string_view group, std::string_view key, std::string_view value) {
    const auto place = known.find(group);
    if (place == known.end()) return;
    const size_t at = place->second;
    TIconThemeDirectory& directory = groups[at];
    // The header call alone marks a group as present, even when it has no keys.
    seen[at] = true;
    if (key == "Size")
      directory.Size = ToInt(value, 0);
    else if (key == "Scale")
      directory.Scale = ToInt(value, 1);
    else if (key == "Context")
      directory.Context = value;
    else if (key == "Type")
      directory.Type = value;
    else if (key == "MinSize")
      directory.MinSize = ToInt(value, 0);
    else if (key == "MaxSize")
      directory.MaxSize = ToInt(value, 0);
    else if (key == "Threshold")
      directory.Threshold = ToInt(value, 2);
  });
  for (size_t i = 0; i < unique.size(); ++i) {
    // A listed folder without a group of its own, or with a missing, unreadable or non-positive
    // Size, is dropped.
    if (!seen[i] || groups[i].Size <= 0) continue;
    groups[i].Name = unique[i];
    index.Directories.push_back(std::move(groups[i]));
  }
  return index;
}

std::optional<TIconThemeIndex> ReadIconThemeIndex(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text(kIconThemeIndexMaxBytes, '\0');
  // Reads at most the byte limit; gcount then shrinks the buffer to what was actually read.
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(file.gcount()));
  return ParseIconThemeIndex(text);
}

bool DirectoryMatchesSize(const TIconThemeDirectory& directory, int size) {
  // A scaled folder never matches, so LookupIn only reaches it by size distance, and
  // ThemeIconNames never lists it.
  if (directory.Scale != 1) return false;
  if (directory.Type == "Fixed") return directory.Size == size;
  if (directory.Type == "Scalable") {
    // A zero MinSize or MaxSize falls back to Size: Size 48 with MinSize 16 and MaxSize 256 serves
    // 16..256.
    const int low = directory.MinSize ? directory.MinSize : directory.Size;
    const int high = directory.MaxSize ? directory.MaxSize : directory.Size;
    return low <= size && size <= high;
  }
  // Any other Type, unknown ones included, is treated as Threshold: Size 22 with Threshold 2
  // serves 20..24.
  return directory.Size - directory.Threshold <= size &&
         size <= directory.Size + directory.Threshold;
}

std::vector<std::string> IconThemeFolders() {
  // The user's folders come first, so FindIndex prefers a user's copy of a theme over a system
  // one.
  std::vector<std::string> folders{XdgDataHome() + "/icons", HomeFolder() + "/.icons"};
  for (const std::string& data : SystemDataFolders()) folders.push_back(data + "/icons");
  return folders;
}

std::vector<std::string> IconThemeNames(const std::vector<std::string>& themeFolders) {
  std::set<std::string> names;
  for (const std::string& folder : themeFolders) {
    std::error_code error;
    // A folder that is missing or unreadable ends its own listing quietly.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      const std::string name = it->path().filename().string();
      // A name stays unlisted while only hidden indexes are found for it, and is listed once any
      // folder holds a visible index for it.
      if (names.contains(name)) continue;
      const auto index = ReadIconThemeIndex(it->path().string() + "/index.theme");
      if (index && !index->Hidden) names.insert(name);
    }
  }
  return {names.begin(), names.end()};
}

std::optional<std::string> LookupThemeIcon(const std::string& icon, int size,
                                           const std::string& theme,
                                           const std::vector<std::string>& themeFolders) {
  // The icon must be a single path part.
  if (!SafeName(icon) || icon.find('/') != std::string::npos) return std::nullopt;
  std::set<std::string> seen;
  if (auto found = LookupIn(icon, size, theme, themeFolders, seen)) return found;
  if (auto found = LookupIn(icon, size, "hicolor", themeFolders, seen)) return found;
  for (const std::string& folder : themeFolders) {
    // For a theme folder D/icons, this tries D/pixmaps/ICON.png.
    const std::string file = fs::path(folder).parent_path().string() + "/pixmaps/" + icon + ".png";
    if (IsRegularFile(file)) return file;
  }
  return std::nullopt;
}

std::vector<std::string> ThemeIconNames(const std::string& theme, const std::string& context,
                                        int size, const std::vector<std::string>& themeFolders) {
  std::set<std::string> names;
  const auto index = FindIndex(theme, themeFolders);
  if (!index) return {};
  // Only the theme's own folders are read, not those of the themes it inherits. A folder is read
  // in every theme folder, not only in the one that supplied the index.
  for (const TIconThemeDirectory& directory : index->Directories) {
    if (!DirectoryMatchesSize(directory, size) ||
        (!context.empty() && directory.Context != context))
      continue;
    for (const std::string& folder : themeFolders) {
      std::error_code error;
      for (fs::directory_iterator it(folder + "/" + theme + "/" + directory.Name, error), end;
           !error && it != end; it.increment(error))
        if (it->path().extension() == ".png") names.insert(it->path().stem().string());
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace vcl
