/*
 * Builds four pages: a tab control, a page control, a notebook and a dialog button panel. Each
 * page has a live control named demo and a showcase of samples. Shared helpers create labels,
 * check boxes and radio groups that are owned by the form and parented to a sheet. They fill four
 * settings sheets or four assistant steps, either full size for the live control or brief for the
 * samples. The tab and page control pages build their content in Loaded, then select the first tab
 * or page in DoCreate and write the report. The notebook does the same at the end of Loaded.
 * Handlers write what happened into a label named report, looked up by name each time.
 */
#include "demos/extended/tab_demos.h"

#include <algorithm>
#include <array>

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_check_group.h"
#include "controls/zkt_dlg_button_panel.h"
#include "controls/zkt_page_control.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_tab_strip.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"

namespace {

using vcl::String;

// The four captions shared by the settings sheets and the showcase strips. FillSettingsPage gets
// each sheet's number from the same index, so page 3 falls to its default case.
constexpr std::array<const char16_t*, 4> kSettingsTabs = {u"General", u"Display", u"Sound",
                                                          u"Network"};

// kPositions and kStyles are read by the position and style choice indices on both the tab control
// page and the page control page, and each handler checks the index against 4 or 3 first.
constexpr zkt::TZKTTabPosition kPositions[] = {zkt::tpTop, zkt::tpBottom, zkt::tpLeft,
                                               zkt::tpRight};
constexpr zkt::TZKTTabStyle kStyles[] = {zkt::tsTabs, zkt::tsButtons, zkt::tsFlatButtons};

// Autosize is off and the height is fixed at 16, so the label keeps the width it is given. The
// bold flag replaces the font style with bold alone.
zkt::TZKTSimpleLabel* AddLabel(vcl::TComponent* owner, vcl::TWinControl* parent, int x, int y,
                               int width, const String& text, bool bold = false) {
  auto* label = new zkt::TZKTSimpleLabel(owner);
  label->SetParent(parent);
  label->SetAutoSize(false);
  label->SetTransparent(true);
  label->SetBounds(x, y, width, 16);
  label->SetCaption(text);
  if (bold) label->Font()->SetStyle({vcl::fsBold});
  return label;
}

zkt::TZKTCheckBox* AddCheck(vcl::TComponent* owner, vcl::TWinControl* parent, int x, int y,
                            int width, const String& text, bool checked) {
  auto* box = new zkt::TZKTCheckBox(owner);
  box->SetParent(parent);
  box->SetBounds(x, y, width, 18);
  box->SetCaption(text);
  box->SetChecked(checked);
  return box;
}

zkt::TZKTRadioGroup* AddChoice(vcl::TComponent* owner, vcl::TWinControl* parent, int x, int y,
                               int width, int height, const String& caption,
                               std::initializer_list<const char16_t*> items, int chosen) {
  auto* group = new zkt::TZKTRadioGroup(owner);
  group->SetParent(parent);
  group->SetBounds(x, y, width, height);
  group->SetCaption(caption);
  for (const char16_t* item : items) group->Items()->Add(item);
  group->SetItemIndex(chosen);
  return group;
}

// The pages of a program's settings: what each holds, full size in the live part and in brief
// in the showcase.
void FillSettingsPage(vcl::TComponent* owner, zkt::TZKTTabSheet* sheet, int page, bool brief) {
  // Brief sheets use a width of 150 and full ones 380. Brief sheets also leave out the extra lines
  // and use check boxes in place of radio groups.
  const int w = brief ? 150 : 380;
  switch (page) {
    case 0:
      AddCheck(owner, sheet, 10, 10, w, u"Open the last file at start", true);
      // Only the full sheet starts with this box ticked.
      AddCheck(owner, sheet, 10, 32, w, u"Check for updates weekly", !brief);
      if (!brief) {
        AddCheck(owner, sheet, 10, 54, w, u"Show a tip at start", false);
        AddLabel(owner, sheet, 10, 84, w, u"Language: English (United Kingdom)");
      }
      break;
    case 1:
      if (brief) {
        AddCheck(owner, sheet, 10, 10, w, u"Large toolbar icons", true);
        AddCheck(owner, sheet, 10, 32, w, u"Dark theme", false);
      } else {
        // The live Display sheet starts on item 2, the system theme, and the Network sheet below
        // starts on item 1.
        AddChoice(owner, sheet, 10, 8, 200, 96, u"Theme", {u"Light", u"Dark", u"Follow the system"},
                  2);
        AddCheck(owner, sheet, 224, 16, 170, u"Large toolbar icons", true);
        AddCheck(owner, sheet, 224, 38, 170, u"Show the status bar", true);
      }
      break;
    case 2:
      AddCheck(owner, sheet, 10, 10, w, u"Play a sound when done", true);
      AddCheck(owner, sheet, 10, 32, w, u"Mute on battery", false);
      if (!brief) AddLabel(owner, sheet, 10, 62, w, u"Output: Speakers (built in)");
      break;
    // Page 3 and any higher number get the network sheet.
    default:
      if (brief) {
        AddCheck(owner, sheet, 10, 10, w, u"Work offline", false);
        AddCheck(owner, sheet, 10, 32, w, u"Use the system proxy", true);
      } else {
        AddChoice(owner, sheet, 10, 8, 200, 96, u"Proxy", {u"None", u"From the system", u"Manual"},
                  1);
        AddCheck(owner, sheet, 224, 16, 170, u"Work offline", false);
      }
      break;
  }
}

// Each sheet is owned by owner but joined to pages through SetPageControl. Sheets are made in
// kSettingsTabs order, so sheet i is page i of the control.
void AddSettingsPages(vcl::TComponent* owner, zkt::TZKTCustomPageControl* pages, bool brief) {
  for (int i = 0; i < static_cast<int>(kSettingsTabs.size()); ++i) {
    auto* sheet = new zkt::TZKTTabSheet(owner);
    sheet->SetPageControl(pages);
    sheet->SetCaption(kSettingsTabs[static_cast<size_t>(i)]);
    FillSettingsPage(owner, sheet, i, brief);
  }
}

// ---- Tab control ----

// What each tab of the live strip stands for.
struct TTopic {
  const char16_t* Caption;
  const char16_t* Text;
};
// There are six topics against four settings captions, and the live strip holds all six. Follow
// finds a tab's text by matching its caption, so a caption not found here is shown alone.
constexpr TTopic kTopics[] = {
    {u"General", u"Start-up, language and updates"},
    {u"Display", u"Theme, icon size and the status bar"},
    {u"Sound", u"Notification sounds and the output device"},
    {u"Network", u"Proxy, offline work and downloads"},
    {u"Privacy", u"History, cookies and what is shared"},
    {u"Updates", u"When to look for new versions"},
};

void ShowTabControlLooks(panoshow::TShowcase& showcase) {
  // Puts a heading at y and the strip 16 pixels below it, fills it with the four settings
  // captions, and selects tab 1, Display, in every sample.
  auto sample = [&](int x, int y, int w, int h, const String& heading, zkt::TZKTTabPosition pos,
                    zkt::TZKTTabStyle style) {
    showcase.Heading(x, y, w, heading);
    auto* tabs = showcase.Add<zkt::TZKTTabControl>(x, y + 16, w, h);
    tabs->Font()->SetHeight(-10);
    tabs->SetTabPosition(pos);
    tabs->SetTabStyle(style);
    for (const char16_t* caption : kSettingsTabs) tabs->Tabs()->Add(caption);
    tabs->SetTabIndex(1);
    return tabs;
  };
  sample(8, 4, 104, 134, u"Left", zkt::tpLeft, zkt::tsTabs)->SetMultiLine(true);
  sample(118, 4, 104, 134, u"Right", zkt::tpRight, zkt::tsTabs)->SetMultiLine(true);
  // Three columns 162 apart start at 230, so the samples stand at x 230, 392 and 554.
  constexpr int kColumn = 162, kLeft = 230;
  sample(kLeft, 4, 156, 58, u"Top", zkt::tpTop, zkt::tsTabs);
  sample(kLeft + kColumn, 4, 156, 58, u"Bottom", zkt::tpBottom, zkt::tsTabs);
  auto* closable = sample(kLeft + 2 * kColumn, 4, 156, 58, u"Closable", zkt::tpTop, zkt::tsTabs);
  for (int i = 0; i < closable->Tabs()->Count(); ++i) closable->Tabs()->Items(i)->SetClosable(true);
  // The crosses widen the tabs: the row starts at the active one.
  closable->SetScrollOffset(1);
  sample(kLeft, 82, 156, 56, u"Buttons", zkt::tpTop, zkt::tsButtons);
  sample(kLeft + kColumn, 82, 156, 56, u"Flat buttons", zkt::tpTop, zkt::tsFlatButtons);
  sample(kLeft + 2 * kColumn, 82, 156, 56, u"Several rows", zkt::tpTop, zkt::tsTabs)
      ->SetMultiLine(true);
}

// ---- Notebook ----

struct TStep {
  const char16_t* Name;
  const char16_t* Title;
  const char16_t* Lines[3];
};
// Name is the page caption that jumpChange selects by and the report shows. Title is the bold
// first line, and empty entries of Lines are skipped by AddSteps.
constexpr TStep kSteps[] = {
    {u"Welcome",
     u"Welcome",
     {u"This assistant copies the sample", u"pictures and sounds to your", u"computer."}},
    {u"Folder", u"Choose a folder", {u"Copy the samples to:", u"~/Pictures/Samples", u""}},
    {u"Parts",
     u"Choose what to copy",
     {u"[x] Pictures (12 MB)", u"[x] Sounds (4 MB)", u"[ ] Fonts (2 MB)"}},
    {u"Done", u"All done", {u"The samples are copied.", u"Press Finish to close.", u""}},
};

// Brief pages use labels 150 wide and full ones 400. Lines start at 32 and step by 18, so they
// land at 32, 50 and 68.
void AddSteps(vcl::TComponent* owner, zkt::TZKTNoteBook* book, bool brief) {
  for (const TStep& step : kSteps) {
    auto* page = new zkt::TZKTTabSheet(owner);
    page->SetPageControl(book);
    page->SetCaption(step.Name);
    page->SetColor(vcl::clWhite);
    const int w = brief ? 150 : 400;
    AddLabel(owner, page, 10, 8, w, step.Title, true);
    for (int i = 0; i < 3; ++i)
      if (step.Lines[i][0] != 0) AddLabel(owner, page, 10, 32 + 18 * i, w, step.Lines[i]);
  }
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmZKTTabControl, vcl::TForm)
VCL_PUBLISH(TfrmZKTTabControl, p) {
  p.Method(u"positionChange", &TfrmZKTTabControl::positionChange);
  p.Method(u"styleChange", &TfrmZKTTabControl::styleChange);
  p.Method(u"multilineChange", &TfrmZKTTabControl::multilineChange);
  p.Method(u"hottrackChange", &TfrmZKTTabControl::hottrackChange);
  p.Method(u"closableChange", &TfrmZKTTabControl::closableChange);
  p.Method(u"restoreClick", &TfrmZKTTabControl::restoreClick);
}

void TfrmZKTTabControl::Loaded() {
  vcl::TForm::Loaded();
  demo = dynamic_cast<zkt::TZKTTabControl*>(FindComponent(u"demo"));
  // area_ is a white panel set inside the strip over its display rectangle, and content_ sits on
  // it to show the active topic.
  area_ = new zkt::TZKTSimplePanel(this);
  area_->SetParent(demo);
  area_->SetColor(vcl::clWhite);
  content_ = AddLabel(this, area_, 12, 12, 300, u"");
  content_->Font()->SetHeight(-13);
  FillTabs();
  // Follow runs on every tab change, placing area_ again and rewriting both texts.
  demo->OnChange = [this](vcl::TObject*) { Follow(); };
  // The handler reads the caption through index when the event comes and leaves the bool argument
  // as it was passed.
  demo->OnCloseTab = [this](vcl::TObject*, int index, bool&) {
    auto* report = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"report"));
    report->SetCaption(demo->Tabs()->Items(index)->Caption() + u" was closed.");
  };
  panoshow::TShowcase showcase(*this);
  ShowTabControlLooks(showcase);
}

