#pragma once
// The mounted volumes a user sees, read from the kernel's mount table (/proc/self/mountinfo):
// the disks, sticks, discs and network shares holding files, without the file systems the
// system mounts for itself (proc, sysfs, cgroups, memory file systems, snap packages …) and
// without bind mounts that show again a part of a volume already listed. The root comes
// first, then the home folders, then the rest by mount point.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vcl {

enum TMountKind { mkFixed, mkRemovable, mkNetwork, mkOptical };

struct TMount {
  std::string MountPoint;
  std::string Device;  // the mount's source: "/dev/sda1", "server:/export", "//host/share"
  std::string FileSystem;
  std::string Label;  // the volume's label, empty when it has none
  bool ReadOnly = false;
  TMountKind Kind = mkFixed;

  bool operator==(const TMount&) const = default;
};

// The most of a mount table that is read; a larger one is refused.
constexpr size_t kMountInfoMaxBytes = 16 * 1024 * 1024;

// The volumes of a mount table's text, without labels. Octal escapes (\040) in paths are
// decoded; malformed lines are skipped. home decides which mounts count as home folders.
std::vector<TMount> ParseMountInfo(std::string_view text, const std::string& home);

// Device path (symbolic links resolved) to label, from a folder of links named by label
// pointing at their devices, as /dev/disk/by-label holds them; \xHH escapes in names decoded.
std::unordered_map<std::string, std::string> ReadDiskLabels(const std::string& byLabelFolder);

// The user's volumes with their labels; none when the mount table cannot be read.
std::vector<TMount> ReadMounts(const std::string& mountInfoPath = "/proc/self/mountinfo",
                               const std::string& byLabelFolder = "/dev/disk/by-label");

}  // namespace vcl
