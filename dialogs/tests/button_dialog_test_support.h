#pragma once
// What the tests of the dialogs built on a button row share: the modal loop driven step by
// step, clicks and typing, and the controls found on the form that shows.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/zkt_browse_edit.h"
#include "controls/zkt_button.h"
#include "core/zkt_application.h"
#include "core/zkt_base_dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/tests/ui_test_support.h"
#include "testing/modal_steps.h"

namespace zkt::testing {

class ButtonDialogTest : public vcl::testing::UiTest {
 protected:
  // Runs the steps one at a time whenever the dialog's modal loop waits for input.
  void WhenIdle(std::vector<std::function<void()>> steps) {
    modal_steps_.WhenIdle(std::move(steps));
  }

  void ClickOn(const vcl::TControl& control) {
    const vcl::TPoint p = control.ClientToScreen({control.Width() / 2, control.Height() / 2});
    Input().Click(p.X, p.Y);
  }
  void DoubleClickOn(const vcl::TControl& control, vcl::TPoint at) {
    const vcl::TPoint p = control.ClientToScreen(at);
    Input().Click(p.X, p.Y);
    Input().Click(p.X, p.Y);
  }
  // A focused browse edit holding text on a form of its own, linked to dialog.
  TZKTBrowseEdit* BrowseEditLinkedTo(vcl::TComponent& dialog, const String& text) {
    vcl::TForm* form = ShowForm(vcl::Bounds(0, 0, 300, 60));
    auto* edit = new TZKTBrowseEdit(form);
    edit->SetParent(form);
    edit->SetBounds(10, 10, 200, 21);
    edit->SetDialog(&dialog);
    edit->SetText(text);
    edit->SetFocus();
    Pump();
    return edit;
  }
  // Ctrl+Enter, and the loop run until the dialog it opens has closed again.
  void PressCtrlEnter() {
    Input().KeyDown(vcl::VK_CONTROL);
    Input().Key(vcl::VK_RETURN);
    Input().KeyUp(vcl::VK_CONTROL);
    Pump();
  }
  // Types plain text into the focused control, a character at a time.
  void TypeText(vcl::StringView text) {
    for (const char16_t c : text) Input().Char(c);
  }

  // The controls of class T on the dialog's open form, in the order they were made.
  template <typename T>
  static std::vector<T*> All(const TZKTBaseDialog& dialog) {
    std::vector<T*> found;
    vcl::TCustomForm* form = dialog.OpenForm();
    if (form == nullptr) {
      ADD_FAILURE() << "the dialog does not show";
      return found;
    }
    for (int i = 0; i < form->ComponentCount(); ++i)
      if (auto* c = dynamic_cast<T*>(form->Components(i))) found.push_back(c);
    return found;
  }
  template <typename T>
  static T* First(const TZKTBaseDialog& dialog) {
    const std::vector<T*> found = All<T>(dialog);
    if (found.empty()) ADD_FAILURE() << "no such control on the dialog";
    return found.empty() ? nullptr : found.front();
  }
  static TZKTButton* ButtonOf(const TZKTBaseDialog& dialog, const String& caption) {
    for (TZKTButton* b : All<TZKTButton>(dialog))
      if (b->Caption() == caption) return b;
    ADD_FAILURE() << "no such button";
    return nullptr;
  }

  TZKTApplicationScope application_;
  vcl::testing::TModalSteps modal_steps_{session_.Backend()};
};

}  // namespace zkt::testing
