/*
 * Runs the modal loop behind a popup menu or a menu bar's menus. Open windows form a stack in
 * levels_, level 0 first, and opening a level closes the deeper ones, so the stack is always one
 * chain of submenus. Run takes pending work, queued input and timer messages, records key and
 * cursor state, and sends input to the mouse and key handlers; everything else is dispatched
 * normally. Handlers end the loop only through Finish, which stores the chosen item or nullptr,
 * and Run then closes the windows, clears the bar highlight and returns that item. A global
 * pointer to the newest tracker lets TMenuItem::Changed reach it.
 */
#include "platform/ui/menus/menu_tracker.h"

#include <variant>

#include "platform/os/clock.h"
#include "platform/os/main_thread_queue.h"
#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

TMenuTracker* activeTracker = nullptr;

// Maps a button to its virtual key, so Keys() can track it like a keyboard key.
uint16_t ButtonKey(TPointerButton button) {
  switch (button) {
    case TPointerButton::Right:
      return VK_RBUTTON;
    case TPointerButton::Middle:
      return VK_MBUTTON;
    case TPointerButton::Left:
      break;
  }
  return VK_LBUTTON;
}

// Keeps the key state and the cursor position as the window system would.
void Record(TWindowSystem& system, const TInputEvent& event) {
  switch (event.Kind) {
    case TInputKind::MouseMove:
    case TInputKind::Wheel:
    case TInputKind::HorizontalWheel:
      system.SetCursorPos(event.ScreenPos);
      break;
    case TInputKind::MouseDown:
      system.SetCursorPos(event.ScreenPos);
      system.Keys().Press(ButtonKey(event.Button));
      break;
    case TInputKind::MouseUp:
      system.SetCursorPos(event.ScreenPos);
      system.Keys().Release(ButtonKey(event.Button));
      break;
    case TInputKind::KeyDown:
      system.Keys().Press(event.VirtualKey);
      break;
    case TInputKind::KeyUp:
      system.Keys().Release(event.VirtualKey);
      break;
    case TInputKind::Char:
      break;
  }
}

// Takes the next posted message, input event or due timer; false when there is none.
bool TakeNext(TWindowSystem& system, TQueueItem& item) {
  MainThreadQueue& work = MainThreadQueue::Instance();
  if (work.IsMainThread() && work.HasPending()) work.RunPending();
  if (system.Queue().Take(item)) return true;
  TMsg timer;
  if (!system.PeekMessage(timer)) return false;
  item = timer;
  return true;
}

// Paints before blocking, so changes made so far are visible. The wait is limited by the next
// timer, and -1 is passed when none is set.
void WaitForMore(TWindowSystem& system) {
  system.Painter().PaintAll();
  int timeout = -1;
  if (auto next = system.Timers().TimeToNext(GetTickCount())) timeout = static_cast<int>(*next);
  system.Backend().WaitForEvents(timeout);
}

// Presses outside the program's windows close the menus too: the display sends them here.
class TPointerGrab {
 public:
  // The destructor releases the grab whichever way Run ends, even when no grab was set.
  TPointerGrab(TWindowSystem& system, HWND window) : system_(system) {
    if (window) system_.Backend().SetPointerGrab(window);
  }
  ~TPointerGrab() { system_.Backend().SetPointerGrab(0); }
  TPointerGrab(const TPointerGrab&) = delete;
  TPointerGrab& operator=(const TPointerGrab&) = delete;

 private:
  TWindowSystem& system_;
};

}  // namespace

TMenuTracker::TMenuTracker(TMenuItem& root, const TCustomImageList* images,
                           const TMenuOwnerDraw* ownerDraw)
    : root_(root), images_(images), ownerDraw_(ownerDraw), previous_(activeTracker) {
  activeTracker = this;
}

TMenuTracker::~TMenuTracker() {
  levels_.clear();
  activeTracker = previous_;
}

TMenuTracker* TMenuTracker::Active() {
  return activeTracker;
}

TMenuItem* TMenuTracker::TrackPopup(TPoint at) {
  TWindowSystem::Current().CancelMode();
  // The first window is placed against this zero-size rectangle at the point.
  levels_.push_back(std::make_unique<TMenuWindow>(root_, images_, Rect(at.X, at.Y, at.X, at.Y),
                                                  false, ownerDraw_, 0));
  return Run();
}

