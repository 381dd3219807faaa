/*
 * Implements the stop-watch and version-information demo pages. The stop-watch constructor starts
 * a load watch before the form file is read, and ShowLooks stops it once four showcase cards are
 * built. ShowLooks then starts a timer pool whose ticks lap the other three watches. The live part
 * times manual runs and a sort, and lists them newest first. The version page's ShowLooks builds
 * three columns of field labels, collected in order into fields_. ShowValues reads the info
 * component into those labels and into the form's value1 to value8 labels, and the file choice
 * switches between the program, its folder and a file the page writes.
 */
#include "demos/system/system_demos.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "controls/zkt_limage.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "core/zkt_timer_pool.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"
#include "platform/os/standard_folders.h"
#include "system/zkt_stop_watch.h"
#include "system/zkt_version_info.h"

using vcl::String;
using vcl::TObject;

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;

namespace {

constexpr vcl::TColor kCardColour = vcl::TColor(0x00F8EFE6);
constexpr vcl::TColor kNoteColour = vcl::TColor(0x00606060);

// A label of the page on parent at (x, y), width x height.
zkt::TZKTSimpleLabel* NewLabel(vcl::TComponent& page, vcl::TWinControl& parent, int x, int y,
                               int width, int height, const String& text) {
  // The page owns the label, so it is freed with the page, while parent decides where it is drawn.
  auto* label = new zkt::TZKTSimpleLabel(&page);
  label->SetParent(&parent);
  label->SetAutoSize(false);
  label->SetTransparent(true);
  label->SetBounds(x, y, width, height);
  label->SetCaption(text);
  return label;
}

// The showcase's formats of the stop watch: what each watch times and how it shows it.
struct TWatchLook {
  const char16_t* Heading;
  uint16_t Interval;  // 0: the page's loading
  uint8_t Digits;
  const char16_t* Caption;
  const char16_t* Suffix;
};
// Entry 0 describes the load watch; entries 1 to 3 go with the timer ids 1 to 3 that ShowLooks
// adds.
constexpr TWatchLook kWatchLooks[TfrmTZKTStopWatch::kShowcaseWatches] = {
    {u"Reading this page", 0, 4, u"Loaded in ", u" s"},
    {u"A timer every 0.5 s", 500, 3, u"", u" s"},
    {u"A timer every 2.5 s", 2500, 1, u"Lap: ", u" seconds"},
    {u"A timer every 5 s", 5000, 0, u"", u" s"},
};

struct TWatchWords {
  const char16_t* Caption;
  const char16_t* Suffix;
};
// The format radio group's index picks one entry; the third entry clears both caption and suffix.
constexpr TWatchWords kWords[] = {{u"Elapsed: ", u" s"}, {u"Took ", u" seconds"}, {u"", u""}};

// Wraps the text in quotes so an empty caption or suffix still shows on its card, as ''.
String Quoted(const String& text) {
  return u"'" + text + u"'";
}

}  // namespace

// ---- Stop watch ----

VCL_IMPLEMENT_CLASS(TfrmTZKTStopWatch, vcl::TForm)
VCL_PUBLISH(TfrmTZKTStopWatch, p) {
  p.Method(u"btnStartClick", &TfrmTZKTStopWatch::btnStartClick);
  p.Method(u"btnStopClick", &TfrmTZKTStopWatch::btnStopClick);
  p.Method(u"btnTaskClick", &TfrmTZKTStopWatch::btnTaskClick);
  p.Method(u"digitsChange", &TfrmTZKTStopWatch::digitsChange);
  p.Method(u"formatChange", &TfrmTZKTStopWatch::formatChange);
  p.Method(u"hourglassChange", &TfrmTZKTStopWatch::hourglassChange);
}

TfrmTZKTStopWatch::TfrmTZKTStopWatch(vcl::TComponent* owner) : vcl::TForm(owner) {
  // Started here, before the form file is read, so the first card's reading covers loading the
  // form and building the showcase.
  load_watch_ = new zkt::TZKTStopWatch(this);
  load_watch_->Start();
}

void TfrmTZKTStopWatch::Loaded() {
  vcl::TForm::Loaded();
  watch = Find<zkt::TZKTStopWatch>(*this, u"watch");
  ShowLooks();
}

