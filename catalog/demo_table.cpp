/*
 * Builds the control center's bar catalog once, in MakeSections, and answers every lookup from it
 * and from three fixed tables: demo forms with irregular class names, items without a live demo,
 * and the top-row pages. LookUpTarget turns a section and an item into a form class, a no-demo
 * page or a document number. It tries the no-demo table first, then the header rule, then the
 * named forms, and finally "Tfrm" plus the caption. Sections are known everywhere by their
 * position in BarSections, so every section number below depends on the push order in
 * MakeSections. ItemPath and FindItemByPath name each item by a text path built from the shown
 * section caption.
 */
#include "catalog/demo_table.h"

#include <array>

namespace panoshow {

namespace {

using vcl::String;

// Each item's ImageIndex is its position in the section, so the first caption gets 0, the second
// 1, and so on. Tag stays 0, which LookUpTarget reads only in section 0.
TBarSection MakeSection(String caption, int iconEntry,
                        std::initializer_list<const char16_t*> captions) {
  TBarSection section{std::move(caption), iconEntry, {}};
  // size() is read before push_back adds the item, which is what makes the indexes run 0, 1, 2.
  for (const char16_t* item : captions)
    section.Items.push_back({item, static_cast<int>(section.Items.size()), 0});
  return section;
}

// A section's index in the returned vector is the section number used by LookUpTarget,
// SwitchesHintOff, kNamedForms and kNoDemos. Inserting or moving a section shifts the meaning of
// all of them.
std::vector<TBarSection> MakeSections() {
  std::vector<TBarSection> sections;
  // General Info uses icon entry 30, and its fourteen items take image indexes 0 to 13 in push
  // order. Except for Visual Examples, each item's Tag is a document number plus 100.
  TBarSection general{u"General Info", 30, {}};
  // LookUpTarget turns tag 113 into document 13.
  general.Items.push_back({u"Links&Info", 0, 113});
  // Tag -1 sends LookUpTarget to the caption check, which maps this caption to TfrmExampleMain.
  general.Items.push_back({u"Visual Examples", 1, -1});
  // The 11 in the type has to equal the number of entries listed: fewer entries leave null
  // captions at the end, and more do not compile. The tags are document numbers plus 100, so ZKT
  // DB Pack opens document 0 and ZKT Ledger Pack document 11.
  const std::array<std::pair<const char16_t*, int>, 11> products = {{
      {u"ZKT Ledger Pack", 111},
      {u"ZKT Snapshot Pack", 112},
      {u"ZKT DB Pack", 100},
      {u"ZKT Search Pack", 101},
      {u"ZKT Rich Pack", 102},
      {u"ZKT Design Pack", 103},
      {u"ZKT Web Pack", 104},
      {u"ZKT Storage Pack", 105},
      {u"ZKT Chart Pack", 106},
      {u"ZKT Script Pack", 107},
      {u"ZKT Print Pack", 108},
  }};
  // Image indexes continue from the current item count, so the eleven products get 2 to 12.
  for (const auto& [caption, tag] : products)
    general.Items.push_back({caption, static_cast<int>(general.Items.size()), tag});
  // Image 13 is set by hand to follow the last product. Tag 109 opens document 9.
  general.Items.push_back({u"Tab ZKT Old", 13, 109});
  sections.push_back(std::move(general));

  // This is section 1. The icon entry is not the section number but the package's icon strip,
  // which is why later sections use 5, 3, 4, 9, 8 and 15 out of bar order.
  sections.push_back(MakeSection(
      u"Tab ZKT Std", 0,
      {u"TZKTFaceController", u"TZKTSimpleLabel",      u"TZKTLabel",       u"TZKTDockLabel",
       u"TZKTGlyphLabel",     u"TZKTInformationLabel", u"TZKTSpeedButton", u"TZKTDockSpeedButton",
       u"TZKTHTMLLabel",      u"TZKTButton",           u"TZKTDockButton",  u"TZKTSimplePanel",
       u"TZKTBackPanel",      u"TZKTDrawEdge",         u"TZKTProgress",    u"TZKTGroupBox",
       u"TZKTCheckBox",       u"TZKTRadioButton",      u"TZKTRadioGroup",  u"TZKTCheckGroup",
       u"TZKTScrollBar",      u"TZKTStaticText"}));
  // This is section 2. The TZKTHeader rule in LookUpTarget and the five section-2 entries in
  // kNamedForms rely on this position.
  sections.push_back(MakeSection(u"Tab ZKT Ext", 1,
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
                                  u"TZKTClock"}));
  // This is section 3, where kNamedForms and kNoDemos list several captions.
  sections.push_back(
      MakeSection(u"Tab ZKT Cont", 2,
                  {u"TZKTContainerCtrl", u"TZKTBitmapList", u"TZKTImageList", u"TZKTStringList",
                   u"TZKTWaveList", u"TZKTImageListConnector", u"TZKTImageListVCLConnector",
                   u"TZKTGraphicList", u"TZKTGenericList", u"TZKTMMButtonFaceController",
                   u"TZKTStackComponent", u"TZKTQueueComponent", u"TZKTListComponent"}));
  // This is section 4, whose icon entry 5 comes before Edit's 3.
  sections.push_back(MakeSection(u"Tab ZKT Dlg", 5,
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
                                  u"TZKTFormInsertObjectDialog"}));
  // This is section 5.
  sections.push_back(MakeSection(
      u"Tab ZKT Edit", 3,
      {u"TZKTEdit", u"TZKTEditActions", u"TZKTMemo", u"TZKTMaskEdit", u"TZKTCalendarEdit",
       u"TZKTBrowseEdit", u"TZKTColorEdit", u"TZKTFileOpenEdit", u"TZKTFileSaveEdit",
       u"TZKTExtSpinEdit", u"TZKTCalculatorEdit", u"TZKTEditAutoComplete"}));
  // This is section 6, which kNamedForms and kNoDemos refer to by that number.
  sections.push_back(MakeSection(u"Tab ZKT List", 4,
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
                                  u"TZKTTrackBarComboBox"}));
  // This is section 7, the only section with no-demo entries that offer a live demo. The stored
  // "&&" shows as one "&".
  sections.push_back(MakeSection(
      u"Tabs ZKT Sys && Shell", 9,
      {u"TZKTApplicationCtrl", u"TZKTTimerPool",    u"TZKTAlarmComponent", u"TZKTIniCtrl",
       u"TZKTMRUList",         u"TZKTOneInstance",  u"TZKTSysInfo",        u"TZKTHint",
       u"TZKTShapeHint",       u"TZKTMessageHint",  u"TZKTFMDrop",         u"TZKTHookComponent",
       u"TZKTTrayIcon",        u"TZKTGlobalHotKey", u"TZKTHideNonVC",      u"TZKTMousePositioner",
       u"TZKTMouseFencer",     u"TZKTStopWatch",    u"TZKTSendKeys",       u"TZKTTxtPrinter",
       u"TZKTObjectStorage",   u"TZKTPopupMenu",    u"TZKTStarter",        u"TZKTVersionInfo",
       u"TZKTFileCtrl",        u"TZKTFileGrep"}));
  // This is section 8.
  sections.push_back(MakeSection(
      u"Tabs ZKT Form && MM", 8,
      {u"TZKTForm",           u"TZKTBack",           u"TZKTFormFill",  u"TZKTFormShadow",
       u"TZKTFormStyler",     u"TZKTFormShape",      u"TZKTSysMenu",   u"TZKTCaptionButtons",
       u"TZKTPanelShape",     u"TZKTWndButtonShape", u"TZKTLabelFill", u"TZKTGraphicLabel",
       u"TZKTAniCtrl",        u"TZKTScrollText",     u"TZKTMMButton",  u"TZKTShapeButton",
       u"TZKT3DEffectButton", u"TZKTHiTimer",        u"TZKTWaveComp",  u"TZKTShapeControl",
       u"TZKTRepeatedShape"}));
  // This is section 9, whose text hint items SwitchesHintOff picks out.
  sections.push_back(
      MakeSection(u"ZKT Quillset", 15,
                  {u"TZKTTextContainer", u"TZKTTextLabel", u"TZKTTextPanel", u"TZKTTextScroll",
                   u"TZKTTextCheckBox", u"TZKTTextRadioButton", u"TZKTTextButton",
                   u"TZKTTextSpeedButton", u"TZKTTextListBox", u"TZKTTextRadioGroup",
                   u"TZKTTextCheckGroup", u"TZKTTextHint", u"TZKTTextShapeHint"}));
  return sections;
}