TMenuItem* TMenuTracker::TrackBar(TMenuBarTracking& bar, int index, bool selectFirst) {
  TWindowSystem::Current().CancelMode();
  bar_ = &bar;
  OpenBarItem(index, selectFirst);
  return Run();
}

TMenuItem* TMenuTracker::Run() {
  TWindowSystem& system = TWindowSystem::Current();
  // Remembered so MouseMove can tell real movement from the position the menus opened at.
  openedAt_ = system.CursorPos();
  TPointerGrab grab(system, bar_              ? bar_->BarWindow()
                            : levels_.empty() ? HWND{0}
                                              : levels_.front()->Handle());
  while (!done_) {
    TQueueItem item;
    if (!TakeNext(system, item)) {
      WaitForMore(system);
      continue;
    }
    if (const auto* event = std::get_if<TInputEvent>(&item)) {
      Record(system, *event);
      HandleInput(*event);
      continue;
    }
    const TMsg& message = std::get<TMsg>(item);
    if (message.message == WM_QUIT) {
      // The program ends: the menus close and the loop outside sees the request again.
      system.PostQuitMessage(static_cast<int>(message.wParam));
      Finish(nullptr);
      break;
    }
    Dispatch(message);
  }
  levels_.clear();
  if (bar_) bar_->SetBarHighlight(-1, false);
  system.Painter().PaintAll();
  return chosen_;
}

// An exception from a handler goes to Application->HandleException, so the menus stay open.
// Without an Application, the exception propagates.
void TMenuTracker::Dispatch(const TMsg& message) {
  try {
    TWindowSystem::Current().DispatchMessage(message);
  } catch (const std::exception&) {
    if (!Application) throw;
    Application->HandleException(nullptr);
  }
}

void TMenuTracker::HandleInput(const TInputEvent& event) {
  switch (event.Kind) {
    case TInputKind::MouseMove:
      return MouseMove(event.ScreenPos);
    case TInputKind::MouseDown:
      return MouseDown(event.ScreenPos, event.Button);
    case TInputKind::MouseUp:
      return MouseUp(event.ScreenPos);
    case TInputKind::KeyDown:
      // Alt closes the menus when it comes up, so that its release does not reopen them.
      if (event.VirtualKey == VK_MENU) {
        altPressed_ = true;
        return;
      }
      return KeyDown(event.VirtualKey);
    case TInputKind::KeyUp:
      if (event.VirtualKey == VK_MENU && altPressed_) Finish(nullptr);
      return;
    case TInputKind::Char:
      return Char(event.Character);
    default:
      return;
  }
}

// Searches from the deepest level down, so where a submenu overlaps its parent the submenu wins.
int TMenuTracker::LevelAt(TPoint p) const {
  for (int level = static_cast<int>(levels_.size()) - 1; level >= 0; --level)
    if (levels_[static_cast<size_t>(level)]->BoundsOnScreen().Contains(p)) return level;
  return -1;
}

// Hovering over an item closes the deeper levels, selects the item (a separator clears the
// selection) and opens its submenu without selecting inside it. Staying on the selected item does
// nothing, which keeps an open submenu open. Over the bar, a different bar item opens instead.
void TMenuTracker::MouseMove(TPoint p) {
  if (p.X != openedAt_.X || p.Y != openedAt_.Y) mouseMoved_ = true;
  const int level = LevelAt(p);
  if (level >= 0) {
    TMenuWindow& window = *levels_[static_cast<size_t>(level)];
    const int index = window.ItemAtScreen(p);
    if (index < 0 || index == window.Selected()) return;
    CloseLevelsAfter(level);
    const TMenuItem& item = *window.Parent().Items(index);
    window.Select(item.IsLine() ? -1 : index);
    if (!item.IsLine() && item.Enabled() && item.HasVisibleItems())
      OpenSubmenu(level, index, false);
    return;
  }
  if (bar_) {
    const int barIndex = bar_->BarItemAt(p);
    if (barIndex >= 0 && barIndex != barIndex_) return OpenBarItem(barIndex, false);
  }
  // Off the menus: the deepest selection goes (a selection with its submenu open is not the
  // deepest level's).
  if (!levels_.empty()) levels_.back()->Select(-1);
}

// A press inside the menus is handled like a move and marks the click as begun inside. A press on
// another bar item switches menus, and a press anywhere else closes them.
void TMenuTracker::MouseDown(TPoint p, TPointerButton button) {
  const int level = LevelAt(p);
  if (level >= 0) {
    pressedInside_ = true;
    return MouseMove(p);
  }
  if (bar_) {
    const int barIndex = bar_->BarItemAt(p);
    if (barIndex >= 0 && barIndex != barIndex_) return OpenBarItem(barIndex, false);
  }
  CloseByClick(button);
}

