/*
 * Builds six demo pages, one each for the spin, colour, calendar, browse, file-open and file-save
 * edits and for the edit actions. Each page's Loaded first lays out static samples through
 * TShowcase, then finds the live "demo" component the form file placed. Each page's Loaded then
 * hooks that component's events, where the page has any, and most pages report the current value
 * once. Reports go to the page's "value" label, found by name on each call. Refusals from an
 * OnError go to "events", except on the file-open page, which sends them to "value". Handlers
 * published by name are bound from the form files. Each handler checks demo first, because it
 * stays null when the form file lacks it.
 */
#include "demos/edit/button_edit_demos.h"

#include "controls/zkt_browse_edit.h"
#include "controls/zkt_calendar_edit.h"
#include "controls/zkt_color_edit.h"
#include "controls/zkt_color_text.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_edit_actions.h"
#include "controls/zkt_ext_spin_edit.h"
#include "controls/zkt_file_edit.h"
#include "controls/zkt_memo.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_speed_button.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "dialogs/common/zkt_color_dialog.h"
#include "dialogs/common/zkt_file_dialog_picker.h"
#include "dialogs/zkt_dir_dlg.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"

using panoshow::Find;
using vcl::String;

// Besides the edits, this also registers the dialog pickers and the folder dialog, so the form
// files can name them by class.
void panoshow::RegisterButtonEditDemoClasses() {
  vcl::RegisterClasses(
      {&zkt::TZKTExtSpinEdit::StaticClassInfo(), &zkt::TZKTColorEdit::StaticClassInfo(),
       &zkt::TZKTCalendarEdit::StaticClassInfo(), &zkt::TZKTBrowseEdit::StaticClassInfo(),
       &zkt::TZKTFileOpenEdit::StaticClassInfo(), &zkt::TZKTFileSaveEdit::StaticClassInfo(),
       &zkt::TZKTEditActions::StaticClassInfo(), &zkt::TZKTFileDialogPicker::StaticClassInfo(),
       &zkt::TZKTColorDialogPicker::StaticClassInfo(), &zkt::TZKTDirDlg::StaticClassInfo()});
}

namespace {

// Missing labels are skipped, so a page without a "value" or "events" label still works.
void Tell(const vcl::TForm& page, const String& label, const String& text) {
  if (auto* shown = Find<zkt::TZKTSimpleLabel>(page, label)) shown->SetCaption(text);
}

// Places a 160-wide heading at (x, y) and a 21-high control 16 pixels below it. Samples step 176
// across the page: 10, 186, 362, 538. Tab stops are turned off so that only the live controls take
// focus by tabbing.
template <typename T>
T* Sample(panoshow::TShowcase& showcase, int x, int y, const char16_t* heading) {
  showcase.Heading(x, y, 160, heading);
  auto* sample = showcase.Add<T>(x, y + 16, 160, 21);
  sample->SetTabStop(false);
  return sample;
}

// The refusals of an edit with an OnError go to the page's "events" label.
template <typename T>
void TellErrors(vcl::TForm& page, T& edit) {
  // The lambda holds the page by reference, so the page has to outlive the edit's calls to
  // OnError.
  edit.OnError = [&page](vcl::TObject*, const String& message) { Tell(page, u"events", message); };
}

}  // namespace

// ---- Spin edit ----

VCL_IMPLEMENT_CLASS(TfrmTZKTExtSpinEdit, vcl::TForm)
VCL_PUBLISH(TfrmTZKTExtSpinEdit, p) {
  p.Method(u"demoChange", &TfrmTZKTExtSpinEdit::demoChange);
  p.Method(u"wrapChange", &TfrmTZKTExtSpinEdit::wrapChange);
  p.Method(u"accelerateChange", &TfrmTZKTExtSpinEdit::accelerateChange);
}