// Maps a section's exact caption to a form class that does not follow the "Tfrm" plus caption
// rule. Section is a BarSections index.
struct TNamedForm {
  int Section;
  const char16_t* Caption;
  const char16_t* FormClass;
};

// Demo forms whose class is not "Tfrm" followed by the caption.
constexpr TNamedForm kNamedForms[] = {
    {2, u"TZKTPageControl", u"TfrmZKTPageControl"},
    {2, u"TZKTTabControl", u"TfrmZKTTabControl"},
    {2, u"TZKTCalendar Demo 2", u"TfrmZKTCalendarControls_NewFeaturesDemo"},
    {2, u"TZKTCaptionPanel", u"TfrmZKTCaptionPanel"},
    {2, u"TZKTCaptionPanelGroup", u"TfrmZKTCaptionPanelGroup"},
    {3, u"TZKTContainerCtrl", u"TfrmContainerCtrls"},
    {3, u"TZKTImageList", u"TfrmIMLViewer"},
    {3, u"TZKTStringList", u"TfrmSLLViewer"},
    {3, u"TZKTImageListConnector", u"TfromZKTImageListConnector"},
    {3, u"TZKTImageListVCLConnector", u"TfrmZKTImageListVCLConnector"},
    {6, u"TZKTFontSizeListBox", u"TfrmTZKTFontListBox"},
    {6, u"TZKTCheckListComboBox", u"TfrmZKTCheckListComboBox"},
    {6, u"TZKTCalculatorComboBox", u"TfrmTZKTCalculatorCombo"},
    {6, u"TZKTTrackBarComboBox", u"TfrmTZKTTrackBarCombo"},
    {9, u"TZKTTextContainer", u"TfrmZKTTextContainer"},
    {9, u"TZKTTextSpeedButton", u"TfrmTZKTTextButton"},
};

