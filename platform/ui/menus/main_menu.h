#pragma once
// The main menu of a form: a bar in the form's frame under the caption whose items open their
// menus below them. A press on a bar item, Alt and its accelerator letter, or F10 or Alt alone
// (for the first one) opens its menu; then the mouse and the Left and Right keys move along the
// bar. A bar item without items is chosen like a menu item. Keys pressed anywhere in the form run
// the item with that shortcut.

#include "platform/ui/frame/menu_bar_area.h"
#include "platform/ui/menus/menu.h"
#include "platform/ui/window_hooks.h"

namespace vcl {

class TCustomForm;

class TMainMenu : public TMenu, public TMenuBarArea {
  VCL_DECLARE_CLASS(TMainMenu)

  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;

  // The form whose frame shows the bar; the form sets it (TCustomForm::SetMenu).
  TCustomForm* Form() const { return form_; }
  void AttachTo(TCustomForm* form);

  // Opens the menu of a bar item as the keyboard does (its first item selected).
  void OpenItem(int index);
  // Opens (or, without items, clicks) the bar item whose accelerator is key; false for none.
  bool OpenByAccelerator(char16_t key);
  // Opens the first shown bar item as F10 does; false when the bar shows none.
  bool OpenFirstItem();

  // ---- The band ----
  int Height(int width) const override;
  void Paint(TCanvas& canvas, const TRect& band, bool active) const override;
  void MouseDown(TPoint bandPoint) override;
  void MouseMove(TPoint bandPoint) override;
  void OpenFromKeyboard() override { OpenFirstItem(); }

  void MenuChanged(TMenuItem* item) override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  class TBarTracking;

  HWND FormWindow() const;
  void Track(int index, bool selectFirst);
  void SetHighlight(int index, bool open);
  void InvalidateBand() const;

  TCustomForm* form_ = nullptr;
  TWindowHookId formHook_{};
  int highlighted_ = -1;
  bool open_ = false;
  // The band's top-left corner on the screen, as of the last press or move in it.
  TPoint bandOrigin_;
  // As of the last layout the frame asked for.
  mutable int bandWidth_ = 0;
  mutable int bandHeight_ = 0;
};

}  // namespace vcl
