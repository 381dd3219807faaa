/*
 * Runs two demo pages. The timer pool page takes the form's pool in Loaded and adds one timer per
 * column, without handlers, so their ticks arrive in poolTimer; the interval and running controls
 * find their timer through the sender's Tag. Its showcase builds a second pool whose sample timers
 * each call SampleTick through a lambda to move a gradient bar and a count. The ini page points
 * the form's ini control at files in a scratch folder, or the local app data folder, then picks
 * the target and shows the stored text. Each store action runs inside Guarded, which reports
 * errors on the result label.
 */
#include "demos/system/timer_ini_demos.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "controls/zkt_check_box.h"
#include "controls/zkt_fill_control.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "core/zkt_timer_pool.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"
#include "platform/os/date_format.h"
#include "platform/os/date_time.h"
#include "platform/os/ini_files.h"
#include "platform/os/registry.h"
#include "platform/os/standard_folders.h"
#include "system/zkt_ini_ctrl.h"

using vcl::String;
using vcl::TObject;

using panoshow::Find;
using panoshow::Pick;

namespace {

// Keeps only the last part of the path, letting std::filesystem split it after a UTF-8 round trip;
// for example "/tmp/d/ZKTIniCtrlDemo.ini" gives "ZKTIniCtrlDemo.ini".
String FileNameOf(const String& path) {
  return vcl::Utf8ToString(std::filesystem::path(vcl::StringToUtf8(path)).filename().string());
}

// Builds the per-column component names that Loaded and the handlers look up, such as "interval"
// with 2 giving "interval2".
String Numbered(const char16_t* name, int n) {
  return name + vcl::IntToStr(n);
}

}  // namespace

// ---- Timer pool ----

VCL_IMPLEMENT_CLASS(TfrmTZKTTimerPool, vcl::TForm)
VCL_PUBLISH(TfrmTZKTTimerPool, p) {
  p.Method(u"poolTimer", &TfrmTZKTTimerPool::poolTimer);
  p.Method(u"intervalChange", &TfrmTZKTTimerPool::intervalChange);
  p.Method(u"runningChange", &TfrmTZKTTimerPool::runningChange);
}

TfrmTZKTTimerPool::TfrmTZKTTimerPool(vcl::TComponent* owner) : vcl::TForm(owner) {}

// Any index out of range falls back to the first entry, including -1 for nothing chosen: index 2
// gives 500 ms, while -1 or 7 give 100 ms.
uint16_t TfrmTZKTTimerPool::IntervalChoice(int index) {
  static constexpr uint16_t kIntervals[] = {100, 250, 500, 1000};
  return kIntervals[index >= 0 && index < static_cast<int>(std::size(kIntervals)) ? index : 0];
}

// The column comes from the sender's Tag. A sender that is not a component, or a Tag outside
// 1..kTimers, gives 0, which every caller treats as "no timer".
int TfrmTZKTTimerPool::ColumnOf(const TObject* sender) {
  const auto* control = dynamic_cast<const vcl::TComponent*>(sender);
  const int column = control ? control->Tag() : 0;
  return column >= 1 && column <= kTimers ? column : 0;
}

namespace {

// The showcase's timers: what a program might run on one pool, and how often.
struct TSampleTimer {
  const char16_t* Name;
  uint16_t Interval;
  const char16_t* Every;
  vcl::TColor From, To;
};
constexpr TSampleTimer kSampleTimers[] = {
    {u"Scrolling news line", 50, u"50 ms", 0x00F0D8B0, 0x00C07830},
    {u"Download progress", 100, u"100 ms", 0x00C8F0C8, 0x00309030},
    {u"Caret blink", 500, u"500 ms", 0x00B8E8F8, 0x002090D0},
    {u"Clock on the status bar", 1000, u"1 s", 0x00D8C8F0, 0x00804098},
    {u"Autosave check", 5000, u"5 s", 0x00C0C0F0, 0x003030B0},
};
// A bar is full after this many ticks and starts again.
constexpr int kBarTicks = 20;
// The fill inside the track is 4 pixels narrower than this, which leaves a 2-pixel margin on each
// side of the lowered bevel.
constexpr int kBarWidth = 360;

}  // namespace

