// The edit engine's keys and mouse: caret keys, deleting, typing, the clipboard keys, mouse
// selection with its auto-repeat timer, text dragging and the middle-click paste.

#include <algorithm>
#include <cstdlib>

#include "controls/zkt_base_edit.h"
#include "controls/zkt_edit_units.h"
#include "core/zkt_application.h"
#include "core/zkt_timer.h"
#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/control_capture.h"
#include "platform/ui/form.h"
#include "platform/ui/frame/system_metrics.h"
#include "platform/ui/input_router.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_system.h"

namespace zkt {

namespace units = edit_units;

namespace {

// Period, in milliseconds, of the auto-repeat timer that MouseTimer uses while the left button is
// held. On each tick, MouseTimer re-applies last_mouse_, so the selection keeps tracking the
// pointer even when no mouse-move events arrive.
constexpr uint16_t kMouseRepeatMs = 200;

uint32_t DoubleClickTime() {
  if (vcl::TWindowSystem* system = vcl::TWindowSystem::CurrentOrNull())
    return system->Input().DoubleClickTime();
  // With no current window system, a fixed 500 ms is used, so click counting still has a limit.
  return 500;
}

}  // namespace

// ---- Keys ----

void TZKTBaseEdit::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  // Nothing below runs if Survives reports false for the base handler, so a control gone during
  // that call is not touched.
  if (!Survives([&] { TZKTCustomBevelPanel::KeyDown(key, shift); })) return;
  // The Shift, Ctrl and Alt flags in the application's edit mode are cleared and then re-set from
  // the keys held now; SetEditMode is called only when the set actually differs.
  if (ZKTApplication) {
    TZKTEditModes mode = ZKTApplication->EditMode();
    mode -= TZKTEditModes{emShift, emCtrl, emAlt};
    if (shift.Contains(vcl::ssShift)) mode << emShift;
    if (shift.Contains(vcl::ssCtrl)) mode << emCtrl;
    if (shift.Contains(vcl::ssAlt)) mode << emAlt;
    if (mode != ZKTApplication->EditMode()) ZKTApplication->SetEditMode(mode);
  }
  // A key zeroed by the base handler or by an earlier step is not processed again.
  if (key == 0) return;
  MapKey(key);
  const bool ctrl = shift.Contains(vcl::ssCtrl), alt = shift.Contains(vcl::ssAlt),
             sh = shift.Contains(vcl::ssShift);
  // The length is read once, before any edit. Positions are 1-based, so End moves past the last
  // character: with "abc" the caret goes to 4.
  const int length = GetLength();
  switch (key) {
    case vcl::VK_BACK:
      // Ctrl+Backspace takes the word before the caret, as text fields do.
      BeginUpdate();
      // With Ctrl and no selection, the word before the caret is selected first so DeleteBackward
      // removes it whole; the BeginUpdate and EndUpdate pair makes both steps one batch.
      if (ctrl && sel_length_ == 0 && !read_only_) SelectWordAway(false);
      DeleteBackward();
      EndUpdate();
      break;
    case vcl::VK_RETURN:
      // With tab_enter_, Enter moves focus to the next control, or to the previous one with Shift,
      // and is consumed. Otherwise the return leaves key unzeroed for other handlers.
      if (tab_enter_ && !ctrl) {
        if (vcl::TCustomForm* form = vcl::GetParentForm(this)) form->SelectNext(this, !sh, true);
        key = 0;
      }
      return;
    case vcl::VK_ESCAPE:
      // Escape collapses the selection at the caret but returns without consuming the key.
      if (sel_length_ > 0) SetSelection(current_char_, 0);
      return;
    case vcl::VK_HOME:
      MoveCaret(1, sh);
      break;
    case vcl::VK_END:
      MoveCaret(length + 1, sh);
      break;
    case vcl::VK_LEFT: {
      BeginUpdate();
      // The caret steps one cluster: current_char_ - 1 turns the 1-based caret into the 0-based
      // index the boundary helpers take, and + 1 turns the result back. With Ctrl, sel_mode_
      // briefly follows Shift so GotoPrevWord extends or moves accordingly, then it is restored.
      MoveCaret(units::PreviousBoundary(text_, current_char_ - 1) + 1, sh);
      if (ctrl) {
        const bool mode = sel_mode_;
        sel_mode_ = sh;
        GotoPrevWord();
        sel_mode_ = mode;
      }
      EndUpdate();
      break;
    }
    case vcl::VK_RIGHT: {
      BeginUpdate();
      // This mirrors the Left case, using the next boundary and GotoNextWord.
      MoveCaret(units::NextBoundary(text_, current_char_ - 1) + 1, sh);
      if (ctrl) {
        const bool mode = sel_mode_;
        sel_mode_ = sh;
        GotoNextWord();
        sel_mode_ = mode;
      }
      EndUpdate();
      break;
    }
    case vcl::VK_INSERT:
      // Alt+Insert is left unhandled. Shift+Insert pastes, Ctrl+Insert copies, and plain Insert
      // toggles emInsert in the application's edit mode.
      if (alt) return;
      if (sh)
        PasteFromClipboard();
      else if (ctrl)
        CopyToClipboard();
      else if (ZKTApplication) {
        TZKTEditModes mode = ZKTApplication->EditMode();
        if (mode.Contains(emInsert))
          mode >> emInsert;
        else
          mode << emInsert;
        ZKTApplication->SetEditMode(mode);
      }
      break;
    case vcl::VK_DELETE:
      // Shift+Delete cuts; otherwise this mirrors Backspace, forward.
      if (sh) {
        CutToClipboard();
      } else {
        // Ctrl+Delete takes the word after the caret.
        BeginUpdate();
        if (ctrl && sel_length_ == 0 && !read_only_) SelectWordAway(true);
        DeleteForward();
        EndUpdate();
      }
      break;
    case vcl::VK_APPS: {
      // The menu key opens the context menu at the caret.
      const vcl::TPoint at = ClientToScreen(CharPosToPoint(current_char_));
      Perform(vcl::WM_CONTEXTMENU, reinterpret_cast<vcl::WPARAM>(Handle()),
              vcl::PointToLParam({at.X, at.Y + RowHeight()}));
      return;
    }
    default:
      // Only Ctrl shortcuts without Alt reach the letter table; anything else returns with the key
      // untouched.
      if (!ctrl || alt) return;
      switch (key) {
        case 'A':
          SelectAll();
          break;
        case 'C':
          CopyToClipboard();
          break;
        case 'V':
          PasteFromClipboard();
          break;
        case 'X':
          CutToClipboard();
          break;
        case 'Z':
          // Both Ctrl+Shift+Z and Ctrl+Y redo.
          if (sh)
            Redo();
          else
            Undo();
          break;
        case 'Y':
          Redo();
          break;
        default:
          // Ctrl letters with no binding return without consuming the key.
          return;
      }
      break;
  }
  // Each case that breaks rather than returns consumes its key here.
  key = 0;
}