// The strip takes its first tab once the whole page is read.
void TfrmZKTTabControl::DoCreate() {
  vcl::TForm::DoCreate();
  // FillTabs has already chosen tab 0, so setting it again may raise no change event; Follow is
  // therefore called directly.
  demo->SetTabIndex(0);
  Follow();
}

void TfrmZKTTabControl::FillTabs() {
  auto* closable = dynamic_cast<zkt::TZKTCheckBox*>(FindComponent(u"closable"));
  // Clearing and adding all six tabs brings back any tabs the user closed. Each new tab takes the
  // closable box's state, and counts as not closable if the box is missing.
  demo->Tabs()->Clear();
  for (const TTopic& topic : kTopics)
    demo->Tabs()->Add(topic.Caption)->SetClosable(closable && closable->Checked());
  demo->SetTabIndex(0);
}

// The area fills the space the tabs leave and tells what the active tab stands for.
void TfrmZKTTabControl::Follow() {
  // area_ is placed first because adding, closing or moving tabs changes the display rectangle.
  area_->SetBoundsRect(demo->DisplayRect());
  const int index = demo->TabIndex();
  // These texts stand when no tab is active and TabIndex is negative, for example after every tab
  // has been closed.
  String text = u"No tab is left.", shown = u"No tab is active.";
  if (index >= 0) {
    const String caption = demo->Tabs()->Items(index)->Caption();
    text = caption;
    // The loop has no break, but the captions in kTopics are all different, so at most one entry
    // matches.
    for (const TTopic& topic : kTopics)
      if (caption == topic.Caption) text = caption + u": " + topic.Text;
    shown = caption + u" is shown.";
  }
  content_->SetCaption(text);
  if (auto* report = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"report")))
    report->SetCaption(shown);
}

