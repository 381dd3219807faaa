/*
 * Runs the alarm component's demo page. Loaded picks up the form's "demo" alarm component, its
 * "ini" control and the two list boxes, then builds a showcase from a second alarm component and
 * fills the item list and the state label. The buttons add alarms a few seconds ahead through
 * AddAlarm, or remove, save and load them, using the ini file in the page's scratch folder. Every
 * change, and every alarm that fires, ends with ShowItems and ShowState so the page matches the
 * component. The counter next_ident_ gives each new alarm a higher ident, even after a load.
 */
#include "demos/system/alarm_demo.h"

#include <algorithm>
#include <iterator>

#include "controls/zkt_check_box.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"
#include "system/zkt_alarm_component.h"
#include "system/zkt_ini_ctrl.h"

using vcl::String;
using vcl::TObject;

using panoshow::Find;

// Each name registered below is the one the form file refers to, so renaming a handler means
// changing both places.
VCL_IMPLEMENT_CLASS(TfrmTZKTAlarmComponent, vcl::TForm)
VCL_PUBLISH(TfrmTZKTAlarmComponent, p) {
  using F = TfrmTZKTAlarmComponent;
  p.Method(u"demoAlarm", &F::demoAlarm);
  p.Method(u"activeChange", &F::activeChange);
  p.Method(u"priorityChange", &F::priorityChange);
  p.Method(u"btnFixedClick", &F::btnFixedClick);
  p.Method(u"btnSeriesClick", &F::btnSeriesClick);
  p.Method(u"btnTogetherClick", &F::btnTogetherClick);
  p.Method(u"btnRemoveClick", &F::btnRemoveClick);
  p.Method(u"btnSaveClick", &F::btnSaveClick);
  p.Method(u"btnLoadClick", &F::btnLoadClick);
}

namespace {

// One second as a fraction of a day, because TDateTime counts in days: 5 seconds ahead adds 5 /
// 86400, about 0.0000579.
constexpr double kSecond = 1.0 / 86400;

// The showcase's alarms, counted from Monday 25 January 2027, 8:00.
struct TSampleAlarm {
  const char16_t* Caption;
  const char16_t* Kind;
  double StartHours;  // after Monday 0:00
  zkt::TZKTAlarmItemMode Mode;
  // Interval counts in Unit. Repeat is handed to AddItem as it is: the samples use 4 for the
  // four-time alarm and -1 for the others.
  int64_t Interval;
  zkt::TZKTAlarmInterval Unit;
  int64_t Repeat;
};
// StartHours can pass Monday: 24 * 6 + 9 = 153 hours is Sunday 31 January at 9:00, which gives the
// rent its "from the 31st". The stand-up's 9.5 is Monday at 9:30.
constexpr TSampleAlarm kSamples[] = {
    {u"Stand-up meeting", u"once", 9.5, zkt::imFixed, 0, zkt::aiHours, -1},
    {u"Stretch your legs", u"every 50 minutes, 4 times", 10, zkt::imInterval, 50, zkt::aiMinutes,
     4},
    {u"Back up the files", u"every day", 2, zkt::imInterval, 1, zkt::aiDays, -1},
    {u"Water the plants", u"every 3 days", 18, zkt::imInterval, 3, zkt::aiDays, -1},
    {u"Pay the rent", u"every month, from the 31st", 24 * 6 + 9, zkt::imInterval, 1, zkt::aiMonths,
     -1},
};
// At most this many occurrences are listed for each sample row. A row is shorter when the series
// runs out first.
constexpr int kShownOccurrences = 4;

// Builds one line of the items list, such as "Stretch 2: every 2 s from 10:15:03, 3 times - fired
// 0 times". The interval is always printed as seconds, which is the unit AddAlarm uses.
String Describe(const zkt::TZKTAlarmItem& item) {
  String text = item.Caption() + u": ";
  if (item.Mode() == zkt::imFixed)
    text += u"at " + vcl::FormatDateTime(u"hh:nn:ss", item.DateTime());
  else
    text +=
        u"every " + vcl::IntToStr(item.Interval()) + u" s from " +
        vcl::FormatDateTime(u"hh:nn:ss", item.DateTime()) +
        (item.RepeatTimes() > 0 ? u", " + vcl::IntToStr(item.RepeatTimes()) + u" times" : String());
  const int64_t fired = item.Executed();
  // Not ";": the list box takes it for a column break.
  return text + u" - fired " + vcl::IntToStr(fired) + (fired == 1 ? u" time" : u" times");
}

// Each line of both lists is one string, so the rows get a fixed 16-pixel height and no header.
void OneColumn(zkt::TZKTListBox& list) {
  list.SetItemHeight(16);
  list.SetHeaderVisible(false);
}

}  // namespace

TfrmTZKTAlarmComponent::TfrmTZKTAlarmComponent(vcl::TComponent* owner) : vcl::TForm(owner) {}

