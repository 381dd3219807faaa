#pragma once
// Whole-file reads and writes for settings. A write goes to a temporary file in the same
// folder, is flushed to the disk and renamed over the target, so a reader (or a crash) sees
// the old file or the new one, never a mix.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"

namespace vcl {

// Settings files larger than this are refused rather than read.
constexpr size_t kMaxSettingsFileSize = 64 * 1024 * 1024;

// Nothing when the file does not exist; raises EFOpenError when it cannot be read or is larger
// than maxSize.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path,
                                                  size_t maxSize = kMaxSettingsFileSize);
// Raises EFCreateError / EWriteError; the target is untouched on failure. A new file gets
// `mode` (before the umask); an existing file keeps its permissions.
void WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                         unsigned mode = 0644);

// Creates the folder and its parents with `mode`; raises EFCreateError on failure.
void ForceDirectories(const std::string& path, unsigned mode = 0700);

}  // namespace vcl
