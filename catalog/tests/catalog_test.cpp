/*
 * Loads the catalog and global data modules from their form resources once for the whole suite.
 * The tests check the package string list and icon strips, in package order, with three lines and
 * one icon per component. They also check that each bar caption sits at its record position, the
 * sizes of the global pictures, and where and when the marker picture is written. The package and
 * bar tables here are separate copies, compared with the loaded modules rather than with
 * BarSections.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "catalog/d_component_data.h"
#include "catalog/d_global_data.h"
#include "platform/base/form_streaming.h"

namespace {

using vcl::String;

// Package names in storage order. The i-th string list item and the i-th image list item must both
// carry the i-th name, and a section's icon entry indexes this list; for example, 9 is ZKT Sys.
const char16_t* const kPackages[] = {
    u"ZKT Std",      u"ZKT Ext",        u"ZKT Cont",  u"ZKT Edit",  u"ZKT List",    u"ZKT Dlg",
    u"ZKT Dlg Sys",  u"ZKT Validators", u"ZKT MM",    u"ZKT Sys",   u"ZKT Form",    u"ZKT DB",
    u"ZKT DB Edit",  u"ZKT DB List",    u"ZKT Shell", u"ZKT Text",  u"ZKT DB Text", u"ZKT Rich",
    u"ZKT Sys Info", u"ZKT Search",     u"ZKT Web",   u"ZKT Bar",   u"ZKT Design",  u"ZKT Storage",
    u"ZKT Fx",       u"ZKT Script",     u"ZKT Chart", u"ZKT Print", u"ToolBar97",   u"ZKT Old"};

// The control center's button bar: each section's icon entry in mi and its captions in bar
// order, which are the records of that package in the same order.
struct Section {
  // Index of the package in both ms and mi.
  int entry;
  std::vector<const char16_t*> captions;
};
// One entry per bar section after General Info, in bar order. The entries 5, 3, 4 show that bar
// order differs from package order.
const Section kSections[] = {
    {0, {u"TZKTFaceController", u"TZKTSimpleLabel",      u"TZKTLabel",       u"TZKTDockLabel",
         u"TZKTGlyphLabel",     u"TZKTInformationLabel", u"TZKTSpeedButton", u"TZKTDockSpeedButton",
         u"TZKTHTMLLabel",      u"TZKTButton",           u"TZKTDockButton",  u"TZKTSimplePanel",
         u"TZKTBackPanel",      u"TZKTDrawEdge",         u"TZKTProgress",    u"TZKTGroupBox",
         u"TZKTCheckBox",       u"TZKTRadioButton",      u"TZKTRadioGroup",  u"TZKTCheckGroup",
         u"TZKTScrollBar",      u"TZKTStaticText"}},
    {1,
     {u"TZKTPageControl",
      u"TZKTTabControl",
      u"TZKTAssist",
      u"TZKTTrackBar",
      u"TZKTStatusBar",
      u"TZKTButtonBar",
      u"TZKTButtonBarPopupMenu",
      u"TZKTDlgButtonPanel",
      u"TZKTButtonPanel",
      u"TZKTSplitterPanel",
      u"TZKTScrollBox",
      u"TZKTFormDisplay",
      u"TZKTFormTabControl",
      u"TZKTNoteBook",
      u"TZKTCalendar",
      u"TZKTCalendar Demo 2",
      u"TZKTCalculator",
      u"TZKTCaptionPanel",
      u"TZKTCaptionPanelGroup",
      u"TZKTLEDLabel",
      u"TZKTPanelFill",
      u"TZKTFill",
      u"TZKTShadowFill",
      u"TZKTProgressFill",
      u"TZKTHeader",
      u"TZKTHeaderPanel",
      u"TZKTHeaderPanelButton",
      u"TZKTLImage",
      u"TZKTNImage",
      u"TZKTTechnicalLine",
      u"TZKTClock"}},
    {2,
     {u"TZKTContainerCtrl", u"TZKTBitmapList", u"TZKTImageList", u"TZKTStringList", u"TZKTWaveList",
      u"TZKTImageListConnector", u"TZKTImageListVCLConnector", u"TZKTGraphicList",
      u"TZKTGenericList", u"TZKTMMButtonFaceController", u"TZKTStackComponent",
      u"TZKTQueueComponent", u"TZKTListComponent"}},
    {5,
     {u"TZKTAboutDlg",
      u"TZKTTipDlg",
      u"TZKTInputDlg",
      u"TZKTCheckListDlg",
      u"TZKTMessageBoxDlg",
      u"TZKTCalendarDlg",
      u"TZKTCalculatorDlg",
      u"TZKTTextEditDlg",
      u"TZKTBrowseDlg",
      u"TZKTDirDlg",
      u"TZKTWindowListDlg",
      u"TZKTFormOpenDialog",
      u"TZKTFormSaveDialog",
      u"TZKTFormColorDialog",
      u"TZKTFormFontDialog",
      u"TZKTFormPageSetupDialog",
      u"TZKTFormPrinterSetupDialog",
      u"TZKTFormPrintCommDialog",
      u"TZKTFormFolderDialog",
      u"TZKTFormChangeIconDialog",
      u"TZKTFormInsertObjectDialog"}},
    {3,
     {u"TZKTEdit", u"TZKTEditActions", u"TZKTMemo", u"TZKTMaskEdit", u"TZKTCalendarEdit",
      u"TZKTBrowseEdit", u"TZKTColorEdit", u"TZKTFileOpenEdit", u"TZKTFileSaveEdit",
      u"TZKTExtSpinEdit", u"TZKTCalculatorEdit", u"TZKTEditAutoComplete"}},
    {4,
     {u"TZKTListBox",
      u"TZKTImageListBox",
      u"TZKTExtListBox",
      u"TZKTCheckListBox",
      u"TZKTFontListBox",
      u"TZKTFontSizeListBox",
      u"TZKTColorListBox",
      u"TZKTListComboBox",
      u"TZKTTreeComboBox",
      u"TZKTHeaderListComboBox",
      u"TZKTCheckListComboBox",
      u"TZKTComboBox",
      u"TZKTImageComboBox",
      u"TZKTColorComboBox",
      u"TZKTFontComboBox",
      u"TZKTFontSizeComboBox",
      u"TZKTPrinterComboBox",
      u"TZKTDriveComboBox",
      u"TZKTCalculatorComboBox",
      u"TZKTCalendarCombo",
      u"TZKTTrackBarComboBox"}},
    {9, {u"TZKTApplicationCtrl", u"TZKTTimerPool",    u"TZKTAlarmComponent", u"TZKTIniCtrl",
         u"TZKTMRUList",         u"TZKTOneInstance",  u"TZKTSysInfo",        u"TZKTHint",
         u"TZKTShapeHint",       u"TZKTMessageHint",  u"TZKTFMDrop",         u"TZKTHookComponent",
         u"TZKTTrayIcon",        u"TZKTGlobalHotKey", u"TZKTHideNonVC",      u"TZKTMousePositioner",
         u"TZKTMouseFencer",     u"TZKTStopWatch",    u"TZKTSendKeys",       u"TZKTTxtPrinter",
         u"TZKTObjectStorage",   u"TZKTPopupMenu",    u"TZKTStarter",        u"TZKTVersionInfo",
         u"TZKTFileCtrl",        u"TZKTFileGrep"}},
    {8, {u"TZKTForm",           u"TZKTBack",           u"TZKTFormFill",  u"TZKTFormShadow",
         u"TZKTFormStyler",     u"TZKTFormShape",      u"TZKTSysMenu",   u"TZKTCaptionButtons",
         u"TZKTPanelShape",     u"TZKTWndButtonShape", u"TZKTLabelFill", u"TZKTGraphicLabel",
         u"TZKTAniCtrl",        u"TZKTScrollText",     u"TZKTMMButton",  u"TZKTShapeButton",
         u"TZKT3DEffectButton", u"TZKTHiTimer",        u"TZKTWaveComp",  u"TZKTShapeControl",
         u"TZKTRepeatedShape"}},
    {15,
     {u"TZKTTextContainer", u"TZKTTextLabel", u"TZKTTextPanel", u"TZKTTextScroll",
      u"TZKTTextCheckBox", u"TZKTTextRadioButton", u"TZKTTextButton", u"TZKTTextSpeedButton",
      u"TZKTTextListBox", u"TZKTTextRadioGroup", u"TZKTTextCheckGroup", u"TZKTTextHint",
      u"TZKTTextShapeHint"}},
};

class Catalog : public ::testing::Test {
 protected:
  // Runs once before any test. Both modules are made without an owner and filled from their form
  // resources, so Loaded has bound ms, mi and toolbars. The global module is read because the
  // picture and marker tests take their bitmaps from the global container.
  static void SetUpTestSuite() {
    cdata = new Td_cdata(nullptr);
    ASSERT_TRUE(vcl::ReadFormResourceOfClass(*cdata));
    global = new Tglobaldata(nullptr);
    ASSERT_TRUE(vcl::ReadFormResourceOfClass(*global));
  }
  // Without an owner, nothing else frees the modules. They were never stored in d_cdata or
  // globaldata, so their destructors leave those globals alone.
  static void TearDownTestSuite() {
    delete cdata;
    delete global;
  }
  static Td_cdata* cdata;
  static Tglobaldata* global;
};
// Static data members need these out-of-class definitions. They stay null until SetUpTestSuite
// runs.
Td_cdata* Catalog::cdata = nullptr;
Tglobaldata* Catalog::global = nullptr;

TEST_F(Catalog, PackagesComeInOrderWithThreeLinesPerComponentAndAnIconEach) {
  ASSERT_NE(cdata->ms, nullptr);
  ASSERT_NE(cdata->mi, nullptr);
  // There are 30 packages, and the image list has one item more: the General Info icons at index
  // 30.
  ASSERT_EQ(cdata->ms->Count(), 30);
  ASSERT_EQ(cdata->mi->Count(), 31);
  for (int i = 0; i < 30; ++i) {
    zkt::TZKTStringListItem* lines = cdata->ms->GetArrayItem(i);
    zkt::TZKTImageListItem* icons = cdata->mi->GetArrayItem(i);
    EXPECT_EQ(lines->Description(), kPackages[i]);
    EXPECT_EQ(icons->Description(), lines->Description());
    EXPECT_EQ(lines->ListIndex(), i);
    EXPECT_TRUE(lines->Compressed());
    EXPECT_TRUE(icons->Compressed());
    EXPECT_EQ(icons->Width(), 28);
    EXPECT_EQ(icons->Height(), 28);
    // The stored text splits into three lines per component and the empty rest after the
    // last line break.
    const String text = lines->Items()->Text();
    // Counts the CRLF separators and adds one. A text of n lines, each ending in CRLF, gives n + 1
    // parts; 6 lines give 7. A missing final break or a CRLF inside a line changes that count.
    size_t parts = 1;
    for (size_t at = text.find(u"\r\n"); at != String::npos; at = text.find(u"\r\n", at + 2)) {
      ++parts;
    }
    // This ASSERT ends the whole test at the first package whose line count is not a multiple of
    // three, and the streamed i names that package.
    ASSERT_EQ(lines->Items()->Count() % 3, 0) << i;
    EXPECT_EQ(parts, static_cast<size_t>(lines->Items()->Count() + 1));
    const int records = lines->Items()->Count() / 3;
    EXPECT_GT(records, 0);
    // Each component record has exactly one icon in its package strip.
    EXPECT_EQ(icons->Count(), records) << vcl::StringToUtf8(lines->Description());
    for (int k = 0; k < records; ++k) {
      const String marker = lines->Items()->Strings(3 * k + 1);
      EXPECT_TRUE(marker == u"0" || marker == u"1");
      EXPECT_FALSE(lines->Items()->Strings(3 * k + 2).empty());
    }
  }
  // The extra item is uncompressed and 4-bit. Its 14 icons match the fourteen General Info items
  // with image indexes 0 to 13.
  zkt::TZKTImageListItem* info = cdata->mi->GetArrayItem(30);
  EXPECT_EQ(info->Description(), u"test.bmp");
  EXPECT_FALSE(info->Compressed());
  EXPECT_EQ(info->PixelFormat(), zkt::spf4bit);
  EXPECT_EQ(info->Count(), 14);
}

TEST_F(Catalog, EveryButtonBarCaptionHasItsRecordAtItsIconIndex) {
  for (const Section& section : kSections) {
    zkt::TZKTStringListItem* lines = cdata->ms->GetArrayItem(section.entry);
    // Exactly three lines per caption, so the package holds no record beyond the bar's captions.
    ASSERT_EQ(lines->Items()->Count(), 3 * static_cast<int>(section.captions.size()))
        << section.entry;
    for (size_t k = 0; k < section.captions.size(); ++k) {
      EXPECT_EQ(lines->Items()->Strings(3 * static_cast<int>(k)), section.captions[k]);
      // The no-demo lookup: an exact IndexOf of the class name, the description two below.
      const int at = lines->Items()->IndexOf(section.captions[k]);
      EXPECT_EQ(at, 3 * static_cast<int>(k));
    }
  }
}

TEST_F(Catalog, GlobalPicturesHaveTheirSizes) {
  zkt::TZKTContainer& container = zkt::GlobalContainer();
  // The global container holds twenty bitmaps and one image list item.
  ASSERT_EQ(container.BitmapList()->Count(), 20);
  EXPECT_EQ(container.ImageList()->Count(), 1);
  EXPECT_EQ(container.BitmapList()->Dimensions(4, 0), 32);
  EXPECT_EQ(container.BitmapList()->Dimensions(4, 1), 32);
  EXPECT_EQ(container.BitmapList()->Dimensions(5, 0), 369);
  EXPECT_EQ(container.BitmapList()->Dimensions(5, 1), 94);
  // Bitmap 7 is the picture WritePinBitmap saves as pin.bmp, so it only has to be non-empty.
  EXPECT_GT(container.BitmapList()->Dimensions(7, 0), 0);
  ASSERT_NE(global->toolbars, nullptr);
  ASSERT_EQ(global->toolbars->Count(), 2);
  zkt::TZKTImageListItem* states = global->toolbars->GetArrayItem(0);
  EXPECT_EQ(states->Width(), 72);
  EXPECT_EQ(states->Height(), 24);
  // Because glyph 22 is used, the count must be at least 23.
  EXPECT_GE(states->Count(), 23);  // the top row uses glyphs up to 22
  zkt::TZKTImageListItem* singles = global->toolbars->GetArrayItem(1);
  EXPECT_EQ(singles->Width(), 24);
  EXPECT_GE(singles->Count(), 2);
}

TEST_F(Catalog, MarkerIsWrittenOnceForTheProgramOnly) {
  // A folder named after the process id keeps concurrent runs of the suite apart.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zkt_pin_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const String where = vcl::Utf8ToString(dir.string());
  // A name containing neither Panoshow nor pZKTTextPanel writes nothing, so no file appears.
  EXPECT_FALSE(WritePinBitmap(u"/usr/bin/otherprogram", where));
  EXPECT_FALSE(std::filesystem::exists(dir / "pin.bmp"));
  // The name test ignores case, so lower-case panoshow qualifies. The folder has no pin.bmp yet,
  // so the file is written.
  EXPECT_TRUE(WritePinBitmap(u"/opt/zkt/panoshow", where));
  EXPECT_TRUE(std::filesystem::exists(dir / "pin.bmp"));
  // A second call finds the existing file and will not replace it.
  EXPECT_FALSE(WritePinBitmap(u"/opt/zkt/panoshow", where));
  std::filesystem::remove_all(dir);
}

// The program writes its marker among the user's own data, never into the folder it was
// started from.
TEST_F(Catalog, MarkerGoesToTheUsersDataFolder) {
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("zkt_data_" + std::to_string(getpid()));
  // getenv's result may be overwritten by the next setenv, so the old value is copied into kept
  // first.
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string kept = old ? old : "";
  // The data home is pointed at a temporary folder, so the created folders and the marker land
  // under it.
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  // PanoshowDataFolder creates the folder as well as returning it, which the is_directory check
  // confirms.
  const String folder = PanoshowDataFolder();
  EXPECT_EQ(folder, vcl::Utf8ToString((home / "zkt-tools" / "panoshow").string()));
  EXPECT_TRUE(std::filesystem::is_directory(home / "zkt-tools" / "panoshow"));
  // The name uses a capital P this time, and the new folder starts empty, so the write succeeds.
  EXPECT_TRUE(WritePinBitmap(u"/opt/zkt/Panoshow", folder));
  EXPECT_TRUE(std::filesystem::exists(home / "zkt-tools" / "panoshow" / "pin.bmp"));
  // Restores the variable, or removes it if it was unset before, so later tests see the
  // environment they started with.
  if (old)
    setenv("XDG_DATA_HOME", kept.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  std::filesystem::remove_all(home);
}

}  // namespace
