/*
 * Implements the application services object. It hands out global timers from a fixed table of
 * slots on one shared 50 ms pool and builds the log file name from the name, the prefix and the
 * program path. It logs and shows exceptions, builds the registry path, switches themes and tells
 * forms about it, and keeps shared dither bitmaps. It also runs a stopwatch on the performance
 * counter and asks for the session to end. TZKTApplicationScope owns the single object and points
 * ZKTApplication at it for the scope's lifetime.
 */
#include "core/zkt_application.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/base/class_registry.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/os/clock.h"
#include "platform/os/session_end.h"
#include "platform/os/standard_folders.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

using vcl::String;

VCL_IMPLEMENT_CLASS(TZKTApplication, TComponent)

TZKTApplication* ZKTApplication = nullptr;

namespace {

// 250 slots above base 64768 give identifiers 64769 to 65018; slot n maps to 64768 + n.
constexpr int kTimerSlots = 250;
constexpr uint16_t kTimerIdentBase = 64768;
constexpr uint16_t kGlobalPoolPeriod = 50;
// DoThemeChange sends this to every form and broadcasts it to the controls of visible forms.
constexpr vcl::UINT kThemeChangedMessage = 1513;

// Text made only of whitespace counts as blank, so "  " falls back just like an empty name.
bool IsBlank(const String& text) {
  return vcl::Trim(text).empty();
}

String ExecutableName() {
  return vcl::Utf8ToString(vcl::ExecutablePath());
}

// Sends WM_THEMECHANGED to every windowed child that has a window, depth first.
void SendThemeChangedToChildren(vcl::TWinControl& parent) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    auto* child = dynamic_cast<vcl::TWinControl*>(parent.Controls(i));
    if (child == nullptr) continue;
    // A child without a window gets no message, but its own children are still visited.
    if (child->HandleAllocated()) child->Perform(vcl::WM_THEMECHANGED);
    SendThemeChangedToChildren(*child);
  }
}

}  // namespace

TZKTApplication::TZKTApplication(vcl::TComponent* owner)
    : TComponent(owner),
      timers_(std::make_unique<TZKTTimerPool>(nullptr, kGlobalPoolPeriod)),
      timer_slots_(kTimerSlots, false),
      log_(this) {
  // Names the log file from the program's path straight away, since log_name_ is still empty.
  ApplyLogName();
  // The default check-box size is read from the theme service once, here.
  const vcl::TSize check_box = vcl::ThemeServices().GetElementSize({vcl::TThemedPart::CheckBox});
  check_def_width_ = check_box.cx;
  check_def_height_ = check_box.cy;
}

TZKTApplication::~TZKTApplication() = default;

// ---- Global timers ----

uint16_t TZKTApplication::AddTimer(uint16_t interval, TNotifyEvent callProc) {
  // A plain timer is AddTimerExt with call count -1, enabled.
  return AddTimerExt(interval, -1, true, std::move(callProc));
}

uint16_t TZKTApplication::AddTimerExt(uint16_t interval, int callCount, bool enabled,
                                      TNotifyEvent callProc) {
  // Takes the lowest free slot; when all 250 are taken it returns 0 without touching the pool.
  const auto free_slot = std::find(timer_slots_.begin(), timer_slots_.end(), false);
  if (free_slot == timer_slots_.end()) return 0;
  const auto slot = static_cast<uint16_t>(free_slot - timer_slots_.begin() + 1);
  const auto ident = static_cast<uint16_t>(kTimerIdentBase + slot);
  // The slot is marked only after the pool accepts the item, so an add that is refused or raises
  // leaves the slot free.
  if (timers_->AddTimerExt(ident, interval, callCount, enabled, std::move(callProc)) < 0) return 0;
  *free_slot = true;
  return ident;
}

void TZKTApplication::RemoveTimer(uint16_t ident) {
  // Rejects 0, anything up to 64768 and anything over 65018, which keeps the slot index below
  // within 0..249.
  if (ident <= kTimerIdentBase || ident > kTimerIdentBase + kTimerSlots) return;
  timers_->RemoveTimer(ident);
  timer_slots_[ident - kTimerIdentBase - 1] = false;
}

TZKTTimerItem* TZKTApplication::GetTimer(uint16_t ident) const {
  return timers_->GetTimer(ident);
}

// ---- Log ----

void TZKTApplication::SetLogName(const String& value) {
  log_name_ = value;
  ApplyLogName();
}

void TZKTApplication::SetLogPrefix(TZKTPathPrefix value) {
  if (log_prefix_ == value) return;
  log_prefix_ = value;
  ApplyLogName();
}