void TfrmZKTTabControl::positionChange(vcl::TObject*, int index) {
  if (index < 0 || index >= 4) return;
  demo->SetTabPosition(kPositions[index]);
  // Position, style, multiline and closable changes all move the display rectangle, so area_ is
  // placed again after each of them; hot tracking does not do this.
  area_->SetBoundsRect(demo->DisplayRect());
}

void TfrmZKTTabControl::styleChange(vcl::TObject*, int index) {
  if (index < 0 || index >= 3) return;
  demo->SetTabStyle(kStyles[index]);
  area_->SetBoundsRect(demo->DisplayRect());
}

// The handler reads the ticked state of the box that raised the event.
void TfrmZKTTabControl::multilineChange(vcl::TObject* sender) {
  demo->SetMultiLine(static_cast<zkt::TZKTCheckBox*>(sender)->Checked());
  area_->SetBoundsRect(demo->DisplayRect());
}

void TfrmZKTTabControl::hottrackChange(vcl::TObject* sender) {
  demo->SetHotTrack(static_cast<zkt::TZKTCheckBox*>(sender)->Checked());
}

void TfrmZKTTabControl::closableChange(vcl::TObject* sender) {
  const bool on = static_cast<zkt::TZKTCheckBox*>(sender)->Checked();
  for (int i = 0; i < demo->Tabs()->Count(); ++i) demo->Tabs()->Items(i)->SetClosable(on);
  // Closable tabs carry crosses that change the tab widths, so the area is placed again.
  area_->SetBoundsRect(demo->DisplayRect());
}

