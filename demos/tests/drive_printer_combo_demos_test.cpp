// The drive and printer combo pages: the showcase's samples, the live combo on this computer's
// volumes and print queues, switched to the samples and used with keys and clicks, each drop
// reading the list afresh.

#include <gtest/gtest.h>

#include "controls/zkt_drive_combo_box.h"
#include "controls/zkt_printer_combo_box.h"
#include "demos/list/drive_printer_combo_demos.h"
#include "demos/tests/demo_test_support.h"
#include "platform/ui/printer.h"

namespace {

using vcl::String;
constexpr uint16_t kF4 = vcl::VK_F1 + 3;

class DrivePrinterComboDemosTest : public panoshow::testing::DemoTest {
 protected:
  void ClickLine(const zkt::TZKTCustomComboBox& combo, int index) {
    const vcl::TRect r = combo.ListPart()->ItemRect(index);
    const vcl::TPoint at = combo.ListPart()->ClientToScreen({r.Left + 30, (r.Top + r.Bottom) / 2});
    session_.Input().Click(at.X, at.Y);
    Pump();
  }
};

TEST_F(DrivePrinterComboDemosTest, TheDrivePageListsThisComputerAndTheSampleVolumes) {
  auto* page = Show<TfrmTZKTDriveComboBox>();
  ASSERT_NE(page->demo, nullptr);
  // This computer's volumes, the root first where the table lists it.
  const std::vector<vcl::TMount> mounts = vcl::ReadMounts();
  EXPECT_EQ(page->demo->Mounts(), mounts);
  if (!mounts.empty() && mounts.front().MountPoint == "/") {
    EXPECT_EQ(page->demo->Drive(), u"/");
    EXPECT_EQ(Caption(*page, u"report"), u"Drive: /");
  }
  Tick(*page, u"sample");
  EXPECT_EQ(page->demo->Mounts(), TfrmTZKTDriveComboBox::SampleVolumes());
  page->demo->SetFocus();
  Key(kF4);
  ASSERT_TRUE(page->demo->DroppedDown());
  EXPECT_EQ(Caption(*page, u"reads"), u"Volumes read 3 times");
  Key(vcl::VK_END);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(page->demo->Drive(), u"/mnt/office");
  EXPECT_EQ(Caption(*page, u"report"), u"Drive: /mnt/office");
  EXPECT_EQ(Caption(*page, u"details"), u"cifs on //fileserver/office, network share");
  Key(kF4);
  ClickLine(*page->demo, 4);
  EXPECT_EQ(page->demo->Text(), u"Road maps");
  EXPECT_EQ(Caption(*page, u"details"), u"iso9660 on /dev/sr0, optical disc, read-only");
  EXPECT_EQ(Caption(*page, u"reads"), u"Volumes read 4 times");
}

TEST_F(DrivePrinterComboDemosTest, TheDriveSamplesNeverReadThisComputersVolumes) {
  int reads = 0;
  const zkt::TZKTMountSource before = zkt::SetMountSource([&reads] {
    ++reads;
    return vcl::ReadMounts();
  });
  auto* page = Show<TfrmTZKTDriveComboBox>();
  // Only the live combo, as the form makes it; the eight samples read the laptop's.
  EXPECT_EQ(reads, 1);
  // The page hands back the source it found: later combos read this computer again.
  new zkt::TZKTDriveComboBox(page);
  EXPECT_EQ(reads, 2);
  zkt::SetMountSource(before);
}

TEST_F(DrivePrinterComboDemosTest, ThePrinterPageListsThePrintSystemAndTheSampleQueues) {
  auto* page = Show<TfrmTZKTPrinterComboBox>();
  ASSERT_NE(page->demo, nullptr);
  if (page->demo->Queues().empty()) {
    EXPECT_EQ(page->demo->Items()->Strings(0), u"(no printers)");
    EXPECT_EQ(page->demo->PrinterName(), u"");
  }
  Tick(*page, u"sample");
  EXPECT_EQ(page->demo->PrinterName(), u"Office_Laser");  // the default
  EXPECT_EQ(Caption(*page, u"details"), u"Office laser, floor 2, the default printer");
  page->demo->SetFocus();
  Key(kF4);
  ClickLine(*page->demo, 2);
  EXPECT_EQ(Caption(*page, u"report"), u"PrinterName: Dispatch_Labels");
  EXPECT_EQ(Caption(*page, u"details"), u"Label printer at dispatch");
  // Back to the print system: the queue chosen among the samples is not there.
  Tick(*page, u"sample");
  EXPECT_EQ(page->demo->Queues().size(), vcl::TPrinter::Queues().size());
  EXPECT_EQ(Caption(*page, u"reads"), u"Queues read 4 times");
}

}  // namespace