void TMenuTracker::MouseUp(TPoint p) {
  const int level = LevelAt(p);
  if (level < 0 && bar_ && levels_.empty() && bar_->BarItemAt(p) == barIndex_) {
    // A bar item without a menu is chosen like a menu item.
    TMenuItem& item = *root_.Items(barIndex_);
    if (IsChoosable(item)) Finish(&item);
    return;
  }
  // A release chooses nothing until the pointer has moved from where the menus opened or a press
  // has landed inside them.
  if (level < 0 || !(pressedInside_ || mouseMoved_)) return;
  const int index = levels_[static_cast<size_t>(level)]->ItemAtScreen(p);
  if (index < 0) return;
  TMenuItem& item = *levels_[static_cast<size_t>(level)]->Parent().Items(index);
  if (IsChoosable(item)) Finish(&item);
}

// Finish has already set done_, so Run stops once this returns. Until the button comes up, input
// is only recorded, never handled, while other messages are still dispatched. A WM_QUIT is posted
// again and ends the wait.
void TMenuTracker::CloseByClick(TPointerButton button) {
  Finish(nullptr);
  levels_.clear();
  TWindowSystem& system = TWindowSystem::Current();
  const uint16_t key = ButtonKey(button);
  // The rest of that click: everything until its button comes up is input for nobody.
  while (system.Keys().IsDown(key)) {
    TQueueItem item;
    if (!TakeNext(system, item)) {
      WaitForMore(system);
      continue;
    }
    if (const auto* event = std::get_if<TInputEvent>(&item)) {
      Record(system, *event);
      continue;
    }
    const TMsg& message = std::get<TMsg>(item);
    if (message.message == WM_QUIT) {
      system.PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Dispatch(message);
  }
}

// Keys act on the deepest level. Right opens the selected item's submenu with its first item
// selected, or else moves to the next bar item. Left closes the deepest level or, at level 0,
// moves to the previous bar item.
void TMenuTracker::KeyDown(uint16_t key) {
  if (levels_.empty()) return BarKeyDown(key);
  const int level = static_cast<int>(levels_.size()) - 1;
  TMenuWindow& window = *levels_.back();
  switch (key) {
    case VK_UP:
    case VK_DOWN:
      window.Select(window.NextSelectable(window.Selected(), key == VK_DOWN));
      return;
    case VK_RIGHT: {
      const int index = window.Selected();
      const TMenuItem* item = index >= 0 ? window.Parent().Items(index) : nullptr;
      if (item && item->Enabled() && item->HasVisibleItems())
        OpenSubmenu(level, index, true);
      else if (bar_)
        OpenBarItem(NextBarItem(true), true);
      return;
    }
    case VK_LEFT:
      if (level > 0)
        CloseLevelsAfter(level - 1);
      else if (bar_)
        OpenBarItem(NextBarItem(false), true);
      return;
    case VK_RETURN:
      if (window.Selected() >= 0) Activate(level, window.Selected());
      return;
    case VK_ESCAPE:
      if (level > 0)
        CloseLevelsAfter(level - 1);
      else
        Finish(nullptr);
      return;
    case VK_F10:
      Finish(nullptr);
      return;
    default:
      return;
  }
}

int TMenuTracker::NextBarItem(bool forward) const {
  // Skips bar items whose rectangle is empty. When none is usable, the index stays where it is.
  const int next = StepIndex(barIndex_, bar_->BarItemCount(), forward,
                             [this](int i) { return !bar_->BarItemRect(i).IsEmpty(); });
  return next < 0 ? barIndex_ : next;
}

void TMenuTracker::BarKeyDown(uint16_t key) {
  const int count = bar_ ? bar_->BarItemCount() : 0;
  if (count == 0) return Finish(nullptr);
  switch (key) {
    case VK_RIGHT:
    case VK_LEFT:
      return OpenBarItem(NextBarItem(key == VK_RIGHT), true);
    case VK_RETURN:
      // Return chooses the current bar item only when it opens no menu.
      if (IsChoosable(*root_.Items(barIndex_))) Finish(root_.Items(barIndex_));
      return;
    case VK_ESCAPE:
    case VK_F10:
      return Finish(nullptr);
    default:
      return;
  }
}

// On the bar, the first visible item whose caption has that accelerator is chosen if it opens no
// menu, and opened otherwise. In a window, a single match is activated at once, while several
// matches are stepped through. With matches at 1, 4 and 6, selection 4 moves to 6 and selection 6
// wraps to 1.
void TMenuTracker::Char(char16_t c) {
  if (levels_.empty()) {
    // On the bar: the letter picks a bar item.
    for (int i = 0; i < root_.Count(); ++i)
      if (root_.Items(i)->Visible() && IsAccel(c, root_.Items(i)->Caption())) {
        TMenuItem& item = *root_.Items(i);
        if (IsChoosable(item)) return Finish(&item);
        return OpenBarItem(i, true);
      }
    return;
  }
  const int level = static_cast<int>(levels_.size()) - 1;
  TMenuWindow& window = *levels_.back();
  const TMenuItem& parent = window.Parent();
  int first = -1, next = -1, matches = 0;
  for (int i = 0; i < parent.Count(); ++i) {
    const TMenuItem& item = *parent.Items(i);
    if (!item.Visible() || item.IsLine() || !IsAccel(c, item.Caption())) continue;
    ++matches;
    if (first < 0) first = i;
    if (next < 0 && i > window.Selected()) next = i;
  }
  if (matches == 0) return;
  if (matches == 1) return Activate(level, first);
  // Several items share the letter: it steps through them.
  window.Select(next >= 0 ? next : first);
}

// The item is selected even when it is disabled. An enabled item either opens its submenu with the
// first item selected or is chosen.
void TMenuTracker::Activate(int level, int index) {
  TMenuWindow& window = *levels_[static_cast<size_t>(level)];
  TMenuItem& item = *window.Parent().Items(index);
  window.Select(index);
  if (!item.Enabled()) return;
  if (item.HasVisibleItems())
    OpenSubmenu(level, index, true);
  else if (IsChoosable(item))
    Finish(&item);
}

// An item with a visible submenu is opened, never chosen.
bool TMenuTracker::IsChoosable(const TMenuItem& item) const {
  return item.Enabled() && item.Visible() && !item.IsLine() && !item.HasVisibleItems();
}

// The new level is placed against the item's rectangle on screen and numbered level + 1 for the
// owner-draw hooks.
void TMenuTracker::OpenSubmenu(int level, int index, bool selectFirst) {
  CloseLevelsAfter(level);
  TMenuWindow& window = *levels_[static_cast<size_t>(level)];
  window.Select(index);
  TMenuItem& item = *window.Parent().Items(index);
  levels_.push_back(std::make_unique<TMenuWindow>(item, images_, window.ItemRectOnScreen(index),
                                                  true, ownerDraw_, level + 1));
  if (selectFirst) levels_.back()->Select(levels_.back()->NextSelectable(-1, true));
}

// Keeps levels 0 through level; a level of -1 closes every window.
void TMenuTracker::CloseLevelsAfter(int level) {
  while (static_cast<int>(levels_.size()) > level + 1) levels_.pop_back();
}

void TMenuTracker::OpenBarItem(int index, bool selectFirst) {
  if (index < 0 || index >= root_.Count()) return;
  levels_.clear();
  barIndex_ = index;
  TMenuItem& item = *root_.Items(index);
  // A disabled item, or one with no visible items, is only highlighted and drawn as not open; the
  // tracker then stays on the bar with no window.
  const bool opens = item.Enabled() && item.HasVisibleItems();
  bar_->SetBarHighlight(index, opens);
  if (!opens) return;
  levels_.push_back(
      std::make_unique<TMenuWindow>(item, images_, bar_->BarItemRect(index), false, ownerDraw_, 0));
  if (selectFirst) levels_.back()->Select(levels_.back()->NextSelectable(-1, true));
}

// Called from TMenuItem::Changed on a structure change, so no window keeps showing a removed item.
void TMenuTracker::Cancel() {
  levels_.clear();
  Finish(nullptr);
}

void TMenuTracker::Repaint() {
  TWindowSystem& system = TWindowSystem::Current();
  for (const auto& level : levels_)
    if (TWindow* window = system.Find(level->Handle()))
      system.Painter().Invalidate(*window, nullptr, false);
}

// Closes nothing itself. Run checks done_ at the top of its next turn and cleans up there.
void TMenuTracker::Finish(TMenuItem* chosen) {
  chosen_ = chosen;
  done_ = true;
}

}  // namespace vcl