void TfrmTZKTStopWatch::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  // The client width minus 16 is split into four; for example, 720 gives 176 per card, cards 168
  // wide at x = 8, 184, 360 and 536, and labels inner = 152 wide.
  const int width = (showcase.Panel().ClientWidth() - 16) / kShowcaseWatches;
  for (int n = 0; n < kShowcaseWatches; ++n) {
    const TWatchLook& look = kWatchLooks[n];
    auto* card = showcase.Add<zkt::TZKTSimplePanel>(8 + n * width, 8, width - 8, 142);
    card->SetCaption(u"");
    card->SetColor(kCardColour);
    card->Bevel()->SetMode(zkt::bmStandard);
    card->Bevel()->SetStandardStyle(zkt::lsNone);
    const int inner = card->Width() - 16;
    NewLabel(*this, *card, 8, 6, inner, 16, look.Heading)->Font()->SetColor(kNoteColour);
    auto* reading = NewLabel(*this, *card, 8, 26, inner, 30, u"timing...");
    // Named reading1 to reading4 so Find can reach each card's reading by name.
    reading->SetName(u"reading" + vcl::IntToStr(n + 1));
    reading->Font()->SetHeight(-16);
    reading->Font()->SetColor(vcl::clNavy);
    const String notes[] = {u"Digits = " + vcl::IntToStr(look.Digits),
                            u"Caption = " + Quoted(look.Caption),
                            u"Suffix = " + Quoted(look.Suffix)};
    for (int i = 0; i < 3; ++i) NewLabel(*this, *card, 8, 64 + i * 16, inner, 16, notes[i]);
    lap_counts_[n] = NewLabel(*this, *card, 8, 118, inner, 16, u"");
    lap_counts_[n]->Font()->SetColor(kNoteColour);
    readings_[n] = reading;

    // The first card reuses load_watch_, so its digits, caption and suffix format the load time;
    // the other cards get new watches owned by the page.
    zkt::TZKTStopWatch* timer_watch = n == 0 ? load_watch_ : new zkt::TZKTStopWatch(this);
    timer_watch->SetDigits(look.Digits);
    timer_watch->SetCaption(look.Caption);
    timer_watch->SetSuffix(look.Suffix);
    lap_watches_[n] = timer_watch;
  }
  // The first watch shows its result in its label itself.
  load_watch_->SetControl(readings_[0]);
  // Stopped only after all four cards exist, so the reading includes building them.
  load_watch_->Stop();
  lap_counts_[0]->SetCaption(u"once, when the page opened");

  try {
    auto* pool = new zkt::TZKTTimerPool(this, 500);
    // Each watch starts only after its timer is added, so the first lap runs from here to the
    // first tick of that timer.
    for (int n = 1; n < kShowcaseWatches; ++n) {
      pool->AddTimer(static_cast<uint16_t>(n), kWatchLooks[n].Interval,
                     [this, n](TObject*) { LapTick(n); });
      lap_counts_[n]->SetCaption(u"waiting for the first tick");
      lap_watches_[n]->Start();
    }
  } catch (const vcl::Exception& e) {
    // If the pool or a timer cannot be made, cards 2 to 4 show "no timer" and card 2's line
    // carries the message.
    for (int n = 1; n < kShowcaseWatches; ++n) readings_[n]->SetCaption(u"no timer");
    lap_counts_[1]->SetCaption(e.Message());
  }
}

// Stop, show, count and restart: each reading is the time since the previous tick, or since
// ShowLooks started the watch for the first lap.
void TfrmTZKTStopWatch::LapTick(int n) {
  zkt::TZKTStopWatch* lap = lap_watches_[n];
  lap->Stop();
  readings_[n]->SetCaption(lap->DisplayCaption());
  ++laps_[n];
  lap_counts_[n]->SetCaption(vcl::IntToStr(laps_[n]) +
                             (laps_[n] == 1 ? u" lap timed" : u" laps timed"));
  lap->Start();
}

void TfrmTZKTStopWatch::btnStartClick(TObject*) {
  watch->Start();
  if (auto* shown = Find<zkt::TZKTSimpleLabel>(*this, u"shown")) shown->SetCaption(u"Running...");
}

void TfrmTZKTStopWatch::btnStopClick(TObject*) {
  // A Stop while not running returns early, so no empty run is listed.
  if (!watch->Active()) return;
  watch->Stop();
  AddRun(u"");
}

void TfrmTZKTStopWatch::btnTaskClick(TObject*) {
  // The numbers are drawn before Start, so only the sort is timed; the fixed seed gives the same
  // input on every click.
  std::vector<uint32_t> numbers(200000);
  std::mt19937 random(2026);
  for (uint32_t& number : numbers) number = static_cast<uint32_t>(random());
  watch->Start();
  std::sort(numbers.begin(), numbers.end());
  watch->Stop();
  AddRun(u"Sorting: ");
}

// Runs are numbered from 1 and inserted at the top, newest first.
void TfrmTZKTStopWatch::AddRun(const String& what) {
  ++runs_;
  if (auto* runs = Find<zkt::TZKTListBox>(*this, u"runs"))
    runs->Items()->Insert(0, vcl::IntToStr(runs_) + u"\t" + what + watch->DisplayCaption());
}

