// The drive and printer combo boxes on stand-in mount tables and print systems: their lines and
// values, the lines read again on each drop with the value kept or moved to what holds it now,
// the icon theme's pictures and the glyph in their place, the default queue in bold, the grey
// "(no printers)" line that neither clicks nor keys can choose, handlers that free the combo
// as a drop changes its value, and the values stored in a form file.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "controls/tests/combo_test_support.h"
#include "controls/zkt_drive_combo_box.h"
#include "controls/zkt_drop_down_window.h"
#include "controls/zkt_printer_combo_box.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/png_image.h"
#include "platform/graphics/system_colors.h"
#include "platform/os/tests/temp_dir.h"

namespace zkt::testing {
namespace {

using vcl::String;

vcl::TMount Volume(const char* point, const char* label = "", vcl::TMountKind kind = vcl::mkFixed) {
  return {point, "/dev/x", "ext4", label, false, kind};
}

// What the combos show, from stand-ins that the tests change between drops.
class DrivePrinterComboTest : public ComboInputTest {
 protected:
  DrivePrinterComboTest() {
    old_mounts_ = SetMountSource([this] {
      ++mount_reads_;
      return mounts_;
    });
    old_queues_ = SetPrinterQueueSource([this] {
      ++queue_reads_;
      return queues_;
    });
    form_ = ShowForm(vcl::Rect(100, 100, 500, 300));
    other_ = new vcl::testing::TTestButton(form_, form_, vcl::Rect(300, 10, 360, 30));
  }
  ~DrivePrinterComboTest() override {
    SetMountSource(std::move(old_mounts_));
    SetPrinterQueueSource(std::move(old_queues_));
  }

  template <class T>
  T* Make() {
    auto* combo = new T(form_);
    combo->SetParent(form_);
    combo->Font()->SetName(u"ZKT Box Test");
    combo->Font()->SetHeight(8);
    combo->SetBounds(10, 10, 160, 23);
    LogEvents(*combo);
    combo->SetFocus();
    Pump();
    return combo;
  }

  vcl::TPoint Face(const TZKTCustomComboBox& combo) {
    return combo.ClientToScreen({combo.Width() / 2, combo.Height() / 2});
  }
  // Past the icon, on the line's text.
  vcl::TPoint Line(const TZKTCustomComboBox& combo, int index) {
    return LinePoint(combo, index, 30);
  }
  std::vector<String> Lines(const TZKTCustomComboBox& combo) {
    std::vector<String> lines;
    for (int i = 0; i < combo.Items()->Count(); ++i) lines.push_back(combo.Items()->Strings(i));
    return lines;
  }

  // Writes the form to text and reads it back into a new form.
  std::unique_ptr<vcl::TForm> RoundTrip() {
    delete other_;  // a test-only control that form files do not know
    other_ = nullptr;
    form_->SetName(u"Stored");
    const std::string text = vcl::StringToUtf8(vcl::ComponentToText(form_));
    auto loaded = std::make_unique<vcl::TForm>(nullptr);
    vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                           loaded.get());
    return loaded;
  }

  std::vector<vcl::TMount> mounts_ = {Volume("/"), Volume("/home"),
                                      Volume("/media/u/STICK", "Holiday photos", vcl::mkRemovable),
                                      Volume("/mnt/share", "", vcl::mkNetwork)};
  std::vector<vcl::TPrinterQueue> queues_ = {{"Office_Laser", "Office laser", false},
                                             {"Colour_Inkjet", "Colour inkjet", true},
                                             {"Label_Printer", "", false}};
  int mount_reads_ = 0;
  int queue_reads_ = 0;
  TZKTMountSource old_mounts_;
  TZKTPrinterQueueSource old_queues_;
};

TEST_F(DrivePrinterComboTest, DriveLinesShowLabelsOrMountPointsAndDriveFindsTheVolumeOfAFolder) {
  auto* combo = Make<TZKTDriveComboBox>();
  EXPECT_EQ(Lines(*combo), (std::vector<String>{u"/", u"/home", u"Holiday photos", u"/mnt/share"}));
  EXPECT_EQ(combo->Drive(), u"/");  // the root is chosen to begin with
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"/home/u/Documents", u"/home"}, {u"/media/u/STICK", u"/media/u/STICK"},
      {u"/media/u/STICKER", u"/"},  // a folder beside the stick's is on the root
      {u"/mnt/share/", u"/mnt/share"},  {u"", u""},
      {u"relative/folder", u""},
  };
  for (const auto& [folder, drive] : cases) {
    combo->SetDrive(folder);
    EXPECT_EQ(combo->Drive(), drive) << vcl::StringToUtf8(folder);
  }
  // A combo of its own source, and back to the installed one.
  combo->SetSource([] { return std::vector<vcl::TMount>{Volume("/"), Volume("/srv", "Data")}; });
  EXPECT_EQ(Lines(*combo), (std::vector<String>{u"/", u"Data"}));
  combo->SetSource({});
  EXPECT_EQ(combo->Items()->Count(), 4);
}

