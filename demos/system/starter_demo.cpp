/*
 * Builds the program-starter demo page. The constructor writes a small shell job and a notes file
 * into a scratch folder, and Loaded finds the starter and the event list, puts those paths into
 * the command and folder edits, then draws the static showcase. Start copies the edits, radio
 * groups and check boxes into the starter through ApplySettings, so each start uses what the
 * controls show at that click. It then either runs the starter at once or arms an auto start
 * kDelaySeconds later. The starter's events come back through the published handlers, which log
 * each one with the time and set the status label.
 */
#include "demos/system/starter_demo.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>

#include "controls/zkt_check_box.h"
#include "controls/zkt_date_time.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"
#include "system/zkt_starter.h"

using vcl::String;
using vcl::TObject;

using panoshow::Find;
using panoshow::Pick;

namespace {

// The "operation" radio group's ItemIndex picks from this array, so its order must match the
// group's items.
constexpr zkt::TZKTStarterOperation kOperations[] = {zkt::smOpen, zkt::smPrint, zkt::smExplore,
                                                     zkt::smEdit, zkt::smProperties};
// The "window" radio group's ItemIndex picks from this array, so its order must follow that
// group's items.
constexpr zkt::TZKTStarterOptions kShowOptions[] = {
    zkt::soSW_HIDE,   zkt::soSW_MAXIMIZE,      zkt::soSW_MINIMIZE,      zkt::soSW_RESTORE,
    zkt::soSW_SHOW,   zkt::soSW_SHOWMAXIMIZED, zkt::soSW_SHOWMINIMIZED, zkt::soSW_SHOWMINNOACTIVE,
    zkt::soSW_SHOWNA, zkt::soSW_SHOWNORMAL};

// What each operation does on this desktop.
struct TOperationNote {
  const char16_t* Name;
  const char16_t* Text;
};
constexpr TOperationNote kOperationNotes[] = {
    {u"Open", u"runs a program; a document, folder or address goes to its program"},
    {u"Print", u"hands the file to the printer program"},
    {u"Explore", u"shows the folder part: /home/ann/notes.txt shows /home/ann/"},
    {u"Edit", u"opens the document in the program for its type"},
    {u"Properties", u"puts in $HOME, ${HOME} or %HOME%, then shows the item's folder"},
};

// ShowLooks prints these lines as they are, one per 19-pixel row of the right column.
constexpr const char16_t* kEventOrder[] = {
    u"A start:  OnBeforeStart, OnAfterStart",
    u"then, within 500 ms of its end:  OnFinished",
    u"A failed start:  OnBeforeStart, OnError, OnAfterStart",
    u"LastError:  0 after a start, else the code:",
    u"2 no such file, 3 no such folder, 5 access denied,",
    u"31 no program for the type",
};

// Turns a LastError code into the words starterError logs and shows; a code not listed, such as 1,
// gets the general text.
String ErrorText(int code) {
  switch (code) {
    case 2:
      return u"no such file";
    case 3:
      return u"no such folder";
    case 5:
      return u"access denied";
    case 8:
      return u"out of memory";
    case 26:
      return u"the file is in use";
    case 31:
      return u"no program opens this type";
    default:
      return u"the start failed";
  }
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTStarter, vcl::TForm)
VCL_PUBLISH(TfrmTZKTStarter, p) {
  // The form file binds its events to these methods by these name strings, so renaming a method
  // means changing its string too.
  p.Method(u"btnStartClick", &TfrmTZKTStarter::btnStartClick);
  p.Method(u"btnEndClick", &TfrmTZKTStarter::btnEndClick);
  p.Method(u"starterBeforeStart", &TfrmTZKTStarter::starterBeforeStart);
  p.Method(u"starterAfterStart", &TfrmTZKTStarter::starterAfterStart);
  p.Method(u"starterError", &TfrmTZKTStarter::starterError);
  p.Method(u"starterFinished", &TfrmTZKTStarter::starterFinished);
}

TfrmTZKTStarter::TfrmTZKTStarter(vcl::TComponent* owner) : vcl::TForm(owner) {
  // When the scratch folder could not be made, the constructor returns here and leaves
  // folder_path_ and job_ empty, so Loaded puts empty text into both edits.
  if (folder_.Path().empty()) return;
  folder_path_ = vcl::Utf8ToString(folder_.Path() + "/");
  // The script sleeps for its first argument, or for 3 seconds when the parameters edit gives
  // none.
  const std::string job = folder_.Path() + "/job";
  // The seconds arrive as an argument; nothing here reads them as a command line.
  std::ofstream(job) << "#!/bin/sh\nexec sleep \"${1:-3}\"\n";
  // Owner-only read, write and execute, so the job can be started directly as a program.
  chmod(job.c_str(), 0700);
  // Gives the document operations, such as Edit or Print, a file to work on in the same folder.
  std::ofstream(folder_.Path() + "/notes.txt") << "Buy bread.\nCall the garage.\n";
  job_ = vcl::Utf8ToString(job);
}

void TfrmTZKTStarter::Loaded() {
  vcl::TForm::Loaded();
  // Runs after the form file's components exist, which is why the lookups live here and not in the
  // constructor.
  starter = Find<zkt::TZKTStarter>(*this, u"starter");
  events = Find<zkt::TZKTListBox>(*this, u"events");
  Find<zkt::TZKTEdit>(*this, u"command")->SetText(job_);
  Find<zkt::TZKTEdit>(*this, u"folder")->SetText(folder_path_);
  ShowLooks();
}

void TfrmTZKTStarter::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  // Left column: a 70-pixel name, then its note in the remaining 350 pixels, rows 22 apart from y
  // = 30; for example, the fifth note sits at y = 30 + 4 * 22 = 118.
  constexpr int kRow = 22, kFirstRow = 30, kNameWidth = 70, kLeftWidth = 420, kRightX = 452;
  auto bold = [](zkt::TZKTSimpleLabel* label) { label->Font()->SetStyle({vcl::fsBold}); };
  bold(showcase.Heading(10, 8, kLeftWidth, u"What each operation does here"));
  int y = kFirstRow;
  for (const TOperationNote& note : kOperationNotes) {
    bold(showcase.Heading(10, y, kNameWidth, note.Name));
    auto* text =
        showcase.Add<zkt::TZKTSimpleLabel>(10 + kNameWidth, y, kLeftWidth - kNameWidth, kRow);
    text->SetAutoSize(false);
    text->SetTransparent(true);
    text->SetShowAccelChar(false);
    text->SetCaption(note.Text);
    y += kRow;
  }
  bold(showcase.Heading(kRightX, 8, 254, u"The events of a start"));
  y = kFirstRow;
  for (const char16_t* line : kEventOrder) {
    auto* text = showcase.Add<zkt::TZKTSimpleLabel>(kRightX, y, 254, 18);
    text->SetAutoSize(false);
    text->SetTransparent(true);
    text->SetShowAccelChar(false);
    text->SetCaption(line);
    y += 19;
  }
}