void TfrmTZKTTimerPool::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  constexpr int kRow = 25, kFirstRow = 30;
  showcase.Heading(10, 8, 180, u"Timer of a program");
  showcase.Heading(194, 8, 60, u"Every");
  showcase.Heading(258, 8, kBarWidth, u"Its ticks: the bar fills in 20 and starts again");
  showcase.Heading(626, 8, 80, u"Ticks");
  // A pool of its own, owned by the form, so the sample timers never add to the pool that the
  // page's controls steer or to the counts in ShowPoolState.
  samples_ = new zkt::TZKTTimerPool(this, 50);
  for (int row = 0; row < kSamples; ++row) {
    const TSampleTimer& timer = kSampleTimers[row];
    const int y = kFirstRow + row * kRow;
    auto* name = showcase.Add<zkt::TZKTSimpleLabel>(10, y + 1, 180, 18);
    name->SetAutoSize(false);
    name->SetCaption(timer.Name);
    showcase.Heading(194, y + 1, 60, timer.Every);
    auto* track = showcase.Add<zkt::TZKTSimplePanel>(258, y + 1, kBarWidth, 16);
    track->SetCaption(u"");
    track->SetColor(vcl::TColor(0x00F4F4F4));
    track->Bevel()->SetMode(zkt::bmStandard);
    track->Bevel()->SetStandardStyle(zkt::lsLowered);
    // The bar starts at zero width inside its track; SampleTick widens it as the ticks come.
    auto* bar = new zkt::TZKTFill(this);
    bar->SetName(u"bar" + vcl::IntToStr(row + 1));
    bar->SetParent(track);
    bar->SetBounds(2, 2, 0, 12);
    bar->FillObject()->SetStyle(zkt::sfGradient);
    bar->FillObject()->Gradient()->SetStyle(zkt::gstHorizontal);
    bar->FillObject()->Gradient()->SetColor(timer.From);
    bar->FillObject()->Gradient()->SetEndColor(timer.To);
    bar->FillObject()->Gradient()->SetColorCount(64);
    bars_[row] = bar;
    auto* count = showcase.Add<zkt::TZKTSimpleLabel>(626, y + 1, 80, 18);
    count->SetAutoSize(false);
    count->SetName(u"sample" + vcl::IntToStr(row + 1));
    count->SetCaption(u"0");
    sample_counts_[row] = count;
    // A timer the pool refuses keeps its row, with "-" as its count and the error in place of its
    // name, so the remaining rows are still built.
    try {
      // Idents start at 1, so row 0 is ident 1; SampleTick maps back by asking for row + 1.
      samples_->AddTimer(static_cast<uint16_t>(row + 1), timer.Interval,
                         [this, row](TObject*) { SampleTick(row); });
    } catch (const vcl::Exception& e) {
      count->SetCaption(u"-");
      name->SetCaption(e.Message());
    }
  }
}

// Takes the count from the pool's item rather than counting ticks here, so the label always
// matches the item's counter.
void TfrmTZKTTimerPool::SampleTick(int row) {
  const zkt::TZKTTimerItem* item = samples_->GetTimer(static_cast<uint16_t>(row + 1));
  if (item == nullptr) return;
  const int count = item->Counter();
  sample_counts_[row]->SetCaption(vcl::IntToStr(count));
  // Taking the count modulo 21 gives 0 to 20, so the bar is full at 20 and empty at 21. For
  // example, count 25 gives filled 4 and a width of 4 * 356 / 20 = 71 pixels.
  const int filled = count % (kBarTicks + 1);
  zkt::TZKTFill* bar = bars_[row];
  bar->SetBounds(2, 2, filled * (kBarWidth - 4) / kBarTicks, bar->Height());
}

void TfrmTZKTTimerPool::Loaded() {
  vcl::TForm::Loaded();
  // Must be found before the loop below and before ShowCount or ShowPoolState, since all of them
  // use the pool.
  pool = Find<zkt::TZKTTimerPool>(*this, u"pool");
  ShowLooks();
  try {
    // Column n's radio group and check box give timer n its interval and its running state; ident
    // n is the number that ColumnOf and poolTimer expect.
    for (int n = 1; n <= kTimers; ++n) {
      const auto* interval = Find<zkt::TZKTRadioGroup>(*this, Numbered(u"interval", n));
      const auto* running = Find<zkt::TZKTCheckBox>(*this, Numbered(u"running", n));
      // Items without a handler of their own tick through the pool's OnTimer.
      pool->AddTimerExt(static_cast<uint16_t>(n), IntervalChoice(interval->ItemIndex()), -1,
                        running->Checked(), nullptr);
    }
    ShowPoolState();
  } catch (const vcl::Exception& e) {
    Find<zkt::TZKTSimpleLabel>(*this, u"poolstate")
        ->SetCaption(u"The pool cannot run: " + e.Message());
  }
}

