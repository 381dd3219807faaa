#include "platform/os/mounts.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/os/atomic_file.h"
#include "platform/os/standard_folders.h"

namespace vcl {

namespace {

// File systems the system mounts for itself, or that hold no files of a user's: kernel views,
// control groups, memory file systems, automount triggers and the desktop's own file bridges.
constexpr std::array<std::string_view, 28> kPseudoFileSystems = {
    "proc",        "sysfs",      "devtmpfs",      "devpts",    "tmpfs",
    "ramfs",       "cgroup",     "cgroup2",       "mqueue",    "debugfs",
    "tracefs",     "securityfs", "pstore",        "bpf",       "configfs",
    "fusectl",     "autofs",     "binfmt_misc",   "hugetlbfs", "nsfs",
    "efivarfs",    "selinuxfs",  "rpc_pipefs",    "nfsd",      "fuse.gvfsd-fuse",
    "fuse.portal", "fuse.lxcfs", "fuse.snapfuse",
};

// Folders where only the system mounts: whatever is mounted there is left out.
constexpr std::array<std::string_view, 8> kSystemFolders = {
    "/proc", "/sys", "/dev", "/run", "/etc", "/snap", "/var/lib/snapd", "/var/lib/docker",
};

constexpr std::array<std::string_view, 13> kNetworkFileSystems = {
    "nfs",  "nfs4",      "cifs",  "smb3",       "smbfs",       "ncpfs",       "afs",
    "ceph", "glusterfs", "davfs", "fuse.sshfs", "fuse.rclone", "fuse.davfs2",
};

template <size_t N>
bool OneOf(std::string_view value, const std::array<std::string_view, N>& list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// path is folder or lies inside it.
bool Within(std::string_view path, std::string_view folder) {
  if (folder == "/") return path.starts_with('/');
  return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

// One line of the table: the volume and what folding bind mounts needs.
struct TEntry {
  TMount Mount;
  std::string Root;          // the folder of its file system the mount shows
  std::string DeviceNumber;  // "major:minor", shared by the mounts of one file system
};

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsDeviceNumber(std::string_view text) {
  const size_t colon = text.find(':');
  return colon != std::string_view::npos && AllDigits(text.substr(0, colon)) &&
         AllDigits(text.substr(colon + 1));
}

bool IsOctal(char c) {
  return c >= '0' && c <= '7';
}

// The byte an escape \ooo at text's start stands for; nothing when it is none (the kernel
// writes bytes up to \377).
std::optional<char> OctalEscape(std::string_view text) {
  if (text.size() < 4 || text[0] != '\\' || !IsOctal(text[1]) || !IsOctal(text[2]) ||
      !IsOctal(text[3]))
    return std::nullopt;
  const int value = (text[1] - '0') * 64 + (text[2] - '0') * 8 + (text[3] - '0');
  if (value > 0xFF) return std::nullopt;
  return static_cast<char>(value);
}

// The field with its \ooo escapes undone; nothing when it would hold a NUL.
std::optional<std::string> Unescape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    if (const auto byte = OctalEscape(field.substr(i))) {
      if (*byte == '\0') return std::nullopt;
      out += *byte;
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t at = 0;
  while (at < line.size()) {
    const size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    size_t end = line.find_first_of(" \t\r", start);
    if (end == std::string_view::npos) end = line.size();
    fields.push_back(line.substr(start, end - start));
    at = end;
  }
  return fields;
}

bool HasOption(std::string_view options, std::string_view option) {
  while (!options.empty()) {
    const size_t comma = options.find(',');
    if (options.substr(0, comma) == option) return true;
    if (comma == std::string_view::npos) break;
    options.remove_prefix(comma + 1);
  }
  return false;
}

TMountKind KindOf(const TMount& mount) {
  if (OneOf(mount.FileSystem, kNetworkFileSystems)) return mkNetwork;
  if (mount.FileSystem == "iso9660" || mount.FileSystem == "udf" ||
      mount.Device.starts_with("/dev/sr") || mount.Device == "/dev/cdrom")
    return mkOptical;
  if (Within(mount.MountPoint, "/media") || Within(mount.MountPoint, "/run/media"))
    return mkRemovable;
  return mkFixed;
}

// Fields: id, parent id, major:minor, root, mount point, options, optional fields ending
// with "-", file system, source, super options.
std::optional<TEntry> ParseLine(std::string_view line) {
  // The kernel escapes every byte a path may hold that would break a line; a NUL breaks it.
  if (line.find('\0') != std::string_view::npos) return std::nullopt;
  const std::vector<std::string_view> fields = SplitFields(line);
  if (fields.size() < 9) return std::nullopt;
  const auto dash = std::find(fields.begin() + 6, fields.end(), "-");
  if (dash == fields.end() || fields.end() - dash < 3) return std::nullopt;
  if (!AllDigits(fields[0]) || !AllDigits(fields[1]) || !IsDeviceNumber(fields[2]))
    return std::nullopt;
  auto root = Unescape(fields[3]);
  auto mountPoint = Unescape(fields[4]);
  auto device = Unescape(dash[2]);
  if (!root || !mountPoint || !device || !mountPoint->starts_with('/')) return std::nullopt;
  TEntry entry;
  entry.Mount.MountPoint = std::move(*mountPoint);
  entry.Mount.Device = std::move(*device);
  entry.Mount.FileSystem = std::string(dash[1]);
  entry.Mount.ReadOnly =
      HasOption(fields[5], "ro") || (fields.end() - dash > 3 && HasOption(dash[3], "ro"));
  entry.Mount.Kind = KindOf(entry.Mount);
  entry.Root = std::move(*root);
  entry.DeviceNumber = std::string(fields[2]);
  return entry;
}

bool SystemFolder(std::string_view mountPoint) {
  if (Within(mountPoint, "/run/media")) return false;
  return std::any_of(kSystemFolders.begin(), kSystemFolders.end(),
                     [&](std::string_view folder) { return Within(mountPoint, folder); });
}

bool SeenByUser(const TMount& mount) {
  if (OneOf(mount.FileSystem, kPseudoFileSystems) || SystemFolder(mount.MountPoint)) return false;
  // A container's root is an overlay; elsewhere overlays are a container engine's layers.
  if (mount.FileSystem == "overlay" || mount.FileSystem == "aufs") return mount.MountPoint == "/";
  return true;
}

// A later mount on the same folder hides the earlier one.
std::vector<TEntry> VisibleMounts(std::vector<TEntry> entries) {
  std::map<std::string_view, size_t> last;
  for (size_t i = 0; i < entries.size(); ++i) last[entries[i].Mount.MountPoint] = i;
  std::vector<bool> hidden(entries.size(), true);
  for (const auto& [point, index] : last) hidden[index] = false;
  std::vector<TEntry> visible;
  for (size_t i = 0; i < entries.size(); ++i)
    if (!hidden[i]) visible.push_back(std::move(entries[i]));
  return visible;
}

// A bind mount shows a folder of a file system that another mount shows whole or in a larger
// part: its files are listed there already. Of two mounts showing the same folder, the first
// stays.
std::vector<TEntry> WithoutBindMounts(std::vector<TEntry> entries) {
  std::map<std::string_view, std::vector<size_t>> byDevice;
  for (size_t i = 0; i < entries.size(); ++i) byDevice[entries[i].DeviceNumber].push_back(i);
  std::vector<bool> folded(entries.size(), false);
  for (const auto& [device, indexes] : byDevice) {
    for (const size_t m : indexes) {
      for (const size_t s : indexes) {
        if (s == m) continue;
        const std::string& inner = entries[m].Root;
        const std::string& outer = entries[s].Root;
        if (inner == outer ? s < m : Within(inner, outer)) {
          folded[m] = true;
          break;
        }
      }
    }
  }
  std::vector<TEntry> kept;
  for (size_t i = 0; i < entries.size(); ++i)
    if (!folded[i]) kept.push_back(std::move(entries[i]));
  return kept;
}

// The root first, then the home folders, then the rest, each by mount point.
int Rank(const std::string& mountPoint, const std::string& home) {
  if (mountPoint == "/") return 0;
  if (Within(mountPoint, "/home") || (home.size() > 1 && Within(mountPoint, home))) return 1;
  return 2;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A label as udev names its link: bytes it cannot put in a name are written \xHH.
std::string DecodeLabelName(std::string_view name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
        HexDigit(name[i + 2]) >= 0 && HexDigit(name[i + 3]) >= 0) {
      out += static_cast<char>(HexDigit(name[i + 2]) * 16 + HexDigit(name[i + 3]));
      i += 3;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace

std::vector<TMount> ParseMountInfo(std::string_view text, const std::string& home) {
  std::vector<TEntry> entries;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (auto entry = ParseLine(text.substr(0, end))) entries.push_back(std::move(*entry));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  entries = VisibleMounts(std::move(entries));
  std::erase_if(entries, [](const TEntry& entry) { return !SeenByUser(entry.Mount); });
  entries = WithoutBindMounts(std::move(entries));
  std::vector<TMount> mounts;
  mounts.reserve(entries.size());
  for (TEntry& entry : entries) mounts.push_back(std::move(entry.Mount));
  std::stable_sort(mounts.begin(), mounts.end(), [&](const TMount& a, const TMount& b) {
    const int rankA = Rank(a.MountPoint, home);
    const int rankB = Rank(b.MountPoint, home);
    return rankA != rankB ? rankA < rankB : a.MountPoint < b.MountPoint;
  });
  return mounts;
}

std::unordered_map<std::string, std::string> ReadDiskLabels(const std::string& byLabelFolder) {
  std::unordered_map<std::string, std::string> labels;
  std::error_code error;
  for (std::filesystem::directory_iterator it(byLabelFolder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string label = DecodeLabelName(it->path().filename().string());
    const std::filesystem::path device = std::filesystem::canonical(it->path(), error);
    if (error) {
      error.clear();
      continue;
    }
    if (!label.empty() && label.find('\0') == std::string::npos) labels[device.string()] = label;
  }
  return labels;
}

std::vector<TMount> ReadMounts(const std::string& mountInfoPath, const std::string& byLabelFolder) {
  std::optional<std::vector<uint8_t>> bytes;
  try {
    bytes = ReadWholeFile(mountInfoPath, kMountInfoMaxBytes);
  } catch (const Exception&) {
    return {};
  }
  if (!bytes) return {};
  std::vector<TMount> mounts = ParseMountInfo(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), HomeFolder());
  const auto labels = ReadDiskLabels(byLabelFolder);
  if (labels.empty()) return mounts;
  for (TMount& mount : mounts) {
    if (!mount.Device.starts_with('/')) continue;
    std::error_code error;
    const std::filesystem::path device = std::filesystem::canonical(mount.Device, error);
    if (error) continue;
    if (const auto found = labels.find(device.string()); found != labels.end())
      mount.Label = found->second;
  }
  return mounts;
}

}  // namespace vcl
