#pragma once
// TZKTSysInfo: what a program may want to show of the computer it runs on: the user, the host,
// the system and its kernel, the processor and its load, memory and swap, the time since boot,
// the screens, the locale and the volumes with their free space. Refresh reads them again;
// AutoRefresh does so on a timer. The load is the busy share between the last two readings.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/zkt_custom_component.h"
#include "platform/base/geometry.h"
#include "platform/os/mounts.h"
#include "platform/os/system_facts.h"

namespace zkt {

class TZKTTimer;

struct TZKTVolumeInfo {
  String MountPoint;
  String Device;
  String FileSystem;
  String Label;
  vcl::TMountKind Kind = vcl::mkFixed;
  bool ReadOnly = false;
  uint64_t Size = 0;  // bytes; 0 when the volume could not be asked
  uint64_t Free = 0;  // bytes the user may still write
};

struct TZKTScreenInfo {
  vcl::TRect Bounds;
  vcl::TRect WorkArea;
  bool Primary = false;
};

inline constexpr uint16_t kDefaultSysInfoInterval = 1000;

class TZKTSysInfo : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTSysInfo)

  explicit TZKTSysInfo(TComponent* owner);
  ~TZKTSysInfo() override;

  // Reads every fact again, then calls OnRefresh (which may free the component).
  void Refresh();
  bool AutoRefresh() const { return auto_refresh_; }
  void SetAutoRefresh(bool value);
  // Milliseconds between automatic refreshes; 0 is taken as the default.
  uint16_t RefreshInterval() const { return interval_; }
  void SetRefreshInterval(uint16_t value);
  vcl::TNotifyEvent OnRefresh;

  // The folder in which etc/os-release, proc/… and the mount table are looked up; empty for
  // the running system. Tests point it at a folder of sample files.
  const std::string& SystemRoot() const { return root_; }
  void SetSystemRoot(const std::string& value);

  const String& UserName() const { return user_; }
  const String& HostName() const { return host_; }
  // The release's own name for itself ("Linux" when it gives none), and its short id.
  const String& SystemName() const { return system_name_; }
  const String& SystemId() const { return system_id_; }
  // The kernel's name, release and machine, as uname gives them.
  const String& KernelName() const { return kernel_name_; }
  const String& KernelRelease() const { return kernel_release_; }
  const String& Machine() const { return machine_; }
  // Empty when the processor does not name its model.
  const String& ProcessorModel() const { return cpu_model_; }
  int ProcessorCount() const { return cpu_count_; }
  // Busy share of all processors since the reading before, 0 to 100; 0 after the first one.
  int ProcessorLoad() const { return load_; }
  uint64_t MemoryTotal() const { return memory_.MemTotal; }
  uint64_t MemoryAvailable() const { return memory_.MemAvailable; }
  uint64_t SwapTotal() const { return memory_.SwapTotal; }
  uint64_t SwapFree() const { return memory_.SwapFree; }
  // Seconds since boot; 0 when unknown.
  double Uptime() const { return uptime_; }
  // The locale the environment sets for text; "C" without one.
  const String& Locale() const { return locale_; }
  const std::vector<TZKTScreenInfo>& Screens() const { return screens_; }
  const std::vector<TZKTVolumeInfo>& Volumes() const { return volumes_; }

  void Loaded() override;

 private:
  void ReadFacts();
  std::string Text(const std::string& relativePath) const;
  void UpdateTimer();
  void Tick();

  std::string root_;
  bool auto_refresh_ = false;
  uint16_t interval_ = kDefaultSysInfoInterval;
  std::unique_ptr<TZKTTimer> timer_;

  String user_, host_, system_name_, system_id_, kernel_name_, kernel_release_, machine_;
  String cpu_model_, locale_;
  int cpu_count_ = 0;
  std::optional<vcl::TCpuTimes> cpu_times_;
  int load_ = 0;
  vcl::TMemInfo memory_;
  double uptime_ = 0;
  std::vector<TZKTScreenInfo> screens_;
  std::vector<TZKTVolumeInfo> volumes_;
};

}  // namespace zkt
