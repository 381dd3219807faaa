#pragma once
// Whole-file reads and writes for settings. A write goes to a temporary file in the same
// folder, is flushed to the disk and renamed over the target, so a reader (or a crash) sees
// the old file or the new one, never a mix.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
// The new content is written into an unnamed file of the target's folder, which gets a name
// ("<target>.XXXXXX") only for the moment before it is renamed over the target, so a process
// killed while writing leaves nothing behind. The writer holds a lock on its temporary file;
// each write first removes the temporaries of the same target that no living writer holds
// (left by one killed in that last moment).
void WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                         unsigned mode = 0644);

// For tests: called before each step of an atomic write ("write", "sync"); a nonzero result
// makes that step fail with it as errno (ENOSPC, EIO ...). nullptr removes the hook.
using TSettingsWriteFault = int (*)(const char* step);
void SetSettingsWriteFault(TSettingsWriteFault fault);

// Creates the folder and its parents with `mode`; raises EFCreateError on failure.
void ForceDirectories(const std::string& path, unsigned mode = 0700);

// Tells of settings that could not be read or written, in one line on standard error
// ("<program>: <text>"); settings problems never stop a program.
void ReportSettingsProblem(std::string_view text);

}  // namespace vcl