void TfrmTZKTExtSpinEdit::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  // The value is set after the limits, so 3 is checked against the range 1 to 99.
  auto* copies = Sample<zkt::TZKTExtSpinEdit>(showcase, 10, 10, u"copies, 1 to 99");
  copies->SetMinValue(1);
  copies->SetMaxValue(99);
  copies->SetValue(3);
  auto* price = Sample<zkt::TZKTExtSpinEdit>(showcase, 186, 10, u"price, two decimals");
  price->SetValueType(zkt::vtFloat);
  price->SetIncrement(0.25);
  price->SetValue(12.75);
  auto* mask = Sample<zkt::TZKTExtSpinEdit>(showcase, 362, 10, u"mask, hexadecimal");
  mask->SetValueType(zkt::vtHex);
  mask->SetMaxValue(255);
  mask->SetValue(0xC0);
  // Starting at 23, the top of the range, lets a single up-step show the wrap.
  auto* hour = Sample<zkt::TZKTExtSpinEdit>(showcase, 538, 10, u"hour, wrapping");
  hour->SetMaxValue(23);
  hour->SetWrap(true);
  hour->SetValue(23);
  Sample<zkt::TZKTExtSpinEdit>(showcase, 10, 80, u"flat")->SetFlat(true);
  Sample<zkt::TZKTExtSpinEdit>(showcase, 186, 80, u"disabled")->SetEnabled(false);
  demo = Find<zkt::TZKTExtSpinEdit>(*this, u"demo");
  if (!demo) return;
  // Report runs once here so the label is filled before the first change.
  TellErrors(*this, *demo);
  Report();
}

// The label shows the field's text as it is displayed, not a numeric value, together with the
// number of change events counted in steps_.
void TfrmTZKTExtSpinEdit::Report() {
  Tell(*this, u"value",
       u"The field shows " + demo->Text() + u"; changes so far: " + vcl::IntToStr(steps_));
}

// Each change event adds one to steps_. steps_ starts at zero and is never reset.
void TfrmTZKTExtSpinEdit::demoChange(vcl::TObject*) {
  if (!demo) return;
  ++steps_;
  Report();
}

void TfrmTZKTExtSpinEdit::wrapChange(vcl::TObject* sender) {
  if (demo) demo->SetWrap(panoshow::CheckedBox(sender));
}

void TfrmTZKTExtSpinEdit::accelerateChange(vcl::TObject* sender) {
  if (demo) demo->SetAccelerate(panoshow::CheckedBox(sender));
}

// ---- Colour edit ----

VCL_IMPLEMENT_CLASS(TfrmTZKTColorEdit, vcl::TForm)
VCL_PUBLISH(TfrmTZKTColorEdit, p) {}

// This page publishes no handlers. The live edit is wired entirely through OnColorChange below.
void TfrmTZKTColorEdit::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  Sample<zkt::TZKTColorEdit>(showcase, 10, 10, u"by name")->SetColor(vcl::clMaroon);
  Sample<zkt::TZKTColorEdit>(showcase, 186, 10, u"no name: #RRGGBB")
      ->SetColor(vcl::RGB(0x33, 0x66, 0x99));
  Sample<zkt::TZKTColorEdit>(showcase, 362, 10, u"a system colour")->SetColor(vcl::clBtnFace);
  Sample<zkt::TZKTColorEdit>(showcase, 538, 10, u"no colour")->SetColor(vcl::clNone);
  Sample<zkt::TZKTColorEdit>(showcase, 10, 80, u"disabled")->SetEnabled(false);
  demo = Find<zkt::TZKTColorEdit>(*this, u"demo");
  if (!demo) return;
  TellErrors(*this, *demo);
  // Every colour change goes through Report, which keeps the label and the poster panel in step.
  demo->OnColorChange = [this](vcl::TObject*) { Report(); };
  Report();
}

void TfrmTZKTColorEdit::Report() {
  Tell(*this, u"value", u"The poster's background is " + zkt::ColorText(demo->Color()));
  // The "poster" panel takes the same colour, so the choice can be seen as well as named.
  if (auto* poster = Find<zkt::TZKTSimplePanel>(*this, u"poster")) poster->SetColor(demo->Color());
}

// ---- Calendar edit ----

VCL_IMPLEMENT_CLASS(TfrmTZKTCalendarEdit, vcl::TForm)
VCL_PUBLISH(TfrmTZKTCalendarEdit, p) {
  p.Method(u"formatChange", &TfrmTZKTCalendarEdit::formatChange);
}

namespace {

// Indexed by the "format" radio group and by the loop in Loaded, so the order must match the
// headings there.
constexpr const char16_t* kDateFormats[] = {u"yyyy-mm-dd", u"dd.mm.yyyy", u"", u"d/m/yy"};

}  // namespace

