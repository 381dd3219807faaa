#pragma once
// The control center by keys alone. Tab and Shift+Tab go round the top row's buttons, the
// search field, the bar (or the search's matches while they show) and the shown demo or its
// sources; the arrows move along the top row and through the open section's items, Enter or
// Space presses the button or opens the item, Ctrl+Page Up and Ctrl+Page Down open the section
// before or after, F1 tells the item's description and Ctrl+F goes to the search field (in
// the sources, to their own find field). The top row's buttons and the bar's items take no
// focus of their own: their panel holds it, and a dotted frame marks the one the keys are on
// for as long as the panel holds the focus.

#include <cstdint>
#include <vector>

#include "platform/base/component.h"
#include "platform/base/geometry.h"
#include "platform/ui/application.h"

class TfrmControlCenter;

namespace vcl {
class TControl;
class THintWindow;
class TWinControl;
}  // namespace vcl

namespace zkt {
class TZKTSpeedButton;
}

namespace panoshow {

class TKeyboardWalk : public vcl::TComponent {
  VCL_DECLARE_CLASS(TKeyboardWalk)

  enum class TStop { Elsewhere, TopRow, Search, Bar, Demo };

  explicit TKeyboardWalk(TfrmControlCenter* center);
  ~TKeyboardWalk() override;

  // Where the keys go now, by the control holding the focus.
  TStop Stop() const;
  // The top-row button or bar item the keys are on; -1 for none.
  int Marked() const { return marked_; }
  // The dotted frame around the marked button or item; hidden while none is marked.
  const vcl::TControl& Frame() const { return *frame_; }
  // The description F1 showed last; nullptr before the first.
  const vcl::THintWindow* Description() const { return description_; }

 private:
  bool Filter(const vcl::TMsg& msg);
  // Takes the frame away once the focus has left its panel, whatever moved it (an accelerator,
  // a page taking the focus, a click).
  void FollowFocus();
  bool KeyDown(uint16_t key, bool ctrl, bool shift);
  bool Tab(bool forward);
  // The shown demo, or its sources while they show instead.
  vcl::TWinControl* DemoArea() const;
  vcl::TWinControl* FocusedControl() const;
  std::vector<zkt::TZKTSpeedButton*> TopButtons() const;
  void EnterTopRow(int index);
  void EnterSearch();
  void EnterBar(int item);
  // The demo's first (or last) stop; false when it has none.
  bool EnterDemo(bool forward);
  // Whether Tab leaves the demo: its focused control is its last stop that way.
  bool LeavesDemo(vcl::TWinControl* focused, bool forward) const;
  void MoveInTopRow(int step);
  void MoveInBar(int step);
  void ChangeSection(int step);
  void ShowDescription();
  // The bar item's rectangle (bar coordinates), scrolled into sight; empty for none.
  vcl::TRect BarItemRect(int item);
  void MarkTopButton(int index);
  void MarkBarItem(int item);
  void Unmark();

  TfrmControlCenter* center_;
  vcl::TControl* frame_ = nullptr;
  vcl::THintWindow* description_ = nullptr;
  int marked_ = -1;
  vcl::TMessageEvent previous_;
  vcl::TNotifyEvent previous_focus_change_;
};

}  // namespace panoshow