void TfrmTZKTTimerPool::poolTimer(TObject*, uint16_t ident, int counter) {
  // Ignores idents outside the page's columns, which have no count label or lamp.
  if (ident < 1 || ident > kTimers) return;
  ShowCount(ident);
  // The lamp switches between two greens on each tick, following whether the counter is odd or
  // even.
  static constexpr vcl::TColor kLamp[] = {0x0000C000, 0x00A0FFA0};
  Find<zkt::TZKTSimplePanel>(*this, Numbered(u"lamp", ident))->SetColor(kLamp[counter % 2]);
}

void TfrmTZKTTimerPool::intervalChange(TObject* sender, int index) {
  const int column = ColumnOf(sender);
  // Column 0 means the sender had no usable Tag. A null item from either path ends the handler
  // quietly.
  zkt::TZKTTimerItem* item = column ? pool->GetTimer(static_cast<uint16_t>(column)) : nullptr;
  if (item == nullptr) return;
  item->SetInterval(IntervalChoice(index));
  ShowCount(column);
}

void TfrmTZKTTimerPool::runningChange(TObject* sender) {
  const int column = ColumnOf(sender);
  zkt::TZKTTimerItem* item = column ? pool->GetTimer(static_cast<uint16_t>(column)) : nullptr;
  const auto* box = dynamic_cast<const zkt::TZKTCheckBox*>(sender);
  if (item == nullptr || box == nullptr) return;
  item->SetEnabled(box->Checked());
  // A stopped timer keeps showing its last count; a started one counts from 0 again.
  if (item->Enabled()) ShowCount(column);
  ShowPoolState();
}

// A missing timer reads "0 ticks"; the singular "tick" is used only for exactly 1.
void TfrmTZKTTimerPool::ShowCount(int column) {
  const zkt::TZKTTimerItem* item = pool->GetTimer(static_cast<uint16_t>(column));
  const int count = item ? item->Counter() : 0;
  Find<zkt::TZKTSimpleLabel>(*this, Numbered(u"count", column))
      ->SetCaption(vcl::IntToStr(count) + (count == 1 ? u" tick" : u" ticks"));
}

void TfrmTZKTTimerPool::ShowPoolState() {
  // With a minimum interval of 100, three timers and one running, the label reads "One platform
  // timer every 100 ms serves 3 timers; 1 is running."
  const int running = pool->ActiveTimers();
  Find<zkt::TZKTSimpleLabel>(*this, u"poolstate")
      ->SetCaption(u"One platform timer every " + vcl::IntToStr(pool->MinInterval()) +
                   u" ms serves " + vcl::IntToStr(pool->Count()) + u" timers; " +
                   vcl::IntToStr(running) + (running == 1 ? u" is" : u" are") + u" running.");
}

// ---- Ini control ----

const std::string& TScratchFolder::Path() const {
  // The folder is made lazily, at most once. asked_ records the attempt, so a failed attempt is
  // not retried and the empty path is returned from then on.
  if (asked_) return path_;
  asked_ = true;
  std::error_code error;
  std::string pattern =
      (std::filesystem::temp_directory_path(error) / (std::string(prefix_) + "-XXXXXX")).string();
  if (!error && mkdtemp(pattern.data())) path_ = pattern;
  return path_;
}