// Describes an item without a demo form of its own. LookUpTarget hands its Package and Note to the
// no-demo page, and OfferedDemo hands out Offered. Note is kNoNote, kFolderNote or another number,
// passed on unchanged.
struct TNoDemo {
  int Section;
  const char16_t* Caption;
  const char16_t* Package;
  int Note;
  // The live demo the item's page offers; nullptr for none.
  const char16_t* Offered = nullptr;
};

// Entries with four values leave Offered as nullptr through its default member initializer.
// Section 7 is Tabs ZKT Sys && Shell, so these entries are tied to that position.
constexpr TNoDemo kNoDemos[] = {
    {1, u"TZKTStaticText", u"ZKT Std", kNoNote},
    {3, u"TZKTGenericList", u"ZKT Cont", 12},
    {3, u"TZKTGraphicList", u"ZKT Cont", 14},
    {6, u"TZKTListComboBox", u"ZKT List", kNoNote},
    {7, u"TZKTOneInstance", u"ZKT Sys", 1},
    {7, u"TZKTFMDrop", u"ZKT Sys", kFolderNote, u"TfrmTZKTFMDrop"},
    {7, u"TZKTHookComponent", u"ZKT Sys", kFolderNote, u"TfrmTZKTHookComponent"},
    {7, u"TZKTTrayIcon", u"ZKT Sys", kFolderNote, u"TfrmTZKTTrayIcon"},
    {7, u"TZKTGlobalHotKey", u"ZKT Sys", kFolderNote, u"TfrmTZKTGlobalHotKey"},
    {7, u"TZKTHideNonVC", u"ZKT Sys", kFolderNote, u"TfrmTZKTHideNonVC"},
    {7, u"TZKTObjectStorage", u"ZKT Sys", kNoNote, u"TfrmTZKTObjectStorage"},
};

// The tags are distinct, so the first match FindTopPage finds is the only one.
const TTopPage kTopPages[] = {
    {10, u"TfrmZKTNimbletec_Welcome", u"Welcome"},
    {20, u"TfrmZKTNimbletec_Components", u"Overview"},
    {30, u"TfrmZKTNimbletec_ZKTTools_QuickFind", u"Quick Find"},
    {40, u"TfrmZKTNimbletec_OtherSay", u"Reviews"},
    {50, u"TfrmZKTNimbletec_Order", u"Order Infos"},
    {60, u"TfrmZKTNimbletec_Contact", u"Contact"},
};

}  // namespace

// The sections are built on the first call and live until the program ends, so the span and any
// reference into it stay valid. C++ makes that first initialisation thread-safe.
std::span<const TBarSection> BarSections() {
  static const std::vector<TBarSection> sections = MakeSections();
  return sections;
}

// Walks all sections on every call. With the tables as written the sum is 14 + 22 + 31 + 13 + 21 +
// 12 + 21 + 26 + 21 + 13 = 194.
int BarItemCount() {
  int count = 0;
  for (const TBarSection& section : BarSections()) count += static_cast<int>(section.Items.size());
  return count;
}

std::span<const TTopPage> TopPages() {
  return kTopPages;
}

// A linear search over the six pages. The returned pointer points into a static array, so it never
// dangles.
const TTopPage* FindTopPage(int tag) {
  for (const TTopPage& page : kTopPages)
    if (page.Tag == tag) return &page;
  return nullptr;
}

