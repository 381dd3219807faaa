#pragma once
// Live demos of system components: the stop watch and the version information.

#include "platform/ui/form.h"

namespace zkt {
class TZKTStopWatch;
class TZKTVersionInfo;
}  // namespace zkt

class TfrmTZKTStopWatch : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTStopWatch)
  explicit TfrmTZKTStopWatch(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTStopWatch* watch = nullptr;
  void btnStartClick(vcl::TObject* sender);
  void btnStopClick(vcl::TObject* sender);
  void digitsChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};

class TfrmTZKTVersionInfo : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTVersionInfo)
  explicit TfrmTZKTVersionInfo(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTVersionInfo* info = nullptr;
  void btnReadClick(vcl::TObject* sender);
  // Puts the version block's values into the page's labels.
  void ShowValues();

 protected:
  void Loaded() override;
};
