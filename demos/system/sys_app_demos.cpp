/*
 * Implements two demo pages. On the system information page, Loaded builds twelve fact labels in
 * two columns and keeps each one with its name in facts_. ShowFacts fills them from the info
 * component and rebuilds the volume list. The component's refresh event counts and redraws, while
 * the button, the check box and the interval choice only pass requests to the component. The
 * application control page draws three icons in its constructor and saves the application's title,
 * hint colour and hint pause, then restores them in its destructor. Its handlers log events newest
 * first and change the title, icon and hint settings through ctrl, redrawing the settings labels.
 */
#include "demos/system/sys_app_demos.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_speed_button.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/ustring.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/application.h"
#include "system/zkt_application_ctrl.h"
#include "system/zkt_sys_info.h"

using vcl::String;
using vcl::TObject;

using panoshow::Find;

void panoshow::RegisterSysAppDemoClasses() {
  vcl::RegisterClasses(
      {&zkt::TZKTSysInfo::StaticClassInfo(), &zkt::TZKTApplicationCtrl::StaticClassInfo()});
}

namespace {

String FromUtf8(const std::string& text) {
  return vcl::Utf8ToString(text);
}

// Divides by 1024 until the value drops below 1024 or the unit reaches PB. For example, 3221225472
// goes to 3145728 KB, then 3072 MB, then 3 GB, printed as "3.0 GB". Whole bytes are printed
// without a decimal, as in "512 bytes".
String Bytes(uint64_t bytes) {
  static constexpr const char* kUnits[] = {"bytes", "KB", "MB", "GB", "TB", "PB"};
  double value = static_cast<double>(bytes);
  size_t unit = 0;
  // The unit + 1 bound stops at PB, so larger sizes stay in PB with a large number.
  while (value >= 1024 && unit + 1 < std::size(kUnits)) {
    value /= 1024;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, unit == 0 ? "%.0f %s" : "%.1f %s", value, kUnits[unit]);
  return FromUtf8(text);
}

// Truncates to whole seconds and drops the seconds from the text; for example, 93784 s gives 93784
// / 86400 = 1 day, 93784 / 3600 % 24 = 2 hours and 93784 / 60 % 60 = 3 minutes, shown as "1 d 2 h
// 03 min".
String Duration(double seconds) {
  const auto total = static_cast<long long>(seconds);
  char text[48];
  std::snprintf(text, sizeof text, "%lld d %lld h %02lld min", total / 86400, total / 3600 % 24,
                total / 60 % 60);
  return FromUtf8(text);
}

String Number(long long value) {
  return FromUtf8(std::to_string(value));
}

// The facts in two columns of the showcase: their names and where they stand.
constexpr const char16_t* kFactNames[] = {u"User",   u"Host",    u"System",    u"Kernel",
                                          u"Locale", u"Screens", u"Processor", u"Load",
                                          u"Memory", u"Swap",    u"Uptime",    u"Refreshed"};
// The first six names go in the left column at x = 10 and the rest at x = 364. For example, index
// 8 ("Memory") lands at x = 364, y = 10 + 24 * (8 % 6) = 58.
constexpr int kFactRows = 6;

}  // namespace

// ---- System information ----

VCL_IMPLEMENT_CLASS(TfrmTZKTSysInfo, vcl::TForm)
VCL_PUBLISH(TfrmTZKTSysInfo, p) {
  using F = TfrmTZKTSysInfo;
  p.Method(u"infoRefresh", &F::infoRefresh);
  p.Method(u"btnRefreshClick", &F::btnRefreshClick);
  p.Method(u"autoRefreshChange", &F::autoRefreshChange);
  p.Method(u"intervalChange", &F::intervalChange);
}

void TfrmTZKTSysInfo::Loaded() {
  vcl::TForm::Loaded();
  info = Find<zkt::TZKTSysInfo>(*this, u"info");
  volumes = Find<zkt::TZKTListBox>(*this, u"volumes");
  report = Find<zkt::TZKTSimpleLabel>(*this, u"report");
  panoshow::TShowcase showcase(*this);
  // facts_ is filled in kFactNames order, and ShowFacts assigns its values by position, so both
  // lists must keep the same order.
  for (int i = 0; i < static_cast<int>(std::size(kFactNames)); ++i) {
    const int x = i < kFactRows ? 10 : 364;
    const int y = 10 + 24 * (i % kFactRows);
    showcase.Heading(x, y, 76, kFactNames[i]);
    auto* value = showcase.Add<zkt::TZKTSimpleLabel>(x + 80, y, 260, 18);
    value->SetAutoSize(false);
    value->SetTransparent(true);
    value->SetShowAccelChar(false);
    facts_.emplace_back(kFactNames[i], value);
  }
  ShowFacts();
}

