/*
 * Collects facts about the machine into the component's fields, which the getters hand out. The
 * constructor reads them once, and Refresh reads them again before calling OnRefresh. UpdateTimer
 * keeps a repeating timer that calls Refresh, but only while AutoRefresh is on and the component
 * is neither designed nor loading. Description files are read under the system root. The processor
 * load depends on the previous reading kept in cpu_times_, which is why SetSystemRoot clears it.
 */
#include "system/zkt_sys_info.h"

#include <pwd.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

#include "core/zkt_timer.h"
#include "platform/base/published.h"
#include "platform/base/unicode_text.h"
#include "platform/base/ustring.h"
#include "platform/os/atomic_file.h"
#include "platform/ui/screen.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTSysInfo, TZKTCustomComponent)

VCL_PUBLISH(TZKTSysInfo, p) {
  using S = TZKTSysInfo;
  p.Str(u"About", &S::About, &S::SetAbout);
  p.Bool(u"AutoRefresh", &S::AutoRefresh, &S::SetAutoRefresh).Default(false);
  p.Int(u"RefreshInterval", &S::RefreshInterval, &S::SetRefreshInterval)
      .Default(kDefaultSysInfoInterval);
  p.Event(u"OnRefresh", &S::OnRefresh);
}

namespace {

// The largest description file read; the kernel's are a few kilobytes.
constexpr size_t kFactFileMaxBytes = 1 << 20;

String Utf8(std::string_view text) {
  return vcl::Utf8ToString(text);
}

// Asks the password database for the effective user with the reentrant getpwuid_r and a 16 KiB
// buffer. When that fails or finds no entry, the USER variable is used; with neither, the name is
// empty.
String CurrentUserName() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
    return Utf8(found->pw_name);
  const char* user = std::getenv("USER");
  return user != nullptr ? Utf8(user) : String();
}

String CurrentHostName() {
  char name[256] = {};
  // Passing one byte less than the buffer keeps its last zero, so the name stays terminated even
  // when it is cut short.
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return Utf8(name);
}

// Free counts f_bavail, the blocks left to unprivileged users. Both counts are widened before
// multiplying by the fragment size: 1000 blocks of 4096 bytes give 4,096,000. When statvfs fails,
// Size and Free stay 0.
TZKTVolumeInfo Volume(const vcl::TMount& mount) {
  TZKTVolumeInfo volume{Utf8(mount.MountPoint), Utf8(mount.Device), Utf8(mount.FileSystem),
                        Utf8(mount.Label),      mount.Kind,         mount.ReadOnly};
  struct statvfs space {};
  if (statvfs(mount.MountPoint.c_str(), &space) == 0) {
    volume.Size = static_cast<uint64_t>(space.f_blocks) * space.f_frsize;
    volume.Free = static_cast<uint64_t>(space.f_bavail) * space.f_frsize;
  }
  return volume;
}

}  // namespace

TZKTSysInfo::TZKTSysInfo(TComponent* owner) : TZKTCustomComponent(owner) {
  ReadFacts();
}

TZKTSysInfo::~TZKTSysInfo() = default;

// Checked again here because UpdateTimer leaves the timer off while the component is loading, even
// when AutoRefresh was set during streaming.
void TZKTSysInfo::Loaded() {
  TZKTCustomComponent::Loaded();
  UpdateTimer();
}

void TZKTSysInfo::Refresh() {
  ReadFacts();
  // A copy: the handler may free this component.
  if (const vcl::TNotifyEvent handler = OnRefresh) handler(this);
}

void TZKTSysInfo::SetAutoRefresh(bool value) {
  if (value == auto_refresh_) return;
  auto_refresh_ = value;
  UpdateTimer();
}

void TZKTSysInfo::SetRefreshInterval(uint16_t value) {
  // A value of 0 becomes 1000 ms. A running timer takes the new interval at once; otherwise
  // UpdateTimer creates one with it later.
  interval_ = value == 0 ? kDefaultSysInfoInterval : value;
  if (timer_) timer_->SetInterval(interval_);
}

void TZKTSysInfo::SetSystemRoot(const std::string& value) {
  if (value == root_) return;
  root_ = value;
  // Processor times of another system say nothing about the load here.
  cpu_times_.reset();
  load_ = 0;
}

void TZKTSysInfo::UpdateTimer() {
  const bool run = auto_refresh_ && !ComponentState().Contains(vcl::csDesigning) &&
                   !ComponentState().Contains(vcl::csLoading);
  if (!run) {
    timer_.reset();
    return;
  }
  if (!timer_)
    timer_ = std::make_unique<TZKTTimer>(
        interval_, [this](vcl::TObject*) { Refresh(); }, true, false);
}

// With an empty root the path is absolute: "etc/os-release" becomes "/etc/os-release". A missing
// file and any vcl::Exception both give empty text.
std::string TZKTSysInfo::Text(const std::string& relativePath) const {
  try {
    const std::optional<std::vector<uint8_t>> bytes =
        vcl::ReadWholeFile(root_ + "/" + relativePath, kFactFileMaxBytes);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  } catch (const vcl::Exception&) {
    return {};  // unreadable or too large: the fact is unknown
  }
}

void TZKTSysInfo::ReadFacts() {
  user_ = CurrentUserName();
  host_ = CurrentHostName();

  std::string release = Text("etc/os-release");
  if (release.empty()) release = Text("usr/lib/os-release");
  const vcl::TOsRelease os = vcl::ParseOsRelease(release);
  system_name_ = Utf8(vcl::OsReleaseTitle(os));
  system_id_ = Utf8(os.Id);

  utsname names{};
  // When uname fails, the previous kernel, release and machine strings are kept.
  if (uname(&names) == 0) {
    kernel_name_ = Utf8(names.sysname);
    kernel_release_ = Utf8(names.release);
    machine_ = Utf8(names.machine);
  }

  const vcl::TCpuInfo cpu = vcl::ParseCpuInfo(Text("proc/cpuinfo"));
  cpu_model_ = Utf8(cpu.Model);
  cpu_count_ = cpu.Processors;
  const std::optional<vcl::TCpuTimes> times = vcl::ParseProcStat(Text("proc/stat"));
  // The load needs two readings, so the first call, and the first call after SetSystemRoot, give
  // 0. cpu_times_ is replaced only after the comparison, so the next Refresh measures from this
  // reading.
  load_ = times && cpu_times_ ? vcl::CpuLoadPercent(*cpu_times_, *times) : 0;
  cpu_times_ = times;

  memory_ = vcl::ParseMemInfo(Text("proc/meminfo"));
  uptime_ = vcl::ParseUptime(Text("proc/uptime")).value_or(0);

  const std::string locale = vcl::UserTextLocale();
  locale_ = Utf8(locale.empty() ? "C" : locale);

  screens_.clear();
  if (vcl::Screen != nullptr)
    for (int i = 0; i < vcl::Screen->MonitorCount(); ++i) {
      const vcl::TMonitor monitor = vcl::Screen->Monitors(i);
      screens_.push_back({monitor.BoundsRect(), monitor.WorkareaRect(), monitor.Primary()});
    }

  volumes_.clear();
  // Both the label folder and this process's mount table are looked up under the root.
  const std::string labels = root_.empty() ? "/dev/disk/by-label" : root_ + "/dev/disk/by-label";
  for (const vcl::TMount& mount : vcl::ReadMounts(root_ + "/proc/self/mountinfo", labels))
    volumes_.push_back(Volume(mount));
}

}  // namespace zkt
