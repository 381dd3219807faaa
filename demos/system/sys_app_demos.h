#pragma once
// Live demos of the system information and the application control. The system information
// page shows this computer's facts, refreshed by a button or on a timer, with its volumes and
// their free space; the application control page logs the application's events as they come
// and changes its title, icon and hint settings, putting them back when it goes.

#include <memory>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/ui/form.h"

namespace panoshow {
// Registers the components the pages' form files name.
void RegisterSysAppDemoClasses();
}  // namespace panoshow

namespace zkt {
class TZKTApplicationCtrl;
class TZKTListBox;
class TZKTSimpleLabel;
class TZKTSysInfo;
}  // namespace zkt

class TfrmTZKTSysInfo : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTSysInfo)
  explicit TfrmTZKTSysInfo(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTSysInfo* info = nullptr;
  zkt::TZKTListBox* volumes = nullptr;
  zkt::TZKTSimpleLabel* report = nullptr;

  void infoRefresh(vcl::TObject* sender);
  void btnRefreshClick(vcl::TObject* sender);
  void autoRefreshChange(vcl::TObject* sender);
  void intervalChange(vcl::TObject* sender, int index);

  // The shown value of a fact by its name in the showcase ("Memory"); empty for none.
  vcl::String Fact(const vcl::String& name) const;

 protected:
  void Loaded() override;

 private:
  void ShowFacts();

  std::vector<std::pair<vcl::String, zkt::TZKTSimpleLabel*>> facts_;
  int refreshes_ = 0;
};

class TfrmTZKTApplicationCtrl : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTApplicationCtrl)
  explicit TfrmTZKTApplicationCtrl(vcl::TComponent* owner);
  // Gives the application back its title and hint settings.
  ~TfrmTZKTApplicationCtrl() override;
  zkt::TZKTApplicationCtrl* ctrl = nullptr;
  zkt::TZKTListBox* log = nullptr;

  void ctrlActivate(vcl::TObject* sender);
  void ctrlDeactivate(vcl::TObject* sender);
  void ctrlMinimize(vcl::TObject* sender);
  void ctrlRestore(vcl::TObject* sender);
  void ctrlIdle(vcl::TObject* sender, bool& done);
  void idleCountClick(vcl::TObject* sender);
  void ctrlException(vcl::TObject* sender, const std::exception& e);
  void btnTitleClick(vcl::TObject* sender);
  void iconClick(vcl::TObject* sender);
  void btnNoIconClick(vcl::TObject* sender);
  void btnFailClick(vcl::TObject* sender);
  void hintPauseChange(vcl::TObject* sender, int index);
  void hintColorChange(vcl::TObject* sender, int index);

  // The icons the page offers, drawn in code.
  const vcl::TBitmap& IconPicture(int index) const { return *icons_.at(index); }
  int IdleCount() const { return idles_; }

 protected:
  void Loaded() override;

 private:
  void Log(const vcl::String& line);
  void ShowSettings();

  std::vector<std::unique_ptr<vcl::TBitmap>> icons_;
  vcl::String saved_title_;
  vcl::TColor saved_hint_color_;
  int saved_hint_pause_ = 0;
  int idles_ = 0;
  int titles_ = 0;
};