void TfrmZKTTabControl::restoreClick(vcl::TObject*) {
  // FillTabs gives back all six tabs and selects tab 0. Follow then places the area and writes the
  // texts, as the selection alone may raise no change.
  FillTabs();
  Follow();
}

// ---- Page control ----

VCL_IMPLEMENT_CLASS(TfrmZKTPageControl, vcl::TForm)
VCL_PUBLISH(TfrmZKTPageControl, p) {
  p.Method(u"positionChange", &TfrmZKTPageControl::positionChange);
  p.Method(u"styleChange", &TfrmZKTPageControl::styleChange);
  p.Method(u"multilineChange", &TfrmZKTPageControl::multilineChange);
  p.Method(u"hottrackChange", &TfrmZKTPageControl::hottrackChange);
  p.Method(u"hideSoundChange", &TfrmZKTPageControl::hideSoundChange);
  p.Method(u"previousClick", &TfrmZKTPageControl::previousClick);
  p.Method(u"nextClick", &TfrmZKTPageControl::nextClick);
}

void TfrmZKTPageControl::Loaded() {
  vcl::TForm::Loaded();
  demo = dynamic_cast<zkt::TZKTPageControl*>(FindComponent(u"demo"));
  // The live control gets full-size sheets, and its OnChange rewrites the report.
  AddSettingsPages(this, demo, false);
  demo->OnChange = [this](vcl::TObject*) { Report(); };

  panoshow::TShowcase showcase(*this);
  // Each look sets one sample's tab position, style and active page. x steps by 176 for samples
  // 170 wide, so they stand at 6, 182, 358 and 534.
  struct {
    const char16_t* Heading;
    zkt::TZKTTabPosition Position;
    zkt::TZKTTabStyle Style;
    int Active;
  } const kLooks[] = {{u"Tabs on top", zkt::tpTop, zkt::tsTabs, 0},
                      {u"Tabs at the bottom", zkt::tpBottom, zkt::tsTabs, 2},
                      {u"Buttons", zkt::tpTop, zkt::tsButtons, 1},
                      {u"Tabs on the left", zkt::tpLeft, zkt::tsTabs, 3}};
  int x = 6;
  for (const auto& look : kLooks) {
    showcase.Heading(x, 4, 170, look.Heading);
    auto* pages = showcase.Add<zkt::TZKTPageControl>(x, 20, 170, 134);
    pages->Font()->SetHeight(-10);
    pages->SetTabPosition(look.Position);
    pages->SetTabStyle(look.Style);
    // Two rows of tabs keep every caption whole at this size.
    pages->SetMultiLine(true);
    AddSettingsPages(this, pages, true);
    pages->SetActivePageIndex(look.Active);
    x += 176;
  }
}