void TfrmTZKTStopWatch::ShowLastRun() {
  // Nothing is redrawn before the first run or while the watch runs, so "Running..." stays until
  // Stop; after a format change the last result shows in the new format.
  if (runs_ == 0 || watch->Active()) return;
  if (auto* shown = Find<zkt::TZKTSimpleLabel>(*this, u"shown"))
    shown->SetCaption(watch->DisplayCaption());
}

void TfrmTZKTStopWatch::digitsChange(TObject*, int index) {
  // Index 0, 1, 2 selects 0, 2 or 4 digits.
  static constexpr uint8_t kDigits[] = {0, 2, 4};
  if (index < 0) return;  // the group's buttons were rearranged, nothing chosen
  watch->SetDigits(Pick(kDigits, index));
  ShowLastRun();
}

void TfrmTZKTStopWatch::formatChange(TObject*, int index) {
  if (index < 0) return;
  watch->SetCaption(Pick(kWords, index).Caption);
  watch->SetSuffix(Pick(kWords, index).Suffix);
  ShowLastRun();
}

void TfrmTZKTStopWatch::hourglassChange(TObject* sender) {
  watch->SetWaitCursor(CheckedBox(sender));
}

// ---- Version information ----

namespace {

// The names are indexed by the enum value itself, so their order must follow the enum's.
String FileOsText(zkt::TZKTFileOs os) {
  static constexpr const char16_t* kNames[] = {u"unknown", u"DOS", u"OS/2, 16 bit", u"OS/2, 32 bit",
                                               u"NT"};
  return kNames[os];
}

// Indexed by the enum value like the OS names, so this order must follow the enum too.
String FileTypeText(zkt::TZKTFileTyp type) {
  static constexpr const char16_t* kNames[] = {
      u"unknown", u"program", u"library", u"driver", u"font", u"virtual device", u"static library"};
  return kNames[type];
}

// Joins the names whose flag is true with ", "; for example, debug and patched give "debug,
// patched". With none true, the fallback is returned.
String Joined(std::initializer_list<std::pair<bool, const char16_t*>> parts, const String& none) {
  String text;
  for (const auto& [present, name] : parts) {
    if (!present) continue;
    if (!text.empty()) text += u", ";
    text += name;
  }
  return text.empty() ? none : text;
}

String FlagsText(const zkt::TZKTVersionInfo& info) {
  return Joined({{info.Debug(), u"debug"},
                 {info.PreRelease(), u"pre-release"},
                 {info.Patched(), u"patched"},
                 {info.PrivateBuild(), u"private"},
                 {info.SpecialBuild(), u"special"}},
                u"none");
}

String AttributesText(const zkt::TZKTVersionInfo& info) {
  return Joined({{info.Directory(), u"folder"},
                 {info.ReadOnly(), u"read-only"},
                 {info.Hidden(), u"hidden"},
                 {info.System(), u"system"},
                 {info.Archive(), u"archive"}},
                info.AnyFile() ? u"a plain file" : u"-");
}

// The showcase's columns: a heading and the names of its fields.
struct TFieldColumn {
  const char16_t* Heading;
  int X;
  int Width;
  // Up to kRows names; the rest stay empty.
  static constexpr int kRows = 8;
  const char16_t* Keys[kRows];
};
// The columns hold 8, 7 and 4 names, 19 in all, in the same order as the 19 entries ShowValues
// writes into fields_.
constexpr TFieldColumn kFieldColumns[] = {
    {u"String table",
     8,
     316,
     {u"Product", u"Version", u"File version", u"Company", u"Description", u"Copyright",
      u"Trademarks", u"Language"}},
    {u"Fixed part",
     332,
     172,
     {u"File type", u"System", u"Subtype", u"Flags", u"Internal name", u"Original name",
      u"Comments"}},
    {u"The file on disk", 512, 196, {u"Created", u"Modified", u"Last read", u"Attributes"}},
};

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTVersionInfo, vcl::TForm)
VCL_PUBLISH(TfrmTZKTVersionInfo, p) {
  p.Method(u"btnReadClick", &TfrmTZKTVersionInfo::btnReadClick);
  p.Method(u"fileChange", &TfrmTZKTVersionInfo::fileChange);
}

TfrmTZKTVersionInfo::TfrmTZKTVersionInfo(vcl::TComponent* owner) : vcl::TForm(owner) {}

const std::string& TfrmTZKTVersionInfo::WrittenFile() {
  // Written on the first call only, and later calls reuse the path; the result stays empty when
  // the scratch folder could not be made.
  if (written_file_.empty() && !folder_.Path().empty()) {
    written_file_ = folder_.Path() + "/shopping list.txt";
    std::ofstream(written_file_) << "Bread\nMilk\nApples\n";
  }
  return written_file_;
}

