#pragma once
// A private folder for the settings the ini tests write: profile and XML files in it, and the
// registry store under it as the user's configuration folder.

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "platform/os/tests/temp_dir.h"
#include "system/zkt_ini_ctrl.h"

namespace zkt::testing {

class ScopedConfigHome {
 public:
  explicit ScopedConfigHome(const std::string& folder) {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) previous_ = old;
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  }
  ~ScopedConfigHome() {
    if (previous_.empty())
      unsetenv("XDG_CONFIG_HOME");
    else
      setenv("XDG_CONFIG_HOME", previous_.c_str(), 1);
  }

 private:
  std::string previous_;
};

// A user account as on first login: HOME an empty folder, no XDG folders set.
class ScopedFreshAccount {
 public:
  explicit ScopedFreshAccount(const std::string& home) {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old != nullptr, old != nullptr ? old : ""});
      unsetenv(name);
    }
    setenv("HOME", home.c_str(), 1);
  }
  ~ScopedFreshAccount() {
    for (const auto& [name, had, value] : saved_) {
      if (had)
        setenv(name, value.c_str(), 1);
      else
        unsetenv(name);
    }
  }

 private:
  std::vector<std::tuple<const char*, bool, std::string>> saved_;
};

// An ini control on `target` whose files lie in `folder`.
inline void PointIntoFolder(TZKTIniCtrl& ini, const std::string& folder, TZKTIniTarget target) {
  ini.SetIniPrefix(ppFixed);
  ini.SetIniFile(vcl::Utf8ToString(folder + "/settings.ini"));
  ini.SetXmlFile(vcl::Utf8ToString(folder + "/settings.xml"));
  ini.SetRegPath(u"Software\\ZKT Tests\\Settings");
  ini.SetTarget(target);
}

}  // namespace zkt::testing