void TZKTBaseEdit::KeyUp(uint16_t& key, vcl::TShiftState shift) {
  // On release, the same modifier sync as in KeyDown runs, so letting go of Shift, Ctrl or Alt
  // clears its flag.
  if (!Survives([&] { TZKTCustomBevelPanel::KeyUp(key, shift); })) return;
  if (!ZKTApplication) return;
  TZKTEditModes mode = ZKTApplication->EditMode();
  mode -= TZKTEditModes{emShift, emCtrl, emAlt};
  if (shift.Contains(vcl::ssShift)) mode << emShift;
  if (shift.Contains(vcl::ssCtrl)) mode << emCtrl;
  if (shift.Contains(vcl::ssAlt)) mode << emAlt;
  if (mode != ZKTApplication->EditMode()) ZKTApplication->SetEditMode(mode);
}

void TZKTBaseEdit::KeyPress(char16_t& key) {
  if (!Survives([&] { TZKTCustomBevelPanel::KeyPress(key); })) return;
  // A character reaches Typed only when the base handler left it nonzero and the control is
  // enabled.
  if (key == 0 || !Enabled()) return;
  Typed(key);
}

void TZKTBaseEdit::SelectWordAway(bool forward) {
  // As Ctrl+Shift+Left or Right would select; the caller's batch holds the events.
  const bool mode = sel_mode_;
  // Forcing sel_mode_ makes both moves extend the selection from the caret; the caller's mode is
  // restored afterwards.
  sel_mode_ = true;
  if (forward) {
    MoveCaret(units::NextBoundary(text_, current_char_ - 1) + 1, true);
    GotoNextWord();
  } else {
    MoveCaret(units::PreviousBoundary(text_, current_char_ - 1) + 1, true);
    GotoPrevWord();
  }
  sel_mode_ = mode;
}