TScratchFolder::~TScratchFolder() {
  // When no folder was ever made, there is nothing to remove.
  if (path_.empty()) return;
  std::error_code ignored;
  // Uses the error_code overload so that removal cannot throw out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

VCL_IMPLEMENT_CLASS(TfrmTZKTIniCtrl, vcl::TForm)
VCL_PUBLISH(TfrmTZKTIniCtrl, p) {
  p.Method(u"targetChange", &TfrmTZKTIniCtrl::targetChange);
  p.Method(u"btnWriteClick", &TfrmTZKTIniCtrl::btnWriteClick);
  p.Method(u"btnReadClick", &TfrmTZKTIniCtrl::btnReadClick);
  p.Method(u"btnClearClick", &TfrmTZKTIniCtrl::btnClearClick);
}

namespace {

// The order must match the items of the "target" radio group, because Pick chooses by the group's
// index.
constexpr zkt::TZKTIniTarget kTargets[] = {zkt::itIniFile, zkt::itMemIniFile, zkt::itXml,
                                           zkt::itRegistry};
// Likewise, these follow the items of the "colour" and "zoom" groups.
constexpr vcl::TColor kColours[] = {vcl::clRed, vcl::clTeal, vcl::clNavy};
constexpr double kZooms[] = {0.75, 1.5, 2.25};
constexpr char16_t kNote[] = u"Settings survive; this note may be scrambled.";

// Maps a stored value back to its radio item, returning -1 when the value is not one of the
// choices.
template <typename T, size_t N>
int IndexIn(const T (&choices)[N], T value) {
  for (size_t i = 0; i < N; ++i)
    if (choices[i] == value) return static_cast<int>(i);
  return -1;
}

// Removes the demo's registry key, and the demos' key above it once nothing else is left there.
void RemoveDemoKey() {
  vcl::TRegistry registry;
  registry.SetRootKey(vcl::HKEY_CURRENT_USER);
  // kRegPath is relative, so a leading backslash makes the key absolute from HKEY_CURRENT_USER.
  const String key = String(u"\\") + TfrmTZKTIniCtrl::kRegPath;
  if (registry.KeyExists(key)) registry.DeleteKey(key);
  // Everything before the last backslash is the parent, so "\A\B\C" gives "\A\B".
  const String parent = key.substr(0, key.rfind(u'\\'));
  if (!registry.OpenKey(parent, false)) return;
  vcl::TStringList values;
  registry.GetValueNames(values);
  // The parent is removed only when it has neither subkeys nor values, so settings kept there by
  // anything else survive.
  const bool empty = !registry.HasSubKeys() && values.Count() == 0;
  registry.CloseKey();
  if (empty) registry.DeleteKey(parent);
}

}  // namespace

TfrmTZKTIniCtrl::TfrmTZKTIniCtrl(vcl::TComponent* owner) : vcl::TForm(owner) {}

TfrmTZKTIniCtrl::~TfrmTZKTIniCtrl() {
  // Only a page that at some point stored to the registry touches it on closing.
  if (!registry_used_) return;
  try {
    RemoveDemoKey();
  } catch (const std::exception&) {
    // A store that cannot be read keeps what it holds; the demo goes all the same.
  }
}

void TfrmTZKTIniCtrl::Loaded() {
  vcl::TForm::Loaded();
  ini = Find<zkt::TZKTIniCtrl>(*this, u"ini");
  // Files go to the demo's own temporary folder, or else to the user's data folder; never
  // next to the program, and never into Panoshow's own settings.
  const std::string folder = Folder();
  ini->SetIniPrefix(zkt::ppFixed);
  ini->SetIniFile(vcl::Utf8ToString(folder + "/ZKTIniCtrlDemo.ini"));
  ini->SetXmlFile(vcl::Utf8ToString(folder + "/ZKTIniCtrlDemo.xml"));
  ini->SetRegPath(kRegPath);
  ini->SetRegRoot(zkt::rpCurrentUser);
  ini->SetCryptMode(zkt::icmTextKey);
  const auto* target = Find<zkt::TZKTRadioGroup>(*this, u"target");
  // The target is chosen only after the file names, registry path and crypt mode are set. The
  // stored text follows, because it reads from the effective target.
  ChooseTarget(target->ItemIndex());
  ShowStoredText();
  ShowLooks();
}

std::string TfrmTZKTIniCtrl::Folder() const {
  // Path() caches its result, so calling it twice never makes a second folder.
  return folder_.Path().empty() ? vcl::GetSpecialFolder(vcl::TSpecialFolder::LocalAppData, true)
                                : folder_.Path();
}

namespace {

zkt::TZKTSimpleLabel* SettingLabel(vcl::TComponent& page, vcl::TWinControl& parent, int x, int y,
                                   int width, const String& text) {
  // The page owns the label, while the panel only hosts it.
  auto* label = new zkt::TZKTSimpleLabel(&page);
  label->SetParent(&parent);
  label->SetAutoSize(false);
  label->SetTransparent(true);
  label->SetShowAccelChar(false);
  label->SetBounds(x, y, width, 16);
  label->SetCaption(text);
  return label;
}

}  // namespace

void TfrmTZKTIniCtrl::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  vcl::TWinControl& panel = showcase.Panel();
  // The settings of a small notes program, kept in memory only: nothing is saved.
  auto* notes = new zkt::TZKTIniCtrl(this);
  notes->SetIniPrefix(zkt::ppFixed);
  notes->SetCommon(true);
  notes->SetIniFile(vcl::Utf8ToString(Folder() + "/Notes.ini"));
  vcl::TFont font;
  font.SetName(u"Courier New");
  font.SetHeight(-13);
  font.SetStyle({vcl::fsBold});
  vcl::TStringList recent;
  recent.SetText(u"Shopping list.txt\nLetter to Anna.txt\nIdeas.txt");
  showcase.Heading(8, 8, 300, u"Notes.ini, as the control wrote it")
      ->Font()
      ->SetStyle({vcl::fsBold});
  auto* stored = showcase.Add<zkt::TZKTListBox>(8, 26, 300, 126);
  stored->SetName(u"notesini");
  stored->SetItemHeight(15);
  stored->SetHeaderVisible(false);  // whole lines in one column
  // Guarded turns a store error into text on the result label instead of stopping the page from
  // being built.
  Guarded([&] {
    notes->SetTarget(zkt::itMemIniFile);
    notes->WriteRect(u"Window", u"Bounds", vcl::Rect(120, 80, 760, 560));
    notes->WriteBool(u"Window", u"Maximised", false);
    notes->WriteFont(u"Editor", u"Font", font);
    notes->WriteColor(u"Editor", u"Paper", vcl::TColor(0x00D8F4FA));
    notes->WriteBool(u"Editor", u"WordWrap", true);
    notes->WriteInteger(u"Editor", u"TabWidth", 4);
    notes->WriteStrings(u"Recent", u"File", recent);
    notes->WriteDateTime(u"Recent", u"Opened",
                         vcl::EncodeDate(2026, 11, 2) + vcl::EncodeTime(9, 30, 0, 0));
    vcl::TStringList lines;
    // The list shows the memory file's raw text, that is, each value exactly as the control
    // encoded it.
    notes->MemIniFile()->GetStrings(lines);
    stored->Items()->Assign(&lines);
  });

  // What the program reads back, typed, as its settings page would show it.
  constexpr int kColumn = 132;
  int x = 320;
  const auto section = [&](const char16_t* name) {
    showcase.Heading(x, 8, kColumn - 8, name)->Font()->SetStyle({vcl::fsBold});
  };
  Guarded([&] {
    section(u"[Window]");
    // Each default differs from the value written, so a failed read shows up; for example,
    // Maximised defaults to true although false was written.
    const vcl::TRect bounds = notes->ReadRect(u"Window", u"Bounds", vcl::Rect(0, 0, 0, 0));
    SettingLabel(*this, panel, x, 28, kColumn - 8,
                 u"At " + vcl::IntToStr(bounds.Left) + u", " + vcl::IntToStr(bounds.Top));
    SettingLabel(
        *this, panel, x, 46, kColumn - 8,
        vcl::IntToStr(bounds.Width()) + u" x " + vcl::IntToStr(bounds.Height()) + u" pixels");
    auto* maximised = showcase.Add<zkt::TZKTCheckBox>(x, 66, kColumn - 8, 20);
    maximised->SetCaption(u"Maximised");
    maximised->SetChecked(notes->ReadBool(u"Window", u"Maximised", true));

    x += kColumn;
    section(u"[Editor]");
    auto* sample = SettingLabel(*this, panel, x, 26, kColumn - 8, u"");
    sample->SetHeight(20);
    vcl::TFont read;
    // When no font is found, the label keeps its own font and shows that font's name.
    if (notes->ReadFont(u"Editor", u"Font", read)) sample->Font()->Assign(&read);
    sample->SetCaption(sample->Font()->Name());
    auto* paper = showcase.Add<zkt::TZKTSimplePanel>(x, 52, 36, 18);
    paper->SetCaption(u"");
    paper->SetColor(notes->ReadColor(u"Editor", u"Paper", vcl::clWhite));
    paper->Bevel()->SetMode(zkt::bmStandard);
    paper->Bevel()->SetStandardStyle(zkt::lsSingle);
    SettingLabel(*this, panel, x + 42, 53, kColumn - 50, u"Paper colour");
    auto* wrap = showcase.Add<zkt::TZKTCheckBox>(x, 78, kColumn - 8, 20);
    wrap->SetCaption(u"Wrap long lines");
    wrap->SetChecked(notes->ReadBool(u"Editor", u"WordWrap", false));
    SettingLabel(*this, panel, x, 102, kColumn - 8,
                 u"Tab width: " + vcl::IntToStr(notes->ReadInteger(u"Editor", u"TabWidth", 8)));

    x += kColumn;
    section(u"[Recent]");
    vcl::TStringList files;
    notes->ReadStrings(u"Recent", u"File", files);
    // At most four recent files are shown; the fourth sits at 28 + 3 * 18 = 82, which keeps it
    // clear of the Opened line at 102.
    for (int i = 0; i < files.Count() && i < 4; ++i)
      SettingLabel(*this, panel, x, 28 + i * 18, kColumn - 16, files.Strings(i));
    const vcl::TDateTime opened = notes->ReadDateTime(u"Recent", u"Opened", 0);
    SettingLabel(*this, panel, x, 102, kColumn - 16, u"Opened " + vcl::DateToStr(opened));
  });
}

