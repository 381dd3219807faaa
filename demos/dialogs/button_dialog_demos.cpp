/*
 * Each page here shows one button-row dialog live. Loaded runs after the page's form file has been
 * read: it draws the sketch of the dialog and creates the dialog, owned by the page. The Execute
 * button reaches executeClick through the published name. executeClick reads the page's check
 * boxes with Ticked, applies them to the dialog, runs Execute and reports the outcome with Tell. A
 * liveness watch taken before Execute skips the report when the page no longer exists after the
 * modal run returns.
 */
#include "demos/dialogs/button_dialog_demos.h"

#include "controls/zkt_calendar.h"
#include "controls/zkt_check_box.h"
#include "demos/demo_helpers.h"
#include "demos/dialogs/dialog_demo_parts.h"
#include "dialogs/zkt_about_dlg.h"
#include "dialogs/zkt_browse_dlg.h"
#include "dialogs/zkt_calendar_dlg.h"
#include "dialogs/zkt_check_list_dlg.h"
#include "dialogs/zkt_dir_dlg.h"
#include "dialogs/zkt_input_dlg.h"
#include "dialogs/zkt_text_edit_dlg.h"
#include "dialogs/zkt_window_list_dlg.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"

using vcl::String;

// Called from RegisterDemoForms so that form files naming these dialog classes can create them by
// name.
void panoshow::RegisterButtonDialogDemoClasses() {
  vcl::RegisterClasses(
      {&zkt::TZKTAboutDlg::StaticClassInfo(), &zkt::TZKTInputDlg::StaticClassInfo(),
       &zkt::TZKTCheckListDlg::StaticClassInfo(), &zkt::TZKTCalendarDlg::StaticClassInfo(),
       &zkt::TZKTTextEditDlg::StaticClassInfo(), &zkt::TZKTWindowListDlg::StaticClassInfo(),
       &zkt::TZKTBrowseDlg::StaticClassInfo(), &zkt::TZKTDirDlg::StaticClassInfo()});
}

void TButtonDialogPage::Sketch(const String& heading, const String& parts, const String& rules) {
  panoshow::TShowcase showcase(*this);
  panoshow::ShowDialogSketch(showcase, *this, heading, parts, rules);
}

bool TButtonDialogPage::Ticked(const String& name) const {
  // A check box that is missing or of another class counts as unticked, so a form file without it
  // leaves that option off.
  const auto* box = panoshow::Find<zkt::TZKTCheckBox>(*this, name);
  return box != nullptr && box->Checked();
}

void TButtonDialogPage::Tell(const String& line) {
  // Writes the line into the page's component named "result" by way of TellLine.
  panoshow::TellLine(*this, u"result", line);
}

namespace {

String Answer(bool accepted) {
  return accepted ? String(u"Execute answered true") : String(u"Execute answered false");
}

}  // namespace

// ---- About box

VCL_IMPLEMENT_CLASS(TfrmTZKTAboutDlg, vcl::TForm)
VCL_PUBLISH(TfrmTZKTAboutDlg, p) {
  // Published under the name by which the form file binds its Execute button; renaming the method
  // breaks that binding.
  p.Method(u"executeClick", &TfrmTZKTAboutDlg::executeClick);
}

void TfrmTZKTAboutDlg::Loaded() {
  // The base Loaded runs first, so the components from the form file exist before Sketch and
  // Ticked look them up.
  vcl::TForm::Loaded();
  Sketch(u"one window: the program's name, version, copyright, credits and link",
         u"the lines: the name in bold, \"Version\" with Version or the program's own, the "
         u"copyright, the credits box and the link",
         u"the rules: credits longer than their box scroll and stop under the mouse; the link "
         u"opens in the desktop's browser; Enter answers true, Escape false");
  // The page owns the dialog; until this line demo is null, which is why executeClick returns
  // early when it is null.
  demo = new zkt::TZKTAboutDlg(this);
  demo->SetProgramName(u"Panoshow");
  demo->SetCopyright(u"Copyright the ZKT-Tools makers");
}

