#include "demos/system/timer_ini_demos.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "controls/zkt_check_box.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_timer_pool.h"
#include "demos/demo_helpers.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/os/date_format.h"
#include "platform/os/ini_files.h"
#include "platform/os/registry.h"
#include "platform/os/standard_folders.h"
#include "system/zkt_ini_ctrl.h"

using vcl::String;
using vcl::TObject;

using panoshow::Find;
using panoshow::Pick;

namespace {

String FileNameOf(const String& path) {
  return vcl::Utf8ToString(std::filesystem::path(vcl::StringToUtf8(path)).filename().string());
}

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

uint16_t TfrmTZKTTimerPool::IntervalChoice(int index) {
  static constexpr uint16_t kIntervals[] = {100, 250, 500, 1000};
  return kIntervals[index >= 0 && index < static_cast<int>(std::size(kIntervals)) ? index : 0];
}

int TfrmTZKTTimerPool::ColumnOf(const TObject* sender) {
  const auto* control = dynamic_cast<const vcl::TComponent*>(sender);
  const int column = control ? control->Tag() : 0;
  return column >= 1 && column <= kTimers ? column : 0;
}

void TfrmTZKTTimerPool::Loaded() {
  vcl::TForm::Loaded();
  pool = Find<zkt::TZKTTimerPool>(*this, u"pool");
  try {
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
  if (ident < 1 || ident > kTimers) return;
  ShowCount(ident);
  static constexpr vcl::TColor kLamp[] = {0x0000C000, 0x00A0FFA0};
  Find<zkt::TZKTSimplePanel>(*this, Numbered(u"lamp", ident))->SetColor(kLamp[counter % 2]);
}

void TfrmTZKTTimerPool::intervalChange(TObject* sender, int index) {
  const int column = ColumnOf(sender);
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

void TfrmTZKTTimerPool::ShowCount(int column) {
  const zkt::TZKTTimerItem* item = pool->GetTimer(static_cast<uint16_t>(column));
  const int count = item ? item->Counter() : 0;
  Find<zkt::TZKTSimpleLabel>(*this, Numbered(u"count", column))
      ->SetCaption(vcl::IntToStr(count) + (count == 1 ? u" tick" : u" ticks"));
}

void TfrmTZKTTimerPool::ShowPoolState() {
  const int running = pool->ActiveTimers();
  Find<zkt::TZKTSimpleLabel>(*this, u"poolstate")
      ->SetCaption(u"One platform timer every " + vcl::IntToStr(pool->MinInterval()) +
                   u" ms serves " + vcl::IntToStr(pool->Count()) + u" timers; " +
                   vcl::IntToStr(running) + (running == 1 ? u" is" : u" are") + u" running.");
}

// ---- Ini control ----

TScratchFolder::TScratchFolder() {
  std::error_code error;
  std::string pattern =
      (std::filesystem::temp_directory_path(error) / "zkt-ini-demo-XXXXXX").string();
  if (!error && mkdtemp(pattern.data())) path_ = pattern;
}

TScratchFolder::~TScratchFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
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

constexpr zkt::TZKTIniTarget kTargets[] = {zkt::itIniFile, zkt::itMemIniFile, zkt::itXml,
                                           zkt::itRegistry};
constexpr vcl::TColor kColours[] = {vcl::clRed, vcl::clTeal, vcl::clNavy};
constexpr double kZooms[] = {0.75, 1.5, 2.25};
constexpr char16_t kNote[] = u"Settings survive; this note may be scrambled.";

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
  const String key = String(u"\\") + TfrmTZKTIniCtrl::kRegPath;
  if (registry.KeyExists(key)) registry.DeleteKey(key);
  const String parent = key.substr(0, key.rfind(u'\\'));
  if (!registry.OpenKey(parent, false)) return;
  vcl::TStringList values;
  registry.GetValueNames(values);
  const bool empty = !registry.HasSubKeys() && values.Count() == 0;
  registry.CloseKey();
  if (empty) registry.DeleteKey(parent);
}

}  // namespace

TfrmTZKTIniCtrl::TfrmTZKTIniCtrl(vcl::TComponent* owner) : vcl::TForm(owner) {}

TfrmTZKTIniCtrl::~TfrmTZKTIniCtrl() {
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
  const std::string folder = folder_.Path().empty()
                                 ? vcl::GetSpecialFolder(vcl::TSpecialFolder::LocalAppData, true)
                                 : folder_.Path();
  ini->SetIniPrefix(zkt::ppFixed);
  ini->SetIniFile(vcl::Utf8ToString(folder + "/ZKTIniCtrlDemo.ini"));
  ini->SetXmlFile(vcl::Utf8ToString(folder + "/ZKTIniCtrlDemo.xml"));
  ini->SetRegPath(kRegPath);
  ini->SetRegRoot(zkt::rpCurrentUser);
  ini->SetCryptMode(zkt::icmTextKey);
  const auto* target = Find<zkt::TZKTRadioGroup>(*this, u"target");
  ChooseTarget(target->ItemIndex());
  ShowStoredText();
}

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
  registry_used_ = registry_used_ || ini->EffectiveTarget() == zkt::itRegistry;
}

