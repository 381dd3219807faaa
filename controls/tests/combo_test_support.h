#pragma once
// What the combo tests share: a shown form with a button beside the combo to take the focus, the
// user's keys, typing and clicks through the headless input, the screen points of a combo's
// button and lines, and a log of the events a combo fires.

#include <string>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_custom_combo_box.h"

namespace zkt::testing {

inline constexpr uint16_t kF4 = vcl::VK_F1 + 3;

class ComboInputTest : public ControlsTest {
 protected:
  void Key(uint16_t key, bool alt = false) {
    if (alt) Input().KeyDown(vcl::VK_MENU);
    Input().Key(key);
    if (alt) Input().KeyUp(vcl::VK_MENU);
    Pump();
  }
  void Type(const vcl::String& text) {
    for (const char16_t c : text) Input().Char(c);
    Pump();
  }
  void Click(vcl::TPoint p) {
    Input().Click(p.X, p.Y);
    Pump();
  }
  static vcl::TPoint ButtonCentre(TZKTCustomComboBox& combo) {
    const vcl::TRect r = combo.ButtonRect();
    return combo.ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  // A point of line index of the dropped list on screen, x pixels into the line, half way down.
  static vcl::TPoint LinePoint(const TZKTCustomComboBox& combo, int index, int x = 5) {
    const vcl::TRect r = combo.ListPart()->ItemRect(index);
    return combo.ListPart()->ClientToScreen({r.Left + x, (r.Top + r.Bottom) / 2});
  }

  // Logs "select", "change" and how the list closed.
  void LogEvents(TZKTCustomComboBox& combo) {
    combo.OnSelect = [this](vcl::TObject*) { log_.push_back("select"); };
    combo.OnChange = [this](vcl::TObject*) { log_.push_back("change"); };
    LogCloseUp(combo);
  }
  void LogCloseUp(TZKTCustomComboBox& combo) {
    combo.OnCloseUp = [this](vcl::TObject*, bool accepted) {
      log_.push_back(accepted ? "closeup:accepted" : "closeup:cancelled");
    };
  }

  vcl::TForm* form_ = nullptr;
  vcl::testing::TTestButton* other_ = nullptr;
  std::vector<std::string> log_;
};

}  // namespace zkt::testing
