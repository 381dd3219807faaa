// The bar's 194 items and what each leads to, written out from the design, item by item.

#include <gtest/gtest.h>

#include "catalog/demo_table.h"

namespace panoshow {
namespace {

using Kind = TDemoTarget::Kind;

// What LookUpTarget should return for one item. Only the fields that matter for the kind are set,
// and every other field keeps its default, so a target is compared in full and an unexpected value
// in an unused field also fails.
struct Expected {
  Kind What;
  const char16_t* FormClass = u"";
  const char16_t* Package = u"";
  // Compared exactly with the looked-up note, so a NoDemo row must give the same number the table
  // stores.
  int Note = kNoNote;
  int Document = -1;
};
// Aggregate initialisation sets only What and FormClass; Package, Note and Document stay at their
// defaults.
Expected Form(const char16_t* form_class) {
  return {Kind::Form, form_class};
}
// The note is passed on as given, and the rows use several values, among them -1 and 255.
Expected NoDemo(const char16_t* package, int note) {
  return {Kind::NoDemo, u"", package, note};
}
// Only the document index is set; the form class and package stay empty and the note stays
// kNoNote.
Expected Doc(int document) {
  return {Kind::Document, u"", u"", kNoNote, document};
}

// One expected bar item: the index of its section, its caption as stored, and where it should
// lead.
struct Row {
  int Section;
  const char16_t* Caption;
  Expected Target;
};

// Rows are listed in the bar's own order, section by section, because the first test walks them
// with a single running index; an item added to or moved in the bar needs its row at the same
// position. Each section's row count must also equal the item count in the second test, for
// example 14 for section 0 and 22 for section 1. Several captions share a form: TZKTHeader,
// TZKTHeaderPanel and TZKTHeaderPanelButton all expect TfrmTZKTHeaderPanel.
const Row kRows[] = {
    {0, u"Links&Info", Doc(13)},
    {0, u"Visual Examples", Form(u"TfrmExampleMain")},
    {0, u"ZKT Ledger Pack", Doc(11)},
    {0, u"ZKT Snapshot Pack", Doc(12)},
    {0, u"ZKT DB Pack", Doc(0)},
    {0, u"ZKT Search Pack", Doc(1)},
    {0, u"ZKT Rich Pack", Doc(2)},
    {0, u"ZKT Design Pack", Doc(3)},
    {0, u"ZKT Web Pack", Doc(4)},
    {0, u"ZKT Storage Pack", Doc(5)},
    {0, u"ZKT Chart Pack", Doc(6)},
    {0, u"ZKT Script Pack", Doc(7)},
    {0, u"ZKT Print Pack", Doc(8)},
    {0, u"Tab ZKT Old", Doc(9)},
    {1, u"TZKTFaceController", Form(u"TfrmTZKTFaceController")},
    {1, u"TZKTSimpleLabel", Form(u"TfrmTZKTSimpleLabel")},
    {1, u"TZKTLabel", Form(u"TfrmTZKTLabel")},
    {1, u"TZKTDockLabel", Form(u"TfrmTZKTDockLabel")},
    {1, u"TZKTGlyphLabel", Form(u"TfrmTZKTGlyphLabel")},
    {1, u"TZKTInformationLabel", Form(u"TfrmTZKTInformationLabel")},
    {1, u"TZKTSpeedButton", Form(u"TfrmTZKTSpeedButton")},
    {1, u"TZKTDockSpeedButton", Form(u"TfrmTZKTDockSpeedButton")},
    {1, u"TZKTHTMLLabel", Form(u"TfrmTZKTHTMLLabel")},
    {1, u"TZKTButton", Form(u"TfrmTZKTButton")},
    {1, u"TZKTDockButton", Form(u"TfrmTZKTDockButton")},
    {1, u"TZKTSimplePanel", Form(u"TfrmTZKTSimplePanel")},
    {1, u"TZKTBackPanel", Form(u"TfrmTZKTBackPanel")},
    {1, u"TZKTDrawEdge", Form(u"TfrmTZKTDrawEdge")},
    {1, u"TZKTProgress", Form(u"TfrmTZKTProgress")},
    {1, u"TZKTGroupBox", Form(u"TfrmTZKTGroupBox")},
    {1, u"TZKTCheckBox", Form(u"TfrmTZKTCheckBox")},
    {1, u"TZKTRadioButton", Form(u"TfrmTZKTRadioButton")},
    {1, u"TZKTRadioGroup", Form(u"TfrmTZKTRadioGroup")},
    {1, u"TZKTCheckGroup", Form(u"TfrmTZKTCheckGroup")},
    {1, u"TZKTScrollBar", Form(u"TfrmTZKTScrollBar")},
    {1, u"TZKTStaticText", NoDemo(u"ZKT Std", -1)},
    {2, u"TZKTPageControl", Form(u"TfrmZKTPageControl")},
    {2, u"TZKTTabControl", Form(u"TfrmZKTTabControl")},
    {2, u"TZKTAssist", Form(u"TfrmTZKTAssist")},
    {2, u"TZKTTrackBar", Form(u"TfrmTZKTTrackBar")},
    {2, u"TZKTStatusBar", Form(u"TfrmTZKTStatusBar")},
    {2, u"TZKTButtonBar", Form(u"TfrmTZKTButtonBar")},
    {2, u"TZKTButtonBarPopupMenu", Form(u"TfrmTZKTButtonBarPopupMenu")},
    {2, u"TZKTDlgButtonPanel", Form(u"TfrmTZKTDlgButtonPanel")},
    {2, u"TZKTButtonPanel", Form(u"TfrmTZKTButtonPanel")},
    {2, u"TZKTSplitterPanel", Form(u"TfrmTZKTSplitterPanel")},
    {2, u"TZKTScrollBox", Form(u"TfrmTZKTScrollBox")},
    {2, u"TZKTFormDisplay", Form(u"TfrmTZKTFormDisplay")},
    {2, u"TZKTFormTabControl", Form(u"TfrmTZKTFormTabControl")},
    {2, u"TZKTNoteBook", Form(u"TfrmTZKTNoteBook")},
    {2, u"TZKTCalendar", Form(u"TfrmTZKTCalendar")},
    {2, u"TZKTCalendar Demo 2", Form(u"TfrmZKTCalendarControls_NewFeaturesDemo")},
    {2, u"TZKTCalculator", Form(u"TfrmTZKTCalculator")},
    {2, u"TZKTCaptionPanel", Form(u"TfrmZKTCaptionPanel")},
    {2, u"TZKTCaptionPanelGroup", Form(u"TfrmZKTCaptionPanelGroup")},
    {2, u"TZKTLEDLabel", Form(u"TfrmTZKTLEDLabel")},
    {2, u"TZKTPanelFill", Form(u"TfrmTZKTPanelFill")},
    {2, u"TZKTFill", Form(u"TfrmTZKTFill")},
    {2, u"TZKTShadowFill", Form(u"TfrmTZKTShadowFill")},
    {2, u"TZKTProgressFill", Form(u"TfrmTZKTProgressFill")},
    {2, u"TZKTHeader", Form(u"TfrmTZKTHeaderPanel")},
    {2, u"TZKTHeaderPanel", Form(u"TfrmTZKTHeaderPanel")},
    {2, u"TZKTHeaderPanelButton", Form(u"TfrmTZKTHeaderPanel")},
    {2, u"TZKTLImage", Form(u"TfrmTZKTLImage")},
    {2, u"TZKTNImage", Form(u"TfrmTZKTNImage")},
    {2, u"TZKTTechnicalLine", Form(u"TfrmTZKTTechnicalLine")},
    {2, u"TZKTClock", Form(u"TfrmTZKTClock")},
    {3, u"TZKTContainerCtrl", Form(u"TfrmContainerCtrls")},
    {3, u"TZKTBitmapList", Form(u"TfrmTZKTBitmapList")},
    {3, u"TZKTImageList", Form(u"TfrmIMLViewer")},
    {3, u"TZKTStringList", Form(u"TfrmSLLViewer")},
    {3, u"TZKTWaveList", Form(u"TfrmTZKTWaveList")},
    {3, u"TZKTImageListConnector", Form(u"TfromZKTImageListConnector")},
    {3, u"TZKTImageListVCLConnector", Form(u"TfrmZKTImageListVCLConnector")},
    {3, u"TZKTGraphicList", NoDemo(u"ZKT Cont", 14)},
    {3, u"TZKTGenericList", NoDemo(u"ZKT Cont", 12)},
    {3, u"TZKTMMButtonFaceController", Form(u"TfrmTZKTMMButtonFaceController")},
    {3, u"TZKTStackComponent", Form(u"TfrmTZKTStackComponent")},
    {3, u"TZKTQueueComponent", Form(u"TfrmTZKTQueueComponent")},
    {3, u"TZKTListComponent", Form(u"TfrmTZKTListComponent")},
    {4, u"TZKTAboutDlg", Form(u"TfrmTZKTAboutDlg")},
    {4, u"TZKTTipDlg", Form(u"TfrmTZKTTipDlg")},
    {4, u"TZKTInputDlg", Form(u"TfrmTZKTInputDlg")},
    {4, u"TZKTCheckListDlg", Form(u"TfrmTZKTCheckListDlg")},
    {4, u"TZKTMessageBoxDlg", Form(u"TfrmTZKTMessageBoxDlg")},
    {4, u"TZKTCalendarDlg", Form(u"TfrmTZKTCalendarDlg")},
    {4, u"TZKTCalculatorDlg", Form(u"TfrmTZKTCalculatorDlg")},
    {4, u"TZKTTextEditDlg", Form(u"TfrmTZKTTextEditDlg")},
    {4, u"TZKTBrowseDlg", Form(u"TfrmTZKTBrowseDlg")},
    {4, u"TZKTDirDlg", Form(u"TfrmTZKTDirDlg")},
    {4, u"TZKTWindowListDlg", Form(u"TfrmTZKTWindowListDlg")},
    {4, u"TZKTFormOpenDialog", Form(u"TfrmTZKTFormOpenDialog")},
    {4, u"TZKTFormSaveDialog", Form(u"TfrmTZKTFormSaveDialog")},
    {4, u"TZKTFormColorDialog", Form(u"TfrmTZKTFormColorDialog")},
    {4, u"TZKTFormFontDialog", Form(u"TfrmTZKTFormFontDialog")},
    {4, u"TZKTFormPageSetupDialog", Form(u"TfrmTZKTFormPageSetupDialog")},
    {4, u"TZKTFormPrinterSetupDialog", Form(u"TfrmTZKTFormPrinterSetupDialog")},
    {4, u"TZKTFormPrintCommDialog", Form(u"TfrmTZKTFormPrintCommDialog")},
    {4, u"TZKTFormFolderDialog", Form(u"TfrmTZKTFormFolderDialog")},
    {4, u"TZKTFormChangeIconDialog", Form(u"TfrmTZKTFormChangeIconDialog")},
    {4, u"TZKTFormInsertObjectDialog", Form(u"TfrmTZKTFormInsertObjectDialog")},
    {5, u"TZKTEdit", Form(u"TfrmTZKTEdit")},
    {5, u"TZKTEditActions", Form(u"TfrmTZKTEditActions")},
    {5, u"TZKTMemo", Form(u"TfrmTZKTMemo")},
    {5, u"TZKTMaskEdit", Form(u"TfrmTZKTMaskEdit")},
    {5, u"TZKTCalendarEdit", Form(u"TfrmTZKTCalendarEdit")},
    {5, u"TZKTBrowseEdit", Form(u"TfrmTZKTBrowseEdit")},
    {5, u"TZKTColorEdit", Form(u"TfrmTZKTColorEdit")},
    {5, u"TZKTFileOpenEdit", Form(u"TfrmTZKTFileOpenEdit")},
    {5, u"TZKTFileSaveEdit", Form(u"TfrmTZKTFileSaveEdit")},
    {5, u"TZKTExtSpinEdit", Form(u"TfrmTZKTExtSpinEdit")},
    {5, u"TZKTCalculatorEdit", Form(u"TfrmTZKTCalculatorEdit")},
    {5, u"TZKTEditAutoComplete", Form(u"TfrmTZKTEditAutoComplete")},
    {6, u"TZKTListBox", Form(u"TfrmTZKTListBox")},
    {6, u"TZKTImageListBox", Form(u"TfrmTZKTImageListBox")},
    {6, u"TZKTExtListBox", Form(u"TfrmTZKTExtListBox")},
    {6, u"TZKTCheckListBox", Form(u"TfrmTZKTCheckListBox")},
    {6, u"TZKTFontListBox", Form(u"TfrmTZKTFontListBox")},
    {6, u"TZKTFontSizeListBox", Form(u"TfrmTZKTFontListBox")},
    {6, u"TZKTColorListBox", Form(u"TfrmTZKTColorListBox")},
    {6, u"TZKTListComboBox", NoDemo(u"ZKT List", -1)},
    {6, u"TZKTTreeComboBox", Form(u"TfrmTZKTTreeComboBox")},
    {6, u"TZKTHeaderListComboBox", Form(u"TfrmTZKTHeaderListComboBox")},
    {6, u"TZKTCheckListComboBox", Form(u"TfrmZKTCheckListComboBox")},
    {6, u"TZKTComboBox", Form(u"TfrmTZKTComboBox")},
    {6, u"TZKTImageComboBox", Form(u"TfrmTZKTImageComboBox")},
    {6, u"TZKTColorComboBox", Form(u"TfrmTZKTColorComboBox")},
    {6, u"TZKTFontComboBox", Form(u"TfrmTZKTFontComboBox")},
    {6, u"TZKTFontSizeComboBox", Form(u"TfrmTZKTFontSizeComboBox")},
    {6, u"TZKTPrinterComboBox", Form(u"TfrmTZKTPrinterComboBox")},
    {6, u"TZKTDriveComboBox", Form(u"TfrmTZKTDriveComboBox")},
    {6, u"TZKTCalculatorComboBox", Form(u"TfrmTZKTCalculatorCombo")},
    {6, u"TZKTCalendarCombo", Form(u"TfrmTZKTCalendarCombo")},
    {6, u"TZKTTrackBarComboBox", Form(u"TfrmTZKTTrackBarCombo")},
    {7, u"TZKTApplicationCtrl", Form(u"TfrmTZKTApplicationCtrl")},
    {7, u"TZKTTimerPool", Form(u"TfrmTZKTTimerPool")},
    {7, u"TZKTAlarmComponent", Form(u"TfrmTZKTAlarmComponent")},
    {7, u"TZKTIniCtrl", Form(u"TfrmTZKTIniCtrl")},
    {7, u"TZKTMRUList", Form(u"TfrmTZKTMRUList")},
    {7, u"TZKTOneInstance", NoDemo(u"ZKT Sys", 1)},
    {7, u"TZKTSysInfo", Form(u"TfrmTZKTSysInfo")},
    {7, u"TZKTHint", Form(u"TfrmTZKTHint")},
    {7, u"TZKTShapeHint", Form(u"TfrmTZKTShapeHint")},
    {7, u"TZKTMessageHint", Form(u"TfrmTZKTMessageHint")},
    {7, u"TZKTFMDrop", NoDemo(u"ZKT Sys", 255)},
    {7, u"TZKTHookComponent", NoDemo(u"ZKT Sys", 255)},
    {7, u"TZKTTrayIcon", NoDemo(u"ZKT Sys", 255)},
    {7, u"TZKTGlobalHotKey", NoDemo(u"ZKT Sys", 255)},
    {7, u"TZKTHideNonVC", NoDemo(u"ZKT Sys", 255)},
    {7, u"TZKTMousePositioner", Form(u"TfrmTZKTMousePositioner")},
    {7, u"TZKTMouseFencer", Form(u"TfrmTZKTMouseFencer")},
    {7, u"TZKTStopWatch", Form(u"TfrmTZKTStopWatch")},
    {7, u"TZKTSendKeys", Form(u"TfrmTZKTSendKeys")},
    {7, u"TZKTTxtPrinter", Form(u"TfrmTZKTTxtPrinter")},
    {7, u"TZKTObjectStorage", NoDemo(u"ZKT Sys", -1)},
    {7, u"TZKTPopupMenu", Form(u"TfrmTZKTPopupMenu")},
    {7, u"TZKTStarter", Form(u"TfrmTZKTStarter")},
    {7, u"TZKTVersionInfo", Form(u"TfrmTZKTVersionInfo")},
    {7, u"TZKTFileCtrl", Form(u"TfrmTZKTFileCtrl")},
    {7, u"TZKTFileGrep", Form(u"TfrmTZKTFileGrep")},
    {8, u"TZKTForm", Form(u"TfrmTZKTForm")},
    {8, u"TZKTBack", Form(u"TfrmTZKTBack")},
    {8, u"TZKTFormFill", Form(u"TfrmTZKTFormFill")},
    {8, u"TZKTFormShadow", Form(u"TfrmTZKTFormShadow")},
    {8, u"TZKTFormStyler", Form(u"TfrmTZKTFormStyler")},
    {8, u"TZKTFormShape", Form(u"TfrmTZKTFormShape")},
    {8, u"TZKTSysMenu", Form(u"TfrmTZKTSysMenu")},
    {8, u"TZKTCaptionButtons", Form(u"TfrmTZKTCaptionButtons")},
    {8, u"TZKTPanelShape", Form(u"TfrmTZKTPanelShape")},
    {8, u"TZKTWndButtonShape", Form(u"TfrmTZKTWndButtonShape")},
    {8, u"TZKTLabelFill", Form(u"TfrmTZKTLabelFill")},
    {8, u"TZKTGraphicLabel", Form(u"TfrmTZKTGraphicLabel")},
    {8, u"TZKTAniCtrl", Form(u"TfrmTZKTAniCtrl")},
    {8, u"TZKTScrollText", Form(u"TfrmTZKTScrollText")},
    {8, u"TZKTMMButton", Form(u"TfrmTZKTMMButton")},
    {8, u"TZKTShapeButton", Form(u"TfrmTZKTShapeButton")},
    {8, u"TZKT3DEffectButton", Form(u"TfrmTZKT3DEffectButton")},
    {8, u"TZKTHiTimer", Form(u"TfrmTZKTHiTimer")},
    {8, u"TZKTWaveComp", Form(u"TfrmTZKTWaveComp")},
    {8, u"TZKTShapeControl", Form(u"TfrmTZKTShapeControl")},
    {8, u"TZKTRepeatedShape", Form(u"TfrmTZKTRepeatedShape")},
    {9, u"TZKTTextContainer", Form(u"TfrmZKTTextContainer")},
    {9, u"TZKTTextLabel", Form(u"TfrmTZKTTextLabel")},
    {9, u"TZKTTextPanel", Form(u"TfrmTZKTTextPanel")},
    {9, u"TZKTTextScroll", Form(u"TfrmTZKTTextScroll")},
    {9, u"TZKTTextCheckBox", Form(u"TfrmTZKTTextCheckBox")},
    {9, u"TZKTTextRadioButton", Form(u"TfrmTZKTTextRadioButton")},
    {9, u"TZKTTextButton", Form(u"TfrmTZKTTextButton")},
    {9, u"TZKTTextSpeedButton", Form(u"TfrmTZKTTextButton")},
    {9, u"TZKTTextListBox", Form(u"TfrmTZKTTextListBox")},
    {9, u"TZKTTextRadioGroup", Form(u"TfrmTZKTTextRadioGroup")},
    {9, u"TZKTTextCheckGroup", Form(u"TfrmTZKTTextCheckGroup")},
    {9, u"TZKTTextHint", Form(u"TfrmTZKTTextHint")},
    {9, u"TZKTTextShapeHint", Form(u"TfrmTZKTTextShapeHint")},
};

TEST(DemoTable, EveryBarItemLeadsWhereTheDesignSays) {
  // Checked first and as an ASSERT, so a table out of step with the bar stops the test before the
  // walk below reads kRows[row++]. That read stays in range only while the items across all
  // sections number exactly std::size(kRows).
  ASSERT_EQ(BarItemCount(), static_cast<int>(std::size(kRows)));
  // Counts across all sections and is never reset per section, matching the flat layout of kRows.
  size_t row = 0;
  const auto sections = BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
    for (const TBarItem& item : sections[s].Items) {
      const Row& expected = kRows[row++];
      // Each failure below reports the caption of the item being checked, converted to UTF-8.
      SCOPED_TRACE(vcl::StringToUtf8(item.Caption));
      // ASSERT rather than EXPECT: once a section or caption is out of step, every later row would
      // be misaligned too, so the test stops at the first mismatch.
      ASSERT_EQ(s, expected.Section);
      ASSERT_EQ(item.Caption, expected.Caption);
      // The section index is passed along with the item, because the same caption can be looked up
      // differently in different sections.
      const TDemoTarget target = LookUpTarget(s, item);
      // The five checks are EXPECTs, so one item reports every field that differs.
      EXPECT_EQ(target.What, expected.Target.What);
      EXPECT_EQ(target.FormClass, expected.Target.FormClass);
      EXPECT_EQ(target.Package, expected.Target.Package);
      EXPECT_EQ(target.Note, expected.Target.Note);
      EXPECT_EQ(target.Document, expected.Target.Document);
    }
  }
}

// Each section's caption as stored, the icon entry it uses and how many items it holds, in bar
// order.
TEST(DemoTable, SectionsCarryTheirCaptionsIconEntriesAndCounts) {
  const struct {
    const char16_t* Caption;
    int Entry;
    size_t Items;
  } expected[] = {{u"General Info", 30, 14},       {u"Tab ZKT Std", 0, 22},
                  {u"Tab ZKT Ext", 1, 31},         {u"Tab ZKT Cont", 2, 13},
                  {u"Tab ZKT Dlg", 5, 21},         {u"Tab ZKT Edit", 3, 12},
                  {u"Tab ZKT List", 4, 21},        {u"Tabs ZKT Sys && Shell", 9, 26},
                  {u"Tabs ZKT Form && MM", 8, 21}, {u"ZKT Quillset", 15, 13}};
  const auto sections = BarSections();
  // Checked first so that expected[s] below stays in range.
  ASSERT_EQ(sections.size(), std::size(expected));
  for (size_t s = 0; s < sections.size(); ++s) {
    EXPECT_EQ(sections[s].Caption, expected[s].Caption);
    EXPECT_EQ(sections[s].IconEntry, expected[s].Entry);
    EXPECT_EQ(sections[s].Items.size(), expected[s].Items);
  }
  // The stored caption doubles the ampersand. ShownSectionCaption turns "Tabs ZKT Sys && Shell"
  // into "Tabs ZKT Sys & Shell".
  EXPECT_EQ(ShownSectionCaption(sections[7]), u"Tabs ZKT Sys & Shell");
}

TEST(DemoTable, OnlyTheFourHintDemosSwitchTheHintOff) {
  // SwitchesHintOff returns a bool, which adds 1 or 0 per item, so this counts every item in the
  // bar that switches the hint off.
  int switching = 0;
  const auto sections = BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s)
    for (const TBarItem& item : sections[s].Items) switching += SwitchesHintOff(s, item.Caption);
  // Exactly four across the whole bar. A fifth item that switches the hint off fails here even
  // when the four below still pass.
  EXPECT_EQ(switching, 4);
  EXPECT_TRUE(SwitchesHintOff(7, u"TZKTHint"));
  EXPECT_TRUE(SwitchesHintOff(7, u"TZKTShapeHint"));
  EXPECT_TRUE(SwitchesHintOff(9, u"TZKTTextHint"));
  EXPECT_TRUE(SwitchesHintOff(9, u"TZKTTextShapeHint"));
  // A hint demo in the same section that keeps the hint on, so the rule goes by caption and not by
  // section or by the word Hint.
  EXPECT_FALSE(SwitchesHintOff(7, u"TZKTMessageHint"));
}