void TZKTApplication::ApplyLogName() {
  // A blank name uses the program's file name with its extension replaced, so tool.exe becomes
  // tool.LOG. A given name "report" becomes report.LOG, and "run.txt" stays as it is.
  std::filesystem::path name = IsBlank(log_name_)
                                   ? std::filesystem::path(vcl::ExecutablePath()).filename()
                                   : std::filesystem::path(vcl::StringToUtf8(log_name_));
  if (IsBlank(log_name_)) name.replace_extension(".LOG");
  if (!name.has_extension()) name += ".LOG";
  // For any prefix but ppFixed, only the file name is kept and it goes into the prefix's folder.
  if (log_prefix_ != ppFixed)
    name = std::filesystem::path(vcl::StringToUtf8(PrefixDirectory(log_prefix_))) / name.filename();
  log_.SetFileName(vcl::Utf8ToString(name.string()));
}

void TZKTApplication::LogWrite(const String& value) {
  log_.Write(value, {UnicodeTitle(), ExecutableName(), version_});
}

void TZKTApplication::LogException(vcl::TObject* sender) {
  // Meant to be called inside a handler; with no exception in flight nothing is logged.
  const std::exception_ptr current = std::current_exception();
  if (!current) return;
  String message;
  try {
    std::rethrow_exception(current);
  } catch (const vcl::Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = vcl::Utf8ToString(e.what());
  }
  String prefix;
  // A named component gives "ClassName (Name: x): ", any other non-null sender gives "ClassName:
  // ", and a null sender gives no prefix.
  if (auto* component = dynamic_cast<vcl::TComponent*>(sender);
      component != nullptr && !component->Name().empty()) {
    prefix = component->ClassName() + u" (Name: " + component->Name() + u"): ";
  } else if (sender != nullptr) {
    prefix = sender->ClassName() + u": ";
  }
  LogWrite(prefix + vcl::Format(u"%s, Address: %p", {message, static_cast<const void*>(sender)}));
}

void TZKTApplication::HandleException(vcl::TObject* sender, const std::exception& e) {
  bool cancel = false;
  // The handler may set cancel to skip both logging and showing.
  if (OnException) OnException(sender, e, cancel);
  if (cancel) return;
  if (Options().Contains(aoLogException)) LogException(sender);
  if (vcl::Application != nullptr) vcl::Application->ShowException(e);
}

vcl::TComponent* TZKTApplication::Ini() {
  // When no class is registered under that name, ini_ stays null and the lookup runs again on the
  // next call.
  if (ini_ == nullptr) {
    if (const vcl::TClassInfo* cls = vcl::GetClass(u"TZKTIniCtrl"))
      ini_ = dynamic_cast<vcl::TComponent*>(cls->Create(this));
  }
  return ini_;
}

String TZKTApplication::GetDefaultRegPath() const {
  String path = u"Software\\";
  // Each non-blank part is added with a backslash after it unless it already ends in one; with no
  // company, title "Editor" and version "2" the result is Software\Editor\2\.
  const auto append = [&](const String& part) {
    if (IsBlank(part)) return;
    path += part;
    if (path.back() != u'\\') path += u'\\';
  };
  append(company_);
  const String title = UnicodeTitle();
  // A blank title falls back to the executable name.
  append(IsBlank(title) ? ExecutableName() : title);
  append(version_);
  return path;
}

String TZKTApplication::UnicodeTitle() const {
  // Empty when there is no vcl::Application.
  return vcl::Application != nullptr ? vcl::Application->Title() : String();
}

void TZKTApplication::SetUnicodeTitle(const String& value) {
  if (vcl::Application != nullptr) vcl::Application->SetTitle(value);
}

// ---- Edits ----

void TZKTApplication::SetEditMode(TZKTEditModes value) {
  // OnEditModeChange fires only when the mode really changes.
  if (edit_mode_ == value) return;
  edit_mode_ = value;
  if (OnEditModeChange) OnEditModeChange(this);
}

// ---- Themes ----

bool TZKTApplication::XPThemesSupported() const {
  return vcl::ThemeServices().Available() && vcl::ThemeServices().Enabled();
}

bool TZKTApplication::UseXPThemes() const {
  return use_themes_ && XPThemesSupported();
}

// The switch is the theme service's: on turns the themed look on for every window; off turns
// it off too, unless only the pack's controls are to follow. Support is whether the themed
// renderer exists, not whether it is on, so a program can switch it back on.
void TZKTApplication::SetUseXPThemes(bool value) {
  if (use_themes_ == value || (value && !vcl::ThemeServices().Available())) return;
  use_themes_ = value;
  // Turning themes off while the renderer is missing only records the flag.
  if (!vcl::ThemeServices().Available()) return;
  if (value || !use_themes_pack_only_) vcl::ThemeServices().SetEnabled(value);
  DoThemeChange();
}

void TZKTApplication::SetUseXPThemesZKTOnly(bool value) {
  if (use_themes_pack_only_ == value) return;
  use_themes_pack_only_ = value;
  // Turning pack-only on switches the service on unless the global mode is ttmPlatform; turning it
  // off changes nothing else.
  if (value && theme_global_mode_ != ttmPlatform) {
    vcl::ThemeServices().SetEnabled(true);
    DoThemeChange();
  }
}

