#pragma once
// A private folder for the settings the ini tests write: profile and XML files in it, and the
// registry store under it as the user's configuration folder.

#include <cstdlib>
#include <string>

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

// An ini control on `target` whose files lie in `folder`.
inline void PointIntoFolder(TZKTIniCtrl& ini, const std::string& folder, TZKTIniTarget target) {
  ini.SetIniPrefix(ppFixed);
  ini.SetIniFile(vcl::Utf8ToString(folder + "/settings.ini"));
  ini.SetXmlFile(vcl::Utf8ToString(folder + "/settings.xml"));
  ini.SetRegPath(u"Software\\ZKT Tests\\Settings");
  ini.SetTarget(target);
}

}  // namespace zkt::testing