// The first page shows once the whole page is read.
void TfrmZKTPageControl::DoCreate() {
  vcl::TForm::DoCreate();
  // As on the tab control page, the report is written directly after the page is selected, without
  // waiting for a change event.
  demo->SetActivePageIndex(0);
  Report();
}

// Page numbers are shown from one, so the third of four settings pages reads "Sound (page 3 of
// 4)". With no active page, the report says that instead.
void TfrmZKTPageControl::Report() {
  auto* report = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"report"));
  zkt::TZKTTabSheet* page = demo->ActivePage();
  if (report == nullptr) return;
  if (page == nullptr) {
    report->SetCaption(u"No page is shown.");
    return;
  }
  report->SetCaption(page->Caption() + u" (page " + vcl::IntToStr(page->PageIndex() + 1) + u" of " +
                     vcl::IntToStr(demo->PageCount()) + u")");
}

void TfrmZKTPageControl::positionChange(vcl::TObject*, int index) {
  if (index >= 0 && index < 4) demo->SetTabPosition(kPositions[index]);
}

void TfrmZKTPageControl::styleChange(vcl::TObject*, int index) {
  if (index >= 0 && index < 3) demo->SetTabStyle(kStyles[index]);
}

void TfrmZKTPageControl::multilineChange(vcl::TObject* sender) {
  demo->SetMultiLine(static_cast<zkt::TZKTCheckBox*>(sender)->Checked());
}

void TfrmZKTPageControl::hottrackChange(vcl::TObject* sender) {
  demo->SetHotTrack(static_cast<zkt::TZKTCheckBox*>(sender)->Checked());
}

void TfrmZKTPageControl::hideSoundChange(vcl::TObject* sender) {
  // Page 2 is the Sound sheet, by the order of kSettingsTabs. Ticking the box hides its tab, and
  // the report is then written again.
  demo->Pages(2)->SetTabVisible(!static_cast<zkt::TZKTCheckBox*>(sender)->Checked());
  Report();
}

void TfrmZKTPageControl::previousClick(vcl::TObject*) {
  // false steps back and true steps forward; what happens at either end, or at a hidden tab, is
  // left to the control.
  demo->SelectNextPage(false);
}

void TfrmZKTPageControl::nextClick(vcl::TObject*) {
  demo->SelectNextPage(true);
}

// ---- Notebook ----

