/*
 * Shows the tray icon through an X11 tray dock. Show hands the hint and picture to the dock on
 * every call, and the dock's callbacks for manager changes and button presses come back as Changed
 * events and as tray actions.
 */
#include "system/zkt_tray_xembed.h"

#include "platform/backend/x11/x11_tray_dock.h"

namespace zkt {
namespace {

class TXEmbedTrayHost final : public TZKTTrayHost {
 public:
  // The dock's callbacks call back into this host, so dock_ is declared after the members they
  // use, which are therefore initialized first.
  TXEmbedTrayHost(const char* displayName, unsigned doubleClickMs, TZKTTrayHostEvents events)
      : double_click_ms_(doubleClickMs),
        events_(std::move(events)),
        dock_(displayName,
              {.ManagerChanged = [this](bool present) { Changed(present); },
               .Pressed = [this](unsigned button, vcl::TPoint screen,
                                 unsigned long time) { Pressed(button, screen, time); }}) {}

  bool Available() const override { return dock_.ManagerPresent(); }

  void Show(const TZKTTrayLook& look) override {
    dock_.SetTitle(look.Hint);
    dock_.SetPicture(look.Width, look.Height, look.Argb);
  }

  vcl::TRect Bounds() const override { return Available() ? dock_.ScreenBounds() : vcl::TRect{}; }

 private:
  void Changed(bool present) const {
    if (const auto changed = events_.Changed) changed(present);
  }

  void Pressed(unsigned button, vcl::TPoint screen, unsigned long time) {
    TZKTTrayAction action;
    action.Screen = screen;
    switch (button) {
      case 1: {
        // The times are compared by unsigned difference; with 400 ms, presses at 1000 and 1300
        // give Activate then DoubleActivate, and a third at 1500 is a plain Activate again.
        const bool second = last_left_ != 0 && time - last_left_ <= double_click_ms_;
        // A third press starts the count again.
        last_left_ = second ? 0 : time;
        action.Kind = second ? TZKTTrayAction::DoubleActivate : TZKTTrayAction::Activate;
        break;
      }
      case 2:
        action.Kind = TZKTTrayAction::SecondaryActivate;
        break;
      case 3:
        action.Kind = TZKTTrayAction::ContextMenu;
        break;
      case 4:
      case 5:
      case 6:
      case 7:
        action.Kind = TZKTTrayAction::Scroll;
        // Buttons 4 and 7 step +1, buttons 5 and 6 step -1; 6 and 7 are horizontal.
        action.Delta = button == 4 || button == 7 ? 1 : -1;
        action.Horizontal = button >= 6;
        break;
      // Other buttons produce no action.
      default:
        return;
    }
    // The handler may free this host.
    if (const auto acted = events_.Acted) acted(action);
  }

  unsigned double_click_ms_;
  TZKTTrayHostEvents events_;
  vcl::TX11TrayDock dock_;
  unsigned long last_left_ = 0;
};

}  // namespace

std::unique_ptr<TZKTTrayHost> MakeXEmbedTrayHost(const char* displayName, unsigned doubleClickMs,
                                                 TZKTTrayHostEvents events) {
  return std::make_unique<TXEmbedTrayHost>(displayName, doubleClickMs, std::move(events));
}

}  // namespace zkt