void TZKTApplication::SetThemeGlobalMode(TZKTThemeMode value) {
  if (theme_global_mode_ == value) return;
  theme_global_mode_ = value;
  DoThemeChange();
}

bool TZKTApplication::GetThemeModeSupported(TZKTThemeMode mode) const {
  // ttmNone is always supported, ttmPlatform only while themes are available and enabled, and any
  // other mode never.
  return mode == ttmNone || (mode == ttmPlatform && XPThemesSupported());
}

void TZKTApplication::DoThemeChange() {
  if (vcl::Screen == nullptr) return;
  for (int i = 0; i < vcl::Screen->FormCount(); ++i) {
    vcl::TCustomForm* form = vcl::Screen->Forms(i);
    // Hidden forms get only this message.
    form->Perform(kThemeChangedMessage);
    if (!form->Visible()) continue;
    vcl::TMessage message{kThemeChangedMessage, 0, 0, 0};
    form->Broadcast(message);
    SendThemeChangedToChildren(*form);
    // In pack-only mode the form's own WM_THEMECHANGED is withheld.
    if (!use_themes_pack_only_) form->Perform(vcl::WM_THEMECHANGED);
  }
}

// ---- Pictures ----

vcl::TBitmap* TZKTApplication::GetBrushBitmap(vcl::TColor color) {
  // The bitmap is filled white once. Later colours repaint only the cells where x + y is odd, so
  // the even cells stay white and the same cells are covered each time.
  if (!brush_bitmap_) {
    brush_bitmap_ = std::make_unique<vcl::TBitmap>(8, 8);
    brush_bitmap_->Fill(vcl::RGBToPixel(vcl::clWhite));
  }
  // The same bitmap is recoloured and returned, so a caller still holding an earlier pointer sees
  // the new colour.
  if (color != brush_color_) {
    brush_color_ = color;
    vcl::TCanvas& canvas = *brush_bitmap_->Canvas();
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        if ((x + y) % 2 == 1) canvas.SetPixel(x, y, color);
      }
    }
  }
  return brush_bitmap_.get();
}

vcl::TBitmap* TZKTApplication::PatternBitmap() {
  if (!pattern_bitmap_) {
    pattern_bitmap_ = std::make_unique<vcl::TBitmap>();
    // Made once from the black dither; this call also leaves the shared brush bitmap black.
    pattern_bitmap_->Assign(GetBrushBitmap(vcl::clBlack));
  }
  return pattern_bitmap_.get();
}

void TZKTApplication::SetCheckBitmap(const vcl::TBitmap* value) {
  // A null or empty bitmap clears the custom check image.
  if (value == nullptr || value->Empty()) {
    check_bitmap_.reset();
    return;
  }
  if (!check_bitmap_) check_bitmap_ = std::make_unique<vcl::TBitmap>();
  check_bitmap_->Assign(value);
}

int TZKTApplication::CheckCustomWidth() const {
  // A sixth of the bitmap's width, so 78 pixels give 13; 0 without a custom bitmap.
  return check_bitmap_ ? check_bitmap_->Width() / 6 : 0;
}

int TZKTApplication::CheckCustomHeight() const {
  return check_bitmap_ ? check_bitmap_->Height() : 0;
}

// ---- Stopwatch ----

double TZKTApplication::TimerFrequency() const {
  return static_cast<double>(vcl::QueryPerformanceFrequency());
}

void TZKTApplication::STWStart() {
  stopwatch_start_ = vcl::QueryPerformanceCounter();
}

double TZKTApplication::STWStopExt() const {
  // 0 until STWStart has run; otherwise seconds, as counter ticks divided by the frequency.
  if (stopwatch_start_ == 0) return 0;
  return static_cast<double>(vcl::QueryPerformanceCounter() - stopwatch_start_) / TimerFrequency();
}

int TZKTApplication::STWStop() const {
  // Milliseconds, rounded: 0.0125 s gives 12.5, which lround makes 13.
  return static_cast<int>(std::lround(STWStopExt() * 1000));
}

bool TZKTApplication::QuitWindows(TZKTExitCode value) {
  static constexpr vcl::TSessionEnd kRequests[] = {
      vcl::TSessionEnd::LogOff, vcl::TSessionEnd::PowerOff, vcl::TSessionEnd::Reboot,
      vcl::TSessionEnd::Reboot};
  // value indexes the table directly, and the last two entries both reboot; the program terminates
  // only when the request is accepted.
  if (!vcl::RequestSessionEnd(kRequests[value])) return false;
  if (vcl::Application) vcl::Application->Terminate();
  return true;
}

}  // namespace zkt

namespace zkt {

TZKTApplicationScope::TZKTApplicationScope() : application_(std::make_unique<TZKTApplication>()) {
  // The scope owns the object; the global only points at it.
  ZKTApplication = application_.get();
}

TZKTApplicationScope::~TZKTApplicationScope() {
  // Cleared before the member destroys the object, so ZKTApplication is null while the object is
  // being destroyed.
  ZKTApplication = nullptr;
}

}  // namespace zkt