void TfrmTZKTAboutDlg::executeClick(vcl::TObject*) {
  if (demo == nullptr) return;
  demo->Credits()->Clear();
  // Twenty-four lines are enough to overflow the credits box and show the scrolling the sketch
  // describes; three lines fit. Clearing first stops lines from earlier runs from piling up.
  const int lines = Ticked(u"longcredits") ? 24 : 3;
  for (int i = 1; i <= lines; ++i)
    demo->Credits()->Add(u"Helper number " + vcl::IntToStr(i) + u" of the demo's credits");
  // An empty Version leaves the version line to the program's own version, as the sketch says.
  demo->SetVersion(Ticked(u"ownversion") ? String() : String(u"2.0 (set in Version)"));
  demo->SetLink(Ticked(u"link") ? String(u"www.example.org") : String());
  // The watch is taken before the modal run; demo belongs to the page, so it is read after Execute
  // only while the watch reports the page still alive.
  const vcl::TLiveness::TWatch alive = Watch();
  const bool accepted = demo->Execute();
  if (alive) Tell(Answer(accepted) + u"; the version line read \"" + demo->VersionText() + u"\"");
}

// ---- Input dialog

VCL_IMPLEMENT_CLASS(TfrmTZKTInputDlg, vcl::TForm)
VCL_PUBLISH(TfrmTZKTInputDlg, p) {
  p.Method(u"executeClick", &TfrmTZKTInputDlg::executeClick);
}

void TfrmTZKTInputDlg::Loaded() {
  vcl::TForm::Loaded();
  Sketch(u"one window: a prompt, an edit and the reason a value is refused",
         u"the parts: Prompt above the edit, the reason in red under it, OK and Cancel",
         u"the rules: OK stays grey while the value is refused (not a number, outside MinValue "
         u"to MaxValue, empty under Required); OnValidate has the last word");
  demo = new zkt::TZKTInputDlg(this);
  demo->SetValue(u"12");
}

void TfrmTZKTInputDlg::executeClick(vcl::TObject*) {
  if (demo == nullptr) return;
  const bool whole = Ticked(u"integer");
  // Integers are limited to the range 1 to 100; for text both limits are set to 0.
  demo->SetInputType(whole ? zkt::itInteger : zkt::itText);
  demo->SetMinValue(whole ? 1 : 0);
  demo->SetMaxValue(whole ? 100 : 0);
  demo->SetRequired(Ticked(u"required"));
  demo->SetPrompt(whole ? u"How many copies (1 to 100)?" : u"Which name shall the copy have?");
  // Cleared on every run, so that unticking "nothirteen" removes a handler installed by an earlier
  // run.
  demo->OnValidate = nullptr;
  if (Ticked(u"nothirteen"))
    demo->OnValidate = [](vcl::TObject*, const String& value, bool& valid, String& message) {
      // Trimmed first, so " 13 " is refused as well.
      if (vcl::Trim(value) == u"13") {
        valid = false;
        message = u"OnValidate turns 13 down.";
      }
    };
  const vcl::TLiveness::TWatch alive = Watch();
  const bool accepted = demo->Execute();
  if (alive) Tell(Answer(accepted) + u"; Value is \"" + demo->Value() + u"\"");
}

// ---- Check list dialog

VCL_IMPLEMENT_CLASS(TfrmTZKTCheckListDlg, vcl::TForm)
VCL_PUBLISH(TfrmTZKTCheckListDlg, p) {
  p.Method(u"executeClick", &TfrmTZKTCheckListDlg::executeClick);
}

void TfrmTZKTCheckListDlg::Loaded() {
  vcl::TForm::Loaded();
  Sketch(u"one window: a prompt over a list of check boxes",
         u"the parts: Prompt, the list, \"Select all\" and \"Select none\", the reason, OK and "
         u"Cancel",
         u"the rules: OK stays disabled while fewer than MinChecked or more than MaxChecked "
         u"entries are checked; Cancel keeps the checks as they were");
  demo = new zkt::TZKTCheckListDlg(this);
  for (const char16_t* item : {u"Bread", u"Milk", u"Eggs", u"Apples", u"Tea", u"Rice"})
    demo->Items()->Add(item);
  // Index 1 is "Milk", which starts out checked.
  demo->SetChecked(1, true);
  demo->SetPrompt(u"What goes on the shopping list?");
}