VCL_IMPLEMENT_CLASS(TfrmTZKTNoteBook, vcl::TForm)
VCL_PUBLISH(TfrmTZKTNoteBook, p) {
  p.Method(u"backClick", &TfrmTZKTNoteBook::backClick);
  p.Method(u"nextClick", &TfrmTZKTNoteBook::nextClick);
  p.Method(u"jumpChange", &TfrmTZKTNoteBook::jumpChange);
}

void TfrmTZKTNoteBook::Loaded() {
  vcl::TForm::Loaded();
  demo = dynamic_cast<zkt::TZKTNoteBook*>(FindComponent(u"demo"));
  AddSteps(this, demo, false);
  // Page 0 is set before OnChange is attached, so no handler runs for it; the Follow call at the
  // end fills the buttons and the report.
  demo->SetPageIndex(0);
  demo->OnChange = [this](vcl::TObject*) { Follow(); };

  panoshow::TShowcase showcase(*this);
  int x = 6;
  for (int i = 0; i < 4; ++i) {
    showcase.Heading(x, 4, 170, u"Page " + vcl::IntToStr(i + 1) + u": " + kSteps[i].Name);
    auto* book = showcase.Add<zkt::TZKTNoteBook>(x, 20, 170, 134);
    book->Font()->SetHeight(-10);
    AddSteps(this, book, true);
    // Sample i shows step i, under a heading built from that step's name.
    book->SetPageIndex(i);
    x += 176;
  }
  Follow();
}

// The buttons and the report follow the page shown.
void TfrmTZKTNoteBook::Follow() {
  // Back is disabled on the first page, and Next reads Finish on the last. With four pages, index
  // 3 shows Finish and the report reads "Step 4 of 4".
  const int index = demo->PageIndex();
  const int last = demo->PageCount() - 1;
  if (auto* back = dynamic_cast<zkt::TZKTButton*>(FindComponent(u"back")))
    back->SetEnabled(index > 0);
  if (auto* next = dynamic_cast<zkt::TZKTButton*>(FindComponent(u"next")))
    next->SetCaption(index == last ? u"Finish" : u"Next >");
  if (auto* report = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"report")))
    report->SetCaption(u"Step " + vcl::IntToStr(index + 1) + u" of " + vcl::IntToStr(last + 1) +
                       u": page \"" + demo->ActivePageName() + u"\"");
}

void TfrmTZKTNoteBook::backClick(vcl::TObject*) {
  if (demo->PageIndex() > 0) demo->SetPageIndex(demo->PageIndex() - 1);
}

void TfrmTZKTNoteBook::nextClick(vcl::TObject*) {
  // Before the last page, Next steps on by one and the change handler updates the buttons and the
  // report.
  if (demo->PageIndex() < demo->PageCount() - 1) {
    demo->SetPageIndex(demo->PageIndex() + 1);
    return;
  }
  // Finish: the assistant starts again, saying it finished.
  demo->SetPageIndex(0);
  if (auto* report = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"report")))
    report->SetCaption(u"Finished: the samples are copied. The assistant starts again.");
}

void TfrmTZKTNoteBook::jumpChange(vcl::TObject*, int index) {
  // Jumps by page name rather than by index, using the step names from kSteps in choice order.
  if (index >= 0 && index < 4) demo->SetActivePageName(kSteps[index].Name);
}

// ---- Dialog button panel ----

VCL_IMPLEMENT_CLASS(TfrmTZKTDlgButtonPanel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTDlgButtonPanel, p) {
  p.Method(u"buttonsChange", &TfrmTZKTDlgButtonPanel::buttonsChange);
  p.Method(u"orderChange", &TfrmTZKTDlgButtonPanel::orderChange);
}

namespace {

// Names the modal results this page reports. Any other value, including mrNone, reads as no modal
// result.
String ModalResultName(vcl::TModalResult result) {
  switch (result) {
    case vcl::mrOk:
      return u"mrOk";
    case vcl::mrCancel:
      return u"mrCancel";
    case vcl::mrYes:
      return u"mrYes";
    case vcl::mrNo:
      return u"mrNo";
    case vcl::mrClose:
      return u"mrClose";
    default:
      return u"no modal result";
  }
}

}  // namespace

