/*
 * Builds the drive combo and printer combo pages and registers both combo classes so form files
 * can name them. Each page draws a grid of showcase combos fed by a fixed list of sample volumes
 * or print queues, then gives the live combo named demo a source lambda that counts its reads in
 * reads_ and returns either the samples or this computer's own volumes or queues, chosen by
 * sample_ at each read. The event handlers only reread the combo's state into the report, details
 * and reads labels.
 */
#include "demos/list/drive_printer_combo_demos.h"

#include "controls/zkt_drive_combo_box.h"
#include "controls/zkt_printer_combo_box.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_bevel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "platform/ui/printer.h"

using panoshow::Find;
using vcl::String;
using vcl::TObject;

namespace {

// x is 10 + column * 176, leaving 16 pixels between 160-wide combos; column 3 starts at 538.
constexpr int kColumnWidth = 160;
constexpr int kColumnStep = 176;

void Say(vcl::TForm& page, const String& label, const String& text) {
  if (auto* found = Find<zkt::TZKTSimpleLabel>(page, label)) found->SetCaption(text);
}

// Singular only for exactly 1: 0 reads "0 times".
String Times(int count) {
  return vcl::IntToStr(count) + (count == 1 ? u" time" : u" times");
}

// mkFixed and any kind not listed both reach the final return.
const char16_t* KindName(vcl::TMountKind kind) {
  switch (kind) {
    case vcl::mkRemovable:
      return u"removable drive";
    case vcl::mkNetwork:
      return u"network share";
    case vcl::mkOptical:
      return u"optical disc";
    case vcl::mkFixed:
      break;
  }
  return u"fixed disk";
}

// Makes source the one new drive combos read, for as long as it lives.
class TInstalledMountSource {
 public:
  explicit TInstalledMountSource(zkt::TZKTMountSource source)
      : before_(zkt::SetMountSource(std::move(source))) {}
  ~TInstalledMountSource() { zkt::SetMountSource(std::move(before_)); }
  TInstalledMountSource(const TInstalledMountSource&) = delete;
  TInstalledMountSource& operator=(const TInstalledMountSource&) = delete;

 private:
  zkt::TZKTMountSource before_;
};

}  // namespace

void panoshow::RegisterDriveAndPrinterCombos() {
  vcl::RegisterClasses(
      {&zkt::TZKTDriveComboBox::StaticClassInfo(), &zkt::TZKTPrinterComboBox::StaticClassInfo()});
}

// ---- The drive combo ----

VCL_IMPLEMENT_CLASS(TfrmTZKTDriveComboBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTDriveComboBox, p) {
  using F = TfrmTZKTDriveComboBox;
  p.Method(u"demoChange", &F::demoChange);
  p.Method(u"demoDropDown", &F::demoDropDown);
  p.Method(u"sampleChange", &F::sampleChange);
}

std::vector<vcl::TMount> TfrmTZKTDriveComboBox::SampleVolumes() {
  return {
      {"/", "/dev/nvme0n1p2", "ext4", "", false, vcl::mkFixed},
      {"/home", "/dev/nvme0n1p3", "ext4", "", false, vcl::mkFixed},
      {"/media/anna/Backup", "/dev/sdc1", "ext4", "Backup disk", false, vcl::mkRemovable},
      {"/media/anna/HOLIDAY", "/dev/sdb1", "vfat", "Holiday photos", false, vcl::mkRemovable},
      {"/media/anna/MAPS", "/dev/sr0", "iso9660", "Road maps", true, vcl::mkOptical},
      {"/mnt/office", "//fileserver/office", "cifs", "", false, vcl::mkNetwork},
  };
}

void TfrmTZKTDriveComboBox::Loaded() {
  vcl::TForm::Loaded();
  {
    // The samples never read this computer's volumes, not even as they are made.
    const TInstalledMountSource laptop(&SampleVolumes);
    // The block's end destroys laptop before demo is set up, so the live combo is made after the
    // earlier mount source is back.
    panoshow::TShowcase showcase(*this);
    const auto sample = [&](int column, int y, const char16_t* heading, const char16_t* drive) {
      const int x = 10 + column * kColumnStep;
      showcase.Heading(x, y, kColumnWidth, heading);
      auto* combo = showcase.Add<zkt::TZKTDriveComboBox>(x, y + 18, kColumnWidth, 23);
      combo->SetTabStop(false);
      // Each sample also gets SampleVolumes as its own source, so its drops list the same sample
      // volumes.
      combo->SetSource(&SampleVolumes);
      combo->SetDrive(drive);
      return combo;
    };
    sample(0, 8, u"the root, without a label", u"/");
    sample(1, 8, u"a stick, by its label", u"/media/anna/HOLIDAY");
    sample(2, 8, u"a network share", u"/mnt/office");
    sample(3, 8, u"a disc", u"/media/anna/MAPS");
    sample(0, 62, u"a single-line frame", u"/home")->Bevel()->SetStandardStyle(zkt::lsSingle);
    sample(1, 62, u"disabled", u"/media/anna/Backup")->SetEnabled(false);
    sample(2, 62, u"no volume chosen", u"");
    auto* large = sample(3, 62, u"a larger font", u"/media/anna/Backup");
    // A -14 font height asks for a larger font, and the combo is made 27 high to fit it.
    large->Font()->SetHeight(-14);
    large->SetHeight(27);
    showcase.Heading(10, 126, 690,
                     u"A laptop's volumes; the combo below lists this computer's, read afresh each "
                     u"time it drops.");
  }

  // The sample mount source is gone by here; demo reads through the source set below.
  demo = Find<zkt::TZKTDriveComboBox>(*this, u"demo");
  if (demo == nullptr) return;
  // Each read the combo makes calls this lambda once, so reads_ counts reads; sample_ is checked
  // at every read, so a toggle applies from the next one.
  demo->SetSource([this] {
    ++reads_;
    return sample_ ? SampleVolumes() : vcl::ReadMounts();
  });
  ShowVolume();
}