void TfrmTZKTStarter::ApplySettings() {
  starter->SetCommand(Find<zkt::TZKTEdit>(*this, u"command")->Text());
  starter->SetParameters(Find<zkt::TZKTEdit>(*this, u"parameters")->Text());
  starter->SetDefaultDir(Find<zkt::TZKTEdit>(*this, u"folder")->Text());
  starter->SetStartOperation(
      Pick(kOperations, Find<zkt::TZKTRadioGroup>(*this, u"operation")->ItemIndex()));
  starter->SetStartOption(
      Pick(kShowOptions, Find<zkt::TZKTRadioGroup>(*this, u"window")->ItemIndex()));
  // Wait only tells the starter what to do; starterAfterStart reads it back to choose the status
  // text.
  starter->SetWait(Find<zkt::TZKTCheckBox>(*this, u"wait")->Checked());
  // Without a handler the starter sets no finish timer.
  if (Find<zkt::TZKTCheckBox>(*this, u"report")->Checked())
    starter->OnFinished = [this](TObject* sender) { starterFinished(sender); };
  else
    starter->OnFinished = nullptr;
}

void TfrmTZKTStarter::btnStartClick(TObject*) {
  ApplySettings();
  // Unticked "timed" runs the starter now; ticked arms a one-off auto start instead.
  if (!Find<zkt::TZKTCheckBox>(*this, u"timed")->Checked()) {
    starter->Execute();
    return;
  }
  // The date-time value counts days, so 10 seconds becomes 10 / 86400 ≈ 0.000116 of a day added to
  // now.
  starter->StartTime()->SetDateTimeValue(vcl::Now() + kDelaySeconds / 86400.0);
  starter->SetAutoStart(true);
  SetStatus(u"Starts at " +
            vcl::FormatDateTime(u"hh:nn:ss", starter->StartTime()->DateTimeValue()) + u".");
}

void TfrmTZKTStarter::btnEndClick(TObject*) {
  // LastError is read after the call: 0 means the process was ended, EBADF means nothing had been
  // started, and any other code is reported as the process having ended already.
  starter->TerminateProcess();
  switch (starter->LastError()) {
    case 0:
      Log(u"TerminateProcess: ended");
      break;
    case EBADF:
      Log(u"TerminateProcess: nothing started (error " + vcl::IntToStr(EBADF) + u")");
      break;
    default:
      Log(u"TerminateProcess: it had ended already (error " + vcl::IntToStr(starter->LastError()) +
          u")");
      break;
  }
}

void TfrmTZKTStarter::starterBeforeStart(TObject*) {
  // A timed start happens once.
  starter->SetAutoStart(false);
  // Logs the verb of the chosen operation followed by the command, as the starter holds them at
  // this point.
  Log(u"OnBeforeStart: " + String(zkt::StarterVerb(starter->StartOperation())) + u" " +
      starter->Command());
}

void TfrmTZKTStarter::starterAfterStart(TObject*) {
  Log(u"OnAfterStart");
  // On a failed start OnError comes first and has already set the status, so the status is left as
  // it is here.
  if (starter->LastError() != 0) return;
  // With Wait on, the start has run to its end by the time this event comes; without it,
  // HasProcess decides between "it runs" and a plain "Started".
  if (starter->Wait())
    SetStatus(u"Started and ended.");
  else
    SetStatus(starter->HasProcess() ? u"Started; it runs." : u"Started.");
}

void TfrmTZKTStarter::starterError(TObject*) {
  const int code = starter->LastError();
  Log(u"OnError: " + vcl::IntToStr(code) + u", " + ErrorText(code));
  SetStatus(u"LastError " + vcl::IntToStr(code) + u": " + ErrorText(code) + u".");
}

void TfrmTZKTStarter::starterFinished(TObject*) {
  Log(u"OnFinished");
  SetStatus(u"Ended.");
}

void TfrmTZKTStarter::Log(const String& text) {
  // Inserting at index 0 keeps the newest event on top; a tab separates the time from the text.
  events->Items()->Insert(0, vcl::FormatDateTime(u"hh:nn:ss", vcl::Now()) + u"\t" + text);
}

void TfrmTZKTStarter::SetStatus(const String& text) {
  Find<zkt::TZKTSimpleLabel>(*this, u"status")->SetCaption(text);
}