// Matches the caption alone, in any section, and only entries that name an Offered class. For
// example, TZKTTrayIcon gives TfrmTZKTTrayIcon, while TZKTOneInstance, which has no Offered, gives
// an empty string.
String OfferedDemo(vcl::StringView caption) {
  for (const TNoDemo& entry : kNoDemos)
    if (entry.Offered != nullptr && caption == entry.Caption) return entry.Offered;
  return String();
}

// Returns Kind::None when nothing applies: a section-0 item with a negative tag and another
// caption, or a section outside 0 to 9.
TDemoTarget LookUpTarget(int section, const TBarItem& item) {
  TDemoTarget target;
  if (section == 0) {
    // Section 0 goes by tag alone: any tag of 0 or more is a document, so tag 111 gives document
    // 11.
    if (item.Tag >= 0) {
      target.What = TDemoTarget::Kind::Document;
      target.Document = item.Tag - 100;
    } else if (item.Caption == u"Visual Examples") {
      target.What = TDemoTarget::Kind::Form;
      target.FormClass = u"TfrmExampleMain";
    }
    return target;
  }
  // Rejects negative sections and any section at or past the section count, leaving What as None.
  if (section < 1 || section >= static_cast<int>(BarSections().size())) return target;
  // No-demo entries are checked first, so an item listed there never reaches the form rules below.
  for (const TNoDemo& entry : kNoDemos) {
    if (entry.Section == section && item.Caption == entry.Caption) {
      target.What = TDemoTarget::Kind::NoDemo;
      target.Package = entry.Package;
      target.Note = entry.Note;
      return target;
    }
  }
  target.What = TDemoTarget::Kind::Form;
  // In section 2, every caption containing TZKTHeader (TZKTHeader, TZKTHeaderPanel and
  // TZKTHeaderPanelButton) shares one form. find matches anywhere in the caption, not only at its
  // start.
  if (section == 2 && item.Caption.find(u"TZKTHeader") != String::npos) {
    target.FormClass = u"TfrmTZKTHeaderPanel";
    return target;
  }
  // Only an exact caption in the same section matches, so "TZKTCalendar Demo 2" maps here while
  // "TZKTCalendar" falls to the default rule.
  for (const TNamedForm& entry : kNamedForms) {
    if (entry.Section == section && item.Caption == entry.Caption) {
      target.FormClass = entry.FormClass;
      return target;
    }
  }
  // This is the default rule: TZKTLabel in section 1 becomes TfrmTZKTLabel.
  target.FormClass = u"Tfrm" + item.Caption;
  return target;
}

// Section 7 is Sys && Shell and section 9 is Quillset. Captions in any other section never match,
// even if they have the same name.
bool SwitchesHintOff(int section, vcl::StringView caption) {
  if (section == 7) return caption == u"TZKTHint" || caption == u"TZKTShapeHint";
  if (section == 9) return caption == u"TZKTTextHint" || caption == u"TZKTTextShapeHint";
  return false;
}

// Copies the caption one character at a time and skips the second character of each "&&" pair. A
// lone "&" stays, and "&&&" becomes "&&" because pairs are taken from the left.
String ShownSectionCaption(const TBarSection& section) {
  String shown;
  const String& caption = section.Caption;
  for (size_t i = 0; i < caption.size(); ++i) {
    shown += caption[i];
    // The i + 1 < size test stops a trailing "&" from reading past the end.
    if (caption[i] == u'&' && i + 1 < caption.size() && caption[i + 1] == u'&') ++i;
  }
  return shown;
}

// Nothing checks the bounds here, so section and index must already be valid. Only the section
// caption is un-doubled; the item caption is used as stored, giving "General Info/Links&Info".
std::string ItemPath(int section, int index) {
  const TBarSection& bar_section = BarSections()[section];
  return vcl::StringToUtf8(ShownSectionCaption(bar_section) + u"/" +
                           bar_section.Items[index].Caption);
}

// Builds each item's path in bar order and compares it whole, so the first match wins. section and
// index are written only on success. The path must use the shown form, such as "Tabs ZKT Sys &
// Shell/TZKTHint"; the stored "&&" form matches nothing.
bool FindItemByPath(const std::string& path, int& section, int& index) {
  const std::span<const TBarSection> sections = BarSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
    for (int i = 0; i < static_cast<int>(sections[s].Items.size()); ++i) {
      if (ItemPath(s, i) == path) {
        section = s;
        index = i;
        return true;
      }
    }
  }
  return false;
}

}  // namespace panoshow
