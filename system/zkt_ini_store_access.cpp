#include "system/zkt_ini_store_access.h"

#include "platform/base/class_registry.h"
#include "platform/os/ini_files.h"
#include "system/zkt_ini_ctrl.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTIniCtrlStoreAccess, TZKTIniStoreAccess)

namespace {

// Every call goes to the ini control, which keeps its own back end and file. The profile is
// one update of the control: the ini file and the registry are written once, by UpdateFile
// (which raises when that fails) or, failing that, when the profile goes (told on standard
// error).
class TIniCtrlProfile : public vcl::TCustomIniFile {
 public:
  explicit TIniCtrlProfile(TZKTIniCtrl& ini) : vcl::TCustomIniFile(ini.GetIniName()), ini_(ini) {
    ini_.BeginUpdate();
  }
  ~TIniCtrlProfile() override {
    try {
      ini_.EndUpdate();
    } catch (const std::exception& error) {
      ReportSettingsFailure(u"cannot save the settings in " + FileName(), error);
    }
  }

  vcl::String ReadString(vcl::StringView section, vcl::StringView ident,
                         vcl::StringView fallback) override {
    return ini_.ReadString(vcl::String(section), vcl::String(ident), vcl::String(fallback));
  }
  void WriteString(vcl::StringView section, vcl::StringView ident, vcl::StringView value) override {
    ini_.WriteString(vcl::String(section), vcl::String(ident), vcl::String(value));
  }
  int ReadInteger(vcl::StringView section, vcl::StringView ident, int fallback) override {
    return ini_.ReadInteger(vcl::String(section), vcl::String(ident), fallback);
  }
  void WriteInteger(vcl::StringView section, vcl::StringView ident, int value) override {
    ini_.WriteInteger(vcl::String(section), vcl::String(ident), value);
  }
  void ReadSection(vcl::StringView section, vcl::TStrings& strings) override {
    ini_.ReadSection(vcl::String(section), strings);
  }
  void ReadSections(vcl::TStrings& strings) override { ini_.ReadSections(strings); }
  void ReadSectionValues(vcl::StringView section, vcl::TStrings& strings) override {
    ini_.ReadSectionValues(vcl::String(section), strings);
  }
  void EraseSection(vcl::StringView section) override { ini_.EraseSection(vcl::String(section)); }
  void DeleteKey(vcl::StringView section, vcl::StringView ident) override {
    ini_.DeleteKey(vcl::String(section), vcl::String(ident));
  }
  // Writes what is pending; the profile stays one update.
  void UpdateFile() override {
    ini_.EndUpdate();
    ini_.BeginUpdate();
  }

 private:
  TZKTIniCtrl& ini_;
};

}  // namespace

std::unique_ptr<vcl::TCustomIniFile> TZKTIniCtrlStoreAccess::OpenStore(vcl::TComponent* iniCtrl) {
  TZKTIniCtrl* ini = iniCtrl != nullptr ? dynamic_cast<TZKTIniCtrl*>(iniCtrl) : GlobalIniCtrl();
  if (ini == nullptr) return nullptr;
  return std::make_unique<TIniCtrlProfile>(*ini);
}

void RegisterIniStoreAccess() {
  vcl::RegisterClass<TZKTIniCtrlStoreAccess>();
}

}  // namespace zkt