TEST_F(DrivePrinterComboTest, EachDropReadsTheVolumesAgainAndKeepsTheChosenOne) {
  auto* combo = Make<TZKTDriveComboBox>();
  combo->SetDrive(u"/media/u/STICK");
  log_.clear();
  const int reads = mount_reads_;
  // A new volume before the stick: the stick stays chosen on its new line.
  mounts_.insert(mounts_.begin() + 2, Volume("/home/u/backup", "Backup"));
  Key(kF4);
  ASSERT_TRUE(combo->DroppedDown());
  EXPECT_EQ(mount_reads_, reads + 1);
  EXPECT_EQ(combo->Items()->Count(), 5);
  EXPECT_EQ(combo->ItemIndex(), 3);
  EXPECT_EQ(combo->ListPart()->ItemIndex(), 3);
  EXPECT_EQ(combo->Drive(), u"/media/u/STICK");
  Key(vcl::VK_ESCAPE);
  // The stick is pulled: the next drop chooses the root, which now holds its folder.
  mounts_.erase(mounts_.begin() + 3);
  log_.clear();
  Click(Face(*combo));
  ASSERT_TRUE(combo->DroppedDown());
  EXPECT_EQ(mount_reads_, reads + 2);
  EXPECT_EQ(combo->Drive(), u"/");
  EXPECT_EQ(log_, std::vector<std::string>{"change"});
  Click(Line(*combo, 2));
  EXPECT_EQ(combo->Drive(), u"/home/u/backup");
  EXPECT_EQ(combo->Text(), u"Backup");
  // Stepping through a closed combo reads nothing.
  Key(vcl::VK_DOWN);
  EXPECT_EQ(combo->Drive(), u"/mnt/share");
  EXPECT_EQ(mount_reads_, reads + 2);
}

TEST_F(DrivePrinterComboTest, AHandlerMayFreeTheComboWhenADropChangesItsValue) {
  for (TZKTCustomComboBox* combo : std::initializer_list<TZKTCustomComboBox*>{
           Make<TZKTDriveComboBox>(), Make<TZKTPrinterComboBox>()}) {
    if (auto* drive = dynamic_cast<TZKTDriveComboBox*>(combo)) drive->SetDrive(u"/mnt/share");
    if (auto* printer = dynamic_cast<TZKTPrinterComboBox*>(combo))
      printer->SetPrinterName(u"Label_Printer");
    combo->OnChange = [](vcl::TObject* sender) { delete sender; };
    const vcl::TLiveness::TWatch alive = combo->Watch();
    mounts_.pop_back();
    queues_.pop_back();
    combo->SetFocus();
    Key(kF4);
    EXPECT_FALSE(alive);
  }
  Click(other_->ClientToScreen({5, 5}));
  EXPECT_EQ(other_->Clicks, 1);  // nothing holds the pointer
}