// Runs any callable and reports a std::exception's what() on the result label. Anything thrown
// that is not a std::exception passes on to the caller.
template <typename Work>
void TfrmTZKTIniCtrl::Guarded(Work&& work) {
  try {
    work();
  } catch (const std::exception& e) {
    Report(u"The store refused: " + vcl::Utf8ToString(e.what()));
  }
}

void TfrmTZKTIniCtrl::ChooseTarget(int index) {
  Guarded([&] { ini->SetTarget(Pick(kTargets, index)); });
  // The flag only ever goes from false to true, so the destructor cleans up even after the page
  // has switched away from the registry. It checks the effective target, which may differ from the
  // one picked.
  registry_used_ = registry_used_ || ini->EffectiveTarget() == zkt::itRegistry;
}

void TfrmTZKTIniCtrl::Report(const String& text) {
  Find<zkt::TZKTSimpleLabel>(*this, u"result")->SetCaption(text);
}

void TfrmTZKTIniCtrl::targetChange(TObject* sender, int index) {
  if (index < 0) return;  // the group's buttons were rearranged, nothing chosen
  // The report comes before ChooseTarget, so a failed switch overwrites it with the store's error.
  if (const auto* group = dynamic_cast<const zkt::TZKTRadioGroup*>(sender))
    Report(u"Now storing in: " + group->Items()->Strings(index));
  ChooseTarget(index);
  ShowStoredText();
}

