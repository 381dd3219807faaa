// The single-line edit on a private X server, driven by real key and pointer events: typing,
// Shift selection, the CLIPBOARD keys, the primary selection under a middle click, and undo.

#include <gtest/gtest.h>

#include "controls/zkt_edit.h"
#include "core/zkt_application.h"
#include "platform/base/strings.h"
#include "platform/ui/desktop/clipboard.h"

// Brings in Xlib, whose macros (None, Bool, Status …) clash with names in other headers: last.
#include "testing/x11_form_test.h"

#include <X11/keysym.h>

namespace zkt {
namespace {

using vcl::String;
using vcl::TPoint;

class EditOnX11 : public vcl::TX11FormTest<TZKTApplicationScope> {
 protected:
  void SetUp() override {
    TX11FormTest::SetUp();
    if (!Ready()) return;
    form_->SetBounds(100, 80, 400, 200);
    first_ = Make(20);
    second_ = Make(60);
    form_->Show();
    ASSERT_TRUE(Pump([&] { return Surface() != 0; }));
  }

  TZKTEdit* Make(int top) {
    auto* edit = new TZKTEdit(form_);
    edit->SetParent(form_);
    edit->SetBounds(20, top, 200, 21);
    return edit;
  }

  TZKTEdit* first_ = nullptr;
  TZKTEdit* second_ = nullptr;
};

TEST_F(EditOnX11, TypingSelectingCopyingPastingAndUndoing) {
  ClickAt(first_, {10, 10});
  ASSERT_TRUE(Pump([&] { return first_->Focused(); }));
  for (KeySym key : {XK_h, XK_e, XK_l, XK_l, XK_o}) Key(key);
  ASSERT_TRUE(Pump([&] { return first_->Text() == u"hello"; }));
  Key(XK_Left, {XK_Shift_L});
  Key(XK_Left, {XK_Shift_L});
  ASSERT_TRUE(Pump([&] { return first_->SelText() == u"lo"; }));
  // The selection is the primary selection: a middle click pastes it where it lands.
  ClickAt(second_, {10, 10}, 2);
  ASSERT_TRUE(Pump([&] { return second_->Text() == u"lo"; }));
  // Ctrl+C and Ctrl+V go through CLIPBOARD.
  ClickAt(first_, {10, 10});
  ASSERT_TRUE(Pump([&] { return first_->Focused(); }));
  Key(XK_a, {XK_Control_L});
  Key(XK_c, {XK_Control_L});
  ASSERT_TRUE(Pump([&] { return vcl::Clipboard()->AsText() == u"hello"; }));
  ClickAt(second_, {150, 10});
  ASSERT_TRUE(Pump([&] { return second_->Focused(); }));
  Key(XK_End);
  Key(XK_v, {XK_Control_L});
  ASSERT_TRUE(Pump([&] { return second_->Text() == u"lohello"; }));
  Key(XK_z, {XK_Control_L});
  ASSERT_TRUE(Pump([&] { return second_->Text() == u"lo"; }));
  Key(XK_z, {XK_Control_L, XK_Shift_L});
  ASSERT_TRUE(Pump([&] { return second_->Text() == u"lohello"; }));
}

}  // namespace
}  // namespace zkt