void TfrmTZKTCalendarEdit::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  const vcl::TDateTime day = vcl::EncodeDate(2026, 6, 21);
  const char16_t* headings[] = {u"year first", u"day first, dotted", u"the locale's",
                                u"short year"};
  // The four samples share one date and differ only in format, so the formats can be compared side
  // by side.
  for (int i = 0; i < 4; ++i) {
    auto* sample = Sample<zkt::TZKTCalendarEdit>(showcase, 10 + 176 * i, 10, headings[i]);
    sample->SetDateFormat(kDateFormats[i]);
    sample->SetDate(day);
  }
  auto* off = Sample<zkt::TZKTCalendarEdit>(showcase, 10, 80, u"disabled");
  off->SetDate(day);
  off->SetEnabled(false);
  demo = Find<zkt::TZKTCalendarEdit>(*this, u"demo");
  if (!demo) return;
  TellErrors(*this, *demo);
  // The live edit starts with the first format, the same as the first sample.
  demo->SetDateFormat(kDateFormats[0]);
  demo->OnChange = [this](vcl::TObject*) { Report(); };
  Report();
}

void TfrmTZKTCalendarEdit::Report() {
  Tell(*this, u"value",
       u"The trip starts on " + vcl::FormatDateTime(u"dddd, d mmmm yyyy", demo->Date()));
}

// Pick turns the radio group's index into a format.
void TfrmTZKTCalendarEdit::formatChange(vcl::TObject*, int index) {
  if (demo) demo->SetDateFormat(panoshow::Pick(kDateFormats, index));
}

// ---- Browse edit ----

VCL_IMPLEMENT_CLASS(TfrmTZKTBrowseEdit, vcl::TForm)
VCL_PUBLISH(TfrmTZKTBrowseEdit, p) {}

namespace {

// The button of the live edit steps through these four in a cycle.
constexpr const char16_t* kThemes[] = {u"Harbour at dawn", u"Orchard in bloom", u"Night market",
                                       u"Salt flats"};

}  // namespace

void TfrmTZKTBrowseEdit::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  Sample<zkt::TZKTBrowseEdit>(showcase, 10, 10, u"a theme")->SetText(kThemes[0]);
  Sample<zkt::TZKTBrowseEdit>(showcase, 186, 10, u"empty, with a cue")
      ->SetCueBanner(u"Choose a theme");
  Sample<zkt::TZKTBrowseEdit>(showcase, 362, 10, u"flat")->SetFlat(true);
  auto* off = Sample<zkt::TZKTBrowseEdit>(showcase, 538, 10, u"disabled");
  off->SetText(kThemes[1]);
  off->SetEnabled(false);
  // The folder edit is optional. Its change handler reports the folder, while running the dialog
  // is left to the component itself.
  folder = Find<zkt::TZKTBrowseEdit>(*this, u"folder");
  if (folder) {
    folder->OnChange = [this](vcl::TObject*) {
      Tell(*this, u"folderchosen", u"The posters are kept in " + folder->Text());
    };
  }
  demo = Find<zkt::TZKTBrowseEdit>(*this, u"demo");
  if (!demo) return;
  // Each press adds one to presses_ and shows theme presses_ % 4. The first press shows "Orchard
  // in bloom", the fourth "Harbour at dawn", and then the cycle repeats.
  demo->OnButtonClick = [this](vcl::TObject*) {
    ++presses_;
    demo->SetText(panoshow::Pick(kThemes, presses_ % 4));
    Tell(*this, u"value",
         u"The button ran " + vcl::IntToStr(presses_) + u" times; the theme is " + demo->Text());
  };
}

// ---- File edits ----