TfrmTZKTAlarmComponent::~TfrmTZKTAlarmComponent() {
  // The folder goes before the components: the list is saved only when the user asks.
  if (demo != nullptr) demo->SetIniUse(zkt::ioNone);
}

// This runs after the form file has been read, so the named components exist for Find. The demo
// component has to be found before ShowItems and ShowState read it.
void TfrmTZKTAlarmComponent::Loaded() {
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKTAlarmComponent>(*this, u"demo");
  ini = Find<zkt::TZKTIniCtrl>(*this, u"ini");
  // The list is kept in the demo's own temporary folder, never in Panoshow's settings.
  ini->SetIniPrefix(zkt::ppFixed);
  // The file name itself is set only later, by UseOwnIniFile, on the first save or load.
  ini->SetTarget(zkt::itIniFile);
  OneColumn(*Find<zkt::TZKTListBox>(*this, u"items"));
  OneColumn(*Find<zkt::TZKTListBox>(*this, u"log"));
  ShowLooks();
  ShowItems();
  ShowState();
}

void TfrmTZKTAlarmComponent::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  showcase.Heading(10, 8, 150, u"Alarm of a program");
  showcase.Heading(164, 8, 170, u"How often");
  showcase.Heading(338, 8, 368, u"Its next occurrences from Monday 25 January 2027");
  // Never activated: the component only works the series out.
  auto* samples = new zkt::TZKTAlarmComponent(this);
  const vcl::TDateTime monday = vcl::EncodeDate(2027, 1, 25);
  // Occurrences are listed from Monday 8:00, not from midnight.
  const vcl::TDateTime from = monday + 8.0 / 24;
  for (int row = 0; row < static_cast<int>(std::size(kSamples)); ++row) {
    const TSampleAlarm& sample = kSamples[row];
    const int y = 30 + row * 24;
    // AddItem returns the new item's index, and Items() turns that index back into the item. Each
    // sample gets ident row + 1 and priority 0.
    zkt::TZKTAlarmItem* item = samples->Items()->Items(
        samples->AddItem(sample.Caption, sample.Caption, monday + sample.StartHours / 24, row + 1,
                         sample.Repeat, sample.Interval, sample.Unit, sample.Mode, 0));
    auto* name = showcase.Add<zkt::TZKTSimpleLabel>(10, y, 150, 18);
    name->SetAutoSize(false);
    name->SetCaption(sample.Caption);
    showcase.Heading(164, y, 170, sample.Kind);
    String shown;
    vcl::TDateTime at = item->NextOccurrence(item->DateTime());
    // A value of 0 means there is no occurrence. A series that begins before 8:00 is moved
    // forward: "Back up the files" starts Monday at 2:00, so SkipTo carries it past 8:00, while
    // the stand-up at 9:30 is kept as it is.
    if (at != 0 && at < from) at = item->SkipTo(at, from);
    // The loop stops after kShownOccurrences dates or at the first 0, whichever comes first.
    for (int n = 0; n < kShownOccurrences && at != 0; ++n, at = item->NextOccurrence(at))
      shown += (n ? u",  " : u"") + vcl::FormatDateTime(u"d mmm hh:nn", at);
    auto* times = showcase.Add<zkt::TZKTSimpleLabel>(338, y, 372, 18);
    times->SetAutoSize(false);
    // Each row's label gets a name, sample1 to sample5, so it can be found by name.
    times->SetName(u"sample" + vcl::IntToStr(row + 1));
    times->SetCaption(shown);
  }
}

// Returns AddItem's index. A positive interval makes a series counted in seconds, and 0 makes a
// single alarm. For example, btnSeriesClick makes a series that starts 2 s from now and runs every
// 2 s, with repeat 3. The ident is taken from next_ident_, which is then increased.
int TfrmTZKTAlarmComponent::AddAlarm(const String& caption, double secondsAhead, int64_t repeat,
                                     int64_t interval, int64_t priority) {
  return demo->AddItem(caption, caption, vcl::Now() + secondsAhead * kSecond, next_ident_++, repeat,
                       interval, zkt::aiSeconds, interval > 0 ? zkt::imInterval : zkt::imFixed,
                       priority);
}

void TfrmTZKTAlarmComponent::btnFixedClick(TObject*) {
  // added_ is shared by both buttons, so captions run on across them: "Tea 1", then "Stretch 2".
  AddAlarm(u"Tea " + vcl::IntToStr(++added_), 5, -1, 0, 0);
  ShowItems();
  ShowState();
}

void TfrmTZKTAlarmComponent::btnSeriesClick(TObject*) {
  AddAlarm(u"Stretch " + vcl::IntToStr(++added_), 2, 3, 2, 0);
  ShowItems();
  ShowState();
}

