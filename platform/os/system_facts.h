#pragma once
// Readers of the texts in which the system describes itself: the release file
// (/etc/os-release), the kernel's processor times (/proc/stat), processor models
// (/proc/cpuinfo), memory (/proc/meminfo) and time since boot (/proc/uptime). They take the
// text and read no file; malformed lines are skipped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vcl {

// The fields of a release file that name the system; each empty when the file lacks it.
struct TOsRelease {
  std::string Name;
  std::string Version;
  std::string PrettyName;
  std::string Id;
  bool operator==(const TOsRelease&) const = default;
};

// KEY=value lines; a value may be in single or double quotes, and within double quotes a
// backslash takes the next character as it stands.
TOsRelease ParseOsRelease(std::string_view text);
// The pretty name, else the name and version, else "Linux".
std::string OsReleaseTitle(const TOsRelease& release);

// Clock ticks the processors spent since boot: all of them, and those spent idle or waiting
// for input and output.
struct TCpuTimes {
  uint64_t Total = 0;
  uint64_t Idle = 0;
  bool operator==(const TCpuTimes&) const = default;
};

// The summed "cpu" line of /proc/stat; nothing without a well-formed one.
std::optional<TCpuTimes> ParseProcStat(std::string_view text);
// The busy share, 0 to 100, of the ticks between two readings; 0 when no tick passed or the
// counters went back (a reading from another boot).
int CpuLoadPercent(const TCpuTimes& before, const TCpuTimes& after);

struct TCpuInfo {
  std::string Model;   // the first processor's model name
  int Processors = 0;  // the "processor" entries
  bool operator==(const TCpuInfo&) const = default;
};

TCpuInfo ParseCpuInfo(std::string_view text);

// Sizes in bytes; a field the text lacks stays 0. Available falls back to the free memory
// on kernels that do not report it.
struct TMemInfo {
  uint64_t MemTotal = 0;
  uint64_t MemAvailable = 0;
  uint64_t SwapTotal = 0;
  uint64_t SwapFree = 0;
  bool operator==(const TMemInfo&) const = default;
};

TMemInfo ParseMemInfo(std::string_view text);

// The seconds since boot, the first number of /proc/uptime; nothing when it is not one.
std::optional<double> ParseUptime(std::string_view text);

}  // namespace vcl
