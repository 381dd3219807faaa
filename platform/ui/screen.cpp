/*
 * Keeps the program's forms in most-recently-active order and tracks the active form. It picks the
 * cursor shape to show, calling the backend only when that shape changes, and answers each monitor
 * question from a fresh list asked of the display. The first TScreen made becomes the global
 * Screen and clears it when destroyed; the font list is built on first use and kept.
 */
#include "platform/ui/screen.h"

#include <algorithm>
#include <climits>

#include "platform/base/exceptions.h"
#include "platform/ui/font_families.h"
#include "platform/ui/form.h"
#include "platform/ui/window_system.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TScreen, TComponent)

TScreen* Screen = nullptr;

TScreen::TScreen(TComponent* owner) : TComponent(owner) {
  if (!Screen) Screen = this;
}

TScreen::~TScreen() {
  if (Screen == this) Screen = nullptr;
}

TWinControl* TScreen::ActiveControl() const {
  return activeForm_ ? activeForm_->ActiveControl() : nullptr;
}

void TScreen::AddForm(TCustomForm* form) {
  forms_.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form) {
  std::erase(forms_, form);
  // Removing the active form leaves none active and fires the change events.
  if (activeForm_ == form) SetActiveForm(nullptr);
}

void TScreen::SetActiveForm(TCustomForm* form) {
  // The reordering comes before the equality check, so Forms(0) is the form activated last even
  // when it was already active.
  if (form) {
    // The active form moves to the front of the list.
    std::erase(forms_, form);
    forms_.insert(forms_.begin(), form);
  }
  if (form == activeForm_) return;
  activeForm_ = form;
  if (OnActiveFormChange) OnActiveFormChange(this);
  ActiveControlChanged();
}

void TScreen::ActiveControlChanged() {
  if (OnActiveControlChange) OnActiveControlChange(this);
}

void TScreen::AddDataModule(TDataModule* module) {
  dataModules_.push_back(module);
}

void TScreen::RemoveDataModule(TDataModule* module) {
  std::erase(dataModules_, module);
}

namespace {

TCursor SizingCursor(LRESULT hitTest) {
  switch (hitTest) {
    case HTLEFT:
    case HTRIGHT:
      return crSizeWE;
    case HTTOP:
    case HTBOTTOM:
      return crSizeNS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
      return crSizeNWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      return crSizeNESW;
    default:
      return crDefault;
  }
}

}  // namespace

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  UpdateCursor(nullptr);
}

void TScreen::UpdateCursor(const TControl* underMouse, LRESULT hitTest) {
  TCursor shape = cursor_;
  // A screen cursor other than crDefault shows everywhere; otherwise a sizing border's cursor,
  // then that of the control under the mouse or of the nearest parent whose cursor is not
  // crDefault.
  if (shape == crDefault) shape = SizingCursor(hitTest);
  for (const TControl* c = underMouse; shape == crDefault && c; c = c->Parent())
    shape = c->Cursor();
  // The backend is called only on a change, and only while a window system exists.
  if (shape == currentCursor_) return;
  currentCursor_ = shape;
  if (TWindowSystem* system = TWindowSystem::CurrentOrNull())
    system->Backend().SetCursorShape(shape);
}

std::vector<TMonitorInfo> TScreen::MonitorList() const {
  std::vector<TMonitorInfo> list = TWindowSystem::Current().Backend().Monitors();
  if (list.empty()) throw EOSError(u"The display reports no monitor");
  return list;
}

int TScreen::MonitorCount() const {
  return static_cast<int>(MonitorList().size());
}

TMonitor TScreen::Monitors(int index) const {
  const std::vector<TMonitorInfo> list = MonitorList();
  if (index < 0 || static_cast<size_t>(index) >= list.size())
    throw EListError(u"Monitor index out of bounds");
  const TMonitorInfo& m = list[static_cast<size_t>(index)];
  return TMonitor(index, m.Bounds, m.WorkArea, m.Primary);
}

TMonitor TScreen::PrimaryMonitor() const {
  const std::vector<TMonitorInfo> list = MonitorList();
  // The first monitor marked primary is taken; with none marked, monitor 0.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].Primary) return Monitors(static_cast<int>(i));
  return Monitors(0);
}

TMonitor TScreen::MonitorFromPoint(TPoint p) const {
  const std::vector<TMonitorInfo> list = MonitorList();
  size_t best = 0;
  long bestDistance = LONG_MAX;
  for (size_t i = 0; i < list.size(); ++i) {
    const TRect& r = list[i].Bounds;
    if (r.Contains(p)) return Monitors(static_cast<int>(i));
    // dx and dy are the distances outside the rectangle, whose Right and Bottom lie outside it: X
    // 1920 beside a monitor spanning 0..1920 gives dx 1. Squared distances are compared, and on a
    // tie the first monitor stays.
    const long dx = p.X < r.Left ? r.Left - p.X : p.X >= r.Right ? p.X - r.Right + 1 : 0;
    const long dy = p.Y < r.Top ? r.Top - p.Y : p.Y >= r.Bottom ? p.Y - r.Bottom + 1 : 0;
    if (dx * dx + dy * dy < bestDistance) {
      bestDistance = dx * dx + dy * dy;
      best = i;
    }
  }
  return Monitors(static_cast<int>(best));
}

TRect TScreen::DesktopRect() const {
  TRect r;
  for (const TMonitorInfo& m : MonitorList()) r = UnionRect(r, m.Bounds);
  return r;
}

const TStrings& TScreen::Fonts() const {
  if (!fonts_) {
    // Fonts installed after the first call do not appear.
    fonts_ = std::make_unique<TStringList>();
    for (const String& family : InstalledFontFamilies()) fonts_->Add(family);
  }
  return *fonts_;
}

}  // namespace vcl
