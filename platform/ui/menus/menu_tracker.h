#pragma once
// The modal loop of open menus. It takes the raw input from the queue itself, so no window
// below the menus sees a key or a click while they are open; other messages, timers and
// painting go on. Keys: Up and Down select, Right opens a submenu (or the next bar menu),
// Left closes one (or opens the previous bar menu), Enter chooses, Escape closes one level,
// letters choose by accelerator. Mouse: moving selects and opens submenus, releasing over an
// item chooses it, pressing outside closes every menu and that click alone goes nowhere.

#include <memory>
#include <vector>

#include "platform/ui/menus/menu_window.h"
#include "platform/ui/message_queue.h"

namespace vcl {

// What the loop asks of the menu bar whose menu is open.
class TMenuBarTracking {
 public:
  virtual ~TMenuBarTracking() = default;
  virtual int BarItemCount() const = 0;
  // The bar item under a screen point, or -1.
  virtual int BarItemAt(TPoint screen) const = 0;
  virtual TRect BarItemRect(int index) const = 0;  // screen
  virtual void SetBarHighlight(int index, bool open) = 0;
  // The window that shows the bar.
  virtual HWND BarWindow() const = 0;
};

class TMenuTracker {
 public:
  // ownerDraw, when given, paints every window the loop opens (it outlives the loop).
  TMenuTracker(TMenuItem& root, const TCustomImageList* images,
               const TMenuOwnerDraw* ownerDraw = nullptr);
  ~TMenuTracker();
  TMenuTracker(const TMenuTracker&) = delete;
  TMenuTracker& operator=(const TMenuTracker&) = delete;

  // The loop that runs now, or nullptr.
  static TMenuTracker* Active();

  // Opens the root's items at a screen point and runs until the menus close; answers the
  // chosen item (nullptr when cancelled). The caller clicks it.
  TMenuItem* TrackPopup(TPoint at);
  // Opens the menu of a bar item and runs; Left, Right and the mouse move along the bar.
  TMenuItem* TrackBar(TMenuBarTracking& bar, int index, bool selectFirst);

  // The open levels, the root menu first.
  const std::vector<std::unique_ptr<TMenuWindow>>& Levels() const { return levels_; }
  const TMenuItem& Root() const { return root_; }

  // Items were added to or taken from the menu: its windows close and nothing is chosen.
  void Cancel();
  // An item's look changed: the open windows paint again.
  void Repaint();

 private:
  TMenuItem* Run();
  void HandleInput(const TInputEvent& event);
  void MouseMove(TPoint p);
  void MouseDown(TPoint p, TPointerButton button);
  void MouseUp(TPoint p);
  void KeyDown(uint16_t key);
  // Keys while a bar item without a menu is highlighted.
  void BarKeyDown(uint16_t key);
  void Char(char16_t c);
  // Closes every menu because of a press outside them; the press and its release go nowhere.
  void CloseByClick(TPointerButton button);

  // The deepest level whose window holds p, or -1.
  int LevelAt(TPoint p) const;
  void OpenSubmenu(int level, int index, bool selectFirst);
  void CloseLevelsAfter(int level);
  void OpenBarItem(int index, bool selectFirst);
  // The shown bar item after (or before) the open one, wrapping.
  int NextBarItem(bool forward) const;
  // Chooses the item, or opens its submenu.
  void Activate(int level, int index);
  bool IsChoosable(const TMenuItem& item) const;
  void Finish(TMenuItem* chosen);
  void Dispatch(const TMsg& message);

  TMenuItem& root_;
  const TCustomImageList* images_;
  const TMenuOwnerDraw* ownerDraw_;
  std::vector<std::unique_ptr<TMenuWindow>> levels_;
  TMenuBarTracking* bar_ = nullptr;
  int barIndex_ = -1;
  TPoint openedAt_;
  bool mouseMoved_ = false;
  bool altPressed_ = false;  // Alt went down while the menus were open
  bool pressedInside_ = false;
  bool done_ = false;
  TMenuItem* chosen_ = nullptr;
  TMenuTracker* previous_ = nullptr;
};

}  // namespace vcl