// A linear search over the showcase's pairs that returns the label's current caption, not a fresh
// reading.
String TfrmTZKTSysInfo::Fact(const String& name) const {
  for (const auto& [factName, label] : facts_)
    if (factName == name) return label->Caption();
  return {};
}

void TfrmTZKTSysInfo::ShowFacts() {
  // Called from Loaded and from refresh events; it does nothing until the component exists and the
  // labels are built.
  if (info == nullptr || facts_.empty()) return;
  String screens;
  for (const zkt::TZKTScreenInfo& screen : info->Screens()) {
    if (!screens.empty()) screens += u", ";
    screens += Number(screen.Bounds.Width()) + u" x " + Number(screen.Bounds.Height());
    // "(primary)" is added only when more than one screen is listed, since a single screen needs
    // no marking.
    if (screen.Primary && info->Screens().size() > 1) screens += u" (primary)";
  }
  const String model =
      info->ProcessorModel().empty() ? u"Unnamed processor" : info->ProcessorModel();
  // One entry per name in kFactNames, in the same order; the loop below writes entry i into the
  // label of fact i.
  const String values[] = {
      info->UserName(),
      info->HostName(),
      info->SystemName(),
      info->KernelName() + u" " + info->KernelRelease() + u" (" + info->Machine() + u")",
      info->Locale(),
      screens,
      model + u" x " + Number(info->ProcessorCount()),
      Number(info->ProcessorLoad()) + u" %",
      Bytes(info->MemoryAvailable()) + u" free of " + Bytes(info->MemoryTotal()),
      info->SwapTotal() == 0 ? String(u"none")
                             : Bytes(info->SwapFree()) + u" free of " + Bytes(info->SwapTotal()),
      Duration(info->Uptime()),
      Number(refreshes_) + (refreshes_ == 1 ? u" time" : u" times"),
  };
  for (size_t i = 0; i < facts_.size(); ++i) facts_[i].second->SetCaption(values[i]);
  if (volumes != nullptr) {
    // The list is cleared first so each refresh replaces the volumes instead of appending to them.
    volumes->Items()->Clear();
    for (const zkt::TZKTVolumeInfo& volume : info->Volumes()) {
      String line = volume.MountPoint + u"   ";
      // A size of 0 reads as unknown, so no free-of-total is printed for it.
      line += volume.Size == 0 ? String(u"size unknown")
                               : Bytes(volume.Free) + u" free of " + Bytes(volume.Size);
      line += u"   (" + volume.FileSystem + u", " + volume.Device + u")";
      if (volume.ReadOnly) line += u", read only";
      volumes->Items()->Add(line);
    }
  }
}

// Handler for the component's own refresh event; the "Refreshed" fact counts these events, not
// button clicks.
void TfrmTZKTSysInfo::infoRefresh(TObject*) {
  ++refreshes_;
  ShowFacts();
}

void TfrmTZKTSysInfo::btnRefreshClick(TObject*) {
  // Only asks the component to refresh; the labels change when its refresh event reaches
  // infoRefresh.
  if (info != nullptr) info->Refresh();
}

void TfrmTZKTSysInfo::autoRefreshChange(TObject* sender) {
  if (info != nullptr) info->SetAutoRefresh(panoshow::CheckedBox(sender));
}

void TfrmTZKTSysInfo::intervalChange(TObject*, int index) {
  // Index 0, 1, 2 of the interval group selects 1000, 2000 or 5000 ms.
  static constexpr uint16_t kIntervals[] = {1000, 2000, 5000};
  if (info != nullptr) info->SetRefreshInterval(panoshow::Pick(kIntervals, index));
}

// ---- Application control ----