void TfrmTZKTDlgButtonPanel::Loaded() {
  vcl::TForm::Loaded();
  demo = dynamic_cast<zkt::TZKTDlgButtonPanel*>(FindComponent(u"demo"));
  auto* question = dynamic_cast<zkt::TZKTSimplePanel*>(FindComponent(u"question"));
  // The bold heading is made larger after it is created; the two lines below keep the default
  // font.
  AddLabel(this, question, 16, 16, 400, u"Save the changes to \"Trip notes\" before closing?", true)
      ->Font()
      ->SetHeight(-13);
  AddLabel(this, question, 16, 44, 400, u"The notes were changed 12 minutes ago.");
  AddLabel(this, question, 16, 64, 400, u"If you don't save them, the changes are lost.");
  demo->OnButtonClick = [this](vcl::TObject*, zkt::TZKTDlgButton button) {
    // The page is no dialog: the result is reported, and nothing closes.
    if (vcl::TCustomForm* form = vcl::GetParentForm(demo)) form->SetModalResult(vcl::mrNone);
    // Both the parent form and this page have their modal result cleared, so a press closes
    // neither of them.
    SetModalResult(vcl::mrNone);
    String caption = zkt::DlgButtonCaption(button);
    // Every ampersand is removed, so a caption that marks its key letter with & is reported
    // without the mark.
    caption.erase(std::remove(caption.begin(), caption.end(), u'&'), caption.end());
    const vcl::TModalResult result = zkt::DlgButtonModalResult(button);
    auto* report = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"report"));
    // A button whose modal result is mrNone is reported as leaving the dialog open; any other
    // button is reported with its result's name.
    if (report)
      report->SetCaption(u"Pressed: " + caption +
                         (result == vcl::mrNone
                              ? String(u", which leaves the dialog open")
                              : u", which closes the dialog with " + ModalResultName(result)));
  };
  panoshow::TShowcase showcase(*this);
  // The rows are only looked at: their default and cancel buttons leave Enter and Escape to
  // the live row.
  showcase.Panel().SetEnabled(false);
  showcase.Heading(8, 4, 340, u"Desktop order: Help left, the answer far right");
  showcase.Heading(364, 4, 340, u"Classic order");
  // Three button sets, each shown twice side by side: desktop order at x 8 and classic order at x
  // 364. Rows stand 44 apart from y 22, at 22, 66 and 110.
  const zkt::TZKTDlgButtons kRows[] = {{zkt::dbOK, zkt::dbCancel, zkt::dbHelp},
                                       {zkt::dbYes, zkt::dbNo, zkt::dbCancel},
                                       {zkt::dbOK, zkt::dbCancel, zkt::dbApply, zkt::dbHelp}};
  int y = 22;
  for (const zkt::TZKTDlgButtons& buttons : kRows) {
    for (zkt::TZKTDlgButtonOrder order : {zkt::boDesktop, zkt::boClassic}) {
      // A row stands where it is put here, not at the foot of the showcase.
      const int x = order == zkt::boDesktop ? 8 : 364;
      auto* row = showcase.Add<zkt::TZKTDlgButtonPanel>(x, y, 340, 40);
      // Alignment is cleared before the same bounds are set again, so the row stays at x and y.
      row->SetAlign(vcl::alNone);
      row->SetBounds(x, y, 340, 40);
      row->SetButtonWidth(72);
      row->SetButtons(buttons);
      row->SetButtonOrder(order);
    }
    y += 44;
  }
}

// The set is rebuilt from scratch: check item b stands for the button with value b, for every b
// below kDlgButtonCount. The group's items therefore follow the order of the button enum.
void TfrmTZKTDlgButtonPanel::buttonsChange(vcl::TObject* sender, int) {
  auto* group = static_cast<zkt::TZKTCheckGroup*>(sender);
  zkt::TZKTDlgButtons buttons;
  for (int b = 0; b < zkt::kDlgButtonCount; ++b)
    if (group->GetItemCheck(b)) buttons << static_cast<zkt::TZKTDlgButton>(b);
  demo->SetButtons(buttons);
}

void TfrmTZKTDlgButtonPanel::orderChange(vcl::TObject*, int index) {
  // Indices 0 and 1 are cast straight to the order enum; any other index leaves the order as it
  // is.
  if (index == 0 || index == 1) demo->SetButtonOrder(static_cast<zkt::TZKTDlgButtonOrder>(index));
}