void TfrmTZKTIniCtrl::btnWriteClick(TObject*) {
  // The stored text is refreshed even when writing failed part way, showing whatever did get
  // stored.
  Guarded([&] { WriteValues(); });
  ShowStoredText();
}

void TfrmTZKTIniCtrl::btnReadClick(TObject*) {
  Guarded([&] { ReadValues(); });
}

void TfrmTZKTIniCtrl::btnClearClick(TObject*) {
  Guarded([&] {
    ini->EraseSection(kSection);
    Report(u"The section is empty now.");
  });
  ShowStoredText();
}

void TfrmTZKTIniCtrl::WriteValues() {
  const auto* sound = Find<zkt::TZKTCheckBox>(*this, u"sound");
  const auto* colour = Find<zkt::TZKTRadioGroup>(*this, u"colour");
  const auto* zoom = Find<zkt::TZKTRadioGroup>(*this, u"zoom");
  // Encoding follows the check box as it stands at each write, and ReadValues does the same, so a
  // read only decodes correctly when the box is set as it was for the write.
  ini->SetEncoded(Find<zkt::TZKTCheckBox>(*this, u"scrambled")->Checked());
  ini->WriteBool(kSection, u"SoundOn", sound->Checked());
  ini->WriteColor(kSection, u"Colour", Pick(kColours, colour->ItemIndex()));
  ini->WriteFloat(kSection, u"Zoom", Pick(kZooms, zoom->ItemIndex()));
  // The write count lives in the store itself: the old value is read and 1 added, so a fresh store
  // gives 0 + 1 = 1.
  const int writes = ini->ReadInteger(kSection, u"Writes", 0) + 1;
  ini->WriteInteger(kSection, u"Writes", writes);
  ini->WriteDateTime(kSection, u"Saved", vcl::Now());
  ini->WriteFont(kSection, u"TitleFont", *Find<vcl::TControl>(*this, u"title")->Font());
  ini->WriteString(kSection, u"Note", kNote);
  Report(u"Written " + vcl::IntToStr(writes) + (writes == 1 ? u" time." : u" times."));
}

