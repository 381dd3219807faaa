#pragma once
// What the edit tests share: a shown form with one focused single-line edit in the box test font
// (every character W pixels wide), and keys, typing and clicks given as a user gives them.

#include <string>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_edit.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/form.h"

namespace zkt::testing {

class EditTest : public ControlsTest {
 protected:
  static constexpr int kFontHeight = 8;  // box test font: each character 4 x 8 pixels
  static constexpr int kCharWidth = kFontHeight / 2;

  EditTest() {
    form_ = ShowForm(vcl::Rect(100, 100, 500, 300));
    edit_ = Make(vcl::Rect(10, 10, 130, 31));
    edit_->SetFocus();
    Pump();
  }

  TZKTEdit* Make(const vcl::TRect& bounds) {
    auto* edit = new TZKTEdit(form_);
    edit->SetParent(form_);
    edit->Font()->SetName(u"ZKT Box Test");
    edit->Font()->SetHeight(kFontHeight);
    edit->SetBoundsRect(bounds);
    return edit;
  }

  // Text set, caret at pos, nothing selected, no undo steps.
  void Start(const vcl::String& text, int pos) {
    edit_->SetText(text);
    edit_->SetSelection(pos, 0);
    edit_->ClearUndo();
    Pump();
  }

  // A key with the modifiers held around it.
  void Key(uint16_t key, bool shift = false, bool ctrl = false) {
    if (shift) Input().KeyDown(vcl::VK_SHIFT);
    if (ctrl) Input().KeyDown(vcl::VK_CONTROL);
    Input().Key(key);
    if (ctrl) Input().KeyUp(vcl::VK_CONTROL);
    if (shift) Input().KeyUp(vcl::VK_SHIFT);
    Pump();
  }
  void Type(const vcl::String& text) {
    Input().CommitText(text);
    Pump();
  }
  // The client x where position pos begins.
  int XOf(int pos) { return edit_->Layout().ScreenX(pos); }
  vcl::TPoint Screen(int x) { return edit_->ClientToScreen({x, edit_->Height() / 2}); }
  void ClickAt(int x, vcl::TPointerButton button = vcl::TPointerButton::Left) {
    const vcl::TPoint p = Screen(x);
    Input().Click(p.X, p.Y, button);
    Pump();
  }
  std::string Sel() {
    return std::to_string(edit_->SelStart()) + "+" + std::to_string(edit_->SelLength());
  }

  vcl::TForm* form_ = nullptr;
  TZKTEdit* edit_ = nullptr;
};

}  // namespace zkt::testing