void TfrmTZKTAlarmComponent::btnTogetherClick(TObject*) {
  // Due together: with "Fire by priority" the smallest priority comes first.
  AddAlarm(u"Low priority (3)", 3, -1, 0, 3);
  AddAlarm(u"High priority (1)", 3, -1, 0, 1);
  AddAlarm(u"Middle priority (2)", 3, -1, 0, 2);
  ShowItems();
  ShowState();
}

void TfrmTZKTAlarmComponent::btnRemoveClick(TObject*) {
  const int chosen = Find<zkt::TZKTListBox>(*this, u"items")->ItemIndex();
  // Rows of the items list match the component's item indexes, because ShowItems lists them in
  // order. With no row chosen, the last item is removed.
  demo->RemoveItem(chosen >= 0 ? chosen : demo->Items()->Count() - 1);
  ShowItems();
  ShowState();
}

void TfrmTZKTAlarmComponent::UseOwnIniFile() {
  // An empty IniFile means no path is set yet. The first save or load points it at Alarms.ini in
  // the scratch folder.
  if (ini->IniFile().empty()) ini->SetIniFile(vcl::Utf8ToString(folder_.Path() + "/Alarms.ini"));
}

void TfrmTZKTAlarmComponent::btnSaveClick(TObject*) {
  UseOwnIniFile();
  demo->WriteItems();
  // The count is read back from the file's ItemsNum entry in the component's section, so the label
  // reports what the file holds.
  const int count = ini->ReadInteger(demo->Section(), u"ItemsNum", 0);
  Find<zkt::TZKTSimpleLabel>(*this, u"stored")
      ->SetCaption(vcl::IntToStr(count) + (count == 1 ? u" alarm" : u" alarms") +
                   u" saved to Alarms.ini.");
}

void TfrmTZKTAlarmComponent::btnLoadClick(TObject*) {
  // Read over the present items: the list comes back as it was saved.
  while (demo->Items()->Count() > 0) demo->RemoveItem(0);
  UseOwnIniFile();
  demo->ReadItems();
  // Idents are raised past every loaded one, so new alarms do not reuse them. For example, loaded
  // idents 1, 2 and 5 make next_ident_ at least 6.
  for (int i = 0; i < demo->Items()->Count(); ++i)
    next_ident_ = std::max(next_ident_, demo->Items()->Items(i)->Ident() + 1);
  const int count = demo->Items()->Count();
  Find<zkt::TZKTSimpleLabel>(*this, u"stored")
      ->SetCaption(vcl::IntToStr(count) + (count == 1 ? u" alarm" : u" alarms") +
                   u" loaded from Alarms.ini.");
  ShowItems();
  ShowState();
}

void TfrmTZKTAlarmComponent::activeChange(TObject* sender) {
  demo->SetActive(panoshow::CheckedBox(sender));
  ShowState();
}

void TfrmTZKTAlarmComponent::priorityChange(TObject* sender) {
  demo->SetPriorityExec(panoshow::CheckedBox(sender));
}

// Handler for the component's alarm event. Redrawing the list updates the item's fired count.
void TfrmTZKTAlarmComponent::demoAlarm(TObject*, zkt::TZKTAlarmItem* item) {
  Report(vcl::FormatDateTime(u"hh:nn:ss", vcl::Now()) + u"  " + item->Caption());
  ShowItems();
  ShowState();
}

void TfrmTZKTAlarmComponent::Report(const String& text) {
  auto* log = Find<zkt::TZKTListBox>(*this, u"log");
  log->Items()->Add(text);
  // Selecting the last line marks the newest entry.
  log->SetItemIndex(log->Items()->Count() - 1);
}

void TfrmTZKTAlarmComponent::ShowItems() {
  auto* list = Find<zkt::TZKTListBox>(*this, u"items");
  const int chosen = list->ItemIndex();
  vcl::TStringList lines;
  for (int i = 0; i < demo->Items()->Count(); ++i) lines.Add(Describe(*demo->Items()->Items(i)));
  list->Items()->Assign(&lines);
  // A selection is restored only if its index still exists after the list is refilled. A value of
  // -1 passes the test too and leaves nothing chosen.
  if (chosen < list->Items()->Count()) list->SetItemIndex(chosen);
}

void TfrmTZKTAlarmComponent::ShowState() {
  // The waiting count in the label is the size of the component's Scheduled() list.
  const size_t scheduled = demo->Scheduled().size();
  Find<zkt::TZKTSimpleLabel>(*this, u"state")
      ->SetCaption(demo->Active()
                       ? u"Active since " + vcl::FormatDateTime(u"hh:nn:ss", demo->StartTime()) +
                             u"; " + vcl::IntToStr(static_cast<int64_t>(scheduled)) +
                             (scheduled == 1 ? u" alarm is" : u" alarms are") + u" waiting."
                       : String(u"Inactive: no alarm is checked."));
}