void TfrmTZKTIniCtrl::ReadValues() {
  ini->SetEncoded(Find<zkt::TZKTCheckBox>(*this, u"scrambled")->Checked());
  // The default of -1 marks a store that was never written, since a write always stores 1 or more.
  if (ini->ReadInteger(kSection, u"Writes", -1) < 0) {
    Report(u"Nothing stored yet: press Write first.");
    return;
  }
  auto* sound = Find<zkt::TZKTCheckBox>(*this, u"sound");
  sound->SetChecked(ini->ReadBool(kSection, u"SoundOn", sound->Checked()));
  auto* colour = Find<zkt::TZKTRadioGroup>(*this, u"colour");
  const int stored_colour =
      IndexIn(kColours, ini->ReadColor(kSection, u"Colour", Pick(kColours, colour->ItemIndex())));
  // A stored colour that is not one of the choices gives -1, and the group is left as it was.
  if (stored_colour >= 0) colour->SetItemIndex(stored_colour);
  auto* zoom = Find<zkt::TZKTRadioGroup>(*this, u"zoom");
  const double stored_zoom = ini->ReadFloat(kSection, u"Zoom", Pick(kZooms, zoom->ItemIndex()));
  // Picks the zoom closest to the stored one. A stored 1.6 is 0.85, 0.1 and 0.65 away from the
  // three choices, giving index 1, which is 1.5. A tie keeps the lower index because the
  // comparison is strict.
  int nearest = 0;
  for (int i = 1; i < static_cast<int>(std::size(kZooms)); ++i)
    if (std::abs(kZooms[i] - stored_zoom) < std::abs(kZooms[nearest] - stored_zoom)) nearest = i;
  zoom->SetItemIndex(nearest);
  const int writes = ini->ReadInteger(kSection, u"Writes", 0);
  const vcl::TDateTime saved = ini->ReadDateTime(kSection, u"Saved", 0);
  const String note = ini->ReadString(kSection, u"Note", u"");
  Report(u"Read back: written " + vcl::IntToStr(writes) + u" times, last at " +
         vcl::TimeToStr(saved) +
         (note == kNote ? u"; the note reads as written." : u"; the note reads differently."));
}

void TfrmTZKTIniCtrl::ShowStoredText() {
  auto* stored = Find<zkt::TZKTListBox>(*this, u"stored");
  vcl::TStringList lines;
  String where;
  Guarded([&] {
    // Each target is shown in its own form, and the default case covers the plain ini file, whose
    // text is read straight from disk.
    switch (ini->EffectiveTarget()) {
      case zkt::itMemIniFile:
        where = u"In memory, for " + FileNameOf(ini->GetIniName());
        ini->MemIniFile()->GetStrings(lines);
        break;
      case zkt::itXml:
        where = u"XML document, for " + FileNameOf(ini->GetXmlName());
        lines.SetText(vcl::Utf8ToString(ini->XmlDocument()->XML()));
        break;
      case zkt::itRegistry:
        where = u"HKCU\\" + ini->GetRegPath() + kSection;
        ini->ReadSectionValues(kSection, lines);
        break;
      default:
        where = u"File " + FileNameOf(ini->GetIniName());
        lines.SetText(vcl::ReadSettingsText(ini->GetIniName(), nullptr));
        break;
    }
  });
  // The header and list are set even after Guarded caught an error; in that case both may be empty
  // or partly filled.
  stored->HeaderSections()->Items(0)->SetText(where);
  stored->Items()->Assign(&lines);
}