// A 16-pixel picture of one colour as an icon theme's PNG.
void WriteIcon(const std::string& folder, const std::string& name, vcl::TColor colour) {
  vcl::TPngImage png;
  png.Bitmap().SetSize(16, 16);
  png.Bitmap().Canvas()->Brush()->SetColor(colour);
  png.Bitmap().Canvas()->FillRect(vcl::Rect(0, 0, 16, 16));
  const std::vector<uint8_t> bytes = png.SaveToBytes();
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/" + name + ".png", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The face shows the chosen volume's icon left of its text: the theme's picture of its kind
// (a removable drive's falls back to a disk's), the pack's folder glyph where the theme has
// none.
TEST_F(DrivePrinterComboTest, TheFaceShowsTheThemesIconOfTheVolumeOrTheFolderGlyph) {
  vcl::testing::TempDir data;
  WriteIcon(data.Path() + "/icons/hicolor/16x16/devices", "drive-harddisk", vcl::clRed);
  WriteIcon(data.Path() + "/icons/Adwaita/16x16/places", "network-server", vcl::clBlue);
  const char* saved = std::getenv("XDG_DATA_DIRS");
  const std::string savedDirs = saved != nullptr ? saved : "";
  setenv("XDG_DATA_DIRS", data.Path().c_str(), 1);
  auto* combo = Make<TZKTDriveComboBox>();
  other_->SetFocus();
  // The picture's square starts past the two-pixel frame and a gap of two.
  auto colourAt = [&](int x, int y) {
    const auto bitmap = Capture(*combo);
    return vcl::PixelToRGB(bitmap->ScanLine(y)[x]);
  };
  const int middle = combo->Height() / 2;
  EXPECT_EQ(colourAt(4, middle), vcl::clRed);
  EXPECT_EQ(colourAt(19, middle), vcl::clRed);
  EXPECT_EQ(colourAt(20, middle), vcl::ColorToRGB(vcl::clWindow));
  combo->SetDrive(u"/mnt/share");
  EXPECT_EQ(colourAt(10, middle), vcl::clBlue);
  combo->SetDrive(u"/media/u/STICK");  // no removable picture: the disk's stands in
  EXPECT_EQ(colourAt(10, middle), vcl::clRed);
  // No optical picture at all: the folder glyph.
  combo->SetSource([] { return std::vector{Volume("/media/u/DISC", "Maps", vcl::mkOptical)}; });
  combo->SetDrive(u"/media/u/DISC");
  const auto bitmap = Capture(*combo);
  int drawn = 0;
  for (int y = 2; y < combo->Height() - 2; ++y)
    for (int x = 4; x < 20; ++x) {
      const vcl::TColor colour = vcl::PixelToRGB(bitmap->ScanLine(y)[x]);
      EXPECT_TRUE(colour != vcl::clRed && colour != vcl::clBlue);
      drawn += colour != vcl::ColorToRGB(vcl::clWindow);
    }
  EXPECT_GT(drawn, 20);
  if (saved != nullptr)
    setenv("XDG_DATA_DIRS", savedDirs.c_str(), 1);
  else
    unsetenv("XDG_DATA_DIRS");
}

TEST_F(DrivePrinterComboTest, PrinterLinesShowDescriptionsAndTheDefaultIsChosenFirst) {
  auto* combo = Make<TZKTPrinterComboBox>();
  EXPECT_EQ(Lines(*combo),
            (std::vector<String>{u"Office laser", u"Colour inkjet", u"Label_Printer"}));
  EXPECT_EQ(combo->DefaultIndex(), 1);
  EXPECT_EQ(combo->PrinterName(), u"Colour_Inkjet");
  combo->SetPrinterName(u"Office_Laser");
  EXPECT_EQ(combo->Text(), u"Office laser");
  combo->SetPrinterName(u"Basement");  // unknown: the default
  EXPECT_EQ(combo->PrinterName(), u"Colour_Inkjet");
  // Chosen with the keys and the list like any combo's lines.
  Key(vcl::VK_DOWN);
  EXPECT_EQ(combo->PrinterName(), u"Label_Printer");
  Key(kF4);
  Click(Line(*combo, 0));
  EXPECT_EQ(combo->PrinterName(), u"Office_Laser");
}

TEST_F(DrivePrinterComboTest, EachDropReadsTheQueuesAgainKeepingTheChosenOneByName) {
  auto* combo = Make<TZKTPrinterComboBox>();
  combo->SetPrinterName(u"Label_Printer");
  queues_.insert(queues_.begin(), {"Archive", "Archive copier", false});
  Key(kF4);
  EXPECT_EQ(combo->PrinterName(), u"Label_Printer");
  EXPECT_EQ(combo->ListPart()->ItemIndex(), 3);
  Key(vcl::VK_ESCAPE);
  queues_.pop_back();
  Key(kF4);
  EXPECT_EQ(combo->PrinterName(), u"Colour_Inkjet");  // gone: the default
  Key(vcl::VK_ESCAPE);
  const int reads = queue_reads_;
  Key(vcl::VK_UP);
  EXPECT_EQ(queue_reads_, reads);
}

// The default queue's line is bold: of two lines with one text, it has more ink.
TEST_F(DrivePrinterComboTest, TheDefaultQueuesLineIsBold) {
  queues_ = {{"A", "Laser", false}, {"B", "Laser", true}, {"C", "Other", false}};
  auto* combo = Make<TZKTPrinterComboBox>();
  combo->Font()->SetName(u"DejaVu Sans");
  combo->Font()->SetHeight(-12);
  combo->SetPrinterName(u"C");  // the highlight stays off the two lines
  Key(kF4);
  ASSERT_TRUE(combo->DroppedDown());
  const auto bitmap = Capture(*combo->DropDownWindow());
  auto ink = [&](int index) {
    const vcl::TRect r = combo->ListPart()->ItemRect(index);
    const vcl::TPoint origin =
        combo->DropDownWindow()->ScreenToClient(combo->ListPart()->ClientToScreen({r.Left, r.Top}));
    int count = 0;
    for (int y = origin.Y; y < origin.Y + r.Height(); ++y)
      for (int x = origin.X; x < origin.X + r.Width(); ++x)
        count += vcl::PixelToRGB(bitmap->ScanLine(y)[x]) != vcl::ColorToRGB(vcl::clWindow);
    return count;
  };
  EXPECT_GT(ink(1), ink(0) * 11 / 10);
}

TEST_F(DrivePrinterComboTest, NoPrintersGivesOneGreyLineThatNeitherClicksNorKeysChoose) {
  queues_.clear();
  auto* combo = Make<TZKTPrinterComboBox>();
  EXPECT_EQ(Lines(*combo), std::vector<String>{u"(no printers)"});
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->PrinterName(), u"");
  // Closed: the stepping keys and typing choose nothing.
  for (const uint16_t key : {vcl::VK_DOWN, vcl::VK_UP, vcl::VK_HOME, vcl::VK_END, vcl::VK_NEXT})
    Key(key);
  Input().Char(u'(');
  Pump();
  EXPECT_EQ(combo->ItemIndex(), -1);
  // Open: the keys move no highlight, Enter takes nothing, a click on the line is refused.
  Key(kF4);
  ASSERT_TRUE(combo->DroppedDown());
  Key(vcl::VK_DOWN);
  Key(vcl::VK_RETURN);
  EXPECT_FALSE(combo->DroppedDown());
  Key(kF4);
  Click(Line(*combo, 0));
  EXPECT_TRUE(combo->DroppedDown());
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(log_, (std::vector<std::string>{"closeup:accepted", "closeup:cancelled"}));
  // A printer set up meanwhile shows on the next drop and becomes the value.
  queues_ = {{"New", "New printer", true}};
  Key(kF4);
  EXPECT_EQ(combo->PrinterName(), u"New");
}

