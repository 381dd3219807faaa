/*
 * Builds the window menu anew on each opening from the window's style and lets the window amend it
 * through WM_INITMENUPOPUP. It then shows the menu modally, and only after the menu closes sends
 * the chosen command as WM_SYSCOMMAND.
 */
#include "platform/ui/frame/system_menu.h"

#include "platform/ui/frame/classic_frame.h"
#include "platform/ui/menus/shortcut.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/window_system.h"

namespace vcl {
namespace {

constexpr uint16_t kCloseKey = VK_F1 + 3;  // F4

struct TEntry {
  const char16_t* Caption;
  WPARAM Command;  // 0 = separator
  bool Visible;
  bool Enabled;
};

// Restore, Minimise and Maximise are hidden without either box, and Size is hidden without a
// sizing frame. For a maximised window with both boxes, Restore and Minimise are enabled, while
// Move, Size and Maximise are greyed.
std::vector<TEntry> EntriesFor(uint32_t style) {
  const bool maximised = (style & WS_MAXIMIZE) != 0, minimised = (style & WS_MINIMIZE) != 0;
  const bool boxes = (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0;
  const bool sizing = (style & WS_THICKFRAME) != 0;
  return {
      {u"&Restore", SC_RESTORE, boxes, maximised || minimised},
      {u"&Move", SC_MOVE, true, !maximised && !minimised},
      {u"&Size", SC_SIZE, sizing, sizing && !maximised && !minimised},
      {u"Mi&nimise", SC_MINIMIZE, boxes, (style & WS_MINIMIZEBOX) && !minimised},
      {u"Ma&ximise", SC_MAXIMIZE, boxes, (style & WS_MAXIMIZEBOX) && !maximised},
      {u"-", 0, true, true},
      {u"&Close", SC_CLOSE, true, true},
  };
}

}  // namespace

TPoint SystemMenuPoint(HWND handle) {
  const TWindow* window = TWindowSystem::Current().Find(handle);
  if (!window) return {};
  const TFrameLayout layout = WindowFrameLayout(*window);
  const TPoint origin = window->WindowOriginOnScreen();
  // The menu opens one pixel below the caption's bottom at its left end, in screen coordinates.
  return {origin.X + layout.Caption.Left, origin.Y + layout.Caption.Bottom + 1};
}

void ShowSystemMenu(HWND handle, TPoint screen) {
  TWindowSystem& system = TWindowSystem::Current();
  const TWindow* window = system.Find(handle);
  // A window without WS_SYSMENU gets no menu.
  if (!window || !(window->Style() & WS_SYSMENU)) return;
  TPopupMenu menu(nullptr);
  // chosen stays 0 when the menu is dismissed, and 0 sends nothing.
  WPARAM chosen = 0;
  for (const TEntry& entry : EntriesFor(window->Style())) {
    auto* item = new TMenuItem(nullptr);  // the menu's root item deletes its entries
    item->SetCaption(entry.Caption);
    item->SetVisible(entry.Visible);
    item->SetEnabled(entry.Enabled);
    if (entry.Command == SC_CLOSE) {
      item->SetDefault(true);
      item->SetShortCut(ShortCut(kCloseKey, {ssAlt}));
    }
    // A click only records the command, so the window handles it after Popup returns and the menu
    // has closed.
    item->OnClick = [&chosen, command = entry.Command](TObject*) { chosen = command; };
    menu.Items()->Add(item);
  }
  system.SendMessage(handle, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.Items()),
                     kWindowMenuMark);
  // The hook may have destroyed the window.
  if (!system.IsWindow(handle)) return;
  menu.Popup(screen.X, screen.Y);
  if (chosen && system.IsWindow(handle))
    system.SendMessage(handle, WM_SYSCOMMAND, chosen, PointToLParam(screen));
}

}  // namespace vcl