void TfrmTZKTCheckListDlg::executeClick(vcl::TObject*) {
  if (demo == nullptr) return;
  const bool limits = Ticked(u"limits");
  // With limits, between one and three entries must be checked; without them both limits are 0.
  demo->SetMinChecked(limits ? 1 : 0);
  demo->SetMaxChecked(limits ? 3 : 0);
  const vcl::TLiveness::TWatch alive = Watch();
  const bool accepted = demo->Execute();
  if (!alive) return;
  String checked;
  // Joins the checked entries with ", ", for example "Milk, Tea"; when none is checked the line
  // says "nothing".
  for (int i = 0; i < demo->Items()->Count(); ++i)
    if (demo->Checked(i)) checked += (checked.empty() ? u"" : u", ") + demo->Items()->Strings(i);
  Tell(Answer(accepted) + u"; checked: " + (checked.empty() ? String(u"nothing") : checked));
}

// ---- Calendar dialog

VCL_IMPLEMENT_CLASS(TfrmTZKTCalendarDlg, vcl::TForm)
VCL_PUBLISH(TfrmTZKTCalendarDlg, p) {
  p.Method(u"executeClick", &TfrmTZKTCalendarDlg::executeClick);
}

void TfrmTZKTCalendarDlg::Loaded() {
  vcl::TForm::Loaded();
  Sketch(u"one window: a calendar with OK and Cancel",
         u"the parts: the calendar, set up as CalendarSettings says, OK and Cancel",
         u"the rules: Enter or a double click on a day accepts; days before MinDate or after "
         u"MaxDate cannot be chosen");
  demo = new zkt::TZKTCalendarDlg(this);
}

void TfrmTZKTCalendarDlg::executeClick(vcl::TObject*) {
  if (demo == nullptr) return;
  const vcl::TDateTime today = vcl::Date();
  const bool limits = Ticked(u"limits");
  // With limits, only the week on either side of today can be chosen; without them both dates are
  // 0.
  demo->SetMinDate(limits ? today - 7 : 0);
  demo->SetMaxDate(limits ? today + 7 : 0);
  demo->CalendarSettings()->SetShowGrid(Ticked(u"grid"));
  const vcl::TLiveness::TWatch alive = Watch();
  const bool accepted = demo->Execute();
  if (alive) Tell(Answer(accepted) + u"; Date is " + vcl::DateToStr(demo->Date()));
}

// ---- Text dialog

VCL_IMPLEMENT_CLASS(TfrmTZKTTextEditDlg, vcl::TForm)
VCL_PUBLISH(TfrmTZKTTextEditDlg, p) {
  p.Method(u"executeClick", &TfrmTZKTTextEditDlg::executeClick);
}

void TfrmTZKTTextEditDlg::Loaded() {
  vcl::TForm::Loaded();
  Sketch(u"one window: a memo with the caret's line and column under it",
         u"the parts: the memo, \"Line 1, column 1\" under it, OK and Cancel",
         u"the rules: Ctrl+Enter accepts; Escape or Cancel after changes asks \"Discard the "
         u"changes?\" under ConfirmDiscard");
  demo = new zkt::TZKTTextEditDlg(this);
  demo->Lines()->Add(u"Dear harbour master,");
  demo->Lines()->Add(u"");
  demo->Lines()->Add(u"the boat comes in on Tuesday with the morning tide.");
}

void TfrmTZKTTextEditDlg::executeClick(vcl::TObject*) {
  if (demo == nullptr) return;
  demo->SetWordWrap(Ticked(u"wrap"));
  demo->SetReadOnly(Ticked(u"readonly"));
  demo->SetConfirmDiscard(Ticked(u"confirm"));
  const vcl::TLiveness::TWatch alive = Watch();
  const bool accepted = demo->Execute();
  if (alive)
    Tell(Answer(accepted) + u"; the text has " + vcl::IntToStr(demo->Lines()->Count()) +
         u" line(s)");
}

// ---- Window list

VCL_IMPLEMENT_CLASS(TfrmTZKTWindowListDlg, vcl::TForm)
VCL_PUBLISH(TfrmTZKTWindowListDlg, p) {
  p.Method(u"executeClick", &TfrmTZKTWindowListDlg::executeClick);
}