TEST_F(DrivePrinterComboTest, DriveAndPrinterAreStoredInTheFormFile) {
  auto* drive = Make<TZKTDriveComboBox>();
  drive->SetName(u"Drive");
  drive->SetDrive(u"/home");
  auto* printer = Make<TZKTPrinterComboBox>();
  printer->SetName(u"Printer");
  printer->SetPrinterName(u"Label_Printer");
  auto loaded = RoundTrip();
  auto* driveBack = dynamic_cast<TZKTDriveComboBox*>(loaded->FindComponent(u"Drive"));
  auto* printerBack = dynamic_cast<TZKTPrinterComboBox*>(loaded->FindComponent(u"Printer"));
  ASSERT_NE(driveBack, nullptr);
  ASSERT_NE(printerBack, nullptr);
  EXPECT_EQ(driveBack->Drive(), u"/home");
  EXPECT_EQ(printerBack->PrinterName(), u"Label_Printer");
  // On a machine without that stick and queue: the root and the default.
  drive->SetDrive(u"/media/u/STICK");
  mounts_.erase(mounts_.begin() + 2);
  queues_.pop_back();
  loaded = RoundTrip();
  EXPECT_EQ(dynamic_cast<TZKTDriveComboBox*>(loaded->FindComponent(u"Drive"))->Drive(), u"/");
  EXPECT_EQ(dynamic_cast<TZKTPrinterComboBox*>(loaded->FindComponent(u"Printer"))->PrinterName(),
            u"Colour_Inkjet");
}

}  // namespace
}  // namespace zkt::testing