namespace {

// A 32-pixel picture of our own: a rounded tile of a colour with a white mark.
std::unique_ptr<vcl::TBitmap> DrawIcon(vcl::TColor tile, int mark) {
  // Paints the whole square white, then a tile inset by one pixel with rounded corners, then the
  // mark in white over it.
  auto bitmap = std::make_unique<vcl::TBitmap>(32, 32);
  vcl::TCanvas& canvas = *bitmap->Canvas();
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(vcl::Rect(0, 0, 32, 32));
  canvas.Brush()->SetColor(tile);
  canvas.Pen()->SetColor(tile);
  canvas.RoundRect(1, 1, 31, 31, 10, 10);
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.Pen()->SetColor(vcl::clWhite);
  // Mark 0 is a circle and 1 a triangle; any other value draws a plus from two 4-pixel bars.
  if (mark == 0) {
    canvas.Ellipse(9, 9, 23, 23);
  } else if (mark == 1) {
    const vcl::TPoint triangle[] = {{16, 7}, {25, 24}, {7, 24}};
    canvas.Polygon(triangle);
  } else {
    canvas.FillRect(vcl::Rect(8, 14, 24, 18));
    canvas.FillRect(vcl::Rect(14, 8, 18, 24));
  }
  return bitmap;
}

// btnTitleClick steps through these titles in a cycle.
constexpr const char16_t* kTitles[] = {u"Panoshow", u"Panoshow - Harbour office",
                                       u"Panoshow - Quiet hours"};

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTApplicationCtrl, vcl::TForm)
VCL_PUBLISH(TfrmTZKTApplicationCtrl, p) {
  using F = TfrmTZKTApplicationCtrl;
  p.Method(u"ctrlActivate", &F::ctrlActivate);
  p.Method(u"ctrlDeactivate", &F::ctrlDeactivate);
  p.Method(u"ctrlMinimize", &F::ctrlMinimize);
  p.Method(u"ctrlRestore", &F::ctrlRestore);
  p.Method(u"ctrlIdle", &F::ctrlIdle);
  p.Method(u"idleCountClick", &F::idleCountClick);
  p.Method(u"ctrlException", &F::ctrlException);
  p.Method(u"btnTitleClick", &F::btnTitleClick);
  p.Method(u"iconClick", &F::iconClick);
  p.Method(u"btnNoIconClick", &F::btnNoIconClick);
  p.Method(u"btnFailClick", &F::btnFailClick);
  p.Method(u"hintPauseChange", &F::hintPauseChange);
  p.Method(u"hintColorChange", &F::hintColorChange);
}

// The application's current settings are captured before any handler can change them, so the
// destructor can put them back.
TfrmTZKTApplicationCtrl::TfrmTZKTApplicationCtrl(vcl::TComponent* owner)
    : vcl::TForm(owner),
      saved_title_(vcl::Application->Title()),
      saved_hint_color_(vcl::Application->HintColor()),
      saved_hint_pause_(vcl::Application->HintPause()) {
  // icons_ keeps ownership of the pictures; the buttons and ctrl are given only raw pointers into
  // them.
  icons_.push_back(DrawIcon(vcl::TColor(0x00B06020), 0));
  icons_.push_back(DrawIcon(vcl::TColor(0x002080D0), 1));
  icons_.push_back(DrawIcon(vcl::TColor(0x00409030), 2));
}

TfrmTZKTApplicationCtrl::~TfrmTZKTApplicationCtrl() {
  vcl::Application->SetTitle(saved_title_);
  vcl::Application->SetHintColor(saved_hint_color_);
  vcl::Application->SetHintPause(saved_hint_pause_);
}

void TfrmTZKTApplicationCtrl::Loaded() {
  vcl::TForm::Loaded();
  ctrl = Find<zkt::TZKTApplicationCtrl>(*this, u"ctrl");
  log = Find<zkt::TZKTListBox>(*this, u"log");
  // Buttons named icon1 to icon3 get the matching picture; a name that the form does not have is
  // skipped.
  for (int i = 0; i < static_cast<int>(icons_.size()); ++i)
    if (auto* button = Find<zkt::TZKTSpeedButton>(*this, u"icon" + Number(i + 1)))
      button->SetGlyphBitmap(icons_[static_cast<size_t>(i)].get());
  ShowSettings();
}

void TfrmTZKTApplicationCtrl::Log(const String& line) {
  if (log == nullptr) return;
  log->Items()->Insert(0, line);
  while (log->Items()->Count() > 200) log->Items()->Delete(log->Items()->Count() - 1);
}