// ---- Mouse ----

int TZKTBaseEdit::HitPos(vcl::TPoint point) {
  // The hit is clamped and then snapped to a cluster edge. For example, if a cluster spans 3 to 5
  // and the hit is 4, before is 3 and after is 5, and the nearer x wins; a tie picks before.
  const int hit = Clamp(CharAtPoint(point));
  const int before = units::BoundaryAtOrBefore(text_, hit - 1) + 1;
  if (before == hit) return hit;
  // Inside a cluster: whichever of its edges is nearer.
  const int after = units::NextBoundary(text_, before - 1) + 1;
  const int left = CharPosToPoint(before).X, right = CharPosToPoint(after).X;
  return point.X - left <= right - point.X ? before : after;
}

void TZKTBaseEdit::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTCustomBevelPanel::MouseDown(button, shift, x, y); })) return;
  // A middle click focuses the control if needed, puts the caret at the click point without
  // extending, and pastes the primary selection. mouse_clicking_ is true only while SetFocus runs.
  if (button == vcl::mbMiddle) {
    if (read_only_ || !Enabled()) return;
    if (CanFocus() && !Focused()) {
      mouse_clicking_ = true;
      if (!Survives([&] { SetFocus(); })) return;
      mouse_clicking_ = false;
    }
    if (!Survives([&] { MoveCaret(HitPos({x, y}), false); })) return;
    PastePrimary();
    return;
  }
  if (button != vcl::mbLeft) return;
  if (CanFocus() && !Focused()) {
    mouse_clicking_ = true;
    if (!Survives([&] { SetFocus(); })) return;
  }
  mouse_clicking_ = false;
  last_mouse_ = {x, y};
  // A click within the double-click time and distance of the first counts on; the third
  // selects everything.
  const uint32_t now = vcl::GetTickCount();
  // These are half the double-click rectangle's size. If SM_CXDOUBLECLK is 4, cx is 2, so a second
  // click at most 2 pixels from the first counts; a metric of 0 or 1 gives 0.
  const int cx = std::max(1, vcl::GetSystemMetrics(vcl::SM_CXDOUBLECLK)) / 2;
  const int cy = std::max(1, vcl::GetSystemMetrics(vcl::SM_CYDOUBLECLK)) / 2;
  // Distance is measured from the first click of the series, not the previous one, so three clicks
  // cannot drift further than the rectangle.
  if (click_count_ > 0 && now - last_click_time_ <= DoubleClickTime() &&
      std::abs(x - first_click_x_) <= cx && std::abs(y - first_click_y_) <= cy) {
    ++click_count_;
  } else {
    click_count_ = 1;
    first_click_x_ = x;
    first_click_y_ = y;
  }
  last_click_time_ = now;
  if (click_count_ >= 3) {
    // Resetting to 0 makes a fourth click fail the click_count_ > 0 test and start a new series at
    // 1.
    click_count_ = 0;
    SelectAll();
    return;
  }
  if (click_count_ == 2) {
    SelectCurrentWord();
    return;
  }
  const int pos = HitPos({x, y});
  // A press strictly inside a non-empty selection starts a text drag, and the cursor is saved so
  // it can be restored. A press on either edge moves the caret instead, extending when Shift is
  // held.
  if (dragging_allowed_ && user_drag_ && !password_mode_ && !read_only_ && sel_length_ > 0 &&
      pos > sel_start_ && pos < sel_start_ + sel_length_) {
    dragging_ = true;
    saved_cursor_ = vcl::Screen->Cursor();
    vcl::Screen->SetCursor(vcl::crDrag);
  } else if (!Survives([&] { MoveCaret(pos, shift.Contains(vcl::ssShift)); })) {
    return;
  }
  // Both the drag path and the select path arm the timer; MouseMove and MouseTimer act only while
  // left_button_pressed_ is set.
  left_button_pressed_ = true;
  StartMouseTimer();
}

