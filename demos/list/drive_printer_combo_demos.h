#pragma once
// Live demos of the drive and printer combo boxes. Each showcase shows a laptop's volumes or an
// office's print queues in the combo's looks; the live combo lists this computer's volumes or
// the print system's queues, read afresh on each drop, and can switch to the same samples.

#include <vector>

#include "platform/os/mounts.h"
#include "platform/ui/cups_job.h"
#include "platform/ui/form.h"

namespace zkt {
class TZKTDriveComboBox;
class TZKTPrinterComboBox;
}  // namespace zkt

class TfrmTZKTDriveComboBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTDriveComboBox)
  explicit TfrmTZKTDriveComboBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTDriveComboBox* demo = nullptr;
  void demoChange(vcl::TObject* sender);
  void demoDropDown(vcl::TObject* sender);
  void sampleChange(vcl::TObject* sender);

  // A laptop's volumes: disks, sticks, a share and a disc.
  static std::vector<vcl::TMount> SampleVolumes();

 protected:
  void Loaded() override;

 private:
  void ShowVolume();
  bool sample_ = false;
  int reads_ = 0;
};

class TfrmTZKTPrinterComboBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTPrinterComboBox)
  explicit TfrmTZKTPrinterComboBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTPrinterComboBox* demo = nullptr;
  void demoChange(vcl::TObject* sender);
  void demoDropDown(vcl::TObject* sender);
  void sampleChange(vcl::TObject* sender);

  // An office's print queues, the laser on its floor the default.
  static std::vector<vcl::TPrinterQueue> SampleQueues();

 protected:
  void Loaded() override;

 private:
  void ShowQueue();
  bool sample_ = false;
  int reads_ = 0;
};

namespace panoshow {

// Registers the combos these pages' form files name.
void RegisterDriveAndPrinterCombos();

}  // namespace panoshow