void TfrmTZKTApplicationCtrl::ShowSettings() {
  if (ctrl == nullptr) return;
  // A label that the form does not have is skipped, so a missing label does not stop the others
  // from updating.
  const auto set = [this](const String& name, const String& text) {
    if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, name)) label->SetCaption(text);
  };
  set(u"shownTitle", ctrl->Title().empty() ? String(u"(none)") : ctrl->Title());
  set(u"shownIcon", ctrl->Icon() == nullptr
                        ? String(u"the forms' own")
                        : u"a picture of " + Number(ctrl->Icon()->Width()) + u" pixels");
  set(u"shownHints", u"shown after " + Number(ctrl->HintPause()) + u" ms, hidden after " +
                         Number(ctrl->HintHidePause()) + u" ms");
}

void TfrmTZKTApplicationCtrl::ctrlActivate(TObject*) {
  Log(u"OnActivate: the program is active");
}
void TfrmTZKTApplicationCtrl::ctrlDeactivate(TObject*) {
  Log(u"OnDeactivate: another program is active");
}
void TfrmTZKTApplicationCtrl::ctrlMinimize(TObject*) {
  Log(u"OnMinimize");
}
void TfrmTZKTApplicationCtrl::ctrlRestore(TObject*) {
  Log(u"OnRestore");
}

// Only counts; the done flag is left untouched and the label is updated only by idleCountClick.
void TfrmTZKTApplicationCtrl::ctrlIdle(TObject*, bool&) {
  ++idles_;
}

// How many idle moments come follows the window system's timing: the page shows the count when
// asked, so it looks the same wherever it runs.
void TfrmTZKTApplicationCtrl::idleCountClick(TObject*) {
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"idleCount"))
    label->SetCaption(u"OnIdle: " + Number(idles_) + u" idle moments so far; click again");
}

void TfrmTZKTApplicationCtrl::ctrlException(TObject*, const std::exception& e) {
  Log(u"OnException: " + FromUtf8(e.what()));
}

void TfrmTZKTApplicationCtrl::btnTitleClick(TObject*) {
  if (ctrl == nullptr) return;
  // titles_ starts at 0, so the first click shows index 1 ("Harbour office"), and the third click
  // wraps back to index 0.
  titles_ = (titles_ + 1) % static_cast<int>(std::size(kTitles));
  ctrl->SetTitle(kTitles[titles_]);
  Log(u"Title: " + ctrl->Title());
  ShowSettings();
}

void TfrmTZKTApplicationCtrl::iconClick(TObject* sender) {
  if (ctrl == nullptr) return;
  for (int i = 0; i < static_cast<int>(icons_.size()); ++i)
    if (sender == FindComponent(u"icon" + Number(i + 1))) {
      ctrl->SetIcon(icons_[static_cast<size_t>(i)].get());
      Log(u"Icon: picture " + Number(i + 1));
    }
  ShowSettings();
}

void TfrmTZKTApplicationCtrl::btnNoIconClick(TObject*) {
  if (ctrl == nullptr) return;
  ctrl->SetIcon(nullptr);
  Log(u"Icon: none");
  ShowSettings();
}

void TfrmTZKTApplicationCtrl::btnFailClick(TObject* sender) {
  // The exception is thrown and handed over from inside the catch, where it is still the exception
  // being handled when Application->HandleException gets it.
  try {
    throw std::runtime_error("The printer is out of paper");
  } catch (...) {
    vcl::Application->HandleException(sender);
  }
}

void TfrmTZKTApplicationCtrl::hintPauseChange(TObject*, int index) {
  // Index 0, 1, 2 selects a pause of 500, 100 or 1500 ms.
  static constexpr int kPauses[] = {500, 100, 1500};
  if (ctrl == nullptr) return;
  ctrl->SetHintPause(panoshow::Pick(kPauses, index));
  ShowSettings();
}

void TfrmTZKTApplicationCtrl::hintColorChange(TObject*, int index) {
  static constexpr vcl::TColor kColors[] = {vcl::clInfoBk, vcl::TColor(0x00E0FFE0),
                                            vcl::TColor(0x00FFE8D0)};
  // The colour is not among the labels ShowSettings fills, so no redraw follows.
  if (ctrl != nullptr) ctrl->SetHintColor(panoshow::Pick(kColors, index));
}