void TZKTBaseEdit::MouseMove(vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTCustomBevelPanel::MouseMove(shift, x, y); })) return;
  if (!left_button_pressed_ || !MouseCapture()) return;
  last_mouse_ = {x, y};
  // During a drag the selection stays fixed; only the release point matters.
  if (!dragging_ && user_select_) MoveCaret(HitPos({x, y}), true);
}

void TZKTBaseEdit::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  // The watch is taken before the drop edit so the check after it can see whether the control
  // survived.
  const vcl::TLiveness::TWatch alive = Watch();
  if (button == vcl::mbLeft && left_button_pressed_) {
    StopMouseTimer();
    left_button_pressed_ = false;
    if (dragging_) {
      dragging_ = false;
      vcl::Screen->SetCursor(saved_cursor_);
      const int pos = HitPos({x, y});
      const int start = sel_start_, length = sel_length_;
      // A drop inside the selection or on its edges only collapses the selection at the drop
      // point.
      if (pos < start || pos > start + length) {
        // The selected text moves to the drop position.
        const String moved = SelText();
        BeginUpdate();
        ReplaceSelection(String(), true);
        // Removing the selection first shifts later positions left. With start 2 and length 3, a
        // drop at 8 inserts at 5; a drop before the selection keeps its position.
        const int at = pos > start ? pos - length : pos;
        SetSelection(at, 0);
        ReplaceSelection(moved, true);
        MoveCaret(at, false);
        EndUpdate();
      } else {
        SetSelection(pos, 0);
      }
      // The base MouseUp is skipped if the drop edit destroyed the control.
      if (!alive) return;
    }
  }
  TZKTCustomBevelPanel::MouseUp(button, shift, x, y);
}

void TZKTBaseEdit::EndMouseSelection() {
  // The mouse went elsewhere mid-gesture: the selection stays as it is and nothing moves.
  StopMouseTimer();
  left_button_pressed_ = false;
  if (dragging_) {
    dragging_ = false;
    vcl::Screen->SetCursor(saved_cursor_);
  }
}

void TZKTBaseEdit::StartMouseTimer() {
  // The timer is created once, on first use, and afterwards only re-enabled.
  if (!timer_)
    timer_ = std::make_unique<TZKTTimer>(
        kMouseRepeatMs, [this](vcl::TObject* sender) { MouseTimer(sender); }, false,
        use_global_timer_);
  timer_->SetEnabled(true);
}

void TZKTBaseEdit::StopMouseTimer() {
  if (timer_) timer_->SetEnabled(false);
}

void TZKTBaseEdit::MouseTimer(vcl::TObject*) {
  // A tick does nothing after release, during a drag, or while the selection is empty.
  if (!left_button_pressed_ || dragging_ || sel_length_ == 0) return;
  MoveCaret(HitPos(last_mouse_), true);
}

void TZKTBaseEdit::MouseEnter() {
  if (!Survives([&] { TZKTCustomBevelPanel::MouseEnter(); })) return;
  // With focus_on_mouse_above_, the pointer merely entering the control takes focus.
  if (focus_on_mouse_above_ && CanFocus() && !Focused()) SetFocus();
}

void TZKTBaseEdit::MouseExit() {
  TZKTCustomBevelPanel::MouseExit();
}

}  // namespace zkt