void TfrmTZKTWindowListDlg::Loaded() {
  vcl::TForm::Loaded();
  Sketch(u"one window: the program's forms by caption",
         u"the parts: the list of forms, the most recently active first, OK and Cancel",
         u"the rules: minimised forms show under wlMinimized, hidden ones under wlHidden; Enter "
         u"or a double click shows, restores and activates the one chosen");
  demo = new zkt::TZKTWindowListDlg(this);
}

void TfrmTZKTWindowListDlg::executeClick(vcl::TObject*) {
  if (demo == nullptr) return;
  zkt::TZKTWindowListOptions options;
  // The option set is built fresh on each click, so a flag unticked since the last run is dropped.
  if (Ticked(u"hidden")) options << zkt::wlHidden;
  if (Ticked(u"minimized")) options << zkt::wlMinimized;
  demo->SetOptions(options);
  const vcl::TLiveness::TWatch alive = Watch();
  const bool accepted = demo->Execute();
  if (!alive) return;
  // SelectedForm can be null, and in that case nothing is added after the answer.
  const vcl::TCustomForm* chosen = demo->SelectedForm();
  Tell(Answer(accepted) +
       (chosen != nullptr ? u"; switched to \"" + chosen->Caption() + u"\"" : String()));
}

// ---- Browse dialog

VCL_IMPLEMENT_CLASS(TfrmTZKTBrowseDlg, vcl::TForm)
VCL_PUBLISH(TfrmTZKTBrowseDlg, p) {
  p.Method(u"executeClick", &TfrmTZKTBrowseDlg::executeClick);
}

void TfrmTZKTBrowseDlg::Loaded() {
  vcl::TForm::Loaded();
  Sketch(u"one window: a folder tree read as its branches open",
         u"the parts: the path chosen, the tree of the home folder, the user's places and the "
         u"volumes, \"New folder\", OK and Cancel",
         u"the rules: locked folders do not open, a link back up opens once, names not in UTF-8 "
         u"cannot be chosen; a removed folder gives way to its parent");
  demo = new zkt::TZKTBrowseDlg(this);
}

void TfrmTZKTBrowseDlg::executeClick(vcl::TObject*) {
  if (demo == nullptr) return;
  zkt::TZKTBrowseOptions options;
  if (Ticked(u"hidden")) options << zkt::boShowHidden;
  if (Ticked(u"newfolder")) options << zkt::boNewFolder;
  if (Ticked(u"files")) options << zkt::boShowFiles;
  demo->SetOptions(options);
  // The root is either the whole file system or the home folder, depending on the "filesystem"
  // box.
  demo->SetRootFolder(Ticked(u"filesystem") ? zkt::rfFileSystem : zkt::rfHome);
  const vcl::TLiveness::TWatch alive = Watch();
  const bool accepted = demo->Execute();
  if (alive) Tell(Answer(accepted) + u"; Folder is \"" + demo->Folder() + u"\"");
}

// ---- Directory dialog

VCL_IMPLEMENT_CLASS(TfrmTZKTDirDlg, vcl::TForm)
VCL_PUBLISH(TfrmTZKTDirDlg, p) {
  p.Method(u"executeClick", &TfrmTZKTDirDlg::executeClick);
}

void TfrmTZKTDirDlg::Loaded() {
  vcl::TForm::Loaded();
  Sketch(u"one window: volumes, a path and the subfolders of the folder shown",
         u"the parts: the volume combo, the path (typed paths go in with Enter), the folder "
         u"list, \"New folder\", OK and Cancel",
         u"the rules: Enter or a double click goes into a folder, \"..\" up; a taken \"New "
         u"folder\" makes \"New folder (2)\"");
  demo = new zkt::TZKTDirDlg(this);
}

void TfrmTZKTDirDlg::executeClick(vcl::TObject*) {
  if (demo == nullptr) return;
  zkt::TZKTDirOptions options;
  // As on the browse page, the set starts empty on each click, so only the ticked options reach
  // the dialog.
  if (Ticked(u"hidden")) options << zkt::dirShowHidden;
  if (Ticked(u"newfolder")) options << zkt::dirNewFolder;
  demo->SetOptions(options);
  const vcl::TLiveness::TWatch alive = Watch();
  const bool accepted = demo->Execute();
  if (alive) Tell(Answer(accepted) + u"; Directory is \"" + demo->Directory() + u"\"");
}
