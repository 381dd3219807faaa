// Any bytes must parse as a mount table, giving volumes on absolute mount points, each once,
// with the root first.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "platform/os/mounts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view table(reinterpret_cast<const char*>(data), size);
  const std::vector<vcl::TMount> mounts = vcl::ParseMountInfo(table, "/home/u");
  std::set<std::string_view> seen;
  for (size_t i = 0; i < mounts.size(); ++i) {
    const vcl::TMount& mount = mounts[i];
    if (mount.MountPoint.empty() || mount.MountPoint.front() != '/') __builtin_trap();
    if (mount.MountPoint.find('\0') != std::string::npos) __builtin_trap();
    if (mount.Device.find('\0') != std::string::npos || mount.FileSystem.empty()) __builtin_trap();
    if (mount.MountPoint == "/" && i != 0) __builtin_trap();
    if (!seen.insert(mount.MountPoint).second) __builtin_trap();
  }
  return 0;
}