TEST(DemoTable, CaptionsAreComparedExactly) {
  // The lower-case spelling misses the NoDemo entry for TZKTStaticText and gets a Form instead, so
  // matching is case-sensitive. An unmatched caption in section 1 still leads to a Form.
  EXPECT_EQ(LookUpTarget(1, {u"tzktstatictext", 0, 0}).What, Kind::Form);
  EXPECT_EQ(LookUpTarget(1, {u"TZKTStaticText", 0, 0}).What, Kind::NoDemo);
  // A section outside the bar leads nowhere.
  EXPECT_EQ(LookUpTarget(10, {u"TZKTLabel", 0, 0}).What, Kind::None);
  // An unknown caption in section 0 leads nowhere, unlike section 1, where an unmatched caption
  // still gave a Form.
  EXPECT_EQ(LookUpTarget(0, {u"Anything", 0, -1}).What, Kind::None);
}

// A path is the shown section caption, a slash, then the item caption. The section part uses the
// single-ampersand form, while an ampersand in the item caption, as in "Links&Info", is kept as it
// is.
TEST(DemoTable, PathsFindTheirItems) {
  // Started at -1; the failing lookups below do not check whether these are left unchanged.
  int section = -1, index = -1;
  ASSERT_TRUE(FindItemByPath("Tabs ZKT Sys & Shell/TZKTTrayIcon", section, index));
  EXPECT_EQ(section, 7);
  // Zero-based within section 7: TZKTTrayIcon is its thirteenth item.
  EXPECT_EQ(index, 12);
  ASSERT_TRUE(FindItemByPath("General Info/Links&Info", section, index));
  EXPECT_EQ(section, 0);
  EXPECT_EQ(index, 0);
  // A known section with an unknown item fails.
  EXPECT_FALSE(FindItemByPath("Tab ZKT Std/TZKTNothing", section, index));
  // A path with no section part fails, even though the caption exists in section 1.
  EXPECT_FALSE(FindItemByPath("TZKTLabel", section, index));
}

}  // namespace
}  // namespace panoshow