void TfrmTZKTDriveComboBox::ShowVolume() {
  if (demo == nullptr) return;
  const int index = demo->ItemIndex();
  const auto& mounts = demo->Mounts();
  // An index outside Mounts, including -1 when nothing is chosen, reports no volume and clears the
  // details.
  if (index < 0 || index >= static_cast<int>(mounts.size())) {
    Say(*this, u"report", u"No volume chosen");
    Say(*this, u"details", u"");
  } else {
    const vcl::TMount& mount = mounts[index];
    Say(*this, u"report", u"Drive: " + demo->Drive());
    // For the root sample this gives "ext4 on /dev/nvme0n1p2, fixed disk".
    Say(*this, u"details",
        vcl::Utf8ToString(mount.FileSystem + " on " + mount.Device) + u", " + KindName(mount.Kind) +
            (mount.ReadOnly ? u", read-only" : u""));
  }
  Say(*this, u"reads", u"Volumes read " + Times(reads_));
}

void TfrmTZKTDriveComboBox::demoChange(TObject*) {
  ShowVolume();
}

void TfrmTZKTDriveComboBox::demoDropDown(TObject*) {
  ShowVolume();
}

void TfrmTZKTDriveComboBox::sampleChange(TObject* sender) {
  // The flag is set before Refresh, so the reread already returns the newly chosen list.
  sample_ = panoshow::CheckedBox(sender);
  if (demo == nullptr) return;
  demo->Refresh();
  // When the old choice is not in the new list, the first volume is chosen, if any.
  if (demo->ItemIndex() < 0 && demo->Items()->Count() > 0) demo->SetItemIndex(0);
  ShowVolume();
}

// ---- The printer combo ----

VCL_IMPLEMENT_CLASS(TfrmTZKTPrinterComboBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTPrinterComboBox, p) {
  using F = TfrmTZKTPrinterComboBox;
  p.Method(u"demoChange", &F::demoChange);
  p.Method(u"demoDropDown", &F::demoDropDown);
  p.Method(u"sampleChange", &F::sampleChange);
}

std::vector<vcl::TPrinterQueue> TfrmTZKTPrinterComboBox::SampleQueues() {
  return {
      {"Office_Laser", "Office laser, floor 2", true},
      {"Studio_Colour", "Colour inkjet in the studio", false},
      {"Dispatch_Labels", "Label printer at dispatch", false},
      {"PDF_Archive", "PDF archive", false},
  };
}

void TfrmTZKTPrinterComboBox::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  const auto sample = [&](int column, int y, const char16_t* heading, const char16_t* queue) {
    const int x = 10 + column * kColumnStep;
    showcase.Heading(x, y, kColumnWidth, heading);
    auto* combo = showcase.Add<zkt::TZKTPrinterComboBox>(x, y + 18, kColumnWidth, 23);
    combo->SetTabStop(false);
    combo->SetSource(&SampleQueues);
    combo->SetPrinterName(queue);
    return combo;
  };
  sample(0, 8, u"the default, in bold", u"Office_Laser");
  sample(1, 8, u"another queue", u"Studio_Colour");
  sample(2, 8, u"a single-line frame", u"PDF_Archive")->Bevel()->SetStandardStyle(zkt::lsSingle);
  sample(3, 8, u"disabled", u"Dispatch_Labels")->SetEnabled(false);
  // An empty queue list stands for a computer without a print system.
  sample(0, 62, u"no print system", u"")->SetSource([] {
    return std::vector<vcl::TPrinterQueue>{};
  });
  auto* large = sample(1, 62, u"a larger font", u"Office_Laser");
  large->Font()->SetHeight(-14);
  large->SetHeight(27);
  showcase.Heading(10, 126, 690,
                   u"An office's print queues; the combo below lists this computer's, read "
                   u"afresh each time it drops.");

  demo = Find<zkt::TZKTPrinterComboBox>(*this, u"demo");
  if (demo == nullptr) return;
  demo->SetSource([this] {
    ++reads_;
    return sample_ ? SampleQueues() : vcl::TPrinter::Queues();
  });
  ShowQueue();
}

void TfrmTZKTPrinterComboBox::ShowQueue() {
  if (demo == nullptr) return;
  const int index = demo->ItemIndex();
  // Empty queues are checked first, so that case is reported even when ItemIndex is also -1.
  if (demo->Queues().empty()) {
    Say(*this, u"report", u"No printers: the print system has no queues or cannot be reached");
    Say(*this, u"details", u"");
  } else if (index < 0) {
    Say(*this, u"report", u"No printer chosen");
    Say(*this, u"details", u"");
  } else {
    Say(*this, u"report", u"PrinterName: " + demo->PrinterName());
    Say(*this, u"details",
        demo->Text() + (index == demo->DefaultIndex() ? u", the default printer" : u""));
  }
  Say(*this, u"reads", u"Queues read " + Times(reads_));
}

void TfrmTZKTPrinterComboBox::demoChange(TObject*) {
  ShowQueue();
}

void TfrmTZKTPrinterComboBox::demoDropDown(TObject*) {
  ShowQueue();
}

void TfrmTZKTPrinterComboBox::sampleChange(TObject* sender) {
  sample_ = panoshow::CheckedBox(sender);
  if (demo == nullptr) return;
  // Refresh rereads the queues through the source, which raises reads_; unlike the drive page, no
  // queue is chosen when the old one is gone.
  demo->Refresh();
  ShowQueue();
}
