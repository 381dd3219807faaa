// Any bytes must read as each of the system's description files: the release file, the
// processor times, the processor list, the memory sizes and the time since boot, with
// results that keep their own rules.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/os/system_facts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const vcl::TOsRelease release = vcl::ParseOsRelease(text);
  for (const std::string* field :
       {&release.Name, &release.Version, &release.PrettyName, &release.Id})
    if (field->find('\0') != std::string::npos || field->find('\n') != std::string::npos)
      __builtin_trap();
  if (vcl::OsReleaseTitle(release).empty()) __builtin_trap();

  if (const std::optional<vcl::TCpuTimes> times = vcl::ParseProcStat(text)) {
    if (times->Idle > times->Total) __builtin_trap();
    const int load = vcl::CpuLoadPercent({}, *times);
    if (load < 0 || load > 100) __builtin_trap();
  }

  const vcl::TCpuInfo cpu = vcl::ParseCpuInfo(text);
  if (cpu.Processors < 0 || cpu.Model.find('\n') != std::string::npos) __builtin_trap();

  vcl::ParseMemInfo(text);

  if (const std::optional<double> uptime = vcl::ParseUptime(text))
    if (!std::isfinite(*uptime) || *uptime < 0) __builtin_trap();
  return 0;
}