namespace {

// Lays out the same four samples for both file pages, choosing save or open edits by the flag.
void ShowFileEditLooks(panoshow::TShowcase& showcase, bool save) {
  const auto add = [&](int x, int y, const char16_t* heading, const char16_t* name) {
    // The cast gives both branches the common base type, which lets the lambda return one pointer
    // type for either kind of edit.
    zkt::TZKTCustomFileEdit* edit =
        save ? static_cast<zkt::TZKTCustomFileEdit*>(
                   Sample<zkt::TZKTFileSaveEdit>(showcase, x, y, heading))
             : Sample<zkt::TZKTFileOpenEdit>(showcase, x, y, heading);
    edit->SetFileName(name);
    return edit;
  };
  add(10, 10, u"in the home folder", u"~/posters/harbour.png");
  add(186, 10, u"a full path", u"/usr/share/backgrounds/dunes.jpg");
  add(362, 10, u"empty", u"")->SetCueBanner(save ? u"Save as…" : u"Open…");
  add(538, 10, u"disabled", u"~/notes.txt")->SetEnabled(false);
}

// Does nothing when no "demo" was found, which lets the callers pass it without checking.
void ReportFile(const vcl::TForm& page, const zkt::TZKTCustomFileEdit* demo) {
  if (!demo) return;
  Tell(page, u"value", u"FileName: " + demo->FileName());
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTFileOpenEdit, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFileOpenEdit, p) {
  p.Method(u"demoChange", &TfrmTZKTFileOpenEdit::demoChange);
}

void TfrmTZKTFileOpenEdit::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowFileEditLooks(showcase, false);
  // The pointer is held as the base file edit, so the same ReportFile serves both the open and the
  // save pages.
  demo = Find<zkt::TZKTCustomFileEdit>(*this, u"demo");
  ReportFile(*this, demo);
  // Only the open page routes refusals to "value", where they replace the file-name report until
  // the next change.
  if (demo)
    demo->OnError = [this](vcl::TObject*, const String& message) {
      Tell(*this, u"value", message);
    };
}

void TfrmTZKTFileOpenEdit::demoChange(vcl::TObject*) {
  ReportFile(*this, demo);
}

VCL_IMPLEMENT_CLASS(TfrmTZKTFileSaveEdit, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFileSaveEdit, p) {
  p.Method(u"demoChange", &TfrmTZKTFileSaveEdit::demoChange);
}

void TfrmTZKTFileSaveEdit::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowFileEditLooks(showcase, true);
  demo = Find<zkt::TZKTCustomFileEdit>(*this, u"demo");
  ReportFile(*this, demo);
}

void TfrmTZKTFileSaveEdit::demoChange(vcl::TObject*) {
  ReportFile(*this, demo);
}

// ---- Edit actions ----

VCL_IMPLEMENT_CLASS(TfrmTZKTEditActions, vcl::TForm)
VCL_PUBLISH(TfrmTZKTEditActions, p) {}

// This page publishes no handlers. The tool bar is built and linked to the actions here.
void TfrmTZKTEditActions::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  showcase.Heading(10, 10, 680,
                   u"A tool bar linked to the actions: its buttons follow the field "
                   u"below that has the focus, as its right-click menu does.");
  if (auto* notes = Find<zkt::TZKTMemo>(*this, u"notes")) {
    notes->Lines()->Add(u"Matte paper, white border.");
    notes->Lines()->Add(u"Hang at eye level.");
  }
  demo = Find<zkt::TZKTEditActions>(*this, u"demo");
  if (!demo) return;
  struct Tool {
    zkt::TZKTEditAction Action;
    const char16_t* Caption;
  };
  // One button per action, in tool-bar order from left to right.
  constexpr Tool kTools[] = {{zkt::eaCut, u"Cut"},
                             {zkt::eaCopy, u"Copy"},
                             {zkt::eaPaste, u"Paste"},
                             {zkt::eaDelete, u"Delete"},
                             {zkt::eaUndo, u"Undo"},
                             {zkt::eaRedo, u"Redo"},
                             {zkt::eaSelectAll, u"Select all"}};
  int x = 10;
  for (const Tool& tool : kTools) {
    // Buttons are 80 wide at a pitch of 86, starting at x 10, which leaves a 6-pixel gap between
    // them.
    auto* button = showcase.Add<zkt::TZKTSpeedButton>(x, 32, 80, 26);
    // The name is built from the action's numeric value, so each button's name is different.
    button->SetName(u"tool" + vcl::IntToStr(tool.Action));
    button->SetCaption(tool.Caption);
    // Linking the buttons to the actions lets their state follow the field that has the focus.
    demo->SetButton(tool.Action, button);
    x += 86;
  }
  // Refresh runs once, after all the buttons are linked.
  demo->Refresh();
}