void TfrmTZKTVersionInfo::Loaded() {
  vcl::TForm::Loaded();
  info = Find<zkt::TZKTVersionInfo>(*this, u"info");
  // ShowLooks must run first, because ShowValues fills the fields_ that it collects.
  ShowLooks();
  ShowValues();
}

void TfrmTZKTVersionInfo::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  constexpr int kRow = 15, kFirstRow = 27, kKeyWidth = 80;
  for (const TFieldColumn& column : kFieldColumns) {
    auto* heading = showcase.Heading(column.X, 8, column.Width, column.Heading);
    heading->Font()->SetStyle({vcl::fsBold});
    // Stops at the first null name, which is how a shorter column ends.
    for (int row = 0; row < TFieldColumn::kRows && column.Keys[row] != nullptr; ++row) {
      const int y = kFirstRow + row * kRow;
      showcase.Heading(column.X, y, kKeyWidth, column.Keys[row]);
      auto* value = showcase.Add<zkt::TZKTSimpleLabel>(column.X + kKeyWidth, y,
                                                       column.Width - kKeyWidth, kRow);
      value->SetAutoSize(false);
      value->SetTransparent(true);
      value->SetShowAccelChar(false);
      value->SetOptions({zkt::loEndEllipsis});
      fields_.push_back(value);
    }
  }
}

void TfrmTZKTVersionInfo::btnReadClick(TObject*) {
  // Rereads the current file, so changes made on disk show without picking another file.
  info->Refresh();
  ShowValues();
}

void TfrmTZKTVersionInfo::fileChange(TObject*, int index) {
  if (index < 0) return;
  // The program itself, the folder it lies in, or the file the page wrote.
  std::string file;
  // Index 0 leaves the name empty, which the last lines of ShowValues show as reading the program
  // itself; index 1 is the program's folder, and index 2 the page's own text file.
  if (index == 1) file = std::filesystem::path(vcl::ExecutablePath()).parent_path().string();
  if (index == 2) file = WrittenFile();
  info->SetRetrieveFilename(vcl::Utf8ToString(file));
  ShowValues();
}

void TfrmTZKTVersionInfo::ShowValues() {
  // Any empty value is shown as "-", so every label always shows something.
  auto shown = [](const String& value) { return value.empty() ? String(u"-") : value; };
  const String values[] = {info->ProductName(),    info->ProductVersion(),
                           info->CompanyName(),    info->FileDescription(),
                           info->LegalCopyright(), info->OriginalFilename(),
                           info->LastModified(),   AttributesText(*info)};
  for (int i = 0; i < static_cast<int>(std::size(values)); ++i) {
    if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"value" + vcl::IntToStr(i + 1)))
      label->SetCaption(shown(values[i]));
  }
  // File type, OS and flags are shown only when there is a product name or a known file type;
  // otherwise they show "-".
  const bool versioned = !info->ProductName().empty() || info->FileTyp() != zkt::ftUNKNOWN;
  const String fields[] = {info->ProductName(),
                           info->ProductVersion(),
                           info->FileVersion(),
                           info->CompanyName(),
                           info->FileDescription(),
                           info->LegalCopyright(),
                           info->LegalTrademarks(),
                           info->Language(),
                           versioned ? FileTypeText(info->FileTyp()) : String(),
                           versioned ? FileOsText(info->FileOs()) : String(),
                           info->FileSubTyp(),
                           versioned ? FlagsText(*info) : String(),
                           info->InternalFilename(),
                           info->OriginalFilename(),
                           info->Comments(),
                           info->Created(),
                           info->LastModified(),
                           info->LastAccess(),
                           AttributesText(*info)};
  // Bounded by both counts, so a mismatch between the showcase and this list cannot write past
  // either one.
  for (size_t i = 0; i < fields_.size() && i < std::size(fields); ++i)
    fields_[i]->SetCaption(shown(fields[i]));
  if (auto* icon = Find<zkt::TZKTLImage>(*this, u"fileicon")) {
    vcl::TCustomImageList* icons = info->LargeIcons();
    // An empty icon list is replaced by none, so the image shows nothing for a file without icons.
    icon->SetImageList(icons->Count() > 0 ? icons : nullptr);
    icon->SetImageIndex(0);
  }
  // An empty file name means the program itself, so its path is shown instead.
  const String read = info->RetrieveFilename().empty() ? vcl::Utf8ToString(vcl::ExecutablePath())
                                                       : info->RetrieveFilename();
  if (auto* path = Find<zkt::TZKTSimpleLabel>(*this, u"path")) path->SetCaption(u"Read: " + read);
}