void TfrmTZKTIniCtrl::Report(const String& text) {
  Find<zkt::TZKTSimpleLabel>(*this, u"result")->SetCaption(text);
}

void TfrmTZKTIniCtrl::targetChange(TObject* sender, int index) {
  if (index < 0) return;  // the group's buttons were rearranged, nothing chosen
  if (const auto* group = dynamic_cast<const zkt::TZKTRadioGroup*>(sender))
    Report(u"Now storing in: " + group->Items()->Strings(index));
  ChooseTarget(index);
  ShowStoredText();
}

void TfrmTZKTIniCtrl::btnWriteClick(TObject*) {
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
  ini->SetEncoded(Find<zkt::TZKTCheckBox>(*this, u"scrambled")->Checked());
  ini->WriteBool(kSection, u"SoundOn", sound->Checked());
  ini->WriteColor(kSection, u"Colour", Pick(kColours, colour->ItemIndex()));
  ini->WriteFloat(kSection, u"Zoom", Pick(kZooms, zoom->ItemIndex()));
  const int writes = ini->ReadInteger(kSection, u"Writes", 0) + 1;
  ini->WriteInteger(kSection, u"Writes", writes);
  ini->WriteDateTime(kSection, u"Saved", vcl::Now());
  ini->WriteFont(kSection, u"TitleFont", *Find<vcl::TControl>(*this, u"title")->Font());
  ini->WriteString(kSection, u"Note", kNote);
  Report(u"Written " + vcl::IntToStr(writes) + (writes == 1 ? u" time." : u" times."));
}

void TfrmTZKTIniCtrl::ReadValues() {
  ini->SetEncoded(Find<zkt::TZKTCheckBox>(*this, u"scrambled")->Checked());
  if (ini->ReadInteger(kSection, u"Writes", -1) < 0) {
    Report(u"Nothing stored yet: press Write first.");
    return;
  }
  auto* sound = Find<zkt::TZKTCheckBox>(*this, u"sound");
  sound->SetChecked(ini->ReadBool(kSection, u"SoundOn", sound->Checked()));
  auto* colour = Find<zkt::TZKTRadioGroup>(*this, u"colour");
  const int stored_colour =
      IndexIn(kColours, ini->ReadColor(kSection, u"Colour", Pick(kColours, colour->ItemIndex())));
  if (stored_colour >= 0) colour->SetItemIndex(stored_colour);
  auto* zoom = Find<zkt::TZKTRadioGroup>(*this, u"zoom");
  const double stored_zoom = ini->ReadFloat(kSection, u"Zoom", Pick(kZooms, zoom->ItemIndex()));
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
  stored->HeaderSections()->Items(0)->SetText(where);
  stored->Items()->Assign(&lines);
}
